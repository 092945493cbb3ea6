/*
 * Holds the ten areas' scenarios and draws their rows on the selector page. ValidScenario marks
 * how many areas are offered, and ItsScenarioLimit is the highest open one. GameSelectCommand
 * moves CurrentScenario within the open areas. GameStart and GameCheckPoint record how far the
 * current game has got, and GameEnd reads that to update the record, the clear mark and the open
 * limit. SetRecord and GetRecord load and save these values through one index range.
 */
#include "engine/GameSelector.h"

#include <algorithm>

#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/ScenarioRegistry.h"
#include "support/App.h"

namespace {
constexpr int kRecordMax = 999999;
constexpr int kRowTop = 110;
constexpr int kRowHeight = 16;
constexpr int kLabelWidth = 50;
constexpr int kMarkSize = 15;
}  // namespace

GameSelector::GameSelector(GameField* field, const PicturePtr& picture) : ItsPicture(picture) {
  ItsGraphics = picture != nullptr ? &picture->GraphicsContext() : nullptr;
  for (int i = 0; i <= kAreaUpper; ++i) ItsScenarioArrey[i] = MakeScenario(i, field);
  ValidScenario = 0;
  // Only a run of offered areas counts, starting from 1: with areas 1..3 offered and area 4 not,
  // ValidScenario is 3 even if area 5 is offered.
  for (int i = 1; i <= kAreaUpper; ++i) {
    if (ItsScenarioArrey[i]->RefScenarioCondition() < ScenarioConditionCode::kOffered) break;
    ValidScenario = i;
  }
  ItsClearArrey.fill(0);
  ItsScenarioLimit = 1;
  CurrentScenario = 1;
  RecordUpIndex = -1;
  GameStatus = kStatusNone;
  const PicturePtr digits = DigitFPict();
  for (int i = 0; i <= kAreaUpper; ++i) {
    // Counter i sits at y = 98 + 16 i: area 1 at 114, area 2 at 130.
    auto counter = std::make_unique<CounterPicture>(picture, digits, 270, 98 + kRowHeight * i, "R");
    counter->SetRange(0, kRecordMax);
    counter->SetValue(0, false);
    counter->SetVisible(i >= 1 && i <= ValidScenario);
    ItsRecordArrey[i] = std::move(counter);
  }
}

GameScenario* GameSelector::GetScenario() { return ItsScenarioArrey[CurrentScenario].get(); }

void GameSelector::DrawSelector() {
  if (ItsGraphics == nullptr) return;
  Graphics& g = *ItsGraphics;
  const PicturePtr menu = AreaMenuPict();
  const PicturePtr cursor = AreaIndexPict();
  const PicturePtr clear = AreaClearPict();
  const PicturePtr up = AreaUpPict();
  for (int i = 1; i <= ValidScenario; ++i) {
    // Area 1's row is at y 110 and area 2's at 126; area i takes row i - 1 of the label sheet.
    const int y = kRowTop + kRowHeight * (i - 1);
    if (i == CurrentScenario) g.DrawPicture(cursor, 110, y + 1);
    const bool open = i <= ItsScenarioLimit;
    // The open label is the right half of the sheet, the locked one the left.
    g.DrawPicture(menu, 130, y, kLabelWidth, kRowHeight, open ? kLabelWidth : 0, kRowHeight * (i - 1),
                  kLabelWidth, kRowHeight);
    if (open) ItsRecordArrey[i]->DrawPicture();
    // A mark of 9 uses the clear sheet's top cell and 8 its second; lower values draw nothing.
    if (ItsClearArrey[i] == 9)
      g.DrawPicture(clear, 193, y + 1, kMarkSize, kMarkSize, 0, 0, kMarkSize, kMarkSize);
    if (ItsClearArrey[i] == 8) {
      g.DrawPicture(clear, 193, y + 1, kMarkSize, kMarkSize, 0, kMarkSize, kMarkSize, kMarkSize);
    }
    if (i == RecordUpIndex) g.DrawPicture(up, 275, y + 1);
  }
}

void GameSelector::GameSelectCommand(int code) {
  bool accepted = false;
  int next = 0;
  // The test area is always accepted, even though its index 0 is below the open range.
  if (code == GameCommandCode::kTestArea) {
    accepted = true;
    next = 0;
  } else if (code == GameCommandCode::kUp) {
    accepted = CurrentScenario > 1;
    next = CurrentScenario - 1;
  } else if (code == GameCommandCode::kDown) {
    accepted = CurrentScenario < ItsScenarioLimit;
    next = CurrentScenario + 1;
  } else {
    // Any other code is taken as an area number and accepted only if it is open.
    accepted = code >= 1 && code <= ItsScenarioLimit;
    next = code;
  }
  if (!accepted) return;
  App()->ItsSoundPlayer->Play(SelectSnd());
  CurrentScenario = next;
}

bool GameSelector::GameEnd(int score, int endStatus, int level) {
  bool changed = false;
  RecordUpIndex = -1;
  // Only scenarios that are offered and recorded take records or open areas.
  if (ItsScenarioArrey[CurrentScenario]->RefScenarioCondition() != ScenarioConditionCode::kOfferedAndRecorded)
    return changed;
  auto takeRecord = [&] {
    if (ItsRecordArrey[CurrentScenario]->TestHigh(score)) {
      changed = true;
      RecordUpIndex = CurrentScenario;
    }
  };
  if (endStatus == EndStatusCode::kGameEnd) {
    takeRecord();
    // Kept: the very easy level opens no area.
    if (level > DifficultyLevelCode::kVeryEasy && CurrentScenario > 0 && CurrentScenario < ValidScenario &&
        CurrentScenario == ItsScenarioLimit && GameStatus >= kStatusKeyTaken) {
      ItsScenarioLimit = CurrentScenario + 1;
      changed = true;
    }
  } else if (endStatus == EndStatusCode::kGameClear) {
    takeRecord();
    // The mark is level + 7, capped at 9: level 1 gives 8 and level 2 or higher gives 9. A clear
    // never lowers an existing mark.
    const int mark = std::min(level + 7, 9);
    if (ItsClearArrey[CurrentScenario] < mark) {
      ItsClearArrey[CurrentScenario] = mark;
      changed = true;
    }
    if (level > DifficultyLevelCode::kVeryEasy && CurrentScenario > 0) {
      // A clear moves the selection to the next area, unless this is the last valid one, and opens
      // that area.
      if (CurrentScenario < ValidScenario) ++CurrentScenario;
      if (ItsScenarioLimit < CurrentScenario) {
        ItsScenarioLimit = CurrentScenario;
        changed = true;
      }
    }
  }
  return changed;
}

void GameSelector::SetRecord(int index, int value) {
  // One index range covers every saved value: negative is the open limit, 0..9 are the records and
  // 10..19 the clear marks, so index 12 is area 2's mark.
  if (index < 0) {
    // A loaded limit is capped at the number of offered areas.
    ItsScenarioLimit = std::min(value, ValidScenario);
  } else if (index <= kAreaUpper) {
    ItsRecordArrey[index]->SetValue(value, false);
  } else if (index <= 2 * kAreaUpper + 1) {
    ItsClearArrey[index - (kAreaUpper + 1)] = value;
  }
}

int GameSelector::GetRecord(int index) {
  if (index < 0) return ItsScenarioLimit;
  if (index <= kAreaUpper) return ItsRecordArrey[index]->GetValue();
  if (index <= 2 * kAreaUpper + 1) return ItsClearArrey[index - (kAreaUpper + 1)];
  // Indexes above 19 read as 0; SetRecord ignores them.
  return 0;
}

void GameSelector::GameStart() { GameStatus = kStatusRunning; }

void GameSelector::GameCheckPoint() { GameStatus = kStatusKeyTaken; }

GameScenario* GameSelector::ScenarioAt(int index) const {
  if (index < 0 || index > kAreaUpper) return nullptr;
  return ItsScenarioArrey[index].get();
}

const CounterPicture* GameSelector::RecordCounter(int index) const {
  if (index < 0 || index > kAreaUpper) return nullptr;
  return ItsRecordArrey[index].get();
}
