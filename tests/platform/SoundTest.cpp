/*
 * Builds RIFF/WAVE files byte by byte, writes them to a temporary folder and checks what
 * Sound::Load accepts, the frame count it reports, and what it prints on stderr: each rejected
 * file is named once on one line, a missing file says nothing. Truncated and randomly damaged
 * files test the parser's bounds. With a RecordingSoundBackend installed through SetSoundBackend,
 * the tests also check the canonical 16-bit PCM copy handed to the backend and the play starts
 * recorded with name and clamped volume. BackendScope uninstalls the recorder when it ends, so no
 * destroyed recorder stays installed for later tests.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <vector>

#include "common/TempFolder.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

// Put32 and Put16 append little-endian, lowest byte first, as RIFF requires.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
std::uint32_t GetLe(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  // Bytes are taken from the highest down so the first byte ends lowest; at() throws if the range
  // runs past the string.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
  return v;
}
std::uint32_t Get32(const std::string& s, std::size_t at) { return GetLe(s, at, 4); }
std::uint16_t Get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(GetLe(s, at, 2));
}

// Format tags as written in the "fmt " chunk; 0xFFFE moves the real format into a sub-format GUID.
constexpr std::uint16_t kPcm = 1, kFloat = 3, kAdpcm = 2, kMp3 = 0x55, kExtensible = 0xFFFE;

// The body of a plain "fmt " chunk; blockAlign -1 is the one that fits.
std::string Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                int blockAlign = -1) {
  // The default block align is channels * bits / 8, e.g. 2 channels of 24 bits give 6.
  const auto align = static_cast<std::uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
  std::string f;
  Put16(f, tag);
  Put16(f, channels);
  Put32(f, rate);
  // The byte rate is rate * block align, e.g. 48000 * 6 = 288000.
  Put32(f, rate * align);
  Put16(f, align);
  Put16(f, bits);
  return f;
}

// The body of a WAVE_FORMAT_EXTENSIBLE "fmt " chunk whose sub-format GUID
// starts with `sub` (1 PCM, 3 float) and ends with `tail`.
std::string FmtExtensible(
    std::uint32_t sub, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
    const std::string& tail = std::string("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12)) {
  std::string f = Fmt(kExtensible, channels, rate, bits);
  // The 22 extra bytes are valid bits (2), speaker mask (4) and the 16-byte GUID, whose first 4
  // bytes are `sub` and the rest `tail`.
  Put16(f, 22);                         // extra bytes
  Put16(f, bits);                       // valid bits
  // 0x3 is the front left and right speaker bits for stereo, 0x4 front centre for mono.
  Put32(f, channels == 2 ? 0x3 : 0x4);  // speakers
  Put32(f, sub);
  return f + tail;
}

// A chunk; `claimed` overrides the size written in its header.
std::string Chunk(const std::string& id, const std::string& body, std::int64_t claimed = -1) {
  std::string c = id;
  // A claimed size lets tests state more or fewer bytes than the body holds.
  Put32(c, static_cast<std::uint32_t>(claimed >= 0 ? claimed : std::int64_t(body.size())));
  c += body;
  // The pad byte is not counted in the stated size, matching the RIFF rule for odd chunks.
  if (body.size() % 2) c += '\0';  // the pad byte of an odd-sized chunk
  return c;
}

// A RIFF/WAVE file of the chunks; `riffSize` overrides its stated size.
std::string Riff(const std::string& chunks, std::int64_t riffSize = -1) {
  std::string file = "RIFF";
  // The RIFF size covers the "WAVE" tag plus the chunks, hence chunks.size() + 4.
  Put32(file, static_cast<std::uint32_t>(riffSize >= 0 ? riffSize : std::int64_t(chunks.size() + 4)));
  return file + "WAVE" + chunks;
}

std::string Bytes(std::size_t n) {
  std::string s;
  // Deterministic filler that varies byte to byte, i * 37 + 11 wrapped into a char.
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 37 + 11);
  return s;
}

std::string Plain(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                  int frames) {
  // The data size is frames * channels * bits / 8, e.g. 9 frames of 8-bit mono give 9 bytes, odd
  // and so padded.
  return Riff(Chunk("fmt ", Fmt(tag, channels, rate, bits)) +
              Chunk("data", Bytes(std::size_t(frames) * channels * bits / 8)));
}

std::string Write(const TempFolder& tmp, const std::string& name, const std::string& bytes) {
  const auto path = (tmp.Path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one past each hit, so overlapping occurrences are counted too.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct BackendScope {
  explicit BackendScope(platform::SoundBackend* b) { platform::SetSoundBackend(b); }
  ~BackendScope() { platform::SetSoundBackend(nullptr); }
};

}  // namespace

TEST(Sound, EveryUncompressedWaveLoadsWithItsLength) {
  TempFolder tmp;
  // 11 bytes, so Chunk adds a pad byte the parser must skip to reach the next chunk.
  const std::string list = Chunk("LIST", "INFOISFTabc");  // odd size: a pad byte follows
  std::string fact;
  Put32(fact, 6);
  struct Case {
    const char* name;
    std::string bytes;
    int length;
  } cases[] = {
      {"u8-mono-11025", Plain(kPcm, 1, 11025, 8, 9), 9},  // odd data chunk with its pad byte
      {"u8-stereo", Plain(kPcm, 2, 22050, 8, 5), 5},
      {"s16-mono", Plain(kPcm, 1, 22050, 16, 10), 10},
      {"s16-stereo-44100", Plain(kPcm, 2, 44100, 16, 7), 7},
      {"s24-mono-48000", Plain(kPcm, 1, 48000, 24, 5), 5},
      {"s24-stereo-96000", Plain(kPcm, 2, 96000, 24, 4), 4},
      {"s32-mono", Plain(kPcm, 1, 32000, 32, 3), 3},
      {"s32-stereo-8000", Plain(kPcm, 2, 8000, 32, 6), 6},
      {"f32-mono", Plain(kFloat, 1, 44100, 32, 8), 8},
      {"f32-stereo", Plain(kFloat, 2, 48000, 32, 2), 2},
      {"one-hertz", Plain(kPcm, 1, 1, 16, 4), 4},
      {"extensible-s24-stereo",
       Riff(Chunk("fmt ", FmtExtensible(kPcm, 2, 48000, 24)) + Chunk("data", Bytes(18))), 3},
      {"extensible-f32-mono",
       Riff(Chunk("fmt ", FmtExtensible(kFloat, 1, 44100, 32)) + Chunk("data", Bytes(20))), 5},
      {"list-and-fact-before-data",
       Riff(list + Chunk("fmt ", Fmt(kFloat, 1, 44100, 32)) + Chunk("fact", fact) +
            Chunk("bext", Bytes(601)) + Chunk("data", Bytes(24)) + Chunk("LIST", "INFO")),
       6},
      {"data-claims-more-than-the-file-holds",
       Riff(Chunk("fmt ", Fmt(kPcm, 2, 44100, 16))) + "data" + std::string("\xA0\x0F\x00\x00", 4) + Bytes(43),
       10},
      {"streamed-sizes-left-open",
       Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16)), 0) + "data" + std::string(4, '\xFF') + Bytes(24), 12},
      {"no-samples", Plain(kPcm, 2, 44100, 16, 0), 0},
  };
  for (const auto& c : cases) {
    // stderr is captured so a successful load can be required to print nothing.
    testing::internal::CaptureStderr();
    SoundPtr s = Sound::Load(Write(tmp, std::string(c.name) + ".wav", c.bytes));
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(s) << c.name << ": " << said;
    EXPECT_EQ(s->Length(), c.length) << c.name;
    // The name is the file name without its .wav extension.
    EXPECT_EQ(s->Name(), c.name);
    EXPECT_EQ(said, "") << c.name;
  }
}

TEST(Sound, AFileThatIsNoPlayableWaveCountsAsMissingAndIsNamedOnce) {
  TempFolder tmp;
  const std::string good = Plain(kPcm, 1, 22050, 16, 4);
  const std::string fmtOnly = Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16)));
  const std::string data = Chunk("data", Bytes(8));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"riff-only", "RIFF"},
      {"text", "RIFF not really a wave file"},
      {"big-endian-rifx", "RIFX" + good.substr(4)},
      {"avi", "RIFF" + good.substr(4, 4) + "AVI " + good.substr(12)},
      {"cut-inside-the-format", good.substr(0, 30)},
      {"no-data-chunk", fmtOnly},
      {"no-format-chunk", Riff(data)},
      {"format-after-an-endless-chunk", Riff(Chunk("LIST", "INFO", 0xFFFFFFFF) + fmtOnly.substr(12) + data)},
      {"format-claims-more-than-the-file", Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16), 200))},
      {"format-too-short", Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16).substr(0, 14)) + data)},
      {"adpcm", Riff(Chunk("fmt ", Fmt(kAdpcm, 1, 22050, 4, 256)) + data)},
      {"mp3", Riff(Chunk("fmt ", Fmt(kMp3, 2, 44100, 0, 1)) + data)},
      {"extensible-adpcm", Riff(Chunk("fmt ", FmtExtensible(kAdpcm, 1, 22050, 16)) + data)},
      {"extensible-unknown-guid",
       Riff(Chunk("fmt ", FmtExtensible(kPcm, 1, 22050, 16, std::string(12, 'x'))) + data)},
      {"extensible-cut-short", Riff(Chunk("fmt ", Fmt(kExtensible, 1, 22050, 16)) + data)},
      {"zero-channels", Riff(Chunk("fmt ", Fmt(kPcm, 0, 22050, 16, 2)) + data)},
      {"three-channels", Riff(Chunk("fmt ", Fmt(kPcm, 3, 22050, 16)) + Chunk("data", Bytes(12)))},
      {"zero-block-align", Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16, 0)) + data)},
      {"block-align-too-large", Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 16, 4)) + data)},
      {"zero-sample-rate", Riff(Chunk("fmt ", Fmt(kPcm, 1, 0, 16)) + data)},
      {"twelve-bit", Riff(Chunk("fmt ", Fmt(kPcm, 1, 22050, 12, 2)) + data)},
      {"sixteen-bit-float", Riff(Chunk("fmt ", Fmt(kFloat, 1, 22050, 16)) + data)},
      {"sixty-four-bit-float", Riff(Chunk("fmt ", Fmt(kFloat, 1, 22050, 64)) + Chunk("data", Bytes(16)))},
  };
  for (const auto& c : cases) {
    const std::string path = Write(tmp, std::string(c.name) + ".wav", c.bytes);
    testing::internal::CaptureStderr();
    const SoundPtr s = Sound::Load(path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s) << c.name;
    // The path must appear exactly once and the output be exactly one line, so each rejection is
    // reported once.
    EXPECT_EQ(Count(said, path), 1) << c.name << ": " << said;
    EXPECT_EQ(Count(said, "\n"), 1) << c.name << ": " << said;
  }

  // A folder named like a wave file is reported as unreadable too.
  std::filesystem::create_directory(tmp.Path() / "folder.wav");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Sound::Load((tmp.Path() / "folder.wav").string()));
  EXPECT_EQ(Count(testing::internal::GetCapturedStderr(), "folder.wav"), 1);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Sound::Load((tmp.Path() / "missing.wav").string()));
  // A missing file returns no sound and prints nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing file is no fault";
}

namespace {

// The samples of one format and the 16-bit values they must become.
struct ConversionCase {
  // `samples` holds raw little-endian sample bytes; `expected` lists the 16-bit values in the same
  // order.
  const char* name;
  std::uint16_t tag, channels, bits;
  std::string samples;
  std::vector<std::int16_t> expected;
};

// Writes the low `bytes` bytes of each value's two's-complement form, so -0x100 in 3 bytes gives
// 00 FF FF.
std::string Le(std::initializer_list<std::int64_t> values, int bytes) {
  std::string s;
  for (std::int64_t v : values)
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string Floats(std::initializer_list<float> values) {
  std::string s;
  // bit_cast keeps the exact IEEE bits, NaN included, and they are written little-endian.
  for (float v : values) Put32(s, std::bit_cast<std::uint32_t>(v));
  return s;
}

}  // namespace

TEST(Sound, TheBackendGetsEveryFormatAsSixteenBitPcm) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ConversionCase cases[] = {
      {"u8", kPcm, 1, 8, Le({0, 0x80, 0xFF, 0x40}, 1), {-32768, 0, 32512, -16384}},
      {"s16", kPcm, 2, 16, Le({-32768, 32767, 1, -1}, 2), {-32768, 32767, 1, -1}},
      {"s24",
       kPcm,
       1,
       24,
       Le({0x7FFFFF, -0x800000, 0x000100, -0x000100, 0x0000FF}, 3),
       {32767, -32768, 1, -1, 0}},
      {"s32",
       kPcm,
       2,
       32,
       Le({0x7FFFFFFF, -0x7FFFFFFF - 1, 0x00010000, 0x0000FFFF}, 4),
       {32767, -32768, 1, 0}},
      {"f32",
       kFloat,
       1,
       32,
       Floats({1.0f, -1.0f, 0.5f, 0.0f, 2.0f, -3.0f, nan}),
       {32767, -32768, 16384, 0, 32767, -32768, 0}},
  };
  TempFolder tmp;
  platform::RecordingSoundBackend rec;
  BackendScope scope(&rec);
  for (const auto& c : cases) {
    const std::uint32_t rate = 12345;
    const std::string file =
        Riff(Chunk("fmt ", Fmt(c.tag, c.channels, rate, c.bits)) + Chunk("data", c.samples));
    const SoundPtr s = Sound::Load(Write(tmp, std::string(c.name) + ".wav", file));
    ASSERT_TRUE(s) << c.name;
    // `opened` records the path of each copy handed to the backend; the last is this case's.
    ASSERT_FALSE(rec.opened.empty());
    std::string wav;
    ASSERT_TRUE(FolderItem(rec.opened.back()).ReadAll(wav))
        << c.name << ": the copy lives as long as the sound";
    ASSERT_GE(wav.size(), 44u) << c.name;
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The copy is a plain 44-byte-header wave whose RIFF size is the file size less 8.
    EXPECT_EQ(Get32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Get32(wav, 16), 16u);
    EXPECT_EQ(Get16(wav, 20), kPcm) << c.name;
    EXPECT_EQ(Get16(wav, 22), c.channels) << c.name;
    EXPECT_EQ(Get32(wav, 24), rate) << c.name;
    // The byte rate and block align are recomputed for 2 bytes per sample, e.g. stereo at 12345 Hz
    // gives 49380.
    EXPECT_EQ(Get32(wav, 28), rate * c.channels * 2) << c.name;
    EXPECT_EQ(Get16(wav, 32), c.channels * 2) << c.name;
    EXPECT_EQ(Get16(wav, 34), 16) << c.name;
    EXPECT_EQ(wav.substr(36, 4), "data");
    // 2 bytes per sample, so the data size fixes the sample count exactly.
    ASSERT_EQ(Get32(wav, 40), c.expected.size() * 2) << c.name;
    ASSERT_EQ(wav.size(), 44 + c.expected.size() * 2) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(static_cast<std::int16_t>(Get16(wav, 44 + 2 * i)), c.expected[i])
          << c.name << " sample " << i;
    }
    // The length counts frames: 4 stereo samples give 2.
    EXPECT_EQ(s->Length(), static_cast<int>(c.expected.size() / c.channels)) << c.name;
  }
}

TEST(Sound, WithoutABackendAWaveStillLoadsAndNothingIsOpened) {
  TempFolder tmp;
  platform::SetSoundBackend(nullptr);
  const SoundPtr s = Sound::Load(Write(tmp, "Deep.wav", Plain(kPcm, 2, 96000, 24, 11)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Length(), 11);
  // Play with no backend makes no sound and must not fail.
  s->Play();  // silent
  platform::RecordingSoundBackend rec;
  BackendScope scope(&rec);
  // A sound loaded with no backend stays silent even after one is installed, and no copy is opened
  // for it.
  s->Play();
  EXPECT_TRUE(rec.starts.empty());
  EXPECT_TRUE(rec.opened.empty());
}

TEST(Sound, CutAndDamagedFilesNeverReadBeyondTheirBytes) {
  TempFolder tmp;
  // LIST, an extensible 24-bit stereo format, fact and 60 bytes of data, 6 bytes per frame.
  const std::string whole = Riff(Chunk("LIST", "INFOab") + Chunk("fmt ", FmtExtensible(kPcm, 2, 48000, 24)) +
                                 Chunk("fact", "1234") + Chunk("data", Bytes(60)));
  const std::string path = (tmp.Path() / "cut.wav").string();
  testing::internal::CaptureStderr();
  for (std::size_t n = 0; n <= whole.size(); ++n) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, n);
    const SoundPtr s = Sound::Load(path);
    // dataStart is where the first sample byte sits; any shorter cut loses part of a header.
    const int dataStart = static_cast<int>(whole.size()) - 60;
    // Only whole frames count: 17 sample bytes give 2 frames.
    const int frames = std::max(0, static_cast<int>(n) - dataStart) / 6;
    if (static_cast<int>(n) >= dataStart) {
      ASSERT_TRUE(s) << n << " bytes";
      EXPECT_EQ(s->Length(), frames) << n << " bytes: whole frames only";
    } else {
      EXPECT_FALSE(s) << n << " bytes";
    }
  }
  // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
  std::mt19937 rng(20261213);
  for (int round = 0; round < 400; ++round) {
    std::string bytes = whole;
    // Three bytes within the first 96, which cover the headers, are overwritten each round.
    for (int k = 0; k < 3; ++k) bytes[rng() % 96] = static_cast<char>(rng());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const SoundPtr s = Sound::Load(path);
    if (s) {
      // Whatever the damage, a sound that loads never claims more frames than the file has bytes.
      EXPECT_LE(s->Length(), static_cast<int>(bytes.size())) << "round " << round;
    }
  }
  // The captured output is discarded; these loads may print rejections.
  testing::internal::GetCapturedStderr();
}

TEST(Sound, StartsAreRecordedWithNameAndVolume) {
  TempFolder tmp;
  platform::RecordingSoundBackend rec;
  BackendScope scope(&rec);
  SoundPtr s = Sound::Load(Write(tmp, "SelectSnd.wav", Plain(kPcm, 1, 22050, 16, 2)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "SelectSnd");
  s->Volume = 35;
  s->Play();
  // 250 is out of range; the recorded volume shows it held at 100.
  s->Volume = 250;
  s->Play();
  // Beep is counted in `beeps`, not as a start, so `starts` holds only the two plays.
  Beep();
  ASSERT_EQ(rec.starts.size(), 2u);
  EXPECT_EQ(rec.starts[0].name, "SelectSnd");
  EXPECT_EQ(rec.starts[0].volume, 35);
  EXPECT_EQ(rec.starts[1].volume, 100) << "volume is held within 0..100";
  EXPECT_EQ(rec.beeps, 1);
}

TEST(Sound, WithoutBackendEverythingIsSilent) {
  platform::SetSoundBackend(nullptr);
  // Named made while no backend is installed gives a sound that stays silent for good.
  SoundPtr s = Sound::Named("Quiet");
  s->Play();
  Beep();
  platform::RecordingSoundBackend rec;
  BackendScope scope(&rec);
  s->Play();
  EXPECT_TRUE(rec.starts.empty()) << "a sound made without a backend stays silent";
}

TEST(Sound, AKeptSoundRecordsIntoTheBackendInstalledNow) {
  platform::RecordingSoundBackend first;
  platform::SetSoundBackend(&first);
  SoundPtr s = Sound::Named("Kept");
  platform::SetSoundBackend(nullptr);
  // With no backend now installed Play does nothing, even though the sound was made while `first`
  // was installed.
  s->Play();  // no recording backend: nothing, and no dangling reference
  {
    platform::RecordingSoundBackend second;
    BackendScope scope(&second);
    // A sound made while a backend was installed plays into whichever backend is installed at the
    // time of the call, so `second` records it and `first` stays empty.
    s->Play();
    EXPECT_EQ(second.starts.size(), 1u);
  }
  EXPECT_TRUE(first.starts.empty());
}
