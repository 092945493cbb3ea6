#pragma once
// The stages of the scenarios no selector offers, 6 to 9: each only its
// opening, the area sign with its number.
#include "stages/StageScript.h"

SKR_STAGE_SCRIPT(GameStg6000)
SKR_STAGE_SCRIPT(GameStg7000)
SKR_STAGE_SCRIPT(GameStg8000)
SKR_STAGE_SCRIPT(GameStg9000)
