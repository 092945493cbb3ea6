#pragma once
#include "platform/Picture.h"

// The game objects' sprite sheets: each value is a 32-bit copy of the catalogue
// picture of the same name with "Pict" for "Picture", with transparency flag 1
// so its pure white pixels are empty. Filled by MakeObjPictures when the
// playing field makes its objects.

extern PicturePtr ObjBasePicture;
extern PicturePtr ObjFighterPicture;
extern PicturePtr ObjGiftPicture;
extern PicturePtr ShieldPicture;
extern PicturePtr ObjBlockPicture;
extern PicturePtr ObjWheelPicture;
extern PicturePtr ObjMissilePicture;
extern PicturePtr ObjRayPicture;
extern PicturePtr ObjBigWheelPicture;
extern PicturePtr ObjCarrierPicture;
extern PicturePtr ObjWallPicture;
extern PicturePtr ObjTetraPicture;
extern PicturePtr ObjAreadispPicture;
extern PicturePtr ObjAxePicture;
extern PicturePtr ObjStealthPicture;
extern PicturePtr ObjMsgPicture;
extern PicturePtr ObjBigBoss1Picture;
extern PicturePtr ObjBigBoss2Picture;
extern PicturePtr ObjBigBoss3Picture;
extern PicturePtr ObjHedgehogPicture;
extern PicturePtr ObjMinePicture;
extern PicturePtr ObjHammerPicture;
extern PicturePtr ObjFacePicture;
extern PicturePtr ObjVortexPicture;
extern PicturePtr ObjLightPicture;
extern PicturePtr ObjTigerPicture;
extern PicturePtr ObjBallPicture;
extern PicturePtr ObjFirePicture;
extern PicturePtr ObjHeavyPicture;
extern PicturePtr ObjTrianglePicture;
extern PicturePtr ObjZigzagPicture;
extern PicturePtr ObjEdgeWheelPicture;
extern PicturePtr ObjPentagonPicture;
extern PicturePtr ObjJawsPicture;
extern PicturePtr ObjThornPicture;
extern PicturePtr ObjBoltPicture;
extern PicturePtr ObjWavePicture;
extern PicturePtr ObjLeafPicture;
extern PicturePtr ObjRunnerPicture;
extern PicturePtr ObjCrossPicture;
extern PicturePtr ObjCrasherPicture;
extern PicturePtr ObjSharpPicture;
extern PicturePtr ObjHarfPicture;
extern PicturePtr ObjTridentPicture;
extern PicturePtr ObjPulserPicture;
extern PicturePtr ObjPulseFieldPicture;
extern PicturePtr ObjArcherPicture;
extern PicturePtr ObjNeedlePicture;
extern PicturePtr ObjSuperBossPicture;
extern PicturePtr ObjSuperShieldPicture;
extern PicturePtr ObjSuperMinionPicture;
extern PicturePtr ObjSuperStealthPicture;
extern PicturePtr ObjSuperBossOvPicture;
extern PicturePtr ObjCheckPointPicture;
extern PicturePtr Explosion16Picture;
extern PicturePtr Explosion32Picture;
extern PicturePtr Explosion48Picture;
extern PicturePtr Explosion64Picture;
extern PicturePtr ExplosionWallPicture;
extern PicturePtr ExplosionFighterPicture;
extern PicturePtr Explosion16gPicture;

// A new 32-bit copy of src with transparency flag 1 and no mask; src none is
// a fatal error.
PicturePtr MakeObjPicture(const PicturePtr& src);
// Sets every value above, in order. A sheet that cannot be loaded is a fatal
// error naming its file; the values before it are set by then.
void MakeObjPictures();
// Drops every value; part of the exit-time ReleaseSounds (Sounds.h).
void ReleaseObjPictures();
