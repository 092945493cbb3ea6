#pragma once
#include <QImage>
#include <memory>
#include <string>

#include "Color.h"

class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// An off-screen or loaded picture. Pixels are always held as 32-bit
// premultiplied ARGB (so drawing from it is a blend, never a conversion); the
// depth that was asked for (1, 8, 16, 24 or 32) is kept only as a number.
//
// Transparency flag 1 makes pure white (&hFFFFFF) pixels see-through when the
// picture is drawn. A picture may carry a grey-level mask of its own size:
// where the mask is white nothing of the picture covers what lies below, where
// it is black all of it does, grey in proportion.
class Picture {
 public:
  // A new picture filled white; none when the size is not positive or the
  // memory cannot be had. An unsupported depth is kept as 32.
  static PicturePtr Create(int width, int height, int depth);
  // Reads a PNG file; none when it is missing or unreadable.
  static PicturePtr Load(const std::string& path);
  // Wraps an image (converted to the internal format); depth 32.
  static PicturePtr FromImage(const QImage& image);

  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int Width() const;
  int Height() const;
  int Depth() const { return depth_; }

  int Transparent() const { return transparent_; }
  void SetTransparent(int flag);

  // The picture's graphics context, made on first use and kept with it.
  Graphics& GraphicsContext();

  // The mask, made (filled white) on first call; HasMask tells whether one exists.
  Picture& Mask();
  bool HasMask() const { return mask_ != nullptr; }

  // The RGB colour of one pixel (&hRRGGBB, alpha ignored); 0 outside the picture.
  Color Pixel(int x, int y) const;

  // The pixels as drawn into. Writing through this marks the drawing source stale.
  QImage& Image();
  const QImage& Image() const { return image_; }

  // What a draw copies from: the pixels with transparency and mask applied.
  // Rebuilt lazily after a change, so drawing an unchanged sprite sheet costs
  // no conversion.
  const QImage& DrawSource() const;
  // Whether every pixel of DrawSource covers fully or not at all (no blending
  // needed), as for a sprite sheet with transparent white. Checked once per change.
  bool SourceAlphaIsBinary() const;
  // Builds both of the above now, ahead of the first draw, so that the draw
  // (a step of play) neither converts nor allocates.
  void PrepareForDrawing() const {
    DrawSource();
    SourceAlphaIsBinary();
  }

  // Bumped whenever the pixels, the flag or the mask change.
  void Touch() { ++revision_; }
  unsigned Revision() const { return revision_; }

 private:
  Picture(QImage image, int depth);

  QImage image_;
  int depth_ = 32;
  int transparent_ = 0;
  std::unique_ptr<Picture> mask_;
  std::unique_ptr<Graphics> graphics_;
  unsigned revision_ = 0;
  mutable unsigned sourceRevision_ = ~0u;
  mutable unsigned sourceMaskRevision_ = ~0u;
  mutable bool binaryAlpha_ = false;
  mutable unsigned binaryRevision_ = ~0u;
  mutable unsigned binaryMaskRevision_ = ~0u;
  mutable QImage source_;
};
