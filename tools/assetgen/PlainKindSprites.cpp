// The sheets of the plain kinds, in the order of their table (kPlainKinds).
#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "EnemySprites.h"

using namespace art;

namespace enemysprites {

QImage Block() {
  return DrawSheet(16, 16, 2, 1, [](QPainter& p, int c, int) {
    QPainterPath box;
    box.addRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    Metal(p, box, QColor(200, 110, 50));
    QPainterPath inner;
    inner.addRect(QRectF(4.5, 4.5, 7, 7));
    Metal(p, inner, QColor(150, 80, 40), 0.8);
    for (QPointF r : {QPointF(3.5, 3.5), QPointF(12.5, 3.5), QPointF(3.5, 12.5), QPointF(12.5, 12.5)})
      Dot(p, r, 0.9, QColor(240, 200, 150));
    // Column 1 puts a red glow over the centre, and column 0 leaves only a small dark dot there,
    // so the two frames differ only in the core.
    if (c == 1)
      Glow(p, QPointF(8, 8), 4.5, QColor(255, 60, 30));
    else
      Dot(p, QPointF(8, 8), 1.8, QColor(90, 30, 20));
  });
}

QImage Wheel() {
  return DrawSheet(16, 16, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    Metal(p, Ring(o, 7.2, 4.6), QColor(210, 60, 40));
    p.setPen(QPen(QColor(200, 190, 170), 1.4));
    // The four spokes are 90 degrees apart and advance 22.5 degrees a frame, so four frames turn
    // them 90 degrees and a fifth would match frame 0; the loop has no jump.
    for (int k = 0; k < 4; ++k) p.drawLine(Polar(o, 2, c * 22.5 + k * 90), Polar(o, 5, c * 22.5 + k * 90));
    for (int k = 0; k < 4; ++k) Dot(p, Polar(o, 5.9, c * 22.5 + 45 + k * 90), 0.9, QColor(255, 210, 120));
    Ball(p, o, 2.4, QColor(230, 170, 60), 0.7);
  });
}

QImage Missile() {
  // Columns are four flame frames and rows are the 32 headings; every part is turned by r steps
  // about the cell centre, with the nose pointing up before the turn.
  return DrawSheet(16, 16, 4, 32, [](QPainter& p, int c, int r) {
    const QPointF o(8, 8);
    // Tail flame length for each column; played in turn, the columns alternate short and long
    // flames.
    const double flame[4] = {2.0, 3.6, 2.6, 4.2};
    Flame(p, Turned(Polygon({{-1.8, 5}, {1.8, 5}, {0, 5 + flame[c]}}), o, r));
    Metal(p, Turned(Polygon({{-3.6, 5.6}, {3.6, 5.6}, {1.8, 2.5}, {-1.8, 2.5}}), o, r), QColor(200, 60, 40),
          0.7);
    Metal(p, Turned(Polygon({{0, -7}, {1.9, -4}, {1.9, 4.5}, {-1.9, 4.5}, {-1.9, -4}}), o, r),
          QColor(225, 220, 205), 0.7);
    Metal(p, Turned(Polygon({{0, -7}, {1.6, -4.4}, {-1.6, -4.4}}), o, r), QColor(230, 70, 40), 0.5);
  });
}

QImage Ray() {
  // One column of 32 rows: row r is the craft turned r steps of 11.25 degrees about the cell
  // centre.
  return DrawSheet(32, 32, 1, 32, [](QPainter& p, int, int r) {
    const QPointF o(16, 16);
    Metal(
        p,
        Turned(
            Polygon(
                {{0, -12}, {5, -4}, {14, 6}, {6, 5}, {3, 11}, {0, 8}, {-3, 11}, {-6, 5}, {-14, 6}, {-5, -4}}),
            o, r),
        QColor(190, 60, 140));
    Metal(p, Turned(Polygon({{0, -9}, {3, -2}, {0, 6}, {-3, -2}}), o, r), QColor(230, 120, 180), 0.7);
    // Turning a unit circle about o and taking its bounding box's centre gives where the point (0,
    // -3) lands after the turn, and the glow is placed there unrotated; the jewels and eyes below
    // are placed the same way.
    Glow(p, Turned(Circle(QPointF(0, -3), 1), o, r).boundingRect().center(), 2.6, QColor(255, 200, 60));
  });
}

QImage BigWheel() {
  return DrawSheet(32, 32, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(16, 16);
    // a is the frame's angle in degrees, 7.5 per frame: eight frames make 60 degrees, a whole
    // multiple of both the 30-degree tooth spacing and the 60-degree spoke spacing, so the spin
    // loops cleanly.
    const double a = c * 7.5;
    Metal(p, Ring(o, 14.5, 10.5), QColor(180, 120, 50));
    for (int k = 0; k < 12; ++k) {
      QPainterPath tooth =
          Turned(Polygon({{-1.5, -14}, {1.5, -14}, {1, -15.6}, {-1, -15.6}}), o, (a + k * 30) / 11.25);
      Metal(p, tooth, QColor(200, 150, 70), 0.5);
    }
    for (int k = 0; k < 6; ++k) {
      Metal(p, Turned(Polygon({{-1.4, -4}, {1.4, -4}, {1.1, -10.8}, {-1.1, -10.8}}), o, (a + k * 60) / 11.25),
            QColor(150, 140, 130), 0.6);
    }
    Ball(p, o, 5, QColor(200, 90, 40));
    Glow(p, o, 3, QColor(255, 160, 40));
  });
}

QImage Carrier() {
  return DrawSheet(16, 16, 1, 11, [](QPainter& p, int, int r) {
    QPainterPath hull;
    hull.addRoundedRect(QRectF(1.5, 3, 13, 10), 4.5, 4.5);
    Metal(p, hull, QColor(200, 140, 60));
    Metal(p, Polygon({{3, 3.5}, {5, 0.8}, {11, 0.8}, {13, 3.5}}), QColor(160, 100, 40), 0.7);
    QPainterPath window;
    window.addRoundedRect(QRectF(4.5, 5, 7, 6), 1.5, 1.5);
    if ((r >= 1 && r <= 5) || r == 10) {
      // A sure gift shows in the window with the look it will have: row = gift type + 1.
      Metal(p, window, QColor(45, 45, 60), 0.8);
      // Rows 1 to 5 give types 0 to 4, and row 10 gives type 9.
      const int gift = r - 1;
      Metal(p, GiftMark(gift, QPointF(8, 8), 2.6), GiftColour(gift), 0.4);
    } else {
      // No sure gift: a closed hatch (rows 6 to 9 are never shown).
      Metal(p, window, QColor(110 + 10 * std::max(0, r - 5), 105, 100), 0.8);
      p.setPen(QPen(QColor(60, 55, 50), 0.8));
      p.drawLine(QPointF(4.8, 8), QPointF(11.2, 8));
    }
  });
}

// A barrier of armour plates with spikes on the side it moves toward and a
// channel of light running along it (a full cycle over the 8 frames).
QImage Wall() {
  return DrawSheet(16, 96, 8, 2, [](QPainter& p, int c, int r) {
    // x0 moves the 11 px plates away from the spike side: right-facing plates span 1.5 to 12.5 and
    // left-facing ones 3.5 to 14.5, so each meets its spike bases.
    const bool right = r == 0;
    const double x0 = right ? 1.5 : 3.5;
    for (int k = 0; k < 8; ++k) {
      const double y = 6 + k * 12;
      QPainterPath spike = right ? Polygon({{12.5, y - 3.5}, {15.6, y}, {12.5, y + 3.5}})
                                 : Polygon({{3.5, y - 3.5}, {0.4, y}, {3.5, y + 3.5}});
      Metal(p, spike, QColor(215, 205, 185), 0.6);
    }
    for (int k = 0; k < 4; ++k) {
      QPainterPath plate;
      plate.addRoundedRect(QRectF(x0, 0.5 + k * 23.75, 11, 23), 1.5, 1.5);
      Metal(p, plate, k % 2 ? QColor(165, 65, 45) : QColor(150, 55, 40));
      for (QPointF rv : {QPointF(x0 + 2, 3 + k * 23.75), QPointF(x0 + 9, 3 + k * 23.75),
                         QPointF(x0 + 2, 21 + k * 23.75), QPointF(x0 + 9, 21 + k * 23.75)})
        Dot(p, rv, 0.7, QColor(235, 190, 140));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 12, 8));
    p.drawRect(QRectF(x0 + 4, 2, 3, 92));
    for (int k = 0; k < 4; ++k) {
      // Four lights 24 px apart move 3 px a frame, down in row 0 and up in row 1. Eight frames
      // move them 24 px, one spacing, so the loop closes, and fmod wraps the sum into 0 to 96. For
      // example, row 0 with k 3 in frame 7 gives 72 + 21 + 24 = 117, which is drawn at 21.
      const double y = std::fmod(k * 24 + (right ? c * 3 : 24 - c * 3) + 24, 96.0);
      Glow(p, QPointF(x0 + 5.5, y), 3.2, QColor(255, 150, 40));
    }
  });
}

// A tetrahedron seen from fifteen angles, each in its own warm colour.
QImage Tetra() {
  return DrawSheet(32, 32, 1, 15, [](QPainter& p, int, int r) {
    struct V {
      double x, y, z;
    };
    // These are the corners of a regular tetrahedron on the unit sphere, with vertex 0 straight up
    // along y.
    const V base[4] = {{0, 1, 0}, {0.943, -0.333, 0}, {-0.471, -0.333, 0.816}, {-0.471, -0.333, -0.816}};
    // Yaw steps 24 degrees per row, so the 15 rows go once round; pitch cycles through 20, 34, 48,
    // 62 and 76 degrees every five rows.
    const double yaw = r * 24.0 * M_PI / 180.0, pitch = (20 + (r % 5) * 14) * M_PI / 180.0;
    V v[4];
    for (int i = 0; i < 4; ++i) {
      const V a = base[i];
      const double x1 = a.x * std::cos(yaw) + a.z * std::sin(yaw),
                   z1 = -a.x * std::sin(yaw) + a.z * std::cos(yaw);
      const double y2 = a.y * std::cos(pitch) - z1 * std::sin(pitch),
                   z2 = a.y * std::sin(pitch) + z1 * std::cos(pitch);
      // The turned corner is projected by scaling x and y by 13 about (16, 17), with y flipped
      // because screen y grows downward; z is kept only for sorting.
      v[i] = {16 + x1 * 13, 17 - y2 * 13, z2};
    }
    const int faces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}};
    // Hue examples: row 3 gives 69 mod 60 = 9, plus 330, giving 339, and row 1 gives 23. Every row
    // lands within 330 to 359 or 0 to 59, the reds through yellows.
    const QColor hue = QColor::fromHsv(((r * 23) % 60 + (r % 3 == 0 ? 330 : 0)) % 360, 190, 230);
    struct F {
      double depth;
      int i;
      double light;
    };
    std::array<F, 4> order;
    for (int f = 0; f < 4; ++f) {
      const V &a = v[faces[f][0]], &b = v[faces[f][1]], &c = v[faces[f][2]];
      // nz is the 2D cross product of two projected edges; its sign gives the face's winding on
      // screen, and a negative value marks a face turned away.
      const double nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      const double depth = (a.z + b.z + c.z) / 3;
      // Light from the top left: brighter for faces whose centre sits up-left.
      const double cx = (a.x + b.x + c.x) / 3 - 16, cy = (a.y + b.y + c.y) / 3 - 17;
      // Faces turned away get depth -1e9, so the sort puts them first and the loop below skips
      // them.
      order[f] = {nz < 0 ? -1e9 : depth, f, 1.0 - (cx + cy) / 30.0};
    }
    // Painter's order: faces are drawn from the lowest mean z to the highest, so the highest-z
    // face ends up on top.
    std::sort(order.begin(), order.end(), [](const F& a, const F& b) { return a.depth < b.depth; });
    for (const F& f : order) {
      if (f.depth < -1e8) continue;
      const V &a = v[faces[f.i][0]], &b = v[faces[f.i][1]], &c = v[faces[f.i][2]];
      QPainterPath tri = Polygon({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}});
      p.setPen(QPen(Outline(hue), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Tone(hue, std::clamp(f.light, 0.45, 1.5)));
      p.drawPath(tri);
    }
    Glow(p, QPointF(v[0].x, v[0].y), 2.2, QColor(255, 230, 150));
  });
}

QImage Areadisp() {
  return DrawSheet(48, 48, 1, 10, [](QPainter& p, int, int r) {
    const QPainterPath plate = Polygon(6, [](int k) { return Polar(QPointF(24, 24), 22, 30 + k * 60); });
    Metal(p, plate, QColor(210, 150, 50), 1.2);
    QPainterPath inner;
    inner.addEllipse(QPointF(24, 25), 15, 15);
    Metal(p, inner, QColor(90, 40, 30), 0.8);
    p.setFont(UiFont(8, true));
    p.setPen(QColor(255, 230, 170));
    p.drawText(QRectF(0, 9, 48, 10), Qt::AlignCenter, "AREA");
    QPainterPath digit;
    QFont f = UiFont(20, true);
    digit.addText(0, 0, f, QString::number(r));
    const QRectF b = digit.boundingRect();
    // Centring by the bounding box puts each glyph's middle at (24, 29) whatever its width, so a
    // narrow 1 sits as centred as a wide 8.
    digit.translate(24 - b.center().x(), 29 - b.center().y());
    Metal(p, digit, QColor(255, 220, 120), 0.8);
  });
}

// A double-headed war axe, turning; the left-hand one is the mirror image
// with a darker haft.
QImage Axe() {
  // Row 1 negates the turn (dir = -c) and m flips every x coordinate, so its frame c is row 0's
  // frame c reflected.
  return DrawSheet(48, 48, 32, 2, [](QPainter& p, int c, int r) {
    const QPointF o(24, 24);
    const bool left = r == 1;
    const double dir = left ? -c : c;
    const double m = left ? -1 : 1;
    Metal(p, Turned(Polygon({{-1.6, -20}, {1.6, -20}, {1.6, 21}, {-1.6, 21}}), o, dir),
          left ? QColor(120, 70, 40) : QColor(170, 100, 50), 0.8);
    Metal(
        p,
        Turned(Polygon({{m * 1.5, -17}, {m * 13, -22}, {m * 16, -12}, {m * 13, -3}, {m * 1.5, -8}}), o, dir),
        QColor(200, 195, 190));
    Metal(p,
          Turned(Polygon({{-m * 1.5, -16}, {-m * 8, -14}, {-m * 10, -11}, {-m * 8, -8}, {-m * 1.5, -10}}), o,
                 dir),
          QColor(180, 175, 170));
    Ball(p, Turned(Circle(QPointF(0, -12), 1), o, dir).boundingRect().center(), 2.4, QColor(230, 60, 40),
         0.6);
  });
}

// A dark dart, half cloaked: the lines that show change every frame.
QImage Stealth() {
  // The CutLines predicates pick rows where y + c is a multiple of 4 and columns where 3x + c is a
  // multiple of 7, so each frame picks a different set.
  return DrawSheet(16, 16, 4, 1, [](QPainter& p, int c, int) {
    Metal(p, Polygon({{8, 14.5}, {14.5, 2.5}, {8, 5.5}, {1.5, 2.5}}), QColor(110, 80, 120));
    Glow(p, QPointF(8, 8), 2.2, QColor(255, 80, 160));
    CutLines(
        p, 16, 16, [c](int y) { return (y + c) % 4 == 0; }, [c](int x) { return (x * 3 + c) % 7 == 0; });
  });
}

// The message board: a light face for black text inside a warm frame.
QImage Msg() {
  return DrawSheet(128, 48, 1, 1, [](QPainter& p, int, int) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1.5, 1, 125, 46.5), 6, 6);
    Metal(p, frame, QColor(170, 100, 50), 1.2);
    QPainterPath face;
    face.addRoundedRect(QRectF(9.5, 4.5, 109, 41.5), 3, 3);
    QLinearGradient g(0, 6, 0, 46);
    g.setColorAt(0, QColor(252, 248, 232));
    g.setColorAt(1, QColor(232, 222, 196));
    p.setPen(QPen(QColor(110, 70, 40), 1));
    p.setBrush(g);
    p.drawPath(face);
    for (QPointF b : {QPointF(5.5, 7), QPointF(122.5, 7), QPointF(5.5, 41), QPointF(122.5, 41)})
      Ball(p, b, 1.8, QColor(230, 200, 140), 0.5);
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
  // Per-frame tables: the pupils swing 1 px to each side and back, and the mouth opens to 2.8 px
  // and closes. Frame 7 is the blink, so pupil[7] is never read.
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
    // The mouth ellipse is centred on y 10.5 and is never under 1 px high, so frame 7's zero
    // opening still draws a thin line.
    p.drawEllipse(QRectF(5, 10.5 - mouth[c] / 2, 6, std::max(1.0, mouth[c])));
  });
}

QImage Vortex() {
  return DrawSheet(32, 32, 4, 1, [](QPainter& p, int c, int) {
    const QPointF o(16, 16);
    // Three arms sit 120 degrees apart with 26 dots each; along an arm, t runs from 0 to 1,
    // sweeping 300 degrees while the radius grows from 2 to 14.5 and the dots grow and brighten.
    for (int arm = 0; arm < 3; ++arm) {
      for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        // Each frame turns the whole vortex 30 degrees; four frames make 120 degrees, one arm's
        // spacing, so the spin loops.
        const double ang = arm * 120 + c * 30 + t * 300;
        const double rad = 2 + t * 12.5;
        // The hue starts at 0.92 and rises by 0.15 along the arm; fmod wraps it, so at t = 1 it
        // becomes 0.07.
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
    // pulse goes through one sine period over the 8 frames: 0.5 at frame 0, 1 at frame 2, 0.5 at
    // frame 4 and 0 at frame 6.
    const double pulse = 0.5 + 0.5 * std::sin(c * M_PI / 4);
    p.setPen(QPen(QColor(255, 220, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
      // Rays alternate between 12 and 9 long, each stretched by up to 3 with the pulse, and they
      // turn 5.625 degrees a frame, 45 degrees over the row.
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
    // The eyes' red channel rises by 13 a frame, from 150 up to 241 at frame 7, staying within
    // 255.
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

QImage Zigzag() {
  return DrawSheet(16, 16, 2, 32, [](QPainter& p, int c, int r) {
    const QPointF o(8, 8);
    // Column 0 is the dart with a tail flame, and column 1 is a wider winged shape with a red
    // core; rows are the 32 headings.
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

QImage CheckPoint() {
  return DrawSheet(16, 16, 2, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8);
    if (c == 1) Glow(p, o, 8, QColor(255, 220, 60));
    Metal(p, Polygon({{8, 0.8}, {15.2, 8}, {8, 15.2}, {0.8, 8}}), QColor(230, 180, 50));
    Metal(p, Polygon({{8, 4}, {12, 8}, {8, 12}, {4, 8}}),
          c == 1 ? QColor(255, 250, 200) : QColor(140, 90, 30), 0.6);
  });
}

QImage Pentagon() {
  return DrawSheet(16, 16, 8, 1, [](QPainter& p, int c, int) {
    const QPointF o(8, 8.3);
    // The outer pentagon turns 9 degrees a frame, 72 degrees over 8 frames, which matches its own
    // symmetry, so the spin loops; the inner one is offset by 36 degrees so its points face the
    // outer edges.
    const QPainterPath outer = Polygon(5, [&](int k) { return Polar(o, 7.2, c * 9 + k * 72); });
    const QPainterPath inner = Polygon(5, [&](int k) { return Polar(o, 3.2, c * 9 + 36 + k * 72); });
    Metal(p, outer, QColor(230, 140, 50));
    Metal(p, inner, QColor(150, 50, 60), 0.6);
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
    // The seven tilt frames are centred on column 3: column 0 is (0 - 3) x 12 = -36 degrees and
    // column 6 is +36, converted to turn steps by dividing by 11.25.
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
    // save and restore limit the clip to the bands, so they cannot spill past the drill and the
    // core drawn afterwards is not clipped.
    p.save();
    p.setClipPath(drill);
    p.setPen(QPen(QColor(90, 80, 80), 2.2));
    // k starts at -1 so that a band enters from above the drill top while the others move toward
    // the tip.
    for (int k = -1; k < 6; ++k) {
      // Bands are 8.8 px apart (8 x 44 / 40) and move 1.1 px a frame, so 8 frames shift them
      // exactly one spacing and the spin loops.
      const double y = 80 + (k * 8 + c) * 1.0 * 44 / 40;
      p.drawLine(QPointF(40, y), QPointF(88, y + 8));
    }
    p.restore();
    Ball(p, QPointF(64, 44), 9, QColor(230, 80, 40));
    Glow(p, QPointF(64, 44), 5, QColor(255, 220, 120));
  });
}

QImage Sharp() {
  // Only 16 rows are needed because the diamond looks the same turned 180 degrees, and 16 steps of
  // 11.25 degrees cover that half turn.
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
    // Three prongs sit on the crossbar; the middle one reaches -7.8, higher than the outer two at
    // -6.5.
    for (double x : {-4.5, 0.0, 4.5})
      Metal(p, Turned(Polygon({{x - 1.1, -2}, {x + 1.1, -2}, {x, x == 0 ? -7.8 : -6.5}}), o, r),
            QColor(230, 200, 110), 0.5);
  });
}

}  // namespace enemysprites
