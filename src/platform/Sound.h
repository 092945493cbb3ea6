#pragma once
#include <memory>
#include <string>
#include <vector>

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

namespace platform {

class MemoryFile;

// What actually makes a sound. The program uses the Qt backend (a small pool
// of QSoundEffect per sound, so starts overlap); tests use RecordingSoundBackend;
// with no backend installed every start is silent.
class SoundVoice {
 public:
  virtual ~SoundVoice() = default;
  virtual void Start(int volume) = 0;  // volume 0..100; returns at once
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // A voice for the 16-bit PCM WAV file at `path` (the load's own converted
  // copy, readable while the sound lives); nullptr when it cannot play it.
  virtual std::unique_ptr<SoundVoice> Open(const std::string& path, const std::string& name) = 0;
  virtual void Beep() = 0;  // the system alert
};

// Records every start, in order, with the sound's name and volume.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Start {
    std::string name;
    int volume;
  };
  std::unique_ptr<SoundVoice> Open(const std::string& path, const std::string& name) override;
  void Beep() override { ++beeps; }

  std::vector<std::string> opened;  // the path of each voice opened
  std::vector<Start> starts;
  int beeps = 0;
};

// Installs the backend used by sounds loaded from now on (and by Beep); the
// caller keeps ownership. nullptr: silent.
void SetSoundBackend(SoundBackend* backend);
SoundBackend* CurrentSoundBackend();

}  // namespace platform

// A playable sound read from a WAV file. Loading reads the whole file at once
// and converts its samples to 16-bit PCM for the backend.
class Sound {
 public:
  Sound();
  ~Sound();

  // Uncompressed WAV: 8-bit unsigned, 16-, 24- or 32-bit signed, or 32-bit
  // float samples, mono or stereo, at any rate. None when the file is missing,
  // and also when it cannot be read or is no such WAV, which is said once on
  // stderr with the file's name.
  static SoundPtr Load(const std::string& path);
  // A sound with no file behind it, for tests: starts are recorded under `name`.
  static SoundPtr Named(const std::string& name);

  const std::string& Name() const { return name_; }  // file name without ".wav"
  int Length() const { return length_; }             // in samples per channel
  int Volume = 100;                                  // set before each start, 0..100
  void Play();                                       // starts it; returns at once

 private:
  std::string name_;
  int length_ = 0;
  std::unique_ptr<platform::MemoryFile> converted_;  // outlives the voice reading it
  std::unique_ptr<platform::SoundVoice> voice_;
};

// The system alert beep (ignores any player volume).
void Beep();
