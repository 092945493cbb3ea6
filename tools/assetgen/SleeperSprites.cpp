// The sheets of the two sleepers: the hedgehog and the mine.
#include <QRadialGradient>
#include <algorithm>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Eight 64 x 64 frames, whose spike length per column comes from tips.
QImage Hedgehog() {
  // Tip radius of the spikes by column (the collision radii of the cycle).
  const double tips[8] = {0, 8, 18, 31, 30, 16, 7, 0};
  return DrawSheet(64, 64, 8, 1, [tips](QPainter& p, int c, int) {
    const QPointF o(32, 32);
    // Full spikes only where the tip exceeds 7: columns 1 to 5. Columns 6 and 7 get short fixed
    // stubs, and column 0 has none.
    if (tips[c] > 7) {
      for (int k = 0; k < 14; ++k) {
        // Every other spike is cut to 0.82 of the length; in column 3 the spikes alternate between
        // 31 and about 25.4.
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
    // Column 0 has closed eyes drawn as lines. Columns 2 to 5, the spiked peak, have red eyes, and
    // columns 1, 6 and 7 have amber ones.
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

// Ten 128 x 128 frames: columns 0 and 1 show the mine, and columns 2 to 9 show its blast, growing
// to the radii in blast.
QImage Mine() {
  const double blast[10] = {0, 0, 10, 20, 29, 37, 45, 53, 59, 58};
  return DrawSheet(128, 128, 10, 1, [blast](QPainter& p, int c, int) {
    const QPointF o(64, 64);
    // The mine frames are a studded ball, with a red glow in column 1 and a dark dot in column 0;
    // they return before any blast drawing.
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
    // For column 5, life is 3/7, about 0.43, so the core stays pale.
    const double life = (c - 2) / 7.0;  // 0 at the first blast frame, 1 at the last
    // A fireball that hollows out into a ring of smoke as it spreads.
    QRadialGradient g(o, r);
    g.setColorAt(
        0.0, life < 0.5 ? QColor(255, 250, 210) : QColor(120, 40, 30, static_cast<int>(255 * (1 - life))));
    // The middle stop moves outward as life grows, so the hot region spreads. The 0.9 cap keeps it
    // below the next stop at 0.92; at life 1 it would otherwise be 0.9 anyway, but the cap guards
    // the order.
    g.setColorAt(std::min(0.9, 0.3 + life * 0.6),
                 life < 0.7 ? QColor(255, 170, 50) : QColor(140, 60, 40, 200));
    // Only the last frame's rim turns smoky brown.
    g.setColorAt(0.92, c == 9 ? QColor(100, 60, 50) : QColor(255, 110, 30));
    g.setColorAt(1.0, QColor(230, 60, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(o, r, r);
    // Each blast frame has its own seed, 700 + c, for its ten sparks, which lie between 0.85 and
    // 1.0 of the radius.
    Rng rng(700 + c);
    for (int k = 0; k < 10; ++k)
      Dot(p, Polar(o, r * rng.Range(0.85, 1.0), rng.Range(0, 360)), 1.5, QColor(255, 230, 140));
  });
}

}  // namespace enemysprites
