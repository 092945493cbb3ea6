#include "Sound.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Files.h"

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

// Sound effects are short; a file beyond this is refused rather than read.
constexpr std::uint64_t kMaxWaveBytes = std::uint64_t{128} << 20;

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

enum class Encoding { kInteger, kFloat };

struct WaveFormat {
  Encoding encoding = Encoding::kInteger;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bytesPerSample = 0;
};

// The samples of a WAV file, 16 bits each, channels interleaved.
struct Samples16 {
  WaveFormat format;
  std::vector<std::int16_t> samples;
};

// The tail every WAVE_FORMAT_EXTENSIBLE sub-format GUID shares; its first four
// bytes are the plain format code (1 PCM, 3 float).
constexpr unsigned char kSubFormatTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                              0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Reads a "fmt " chunk of `size` bytes (at least 16). Answers why the game
// cannot play it, or an empty string.
std::string ReadFormat(const unsigned char* p, std::uint32_t size, WaveFormat& f) {
  std::uint32_t code = Le16(p);
  f.channels = Le16(p + 2);
  f.rate = Le32(p + 4);
  const std::uint16_t blockAlign = Le16(p + 12);
  const std::uint16_t bits = Le16(p + 14);
  if (code == 0xFFFE) {
    if (size < 40) return "its extensible format chunk is cut short";
    if (!std::equal(p + 28, p + 40, kSubFormatTail)) return "its extensible sub-format is unknown";
    code = Le32(p + 24);
  }
  if (code != 1 && code != 3) {
    char what[80];
    std::snprintf(what, sizeof what, "it is compressed (format 0x%04X)", static_cast<unsigned>(code));
    return what;
  }
  f.encoding = code == 3 ? Encoding::kFloat : Encoding::kInteger;
  if (f.channels == 0) return "it has no channels";
  if (f.channels > 2) return "it has " + std::to_string(f.channels) + " channels, not one or two";
  if (f.rate == 0) return "its sample rate is 0";
  const bool sizeOk =
      f.encoding == Encoding::kFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!sizeOk) return "its samples are " + std::to_string(bits) + "-bit" + (code == 3 ? " float" : "");
  f.bytesPerSample = static_cast<std::uint16_t>(bits / 8);
  if (blockAlign != f.channels * f.bytesPerSample) {
    return "its block align " + std::to_string(blockAlign) + " does not fit its samples";
  }
  return {};
}

std::int16_t ToSample16(const unsigned char* q, const WaveFormat& f) {
  if (f.encoding == Encoding::kFloat) {
    const float x = std::bit_cast<float>(Le32(q));
    if (std::isnan(x)) return 0;
    const long v = std::lround(std::clamp(double(x), -1.0, 1.0) * 32768.0);
    return static_cast<std::int16_t>(std::min(v, 32767L));
  }
  // Integer samples keep their top 16 bits; 8-bit samples are unsigned.
  switch (f.bytesPerSample) {
    case 1:
      return static_cast<std::int16_t>((q[0] - 128) * 256);
    case 2:
      return static_cast<std::int16_t>(Le16(q));
    default:
      return static_cast<std::int16_t>(Le16(q + f.bytesPerSample - 2));
  }
}

// Decodes a whole WAV file. Answers why the game cannot play it, or an empty
// string. Every size in the file is checked against the bytes there are.
std::string DecodeWave(const std::string& bytes, Samples16& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::uint64_t total = bytes.size();
  if (total < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return "it is no RIFF WAVE file";
  }
  // The RIFF size is not trusted: recorders that stream often leave it wrong.
  bool haveFormat = false, haveData = false;
  std::uint64_t dataAt = 0, dataBytes = 0;
  std::uint64_t at = 12;
  while (!(haveFormat && haveData) && at + 8 <= total) {
    const std::uint32_t size = Le32(p + at + 4);
    const std::uint64_t body = at + 8;
    const std::uint64_t left = total - body;
    if (!haveFormat && std::memcmp(p + at, "fmt ", 4) == 0) {
      if (size < 16 || size > left) return "its format chunk is cut short";
      if (std::string why = ReadFormat(p + body, size, out.format); !why.empty()) return why;
      haveFormat = true;
    } else if (!haveData && std::memcmp(p + at, "data", 4) == 0) {
      // A data chunk that claims more than the file holds plays what it holds.
      haveData = true;
      dataAt = body;
      dataBytes = std::min<std::uint64_t>(size, left);
    }
    at = body + size + (size & 1);  // an odd-sized chunk is followed by a pad byte
  }
  if (!haveFormat) return "it has no format chunk";
  if (!haveData) return "it has no data chunk";
  const WaveFormat& f = out.format;
  const std::uint64_t frameBytes = std::uint64_t{f.channels} * f.bytesPerSample;
  const std::uint64_t frames = dataBytes / frameBytes;
  out.samples.resize(frames * f.channels);
  for (std::uint64_t i = 0; i < out.samples.size(); ++i) {
    out.samples[i] = ToSample16(p + dataAt + i * f.bytesPerSample, f);
  }
  return {};
}

// A plain 16-bit PCM WAV file of the samples.
std::string EncodeWave16(const Samples16& s) {
  const std::uint16_t channels = s.format.channels;
  const auto dataBytes = static_cast<std::uint32_t>(s.samples.size() * 2);
  const std::uint64_t byteRate = std::uint64_t{s.format.rate} * channels * 2;
  std::string out = "RIFF";
  out.reserve(44 + dataBytes);
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, s.format.rate);
  Put32(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(byteRate, UINT32_MAX)));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (std::int16_t v : s.samples) Put16(out, static_cast<std::uint16_t>(v));
  return out;
}

// Reads and decodes the file at `path`. False, with the reason in `why`,
// when it cannot be played; `why` stays empty when there is no file at all.
bool ReadWave(const std::string& path, Samples16& out, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) why = std::system_category().message(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is no file";
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxWaveBytes) {
    why = "it is larger than a sound effect can be";
    return false;
  }
  std::string bytes;
  int error = 0;
  if (!FolderItem(path).ReadAll(bytes, &error)) {
    why = std::system_category().message(error);
    return false;
  }
  why = DecodeWave(bytes, out);
  return why.empty();
}

}  // namespace

std::unique_ptr<SoundVoice> RecordingSoundBackend::Open(const std::string& path, const std::string& name) {
  opened.push_back(path);
  return std::make_unique<RecordingVoice>(name);
}

void SetSoundBackend(SoundBackend* backend) { g_backend = backend; }
SoundBackend* CurrentSoundBackend() { return g_backend; }

}  // namespace platform

Sound::Sound() = default;
Sound::~Sound() = default;

SoundPtr Sound::Load(const std::string& path) {
  platform::Samples16 wave;
  std::string why;
  if (!platform::ReadWave(path, wave, why)) {
    if (!why.empty()) {
      std::fprintf(stderr, "Skerrivan: the sound file %s cannot be played (%s); it stays silent.\n",
                   path.c_str(), why.c_str());
    }
    return nullptr;
  }
  auto sound = std::make_shared<Sound>();
  sound->name_ = std::filesystem::path(path).stem().string();
  sound->length_ = static_cast<int>(wave.samples.size() / wave.format.channels);
  if (auto* backend = platform::CurrentSoundBackend()) {
    // The backend plays 16-bit PCM: it gets a converted copy, made once here.
    // Where the system keeps no file in memory, it gets the file as it is.
    sound->converted_ = std::make_unique<platform::MemoryFile>(platform::EncodeWave16(wave));
    const FolderItem& copy = sound->converted_->Item();
    sound->voice_ = backend->Open(copy.IsNone() ? path : copy.Path().string(), sound->name_);
  }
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
