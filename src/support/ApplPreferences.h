#pragma once
#include <filesystem>
#include <string>

#include "platform/Color.h"
#include "platform/Files.h"
#include "support/ShadowFiler.h"

// All settings in one byte string addressed by 1-based position, restored from
// and saved to the preference file ("00" + the string).
class ApplPreferences {
 public:
  // What Save answers.
  static constexpr int kWritten = ShadowFiler::kCommitted;
  static constexpr int kNothingToWrite = 0;  // unchanged, and no save mode above 0
  // The changes could not be saved (no folder, no shadow, a failed write or
  // commit) and the old file was kept.
  static constexpr int kNotSaved = ShadowFiler::kCommitFailed;
  // The file could not be read at Restore and is left as it is: a file the
  // store never read may hold settings it must not overwrite with its defaults.
  static constexpr int kFileUnreadable = -5;

  ApplPreferences(const std::string& fileName, const std::string& fileCreator);
  virtual ~ApplPreferences() = default;

  // Writes the file when the string changed, by a safe replacement. A linked
  // file keeps its link: the file behind it is replaced. A replaced file keeps
  // its permission bits; a new file gets the default.
  virtual int Save();
  // Reads the file. Missing, invalid or unusable (a dangling link, a link loop)
  // gives an empty string. A file that exists but cannot be read also does,
  // and is said once on stderr, naming the file and the reason.
  virtual void Restore();
  virtual void SetData(const std::string& s);
  virtual std::string GetData();
  virtual std::string VersionInfo();
  virtual std::string GetPartData(int pos, int len);
  virtual void SetPartData(const std::string& s, int pos);
  virtual bool DefaultData(const std::string& defaults);
  virtual void SetPartInteger(int value, int pos, int digits);
  virtual int GetPartInteger(int pos, int digits);
  virtual void SetPartBoolean(bool b, int pos);
  virtual bool GetPartBoolean(int pos);
  virtual std::string GetTailData(int pos);
  virtual void SetTailData(const std::string& s, int pos);
  virtual Color GetPartColor(int pos);
  virtual void SetPartColor(Color c, int pos);
  virtual void SetSaveMode(int mode);

  // The file the last save wrote or tried to write: the clash name when the
  // first name belongs to another program, the file behind a link. None when
  // there was no preferences folder to save in, no free name in it, or no
  // write was tried.
  const FolderItem& SaveTarget() const { return saveTarget_; }

  // How the last search for the file ended (Restore and Save both search).
  enum class FileSearch {
    kDone,            // the folder was searched: what it found is the file, or none
    kNoFolderSet,     // neither $XDG_CONFIG_HOME (an absolute path) nor $HOME is set
    kNoFolder,        // SearchFolder() is no usable folder
    kEveryNameTaken,  // in SearchFolder(), each name tried is a folder or another program's file
  };
  FileSearch LastFileSearch() const { return lastSearch_; }
  // The folder the last search looked in; empty when none was set.
  const std::filesystem::path& SearchFolder() const { return searchFolder_; }
  // The names the search tries, in order: FileName for 0, else FileName + "_"
  // + n, for n below NameCount().
  std::string CandidateName(int n) const;
  int NameCount() const { return namesToTry_; }

 protected:
  virtual void MacRestore();
  virtual int MacSave();
  virtual FolderItem MacFileMake(bool create);
  virtual FolderItem WinFileMake(bool create);
  virtual void WinSave() {}
  virtual void WinRestore() {}

  std::string FileName;
  std::string FileCreator;
  std::string ItsData;
  std::string SavedData;
  int SaveMode = 0;
  bool IsFileUnreadable = false;  // Restore found the file but could not read it
  // Bounded only so that a pathological folder cannot hold the program
  // forever; a test may try fewer.
  int namesToTry_ = 1'000'000;
  FolderItem saveTarget_;

 private:
  FileSearch lastSearch_ = FileSearch::kDone;
  std::filesystem::path searchFolder_;
};
