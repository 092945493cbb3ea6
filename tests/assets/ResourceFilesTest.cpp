// The generated files: every name present, pictures readable, sounds in the
// format the sound backend takes and clean to listen to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "AssetTestSupport.h"
#include "platform/Picture.h"

namespace assets_test {

// Reads a WAV file without the catalogue. Unless the file starts with RIFF and WAVE, or if any
// chunk claims more bytes than the file holds, it returns early with ok false. Otherwise it walks
// the chunks, each an 8-byte header of four-letter id and little-endian size. The "fmt " chunk
// gives format, channels, rate and bits at body offsets 0, 2, 4 and 14. The "data" chunk's bytes
// become 16-bit samples, with an odd last byte dropped, and ok is true only if "fmt " came first.
Wav ReadWav(const std::filesystem::path& path) {
  Wav w;
  std::ifstream f(path, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Builds a little-endian 16-bit value from two bytes; u32 joins two of these.
  auto u16 = [&](size_t at) {
    return static_cast<int>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
  };
  auto u32 = [&](size_t at) {
    return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
  };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  size_t at = 12;
  bool haveFormat = false;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return w;
    if (id == "fmt ") {
      w.format = u16(body);
      w.channels = u16(body + 2);
      w.rate = static_cast<int>(u32(body + 4));
      w.bits = u16(body + 14);
      haveFormat = true;
    } else if (id == "data") {
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + body, w.samples.size() * 2);
      w.ok = haveFormat;
    }
    // Chunks are padded to an even length, so a chunk of size 17 is followed by the next header 18
    // bytes after its body starts.
    at = body + size + (size & 1);
  }
  return w;
}

namespace {

// Of the 85 pictures, 61 are sprite sheets; there are 32 sounds.
TEST(AssetFiles, TheCatalogueNamesEightyFivePicturesAndThirtyTwoSounds) {
  EXPECT_EQ(PictureNames().size(), 85u);
  EXPECT_EQ(SheetNames().size(), 61u);
  EXPECT_EQ(SoundNames().size(), 32u);
}

TEST(AssetFiles, EveryPictureIsAReadablePngUnderItsExactName) {
  const auto dir = BuildResources();
  for (const std::string& name : PictureNames()) {
    const auto path = dir / (name + ".png");
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_NE(Picture::Load(path.string()), nullptr) << name << " does not load as a picture";
  }
}

// Format 1 is uncompressed PCM. The rate must be at least 11025 Hz.
TEST(AssetFiles, EverySoundIsSixteenBitPcmMonoUnderItsExactName) {
  const auto dir = BuildResources();
  for (const std::string& name : SoundNames()) {
    const auto path = dir / (name + ".wav");
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const Wav w = ReadWav(path);
    ASSERT_TRUE(w.ok) << name << " is not a readable WAV file";
    EXPECT_EQ(w.format, 1) << name;
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_GE(w.rate, 11025) << name;
    EXPECT_FALSE(w.samples.empty()) << name;
  }
}

TEST(AssetFiles, SoundsAreNeverClippedAndStartAndEndAtRest) {
  for (const std::string& name : SoundNames()) {
    const Wav w = ReadWav(BuildResources() / (name + ".wav"));
    ASSERT_TRUE(w.ok) << name;
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Integer arithmetic gives a limit of 27851: 32767 × 85 / 100, with the remainder dropped.
    // Start and end samples must be within 100 of zero, and any sound but SilenceSnd must peak
    // above 32767 / 5, that is 6553.
    EXPECT_LT(peak, 32767 * 85 / 100) << name << " comes too close to full scale";
    EXPECT_LT(std::abs(w.samples.front()), 100) << name << " starts with a click";
    EXPECT_LT(std::abs(w.samples.back()), 100) << name << " ends with a click";
    if (name == "SilenceSnd") {
      EXPECT_EQ(peak, 0) << "the idle sound must be silent";
    } else {
      EXPECT_GT(peak, 32767 / 5) << name << " is too quiet to be heard";
    }
  }
}

// Mixes 20 copies of TractorSnd started every 0.033 s. At 22050 Hz the hop is lround(727.65),
// which is 728 samples.
TEST(AssetFiles, TractorQueuedEveryStepStacksIntoASteadyTone) {
  const Wav w = ReadWav(BuildResources() / "TractorSnd.wav");
  ASSERT_TRUE(w.ok);
  const size_t hop = static_cast<size_t>(std::lround(w.rate * 0.033));
  const int copies = 20;
  std::vector<double> mix(hop * copies + w.samples.size(), 0.0);
  for (int c = 0; c < copies; ++c) {
    for (size_t i = 0; i < w.samples.size(); ++i) mix[c * hop + i] += w.samples[i];
  }
  // Skip the build-up and the tail; look at the loudness step by step.
  const size_t from = w.samples.size() + hop, to = hop * copies;
  ASSERT_LT(from + hop, to);
  double loudest = 0.0, softest = 1e12;
  for (size_t start = from; start + hop <= to; start += hop) {
    double energy = 0.0;
    for (size_t i = start; i < start + hop; ++i) energy += mix[i] * mix[i];
    const double rms = std::sqrt(energy / hop);
    loudest = std::max(loudest, rms);
    softest = std::min(softest, rms);
  }
  double peak = 0.0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 32767.0) << "stacked copies clip";
  EXPECT_GT(softest, 0.0);
  // The mix is kept in doubles, so the peak check sees the true sum. Across windows, loudest RMS
  // over softest RMS must stay below 1.25.
  EXPECT_LT(loudest / softest, 1.25) << "the stacked tractor hum pumps from step to step";
}

}  // namespace
}  // namespace assets_test
