#pragma once
// Makes a folder refuse new files: immutable where the file system and the
// privileges allow it (this binds the superuser too), else read-only by mode
// where file modes bind this process. Where neither works (the superuser on a
// file system without the immutable flag), a case that locks folders runs in
// a child without the superuser's file override:
//
//   if (!LockedFolder::PossibleHere()) return RunThisCaseWithoutFileOverride();
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "common/TempFolder.h"
#include "common/WithoutFileOverride.h"

class LockedFolder {
 public:
  explicit LockedFolder(const std::filesystem::path& path) : path_(path) {
    if (SetImmutable(true)) {
      immutable_ = true;
      locked_ = true;
    } else if (FileModesBind()) {
      std::filesystem::permissions(path_,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      locked_ = true;
    }
  }
  ~LockedFolder() {
    if (immutable_) SetImmutable(false);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  bool Locked() const { return locked_; }
  // Whether a folder can be locked here, tried on a folder of its own.
  static bool PossibleHere() {
    const TempFolder probe;
    return LockedFolder(probe.Path()).Locked();
  }

 private:
  bool SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  std::filesystem::path path_;
  bool immutable_ = false;
  bool locked_ = false;
};
