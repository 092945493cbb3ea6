#pragma once
// The final boss's escorts and the seven launchers it sends them out with:
// a short-lived shield below it, two armed minions that shuttle beside it,
// two divers that chase the fighter, and two runners (GameObjRunner).
#include <iterator>
#include <string>
#include <variant>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/Gunners.h"
#include "kinds/PlainKinds.h"

namespace super_escort {
enum Row { kShield, kMinion, kStelth, kCount };
}  // namespace super_escort

// clang-format off
inline constexpr GameEnemyRow kSuperEscortKinds[] = {
// sheet                     w   h  explosion               score   out    in  atk   def  life  speed  turn
  {&ObjSuperShieldPicture,  48, 24, GameExplosionKind::k16,     1, 27.0, 12.0,  10, 1000,    1,   0.5,   10},  // GameObjSuperShield
  {&ObjSuperMinionPicture,  16, 16, GameExplosionKind::k16,    30,  8.0,  8.0, 100,   10, 1000,   3.0,    1},  // GameObjSuperMinion
  {&ObjSuperStealthPicture, 16, 16, GameExplosionKind::k16,    50,  8.0,  6.0,  30,   10,  150,   3.5,    1},  // GameObjSuperStelth
};
// clang-format on
static_assert(std::size(kSuperEscortKinds) == super_escort::kCount, "one row per escort kind");

// Shows cells 1 to 8 on its first eight steps and is gone on its ninth,
// without score, gift or explosion.
class GameObjSuperShield : public GameEnemyOf<kSuperEscortKinds, super_escort::kShield> {
 public:
  static constexpr int kLastCell = 8;
  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = 0; }
  void EnemyStep() override;

  int ItsPhase = 0;
};

// A four-cell spin, reversed for an escort whose option is the text "L".
template <const auto& Table, int Index>
class GameSpinningEscortOf : public GameEnemyOf<Table, Index> {
 public:
  int Phase() const { return ItsPhase; }
  int Spin() const { return ItsSpin; }

 protected:
  void KindReset() override {
    ItsPhase = 0;
    const auto* text = std::get_if<std::string>(&this->ItsOption);
    ItsSpin = text != nullptr && *text == "L" ? -1 : 1;
  }
  void EnemyStep() override {
    ItsPhase = (ItsPhase + 1) % 4;
    this->ItsPictIndexX = ItsSpin >= 1 ? ItsPhase : 3 - ItsPhase;
    this->ItsPictIndexY = 0;
  }

  int ItsPhase = 0;
  int ItsSpin = 1;
};

class GameObjSuperMinion : public GameSpinningEscortOf<kSuperEscortKinds, super_escort::kMinion> {};
class GameObjSuperStelth : public GameSpinningEscortOf<kSuperEscortKinds, super_escort::kStelth> {};

// The boss's launchers, in its slot order; each escort starts with its
// centre on the boss's centre plus the offset.
// clang-format off
//                                                enemy               behaviour                gunner             off x  off y  option
class GameSlaveSuperShield   : public GameSlaveOf<GameObjSuperShield, GameBhvDown,             void,                 0,    74> {};
class GameSlaveSuperMinionR  : public GameSlaveOf<GameObjSuperMinion, GameBhvRight100Stay,     GameGunnerSpotSlow,  55,     0, TextOption<'R'>> {};
class GameSlaveSuperMinionL  : public GameSlaveOf<GameObjSuperMinion, GameBhvLeft100Stay,      GameGunnerSpotSlow, -55,     0, TextOption<'L'>> {};
class GameSlaveSuperStealthR : public GameSlaveOf<GameObjSuperStelth, GameBhvDown2RightChaseL, void,                23,    32, TextOption<'R'>> {};
class GameSlaveSuperStealthL : public GameSlaveOf<GameObjSuperStelth, GameBhvDown2LeftChaseL,  void,               -23,    32, TextOption<'L'>> {};
class GameSlaveSuperRunnerR  : public GameSlaveOf<GameObjRunner,      GameBhvUp2Right,         void,                23,   -32> {};
class GameSlaveSuperRunnerL  : public GameSlaveOf<GameObjRunner,      GameBhvUp2Left,          void,               -23,   -32> {};
// clang-format on
