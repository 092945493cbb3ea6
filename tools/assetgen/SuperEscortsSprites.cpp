// The sheets of the final boss's escorts: the shield it throws below itself,
// its minions and its divers.
#include <QRadialGradient>
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// The shield thrown below the boss: a band of force that swells and fades.
QImage SuperShield() {
  return DrawSheet(48, 24, 9, 1, [](QPainter& p, int c, int) {
    const double t = c / 8.0;
    const double w = 14 + 9 * t, h = 5 + 5 * std::sin(t * M_PI);
    const int alpha = static_cast<int>(255 * (1.0 - 0.35 * t));
    QRadialGradient g(QPointF(24, 12), w);
    g.setColorAt(0.0, QColor(255, 240, 255, alpha));
    g.setColorAt(0.6, QColor(240, 110, 210, alpha));
    g.setColorAt(1.0, QColor(160, 40, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(24, 12), w, h + 3);
    p.setPen(QPen(QColor(255, 210, 250), 1.2));
    for (int k = 0; k < 3; ++k) {
      const double x = 24 + (k - 1) * w * 0.5 + (c % 3 - 1) * 2;
      p.drawLine(QPointF(x - 2, 12 - h * 0.5), QPointF(x + 2, 12 + h * 0.5));
    }
  });
}

QImage SuperMinion() {
  return DrawSheet(16, 16, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    for (int k = 0; k < 3; ++k)
      Metal(p, Turned(Polygon({{-1.5, -3}, {2.5, -3}, {1, -7.5}}), o, c * 32.0 / 12 + k * 32.0 / 3),
            QColor(220, 110, 170), 0.6);
    Ball(p, o, 3.6, QColor(200, 80, 150), 0.7);
    Dot(p, o, 1.2, QColor(255, 240, 150));
  });
}

QImage SuperStealth() {
  return DrawSheet(16, 16, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    Metal(p, Turned(Polygon({{0, -7.5}, {5, 5}, {0, 2.5}, {-5, 5}}), o, c * 2), QColor(110, 60, 130));
    Dot(p, o, 1.4, QColor(255, 90, 200));
    CutLines(p, 16, 16, [c](int y) { return (y + 2 * c) % 5 == 0; });
  });
}

}  // namespace enemysprites
