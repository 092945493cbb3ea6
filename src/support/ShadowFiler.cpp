#include "ShadowFiler.h"

#include <cstdio>

namespace {
// Cuts a UTF-8 name to at most maxBytes bytes, dropping whole characters.
std::string CutName(const std::string& name, std::size_t maxBytes) {
  std::string s = name;
  while (s.size() > maxBytes) {
    std::size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
  }
  return s;
}

// The file to replace for `given`. Replacing a link would cut it off from its
// file (a user's linked-in dotfile keeps stale content while the link becomes
// a plain file), so a link is followed and its file replaced where it lies,
// also when it is still to be made. Where the link leads nowhere usable (a
// loop, a folder that is missing), the link itself is replaced, as before.
FolderItem FileBehindLinks(const FolderItem& given) {
  if (!given.IsLink()) return given;
  FolderItem resolved = given.ResolveLinks();
  if (resolved.IsNone() || resolved.Name().empty() || !resolved.Parent().IsFolder()) return given;
  return resolved;
}
}  // namespace

ShadowFiler::ShadowFiler(const FolderItem& given) : target_(FileBehindLinks(given)) {
  const FolderItem& target = target_;
  if (target.IsFolder()) {
    ItsStatus = kTargetIsFolder;
    return;
  }
  ItsBaseFile = target;
  // The shadow lives beside the target: same file system, so the exchange and
  // the rename are atomic, and no other user's folder is involved.
  const FolderItem folder = platform::TemporaryFolderFor(target);
  if (folder.IsNone() || !folder.IsFolder()) {
    ItsStatus = kNoShadowFolder;
    return;
  }
  const std::string base = CutName(target.Name(), 25);
  FolderItem candidate;
  for (int n = 1; n <= 900'001; ++n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", n);
    candidate = folder.Child(base + digits);
    if (!candidate.Exists()) break;
  }
  if (candidate.Exists()) {
    ItsStatus = kNoShadowName;
    return;
  }
  ItsShadowFile = candidate;
  IsShadowAvail = true;
  IsFsspAvail = true;  // the exchange needs no records here
  ItsStatus = kShadowReady;
}

std::string ShadowFiler::VersionInfo() { return "2011-11-25,1"; }

FolderItem ShadowFiler::RefShadowFile() { return IsShadowAvail ? ItsShadowFile : ItsBaseFile; }

bool ShadowFiler::RefShadowAvail() { return IsShadowAvail; }

int ShadowFiler::RefStatus() { return ItsStatus; }

bool ShadowFiler::TbExchangeFiles(const FolderItem& a, const FolderItem& b) { return ExchangeFiles(a, b); }

void ShadowFiler::CleanUp() {
  int status = kCommitted;
  if (IsShadowAvail && ItsShadowFile.Exists()) {
    if (!IsShadowComplete) {
      // Only a complete shadow may take the target's place.
      ItsShadowFile.Delete();
      status = kCommitFailed;
    } else {
      // The shadow was made private; it takes the mode of the file it
      // replaces. Best effort: should this fail the file is only more private.
      const int mode = ItsBaseFile.Permissions();
      ItsShadowFile.SetPermissions(mode >= 0 ? mode : platform::DefaultFileMode());
      if (!ItsBaseFile.Exists()) {
        if (!ItsShadowFile.MoveTo(ItsBaseFile)) status = kCommitFailed;
      } else if (IsFsspAvail && TbExchangeFiles(ItsBaseFile, ItsShadowFile)) {
        ItsShadowFile.Delete();  // it holds the old content now
      } else if (!ItsShadowFile.MoveTo(ItsBaseFile)) {
        // The rename replaces the target in one step; when it fails the target
        // is as it was.
        status = kCommitFailed;
      }
    }
    if (status == kCommitFailed && ItsShadowFile.Exists()) ItsShadowFile.Delete();
    ItsBaseFile.Parent().SyncFolder();  // best effort: the new name survives a crash
  }
  ItsBaseFile = FolderItem();
  ItsShadowFile = FolderItem();
  IsShadowAvail = false;
  ItsStatus = status;
}

void ShadowFiler::Abort() {
  if (IsShadowAvail && ItsShadowFile.Exists()) ItsShadowFile.Delete();
  ItsBaseFile = FolderItem();
  ItsShadowFile = FolderItem();
  IsShadowAvail = false;
  ItsStatus = kDiscarded;
}
