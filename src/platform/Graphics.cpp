/*
 * Draws shapes, text and pictures pixel-exactly, either straight into a Picture's pixels or
 * through an external QPainter. Every shape is broken into axis-aligned boxes for FillBox. FillBox
 * either hands a box to the external painter or clips it and fills scanlines of the picture's
 * image. Text always needs a QPainter: on a picture, Painter() begins one lazily and DrawString
 * ends it right after, so direct pixel access never meets an active painter. DrawPicture blends
 * the source picture's DrawSource into the target, either 1:1 with clipping or scaled by nearest
 * pixel.
 */
#include "Graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Forces alpha to 255 and keeps the low 24 colour bits, so 0x123456 becomes 0xFF123456. This lets
// fills write the value straight in, since an opaque pixel is the same premultiplied or not.
constexpr QRgb Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// d * a / 255 for the four 8-bit channels at once, rounded.
inline QRgb ByteMul(QRgb d, unsigned a) {
  // Red and blue sit in the two 16-bit lanes of 0xFF00FF, so one multiply scales both; 255 * 255 =
  // 65025 still fits a lane.
  unsigned t = (d & 0xFF00FFu) * a;
  // Adding t >> 8 and 0x80 per lane before shifting divides by 255 with rounding: for 255 * 255,
  // (65025 + 254 + 128) >> 8 = 255; for 128 * 128, (16384 + 64 + 128) >> 8 = 64.
  t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
  t &= 0xFF00FFu;
  // Alpha and green, shifted down into the same lanes; the result is masked with 0xFF00FF00
  // instead of shifted back, which leaves each byte in its own place.
  unsigned u = ((d >> 8) & 0xFF00FFu) * a;
  u = (u + ((u >> 8) & 0xFF00FFu) + 0x800080u);
  u &= 0xFF00FF00u;
  return t | u;
}

// Source over destination, premultiplied.
inline QRgb Over(QRgb s, QRgb d) {
  // Premultiplied source-over: the result is s + d * (255 - a) / 255. Full and zero source alpha
  // skip the multiply.
  const unsigned a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  return s + ByteMul(d, 255 - a);
}

// A row of pixels that either cover fully or not at all: a select, no blend.
inline void SelectRow(const QRgb* s, QRgb* d, int w) {
  // Only meant for sources whose alpha is 0 or 255. In that case, the SSE2 test on the top bit and
  // the scalar test for nonzero alpha agree.
  int i = 0;
#if defined(__SSE2__)
  // Four pixels per step; the arithmetic shift spreads each pixel's top bit across its 32 bits,
  // giving a per-pixel mask for the and/andnot select.
  for (; i + 4 <= w; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i cover = _mm_srai_epi32(sv, 31);  // all ones where alpha is 255
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_and_si128(cover, sv), _mm_andnot_si128(cover, dv)));
  }
#endif
  // Handles the last w % 4 pixels, or the whole row when SSE2 is not compiled in.
  for (; i < w; ++i)
    if (s[i] >> 24) d[i] = s[i];
}

struct Span {
  int from = 0;
  // The default span is empty, which OvalSpan returns for rows outside the box or the ellipse.
  int to = -1;  // inclusive; to < from: empty
  bool Empty() const { return to < from; }
};

// The pixels of row j whose centres lie inside the ellipse of a w x h box at 0, 0.
Span OvalSpan(int w, int h, int j) {
  if (w <= 0 || h <= 0 || j < 0 || j >= h) return {};
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  // dy is the row centre's distance from the ellipse centre in units of ry, so rows in range give
  // t in [0, 1].
  const double dy = (j + 0.5 - ry) / ry;
  const double t = 1.0 - dy * dy;
  if (t < 0) return {};
  const double half = rx * std::sqrt(t);
  Span s;
  // A centre i + 0.5 lies inside when it is within half of rx. For w = h = 4, j = 0: half ≈ 1.32,
  // from = ceil(0.18) = 1, to = floor(2.82) = 2.
  s.from = static_cast<int>(std::ceil(rx - half - 0.5));
  s.to = static_cast<int>(std::floor(rx + half - 0.5));
  s.from = std::max(s.from, 0);
  s.to = std::min(s.to, w - 1);
  return s;
}

// One axis of a 1:1 copy: the run of n pixels from s in a source of srcLen
// to d in a target of dstLen, cut first to the source, then to the target.
// Both starts move together, so every pixel keeps its place.
void ClipRun(int& s, int& d, int& n, int srcLen, int dstLen) {
  // A negative source start shifts both starts right and shortens the run. For s = -2, d = 5, n =
  // 10, srcLen 20, dstLen 10, this gives s = 0, d = 7, n = 8, then n = 3 at the target's edge. An
  // n of 0 or less means nothing is copied, and the caller checks for that.
  if (s < 0) {
    d -= s;
    n += s;
    s = 0;
  }
  n = std::min(n, srcLen - s);
  if (d < 0) {
    s -= d;
    n += d;
    d = 0;
  }
  n = std::min(n, dstLen - d);
}

QFont MakeFont(const Graphics& g) {
  QFont font(QString::fromStdString(g.TextFont));
  // Sizes are in pixels, at least 1, and unsmoothed so that glyphs stay pixel-exact like the
  // shapes.
  font.setPixelSize(std::max(1, g.TextSize));
  font.setBold(g.Bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

// The size is taken once here; the picture behind a context is not resized by this code.
Graphics::Graphics(Picture& target) : target_(&target), width_(target.Width()), height_(target.Height()) {}

Graphics::Graphics(QPainter& painter, int width, int height)
    : external_(&painter), width_(width), height_(height) {
  // An external painter gets the same unsmoothed hints, so both kinds of context draw alike.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// Ends the context's own painter so the picture is not left with an active painter.
Graphics::~Graphics() { EndPainting(); }

QPainter& Graphics::Painter() {
  if (external_) return *external_;
  // The own painter is made once and then begun again on each use, because EndPainting ends it
  // after every text draw.
  if (!own_) own_ = std::make_unique<QPainter>();
  if (!own_->isActive()) {
    // Image() bumps the picture's revision, so every begin marks its draw source stale.
    own_->begin(&target_->Image());
    own_->setRenderHint(QPainter::Antialiasing, false);
    own_->setRenderHint(QPainter::TextAntialiasing, false);
  }
  return *own_;
}

// A painter on the picture is ended after every use, so that the pixels can be
// read and drawn from directly at any time.
void Graphics::EndPainting() {
  if (own_ && own_->isActive()) own_->end();
}

namespace {

// Fills a box clipped to the target; the one primitive every shape is made of.
void FillBox(Picture* target, QPainter* painter, int width, int height, int x, int y, int w, int h,
             QRgb color) {
  // An empty or negative box draws nothing on both paths.
  if (w <= 0 || h <= 0) return;
  if (painter) {
    // With a painter, clipping is left to QPainter.
    painter->fillRect(x, y, w, h, QColor::fromRgba(color));
    return;
  }
  // Clips the box to the target; a box wholly outside returns before Image() would mark the
  // picture changed.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
  if (x0 >= x1 || y0 >= y1) return;
  QImage& image = target->Image();
  for (int yy = y0; yy < y1; ++yy) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(yy));
    // Writes the colour without blending; every caller passes an opaque colour.
    std::fill(row + x0, row + x1, color);
  }
}

}  // namespace

void Graphics::FillRect(int x, int y, int w, int h) {
  FillBox(target_, external_, width_, height_, x, y, w, h, Opaque(ForeColor));
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || PenWidth <= 0 || PenHeight <= 0) return;
  const QRgb c = Opaque(ForeColor);
  // A pen covering half the box or more leaves no hollow, so the box is filled. For example, w = 5
  // with PenWidth 3 gives 6 >= 5.
  if (2 * PenWidth >= w || 2 * PenHeight >= h) {
    FillBox(target_, external_, width_, height_, x, y, w, h, c);
    return;
  }
  // Top and bottom bars span the full width, and the sides fill only between them, so no pixel is
  // painted twice.
  FillBox(target_, external_, width_, height_, x, y, w, PenHeight, c);
  FillBox(target_, external_, width_, height_, x, y + h - PenHeight, w, PenHeight, c);
  FillBox(target_, external_, width_, height_, x, y + PenHeight, PenWidth, h - 2 * PenHeight, c);
  FillBox(target_, external_, width_, height_, x + w - PenWidth, y + PenHeight, PenWidth, h - 2 * PenHeight,
          c);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (PenWidth <= 0 || PenHeight <= 0) return;
  const QRgb c = Opaque(ForeColor);
  // A straight line is one box from the smaller end, grown by the pen. For (2,5)–(7,5) with a 1x1
  // pen, the box is x = 2, w = 6, h = 1, which covers 2..7.
  if (y1 == y2 || x1 == x2) {
    FillBox(target_, external_, width_, height_, std::min(x1, x2), std::min(y1, y2),
            std::abs(x2 - x1) + PenWidth, std::abs(y2 - y1) + PenHeight, c);
    return;
  }
  // Bresenham; the pen's rectangle hangs right and down from every point.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err tracks the error of both axes; each step moves x, y or both toward the end, and the loop
  // stops on the endpoint.
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    FillBox(target_, external_, width_, height_, x, y, PenWidth, PenHeight, c);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Graphics::FillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const QRgb c = Opaque(ForeColor);
  // One FillBox per row, spanning the pixel centres inside the ellipse.
  for (int j = 0; j < h; ++j) {
    const Span s = OvalSpan(w, h, j);
    if (!s.Empty()) FillBox(target_, external_, width_, height_, x + s.from, y + j, s.to - s.from + 1, 1, c);
  }
}

void Graphics::DrawOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || PenWidth <= 0 || PenHeight <= 0) return;
  const QRgb c = Opaque(ForeColor);
  // The inner ellipse is inset by the pen on every side. A non-positive iw or ih makes every inner
  // span empty, so each row is drawn solid.
  const int iw = w - 2 * PenWidth, ih = h - 2 * PenHeight;
  for (int j = 0; j < h; ++j) {
    const Span outer = OvalSpan(w, h, j);
    if (outer.Empty()) continue;
    // j - PenHeight is the row in the inner box's coordinates; the span is then shifted right by
    // PenWidth into outer coordinates.
    Span inner = OvalSpan(iw, ih, j - PenHeight);
    if (inner.Empty()) {
      FillBox(target_, external_, width_, height_, x + outer.from, y + j, outer.to - outer.from + 1, 1, c);
      continue;
    }
    inner.from += PenWidth;
    inner.to += PenWidth;
    // The frame is the oval less the inset oval; each side reaches at least to
    // where its neighbouring rows begin, so the outline has no gaps.
    int leftEnd = inner.from - 1, rightStart = inner.to + 1;
    // Extends each side to meet the neighbouring rows' spans. Without this, steep parts of a
    // 1-pixel outline would leave diagonal gaps.
    for (int n : {j - 1, j + 1}) {
      const Span near = OvalSpan(w, h, n);
      if (near.Empty()) continue;
      leftEnd = std::max(leftEnd, near.from - 1);
      rightStart = std::min(rightStart, near.to + 1);
    }
    leftEnd = std::min(leftEnd, outer.to);
    rightStart = std::max(rightStart, outer.from);
    // When the two sides meet or cross, the row is one solid run.
    if (leftEnd + 1 >= rightStart) {
      FillBox(target_, external_, width_, height_, x + outer.from, y + j, outer.to - outer.from + 1, 1, c);
    } else {
      FillBox(target_, external_, width_, height_, x + outer.from, y + j, leftEnd - outer.from + 1, 1, c);
      FillBox(target_, external_, width_, height_, x + rightStart, y + j, outer.to - rightStart + 1, 1, c);
    }
  }
}

void Graphics::DrawString(const std::string& text, int x, int y, int wrapWidth, bool condense) {
  // Empty text returns before any painter is begun.
  if (text.empty()) return;
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QFont font = MakeFont(*this);
  QPainter& p = Painter();
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (condense && wrapWidth > 0) {
    const int width = QFontMetrics(font).horizontalAdvance(s);
    // Narrows by percentage. For example, a 200-pixel text with a wrapWidth of 150 gets a stretch
    // of 150 * 100 / 200 = 75.
    if (width > wrapWidth) font.setStretch(std::max(1, wrapWidth * 100 / width));
  }
  p.setFont(font);
  p.setPen(QColor::fromRgb(Opaque(ForeColor)));
  if (wrapWidth > 0 && !condense) {
    const int ascent = QFontMetrics(font).ascent();
    // The box's top is set at the baseline minus the ascent, so the first line's baseline lands on
    // y; 1 << 20 leaves the height practically open.
    p.drawText(QRect(x, y - ascent, wrapWidth, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
  } else {
    p.drawText(x, y, s);
  }
  // For an external painter this does nothing, because own_ is never made on that path.
  EndPainting();
}

int Graphics::StringWidth(const std::string& text) {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Measures with the current font settings, with no painter needed.
  return QFontMetrics(MakeFont(*this)).horizontalAdvance(s);
}

void Graphics::DrawPicture(const PicturePtr& p, int x, int y) { DrawPicture(p.get(), x, y); }

void Graphics::DrawPicture(const Picture* p, int x, int y) {
  if (!p) return;
  // The whole-picture overload is the 1:1 case of the rectangle overload.
  DrawPicture(p, x, y, p->Width(), p->Height(), 0, 0, p->Width(), p->Height());
}

void Graphics::DrawPicture(const PicturePtr& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                           int sh) {
  DrawPicture(p.get(), dx, dy, dw, dh, sx, sy, sw, sh);
}

void Graphics::DrawPicture(const Picture* p, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
  if (!p || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  if (external_) {
    // An external painter scales and blends the source itself.
    external_->drawImage(QRect(dx, dy, dw, dh), p->DrawSource(), QRect(sx, sy, sw, sh));
    return;
  }
  // Drawing a picture into itself reads from a copy.
  QImage copy;
  const QImage* srcImage = &p->DrawSource();
  // Reading while writing the same pixels would feed already-blended pixels back in, so the source
  // is a snapshot.
  if (p == target_) {
    copy = srcImage->copy();
    srcImage = &copy;
  }
  const QImage& src = *srcImage;
  QImage& dst = target_->Image();
  const int srcW = src.width(), srcH = src.height();

  if (dw == sw && dh == sh) {
    // 1:1: clip the rectangle against the source, then the target.
    int w = sw, h = sh;
    // The clip is done per axis, with both starts moved together.
    ClipRun(sx, dx, w, srcW, width_);
    ClipRun(sy, dy, h, srcH, height_);
    if (w <= 0 || h <= 0) return;
    // The select shortcut is only taken for another picture whose drawn pixels are all fully
    // covering or fully clear.
    const bool binary = p != target_ && p->SourceAlphaIsBinary();
    const uchar* srcBits = src.constBits();
    uchar* dstBits = dst.bits();
    const qsizetype srcStride = src.bytesPerLine(), dstStride = dst.bytesPerLine();
    for (int j = 0; j < h; ++j) {
      // Rows are addressed by bytesPerLine, because scanlines may be padded beyond width * 4.
      const QRgb* s = reinterpret_cast<const QRgb*>(srcBits + (sy + j) * srcStride) + sx;
      QRgb* d = reinterpret_cast<QRgb*>(dstBits + (dy + j) * dstStride) + dx;
      if (binary) {
        SelectRow(s, d, w);
      } else {
        for (int i = 0; i < w; ++i) d[i] = Over(s[i], d[i]);
      }
    }
    return;
  }

  // Scaled: nearest source pixel for every destination pixel.
  const int i0 = std::max(0, -dx), i1 = std::min(dw, width_ - dx);
  const int j0 = std::max(0, -dy), j1 = std::min(dh, height_ - dy);
  for (int j = j0; j < j1; ++j) {
    // Multiplies in 64 bits so that large sizes cannot overflow. For sh = 10 and dh = 20, rows j =
    // 0..19 read source rows sy + 0, 0, 1, 1, … 9, 9.
    const int syy = sy + static_cast<int>(static_cast<long long>(j) * sh / dh);
    // Source rectangles reaching past the source are not clipped beforehand, so such pixels are
    // skipped one by one.
    if (syy < 0 || syy >= srcH) continue;
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(syy));
    QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + j)) + dx;
    for (int i = i0; i < i1; ++i) {
      const int sxx = sx + static_cast<int>(static_cast<long long>(i) * sw / dw);
      if (sxx < 0 || sxx >= srcW) continue;
      d[i] = Over(s[sxx], d[i]);
    }
  }
}
