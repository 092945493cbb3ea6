// The sheets of the pulser and its pulse field.
#include <QRadialGradient>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Two 16 x 16 frames: column 0 is the dark resting look, and column 1 is the lit look with a glow
// behind, a paler ring and a brighter core.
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

// Eight 128 x 128 cells. The column sets the field's outer radius (54 or 61), and the row moves
// the arcs and widens the inner ring.
QImage PulseField() {
  return DrawSheet(128, 128, 2, 4, [](QPainter& p, int c, int r) {
    const QPointF o(64, 64);
    const double outer = c == 0 ? 54 : 61;
    // The centre is fully transparent and the brightest stop sits at 0.93 before a fade to nothing
    // at the edge, so the field reads as a glowing rim.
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
    // Each cell has its own seed, 900 + 10 r + c (row 2, column 1 uses 921). Each of the nine arcs
    // starts at 0.35 of the radius and takes five steps of 0.12 out to 0.95, turning by up to 14
    // degrees per step.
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
    // The inner ring grows by 0.08 of the radius per row, from 0.6 to 0.84; for column 1, row 3
    // that is 61 x 0.84, about 51.2.
    p.drawEllipse(o, outer * (0.6 + 0.08 * r), outer * (0.6 + 0.08 * r));
  });
}

}  // namespace enemysprites
