#pragma once
#include "engine/GameExplosion.h"

// The explosion a kind's table row names; MakeExplosion makes a new one of
// the matching variant below.
enum class GameExplosionKind { k16, k32, k48, k64, kFighter, kWall, kBoss3, k16g };

GameExplosionPtr MakeExplosion(GameExplosionKind kind);

// The explosion variants: each only picks its sheet, cell and sound, from
// one row of the table in GameExplosions.cpp.

class GameExplosion16 : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosion32 : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosion48 : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosion64 : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosionFighter : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosionWall : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosionBoss3 : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};

class GameExplosion16g : public GameExplosion {
 protected:
  void ExplosionSetup() override;
};
