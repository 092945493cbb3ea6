#pragma once
// The enemy sprite sheets, one function per sheet, in sources laid out as the
// kinds are in src/kinds/: PlainKindSprites.cpp draws the plain kinds' sheets
// and each family with logic of its own, the bosses included, has a source
// named after it (HeavySprites.cpp for src/kinds/Heavy.h's kinds,
// SuperEscortsSprites.cpp for src/kinds/SuperEscorts.h's, and so on).
// EnemySprites.cpp puts them in the set in one fixed order. Warm, varied
// colours, the same light from the top left; a sheet with a row per direction
// shows the craft turned to that compass direction (0 up, clockwise, 32
// steps).
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "Art.h"

namespace enemysprites {

// Helpers that the families' sources share.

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

// The plain kinds (src/kinds/PlainKinds.h), in their table's order; the two
// walls share a sheet, as do the two axes.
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
QImage Hammer();
QImage Face();
QImage Vortex();
QImage Light();
QImage Tiger();
QImage Zigzag();
QImage CheckPoint();
QImage Pentagon();
QImage Runner();
QImage Cross();
QImage Crasher();
QImage Sharp();
QImage Harf();
QImage Trident();

// The sleepers.
QImage Hedgehog();
QImage Mine();

// The ball and its fire craft.
QImage BallKind();
QImage Fire();

// The heavy craft and its triangle escorts.
QImage Heavy();
QImage Triangle();

// The area boss's three parts.
QImage BigBoss1();
QImage BigBoss2();
QImage BigBoss3();

// The final boss and its eye.
QImage SuperBoss();
QImage SuperBossOv();

// The final boss's escorts: its shield, minions and divers.
QImage SuperShield();
QImage SuperMinion();
QImage SuperStealth();

// The thorn and its bolt.
QImage Thorn();
QImage Bolt();

// The wave and its leaves.
QImage Wave();
QImage Leaf();

// The pulser and its pulse field.
QImage Pulser();
QImage PulseField();

// The archer and its needles.
QImage Archer();
QImage Needle();

// The jaws and the edge wheel.
QImage Jaws();
QImage EdgeWheel();

}  // namespace enemysprites
