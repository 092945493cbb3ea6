#include "Sound.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

SoundBackend* g_backend = nullptr;

// Records into whatever recording backend is installed when it starts, so a
// sound kept for the whole run never points at a backend a test has dropped.
class RecordingVoice : public SoundVoice {
 public:
  explicit RecordingVoice(std::string name) : name_(std::move(name)) {}
  void Start(int volume) override {
    if (auto* rec = dynamic_cast<RecordingSoundBackend*>(g_backend)) rec->starts.push_back({name_, volume});
  }

 private:
  std::string name_;
};

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A RIFF/WAVE file with a PCM "fmt " chunk of 16-bit samples and a "data" chunk.
bool IsPcm16Wave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return false;
  if (!std::equal(header, header + 4, "RIFF") || !std::equal(header + 8, header + 12, "WAVE")) return false;
  bool formatOk = false;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char ch[8];
    if (!in.read(reinterpret_cast<char*>(ch), 8)) return false;
    const std::uint32_t size = Le32(ch + 4);
    if (std::equal(ch, ch + 4, "fmt ")) {
      if (size < 16) return false;
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return false;
      const std::uint16_t format = Le16(fmt);
      const std::uint16_t channels = Le16(fmt + 2);
      const std::uint16_t bits = Le16(fmt + 14);
      formatOk = (format == 1 || format == 0xFFFE) && channels >= 1 && channels <= 2 && bits == 16;
      if (!formatOk) return false;
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::equal(ch, ch + 4, "data")) {
      return formatOk;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    if (!in) return false;
  }
  return false;
}

}  // namespace

std::unique_ptr<SoundVoice> RecordingSoundBackend::Open(const std::string&, const std::string& name) {
  return std::make_unique<RecordingVoice>(name);
}

void SetSoundBackend(SoundBackend* backend) { g_backend = backend; }
SoundBackend* CurrentSoundBackend() { return g_backend; }

}  // namespace platform

SoundPtr Sound::Load(const std::string& path) {
  if (!platform::IsPcm16Wave(path)) return nullptr;
  auto sound = std::make_shared<Sound>();
  sound->name_ = std::filesystem::path(path).stem().string();
  if (auto* backend = platform::CurrentSoundBackend()) sound->voice_ = backend->Open(path, sound->name_);
  return sound;
}

SoundPtr Sound::Named(const std::string& name) {
  auto sound = std::make_shared<Sound>();
  sound->name_ = name;
  if (auto* backend = platform::CurrentSoundBackend()) sound->voice_ = backend->Open(std::string(), name);
  return sound;
}

void Sound::Play() {
  if (voice_) voice_->Start(std::clamp(Volume, 0, 100));
}

void Beep() {
  if (auto* backend = platform::CurrentSoundBackend()) backend->Beep();
}
