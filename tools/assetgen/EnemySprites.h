#pragma once
// The enemy sprite sheets, one function per sheet, drawn by family in
// EnemySpritesPlain.cpp (the plain kinds of the early areas),
// EnemySpritesOwn.cpp (the first kinds with their own logic) and
// EnemySpritesLate.cpp (the later kinds); EnemySprites.cpp puts them in the
// set in one fixed order. Warm, varied colours, the same light from the top
// left; a sheet with a row per direction shows the craft turned to that
// compass direction (0 up, clockwise, 32 steps).
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "Art.h"

namespace enemysprites {

// A ring between two circles about c.
inline QPainterPath Ring(QPointF c, double outer, double inner) {
  QPainterPath p;
  p.addEllipse(c, outer, outer);
  p.addEllipse(c, inner, inner);
  p.setFillRule(Qt::OddEvenFill);
  return p;
}

// An engine flame, white-hot at its centre.
inline void Flame(QPainter& p, const QPainterPath& flame) {
  const QRectF b = flame.boundingRect();
  QRadialGradient g(b.center(), std::max(b.width(), b.height()) / 1.5);
  g.setColorAt(0.0, QColor(255, 255, 200));
  g.setColorAt(0.5, QColor(255, 180, 40));
  g.setColorAt(1.0, QColor(230, 60, 20));
  art::Fill(p, flame, g);
}

// Plain kinds of the early areas.
QImage Block();
QImage Wheel();
QImage Missile();
QImage Ray();
QImage BigWheel();
QImage Carrier();
QImage Wall();
QImage Tetra();
QImage Areadisp();
QImage Axe();
QImage Stealth();
QImage Msg();

// Kinds with their own logic.
QImage Hedgehog();
QImage Mine();
QImage Hammer();
QImage Face();
QImage Vortex();
QImage Light();
QImage Tiger();
QImage BallKind();
QImage Fire();
QImage Heavy();

// Later kinds.
QImage Triangle();
QImage Zigzag();
QImage EdgeWheel();
QImage Pentagon();
QImage Jaws();
QImage Thorn();
QImage Bolt();
QImage Wave();
QImage Leaf();
QImage Runner();
QImage Cross();
QImage Crasher();
QImage Sharp();
QImage Harf();
QImage Trident();
QImage Pulser();
QImage PulseField();
QImage Archer();
QImage Needle();
QImage CheckPoint();

}  // namespace enemysprites
