// The sheets of the heavy craft and its triangle escorts.
#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage Heavy() {
  return DrawSheet(80, 80, 16, 1, [](QPainter& p, int c, int) {
    const QPointF o(40, 40);
    const QPainterPath hull = Polygon(8, [&](int k) { return Polar(o, 37, 22.5 + k * 45); });
    Metal(p, hull, QColor(150, 75, 45), 1.4);
    // Launch bays toward the four diagonals.
    for (int k = 0; k < 4; ++k) {
      const QPointF bay = Polar(o, 24, 45 + k * 90);
      QPainterPath b;
      b.addRoundedRect(QRectF(bay.x() - 6, bay.y() - 6, 12, 12), 2, 2);
      Metal(p, b, QColor(70, 50, 45), 1.0);
      Glow(p, bay, 3.5, (c / 4) % 4 == k ? QColor(255, 200, 60) : QColor(150, 60, 30));
    }
    // Chasing lights round the rim.
    for (int k = 0; k < 16; ++k)
      Dot(p, Polar(o, 32, k * 22.5), 1.3, k == c ? QColor(255, 250, 180) : QColor(110, 40, 20));
    // The dome with its turning radar.
    Ball(p, o, 12, QColor(190, 110, 60));
    Metal(p, Turned(Polygon({{-2, 0}, {2, 0}, {1.5, -11}, {-1.5, -11}}), o, c * 2), QColor(220, 215, 200),
          0.8);
    Ball(p, o, 3.5, QColor(230, 60, 40), 0.8);
  });
}

QImage Triangle() {
  return DrawSheet(16, 16, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8.5);
    Metal(p, Turned(Polygon({{0, -7.2}, {6.3, 3.6}, {-6.3, 3.6}}), o, c * 15 / 11.25), QColor(235, 170, 40));
    Metal(p, Turned(Polygon({{0, 2.8}, {-2.4, -1.4}, {2.4, -1.4}}), o, c * 15 / 11.25), QColor(170, 60, 30),
          0.6);
  });
}

}  // namespace enemysprites
