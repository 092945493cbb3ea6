#pragma once
// Drawing helpers shared by every picture of the generator: sprite sheets on a
// transparent canvas, flattening to the game's pure-white-is-empty form, and
// the shaded metal look (light from the top left, dark outline).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace art {

// A small deterministic generator (xorshift64*): the same pictures and sounds
// on every run, whatever the platform's own random functions do.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t NextBits();
  double Next();  // 0 <= r < 1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
  int Int(int n) { return static_cast<int>(Next() * n); }  // 0..n-1

 private:
  std::uint64_t state_;
};

// Every finished picture, by accessor name (the file is name + ".png").
using PictureSet = std::map<std::string, QImage>;

using CellFn = std::function<void(QPainter&, int, int)>;

// A sheet of equal cells on a transparent canvas.
class Sheet {
 public:
  Sheet(int cellWidth, int cellHeight, int columns, int rows);
  int CellWidth() const { return cw_; }
  int CellHeight() const { return ch_; }
  int Columns() const { return cols_; }
  int Rows() const { return rows_; }
  // Calls draw(painter, column, row) for every cell, with the painter's origin
  // at the cell's top-left corner, clipped to the cell, antialiased.
  void Each(const CellFn& draw);
  QImage& Image() { return image_; }

 private:
  int cw_, ch_, cols_, rows_;
  QImage image_;
};

// A whole sprite sheet: every cell drawn by draw(painter, column, row) on a
// transparent canvas, then flattened (below).
QImage DrawSheet(int cellWidth, int cellHeight, int columns, int rows, const CellFn& draw);

// The sprite-sheet form: a pixel less than half covered becomes pure white
// (empty); any other is made opaque over black; pure white that was drawn on
// purpose becomes &hFEFEFE so it is never taken for empty.
QImage Flatten(const QImage& drawn);
// An opaque picture (for pictures drawn whole on a ground of their own).
QImage Opaque(const QImage& drawn, QColor ground = Qt::black);

// The shields by gift type (0 red, 1 yellow, 2 blue), the same on the gift,
// the ring round the fighter, the carrier's window and the panel's icon.
inline const QColor kShieldColours[3] = {QColor(255, 70, 60), QColor(255, 220, 50), QColor(70, 140, 255)};

// The gifts' looks by gift type, as the help window's table describes them:
// a shield is a diamond in its colour, the instant repair a green plus, the
// repair count a purple plus and the area key a yellow-green cross.
QColor GiftColour(int giftType);
// The gift's mark centred at c, reaching h from the centre.
QPainterPath GiftMark(int giftType, QPointF c, double h);

// Tones of a base colour: k > 1 lighter, k < 1 darker.
QColor Tone(QColor c, double k);
// A dark outline colour for a base colour.
QColor Outline(QColor c);

// Fills a path (in cell coordinates) with three tones of `base`, lit from the
// top left over the path's bounds, with a 1-pixel dark outline.
void Metal(QPainter& p, const QPainterPath& path, QColor base, double outline = 1.0);
// A shaded sphere with a highlight at the top left.
void Ball(QPainter& p, QPointF centre, double radius, QColor base, double outline = 1.0);
// A glowing dot: bright core fading to the colour.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour);
// A plain disc of one colour, without outline.
void Dot(QPainter& p, QPointF centre, double radius, QColor colour);
// A path filled with a brush (a colour or a gradient), without outline.
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush);
QPainterPath Circle(QPointF centre, double radius);
// The cloaking shimmer: clears (to empty) every 1-pixel row y of a
// width x height cell where row(y) holds, and every column x where column(x)
// holds.
void CutLines(QPainter& p, int width, int height, const std::function<bool(int)>& row,
              const std::function<bool(int)>& column = {});

// A path given in a frame pointing up (0, -1) around the origin, turned to the
// compass direction d (0..31, clockwise, 0 up) and moved to the centre.
QPainterPath Turned(const QPainterPath& local, QPointF centre, double direction32);
// A closed path through the points in order; the second form takes its
// corners 0 .. corners - 1 from a function.
QPainterPath Polygon(std::initializer_list<QPointF> points);
QPainterPath Polygon(int corners, const std::function<QPointF(int)>& corner);
QPointF Polar(QPointF centre, double radius, double degreesClockwiseFromUp);

// Text drawn with the Japanese UI font.
QFont UiFont(double pixelSize, bool bold = false);

}  // namespace art

// The parts of the generator, each adding its pictures to the set.
void DrawPlayerSprites(art::PictureSet& out);
void DrawEnemySprites(art::PictureSet& out);
void DrawExplosions(art::PictureSet& out);
void DrawScreens(art::PictureSet& out);
