// Enemy sprite sheets of the later kinds.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage Triangle() {
  return DrawSheet(16, 16, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8.5);
    Metal(p, Turned(Polygon({{0, -7.2}, {6.3, 3.6}, {-6.3, 3.6}}), o, c * 15 / 11.25), QColor(235, 170, 40));
    Metal(p, Turned(Polygon({{0, 2.8}, {-2.4, -1.4}, {2.4, -1.4}}), o, c * 15 / 11.25), QColor(170, 60, 30),
          0.6);
  });
}

QImage Zigzag() {
  return DrawSheet(16, 16, 2, 32, [](QPainter& p, int c, int r) {
    const QPointF o(8, 8);
    if (c == 0) {
      Flame(p, Turned(Polygon({{-1.5, 4.5}, {1.5, 4.5}, {0, 7.8}}), o, r));
      Metal(p, Turned(Polygon({{0, -7}, {3, 4.5}, {0, 3}, {-3, 4.5}}), o, r), QColor(175, 185, 50));
    } else {
      Metal(p, Turned(Polygon({{0, -6}, {6.5, 2}, {2, 1}, {0, 5}, {-2, 1}, {-6.5, 2}}), o, r),
            QColor(175, 185, 50));
      Dot(p, Turned(Circle(QPointF(0, -1), 1), o, r).boundingRect().center(), 1.2, QColor(255, 90, 40));
    }
  });
}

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

QImage Pentagon() {
  return DrawSheet(16, 16, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8.3);
    QPainterPath outer, inner;
    for (int k = 0; k < 5; ++k) {
      const QPointF a = Polar(o, 7.2, c * 9 + k * 72), b = Polar(o, 3.2, c * 9 + 36 + k * 72);
      if (k == 0) {
        outer.moveTo(a);
        inner.moveTo(b);
      } else {
        outer.lineTo(a);
        inner.lineTo(b);
      }
    }
    outer.closeSubpath();
    inner.closeSubpath();
    Metal(p, outer, QColor(230, 140, 50));
    Metal(p, inner, QColor(150, 50, 60), 0.6);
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

QImage Thorn() {
  return DrawSheet(48, 48, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    for (int k = 0; k < 8; ++k) {
      const double len = 17 + 4 * std::sin((c + k) * M_PI / 4);
      Metal(p, Turned(Polygon({{-2.4, -7}, {2.4, -7}, {0, -len}}), o, c * 0.5 + k * 4), QColor(215, 190, 130),
            0.7);
    }
    Ball(p, o, 9, QColor(150, 50, 80));
    for (int k = 0; k < 5; ++k) Dot(p, Polar(o, 5, k * 72 + c * 11.25), 1.1, QColor(250, 180, 90));
  });
}

QImage Bolt() {
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Flame(p, Turned(Polygon({{-1.2, 4}, {1.2, 4}, {0, 7.5}}), o, r));
    Metal(p, Turned(Polygon({{0, -7.5}, {2, -1}, {1.2, 4.5}, {-1.2, 4.5}, {-2, -1}}), o, r),
          QColor(215, 190, 130), 0.7);
  });
}

QImage Wave() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    QPainterPath ribbon;
    const double ph = c * M_PI / 4;
    ribbon.moveTo(2, 16 + 5 * std::sin(ph) - 3);
    for (int x = 2; x <= 30; ++x) ribbon.lineTo(x, 16 + 5 * std::sin(ph + (x - 2) * 2 * M_PI / 28) - 3);
    for (int x = 30; x >= 2; --x) ribbon.lineTo(x, 16 + 5 * std::sin(ph + (x - 2) * 2 * M_PI / 28) + 3);
    ribbon.closeSubpath();
    Metal(p, ribbon, QColor(240, 110, 90));
    Ball(p, QPointF(16, 16 + 5 * std::sin(ph + M_PI)), 4.5, QColor(250, 190, 90));
  });
}

QImage Leaf() {
  return DrawSheet(16, 16, 16, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    QPainterPath leaf;
    leaf.moveTo(0, -7);
    leaf.cubicTo(5, -3, 4, 3, 0, 5.5);
    leaf.cubicTo(-4, 3, -5, -3, 0, -7);
    Metal(p, Turned(leaf, o, c * 2), QColor(225, 110, 40), 0.8);
    p.setPen(QPen(QColor(120, 50, 20), 0.8));
    p.drawPath(Turned(Polygon({{0, -6}, {0, 7}}), o, c * 2));
  });
}

QImage Runner() {
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Flame(p, Turned(Polygon({{-1.5, 4}, {1.5, 4}, {0, 7.6}}), o, r));
    Metal(p, Turned(Polygon({{0, -7}, {6, 4}, {2, 2.5}, {0, 5}, {-2, 2.5}, {-6, 4}}), o, r),
          QColor(225, 80, 50));
    Dot(p, Turned(Circle(QPointF(0, -1.5), 1), o, r).boundingRect().center(), 1.1, QColor(255, 230, 120));
  });
}

QImage Cross() {
  return DrawSheet(48, 48, 7, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    const double tilt = (c - 3) * 12.0 / 11.25;
    Metal(p,
          Turned(Polygon({{-3.5, -20},
                          {3.5, -20},
                          {3.5, -7},
                          {16, -7},
                          {16, 0},
                          {3.5, 0},
                          {3.5, 21},
                          {-3.5, 21},
                          {-3.5, 0},
                          {-16, 0},
                          {-16, -7},
                          {-3.5, -7}}),
                 o, tilt),
          QColor(160, 70, 150));
    Metal(p, Turned(Polygon({{0, -8.5}, {4.5, -3.5}, {0, 1.5}, {-4.5, -3.5}}), o, tilt), QColor(245, 200, 70),
          0.7);
  });
}

// A huge ram with a spinning drill at its nose, heading down.
QImage Crasher() {
  return DrawSheet(128, 128, 8, 1, [](QPainter& p, int c, int) {
    Metal(p, Polygon({{14, 10}, {114, 10}, {124, 40}, {100, 86}, {28, 86}, {4, 40}}), QColor(140, 55, 40),
          1.5);
    Metal(p, Polygon({{34, 16}, {94, 16}, {102, 40}, {88, 72}, {40, 72}, {26, 40}}), QColor(180, 90, 50),
          1.0);
    for (int x : {16, 102}) {
      QPainterPath pod;
      pod.addRoundedRect(QRectF(x, 14, 10, 28), 3, 3);
      Metal(p, pod, QColor(110, 100, 100));
      Glow(p, QPointF(x + 5, 12), 4 + (c % 2), QColor(255, 140, 40));
    }
    // The drill: a cone with bands that run toward its tip.
    QPainterPath drill = Polygon({{44, 80}, {84, 80}, {64, 124}});
    Metal(p, drill, QColor(200, 195, 185), 1.2);
    p.save();
    p.setClipPath(drill);
    p.setPen(QPen(QColor(90, 80, 80), 2.2));
    for (int k = -1; k < 6; ++k) {
      const double y = 80 + (k * 8 + c) * 1.0 * 44 / 40;
      p.drawLine(QPointF(40, y), QPointF(88, y + 8));
    }
    p.restore();
    Ball(p, QPointF(64, 44), 9, QColor(230, 80, 40));
    Glow(p, QPointF(64, 44), 5, QColor(255, 220, 120));
  });
}

QImage Sharp() {
  return DrawSheet(16, 16, 1, 16, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Metal(p, Turned(Polygon({{0, -7.5}, {2.6, 0}, {0, 7.5}, {-2.6, 0}}), o, r), QColor(220, 120, 110), 0.7);
    Dot(p, o, 1.2, QColor(255, 240, 200));
  });
}

QImage Harf() {
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    QPainterPath moon;
    moon.moveTo(-7, 1);
    moon.cubicTo(-6, -9, 6, -9, 7, 1);
    moon.cubicTo(4, -3, -4, -3, -7, 1);
    Metal(p, Turned(moon, o, r), QColor(240, 190, 60), 0.8);
    Dot(p, Turned(Circle(QPointF(0, -4), 1), o, r).boundingRect().center(), 1.1, QColor(200, 40, 30));
  });
}

QImage Trident() {
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Metal(p, Turned(Polygon({{-1, -2}, {1, -2}, {1, 7.5}, {-1, 7.5}}), o, r), QColor(170, 110, 60), 0.6);
    Metal(p, Turned(Polygon({{-5.5, -3}, {5.5, -3}, {5.5, -1}, {-5.5, -1}}), o, r), QColor(200, 150, 70),
          0.6);
    for (double x : {-4.5, 0.0, 4.5})
      Metal(p, Turned(Polygon({{x - 1.1, -2}, {x + 1.1, -2}, {x, x == 0 ? -7.8 : -6.5}}), o, r),
            QColor(230, 200, 110), 0.5);
  });
}

QImage Pulser() {
  return DrawSheet(16, 16, 2, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    if (c == 1) Glow(p, o, 7.8, QColor(255, 80, 200));
    p.setPen(QPen(c == 1 ? QColor(255, 200, 250) : QColor(150, 60, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, 6.3, 6.3);
    Ball(p, o, 4.2, c == 1 ? QColor(255, 120, 210) : QColor(170, 60, 130));
  });
}

QImage PulseField() {
  return DrawSheet(128, 128, 2, 4, [](QPainter& p, int c, int r) {
    const QPointF o(64, 64);
    const double outer = c == 0 ? 54 : 61;
    QRadialGradient g(o, outer);
    g.setColorAt(0.0, QColor(255, 120, 220, 0));
    g.setColorAt(0.55, QColor(255, 90, 200, c == 0 ? 120 : 90));
    g.setColorAt(0.93, QColor(255, 170, 240, 255));
    g.setColorAt(1.0, QColor(255, 120, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(o, outer, outer);
    // Crackling arcs, differently placed on each row.
    Rng rng(900 + r * 10 + c);
    p.setPen(QPen(QColor(255, 230, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 9; ++k) {
      const double a = rng.Range(0, 360);
      QPointF from = Polar(o, outer * 0.35, a);
      for (int s = 1; s <= 5; ++s) {
        const QPointF to = Polar(o, outer * (0.35 + s * 0.12), a + rng.Range(-14, 14));
        p.drawLine(from, to);
        from = to;
      }
    }
    p.setPen(QPen(QColor(255, 200, 250), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, outer * (0.6 + 0.08 * r), outer * (0.6 + 0.08 * r));
  });
}

QImage Archer() {
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8.5);
    QPainterPath bow;
    bow.moveTo(-7, 3);
    bow.cubicTo(-5, -5, 5, -5, 7, 3);
    bow.lineTo(5.5, 4);
    bow.cubicTo(3.5, -2.5, -3.5, -2.5, -5.5, 4);
    bow.closeSubpath();
    Metal(p, Turned(bow, o, r), QColor(200, 120, 50), 0.7);
    p.setPen(QPen(QColor(250, 230, 190), 0.7));
    p.drawPath(Turned(Polygon({{-6.2, 3.5}, {6.2, 3.5}}), o, r));
    Metal(p,
          Turned(
              Polygon({{0, -7.5}, {1.2, -4.5}, {0.5, -4.5}, {0.5, 6}, {-0.5, 6}, {-0.5, -4.5}, {-1.2, -4.5}}),
              o, r),
          QColor(230, 220, 200), 0.4);
  });
}

QImage Needle() {
  return DrawSheet(16, 16, 1, 16, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Metal(p, Turned(Polygon({{0, -7.6}, {1.3, -2}, {1.3, 2}, {0, 7.6}, {-1.3, 2}, {-1.3, -2}}), o, r),
          QColor(240, 225, 150), 0.6);
    Dot(p, o, 0.9, QColor(255, 90, 60));
  });
}

QImage CheckPoint() {
  return DrawSheet(16, 16, 2, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    if (c == 1) Glow(p, o, 8, QColor(255, 220, 60));
    Metal(p, Polygon({{8, 0.8}, {15.2, 8}, {8, 15.2}, {0.8, 8}}), QColor(230, 180, 50));
    Metal(p, Polygon({{8, 4}, {12, 8}, {8, 12}, {4, 8}}),
          c == 1 ? QColor(255, 250, 200) : QColor(140, 90, 30), 0.6);
  });
}

}  // namespace enemysprites
