#pragma once
#include <string>

#include "platform/Files.h"

// Replaces the whole content of one file without leaving a half-written file:
// the new content goes to a shadow file in the target's own folder, and only a
// complete shadow is exchanged with the target. A target that is a symbolic
// link stays one: the file it leads to is replaced, in that file's folder.
// The new content keeps the permission bits of the file it replaces; a new
// file gets the system's default for new files.
class ShadowFiler {
 public:
  // Its status (RefStatus): the constructor's, then CleanUp's or Abort's.
  static constexpr int kShadowReady = 1;
  static constexpr int kTargetIsFolder = 0;
  // A shadow ready with the records the exchange needs unavailable. Never set
  // (the exchange needs none here): named for the table of statuses only.
  static constexpr int kShadowWithoutRecords = -1;
  static constexpr int kNoShadowFolder = -2;  // no folder for a shadow
  static constexpr int kNoShadowName = -3;    // no free shadow name
  static constexpr int kCommitted = 2;
  static constexpr int kDiscarded = 3;
  // The commit failed: the target keeps its old content and the shadow is gone.
  static constexpr int kCommitFailed = -4;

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
  int ItsStatus = kTargetIsFolder;  // the constructor sets it on every path
  bool IsFsspAvail = false;
  bool IsShadowComplete = false;

 private:
  FolderItem target_;
};
