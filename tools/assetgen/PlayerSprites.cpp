// The player's side: fighter, supply base, gifts and the shield rings, in cool
// colours.
#include <QLinearGradient>
#include <cmath>

#include "Art.h"

using namespace art;

namespace {

const QColor kSteel(150, 180, 215);
const QColor kHull(105, 140, 195);
const QColor kGlass(90, 220, 255);

void Flame(QPainter& p, QPointF root, double length, double width) {
  QPainterPath f = Polygon({root + QPointF(-width, 0), root + QPointF(width, 0), root + QPointF(0, length)});
  QLinearGradient g(root, root + QPointF(0, length));
  g.setColorAt(0.0, QColor(255, 255, 220));
  g.setColorAt(0.35, QColor(120, 200, 255));
  g.setColorAt(1.0, QColor(40, 80, 255));
  Fill(p, f, g);
}

// Eight frames: the engine flame breathes and the wing-tip lights chase.
QImage Fighter() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    const double flame[8] = {4.0, 5.5, 6.5, 5.0, 4.5, 6.0, 7.0, 5.0};
    Flame(p, QPointF(12.5, 25), flame[c], 2.0);
    Flame(p, QPointF(19.5, 25), flame[(c + 3) % 8], 2.0);
    // Wings, swept back.
    Metal(p, Polygon({{16, 9}, {29, 22}, {29, 25}, {19, 24}, {13, 24}, {3, 25}, {3, 22}}), kHull);
    // Tail fins.
    Metal(p, Polygon({{10, 18}, {12, 26}, {8, 27}}), kSteel);
    Metal(p, Polygon({{22, 18}, {24, 27}, {20, 26}}), kSteel);
    // Fuselage.
    Metal(p, Polygon({{16, 1}, {19, 8}, {20, 24}, {18, 27}, {14, 27}, {12, 24}, {13, 8}}), kSteel);
    // Canopy.
    QPainterPath canopy;
    canopy.addEllipse(QRectF(14.2, 8, 3.6, 7));
    Metal(p, canopy, kGlass, 0.6);
    // Wing-tip lights: one of the two is lit in turn.
    const bool left = (c / 2) % 2 == 0;
    p.setPen(Qt::NoPen);
    p.setBrush(left ? QColor(255, 90, 90) : QColor(90, 30, 30));
    p.drawRect(QRectF(3, 21, 2, 2));
    p.setBrush(!left ? QColor(90, 255, 120) : QColor(30, 90, 40));
    p.drawRect(QRectF(27, 21, 2, 2));
  });
}

// Two frames: the bay lights off (fighter free) and on (docked, launching).
QImage Base() {
  return DrawSheet(32, 16, 2, 1, [](QPainter& p, int c, int) {
    Metal(p, Polygon({{1, 6}, {6, 2}, {26, 2}, {31, 6}, {31, 13}, {27, 15}, {5, 15}, {1, 13}}),
          QColor(100, 125, 160));
    // The docking bay.
    QPainterPath bay;
    bay.addRoundedRect(QRectF(10, 4, 12, 8), 2, 2);
    Metal(p, bay, QColor(40, 55, 80), 0.8);
    // Side pods.
    Metal(p, Polygon({{2, 7}, {8, 5}, {8, 13}, {3, 13}}), QColor(130, 160, 200), 0.8);
    Metal(p, Polygon({{30, 7}, {24, 5}, {24, 13}, {29, 13}}), QColor(130, 160, 200), 0.8);
    const QColor lit = c == 1 ? QColor(120, 255, 160) : QColor(30, 70, 60);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      p.setBrush(lit);
      p.drawRect(QRectF(11.5 + i * 3.5, 13, 2, 1.5));
    }
    if (c == 1) {
      Glow(p, QPointF(16, 8), 4.5, QColor(80, 200, 255, 220));
    }
  });
}

// Rows by gift type: 0-2 shields, 3 instant repair, 4 extra repair, 9 the key;
// rows 5 to 8 are never drawn.
QImage Gifts() {
  return DrawSheet(8, 8, 1, 10, [](QPainter& p, int, int r) {
    if (r <= 4 || r == 9) Metal(p, GiftMark(r, QPointF(4, 4), 3.7), GiftColour(r), 0.7);
  });
}

// Rings around the fighter, one row per shield colour; the middle stays empty.
QImage Shields() {
  return DrawSheet(40, 40, 1, 3, [](QPainter& p, int, int r) {
    const QColor col = kShieldColours[r];
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Tone(col, 0.45), 4.0));
    p.drawEllipse(QPointF(20, 20), 17.5, 17.5);
    p.setPen(QPen(col, 2.2));
    p.drawEllipse(QPointF(20, 20), 17.5, 17.5);
    p.setPen(QPen(Tone(col, 1.6), 1.0));
    p.drawArc(QRectF(2.5, 2.5, 35, 35), 100 * 16, 70 * 16);
    p.drawArc(QRectF(2.5, 2.5, 35, 35), 280 * 16, 40 * 16);
  });
}

}  // namespace

void DrawPlayerSprites(PictureSet& out) {
  out["ObjFighterPict"] = Fighter();
  out["ObjBasePict"] = Base();
  out["ObjGiftPict"] = Gifts();
  out["ShieldPict"] = Shields();
}
