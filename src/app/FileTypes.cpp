/*
 * Keeps a list of registered file types in a function-local static, so the list exists on first
 * use, and registers the preference file's type. Register ignores a type whose Name is already
 * listed, so a second _InitFileTypes adds no entry, though PrefsData is rebuilt each time.
 */
#include "app/FileTypes.h"

#include <algorithm>

namespace {
std::vector<FileType>& Registry() {
  static std::vector<FileType> types;
  return types;
}
}  // namespace

namespace FileTypes {
FileType PrefsData;

const std::vector<FileType>& Registered() { return Registry(); }

void Register(const FileType& type) {
  auto& r = Registry();
  if (std::none_of(r.begin(), r.end(), [&](const FileType& t) { return t.Name == type.Name; }))
    r.push_back(type);
}
}  // namespace FileTypes

void _InitFileTypes() {
  FileTypes::PrefsData = FileType{};
  FileTypes::PrefsData.Name = "PrefsData";
  FileTypes::PrefsData.Extensions = "";
  FileTypes::PrefsData.MacType = "PREF";
  FileTypes::PrefsData.MacCreator = "Skrv";
  FileTypes::Register(FileTypes::PrefsData);
}
