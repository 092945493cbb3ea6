// The sheets of the area boss's three parts: larger, with more parts and
// lights than the other enemies.
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Area boss, first part: an armoured crab with four claws. Row 0 is its
// arrival (the claws unfold as the column grows), row 1 the fight (the claws
// turn and the core burns).
QImage BigBoss1() {
  return DrawSheet(48, 48, 32, 2, [](QPainter& p, int c, int r) {
    const QPointF o(24, 24);
    const bool fighting = r == 1;
    const double unfold = fighting ? 1.0 : c / 31.0;
    const double turn = fighting ? c * 0.25 : 0.0;  // in compass steps: a quarter turn per 32 frames
    for (int k = 0; k < 4; ++k) {
      const double dir = 4 + k * 8 + turn;
      const double reach = 15 + 8.5 * unfold;
      Metal(p, Turned(Polygon({{-4, -10}, {4, -10}, {6, -reach + 6}, {1, -reach}, {-6, -reach + 5}}), o, dir),
            QColor(200, 80, 50), 0.9);
      Metal(p, Turned(Polygon({{-6, -reach + 5}, {-1.5, -reach - 0.5}, {-2, -reach + 8}}), o, dir),
            QColor(235, 205, 175), 0.6);
      Metal(p, Turned(Polygon({{-2, -11}, {2, -11}, {2, -14}, {-2, -14}}), o, dir), QColor(120, 110, 110),
            0.5);
    }
    const QPainterPath shell =
        Polygon(8, [&](int k) { return Polar(o, k % 2 ? 14.5 : 17, k * 45 + turn * 11.25); });
    Metal(p, shell, QColor(170, 60, 40), 1.2);
    for (int k = 0; k < 8; ++k)
      Metal(p, Turned(Polygon({{-2.5, -9}, {2.5, -9}, {1.8, -13}, {-1.8, -13}}), o, k * 4 + 2 + turn),
            QColor(210, 110, 70), 0.5);
    Ball(p, o, 7.5, QColor(120, 40, 30));
    if (fighting) {
      Glow(p, o, 5 + 1.5 * std::sin(c * M_PI / 4), QColor(255, 160, 40));
    } else {
      Glow(p, o, 1.5 + 3.5 * unfold, QColor(200, 90, 30));
    }
    for (int k = 0; k < 4; ++k)
      Dot(p, Polar(o, 11, k * 90 + 45 + turn * 11.25), 1.3,
          fighting && (c / 2 + k) % 4 == 0 ? QColor(255, 250, 200) : QColor(255, 140, 60));
  });
}

// Second part: an octagonal core with four fins, spinning.
QImage BigBoss2() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(16, 16);
    for (int k = 0; k < 4; ++k)
      Metal(p, Turned(Polygon({{-3, -8}, {3, -8}, {1.5, -15}, {-1.5, -15}}), o, c + k * 8),
            QColor(210, 120, 50), 0.8);
    const QPainterPath core = Polygon(8, [&](int k) { return Polar(o, 10, 22.5 + k * 45 + c * 11.25); });
    Metal(p, core, QColor(190, 80, 40), 1.0);
    Glow(p, o, 5.5, QColor(255, 190, 60));
    Dot(p, Polar(o, 7, c * 45), 1.2, QColor(255, 255, 210));
  });
}

// Third part: the bare heart, beating.
QImage BigBoss3() {
  return DrawSheet(16, 16, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    const double beat[4] = {5.5, 6.6, 7.3, 6.2};
    Ball(p, o, beat[c], QColor(220, 70, 40), 0.8);
    Glow(p, o, beat[c] - 1.2, QColor(255, 200, 80));
    p.setPen(QPen(QColor(90, 20, 10), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, beat[c] * 0.55, beat[c] * 0.55);
  });
}

}  // namespace enemysprites
