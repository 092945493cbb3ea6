// The sheets of the thorn and its bolt.
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

// Eight spikes each take a length of 17 + 4·sin((c+k)·π/4), so lengths run from 13 to 21 and
// repeat every 8 in c + k. Each cell also adds 0.5 to the turn argument, so the crown both turns
// and ripples.
QImage Thorn() {
  return DrawSheet(48, 48, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(24, 24);
    for (int k = 0; k < 8; ++k) {
      const double len = 17 + 4 * std::sin((c + k) * M_PI / 4);
      Metal(p, Turned(Polygon({{-2.4, -7}, {2.4, -7}, {0, -len}}), o, c * 0.5 + k * 4), QColor(215, 190, 130),
            0.7);
    }
    Ball(p, o, 9, QColor(150, 50, 80));
    // Five lights spaced 72 apart, shifted c·11.25 per cell in Polar's angle argument.
    for (int k = 0; k < 5; ++k) Dot(p, Polar(o, 5, k * 72 + c * 11.25), 1.1, QColor(250, 180, 90));
  });
}

QImage Bolt() {
  // One column of 32 rows; the row is the turn argument, so each row shows the bolt at a different
  // heading, with its flame at the tail.
  return DrawSheet(16, 16, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(8, 8);
    Flame(p, Turned(Polygon({{-1.2, 4}, {1.2, 4}, {0, 7.5}}), o, r));
    Metal(p, Turned(Polygon({{0, -7.5}, {2, -1}, {1.2, 4.5}, {-1.2, 4.5}, {-2, -1}}), o, r),
          QColor(215, 190, 130), 0.7);
  });
}

}  // namespace enemysprites
