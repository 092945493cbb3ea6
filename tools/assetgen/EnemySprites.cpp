// Enemy sprite sheets: every kind's sheet into the set, family by family as
// EnemySprites.h lists them.
#include "EnemySprites.h"

using namespace art;
using namespace enemysprites;

void DrawEnemySprites(PictureSet& out) {
  out["ObjBlockPict"] = Block();
  out["ObjWheelPict"] = Wheel();
  out["ObjMissilePict"] = Missile();
  out["ObjRayPict"] = Ray();
  out["ObjBigWheelPict"] = BigWheel();
  out["ObjCarrierPict"] = Carrier();
  // One sheet serves both walls: row 0 carries the spikes on the right, row 1 on the left.
  out["ObjWallPict"] = Wall();
  out["ObjTetraPict"] = Tetra();
  out["ObjAreadispPict"] = Areadisp();
  // Both axes share this sheet: row 0 turns one way, and row 1 is its mirror image turning the
  // other way with a darker haft.
  out["ObjAxePict"] = Axe();
  out["ObjStealthPict"] = Stealth();
  // The message board is one 128 by 48 cell with an empty face; no text is drawn into it here.
  out["ObjMsgPict"] = Msg();
  out["ObjHammerPict"] = Hammer();
  out["ObjFacePict"] = Face();
  out["ObjVortexPict"] = Vortex();
  out["ObjLightPict"] = Light();
  out["ObjTigerPict"] = Tiger();
  out["ObjZigzagPict"] = Zigzag();
  out["ObjCheckPointPict"] = CheckPoint();
  out["ObjPentagonPict"] = Pentagon();
  out["ObjRunnerPict"] = Runner();
  out["ObjCrossPict"] = Cross();
  out["ObjCrasherPict"] = Crasher();
  out["ObjSharpPict"] = Sharp();
  out["ObjHarfPict"] = Harf();
  out["ObjTridentPict"] = Trident();
  out["ObjHedgehogPict"] = Hedgehog();
  out["ObjMinePict"] = Mine();
  out["ObjBallPict"] = BallKind();
  out["ObjFirePict"] = Fire();
  out["ObjHeavyPict"] = Heavy();
  out["ObjTrianglePict"] = Triangle();
  // The area boss's three parts get separate sheets, each under its own name.
  out["ObjBigBoss1Pict"] = BigBoss1();
  out["ObjBigBoss2Pict"] = BigBoss2();
  out["ObjBigBoss3Pict"] = BigBoss3();
  out["ObjSuperBossPict"] = SuperBoss();
  // The final boss's eye is stored as a sheet of its own, beside the boss's.
  out["ObjSuperBossOvPict"] = SuperBossOv();
  out["ObjSuperShieldPict"] = SuperShield();
  out["ObjSuperMinionPict"] = SuperMinion();
  out["ObjSuperStealthPict"] = SuperStealth();
  out["ObjThornPict"] = Thorn();
  out["ObjBoltPict"] = Bolt();
  out["ObjWavePict"] = Wave();
  out["ObjLeafPict"] = Leaf();
  out["ObjPulserPict"] = Pulser();
  out["ObjPulseFieldPict"] = PulseField();
  out["ObjArcherPict"] = Archer();
  out["ObjNeedlePict"] = Needle();
  out["ObjJawsPict"] = Jaws();
  out["ObjEdgeWheelPict"] = EdgeWheel();
}
