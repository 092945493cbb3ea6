#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "common/TempFolder.h"
#include "platform/Sound.h"

namespace {

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

std::string Wave(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
  std::string fmt;
  Put16(fmt, format);
  Put16(fmt, channels);
  Put32(fmt, 22050);
  Put32(fmt, 22050 * channels * bits / 8);
  Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(fmt, bits);
  std::string body = "WAVE";
  body += "LIST";
  Put32(body, 2);
  body += "xx";
  body += "fmt ";
  Put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  body += "data";
  Put32(body, 4);
  body += std::string(4, '\0');
  std::string file = "RIFF";
  Put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

std::string Write(const TempFolder& tmp, const std::string& name, const std::string& bytes) {
  const auto path = (tmp.Path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

struct BackendScope {
  explicit BackendScope(platform::SoundBackend* b) { platform::SetSoundBackend(b); }
  ~BackendScope() { platform::SetSoundBackend(nullptr); }
};

}  // namespace

TEST(Sound, LoadChecksForSixteenBitPcmWave) {
  TempFolder tmp;
  const std::string good = Wave(1, 1, 16);
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"mono16", good, true},
      {"stereo16", Wave(1, 2, 16), true},
      {"eight", Wave(1, 1, 8), false},
      {"float", Wave(3, 1, 32), false},
      {"truncated", good.substr(0, 30), false},
      {"empty", "", false},
      {"text", "RIFF not really a wave file", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sound::Load(Write(tmp, std::string(c.name) + ".wav", c.bytes)) != nullptr, c.loads) << c.name;
  }
  EXPECT_FALSE(Sound::Load((tmp.Path() / "missing.wav").string()));
}

TEST(Sound, StartsAreRecordedWithNameAndVolume) {
  TempFolder tmp;
  platform::RecordingSoundBackend rec;
  BackendScope scope(&rec);
  SoundPtr s = Sound::Load(Write(tmp, "SelectSnd.wav", Wave(1, 1, 16)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "SelectSnd");
  s->Volume = 35;
  s->Play();
  s->Volume = 250;
  s->Play();
  Beep();
  ASSERT_EQ(rec.starts.size(), 2u);
  EXPECT_EQ(rec.starts[0].name, "SelectSnd");
  EXPECT_EQ(rec.starts[0].volume, 35);
  EXPECT_EQ(rec.starts[1].volume, 100) << "volume is held within 0..100";
  EXPECT_EQ(rec.beeps, 1);
}

TEST(Sound, WithoutBackendEverythingIsSilent) {
  platform::SetSoundBackend(nullptr);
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
  s->Play();  // no recording backend: nothing, and no dangling reference
  {
    platform::RecordingSoundBackend second;
    BackendScope scope(&second);
    s->Play();
    EXPECT_EQ(second.starts.size(), 1u);
  }
  EXPECT_TRUE(first.starts.empty());
}
