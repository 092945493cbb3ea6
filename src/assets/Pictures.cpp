#include "assets/Pictures.h"

#include <string>
#include <string_view>

#include "assets/AssetNames.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace {

// The one loading routine behind every accessor. `pic` is the accessor's own
// slot: once it holds a picture it is final; while it is empty every call
// looks for the file again, so a file put in place later is found.
PicturePtr FetchPicture(PicturePtr& pic, const char* fileName, bool transparent) {
  if (pic) return pic;
  const FolderItem folder = platform::ResourcesFolder();
  if (folder.IsNone()) return nullptr;
  const FolderItem file = folder.Child(fileName);
  if (file.IsNone()) FatalError(std::string("no file reference for ") + fileName);
  pic = Picture::Load(file.Path().string());
  // These two are drawn straight over the field, so their white is see-through.
  if (pic && transparent) pic->SetTransparent(1);
  return pic;
}

constexpr bool IsSeeThrough(const char* name) {
  const std::string_view n(name);
  return n == "TitlePict" || n == "FadeMessagePict";
}

}  // namespace

#define SKR_DEFINE_PICTURE_ACCESSOR(name)                        \
  PicturePtr name() {                                            \
    static PicturePtr pic;                                       \
    return FetchPicture(pic, #name ".png", IsSeeThrough(#name)); \
  }
SKR_PICTURES(SKR_DEFINE_PICTURE_ACCESSOR)
#undef SKR_DEFINE_PICTURE_ACCESSOR
