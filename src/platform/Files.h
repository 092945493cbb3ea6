#pragma once
#include <filesystem>
#include <string>

// A file or folder reference by path; a default-made one is "none".
// Every operation answers honestly whether it worked.
class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  bool IsNone() const { return path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }
  std::string Name() const;  // UTF-8
  FolderItem Child(const std::string& name) const;
  FolderItem Parent() const;

  bool Exists() const;  // does not follow a dangling link into "exists"
  bool IsFolder() const;
  bool IsLink() const;  // the item itself is a symbolic link (dangling or not)
  // The item the item's own chain of symbolic links ends at (links among its
  // folders are left to the system); the item itself when it is no link. That
  // item need not exist: a dangling link names where its target would be.
  // None for a loop, or a chain longer than the system itself would follow.
  FolderItem ResolveLinks() const;
  bool Delete() const;                               // a file, or an empty folder
  bool MoveTo(const FolderItem& destination) const;  // rename into place

  // Reads the whole file as bytes, without conversion. On failure `error`, when
  // given, receives the reason as a system error number (EISDIR for a folder,
  // EINVAL for any other item that is no regular file).
  bool ReadAll(std::string& out, int* error = nullptr) const;
  // Creates or truncates the file and writes the bytes; checks every write,
  // the flush and the close.
  bool WriteAll(const std::string& bytes) const;
  // Creates a new file that must not exist yet (mode 0600), writes the bytes,
  // flushes them to the disk and closes it; false on any failure.
  bool CreateExclusive(const std::string& bytes) const;
  // The permission bits (0777) of the file the item leads to, links followed;
  // -1 when there is none.
  int Permissions() const;
  bool SetPermissions(int mode) const;
  // Flushes a folder's entries to the disk, so that a rename into it lasts.
  bool SyncFolder() const;

  // Mac type and creator, kept best-effort as user extended attributes
  // ("user.skerrivan.type", "user.skerrivan.creator"). Empty when absent.
  std::string MacType() const;
  std::string MacCreator() const;
  bool SetMacType(const std::string& code) const;
  bool SetMacCreator(const std::string& code) const;

 private:
  std::filesystem::path path_;
};

// Exchanges the contents of two files in one step (renameat2 with
// RENAME_EXCHANGE): afterwards each name holds the other's former content.
// False, with both files unchanged, when the exchange is not possible.
bool ExchangeFiles(const FolderItem& a, const FolderItem& b);

namespace platform {

// The permission bits a newly made file gets by default: 0666 less the
// process's file mode creation mask.
int DefaultFileMode();

// A nameless file held in memory, reachable by path (through /proc) while
// the object lives. None when the system gives no such file.
class MemoryFile {
 public:
  explicit MemoryFile(const std::string& bytes);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  const FolderItem& Item() const { return item_; }

 private:
  int fd_ = -1;
  FolderItem item_;
};

// The user's preferences folder: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config, created if missing; none when neither variable is
// set or no folder can be had there. `tried`, when given, receives the folder
// looked for, usable or not (empty when neither variable is set).
FolderItem PreferencesFolder(std::filesystem::path* tried = nullptr);
// "Resources" in the parent of the folder holding the executable.
FolderItem ResourcesFolder();
// The folder where a shadow of `target` is made: the target's own folder.
FolderItem TemporaryFolderFor(const FolderItem& target);

// Overrides, for tests (an empty path restores the default).
void SetPreferencesFolder(const std::filesystem::path& path);
void SetResourcesFolder(const std::filesystem::path& path);
// For tests: ReadAll of exactly this path fails with the system error `error`,
// as a file the user may not read would; this also holds for the superuser,
// who can read every file. An empty path or error 0 ends it.
void SetReadFailure(const std::filesystem::path& path, int error);

}  // namespace platform
