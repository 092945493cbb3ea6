/*
 * Plays sounds at a chosen volume step and batches queued sounds by priority. The volume step
 * indexes kSteps, whose percent goes to each sound and whose letter is the saved code; SaveData
 * and RestoreData convert between the two. PushQueue keeps SoundQueue and PriorityQueue sorted by
 * descending priority, with SoundQueueBound as the last used index. PlayQueue empties or thins
 * that queue once per call, and when the queue is empty it plays the sacrifice sound once
 * LastPlayTime, set by Play, is old enough.
 */
#include "SoundPlayer.h"

#include <cstdint>

#include "platform/Clock.h"

namespace {
// One row of the step table: the percent put on the sound and the one-letter code SaveData writes
// for the step.
struct VolumeStep {
  int volume;
  char code;
};
constexpr VolumeStep kSteps[] = {
    {100, 'A'}, {70, 'B'}, {50, 'C'}, {35, 'D'}, {25, 'E'}, {17, 'F'}, {12, 'G'}, {8, 'H'}, {6, 'I'},
};
// SetVolume, SaveData and RestoreData all index steps 0 to 8, so the table must hold exactly nine
// rows.
static_assert(std::size(kSteps) == 9);
}  // namespace

// A bound of -1 marks an empty queue; otherwise it is the index of the last filled slot.
SoundPlayer::SoundPlayer() { SoundQueueBound = -1; }

std::string SoundPlayer::VersionInfo() { return "2012-05-19,1"; }

// Volume is set on every call, so a volume change takes effect from the next sound on.
void SoundPlayer::Play(const SoundPtr& s) {
  if (!SoundEnable || !s) return;
  s->Volume = SoundVolume;
  s->Play();
  LastPlayTime = Microseconds();
}

// Off gives index 99, which SaveData, like SetVolume's 9, treats as out of range and saves as "0".
void SoundPlayer::SetEnable(bool on) {
  SoundEnable = on;
  SoundVolume = on ? 100 : 0;
  SoundVolumeIndex = on ? 0 : 99;
}

bool SoundPlayer::RefEnable() { return SoundEnable; }

void SoundPlayer::Beep() {
  if (SoundEnable) ::Beep();
}

// Any step outside 0 to 8 turns sound off; for example, step 2 gives 50 percent.
void SoundPlayer::SetVolume(int step) {
  if (step >= 0 && step <= 8) {
    SoundEnable = true;
    SoundVolume = kSteps[step].volume;
    SoundVolumeIndex = step;
  } else {
    SoundEnable = false;
    SoundVolume = 0;
    SoundVolumeIndex = 9;
  }
}

int SoundPlayer::RefVolume() { return SoundVolumeIndex; }

std::string SoundPlayer::SaveData() {
  if (SoundVolumeIndex >= 0 && SoundVolumeIndex <= 8) return std::string(1, kSteps[SoundVolumeIndex].code);
  return "0";
}

// "0" turns sound off, a step letter picks its step, and anything else ("1", "z", an empty string)
// falls back to step 0 at full volume.
void SoundPlayer::RestoreData(const std::string& code) {
  if (code == "0") {
    SetVolume(9);
    return;
  }
  for (int step = 0; step <= 8; ++step) {
    if (code == std::string(1, kSteps[step].code)) {
      SetVolume(step);
      return;
    }
  }
  SetVolume(0);
}

// Inserts from the back: lower priorities shift up one slot, and the scan stops at the first
// priority not below the new one, so equal priorities keep arrival order. For example, [7,5,3]
// plus 5 gives [7,5,5,3]. Priority 0 marks an empty slot, so it is refused.
void SoundPlayer::PushQueue(const SoundPtr& s, int priority) {
  if (!s || priority <= 0) return;
  if (SoundQueueBound >= kQueueUpper) return;  // full: ignored, nothing displaced
  int at = 0;
  for (int i = SoundQueueBound; i >= 0; --i) {
    if (PriorityQueue[i] >= priority) {
      at = i + 1;
      break;
    }
    SoundQueue[i + 1] = std::move(SoundQueue[i]);
    PriorityQueue[i + 1] = PriorityQueue[i];
  }
  SoundQueue[at] = s;
  PriorityQueue[at] = priority;
  ++SoundQueueBound;
}

void SoundPlayer::PlayQueue() {
  if (SoundQueueBound < 0) {
    // 32-bit product, as the interval is given in tenths of a second.
    const auto idle = static_cast<std::int32_t>(static_cast<std::uint32_t>(SacrificeInterval) * 100000u);
    // Play resets LastPlayTime, so the next sacrifice waits another full interval.
    if (SacrificeSound && idle < Microseconds() - LastPlayTime) Play(SacrificeSound);
    return;
  }
  Play(SoundQueue[0]);
  SoundQueue[0].reset();
  PriorityQueue[0] = 0;
  if (SoundQueueBound == 0) {
    SoundQueueBound = -1;
    return;
  }
  if (!PriorityMode) {
    for (int i = 1; i <= SoundQueueBound; ++i) {
      Play(SoundQueue[i]);
      SoundQueue[i].reset();
      PriorityQueue[i] = 0;
    }
    SoundQueueBound = -1;
    return;
  }
  // Above 6 plays now, below 4 is dropped, and 4 to 6 waits for the next call. For example,
  // [9,8,5,2] plays 9 and 8, drops 2 and leaves [5].
  int kept = 0;
  for (int i = 1; i <= SoundQueueBound; ++i) {
    if (PriorityQueue[i] > 6) {
      Play(SoundQueue[i]);
      SoundQueue[i].reset();
      PriorityQueue[i] = 0;
    } else if (PriorityQueue[i] < 4) {
      SoundQueue[i].reset();
      PriorityQueue[i] = 0;
    } else {
      ++kept;
    }
  }
  if (kept > 0) {
    // Slot 0 is free after the head played, so kept entries move down in order and the queue stays
    // sorted.
    int next = 0;
    for (int i = 1; i <= SoundQueueBound; ++i) {
      if (!SoundQueue[i]) continue;
      SoundQueue[next] = std::move(SoundQueue[i]);
      PriorityQueue[next] = PriorityQueue[i];
      PriorityQueue[i] = 0;
      ++next;
    }
  }
  SoundQueueBound = kept - 1;
}

void SoundPlayer::SetSacrifice(const SoundPtr& s, int interval) {
  SacrificeSound = s;
  SacrificeInterval = interval;
}

void SoundPlayer::SetPriorityMode(bool on) { PriorityMode = on; }
