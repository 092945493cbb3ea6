#pragma once
// A small synthesiser: voices (square, saw, triangle, sine, noise) with
// attack/decay envelopes and pitch slides, mixed into a float buffer and
// written as 16-bit PCM mono WAV with a RIFF header of our own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

enum class Wave { Square, Saw, Triangle, Sine, Noise };

struct Note {
  Wave wave = Wave::Square;
  double start = 0.0;     // seconds
  double length = 0.1;    // seconds
  double freq = 440.0;    // Hz at the start
  double freqEnd = 0.0;   // Hz at the end (0: no slide); slides exponentially
  double volume = 0.5;    // peak, 0..1
  double attack = 0.005;  // seconds
  double release = 0.02;  // seconds of fade at the end
  double decay = 0.0;     // exponential decay rate per second after the attack
  double duty = 0.5;      // square pulse width
  double vibrato = 0.0;   // depth in semitones
  double vibratoRate = 6.0;
  double lowpass = 1.0;  // one-pole smoothing of the voice, 1 = none
};

class Track {
 public:
  explicit Track(double seconds, std::uint64_t seed = 1);
  void Add(const Note& n);
  // Scales so the loudest sample reaches `peak`, fades both ends by a few
  // milliseconds (no clicks) and converts to 16-bit.
  std::vector<std::int16_t> Finish(double peak) const;
  std::vector<float>& Samples() { return buf_; }

 private:
  std::vector<float> buf_;
  std::uint64_t noise_;
};

// The file bytes of a 16-bit PCM mono WAV at kRate.
std::string WavBytes(const std::vector<std::int16_t>& samples);

}  // namespace synth

// Every finished sound, by accessor name (the file is name + ".wav").
using SoundSet = std::map<std::string, std::vector<std::int16_t>>;
void MakeSounds(SoundSet& out);
