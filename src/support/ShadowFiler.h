#pragma once
#include <string>

#include "platform/Files.h"

// Replaces the whole content of one file without leaving a half-written file:
// the new content goes to a shadow file in the target's own folder, and only a
// complete shadow is exchanged with the target. A target that is a symbolic
// link stays one: the file it leads to is replaced, in that file's folder.
// The new content keeps the permission bits of the file it replaces; a new
// file gets the system's default for new files.
//
// Status: 1 shadow ready; 0 the target is a folder; -1 shadow ready, records
// unavailable (kept for the table; the exchange needs none here); -2 no folder
// for a shadow; -3 no free shadow name; 2 committed; 3 discarded;
// -4 the commit failed: the target keeps its old content and the shadow is gone.
class ShadowFiler {
 public:
  explicit ShadowFiler(const FolderItem& target);
  virtual ~ShadowFiler() = default;

  virtual std::string VersionInfo();
  virtual FolderItem RefShadowFile();
  virtual bool RefShadowAvail();
  virtual void CleanUp();
  virtual void Abort();
  virtual int RefStatus();

  // The writer reports that the shadow is complete (written, flushed, closed).
  // CleanUp refuses to commit a shadow that was not marked complete.
  void MarkShadowComplete() { IsShadowComplete = true; }
  // The file this filer replaces (behind any link), also after CleanUp or Abort.
  const FolderItem& Target() const { return target_; }

 protected:
  virtual bool TbExchangeFiles(const FolderItem& a, const FolderItem& b);

  FolderItem ItsBaseFile;
  FolderItem ItsShadowFile;
  bool IsShadowAvail = false;
  int ItsStatus = 0;
  bool IsFsspAvail = false;
  bool IsShadowComplete = false;

 private:
  FolderItem target_;
};
