// The sheets of the ball and its fire craft.
#include <algorithm>
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Four columns of one roll: the seams move a quarter of their cycle per frame.
QImage BallKind() {
  return DrawSheet(48, 48, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    Ball(p, o, 20, QColor(175, 65, 40), 1.2);
    // Panel seams sliding across the sphere as it rolls.
    p.setPen(QPen(QColor(70, 20, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
      // The three seams are a third of a cycle apart. For c = 1 and k = 0 the phase is 0.25, so w
      // = 20 sin(pi/4), about 14.1.
      const double phase = std::fmod(c * 0.25 + k / 3.0, 1.0);
      const double w = 20 * std::sin(phase * M_PI);
      // max keeps the width at 0.5 or more, so a seam at phase 0 is still drawn as a thin line.
      p.drawEllipse(o, std::max(0.5, w), 20.0);
    }
    p.drawLine(QPointF(4, 24), QPointF(44, 24));
    QPainterPath hatch;
    hatch.addRoundedRect(QRectF(18, 34, 12, 7), 2, 2);
    Metal(p, hatch, QColor(90, 80, 80), 0.8);
    // The radius alternates between 3 and 4 from column to column.
    Glow(p, QPointF(24, 37.5), 3 + (c % 2), QColor(255, 120, 40));
  });
}

QImage Fire() {
  return DrawSheet(16, 16, 1, 16, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    // dir = 2r: 16 rows at two compass steps (22.5 degrees) each cover the full turn.
    const double dir = r * 2;
    Flame(p, Turned(Polygon({{-3.8, -2}, {-2.5, 2}, {0, 7.5}, {2.5, 2}, {3.8, -2}}), o, dir));
    // Turned works on paths, so the glow's point is found by turning a small circle around (0,
    // -2.2) and taking the centre of its bounds.
    Glow(p, Turned(Circle(QPointF(0, -2.2), 1), o, dir).boundingRect().center(), 4.4, QColor(255, 140, 30));
  });
}

}  // namespace enemysprites
