#pragma once
// Area-5's stages: its opening and stages 1 to 5, the final boss in the last.
#include "stages/StageScript.h"

SKR_STAGE_SCRIPT(GameStg5000)
SKR_STAGE_SCRIPT(GameStg5001)
SKR_STAGE_SCRIPT(GameStg5002)
SKR_STAGE_SCRIPT(GameStg5003)
SKR_STAGE_SCRIPT(GameStg5004)
SKR_STAGE_SCRIPT(GameStg5005)
