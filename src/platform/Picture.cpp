/*
 * Keeps a picture's pixels in premultiplied ARGB32 and derives, on demand, the image that draws
 * copy from. Image(), SetTransparent and the first Mask() call all bump revision_ through Touch.
 * DrawSource and SourceAlphaIsBinary store the revisions of the picture and its mask they were
 * built for, and rebuild only when either differs. The mask is itself a Picture, so drawing into
 * it bumps its own revision, which both caches compare.
 */
#include "Picture.h"

#include <QString>

#include "Graphics.h"

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

int KnownDepth(int depth) {
  // Any other depth is stored as 32; the number has no effect on the pixels.
  return (depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32) ? depth : 32;
}
}  // namespace

Picture::Picture(QImage image, int depth) : image_(std::move(image)), depth_(KnownDepth(depth)) {}

Picture::~Picture() = default;

PicturePtr Picture::Create(int width, int height, int depth) {
  if (width <= 0 || height <= 0) return nullptr;
  QImage image(width, height, kFormat);
  if (image.isNull()) return nullptr;
  // Opaque white.
  image.fill(0xFFFFFFFFu);
  return PicturePtr(new Picture(std::move(image), depth));
}

PicturePtr Picture::Load(const std::string& path) {
  QImage image;
  if (!image.load(QString::fromStdString(path))) return nullptr;
  return FromImage(image);
}

PicturePtr Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  QImage converted = image.convertToFormat(kFormat);
  if (converted.isNull()) return nullptr;
  // A wrapped image always reports depth 32, whatever it was.
  return PicturePtr(new Picture(std::move(converted), 32));
}

int Picture::Width() const { return image_.width(); }
int Picture::Height() const { return image_.height(); }

void Picture::SetTransparent(int flag) {
  // Only a real change bumps the revision, so setting the same flag again keeps the cached source.
  if (flag != transparent_) {
    transparent_ = flag;
    Touch();
  }
}

Graphics& Picture::GraphicsContext() {
  // Made on first use and owned by the picture, so repeated calls share one context and its pen
  // settings.
  if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
  return *graphics_;
}

Picture& Picture::Mask() {
  if (!mask_) {
    QImage image(image_.width(), image_.height(), kFormat);
    image.fill(0xFFFFFFFFu);
    // A fresh mask is all white, which makes the whole picture draw as nothing until the mask is
    // darkened.
    mask_.reset(new Picture(std::move(image), 8));
    Touch();
  }
  return *mask_;
}

Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
  const QRgb px = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  // Reports the straight colour; alpha is dropped, so a fully clear pixel reads as 0.
  return qUnpremultiply(px) & 0xFFFFFFu;
}

QImage& Picture::Image() {
  // Touches before handing out the writable image, so even an unused access invalidates both
  // caches.
  Touch();
  return image_;
}

const QImage& Picture::DrawSource() const {
  // An opaque picture is drawn straight from its pixels: nothing to prepare.
  if (transparent_ != 1 && !mask_) return image_;
  // Without a mask the mask revision counts as 0.
  const unsigned maskRevision = mask_ ? mask_->revision_ : 0;
  // The null check forces the first build; the stored revisions start at ~0u, so they mismatch
  // too.
  if (sourceRevision_ == revision_ && sourceMaskRevision_ == maskRevision && !source_.isNull())
    return source_;

  const int w = image_.width();
  const int h = image_.height();
  // Reallocates only when the size or format differs.
  if (source_.width() != w || source_.height() != h || source_.format() != kFormat) {
    source_ = QImage(w, h, kFormat);
  }
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    const QRgb* mask = mask_ ? reinterpret_cast<const QRgb*>(mask_->image_.constScanLine(y)) : nullptr;
    QRgb* dst = reinterpret_cast<QRgb*>(source_.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb px = src[x];
      // Pure white becomes fully clear. Pixels already at alpha 0 are left as they are.
      if (transparent_ == 1 && (qUnpremultiply(px) & 0xFFFFFFu) == kPureWhite && qAlpha(px) != 0) px = 0;
      if (mask && px != 0) {
        // White masks nothing in, black all: cover = 255 - grey.
        const QRgb m = mask[x];
        // Grey is the rounded channel mean. For example, a mask grey of 64 gives cover 191, and a
        // channel of 200 becomes (200 * 191 + 127) / 255 = 150.
        const int grey = (qRed(m) + qGreen(m) + qBlue(m) + 1) / 3;
        const int cover = 255 - grey;
        if (cover == 0) {
          px = 0;
        } else if (cover < 255) {
          auto scale = [cover](int c) { return (c * cover + 127) / 255; };
          // All four channels, alpha included, are scaled alike, so the pixel stays validly
          // premultiplied.
          px = qRgba(scale(qRed(px)), scale(qGreen(px)), scale(qBlue(px)), scale(qAlpha(px)));
        }
      }
      dst[x] = px;
    }
  }
  sourceRevision_ = revision_;
  sourceMaskRevision_ = maskRevision;
  return source_;
}

bool Picture::SourceAlphaIsBinary() const {
  const unsigned maskRevision = mask_ ? mask_->revision_ : 0;
  // Reuses the answer while neither the picture nor its mask has changed.
  if (binaryRevision_ == revision_ && binaryMaskRevision_ == maskRevision) return binaryAlpha_;
  const QImage& source = DrawSource();
  bool binary = true;
  // Stops at the first pixel whose alpha is neither 0 nor 255.
  for (int y = 0; y < source.height() && binary; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const unsigned a = row[x] >> 24;
      if (a != 0 && a != 255) {
        binary = false;
        break;
      }
    }
  }
  binaryAlpha_ = binary;
  binaryRevision_ = revision_;
  binaryMaskRevision_ = maskRevision;
  return binary;
}
