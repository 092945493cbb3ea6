#pragma once
#include <string>
#include <vector>

// A registered file type: name, Mac type and creator, file name extensions.
struct FileType {
  std::string Name;
  std::string MacType;
  std::string MacCreator;
  std::string Extensions;
};

// The program's file types; the preference file is its only one.
namespace FileTypes {
// The preference file's type, set by _InitFileTypes.
extern FileType PrefsData;
// Every type registered so far (a type registers itself once only).
const std::vector<FileType>& Registered();
void Register(const FileType& type);
}  // namespace FileTypes

void _InitFileTypes();
