#include "assets/ObjPicturesModule.h"

#include <iterator>
#include <string>

#include "assets/AssetNames.h"
#include "assets/Pictures.h"
#include "platform/Error.h"
#include "platform/Graphics.h"

#define SKR_DEFINE_SHEET_VALUE(name) PicturePtr name##ure;
SKR_SHEET_PICTURES(SKR_DEFINE_SHEET_VALUE)
#undef SKR_DEFINE_SHEET_VALUE

namespace {

struct SheetRow {
  PicturePtr (*source)();
  PicturePtr* value;
  const char* fileName;
};

// "ObjBasePict" + "ure" is "ObjBasePicture": the value named after its source.
constexpr SheetRow kSheets[] = {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, pasted and quoted
#define SKR_SHEET_ROW(name) {&name, &name##ure, #name ".png"},
    SKR_SHEET_PICTURES(SKR_SHEET_ROW)
#undef SKR_SHEET_ROW
};
static_assert(std::size(kSheets) == 61);

PicturePtr CopySheet(const PicturePtr& src, const std::string& what) {
  if (!src) FatalError("sprite sheet missing: " + what);
  PicturePtr copy = Picture::Create(src->Width(), src->Height(), 32);
  if (!copy) FatalError("no memory for a copy of " + what);
  Graphics& g = copy->GraphicsContext();
  g.UseOldRenderer = true;
  // The new picture starts white, so anything the source leaves empty stays
  // empty (white) in the copy.
  g.DrawPicture(src, 0, 0);
  copy->SetTransparent(1);
  return copy;
}

}  // namespace

PicturePtr MakeObjPicture(const PicturePtr& src) { return CopySheet(src, "no picture given"); }

void MakeObjPictures() {
  for (const SheetRow& row : kSheets) {
    *row.value = CopySheet(row.source(), row.fileName);
  }
}

void ReleaseObjPictures() {
  for (const SheetRow& row : kSheets) row.value->reset();
}
