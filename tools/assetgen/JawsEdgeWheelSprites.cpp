// The sheets of the jaws and the edge wheel.
#include <QTransform>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage EdgeWheel() {
  return DrawSheet(32, 32, 8, 5, [](QPainter& p, int c, int r) {
    const QPointF o(16, 16);
    const double edge = r * 1.5;
    if (r > 0) {
      for (int k = 0; k < 8; ++k) {
        Metal(p,
              Turned(Polygon({{-3, -9.5}, {3, -9.5}, {0.8, -10 - edge}, {-0.8, -10 - edge}}), o,
                     c * 0.5 + k * 4),
              QColor(220, 210, 200), 0.6);
      }
    }
    Metal(p, Ring(o, 10.5, 6), QColor(200, 90, 40));
    for (int k = 0; k < 4; ++k)
      Metal(p, Turned(Polygon({{-1.2, -3}, {1.2, -3}, {1, -7}, {-1, -7}}), o, c * 0.5 + k * 8),
            QColor(150, 140, 130), 0.5);
    Ball(p, o, 3.2, QColor(230, 160, 60), 0.6);
  });
}

// A toothed head seen from above, turned to its heading (row); its two jaws
// form the snout when shut and swing apart sideways as it opens (column).
QImage Jaws() {
  return DrawSheet(64, 64, 5, 32, [](QPainter& p, int c, int r) {
    const QPointF o(32, 32);
    Metal(p, Turned(Polygon({{-6, 18}, {0, 29}, {6, 18}}), o, r), QColor(150, 40, 60), 0.8);
    QPainterPath body;
    body.addEllipse(QRectF(-14, -6, 28, 28));
    Metal(p, Turned(body, o, r), QColor(170, 50, 70));
    // The open mouth behind the jaws.
    if (c > 0) {
      QPainterPath mouth;
      mouth.addEllipse(QRectF(-3 - c * 2.2, -18, 6 + c * 4.4, 22));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(90, 10, 20));
      p.drawPath(Turned(mouth, o, r));
    }
    for (int side = -1; side <= 1; side += 2) {
      QTransform t;
      t.translate(side * 11, 2);
      t.rotate(side * c * 9.0);
      t.translate(-side * 11, -2);
      const double m = side;
      QPainterPath jaw =
          t.map(Polygon({{m * 0.3, 3}, {m * 13, 2}, {m * 11, -9}, {m * 4, -20}, {m * 0.3, -24}}));
      Metal(p, Turned(jaw, o, r), QColor(200, 75, 85));
      for (int k = 0; k < 4; ++k) {
        const double y = -20 + k * 5.5;
        QPainterPath tooth = t.map(Polygon({{m * 0.4, y}, {-m * 2.4, y + 1.6}, {m * 0.4, y + 3.2}}));
        Metal(p, Turned(tooth, o, r), QColor(250, 245, 235), 0.4);
      }
    }
    for (int side = -1; side <= 1; side += 2)
      Glow(p, Turned(Circle(QPointF(side * 8, 8), 1), o, r).boundingRect().center(), 2.6,
           QColor(255, 220, 50));
  });
}

}  // namespace enemysprites
