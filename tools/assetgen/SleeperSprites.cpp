// Enemy sprite sheets of the first kinds with their own logic.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage Hedgehog() {
  // Tip radius of the spikes by column (the collision radii of the cycle).
  const double tips[8] = {0, 8, 18, 31, 30, 16, 7, 0};
  return DrawSheet(64, 64, 8, 1, [tips](QPainter& p, int c, int) {
    const QPointF o(32, 32);
    if (tips[c] > 7) {
      for (int k = 0; k < 14; ++k) {
        const double len = tips[c] * (k % 2 ? 0.82 : 1.0);
        Metal(p, Turned(Polygon({{-2.8, -4.5}, {2.8, -4.5}, {0, -len}}), o, k * 32.0 / 14 + c * 0.3),
              QColor(235, 215, 160), 0.8);
      }
    } else if (c == 6 || c == 7) {
      for (int k = 0; k < 14; ++k)
        Metal(p, Turned(Polygon({{-1.6, -5}, {1.6, -5}, {0, -(c == 6 ? 8.2 : 7.2)}}), o, k * 32.0 / 14),
              QColor(200, 180, 130), 0.5);
    }
    Ball(p, o, 6.5, QColor(170, 100, 50));
    if (c == 0) {
      p.setPen(QPen(QColor(40, 20, 10), 1));
      p.drawLine(QPointF(28.5, 31), QPointF(30.5, 31));
      p.drawLine(QPointF(33.5, 31), QPointF(35.5, 31));
    } else {
      const QColor eye = c >= 2 && c <= 5 ? QColor(255, 60, 40) : QColor(255, 190, 60);
      Dot(p, QPointF(29.5, 31), 1.2, eye);
      Dot(p, QPointF(34.5, 31), 1.2, eye);
    }
  });
}

QImage Mine() {
  const double blast[10] = {0, 0, 10, 20, 29, 37, 45, 53, 59, 58};
  return DrawSheet(128, 128, 10, 1, [blast](QPainter& p, int c, int) {
    const QPointF o(64, 64);
    if (c <= 1) {
      for (int k = 0; k < 8; ++k)
        Metal(p, Turned(Polygon({{-0.9, -4}, {0.9, -4}, {0.9, -6.5}, {-0.9, -6.5}}), o, k * 4),
              QColor(170, 160, 150), 0.5);
      Ball(p, o, 4.6, QColor(150, 60, 50));
      if (c == 1)
        Glow(p, o, 3.5, QColor(255, 40, 30));
      else
        Dot(p, o, 1.2, QColor(90, 20, 20));
      return;
    }
    const double r = blast[c];
    const double life = (c - 2) / 7.0;  // 0 at the first blast frame, 1 at the last
    // A fireball that hollows out into a ring of smoke as it spreads.
    QRadialGradient g(o, r);
    g.setColorAt(
        0.0, life < 0.5 ? QColor(255, 250, 210) : QColor(120, 40, 30, static_cast<int>(255 * (1 - life))));
    g.setColorAt(std::min(0.9, 0.3 + life * 0.6),
                 life < 0.7 ? QColor(255, 170, 50) : QColor(140, 60, 40, 200));
    g.setColorAt(0.92, c == 9 ? QColor(100, 60, 50) : QColor(255, 110, 30));
    g.setColorAt(1.0, QColor(230, 60, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(o, r, r);
    Rng rng(700 + c);
    for (int k = 0; k < 10; ++k)
      Dot(p, Polar(o, r * rng.Range(0.85, 1.0), rng.Range(0, 360)), 1.5, QColor(255, 230, 140));
  });
}

QImage Hammer() {
  return DrawSheet(48, 48, 32, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    Metal(p, Turned(Polygon({{-1.8, -6}, {1.8, -6}, {1.8, 21}, {-1.8, 21}}), o, c), QColor(150, 90, 50), 0.8);
    Metal(
        p,
        Turned(
            Polygon({{-13, -20}, {13, -20}, {15, -17}, {15, -9}, {13, -6}, {-13, -6}, {-15, -9}, {-15, -17}}),
            o, c),
        QColor(120, 115, 125));
    Metal(p, Turned(Polygon({{-13, -14}, {13, -14}, {13, -12}, {-13, -12}}), o, c), QColor(230, 120, 40),
          0.4);
    Ball(p, Turned(Circle(QPointF(0, 19), 1), o, c).boundingRect().center(), 2.2, QColor(200, 160, 60), 0.5);
  });
}

QImage Face() {
  const double pupil[8] = {-1, -0.5, 0, 0.5, 1, 0.5, 0, -0.5};
  const double mouth[8] = {0.5, 1.2, 2.0, 2.8, 2.0, 1.2, 0.5, 0};
  return DrawSheet(16, 16, 8, 1, [pupil, mouth](QPainter& p, int c, int) {
    QPainterPath face;
    face.addEllipse(QRectF(1.5, 1, 13, 14));
    Metal(p, face, QColor(230, 170, 60));
    const bool blink = c == 7;
    for (double x : {5.2, 10.8}) {
      if (blink) {
        p.setPen(QPen(QColor(60, 30, 10), 1));
        p.drawLine(QPointF(x - 1.5, 6.5), QPointF(x + 1.5, 6.5));
      } else {
        Dot(p, QPointF(x, 6.5), 2, QColor(254, 250, 235));
        Dot(p, QPointF(x + pupil[c], 6.7), 1, QColor(160, 20, 20));
      }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 20));
    p.drawEllipse(QRectF(5, 10.5 - mouth[c] / 2, 6, std::max(1.0, mouth[c])));
  });
}

QImage Vortex() {
  return DrawSheet(32, 32, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(16, 16);
    for (int arm = 0; arm < 3; ++arm) {
      for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        const double ang = arm * 120 + c * 30 + t * 300;
        const double rad = 2 + t * 12.5;
        const QColor col = QColor::fromHsvF(std::fmod(0.92 + t * 0.15, 1.0), 0.8, 0.55 + 0.45 * t);
        Dot(p, Polar(o, rad, ang), 1.2 + 1.6 * t, col);
      }
    }
    Dot(p, o, 3.2, QColor(30, 5, 30));
  });
}

QImage Light() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(16, 16);
    const double pulse = 0.5 + 0.5 * std::sin(c * M_PI / 4);
    p.setPen(QPen(QColor(255, 220, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
      const double len = (k % 2 ? 9 : 12) + 3 * pulse;
      p.drawLine(Polar(o, 6, k * 45 + c * 5.625), Polar(o, len, k * 45 + c * 5.625));
    }
    Glow(p, o, 8 + 2 * pulse, QColor(255, 200, 60));
    Ball(p, o, 4.5, QColor(255, 230, 120), 0.6);
  });
}

QImage Tiger() {
  const double jaw[8] = {0, 0.8, 1.6, 2.4, 3.2, 2.4, 1.6, 0.8};
  return DrawSheet(32, 32, 8, 1, [jaw](QPainter& p, int c, int) {
    // Ears, head, stripes, eyes, and a jaw that works.
    Metal(p, Polygon({{5, 9}, {7, 2}, {12, 6}}), QColor(230, 130, 30), 0.8);
    Metal(p, Polygon({{27, 9}, {25, 2}, {20, 6}}), QColor(230, 130, 30), 0.8);
    QPainterPath head;
    head.addEllipse(QRectF(3, 4, 26, 22));
    Metal(p, head, QColor(235, 140, 35));
    p.setPen(QPen(QColor(30, 15, 5), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
      p.drawLine(QPointF(16, 5.5 + k * 2.5), QPointF(16, 7 + k * 2.5));
      p.drawLine(QPointF(5 + k * 1.5, 10 + k * 3), QPointF(9 + k * 1.5, 12 + k * 3));
      p.drawLine(QPointF(27 - k * 1.5, 10 + k * 3), QPointF(23 - k * 1.5, 12 + k * 3));
    }
    const int glow = 150 + c * 13;
    Dot(p, QPointF(11.5, 13), 2, QColor(glow, 255, 80));
    Dot(p, QPointF(20.5, 13), 2, QColor(glow, 255, 80));
    Dot(p, QPointF(11.5, 13), 0.8, QColor(0, 0, 0));
    Dot(p, QPointF(20.5, 13), 0.8, QColor(0, 0, 0));
    QPainterPath muzzle;
    muzzle.addEllipse(QRectF(10, 16, 12, 7 + jaw[c]));
    Metal(p, muzzle, QColor(245, 230, 200), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 20, 20));
    p.drawEllipse(QRectF(13, 20, 6, 1 + jaw[c]));
    Dot(p, QPointF(16, 17.5), 1.3, QColor(60, 20, 20));
  });
}

QImage BallKind() {
  return DrawSheet(48, 48, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    Ball(p, o, 20, QColor(175, 65, 40), 1.2);
    // Panel seams sliding across the sphere as it rolls.
    p.setPen(QPen(QColor(70, 20, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
      const double phase = std::fmod(c * 0.25 + k / 3.0, 1.0);
      const double w = 20 * std::sin(phase * M_PI);
      p.drawEllipse(o, std::max(0.5, w), 20.0);
    }
    p.drawLine(QPointF(4, 24), QPointF(44, 24));
    QPainterPath hatch;
    hatch.addRoundedRect(QRectF(18, 34, 12, 7), 2, 2);
    Metal(p, hatch, QColor(90, 80, 80), 0.8);
    Glow(p, QPointF(24, 37.5), 3 + (c % 2), QColor(255, 120, 40));
  });
}

QImage Fire() {
  return DrawSheet(16, 16, 1, 16, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    const double dir = r * 2;
    Flame(p, Turned(Polygon({{-3.8, -2}, {-2.5, 2}, {0, 7.5}, {2.5, 2}, {3.8, -2}}), o, dir));
    Glow(p, Turned(Circle(QPointF(0, -2.2), 1), o, dir).boundingRect().center(), 4.4, QColor(255, 140, 30));
  });
}

QImage Heavy() {
  return DrawSheet(80, 80, 16, 1, [](QPainter& p, int c, int) {
    const QPointF o(40, 40);
    QPainterPath hull;
    for (int k = 0; k < 8; ++k) {
      const QPointF pt = Polar(o, 37, 22.5 + k * 45);
      if (k == 0)
        hull.moveTo(pt);
      else
        hull.lineTo(pt);
    }
    hull.closeSubpath();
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

}  // namespace enemysprites
