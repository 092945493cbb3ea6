#pragma once
#include <array>
#include <string>

#include "platform/Sound.h"

// Nine volume steps or off; a queue of up to 16 sounds ordered by priority,
// flushed once after every game step; an idle ("sacrifice") sound.
class SoundPlayer {
 public:
  SoundPlayer();
  virtual ~SoundPlayer() = default;

  virtual std::string VersionInfo();
  virtual void Play(const SoundPtr& s);
  virtual void SetEnable(bool on);
  virtual bool RefEnable();
  virtual void Beep();
  virtual void SetVolume(int step);
  virtual int RefVolume();
  virtual std::string SaveData();
  virtual void RestoreData(const std::string& code);
  virtual void PushQueue(const SoundPtr& s, int priority);
  virtual void PlayQueue();
  virtual void SetSacrifice(const SoundPtr& s, int interval);
  virtual void SetPriorityMode(bool on);

  int RefVolumePercent() const { return SoundVolume; }
  int RefQueueBound() const { return SoundQueueBound; }

 protected:
  static constexpr int kQueueUpper = 15;  // arrays made with upper bound 15: 16 entries

  bool SoundEnable = true;
  int SoundVolume = 100;
  int SoundVolumeIndex = 0;
  std::array<SoundPtr, kQueueUpper + 1> SoundQueue{};
  int SoundQueueBound = -1;
  SoundPtr SacrificeSound;
  double LastPlayTime = 0;
  int SacrificeInterval = 0;
  std::array<int, kQueueUpper + 1> PriorityQueue{};
  bool PriorityMode = false;
};
