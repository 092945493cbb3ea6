// contactsheet <resources folder> <output.png>: every picture of the game on
// one sheet, each on a checker ground (so pure white shows as empty) with its
// name, for reviewing the artwork.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "assets/AssetNames.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: contactsheet <resources folder> <output.png>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  std::vector<QString> names;
#define SKR_NAME(n) names.push_back(#n);
  SKR_PICTURES(SKR_NAME)
#undef SKR_NAME
  // Lay the pictures out in rows no wider than 1600 pixels.
  const int maxWidth = 1600, gap = 6, label = 12;
  struct Placed {
    QString name;
    QImage image;
    int x, y;
  };
  std::vector<Placed> placed;
  int x = gap, y = gap, rowHeight = 0, width = 0;
  for (const QString& n : names) {
    QImage img(dir + "/" + n + ".png");
    if (img.isNull()) {
      std::fprintf(stderr, "contactsheet: missing %s\n", qPrintable(n));
      img = QImage(32, 32, QImage::Format_RGB32);
      img.fill(Qt::magenta);
    }
    // A tall strip (the direction sheets) is cut into columns side by side.
    const int maxHeight = 512;
    if (img.height() > maxHeight) {
      const int pieces = (img.height() + maxHeight - 1) / maxHeight;
      QImage folded(img.width() * pieces + 4 * (pieces - 1), maxHeight, QImage::Format_RGB32);
      folded.fill(QColor(60, 60, 70));
      QPainter fp(&folded);
      for (int k = 0; k < pieces; ++k) {
        fp.drawImage(k * (img.width() + 4), 0, img.copy(0, k * maxHeight, img.width(), maxHeight));
      }
      fp.end();
      img = folded;
    }
    const int w = std::max(img.width(), 90);
    if (x + w > maxWidth && x > gap) {
      x = gap;
      y += rowHeight + label + gap;
      rowHeight = 0;
    }
    placed.push_back({n, img, x, y});
    x += w + gap;
    rowHeight = std::max(rowHeight, img.height());
    width = std::max(width, x);
  }
  const int height = y + rowHeight + label + gap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 70));
  QPainter p(&sheet);
  for (const Placed& pl : placed) {
    // Checker ground, then the picture with pure white left out.
    for (int cy = 0; cy < pl.image.height(); cy += 8) {
      for (int cx = 0; cx < pl.image.width(); cx += 8) {
        const bool dark = ((cx + cy) / 8) % 2 == 0;
        p.fillRect(pl.x + cx, pl.y + label + cy, std::min(8, pl.image.width() - cx),
                   std::min(8, pl.image.height() - cy), dark ? QColor(20, 20, 20) : QColor(40, 40, 48));
      }
    }
    QImage shown = pl.image.convertToFormat(QImage::Format_ARGB32);
    for (int iy = 0; iy < shown.height(); ++iy) {
      QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(iy));
      for (int ix = 0; ix < shown.width(); ++ix) {
        if ((line[ix] & 0xFFFFFF) == 0xFFFFFF) line[ix] = 0;
      }
    }
    p.drawImage(pl.x, pl.y + label, shown);
    p.setPen(Qt::white);
    p.setFont(QFont("Noto Sans CJK JP", 7));
    p.drawText(pl.x, pl.y + 9, pl.name);
  }
  p.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
