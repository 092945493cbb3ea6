#pragma once
// The opening stage of each scenario but the test scenario's: the area sign
// flies in with the area number and a chance of one more repair.
#include "stages/StageScript.h"

SKR_STAGE_SCRIPT(GameStg1000)
SKR_STAGE_SCRIPT(GameStg2000)
SKR_STAGE_SCRIPT(GameStg6000)
SKR_STAGE_SCRIPT(GameStg7000)
SKR_STAGE_SCRIPT(GameStg8000)
SKR_STAGE_SCRIPT(GameStg9000)
