// The sheets of the final boss and of the eye it draws over itself: larger,
// with more parts and lights than the other enemies.
#include <QRadialGradient>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

namespace {

// The final boss: a fortress of six armoured petals around the eye socket.
void SuperBossBody(QPainter& p, double lights) {
  const QPointF o(64, 64);
  for (int k = 0; k < 6; ++k) {
    const double dir = k * 32.0 / 6;
    Metal(p, Turned(Polygon({{-14, -22}, {14, -22}, {22, -44}, {10, -61}, {-10, -61}, {-22, -44}}), o, dir),
          QColor(150, 55, 100), 1.4);
    Metal(p, Turned(Polygon({{-7, -30}, {7, -30}, {10, -46}, {0, -55}, {-10, -46}}), o, dir),
          QColor(200, 90, 140), 0.9);
    Glow(p, Turned(Circle(QPointF(0, -44), 1), o, dir).boundingRect().center(), 3 + 2 * lights,
         QColor(255, 120, 60));
  }
  for (int k = 0; k < 6; ++k) {
    const double dir = (k + 0.5) * 32.0 / 6;
    Metal(p, Turned(Polygon({{-5, -24}, {5, -24}, {3, -40}, {-3, -40}}), o, dir), QColor(110, 100, 110), 0.8);
  }
  Ball(p, o, 27, QColor(120, 40, 80), 1.4);
  p.setPen(QPen(QColor(230, 160, 200), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(o, 22, 22);
  // The eye's socket: dark, so the eye sheet drawn over it stands out.
  Dot(p, o, 17, QColor(25, 5, 15));
  for (int k = 0; k < 12; ++k)
    Dot(p, Polar(o, 24.5, k * 30), 1.3, lights > 0.5 ? QColor(255, 220, 120) : QColor(120, 60, 60));
}

}  // namespace

// Cells 0 to 14 show the boss taking shape out of a flash; cell 15 is the
// finished fortress.
QImage SuperBoss() {
  return DrawSheet(128, 128, 16, 1, [](QPainter& p, int c, int) {
    const QPointF o(64, 64);
    if (c == 15) {
      SuperBossBody(p, 1.0);
      return;
    }
    const double grow = (c + 1) / 16.0;
    p.save();
    p.setClipPath(Circle(o, 6 + 58 * grow));
    SuperBossBody(p, 0.0);
    p.restore();
    // The edge of the materialising field.
    p.setPen(QPen(QColor(255, 190, 240), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, 6 + 58 * grow, 6 + 58 * grow);
    Glow(p, o, 10 * (1 - grow) + 4, QColor(255, 150, 230));
  });
}

// The eye: one column per direction it looks in, row 0 dark, row 1 lit.
QImage SuperBossOv() {
  return DrawSheet(32, 32, 32, 2, [](QPainter& p, int c, int r) {
    const QPointF o(16, 16);
    const bool lit = r == 1;
    QRadialGradient white(o, 14, o - QPointF(4, 4));
    white.setColorAt(0, lit ? QColor(255, 240, 230) : QColor(150, 120, 120));
    white.setColorAt(1, lit ? QColor(230, 120, 110) : QColor(70, 40, 45));
    p.setPen(QPen(QColor(40, 5, 15), 1.2));
    p.setBrush(white);
    p.drawEllipse(o, 14, 14);
    const QPointF iris = Polar(o, 6, c * 11.25);
    Ball(p, iris, 6.5, lit ? QColor(255, 80, 30) : QColor(130, 40, 30), 0.8);
    Dot(p, iris, 2.8, QColor(15, 0, 0));
    Dot(p, iris + QPointF(-1.6, -1.8), 1.1, lit ? QColor(255, 255, 220) : QColor(200, 170, 170));
  });
}

}  // namespace enemysprites
