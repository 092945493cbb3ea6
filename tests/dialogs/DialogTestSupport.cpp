/*
 * Sets up, once per test program, a temporary resources folder holding generated pictures and a
 * beep. It also routes sounds to a recording backend that tests read through SoundRecord and
 * BeepCount. InstallEnvironment registers this setup with gtest; without assets the folder stays
 * empty. PrefsWithKeys builds a preferences string with given keys placed inside it.
 */
#include "DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <fstream>
#include <random>

#include "platform/Files.h"

namespace dialogs_test {
namespace {
namespace fs = std::filesystem;

void SavePicture(const fs::path& folder, const char* name, int w, int h, Color upper, Color lower,
                 int split) {
  // Rows above split take upper and the rest take lower. The alpha byte is forced to 0xFF, so
  // every pixel is opaque. With split equal to h, as for the icons, the picture has one colour.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const Color c = y < split ? upper : lower;
    for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | c);
  }
  ASSERT_TRUE(image.save(QString::fromStdString((folder / name).string()), "PNG")) << name;
}

// Little-endian, as WAV fields are.
void Put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A short mono 16-bit PCM tone.
void SaveBeep(const fs::path& folder) {
  constexpr int kRate = 22050;
  constexpr int kSamples = 441;
  std::string data;
  // The sign flips every 10 samples, giving a 20-sample period of about 1102 Hz at 22050 Hz. The
  // 441 samples last 20 ms and fill 882 bytes.
  for (int i = 0; i < kSamples; ++i) Put16(data, (i / 10) % 2 ? 8000 : -8000);
  std::string wav = "RIFF";
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, 918 for
  // this beep.
  Put32(wav, static_cast<std::uint32_t>(36 + data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, kRate);
  // Bytes per second, then bytes per frame, for one 16-bit channel: 44100 and 2.
  Put32(wav, kRate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<std::uint32_t>(data.size()));
  wav += data;
  std::ofstream out(folder / "BeepSnd.wav", std::ios::binary);
  out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
  ASSERT_TRUE(out.good());
}

class DialogEnvironment : public testing::Environment {
 public:
  explicit DialogEnvironment(bool withAssets) : withAssets_(withAssets) {}

  void SetUp() override {
    std::random_device rd;
    // A random suffix keeps test programs running at the same time from sharing a folder.
    folder_ = fs::temp_directory_path() / ("skr-dialogs-" + std::to_string(rd()));
    fs::create_directories(folder_);
    if (withAssets_) {
      SavePicture(folder_, "KeyConfigPict.png", 224, 320, kSheetNormal, kSheetHighlighted, 160);
      SavePicture(folder_, "IconPict.png", 32, 32, kIconColor, kIconColor, 32);
      SavePicture(folder_, "QuillmarshPict.png", 32, 32, kQuillmarshColor, kQuillmarshColor, 32);
      // Rows 0 to 31 are grey and rows 32 to 39 hold the mark colour that the about box is
      // expected to show.
      SavePicture(folder_, "TargetSystemPict.png", 16, 40, 0x808080, 0x2020C0, 32);
      SaveBeep(folder_);
    }
    platform::SetResourcesFolder(folder_);
    platform::SetSoundBackend(&SoundRecord());
  }

  void TearDown() override {
    // The backend is unset before the folder is removed.
    platform::SetSoundBackend(nullptr);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

 private:
  bool withAssets_;
  fs::path folder_;
};
}  // namespace

platform::RecordingSoundBackend& SoundRecord() {
  // One recorder serves the whole process, so its starts pile up across tests.
  static platform::RecordingSoundBackend backend;
  return backend;
}

int BeepCount() {
  int n = 0;
  // Counts starts by name, without the .wav ending given to the saved file.
  for (const auto& s : SoundRecord().starts) n += s.name == "BeepSnd" ? 1 : 0;
  return n;
}

void InstallEnvironment(bool withAssets) {
  // gtest owns the environment and runs its SetUp before the first test.
  testing::AddGlobalTestEnvironment(new DialogEnvironment(withAssets));
}

std::string PrefsWithKeys(const std::string& digits18) {
  std::string s(111, '1');
  // Positions 10 to 27 of the 111 ones take the 18 digits; only with exactly 18 characters does
  // the length stay 111.
  s.replace(10, 18, digits18);
  return s;
}

}  // namespace dialogs_test
