// Explosion sheets: 4 x 4 cells. A row is a stage of the blast (0 flash,
// 1 and 2 growth, 3 the fading cloud); the four cells of a row are four looks
// of that stage, so any order of them reads as the same stage.
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"

using namespace art;

namespace {

struct Palette {
  QColor core, mid, outer, smoke;
};

const Palette kFire{QColor(255, 255, 210), QColor(255, 190, 60), QColor(230, 70, 20), QColor(110, 50, 40)};
const Palette kGreen{QColor(240, 255, 220), QColor(150, 255, 90), QColor(40, 170, 60), QColor(40, 90, 60)};
const Palette kBlue{QColor(240, 250, 255), QColor(130, 210, 255), QColor(60, 100, 230), QColor(60, 60, 110)};

void Puff(QPainter& p, QPointF c, double r, QColor inner, QColor outer) {
  QRadialGradient g(c, r, c - QPointF(r * 0.25, r * 0.25));
  g.setColorAt(0.0, inner);
  g.setColorAt(0.55, outer);
  QColor edge = outer;
  edge.setAlpha(0);
  g.setColorAt(1.0, edge);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Debris(QPainter& p, Rng& rng, QPointF c, double dist, int count, double size) {
  for (int i = 0; i < count; ++i) {
    const double a = rng.Range(0, 360);
    const double d = dist * rng.Range(0.8, 1.1);
    const QPointF at = Polar(c, d, a);
    const double s = size * rng.Range(0.7, 1.3);
    QPainterPath bit =
        Turned(Polygon({{0, -s}, {s * 0.8, s * 0.5}, {-s * 0.6, s * 0.7}}), at, rng.Range(0, 32));
    Metal(p, bit, QColor(150, 140, 130), 0.5);
  }
}

void Sparks(QPainter& p, Rng& rng, QPointF c, double dist, int count, QColor col) {
  p.setPen(QPen(col, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < count; ++i) {
    const double a = rng.Range(0, 360);
    const double d = dist * rng.Range(0.75, 1.05);
    p.drawLine(Polar(c, d * 0.8, a), Polar(c, d, a));
  }
}

// One blast centred at c with reach r (half the smaller cell side).
void Blast(QPainter& p, Rng& rng, QPointF c, double r, int stage, const Palette& pal, bool debris) {
  switch (stage) {
    case 0: {  // the flash: a hot core with short rays
      Sparks(p, rng, c, r * 0.75, 6, pal.core);
      Puff(p, c, r * 0.62, QColor(255, 255, 250), pal.core);
      Puff(p, c, r * 0.3, QColor(255, 255, 255), pal.core);
      break;
    }
    case 1: {  // growing fireball
      for (int i = 0; i < 6; ++i) {
        const QPointF at = Polar(c, r * rng.Range(0.1, 0.3), rng.Range(0, 360));
        Puff(p, at, r * rng.Range(0.38, 0.5), pal.mid, pal.outer);
      }
      Puff(p, c, r * 0.42, pal.core, pal.mid);
      Sparks(p, rng, c, r * 0.85, 5, pal.mid);
      break;
    }
    case 2: {  // full size, breaking up, debris flying out
      for (int i = 0; i < 8; ++i) {
        const QPointF at = Polar(c, r * rng.Range(0.2, 0.45), rng.Range(0, 360));
        Puff(p, at, r * rng.Range(0.4, 0.55), pal.outer, Tone(pal.outer, 0.6));
      }
      for (int i = 0; i < 3; ++i) {
        const QPointF at = Polar(c, r * rng.Range(0.0, 0.25), rng.Range(0, 360));
        Puff(p, at, r * rng.Range(0.3, 0.4), pal.core, pal.mid);
      }
      if (debris) Debris(p, rng, c, r * 0.85, 4, std::max(1.2, r * 0.08));
      break;
    }
    default: {  // the fading cloud: dark, broken smoke with embers
      for (int i = 0; i < 7; ++i) {
        const QPointF at = Polar(c, r * rng.Range(0.3, 0.7), rng.Range(0, 360));
        Puff(p, at, r * rng.Range(0.22, 0.36), Tone(pal.smoke, 1.3), pal.smoke);
      }
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 5; ++i) {
        p.setBrush(pal.mid);
        const QPointF at = Polar(c, r * rng.Range(0.2, 0.8), rng.Range(0, 360));
        p.drawEllipse(at, std::max(0.8, r * 0.05), std::max(0.8, r * 0.05));
      }
      if (debris) Debris(p, rng, c, r * 0.95, 3, std::max(1.0, r * 0.06));
      break;
    }
  }
}

QImage Explosion(int cw, int ch, const Palette& pal, std::uint64_t seed, bool debris) {
  return DrawSheet(cw, ch, 4, 4, [&](QPainter& p, int c, int r) {
    Rng rng(seed * 1000 + r * 10 + c);
    const double reach = std::min(cw, ch) / 2.0;
    // A tall cell (the wall's) holds a column of blasts.
    const int blasts = std::max(1, ch / cw);
    for (int b = 0; b < blasts; ++b) {
      const QPointF centre(cw / 2.0, ch * (b + 0.5) / blasts);
      Blast(p, rng, centre, reach, r, pal, debris);
    }
  });
}

}  // namespace

void DrawExplosions(PictureSet& out) {
  out["Explosion16Pict"] = Explosion(16, 16, kFire, 16, false);
  out["Explosion16gPict"] = Explosion(16, 16, kGreen, 17, false);
  out["Explosion32Pict"] = Explosion(32, 32, kFire, 32, true);
  out["Explosion48Pict"] = Explosion(48, 48, kFire, 48, true);
  out["Explosion64Pict"] = Explosion(64, 64, kFire, 64, true);
  out["ExplosionWallPict"] = Explosion(32, 96, kFire, 96, true);
  out["ExplosionFighterPict"] = Explosion(32, 32, kBlue, 33, true);
}
