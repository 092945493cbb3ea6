// The playing field's step: the phase machine, the start and end of a game,
// the title and selector commands, the status-panel data and the score.
#include <algorithm>

#include "assets/GameSoundsModule.h"
#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"
#include "engine/SoundPriority.h"
#include "engine/WaitingCounter.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "support/App.h"

namespace {
// Microseconds in one second, the unit of Microseconds() and of the TotalStartTime and
// PhaseStartTime stamps it is added to.
constexpr double kOneSecond = 1'000'000.0;
// Final top of the title logo: StepTitle lowers TitleLogoPosition by one per step while it is
// above this, and a start or a kRight on the logo page sets it here at once.
constexpr int kLogoTop = 48;
}  // namespace

// One step: the current phase's handler runs, then the panel and the offscreen picture are
// refreshed only if some handler or setter raised their flag, so a step that changes nothing
// paints nothing.
void GameField::GameStep() {
  // The window hands these over before the first step; without them the
  // step cannot run.
  if (ItsGamePanel == nullptr || ItsGameScore == nullptr) {
    FatalError("GameField.GameStep: SetGamePanel was not called");
  }
  switch (GamePhase) {
    case GamePhaseCode::kStartUp:
      StepStartUp();
      break;
    case GamePhaseCode::kTitle:
      StepTitle();
      break;
    case GamePhaseCode::kGameStart:
      StepGameStart();
      break;
    case GamePhaseCode::kPlaying:
      StepPlay();
      break;
    case GamePhaseCode::kEndWait:
      StepEndWait();
      break;
    case GamePhaseCode::kTearDown:
      StepTearDown();
      break;
    default:  // kLoading: nothing
      break;
  }

  // The flag is cleared before SetInfo. Any phase ordered after kGameStart reaches the panel as
  // kGameStart.
  if (PanelInfoUpdated) {
    PanelInfoUpdated = false;
    ItsGamePanel->SetInfo(std::min(GamePhase, GamePhaseCode::kGameStart), PanelInfoLife, PanelInfoRepair,
                          PanelInfoShield, PanelInfoGift);
  }
  if (DisplayUpdated) {
    DisplayUpdated = false;
    // Painting happens once here, after the handler, so the frame shows the state at the end of
    // the whole step.
    PaintOffscreen();
    RefreshPicture(false);
  }
}

// GameSubPhase is the step counter of this phase: it counts freely up to 5, then until 30 or the
// one second, and at 30 the title starts.
void GameField::StepStartUp() {
  // At least 6 steps, at most 30, and one second since Initialize unless the
  // 30 steps come first.
  if (GameSubPhase < 5) {
    GameSubPhase = GameSubPhase + 1;
  } else if (GameSubPhase < 30) {
    // When the second is over, the counter jumps to 30, so the title begins on the next step; for
    // example, at 12 with the time up, 12 becomes 30 and only one more step passes.
    if (Microseconds() > TotalStartTime + kOneSecond) {
      GameSubPhase = 30;
    } else {
      GameSubPhase = GameSubPhase + 1;
    }
  } else {
    // StatusChanged and TimerSync are optional callbacks, called only when set.
    App()->ItsSoundPlayer->PushQueue(OpeningSound, sound_priority::kSignal);
    GamePhase = GamePhaseCode::kTitle;
    GameSubPhase = TitleSubPhaseCode::kLogo;
    if (StatusChanged) StatusChanged();
    if (TimerSync) TimerSync();
    PanelInfoUpdated = true;
    DisplayUpdated = true;
  }
}

void GameField::StepTitle() {
  // The logo comes down to its place, then the opening mode's page shows.
  if (GameSubPhase == TitleSubPhaseCode::kLogo) {
    // TitleLogoPosition is the logo's top as PaintOffscreen draws it.
    if (TitleLogoPosition > kLogoTop) {
      TitleLogoPosition = TitleLogoPosition - 1;
    } else {
      App()->ItsSoundPlayer->PushQueue(KnockSound, sound_priority::kSignal);
      // The knock plays once, on the step the logo arrives; the next title page is whatever
      // ItsOpeningMode holds.
      GameSubPhase = ItsOpeningMode;
    }
    DisplayUpdated = true;
  }
  // A request from GameStart is taken here on the next step, whatever the title page. The logo is
  // put in place, the score reset and the end status cleared before the start phase.
  if (StartRequest) {
    SetMouseCursorHidden(true);
    TitleLogoPosition = kLogoTop;
    ScoreReset();
    EndStatus = EndStatusCode::kNotEnded;
    GamePhase = GamePhaseCode::kGameStart;
    GameSubPhase = 0;
    ItsGameScore->SetStatus(GamePhaseCode::kGameStart);
    if (StatusChanged) StatusChanged();
    PanelInfoUpdated = true;
    DisplayUpdated = true;
    StartRequest = false;
  }
}

void GameField::StepGameStart() {
  // The first step sets the chosen scenario up; play begins after one second
  // or 40 more steps, whichever comes first.
  if (GameSubPhase == 0) {
    // The second of waiting is counted from this setup step.
    PhaseStartTime = Microseconds();
    ItsGameScenario = ItsGameSelector->GetScenario();
    ItsGameSelector->GameStart();
    ItsObjBase->SetScenario(ItsGameScenario);
    ItsGameScenario->GameReset();
    // Every bullet is reset and takes the current difficulty and lucky mode before any can be
    // fired in this game.
    for (auto& shell : ItsShell) {
      shell->GameReset();
      shell->SetPowerLevel(ItsDifficultyLevel, GameLuckyMode);
    }
    GameSubPhase = 1;
  } else if (Microseconds() > PhaseStartTime + kOneSecond || GameSubPhase > 40) {
    // The fighter and base become active only now, and play starts in its running sub-phase, the
    // one GameEnd requires.
    ItsObjFighter->GameActive();
    ItsObjBase->GameActive();
    DisplayUpdated = true;
    GamePhase = GamePhaseCode::kPlaying;
    GameSubPhase = PlaySubPhaseCode::kRunning;
  } else {
    GameSubPhase = GameSubPhase + 1;
  }
}

void GameField::StepEndWait() {
  // The counter was started with 15 by StepPlay's last ending step; tear-down follows once
  // CounterTest returns true.
  if (ItsWaitingCounter->CounterTest()) {
    GamePhase = GamePhaseCode::kTearDown;
    GameSubPhase = 0;
  }
}

void GameField::StepTearDown() {
  // Every object back to its start, the result to the selector, and back to
  // the title's selector page.
  ItsGameScenario->GameEnd();
  for (auto& shell : ItsShell) shell->GameReset();
  for (auto& beam : ItsObjBeam) beam->GameReset();
  ItsObjGift->GameReset();
  ItsObjFighter->GameReset();
  ItsObjBase->GameReset();
  // After its GameEnd the scenario is dropped, and StepGameStart sets the next one.
  ItsGameScenario = nullptr;
  // The selector's GameEnd returning true marks ItsRecordUpdated.
  if (ItsGameSelector->GameEnd(ItsGameScore->GetScore(), EndStatus, ItsDifficultyLevel)) {
    ItsRecordUpdated = true;
  }
  GamePhase = GamePhaseCode::kTitle;
  GameSubPhase = TitleSubPhaseCode::kSelector;
  ItsGameScore->SetStatus(GamePhaseCode::kTitle);
  if (StatusChanged) StatusChanged();
  SetMouseCursorHidden(false);
  PanelInfoUpdated = true;
  DisplayUpdated = true;
}

// Collisions are tested on positions after every move and before any object's GameStep.
void GameField::StepPlay() {
  ItsGameScenario->GameStep();

  // Moves. The enemy bound is read again before every pass: the scenario and
  // launchers may change the table.
  for (auto& shell : ItsShell) shell->GameMove();
  for (int i = 0; i <= ItsObjEnemyBound; ++i) ItsObjEnemy[i]->GameMove();
  ItsObjGift->GameMove();
  for (auto& beam : ItsObjBeam) beam->GameMove();
  ItsObjFighter->GameMove();
  ItsObjBase->GameMove();

  CollisionTest();

  for (auto& explosion : ItsExplosion) {
    // An explosion whose GameStep returns true frees its slot in the ring.
    if (explosion && explosion->GameStep()) explosion = nullptr;
  }

  for (int i = 0; i <= ItsObjEnemyBound; ++i) ItsObjEnemy[i]->GameStep();
  ItsObjGift->GameStep();
  for (auto& beam : ItsObjBeam) beam->GameStep();
  ItsObjFighter->GameStep();
  ItsObjBase->GameStep();

  // The ending runs on ItsWaitingCounter in three waits: 15 steps started by GameEnd, 45 after the
  // score is weighed, then 15 more tested in kEndWait before tear-down.
  if (EndRequest && ItsWaitingCounter->CounterTest()) {
    if (GameSubPhase == PlaySubPhaseCode::kEnding) {
      // Below normal difficulty the score is scaled by half the level; for example, level 1
      // multiplies it by 0.5.
      if (ItsDifficultyLevel < DifficultyLevelCode::kNormal)
        ItsGameScore->CounterMultiplication(ItsDifficultyLevel / 2.0);
      ItsWaitingCounter->CounterStart(45);
      GameSubPhase = PlaySubPhaseCode::kScoreWeighed;
    } else {
      ItsWaitingCounter->CounterStart(15);
      GamePhase = GamePhaseCode::kEndWait;
      GameSubPhase = 0;
      // EndRequest stays set until play is left, so PaintGame keeps the fade mask and message
      // through both ending waits.
      EndRequest = false;
    }
  }
  DisplayUpdated = true;
}

void GameField::GameStart() {
  // A start is only recorded here; StepTitle acts on it at the next step.
  if (GamePhase == GamePhaseCode::kTitle && !StartRequest) StartRequest = true;
}

void GameField::GameEnd(int status) {
  // Ignored unless play is running and no end is pending, so only the first end of a game counts.
  if (GamePhase != GamePhaseCode::kPlaying || GameSubPhase != PlaySubPhaseCode::kRunning || EndRequest)
    return;
  SoundPtr sound;
  if (status == EndStatusCode::kGameEnd)
    sound = GameEndSound;
  else if (status == EndStatusCode::kGameOver)
    sound = GameOverSound;
  else if (status == EndStatusCode::kGameClear)
    sound = GameClearSound;
  // A status outside this range still ends the game, but no sound is queued.
  if (status >= EndStatusCode::kGameEnd && status <= EndStatusCode::kGameClear)
    App()->ItsSoundPlayer->PushQueue(sound, sound_priority::kEvent);
  EndRequest = true;
  EndStatus = status;
  ItsWaitingCounter->CounterStart(15);
  GameSubPhase = PlaySubPhaseCode::kEnding;
}

bool GameField::IsGameReady() { return GamePhase == GamePhaseCode::kTitle && !StartRequest; }

// Relies on the order of the phase codes: any phase after kTitle counts as running.
bool GameField::IsGameRunning() { return GamePhase > GamePhaseCode::kTitle; }

bool GameField::IsSelectorReady() {
  return GamePhase == GamePhaseCode::kTitle && GameSubPhase == TitleSubPhaseCode::kSelector && !StartRequest;
}

// Commands act only in the title. kRight skips the logo or opening page to the selector, kLeft on
// the selector goes back to the opening, kConfirm asks for a start, and any other code goes to the
// selector.
void GameField::GameCommand(int code) {
  if (GamePhase != GamePhaseCode::kTitle) return;
  switch (GameSubPhase) {
    case TitleSubPhaseCode::kLogo:
      if (code == GameCommandCode::kRight) {
        App()->ItsSoundPlayer->Play(SelectSnd());
        TitleLogoPosition = kLogoTop;
        GameSubPhase = TitleSubPhaseCode::kSelector;
      }
      break;
    case TitleSubPhaseCode::kOpening:
      if (code == GameCommandCode::kRight) {
        App()->ItsSoundPlayer->Play(SelectSnd());
        GameSubPhase = TitleSubPhaseCode::kSelector;
      }
      break;
    case TitleSubPhaseCode::kSelector:
      if (code == GameCommandCode::kLeft) {
        App()->ItsSoundPlayer->Play(SelectSnd());
        GameSubPhase = TitleSubPhaseCode::kOpening;
      } else if (code == GameCommandCode::kConfirm) {
        App()->ItsSoundPlayer->Play(SelectSnd());
        GameStart();
      } else {
        ItsGameSelector->GameSelectCommand(code);
      }
      break;
    default:
      break;
  }
  // In the title, every command marks the display, even one that changed nothing.
  DisplayUpdated = true;
}

// Each panel setter only stores its value and raises PanelInfoUpdated; GameStep sends all four in
// one SetInfo, so several changes in one step make a single call.
void GameField::SetInfoLife(int life) {
  PanelInfoLife = life;
  PanelInfoUpdated = true;
}

void GameField::SetInfoRepair(int repairs) {
  PanelInfoRepair = repairs;
  PanelInfoUpdated = true;
}

void GameField::SetInfoShield(int shield) {
  PanelInfoShield = shield;
  PanelInfoUpdated = true;
}

void GameField::SetInfoGift(int gifts) {
  PanelInfoGift = gifts;
  PanelInfoUpdated = true;
}

void GameField::ScoreReset() { ItsGameScore->CounterReset(); }

void GameField::ScoreIncrese(int points) { ItsGameScore->CounterIncrease(points); }

void GameField::GameCheckPoint() { ItsGameSelector->GameCheckPoint(); }
