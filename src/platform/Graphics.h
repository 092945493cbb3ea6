#pragma once
#include <QImage>
#include <memory>
#include <string>

#include "Color.h"
#include "Picture.h"

class QPainter;

// A graphics context on a picture (or, for the window layer, on a painter).
// Drawing is pixel-exact: no antialiasing, no smooth scaling.
//
// The pen is the original platform's: a PenWidth x PenHeight rectangle that
// hangs right and down from the point. A line is the union of such rectangles
// along it; an oval frame lies inside its bounding box. The game's drawing
// offsets assume this.
class Graphics {
 public:
  explicit Graphics(Picture& target);
  explicit Graphics(QPainter& painter, int width, int height);  // window layer only
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The pen and text settings, set directly before drawing
  // ("g.ForeColor = 0xFF0000;").
  Color ForeColor = 0x000000;
  int PenWidth = 1;
  int PenHeight = 1;
  std::string TextFont = "Noto Sans CJK JP";
  int TextSize = 12;
  bool Bold = false;
  bool UseOldRenderer = false;  // set by the game's pictures; every renderer here draws alike

  int Width() const { return width_; }
  int Height() const { return height_; }

  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);  // frame inside the box
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawOval(int x, int y, int w, int h);  // frame inside the box
  void FillOval(int x, int y, int w, int h);

  // Text in ForeColor, UTF-8. y is the first line's baseline. A wrapWidth
  // above 0 wraps the text within that width; condense narrows it to fit.
  void DrawString(const std::string& text, int x, int y, int wrapWidth = 0, bool condense = false);
  int StringWidth(const std::string& text);

  // The whole picture at its own size; none draws nothing.
  void DrawPicture(const PicturePtr& p, int x, int y);
  void DrawPicture(const Picture* p, int x, int y);
  // The source rectangle scaled (nearest pixel) into the destination rectangle.
  void DrawPicture(const PicturePtr& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);
  void DrawPicture(const Picture* p, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

 private:
  QPainter& Painter();
  void EndPainting();
  friend class Picture;

  Picture* target_ = nullptr;
  QPainter* external_ = nullptr;
  std::unique_ptr<QPainter> own_;
  int width_ = 0;
  int height_ = 0;
};
