#pragma once
// The enemy kinds and launchers of the first set: the plain kinds, the kinds
// with own logic, the area boss, and their launchers.
#include "kinds/AreaBoss.h"
#include "kinds/LaunchersOne.h"
#include "kinds/OwnKinds.h"
#include "kinds/PlainKinds.h"
