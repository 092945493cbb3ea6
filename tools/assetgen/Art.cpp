/*
 * Implements the shared drawing helpers: a seeded xorshift generator, a sheet that hands each cell
 * to a drawing function with the painter moved and clipped to that cell, and the flattening of the
 * transparent canvas into the RGB32 form where pure white means empty. DrawSheet chains these in
 * order: build the Sheet, run Each, then Flatten its image. Metal, Ball and Glow build gradients
 * from Tone of one base colour and save and restore the painter, so their pen and brush never
 * carry into the next call. Shapes are made in a local frame pointing up, then Turned rotates them
 * in compass steps of 11.25 degrees and moves them to a centre.
 */
#include "Art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace art {

// Three shifts mix the state, which is kept for the next call; only the returned value is
// multiplied, so the multiplication never feeds back into the state.
std::uint64_t Rng::NextBits() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits and divides by 2^53, so every result is an exact double below 1: all ones
// gives (2^53 - 1) / 2^53.
double Rng::Next() { return static_cast<double>(NextBits() >> 11) / 9007199254740992.0; }

Sheet::Sheet(int cellWidth, int cellHeight, int columns, int rows)
    : cw_(cellWidth),
      ch_(cellHeight),
      cols_(columns),
      rows_(rows),
      image_(cellWidth * columns, cellHeight * rows, QImage::Format_ARGB32_Premultiplied) {
  // A new QImage holds no defined pixels, so it is cleared to transparent; Flatten later turns
  // whatever stays untouched into white.
  image_.fill(Qt::transparent);
}

// Rows are the outer loop and columns the inner one. The translate comes before the clip so the
// clip rectangle is in cell coordinates; save and restore drop both, with any pen or brush set by
// draw, before the next cell.
void Sheet::Each(const CellFn& draw) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      p.save();
      p.translate(c * cw_, r * ch_);
      p.setClipRect(0, 0, cw_, ch_);
      draw(p, c, r);
      p.restore();
    }
  }
}

QImage DrawSheet(int cellWidth, int cellHeight, int columns, int rows, const CellFn& draw) {
  Sheet s(cellWidth, cellHeight, columns, rows);
  s.Each(draw);
  return Flatten(s.Image());
}

// Alpha decides emptiness: below 128 the pixel becomes white. Otherwise the premultiplied channels
// are copied as they stand. For example, red at alpha 200 is stored as about (200, 0, 0) and comes
// out as (200, 0, 0).
QImage Flatten(const QImage& drawn) {
  const QImage src = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const QRgb px = in[x];
      if (qAlpha(px) < 128) {
        o[x] = qRgb(255, 255, 255);
        continue;
      }
      // Premultiplied colour is the colour composited over black.
      int r = qRed(px), g = qGreen(px), b = qBlue(px);
      // Only empty pixels may be exactly white, so a drawn white pixel is lowered to 254.
      if (r == 255 && g == 255 && b == 255) r = g = b = 254;
      o[x] = qRgb(r, g, b);
    }
  }
  return out;
}

// Draws the picture with the painter's default source-over mode on a filled ground, so partly
// transparent pixels blend into the ground colour. The painter ends before out is returned.
QImage Opaque(const QImage& drawn, QColor ground) {
  QImage out(drawn.size(), QImage::Format_RGB32);
  out.fill(ground);
  QPainter p(&out);
  p.drawImage(0, 0, drawn);
  p.end();
  return out;
}

// Types 0 to 2 index the shield colours and 3 and 4 have fixed colours; every other value,
// negatives included, gets the area key's colour.
QColor GiftColour(int giftType) {
  if (giftType >= 0 && giftType <= 2) return kShieldColours[giftType];
  if (giftType == 3) return QColor(60, 200, 90);
  if (giftType == 4) return QColor(170, 80, 220);
  return QColor(160, 220, 40);  // the area key
}

QPainterPath GiftMark(int giftType, QPointF c, double h) {
  if (giftType <= 2) {
    return Polygon({c + QPointF(0, -h), c + QPointF(h, 0), c + QPointF(0, h), c + QPointF(-h, 0)});
  }
  // The area key's cross is a plus turned by an eighth of a turn, its bars
  // longer so that it fills the same square.
  const bool cross = giftType > 4;
  // With h = 10 each bar is 6 wide (arm 3); the plus reaches 10 from the centre and the cross 13.
  const double reach = cross ? h * 1.3 : h;
  const double arm = h * 0.3;  // half the width of a bar
  QPainterPath upright, across;
  upright.addRect(QRectF(-arm, -reach, 2 * arm, 2 * reach));
  across.addRect(QRectF(-reach, -arm, 2 * reach, 2 * arm));
  // united merges the two bars into one outline, so the filled or stroked mark shows no edges
  // where they overlap. The turn of 4 compass steps is 45 degrees.
  return Turned(upright.united(across), c, cross ? 4 : 0);
}

// For k of 1 or more, each channel moves toward 1 by t = k - 1, capped at 1; below 1 it is scaled
// toward black. Alpha is kept. With (200, 80, 50), k = 1.45 gives about (225, 140, 121) and k =
// 0.7 gives (140, 56, 35).
QColor Tone(QColor c, double k) {
  if (k >= 1.0) {
    const double t = std::min(1.0, k - 1.0);
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * t, c.greenF() + (1 - c.greenF()) * t,
                            c.blueF() + (1 - c.blueF()) * t, c.alphaF());
  }
  return QColor::fromRgbF(c.redF() * k, c.greenF() * k, c.blueF() * k, c.alphaF());
}

QColor Outline(QColor c) { return Tone(c, 0.25); }

// The gradient runs along the diagonal of the path's bounds, from top left to bottom right,
// whatever the path's shape. An outline of zero or less draws with no pen.
void Metal(QPainter& p, const QPainterPath& path, QColor base, double outline) {
  const QRectF b = path.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomRight());
  g.setColorAt(0.0, Tone(base, 1.45));
  g.setColorAt(0.35, base);
  g.setColorAt(0.7, Tone(base, 0.7));
  g.setColorAt(1.0, Tone(base, 0.45));
  p.save();
  p.setBrush(g);
  if (outline > 0) {
    p.setPen(QPen(Outline(base), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
  p.restore();
}

// The focal point sits 0.4 and 0.45 of the radius up and left of the centre, which puts the
// brightest tone there.
void Ball(QPainter& p, QPointF centre, double radius, QColor base, double outline) {
  QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
  g.setColorAt(0.0, Tone(base, 1.6));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, Tone(base, 0.4));
  p.save();
  p.setBrush(g);
  if (outline > 0) {
    p.setPen(QPen(Outline(base), outline));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// The centre is near white, the colour sits at 0.4 of the radius, and the rim is the same colour
// at alpha 0, so the edge fades out with no pen line.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0.0, QColor(255, 255, 240));
  g.setColorAt(0.4, colour);
  QColor edge = colour;
  edge.setAlpha(0);
  g.setColorAt(1.0, edge);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Dot(QPainter& p, QPointF centre, double radius, QColor colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(path);
  p.restore();
}

QPainterPath Circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// Clear mode makes every covered pixel transparent whatever the brush is, so Flatten later turns
// the cut lines into empty white. An empty function is skipped. Coordinates are the painter's, so
// inside Sheet::Each they are cell coordinates.
void CutLines(QPainter& p, int width, int height, const std::function<bool(int)>& row,
              const std::function<bool(int)>& column) {
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int y = 0; y < height; ++y)
    if (row && row(y)) p.drawRect(QRectF(0, y, width, 1));
  for (int x = 0; x < width; ++x)
    if (column && column(x)) p.drawRect(QRectF(x, 0, 1, height));
  p.restore();
}

// QTransform applies the last operation added first, so the local path is rotated about the origin
// and then moved to the centre. Direction 8 is 90 degrees, which takes (0, -1) to (1, 0), pointing
// right.
QPainterPath Turned(const QPainterPath& local, QPointF centre, double direction32) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(direction32 * 11.25);
  return t.map(local);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  // The lambda reads the list by reference, which is valid because the other overload consumes it
  // before this returns.
  return Polygon(static_cast<int>(points.size()), [&points](int k) { return points.begin()[k]; });
}

// With zero corners the path stays empty. The first corner opens the subpath and closeSubpath
// joins the last corner back to it.
QPainterPath Polygon(int corners, const std::function<QPointF(int)>& corner) {
  QPainterPath path;
  for (int k = 0; k < corners; ++k) {
    if (k == 0)
      path.moveTo(corner(k));
    else
      path.lineTo(corner(k));
  }
  path.closeSubpath();
  return path;
}

// Zero degrees points up because y grows downward: Polar(c, 10, 90) is c + (10, 0).
QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

QFont UiFont(double pixelSize, bool bold) {
  QFont f("Noto Sans CJK JP");
  // The pixel size is truncated to an int, so 12.7 becomes 12.
  f.setPixelSize(static_cast<int>(pixelSize));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace art
