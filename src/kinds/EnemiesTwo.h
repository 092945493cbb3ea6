#pragma once
// The enemy kinds and launchers of the later areas: the final boss and its
// escorts, the thorn, wave, pulser and archer with their projectiles and
// launchers, the jaws, the edge wheel and nine plain kinds.
#include "kinds/Archer.h"
#include "kinds/JawsEdgeWheel.h"
#include "kinds/PlainKindsTwo.h"
#include "kinds/Pulser.h"
#include "kinds/SuperBoss.h"
#include "kinds/SuperEscorts.h"
#include "kinds/Thorn.h"
#include "kinds/Wave.h"
