// The sheets of the wave and the leaves it splits into.
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage Wave() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    // The top edge is traced left to right and the bottom edge right to left, each 3 px off a
    // centre line that spans one full sine period over x 2..30.
    QPainterPath ribbon;
    // ph advances by π/4 per cell, so the 8 cells loop.
    const double ph = c * M_PI / 4;
    ribbon.moveTo(2, 16 + 5 * std::sin(ph) - 3);
    for (int x = 2; x <= 30; ++x) ribbon.lineTo(x, 16 + 5 * std::sin(ph + (x - 2) * 2 * M_PI / 28) - 3);
    for (int x = 30; x >= 2; --x) ribbon.lineTo(x, 16 + 5 * std::sin(ph + (x - 2) * 2 * M_PI / 28) + 3);
    ribbon.closeSubpath();
    Metal(p, ribbon, QColor(240, 110, 90));
    // x = 16 is (16-2)/28, half a period along the ribbon, hence ph + π: the ball rides the
    // ribbon's centre line.
    Ball(p, QPointF(16, 16 + 5 * std::sin(ph + M_PI)), 4.5, QColor(250, 190, 90));
  });
}

QImage Leaf() {
  // Sixteen cells, each turning the same leaf and its vein by c·2 in the turn argument.
  return DrawSheet(16, 16, 16, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    QPainterPath leaf;
    leaf.moveTo(0, -7);
    // The two cubics meet at the tip (0,-7) and the stem (0,5.5), closing one outline that is
    // symmetric about x = 0.
    leaf.cubicTo(5, -3, 4, 3, 0, 5.5);
    leaf.cubicTo(-4, 3, -5, -3, 0, -7);
    Metal(p, Turned(leaf, o, c * 2), QColor(225, 110, 40), 0.8);
    p.setPen(QPen(QColor(120, 50, 20), 0.8));
    p.drawPath(Turned(Polygon({{0, -6}, {0, 7}}), o, c * 2));
  });
}

}  // namespace enemysprites
