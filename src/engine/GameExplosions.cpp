#include "engine/GameExplosions.h"

#include <iterator>
#include <memory>

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"

namespace {

// One row per variant: which module sheet and sound, and the cell size. The
// sheets and sounds are filled when the field makes its objects, so a row
// names the module value, read at set-up.
struct ExplosionLook {
  const PicturePtr* picture;
  const SoundPtr* sound;
  int width;
  int height;
};

enum ExplosionRow { k16, k32, k48, k64, kFighter, kWall, kBoss3, k16g, kRowCount };

constexpr ExplosionLook kLooks[] = {
    {&Explosion16Picture, &ExplodeMiniSound, 16, 16},       // GameExplosion16
    {&Explosion32Picture, &ExplodeSound, 32, 32},           // GameExplosion32
    {&Explosion48Picture, &ExplodeSound, 48, 48},           // GameExplosion48
    {&Explosion64Picture, &ExplodeSound, 64, 64},           // GameExplosion64
    {&ExplosionFighterPicture, &ExplodeLongSound, 32, 32},  // GameExplosionFighter
    {&ExplosionWallPicture, &ExplodeSound, 32, 96},         // GameExplosionWall (wider than the wall)
    {&Explosion32Picture, &ExplodeBossSound, 32, 32},       // GameExplosionBoss3
    {&Explosion16gPicture, &ExplodeMiniSound, 16, 16},      // GameExplosion16g
};
static_assert(std::size(kLooks) == kRowCount, "one row per explosion variant");

}  // namespace

// Each variant copies its row; the sheets and sounds stay shared module values.
#define SKR_EXPLOSION_SETUP(Class, row)      \
  void Class::ExplosionSetup() {             \
    const ExplosionLook& look = kLooks[row]; \
    ItsPicture = *look.picture;              \
    ItsSound = *look.sound;                  \
    ItsWidth = look.width;                   \
    ItsHeight = look.height;                 \
  }

SKR_EXPLOSION_SETUP(GameExplosion16, k16)
SKR_EXPLOSION_SETUP(GameExplosion32, k32)
SKR_EXPLOSION_SETUP(GameExplosion48, k48)
SKR_EXPLOSION_SETUP(GameExplosion64, k64)
SKR_EXPLOSION_SETUP(GameExplosionFighter, kFighter)
SKR_EXPLOSION_SETUP(GameExplosionWall, kWall)
SKR_EXPLOSION_SETUP(GameExplosionBoss3, kBoss3)
SKR_EXPLOSION_SETUP(GameExplosion16g, k16g)

#undef SKR_EXPLOSION_SETUP

GameExplosionPtr MakeExplosion(GameExplosionKind kind) {
  switch (kind) {
    case GameExplosionKind::k16:
      return std::make_shared<GameExplosion16>();
    case GameExplosionKind::k32:
      return std::make_shared<GameExplosion32>();
    case GameExplosionKind::k48:
      return std::make_shared<GameExplosion48>();
    case GameExplosionKind::k64:
      return std::make_shared<GameExplosion64>();
    case GameExplosionKind::kFighter:
      return std::make_shared<GameExplosionFighter>();
    case GameExplosionKind::kWall:
      return std::make_shared<GameExplosionWall>();
    case GameExplosionKind::kBoss3:
      return std::make_shared<GameExplosionBoss3>();
    case GameExplosionKind::k16g:
      return std::make_shared<GameExplosion16g>();
  }
  return std::make_shared<GameExplosion16>();
}
