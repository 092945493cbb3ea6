#pragma once
#include "platform/Picture.h"

// The picture catalogue: one accessor per picture file of the resource folder,
// named after the file ("TitlePict.png" for TitlePict). The first call that
// finds the file loads it, and from then on every call answers that same
// picture. While the file is missing an accessor answers none and looks again
// at the next call. TitlePict and FadeMessagePict come with transparency flag 1.

// Drawn directly by their users.
PicturePtr IconPict();
PicturePtr QuillmarshPict();
PicturePtr TargetSystemPict();
PicturePtr PanelPict();
PicturePtr LoadPict();
PicturePtr RepairPict();
PicturePtr TitlePict();
PicturePtr CompletedPict();
PicturePtr GiftInfoPict();
PicturePtr ScorePanelPict();
PicturePtr DigitPPict();
PicturePtr DigitFPict();
PicturePtr AreaMenuPict();
PicturePtr AreaIndexPict();
PicturePtr AreaClearPict();
PicturePtr StoryPict();
PicturePtr Guide1Pict();
PicturePtr Guide2Pict();
PicturePtr AreaUpPict();
PicturePtr KeyConfigPict();
PicturePtr FadeMessagePict();
PicturePtr DifficultyPict();
PicturePtr LoadingPict();
PicturePtr GoPict();

// Sprite sheets, copied once by MakeObjPictures (ObjPicturesModule.h).
PicturePtr ObjBasePict();
PicturePtr ObjFighterPict();
PicturePtr ObjGiftPict();
PicturePtr ShieldPict();
PicturePtr ObjBlockPict();
PicturePtr ObjWheelPict();
PicturePtr ObjMissilePict();
PicturePtr ObjRayPict();
PicturePtr ObjBigWheelPict();
PicturePtr ObjCarrierPict();
PicturePtr ObjWallPict();
PicturePtr ObjTetraPict();
PicturePtr ObjAreadispPict();
PicturePtr ObjAxePict();
PicturePtr ObjStealthPict();
PicturePtr ObjMsgPict();
PicturePtr ObjBigBoss1Pict();
PicturePtr ObjBigBoss2Pict();
PicturePtr ObjBigBoss3Pict();
PicturePtr ObjHedgehogPict();
PicturePtr ObjMinePict();
PicturePtr ObjHammerPict();
PicturePtr ObjFacePict();
PicturePtr ObjVortexPict();
PicturePtr ObjLightPict();
PicturePtr ObjTigerPict();
PicturePtr ObjBallPict();
PicturePtr ObjFirePict();
PicturePtr ObjHeavyPict();
PicturePtr ObjTrianglePict();
PicturePtr ObjZigzagPict();
PicturePtr ObjEdgeWheelPict();
PicturePtr ObjPentagonPict();
PicturePtr ObjJawsPict();
PicturePtr ObjThornPict();
PicturePtr ObjBoltPict();
PicturePtr ObjWavePict();
PicturePtr ObjLeafPict();
PicturePtr ObjRunnerPict();
PicturePtr ObjCrossPict();
PicturePtr ObjCrasherPict();
PicturePtr ObjSharpPict();
PicturePtr ObjHarfPict();
PicturePtr ObjTridentPict();
PicturePtr ObjPulserPict();
PicturePtr ObjPulseFieldPict();
PicturePtr ObjArcherPict();
PicturePtr ObjNeedlePict();
PicturePtr ObjSuperBossPict();
PicturePtr ObjSuperShieldPict();
PicturePtr ObjSuperMinionPict();
PicturePtr ObjSuperStealthPict();
PicturePtr ObjSuperBossOvPict();
PicturePtr ObjCheckPointPict();
PicturePtr Explosion16Pict();
PicturePtr Explosion32Pict();
PicturePtr Explosion48Pict();
PicturePtr Explosion64Pict();
PicturePtr ExplosionWallPict();
PicturePtr ExplosionFighterPict();
PicturePtr Explosion16gPict();
