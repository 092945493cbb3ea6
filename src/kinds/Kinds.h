#pragma once
// Every behaviour, gunner, enemy kind and launcher of the game, for the stage
// scripts and the tools.
#include "kinds/Behaviours.h"
#include "kinds/EnemiesOne.h"
#include "kinds/EnemiesTwo.h"
#include "kinds/Gunners.h"
