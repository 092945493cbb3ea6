#pragma once
// The test scenario's stages: the opening with the area key, the kinds, the
// behaviours, the gunners, and the area boss.
#include "stages/StageScript.h"

SKR_STAGE_SCRIPT(GameStg0000)
SKR_STAGE_SCRIPT(GameStg0001)
SKR_STAGE_SCRIPT(GameStg0002)
SKR_STAGE_SCRIPT(GameStg0003)
SKR_STAGE_SCRIPT(GameStg0004)
SKR_STAGE_SCRIPT(GameStg0005)
