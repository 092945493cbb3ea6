#pragma once
// The launchers of the plain kinds, the area boss, the ball and the heavy
// craft: each holds one ready-built enemy, released at its owner's centre.
#include "engine/GameSlave.h"
#include "kinds/AreaBoss.h"
#include "kinds/Behaviours.h"
#include "kinds/Gunners.h"
#include "kinds/OwnKinds.h"
#include "kinds/PlainKinds.h"

// The big wheel's homing missile.
class GameSlaveMissile : public GameSlaveOf<GameObjMissile, GameBhvChaseL> {};

// The area boss's escorts and its next parts.
class GameSlaveStealthDR : public GameSlaveOf<GameObjStealth, GameBhvDownRightChaseL> {};
class GameSlaveStealthDL : public GameSlaveOf<GameObjStealth, GameBhvDownLeftChaseL> {};
class GameSlaveBoss2 : public GameSlaveOf<GameObjBigBoss2, GameBhvBoss2, GameGunnerSpotMid> {};
class GameSlaveBoss3 : public GameSlaveOf<GameObjBigBoss3, GameBhvBoss3, GameGunnerS120Shower> {};

// The ball's aimed fire craft.
class GameSlaveFire : public GameSlaveOf<GameObjFire, GameBhvAim> {};

// The heavy craft's four escorts, one per diagonal.
class GameSlaveTriangleUR : public GameSlaveOf<GameObjTriangle, GameBhvUpRightChaseL> {};
class GameSlaveTriangleDR : public GameSlaveOf<GameObjTriangle, GameBhvDownRightChaseL> {};
class GameSlaveTriangleDL : public GameSlaveOf<GameObjTriangle, GameBhvDownLeftChaseL> {};
class GameSlaveTriangleUL : public GameSlaveOf<GameObjTriangle, GameBhvUpLeftChaseL> {};
