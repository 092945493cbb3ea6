#include "engine/GameExplosions.h"

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"

namespace {

// One row per variant: which module sheet and sound, and the cell size.
struct ExplosionLook {
  const PicturePtr* picture;
  const SoundPtr* sound;
  int width;
  int height;
};

constexpr ExplosionLook kLook16{
    .picture = &Explosion16Picture, .sound = &ExplodeMiniSound, .width = 16, .height = 16};
constexpr ExplosionLook kLook32{
    .picture = &Explosion32Picture, .sound = &ExplodeSound, .width = 32, .height = 32};
constexpr ExplosionLook kLook48{
    .picture = &Explosion48Picture, .sound = &ExplodeSound, .width = 48, .height = 48};
constexpr ExplosionLook kLook64{
    .picture = &Explosion64Picture, .sound = &ExplodeSound, .width = 64, .height = 64};
constexpr ExplosionLook kLookFighter{
    .picture = &ExplosionFighterPicture, .sound = &ExplodeLongSound, .width = 32, .height = 32};
// The wall's blast is wider than its 16-pixel wall.
constexpr ExplosionLook kLookWall{
    .picture = &ExplosionWallPicture, .sound = &ExplodeSound, .width = 32, .height = 96};
// The last part of the area boss: the ordinary 32-pixel blast with the boss sound.
constexpr ExplosionLook kLookBoss3{
    .picture = &Explosion32Picture, .sound = &ExplodeBossSound, .width = 32, .height = 32};
constexpr ExplosionLook kLook16g{
    .picture = &Explosion16gPicture, .sound = &ExplodeMiniSound, .width = 16, .height = 16};

}  // namespace

// Each variant copies its row; the sheets and sounds stay shared module values.
#define SKR_EXPLOSION_SETUP(Class, look) \
  void Class::ExplosionSetup() {         \
    ItsPicture = *(look).picture;        \
    ItsSound = *(look).sound;            \
    ItsWidth = (look).width;             \
    ItsHeight = (look).height;           \
  }

SKR_EXPLOSION_SETUP(GameExplosion16, kLook16)
SKR_EXPLOSION_SETUP(GameExplosion32, kLook32)
SKR_EXPLOSION_SETUP(GameExplosion48, kLook48)
SKR_EXPLOSION_SETUP(GameExplosion64, kLook64)
SKR_EXPLOSION_SETUP(GameExplosionFighter, kLookFighter)
SKR_EXPLOSION_SETUP(GameExplosionWall, kLookWall)
SKR_EXPLOSION_SETUP(GameExplosionBoss3, kLookBoss3)
SKR_EXPLOSION_SETUP(GameExplosion16g, kLook16g)

#undef SKR_EXPLOSION_SETUP
