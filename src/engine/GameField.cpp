// The playing field: construction, set-up, options and the end of its life.
#include "engine/GameField.h"

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"
#include "engine/WaitingCounter.h"
#include "platform/Clock.h"

GameField::GameField() {
  Width = 400;
  Height = 300;
}

GameField::~GameField() = default;

void GameField::Initialize() {
  TotalStartTime = Microseconds();  // the start-up wait measures its second from here
  ItsWaitingCounter = std::make_unique<WaitingCounter>();
  ItsOpeningMode = TitleSubPhaseCode::kOpening;
  ItsRecordUpdated = false;
  StartRequest = false;
  DisplayUpdated = true;
  PanelInfoLife = 0;
  PanelInfoRepair = 0;
  PanelInfoUpdated = true;
  TitleLogoPosition = 130;
  GameLuckyMode = false;
  ItsDifficultyLevel = DifficultyLevelCode::kNormal;
  EndStatus = EndStatusCode::kNotEnded;
  GamePhase = GamePhaseCode::kLoading;
  GameSubPhase = 0;
}

void GameField::GameMake() {
  // The sprite sheets and sounds exist before any object is made.
  MakeObjPictures();
  MakeGameSounds();
  // The sounds that steps play through their accessors (the selector's click,
  // the stage jingles) and every picture painted into the field are read now:
  // once the game runs, no step reads a file.
  SelectSnd();
  NextStageSnd();
  FinalStageSnd();
  PreparePictures();

  ItsObjBase = std::make_unique<GameObjBase>();
  ItsObjBase->GameSetup(this);
  ItsObjFighter = std::make_unique<GameObjFighter>();
  ItsObjFighter->GameSetup(this);
  ItsObjBase->SetFighter(ItsObjFighter.get());

  for (auto& beam : ItsObjBeam) {
    beam = std::make_unique<GameObjBeam>();
    beam->GameSetup(this);
  }
  ItsObjBeamIndex = 0;

  ItsObjGift = std::make_unique<GameObjGift>();
  ItsObjGift->GameSetup(this);

  ItsGameSelector = std::make_unique<GameSelector>(this, OffscreenPicture);
  ItsGameScenario = nullptr;

  ClearEnemys();
  ClearExplosions();

  for (auto& shell : ItsShell) shell = std::make_unique<GameShell>();
  ItsShellIndex = 0;
}

void GameField::PreProcess() {
  GameMake();
  if (GetPrefs) GetPrefs();
  GamePhase = GamePhaseCode::kStartUp;
  GameSubPhase = 0;
  DisplayUpdated = true;
}

void GameField::PostProcess() {
  if (ItsRecordUpdated && RecordUpdated) RecordUpdated();
}

void GameField::SetGamePanel(GamePanelView* panel, GameScoreView* score) {
  ItsGamePanel = panel;
  ItsGameScore = score;
}

void GameField::SetOpeningMode(int mode) {
  ItsOpeningMode =
      mode == TitleSubPhaseCode::kSelector ? TitleSubPhaseCode::kSelector : TitleSubPhaseCode::kOpening;
}

void GameField::SetDifficultyLevel(int level) {
  if (GamePhase > GamePhaseCode::kTitle || level < DifficultyLevelCode::kVeryEasy ||
      level > DifficultyLevelCode::kNormal)
    return;
  ItsDifficultyLevel = level;
  DisplayUpdated = true;
}

int GameField::RefDifficultyLevel() { return ItsDifficultyLevel; }

void GameField::SetLuckyMode(bool on) {
  if (GamePhase > GamePhaseCode::kTitle) return;
  GameLuckyMode = on;
}

GameObjFighter* GameField::RefObjFighter() { return ItsObjFighter.get(); }

GameSelector* GameField::RefGameSelector() { return ItsGameSelector.get(); }
