#pragma once
// Shared helpers of the asset tests: the asset names and a reader for the
// resource folder's files that bypasses the catalogue (so reading a file here
// never fills an accessor's cache).
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "platform/Files.h"

namespace assets_test {

inline std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
#define SKR_NAME(n) names.push_back(#n);
  SKR_PICTURES(SKR_NAME)
#undef SKR_NAME
  return names;
}

inline std::vector<std::string> SheetNames() {
  std::vector<std::string> names;
#define SKR_NAME(n) names.push_back(#n);
  SKR_SHEET_PICTURES(SKR_NAME)
#undef SKR_NAME
  return names;
}

inline std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
#define SKR_NAME(n) names.push_back(#n);
  SKR_SOUNDS(SKR_NAME)
#undef SKR_NAME
  return names;
}

// The build's resource folder (the default one, whatever a test overrides).
inline std::filesystem::path BuildResources() {
  platform::SetResourcesFolder({});
  return platform::ResourcesFolder().Path();
}

inline QImage ReadPicture(const std::string& name) {
  return QImage(QString::fromStdString((BuildResources() / (name + ".png")).string()));
}

struct Wav {
  bool ok = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

Wav ReadWav(const std::filesystem::path& path);

}  // namespace assets_test
