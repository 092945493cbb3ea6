#include "ApplPreferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ShadowFiler.h"

namespace {
constexpr const char* kPrefType = "PREF";
// A preference string is 111 bytes; anything this large is no preference file.
constexpr long long kMaxFileBytes = 1 << 20;

// Errors of a name that leads to no file: nothing there, a dangling link, a
// link loop. Such a file counts as missing; any other error means a file is
// there that could not be read.
bool LeadsToNoFile(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

std::size_t Index(int pos) { return static_cast<std::size_t>(pos - 1); }

// The leading decimal number of s (spaces skipped, sign allowed); 0 when none.
int ParseInteger(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  long long value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    value = value * 10 + (s[i] - '0');
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // held within reach of the clamp
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Two hexadecimal digits; reading stops at the first character that is none.
int ParseHexPair(const std::string& s) {
  int value = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      break;
    value = value * 16 + d;
  }
  return value;
}
}  // namespace

ApplPreferences::ApplPreferences(const std::string& fileName, const std::string& fileCreator)
    : FileName(fileName), FileCreator(fileCreator) {}

int ApplPreferences::Save() {
  if (ItsData != SavedData || SaveMode > 0) return MacSave();
  return kNothingToWrite;
}

void ApplPreferences::Restore() {
  ItsData.clear();
  MacRestore();
  SavedData = ItsData;
}

void ApplPreferences::SetData(const std::string& s) { ItsData = s; }
std::string ApplPreferences::GetData() { return ItsData; }
std::string ApplPreferences::VersionInfo() { return "2011-12-04,1"; }

std::string ApplPreferences::CandidateName(int n) const {
  return n == 0 ? FileName : FileName + "_" + std::to_string(n);
}

FolderItem ApplPreferences::MacFileMake(bool create) {
  const FolderItem folder = platform::PreferencesFolder(&searchFolder_);
  if (folder.IsNone()) {
    lastSearch_ = searchFolder_.empty() ? FileSearch::kNoFolderSet : FileSearch::kNoFolder;
    return {};
  }
  lastSearch_ = FileSearch::kDone;
  for (int n = 0; n < namesToTry_; ++n) {
    FolderItem candidate = folder.Child(CandidateName(n));
    if (!candidate.Exists()) return create ? candidate : FolderItem();
    if (candidate.IsFolder()) continue;
    const std::string type = candidate.MacType();
    const std::string creator = candidate.MacCreator();
    // Without extended attributes a file keeps no type or creator: it counts as ours.
    if ((type == kPrefType && creator == FileCreator) || (type.empty() && creator.empty())) return candidate;
  }
  lastSearch_ = FileSearch::kEveryNameTaken;
  return {};
}

FolderItem ApplPreferences::WinFileMake(bool) { return {}; }

void ApplPreferences::MacRestore() {
  ItsData.clear();
  IsFileUnreadable = false;
  const FolderItem f = MacFileMake(false);
  if (f.IsNone()) return;
  struct stat st {};
  int error = 0;
  if (::stat(f.Path().c_str(), &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
    return;
  }
  std::string bytes;
  if (error == 0 && !f.ReadAll(bytes, &error) && error == 0) error = EIO;
  if (error != 0) {
    if (LeadsToNoFile(error)) return;
    // The file holds the user's settings, unseen: run on the defaults, but
    // never save them over it, and say why the settings are missing.
    IsFileUnreadable = true;
    std::fprintf(stderr,
                 "Skerrivan: could not read the preferences file %s (%s); running on the defaults and "
                 "leaving the file as it is.\n",
                 f.Path().string().c_str(), std::system_category().message(error).c_str());
    return;
  }
  if (bytes.size() < 3 || bytes[0] != '0' || bytes[1] != '0') return;
  ItsData = bytes.substr(2);
}

int ApplPreferences::MacSave() {
  saveTarget_ = FolderItem();
  if (IsFileUnreadable) return kFileUnreadable;
  // Every way this can fail keeps the old file and answers kNotSaved, so that the
  // caller can say the changes of this run were not saved.
  saveTarget_ = MacFileMake(true);
  if (saveTarget_.IsNone()) return kNotSaved;
  ShadowFiler filer(saveTarget_);
  saveTarget_ = filer.Target();
  // Named through its folder's real path, as the user would find it (a
  // relative link leaves "prefs/../dotfiles" in the path).
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::canonical(saveTarget_.Parent().Path(), ec);
  if (!ec) saveTarget_ = FolderItem(folder).Child(saveTarget_.Name());
  // Without a shadow the only way left would be rewriting the file in place,
  // which a failed write would leave half-written: refuse instead.
  if (!filer.RefShadowAvail()) {
    filer.Abort();
    return kNotSaved;
  }
  const FolderItem g = filer.RefShadowFile();
  if (!g.CreateExclusive("00" + ItsData)) {
    filer.Abort();
    return kNotSaved;
  }
  // Best effort: a file system without extended attributes keeps none.
  g.SetMacCreator(FileCreator);
  g.SetMacType(kPrefType);
  filer.MarkShadowComplete();
  filer.CleanUp();
  return filer.RefStatus();  // kCommitted or kCommitFailed: kWritten or kNotSaved
}

std::string ApplPreferences::GetPartData(int pos, int len) {
  if (pos < 1 || len <= 0 || Index(pos) >= ItsData.size()) return {};
  return ItsData.substr(Index(pos), static_cast<std::size_t>(len));
}

void ApplPreferences::SetPartData(const std::string& s, int pos) {
  if (pos < 1) return;
  if (Index(pos) + s.size() > ItsData.size()) return;  // a part never lengthens the data
  ItsData.replace(Index(pos), s.size(), s);
}

bool ApplPreferences::DefaultData(const std::string& defaults) {
  if (ItsData.size() >= defaults.size()) return false;
  ItsData += defaults.substr(ItsData.size());
  return true;
}

void ApplPreferences::SetPartInteger(int value, int pos, int digits) {
  char buf[24];
  if (value < 0) {
    std::snprintf(buf, sizeof buf, "-%010lld", -static_cast<long long>(value));
  } else {
    std::snprintf(buf, sizeof buf, "%010d", value);
  }
  const std::string text = buf;
  if (digits <= 0) return;
  const std::size_t keep = std::min(text.size(), static_cast<std::size_t>(digits));
  SetPartData(text.substr(text.size() - keep), pos);
}

int ApplPreferences::GetPartInteger(int pos, int digits) { return ParseInteger(GetPartData(pos, digits)); }

void ApplPreferences::SetPartBoolean(bool b, int pos) { SetPartData(b ? "1" : "0", pos); }

bool ApplPreferences::GetPartBoolean(int pos) { return GetPartData(pos, 1) != "0"; }

std::string ApplPreferences::GetTailData(int pos) {
  if (pos < 1) pos = 1;
  if (Index(pos) >= ItsData.size()) return {};
  return ItsData.substr(Index(pos));
}

void ApplPreferences::SetTailData(const std::string& s, int pos) {
  if (pos < 1 || Index(pos) > ItsData.size()) return;
  ItsData = ItsData.substr(0, Index(pos)) + s;
}

Color ApplPreferences::GetPartColor(int pos) {
  const std::string part = GetPartData(pos, 6);
  if (part.size() < 6) return 0x000000;
  return RGB(ParseHexPair(part.substr(0, 2)), ParseHexPair(part.substr(2, 2)),
             ParseHexPair(part.substr(4, 2)));
}

void ApplPreferences::SetPartColor(Color c, int pos) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  SetPartData(buf, pos);
}

void ApplPreferences::SetSaveMode(int mode) { SaveMode = mode; }
