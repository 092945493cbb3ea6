// The sheets of the archer and its needles.
#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Sixteen-pixel cells in one column with 32 rows: row r is drawn turned to compass direction r, so
// the rows cover a full turn.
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
    // The string is a two-point path across the bow's ends, stroked with the pen set just above
    // and turned with the bow.
    p.drawPath(Turned(Polygon({{-6.2, 3.5}, {6.2, 3.5}}), o, r));
    Metal(p,
          Turned(
              Polygon({{0, -7.5}, {1.2, -4.5}, {0.5, -4.5}, {0.5, 6}, {-0.5, 6}, {-0.5, -4.5}, {-1.2, -4.5}}),
              o, r),
          QColor(230, 220, 200), 0.4);
  });
}

// Only 16 rows, directions 0 to 15, cover half a turn. That is enough because the needle's outline
// is the same when turned half a turn.
QImage Needle() {
  return DrawSheet(16, 16, 1, 16, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Metal(p, Turned(Polygon({{0, -7.6}, {1.3, -2}, {1.3, 2}, {0, 7.6}, {-1.3, 2}, {-1.3, -2}}), o, r),
          QColor(240, 225, 150), 0.6);
    Dot(p, o, 0.9, QColor(255, 90, 60));
  });
}

}  // namespace enemysprites
