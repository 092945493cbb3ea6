#pragma once
// Every behaviour, gunner, enemy kind and launcher of the game, for the stage
// scripts and the tools: the plain kinds' table, then one header per family
// with behaviour of its own, each with the launchers its kinds own.
#include "kinds/Archer.h"
#include "kinds/AreaBoss.h"
#include "kinds/Ball.h"
#include "kinds/Behaviours.h"
#include "kinds/Gunners.h"
#include "kinds/Heavy.h"
#include "kinds/JawsEdgeWheel.h"
#include "kinds/PlainKinds.h"
#include "kinds/Pulser.h"
#include "kinds/Sleepers.h"
#include "kinds/SuperBoss.h"
#include "kinds/SuperEscorts.h"
#include "kinds/Thorn.h"
#include "kinds/Wave.h"
