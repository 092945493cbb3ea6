/*
 * Track mixes notes into a float buffer of kRate samples per second. Each Add renders one voice
 * sample by sample and sums it into what is already there, so notes can overlap. Finish scales the
 * mix to a peak, fades both ends and converts it to 16-bit. WavBytes wraps those samples in a
 * 44-byte little-endian RIFF/WAVE header. The noise state is seeded once and moves on through
 * every noise note in Add order, so the same seed and the same notes give the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// The extra sample lets a note that ends exactly at `seconds` fit: 1.0 s gives 22051 samples. Seed
// 0 becomes state 7, which matters because an xorshift state of zero stays zero.
Track::Track(double seconds, std::uint64_t seed)
    : buf_(static_cast<size_t>(seconds * kRate) + 1, 0.0f), noise_(seed * 2654435761u + 7) {}

void Track::Add(const Note& n) {
  const int first = static_cast<int>(n.start * kRate);
  const int count = static_cast<int>(n.length * kRate);
  double phase = 0.0;
  double smooth = 0.0;
  double held = 0.0;  // noise: sample and hold at the voice's pitch
  double holdPhase = 1.0;
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    // Each out-of-range sample is skipped on its own, so a note that starts before 0 or runs past
    // the end is cut, not dropped.
    if (at < 0 || at >= static_cast<int>(buf_.size())) continue;
    const double t = static_cast<double>(i) / kRate;
    const double u = static_cast<double>(i) / std::max(1, count);
    double f = n.freq;
    // The slide is exponential: from 440 to 880 Hz, the note is at 440·√2 ≈ 622 Hz halfway through
    // (u = 0.5).
    if (n.freqEnd > 0.0) f = n.freq * std::pow(n.freqEnd / n.freq, u);
    // A depth of 1 semitone swings the pitch by a factor of 2^(±1/12), about ±5.9%.
    if (n.vibrato > 0.0) f *= std::pow(2.0, n.vibrato / 12.0 * std::sin(2 * M_PI * n.vibratoRate * t));
    phase += f / kRate;
    phase -= std::floor(phase);
    double s = 0.0;
    switch (n.wave) {
      case Wave::Square:
        s = phase < n.duty ? 1.0 : -1.0;
        break;
      case Wave::Saw:
        s = 2.0 * phase - 1.0;
        break;
      case Wave::Triangle:
        // Rises from -1 at phase 0 to +1 at 0.5, then falls back to -1 at 1.
        s = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      case Wave::Sine:
        s = std::sin(2 * M_PI * phase);
        break;
      case Wave::Noise:
        // A new random value is drawn f times a second, so freq sets the pitch of the noise.
        // holdPhase starts at 1, so the first sample draws a fresh value.
        holdPhase += f / kRate;
        if (holdPhase >= 1.0) {
          holdPhase -= std::floor(holdPhase);
          noise_ ^= noise_ << 13;
          noise_ ^= noise_ >> 7;
          noise_ ^= noise_ << 17;
          // The top 53 bits divided by 2^52 fall in [0, 2); subtracting 1 gives [-1, 1).
          held = static_cast<double>(noise_ >> 11) / 4503599627370496.0 - 1.0;
        }
        s = held;
        break;
    }
    // One-pole lowpass: 1 passes s unchanged, and smaller values move only that fraction of the
    // way toward s on each sample.
    smooth += (s - smooth) * n.lowpass;
    double env = 1.0;
    if (t < n.attack)
      env = t / n.attack;
    else if (n.decay > 0.0)
      env = std::exp(-n.decay * (t - n.attack));
    const double left = n.length - t;
    // Over the last `release` seconds the level ramps down toward zero.
    if (left < n.release) env *= std::max(0.0, left / n.release);
    buf_[at] += static_cast<float>(smooth * env * n.volume);
  }
}

std::vector<std::int16_t> Track::Finish(double peak) const {
  float top = 0.0f;
  for (float s : buf_) top = std::max(top, std::fabs(s));
  // A silent buffer gives scale 0, so every output sample is 0.
  const double scale = top > 0.0f ? peak / top : 0.0;
  // 22050 / 200 = 110 samples.
  const int fade = kRate / 200;  // 5 ms at each end
  std::vector<std::int16_t> out(buf_.size());
  for (size_t i = 0; i < buf_.size(); ++i) {
    double s = buf_[i] * scale;
    const size_t fromEnd = buf_.size() - 1 - i;
    if (i < static_cast<size_t>(fade)) s *= static_cast<double>(i) / fade;
    if (fromEnd < static_cast<size_t>(fade)) s *= static_cast<double>(fromEnd) / fade;
    // Clamping after scaling keeps a peak above 1 from wrapping the int16 cast.
    s = std::clamp(s, -1.0, 1.0);
    out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0));
  }
  return out;
}

namespace {
void Put16(std::string& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavBytes(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string b;
  b.reserve(44 + dataBytes);
  b += "RIFF";
  // 36 is the 44-byte header minus the 8 bytes of "RIFF" and this size field; each sample adds 2
  // bytes.
  Put32(b, 36 + dataBytes);
  b += "WAVE";
  b += "fmt ";
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  Put32(b, kRate * 2);  // bytes per second
  Put16(b, 2);          // block align
  Put16(b, 16);         // bits per sample
  b += "data";
  Put32(b, dataBytes);
  for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
  return b;
}

}  // namespace synth
