#pragma once
// Area-1's stages: its opening and stages 1 to 7, the area boss in the last.
#include "stages/StageScript.h"

SKR_STAGE_SCRIPT(GameStg1000)
SKR_STAGE_SCRIPT(GameStg1001)
SKR_STAGE_SCRIPT(GameStg1002)
SKR_STAGE_SCRIPT(GameStg1003)
SKR_STAGE_SCRIPT(GameStg1004)
SKR_STAGE_SCRIPT(GameStg1005)
SKR_STAGE_SCRIPT(GameStg1006)
SKR_STAGE_SCRIPT(GameStg1007)
