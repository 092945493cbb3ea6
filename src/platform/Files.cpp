/*
 * Wraps POSIX calls behind FolderItem, a path that may be none; most operations check IsNone first
 * and report failure as false, empty or -1. Every write goes through WriteFully and
 * WriteSyncClose, so partial writes, the flush and the close are all checked. Mac type and creator
 * live in user extended attributes. The platform functions find the preferences and resources
 * folders, each with a test override, and a test hook makes ReadAll of one exact path fail.
 */
#include "Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTypeAttr = "user.skerrivan.type";
constexpr const char* kCreatorAttr = "user.skerrivan.creator";

// Loops because write may take fewer bytes than asked: 100 bytes written as 60 and then 40 end
// with left at 0. An interrupted call (EINTR) is retried; any other error returns false.
bool WriteFully(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes, flushes to the disk and closes; every step checked. The descriptor
// is closed whatever happens.
bool WriteSyncClose(int fd, const std::string& bytes) {
  // Each call stands left of "&& ok", so fsync and close still run after an earlier failure and
  // the descriptor is always closed; ok stays true only if all three steps succeed.
  bool ok = WriteFully(fd, bytes);
  ok = (::fsync(fd) == 0) && ok;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

// A value longer than the 64-byte buffer makes getxattr fail, so it reads as empty, the same as an
// absent attribute.
std::string ReadAttr(const fs::path& path, const char* name) {
  char buf[64];
  const ssize_t n = ::getxattr(path.c_str(), name, buf, sizeof buf);
  if (n <= 0) return {};
  return std::string(buf, static_cast<std::size_t>(n));
}

bool WriteAttr(const fs::path& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// The overrides are function-local statics; an empty path means no override.
fs::path& PreferencesOverride() {
  static fs::path p;
  return p;
}
fs::path& ResourcesOverride() {
  static fs::path p;
  return p;
}

struct ReadFailure {
  std::mutex lock;
  fs::path path;
  int error = 0;
};
ReadFailure& InjectedReadFailure() {
  static ReadFailure f;
  return f;
}
// Matches only the exact path object stored, not another spelling of the same file; the mutex
// guards the pair against SetReadFailure.
int InjectedReadError(const fs::path& path) {
  ReadFailure& f = InjectedReadFailure();
  const std::lock_guard<std::mutex> hold(f.lock);
  return (f.error != 0 && f.path == path) ? f.error : 0;
}

// Linux follows at most 40 links in a row (its SYMLOOP_MAX) before ELOOP.
constexpr int kMaxLinksInARow = 40;

}  // namespace

std::string FolderItem::Name() const { return path_.filename().string(); }

// std::filesystem's operator/ lets an absolute name replace the whole path.
FolderItem FolderItem::Child(const std::string& name) const {
  if (IsNone()) return {};
  return FolderItem(path_ / fs::path(name));
}

FolderItem FolderItem::Parent() const {
  if (IsNone()) return {};
  fs::path parent = path_.parent_path();
  // A bare name such as "a.txt" has an empty parent, so "." stands for the current folder.
  if (parent.empty()) parent = ".";
  return FolderItem(parent);
}

bool FolderItem::Exists() const {
  struct stat st {};
  // lstat does not follow a link, so a dangling link counts as existing; IsFolder uses stat and
  // does follow links.
  return !IsNone() && ::lstat(path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const {
  struct stat st {};
  return !IsNone() && ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsLink() const {
  struct stat st {};
  return !IsNone() && ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Follows one hop per pass, checking at most 41 items: a chain of 40 links resolves and 41 give
// none. For a→b→c, where c is no link, c comes back after two hops. A loop never reaches a
// non-link and also ends as none.
FolderItem FolderItem::ResolveLinks() const {
  if (IsNone()) return {};
  fs::path p = path_;
  for (int hops = 0; hops <= kMaxLinksInARow; ++hops) {
    if (!FolderItem(p).IsLink()) return FolderItem(p);
    std::error_code ec;
    const fs::path next = fs::read_symlink(p, ec);
    // An unreadable link, for example one removed meanwhile, ends the walk as none.
    if (ec) return {};
    // A relative link is taken from the folder that holds it, as the system
    // does; no lexical clean-up, since ".." after a linked folder differs.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return {};
}

bool FolderItem::Delete() const {
  if (IsNone()) return false;
  struct stat st {};
  // lstat, so a link is removed itself and never its target; a folder goes through rmdir, which
  // fails unless the folder is empty.
  if (::lstat(path_.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return ::rmdir(path_.c_str()) == 0;
  return ::unlink(path_.c_str()) == 0;
}

bool FolderItem::MoveTo(const FolderItem& destination) const {
  if (IsNone() || destination.IsNone()) return false;
  // rename replaces an existing destination file in one step and fails across file systems.
  return ::rename(path_.c_str(), destination.path_.c_str()) == 0;
}

bool FolderItem::ReadAll(std::string& out, int* error) const {
  // out is cleared first and filled only by the final swap, so it is empty after any failure.
  out.clear();
  const auto fail = [error](int reason) {
    if (error) *error = reason;
    return false;
  };
  if (IsNone()) return fail(ENOENT);
  // Checked before open, so even a readable file fails when it is the injected path.
  if (const int injected = InjectedReadError(path_)) return fail(injected);
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat st {};
  int reason = 0;
  // fstat on the open descriptor checks the same file that will be read; a pipe or device gives
  // EINVAL without any read.
  if (::fstat(fd, &st) != 0) {
    reason = errno;
  } else if (!S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  if (reason != 0) {
    ::close(fd);
    return fail(reason);
  }
  std::string data;
  char buf[65536];
  // Reads 64 KiB chunks until read returns 0 at end of file; EINTR is retried.
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = errno;
      break;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (reason != 0) return fail(reason);
  out.swap(data);
  return true;
}

bool FolderItem::WriteAll(const std::string& bytes) const {
  if (IsNone()) return false;
  // 0644 applies only to a new file and is trimmed by the umask; an existing file keeps its mode
  // and is emptied before the bytes go in.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return WriteSyncClose(fd, bytes);
}

bool FolderItem::CreateExclusive(const std::string& bytes) const {
  if (IsNone()) return false;
  // O_EXCL fails when anything already has this name, a dangling link included.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (!WriteSyncClose(fd, bytes)) {
    // The file is ours (made exclusively above): leave no half-written file.
    ::unlink(path_.c_str());
    return false;
  }
  return true;
}

int FolderItem::Permissions() const {
  struct stat st {};
  if (IsNone() || ::stat(path_.c_str(), &st) != 0) return -1;
  // stat follows links; masking drops the file type and special bits, so mode 0100644 gives 0644.
  return static_cast<int>(st.st_mode & 0777);
}

bool FolderItem::SetPermissions(int mode) const {
  // mode & 0777 drops setuid, setgid and sticky bits; chmod follows links.
  return !IsNone() && ::chmod(path_.c_str(), static_cast<mode_t>(mode & 0777)) == 0;
}

bool FolderItem::SyncFolder() const {
  if (IsNone()) return false;
  // O_DIRECTORY makes open fail on anything that is not a folder.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

std::string FolderItem::MacType() const { return IsNone() ? std::string() : ReadAttr(path_, kTypeAttr); }
std::string FolderItem::MacCreator() const {
  return IsNone() ? std::string() : ReadAttr(path_, kCreatorAttr);
}
bool FolderItem::SetMacType(const std::string& code) const {
  return !IsNone() && WriteAttr(path_, kTypeAttr, code);
}
bool FolderItem::SetMacCreator(const std::string& code) const {
  return !IsNone() && WriteAttr(path_, kCreatorAttr, code);
}

bool ExchangeFiles(const FolderItem& a, const FolderItem& b) {
  if (a.IsNone() || b.IsNone()) return false;
  // Relative paths are taken from the current folder (AT_FDCWD); both names must already exist.
  return ::renameat2(AT_FDCWD, a.Path().c_str(), AT_FDCWD, b.Path().c_str(), RENAME_EXCHANGE) == 0;
}

namespace platform {

int DefaultFileMode() {
  // The system shows the mask in /proc; without it, reading the mask means
  // setting it for a moment.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The Umask line is octal: "Umask:\t0022" gives 0666 & ~022 = 0644, because strtol skips the
    // tab.
    if (line.rfind("Umask:", 0) == 0)
      return 0666 & ~static_cast<int>(std::strtol(line.c_str() + 6, nullptr, 8));
  }
  // Setting the mask is the only way to read it here; the old value is put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~static_cast<int>(mask);
}

MemoryFile::MemoryFile(const std::string& bytes) {
  // The descriptor must stay open, because the /proc path reaches the file only through it. On any
  // failure fd_ stays -1 and the item stays none.
  const int fd = ::memfd_create("skerrivan", MFD_CLOEXEC);
  if (fd < 0) return;
  const fs::path path = "/proc/self/fd/" + std::to_string(fd);
  // Without /proc the file could not be reached by its path.
  if (!WriteFully(fd, bytes) || ::access(path.c_str(), R_OK) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  item_ = FolderItem(path);
}

MemoryFile::~MemoryFile() {
  // Closing frees the memory file, after which the item's path no longer leads to it.
  if (fd_ >= 0) ::close(fd_);
}

FolderItem PreferencesFolder(fs::path* tried) {
  fs::path folder = PreferencesOverride();
  if (folder.empty()) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored and HOME is tried: with XDG unset and HOME=/home/a,
    // the folder is /home/a/.config. An override skips both variables but is still created.
    if (xdg && xdg[0] == '/') {
      folder = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0]) {
      folder = fs::path(home) / ".config";
    }
  }
  if (tried) *tried = folder;
  if (folder.empty()) return {};
  std::error_code ec;
  // The creation error is ignored; is_directory alone decides, so a folder that already exists
  // passes.
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return {};
  return FolderItem(folder);
}

FolderItem ResourcesFolder() {
  if (!ResourcesOverride().empty()) return FolderItem(ResourcesOverride());
  std::error_code ec;
  // For an executable at /opt/g/bin/skerrivan the result is /opt/g/Resources; without /proc,
  // "Resources" in the current folder is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return FolderItem(fs::path("Resources"));
  return FolderItem(exe.parent_path().parent_path() / "Resources");
}

// Keeping the shadow in the target's own folder keeps both on one file system, which rename and
// renameat2 need.
FolderItem TemporaryFolderFor(const FolderItem& target) { return target.Parent(); }

void SetPreferencesFolder(const fs::path& path) { PreferencesOverride() = path; }
void SetResourcesFolder(const fs::path& path) { ResourcesOverride() = path; }

void SetReadFailure(const fs::path& path, int error) {
  ReadFailure& f = InjectedReadFailure();
  const std::lock_guard<std::mutex> hold(f.lock);
  // An empty path or error 0 clears both fields together, so a half-set failure can never match:
  // error 0 stores an empty path, and an empty path stores error 0.
  f.path = error != 0 ? path : fs::path();
  f.error = path.empty() ? 0 : error;
}

}  // namespace platform
