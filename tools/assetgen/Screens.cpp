// Text and interface pictures: title, story, guides, status strip, selector
// page, key grid and the end messages. Japanese text in Noto Sans CJK JP.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "Art.h"

using namespace art;

namespace {

// kTrough is also the ground the score digits are drawn on, so the score panel's trough and those
// digit cells blend only while both use it.
const QColor kPanel(52, 62, 82);
const QColor kTrough(12, 16, 24);
const QColor kText(230, 236, 245);
const QColor kAccent(120, 200, 255);

// Every picture starts here. Callers pass Qt::transparent for the pictures later given to Flatten
// and a solid colour for those given to Opaque.
QImage Blank(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// The font and pen are left set on the painter afterwards, so any drawing that follows without its
// own setPen uses this text colour.
void Text(QPainter& p, const QRectF& box, const QString& text, double size, QColor colour,
          Qt::Alignment align = Qt::AlignCenter, bool bold = false) {
  p.setFont(UiFont(size, bold));
  p.setPen(colour);
  p.drawText(box, align, text);
}

// Text with a dark drop shadow, for light text over pictures.
void ShadowText(QPainter& p, const QRectF& box, const QString& text, double size, QColor colour,
                Qt::Alignment align = Qt::AlignCenter, bool bold = false) {
  // The shadow goes first, one pixel down and right, so the coloured copy covers it except along
  // the lower right edge.
  Text(p, box.translated(1, 1), text, size, QColor(0, 0, 0), align, bold);
  Text(p, box, text, size, colour, align, bold);
}

// Fills the rectangle, then draws light top and left edges and dark bottom and right ones, swapped
// when sunken. The half-pixel offsets put each line on pixel centres, so with antialiasing off it
// is a crisp single pixel. save and restore hand the caller back its own pen and brush.
void Bevel(QPainter& p, const QRectF& r, QColor base, bool sunken = false) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(base);
  p.drawRect(r);
  p.setPen(QPen(sunken ? Tone(base, 0.5) : Tone(base, 1.4), 1));
  p.drawLine(QPointF(r.left() + 0.5, r.bottom() - 0.5), QPointF(r.left() + 0.5, r.top() + 0.5));
  p.drawLine(QPointF(r.left() + 0.5, r.top() + 0.5), QPointF(r.right() - 0.5, r.top() + 0.5));
  p.setPen(QPen(sunken ? Tone(base, 1.4) : Tone(base, 0.5), 1));
  p.drawLine(QPointF(r.right() - 0.5, r.top() + 0.5), QPointF(r.right() - 0.5, r.bottom() - 0.5));
  p.drawLine(QPointF(r.right() - 0.5, r.bottom() - 0.5), QPointF(r.left() + 0.5, r.bottom() - 0.5));
  p.restore();
}

// The path puts the text's baseline at the given point. Callers centre it afterwards from its
// bounding box rather than from font metrics.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF baseline) {
  QPainterPath path;
  path.addText(baseline, font, text);
  return path;
}

// The logo: chrome letters on a pure white ground, which the field leaves out.
QImage Title() {
  // Starts transparent, so only the strokes and fill below are opaque.
  QImage img = Blank(272, 44, Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = UiFont(36, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QPainterPath path = TextPath("Skerrivan", f, QPointF(0, 0));
  const QRectF b = path.boundingRect();
  // Moves the text's bounding-box centre to (136, 22), the middle of the 272 x 44 image, whatever
  // the font's metrics are.
  path.translate(136 - b.center().x(), 22 - b.center().y());
  // A blue underglow, then the chrome face with a dark edge.
  p.setPen(QPen(QColor(40, 90, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The brush is still the painter's default here, so this only strokes the 5-pixel outline. The
  // fill drawn next covers its inner half, leaving a halo of about 2.5 pixels outside the letters.
  p.drawPath(path);
  // The gradient spans the text's own height. The sharp drop from 0.48 to 0.52 makes the
  // bright-over-dark horizon line of the chrome at mid-height.
  QLinearGradient g(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
  g.setColorAt(0.0, QColor(235, 245, 254));
  g.setColorAt(0.48, QColor(150, 180, 220));
  g.setColorAt(0.52, QColor(60, 80, 120));
  g.setColorAt(1.0, QColor(170, 210, 250));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 20, 50), 1.2));
  p.drawPath(path);
  p.end();
  return Flatten(img);
}

QImage Story() {
  QImage img = Blank(324, 160, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString lines[] = {
      "西暦2XXX年、辺境星域スケリヴァン。",   "採掘基地を結ぶ補給線が、正体不明の",
      "機械群に次々と断ち切られた。",         "残されたのは試作戦闘機が一機と、",
      "それを整備する補給母艦ただ一隻。",     "五つのエリアを突破し、機械群の中枢を",
      "破壊せよ。母艦に戻れば修理ができる。",
  };
  Text(p, QRectF(0, 0, 324, 18), "― STORY ―", 12, kAccent, Qt::AlignCenter, true);
  // Seven rows of 19 from y 22; the last ends at 22 + 7 x 19 = 155, inside the 160-pixel height.
  for (int i = 0; i < 7; ++i) {
    Text(p, QRectF(4, 22 + i * 19, 320, 19), lines[i], 13, kText, Qt::AlignLeft | Qt::AlignVCenter);
  }
  p.end();
  return Opaque(img);
}

// One 16-pixel strip in the given width, with the text pushed to the right edge; DrawScreens makes
// the strip 96 and 300 wide.
QImage Guide(int w, const QString& text) {
  QImage img = Blank(w, 16, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Text(p, QRectF(0, 0, w, 16), text, 11, QColor(170, 180, 200), Qt::AlignRight | Qt::AlignVCenter);
  p.end();
  return Opaque(img);
}

QImage Loading() {
  QImage img = Blank(64, 16, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Text(p, QRectF(0, 0, 64, 16), "読み込み中…", 11, kAccent);
  p.end();
  return Opaque(img);
}

QImage Go() {
  QImage img = Blank(120, 20, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // ShadowText over black, left aligned and bold.
  ShadowText(p, QRectF(0, 0, 120, 20), "発進！ GO!", 15, QColor(255, 220, 90),
             Qt::AlignLeft | Qt::AlignVCenter, true);
  p.end();
  return Opaque(img);
}

QImage Completed() {
  QImage img = Blank(186, 24, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 200, 60), 1));
  p.setBrush(QColor(40, 30, 10));
  // The half-pixel inset keeps the 1-pixel border on pixel centres and inside the 186 x 24 image.
  p.drawRoundedRect(QRectF(0.5, 0.5, 185, 23), 4, 4);
  Text(p, QRectF(0, 0, 186, 24), "エリア制覇！ 母艦へ帰還せよ", 12, QColor(255, 225, 120), Qt::AlignCenter,
       true);
  p.end();
  return Opaque(img);
}

// Four rows of 192 x 32 on a pure white ground; row 0 is never shown.
QImage FadeMessage() {
  // Transparent 192 x 128: four rows of 32.
  QImage img = Blank(192, 128, Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString texts[4] = {"", "ゲームエンド", "ゲームオーバー", "ゲームクリア！"};
  const QColor colours[4] = {QColor(), QColor(120, 200, 255), QColor(255, 90, 70), QColor(255, 220, 80)};
  // The loop starts at 1, so row 0's empty text and invalid colour are never used and that row
  // stays transparent.
  for (int r = 1; r < 4; ++r) {
    QFont f = UiFont(24, true);
    QPainterPath path = TextPath(texts[r], f, QPointF(0, 0));
    const QRectF b = path.boundingRect();
    // Centres each message at (96, 32 r + 16); row 2 is centred at y 80.
    path.translate(96 - b.center().x(), 32 * r + 16 - b.center().y());
    // A 3-pixel black outline is stroked first with no fill. The gradient fill drawn next covers
    // its inner half, leaving a 1.5-pixel dark border.
    p.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Per row, the gradient runs from y 32 r + 4 to 32 r + 28, lighter at the top and darker at
    // the bottom.
    QLinearGradient g(0, 32 * r + 4, 0, 32 * r + 28);
    g.setColorAt(0.0, Tone(colours[r], 1.5));
    g.setColorAt(1.0, Tone(colours[r], 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
  }
  p.end();
  return Flatten(img);
}

QImage Difficulty() {
  QImage img = Blank(100, 36, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString names[3] = {"難易度：とても易しい", "難易度：易しい", "難易度：普通"};
  const QColor colours[3] = {QColor(120, 230, 140), QColor(150, 210, 255), QColor(255, 200, 110)};
  // Three rows of 12 pixels, each centred across the full width of 100.
  for (int r = 0; r < 3; ++r) {
    Text(p, QRectF(0, 12 * r, 100, 12), names[r], 10, colours[r]);
  }
  p.end();
  return Opaque(img);
}

// Five rows of 50 x 16: column 0 the locked look, column 1 the open look.
QImage AreaMenu() {
  QImage img = Blank(100, 80, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Row r holds "Area-(r+1)" twice: dim grey in the left 50 pixels and bold white in the right 50.
  for (int r = 0; r < 5; ++r) {
    const QString name = QString("Area-%1").arg(r + 1);
    Text(p, QRectF(0, 16 * r, 50, 16), name, 12, QColor(80, 85, 95), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QRectF(50, 16 * r, 50, 16), name, 12, QColor(235, 240, 250), Qt::AlignLeft | Qt::AlignVCenter,
         true);
  }
  p.end();
  return Opaque(img);
}

QImage AreaIndex() {
  QImage img = Blank(16, 14, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A right-pointing arrow whose back is notched in to x 5.
  Metal(p, Polygon({{2, 1.5}, {14, 7}, {2, 12.5}, {5, 7}}), QColor(255, 190, 60));
  p.end();
  return Opaque(img);
}

QImage AreaClear() {
  QImage img = Blank(15, 30, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int r = 0; r < 2; ++r) {
    // Ten points alternating between radius 7 and 3 at 36-degree steps make a five-pointed star.
    // It is centred at y 7.8 in row 0 (gold) and y 22.8 in row 1 (silver).
    const QPainterPath star =
        Polygon(10, [r](int i) { return Polar(QPointF(7.5, 15 * r + 7.8), i % 2 ? 3.0 : 7.0, i * 36.0); });
    Metal(p, star, r == 0 ? QColor(255, 200, 40) : QColor(190, 200, 215), 0.8);
  }
  p.end();
  return Opaque(img);
}

QImage AreaUp() {
  QImage img = Blank(28, 14, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(200, 30, 40));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, 28, 14), 3, 3);
  Text(p, QRectF(0, 0, 28, 14), "NEW", 10, QColor(254, 254, 254), Qt::AlignCenter, true);
  p.end();
  return Opaque(img);
}

// A vertical strip of eleven cells: 0 to 9, then minus, drawn on the ground
// the cells are copied onto, so that the glyphs' soft edges blend into it.
QImage Digits(int w, int h, QColor colour, QColor ground) {
  // Eleven cells of height h, one under another, all on the given ground.
  QImage img = Blank(w, h * 11, ground);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 11; ++i) {
    const QString glyph = i < 10 ? QString::number(i) : QString("-");
    // Each glyph box reaches one pixel above and below its cell, with a font size of h + 1. For h
    // = 10, cell 3 is drawn in y 29 to 41 at size 11.
    Text(p, QRectF(0, h * i - 1, w, h + 2), glyph, h + 1, colour, Qt::AlignCenter, true);
  }
  p.end();
  return Opaque(img, ground);
}

QImage ScorePanel() {
  QImage img = Blank(80, 20, kPanel);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Bevel(p, QRectF(0, 0, 80, 20), kPanel);
  // The sunken trough spans x 20 to 70 and y 4 to 17, and the "点" label takes the left 18 pixels.
  Bevel(p, QRectF(20, 4, 50, 13), kTrough, true);
  Text(p, QRectF(2, 0, 18, 20), "点", 11, kText);
  p.end();
  return Opaque(img);
}

// Three bands: idle, title, game. The game band keeps plain dark troughs where
// the repairs (x 10-89, y 8-12), the life line (y 10, x 100-199) and the
// shield and gift icons (220, 232, 244 at y 6) are drawn over it.
QImage Panel() {
  QImage img = Blank(350, 60, kPanel);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Each 20-pixel band is bevelled on its own, so the three can be shown one at a time.
  for (int r = 0; r < 3; ++r) Bevel(p, QRectF(0, 20 * r, 350, 20), kPanel);
  Text(p, QRectF(0, 0, 270, 20), "Skerrivan", 12, QColor(150, 165, 190), Qt::AlignCenter, true);
  Text(p, QRectF(0, 20, 270, 20), "エリアを選んで Enter で発進", 11, kText);
  // Antialiasing is off so the trough bevels have hard 1-pixel edges. Each frames its overlay area
  // with a pixel to spare; for example, the repair trough covers x 8 to 92 and y 6 to 15 of the
  // game band, around x 10 to 89, y 8 to 12.
  p.setRenderHint(QPainter::Antialiasing, false);
  Bevel(p, QRectF(8, 46, 84, 9), kTrough, true);
  Bevel(p, QRectF(98, 47, 104, 7), kTrough, true);
  Bevel(p, QRectF(218, 44, 38, 14), kTrough, true);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The two labels sit just left (x 204 to 218) and right (x 256 to 270) of the icon trough.
  Text(p, QRectF(204, 40, 14, 20), "盾", 9, kText);
  Text(p, QRectF(256, 40, 14, 20), "修", 9, kText);
  p.end();
  return Opaque(img);
}

// Two bands: hidden and gauge; the gauge band carries the wiping colour along
// its y 10 from x 10 to 45.
QImage Load() {
  QImage img = Blank(50, 40, kPanel);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Bevel(p, QRectF(0, 0, 50, 20), kPanel);
  Text(p, QRectF(0, 0, 50, 20), "LOAD", 10, QColor(100, 110, 130), Qt::AlignCenter, true);
  Bevel(p, QRectF(0, 20, 50, 20), kPanel);
  p.setRenderHint(QPainter::Antialiasing, false);
  // A dark blue sunken gauge at x 8 to 48 and y 27 to 34. The bright line below lies at y 30,
  // which is y 10 of the second band, as the header comment states.
  Bevel(p, QRectF(8, 27, 40, 7), QColor(0, 0, 140), true);
  p.setPen(QColor(0, 0, 255));
  p.drawLine(10, 30, 45, 30);
  // Marks at 50% and 100% of the step interval.
  p.setPen(QColor(200, 200, 220));
  p.drawPoint(24, 33);
  p.drawPoint(39, 33);
  p.end();
  return Opaque(img);
}

QImage Repair() {
  // Twenty segments, each 4 pixels apart, fill exactly the 80-pixel width that matches the Panel's
  // repair area (x 10 to 89). Each segment is a 3-pixel bar with a lighter top row and a darker
  // bottom row, and the trough shows through the fourth column as a gap.
  QImage img = Blank(80, 5, kTrough);
  QPainter p(&img);
  for (int i = 0; i < 20; ++i) {
    p.fillRect(4 * i, 0, 3, 5, QColor(60, 200, 90));
    p.fillRect(4 * i, 0, 3, 1, QColor(160, 250, 170));
    p.fillRect(4 * i, 4, 3, 1, QColor(30, 110, 50));
  }
  p.end();
  return Opaque(img);
}

// Icons of 10 x 10 by gift type: the three shields in force, (unused), a held
// repair count.
QImage GiftInfo() {
  QImage img = Blank(10, 50, kTrough);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Rows 0 to 2 are plain rings in the three shield colours. Row 3 gets its icon from the loop
  // below.
  for (int r = 0; r < 3; ++r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShieldColours[r], 2));
    p.drawEllipse(QPointF(5, 10 * r + 5), 3.5, 3.5);
  }
  // Row 4, a held repair count, looks like its gift.
  for (int r = 3; r < 5; ++r) Metal(p, GiftMark(r, QPointF(5, 10 * r + 5), 4.2), GiftColour(r), 0.6);
  p.end();
  return Opaque(img);
}

// The key grid: 7 x 5 cells of 32, plain above, highlighted below. Six cells
// are key slots, labelled by what they do.
QImage KeyConfig() {
  // 224 x 320 is 7 columns and 10 rows of 32 pixels: the plain grid of 5 rows, then the
  // highlighted copy starting at y 160.
  QImage img = Blank(224, 320, QColor(24, 28, 38));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  struct Slot {
    int c, r;
    const char* label;
  };
  // The four arrows form a cross around column 4, row 2, and the two text keys sit in column 1.
  const Slot keySlots[] = {{4, 1, "↑"}, {3, 2, "←"},    {5, 2, "→"},
                           {4, 3, "↓"}, {1, 3, "発射"}, {1, 1, "予備"}};
  for (int half = 0; half < 2; ++half) {
    const bool lit = half == 1;
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 7; ++c) {
        const QRectF cell(32 * c, 160 * half + 32 * r, 32, 32);
        const Slot* slot = nullptr;
        // A cell with no matching slot keeps nullptr and is drawn as an empty frame.
        for (const Slot& s : keySlots)
          if (s.c == c && s.r == r) slot = &s;
        if (slot) {
          const QColor key = lit ? QColor(230, 170, 60) : QColor(120, 135, 165);
          QPainterPath cap;
          cap.addRoundedRect(cell.adjusted(2, 2, -2, -2), 4, 4);
          Metal(p, cap, key);
          // Counts characters, so a single arrow gets size 16 and the two-character labels get 10.
          const double size = QString(slot->label).size() > 1 ? 10 : 16;
          Text(p, cell.adjusted(2, 2, -2, -2), QString::fromUtf8(slot->label), size,
               lit ? QColor(40, 20, 0) : QColor(15, 20, 35), Qt::AlignCenter, true);
        } else {
          p.setPen(QPen(lit ? QColor(110, 120, 150) : QColor(50, 56, 72), 1));
          p.setBrush(lit ? QColor(60, 66, 88) : QColor(30, 34, 46));
          p.drawRoundedRect(cell.adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
        }
      }
    }
  }
  p.end();
  return Opaque(img);
}

QImage Icon() {
  QImage img = Blank(32, 32, QColor(10, 20, 50));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A radial gradient centred above the middle at (16, 12) with radius 22 covers the whole image,
  // light in the middle and dark at the edges.
  QRadialGradient g(QPointF(16, 12), 22);
  g.setColorAt(0, QColor(40, 70, 140));
  g.setColorAt(1, QColor(5, 10, 30));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(120, 200, 255), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 11, 11);
  // A four-point arrowhead with its notch at (16, 20) sits over the ring.
  Metal(p, Polygon({{16, 4}, {26, 24}, {16, 20}, {6, 24}}), QColor(150, 180, 220));
  p.end();
  return Opaque(img);
}

// The maker's mark: a quill over marsh reeds.
QImage Quillmarsh() {
  QImage img = Blank(32, 32, QColor(20, 40, 30));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 24, 32, 8), QColor(30, 70, 80));
  p.setPen(QPen(QColor(90, 150, 70), 1.2));
  // Five reeds, 5 pixels apart at the base from x 4 to 24, lean right, with tips alternating
  // between y 17 and 20.
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(4 + 5 * i, 30), QPointF(6 + 5 * i, 17 + (i % 2) * 3));
  QPainterPath quill;
  // Two curves between (26, 3) and (8, 26) with different control points bow to opposite sides and
  // close into a leaf-shaped quill.
  quill.moveTo(26, 3);
  quill.cubicTo(18, 6, 12, 14, 8, 26);
  quill.cubicTo(14, 18, 22, 12, 26, 3);
  Metal(p, quill, QColor(235, 225, 200), 0.8);
  p.end();
  return Opaque(img);
}

// A column of five 16 x 8 badges; the one at y 32 is this build's.
QImage TargetSystem() {
  QImage img = Blank(16, 40, Qt::black);
  QPainter p(&img);
  const QColor colours[5] = {QColor(120, 120, 120), QColor(60, 90, 160), QColor(150, 60, 60),
                             QColor(90, 60, 140), QColor(40, 150, 70)};
  const char* labels[5] = {"68", "PC", "86", "AR", "Qt"};
  // Five 8-pixel bands, each with a lighter 1-pixel top edge and a white label in a 10-pixel box
  // that starts one pixel above the band.
  for (int i = 0; i < 5; ++i) {
    p.fillRect(0, 8 * i, 16, 8, colours[i]);
    p.fillRect(0, 8 * i, 16, 1, Tone(colours[i], 1.4));
    p.setFont(UiFont(8, true));
    p.setPen(QColor(254, 254, 254));
    p.drawText(QRectF(0, 8 * i - 1, 16, 10), Qt::AlignCenter, labels[i]);
  }
  p.end();
  return Opaque(img);
}

}  // namespace

// Each picture is stored under its name. The two digit strips differ in cell width, colour and the
// ground their soft edges are blended into.
void DrawScreens(PictureSet& out) {
  out["TitlePict"] = Title();
  out["StoryPict"] = Story();
  out["Guide1Pict"] = Guide(96, "→ 次へ");
  out["Guide2Pict"] = Guide(300, "↑↓ エリア選択　Enter 発進　← ストーリー");
  out["LoadingPict"] = Loading();
  out["GoPict"] = Go();
  out["CompletedPict"] = Completed();
  out["FadeMessagePict"] = FadeMessage();
  out["DifficultyPict"] = Difficulty();
  out["AreaMenuPict"] = AreaMenu();
  out["AreaIndexPict"] = AreaIndex();
  out["AreaClearPict"] = AreaClear();
  out["AreaUpPict"] = AreaUp();
  out["DigitPPict"] = Digits(7, 10, QColor(120, 255, 160), kTrough);    // the score box's trough
  out["DigitFPict"] = Digits(8, 10, QColor(255, 220, 120), Qt::black);  // the field
  out["ScorePanelPict"] = ScorePanel();
  out["PanelPict"] = Panel();
  out["LoadPict"] = Load();
  out["RepairPict"] = Repair();
  out["GiftInfoPict"] = GiftInfo();
  out["KeyConfigPict"] = KeyConfig();
  out["IconPict"] = Icon();
  out["QuillmarshPict"] = Quillmarsh();
  out["TargetSystemPict"] = TargetSystem();
}
