// assetgen <folder>: draws every picture and synthesises every sound of the
// game into the folder, the same bytes on every run.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "Art.h"
#include "Synth.h"
#include "assets/AssetNames.h"

namespace {

// Returns false if the file cannot be opened or written. The stream is tested after close, so a
// failed final flush also counts.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so it runs without a display; a value already set in the
  // environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen <output folder>\n");
    // Exit code 2 means a usage error, 1 means any other failure.
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // Succeeds when the folder already exists. The error_code form reports a failure without
  // throwing.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s\n", dir.c_str());
    return 1;
  }

  // Every picture and sound is produced in memory before any file is written.
  art::PictureSet pictures;
  DrawPlayerSprites(pictures);
  DrawEnemySprites(pictures);
  DrawExplosions(pictures);
  DrawScreens(pictures);
  SoundSet sounds;
  MakeSounds(sounds);

  int failures = 0;
  // Gathers every name that SKR_PICTURES and SKR_SOUNDS declare, so the maps can be checked
  // afterwards for names outside those lists.
  std::set<std::string> expected;
// For each declared name, the stringised name is both the map key and the file stem. A missing
// drawing or a failed save counts a failure, but the run goes on so that every problem is reported
// at once.
#define SKR_WRITE_PICTURE(name)                                                  \
  {                                                                              \
    expected.insert(#name);                                                      \
    auto it = pictures.find(#name);                                              \
    const std::filesystem::path path = dir / (#name ".png");                     \
    if (it == pictures.end()) {                                                  \
      std::fprintf(stderr, "assetgen: no drawing for %s\n", #name);              \
      ++failures;                                                                \
    } else if (!it->second.save(QString::fromStdString(path.string()), "PNG")) { \
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());         \
      ++failures;                                                                \
    }                                                                            \
  }
  // Expands SKR_WRITE_PICTURE once for each picture name in the list.
  SKR_PICTURES(SKR_WRITE_PICTURE)
#undef SKR_WRITE_PICTURE
#define SKR_WRITE_SOUND(name)                                            \
  {                                                                      \
    expected.insert(#name);                                              \
    auto it = sounds.find(#name);                                        \
    const std::filesystem::path path = dir / (#name ".wav");             \
    if (it == sounds.end()) {                                            \
      std::fprintf(stderr, "assetgen: no recording for %s\n", #name);    \
      ++failures;                                                        \
    } else if (!WriteFile(path, synth::WavBytes(it->second))) {          \
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str()); \
      ++failures;                                                        \
    }                                                                    \
  }
  SKR_SOUNDS(SKR_WRITE_SOUND)
#undef SKR_WRITE_SOUND
  // A drawing under a name the game does not know is a spelling mistake.
  for (const auto& [name, image] : pictures) {
    // These checks run after all writes, so unknown names are reported alongside any write
    // failures.
    if (!expected.count(name)) {
      std::fprintf(stderr, "assetgen: unknown picture %s\n", name.c_str());
      ++failures;
    }
  }
  for (const auto& [name, samples] : sounds) {
    if (!expected.count(name)) {
      std::fprintf(stderr, "assetgen: unknown sound %s\n", name.c_str());
      ++failures;
    }
  }
  // Any failure gives exit code 1, even though the other files have been written.
  return failures == 0 ? 0 : 1;
}
