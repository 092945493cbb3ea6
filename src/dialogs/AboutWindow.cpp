/*
 * Builds the modal about box: two labels, an icon canvas whose picture swaps while the pointer is
 * over it, and a small target-system canvas in the top right corner. The constructor registers the
 * box in g_open for Instance, and the destructor unregisters it. Any key other than a lone
 * modifier, or any mouse press on the box, accepts and so closes it.
 */
#include "dialogs/AboutWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "platform/qt/QtPlatform.h"

namespace {
// Set last in the constructor and cleared only by the same box's destructor, so Instance answers
// nullptr once the box is gone.
AboutWindow* g_open = nullptr;

// A one-line label 16 pixels high at the given place, black on a filled white background so it
// matches the box. It takes no text selection.
QLabel* MakeLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setGeometry(left, top, width, 16);
  QFont f = l->font();
  f.setPixelSize(12);
  f.setBold(false);
  l->setFont(f);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Window, Qt::white);
  l->setPalette(pal);
  l->setAutoFillBackground(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setWordWrap(false);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  return l;
}

// The box's white shows where a canvas's picture is missing.
void FillWhiteBehind(QWidget* canvas) {
  // With opaque painting off, the filled white is painted before the canvas draws over it.
  canvas->setAttribute(Qt::WA_OpaquePaintEvent, false);
  QPalette pal = canvas->palette();
  pal.setColor(QPalette::Window, Qt::white);
  canvas->setPalette(pal);
  canvas->setAutoFillBackground(true);
  // The canvases take no focus, so every key reaches the box itself.
  canvas->setFocusPolicy(Qt::NoFocus);
}

// A key press of Shift, Control, Alt, Meta, AltGr or CapsLock alone answers true and leaves the
// box open.
bool IsModifierOnly(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}
}  // namespace

void BackdropCanvas::Event_Paint(Graphics& g) {
  g.DrawPicture(Backdrop, 0, 0);  // none draws nothing
}

void BackdropCanvas::Event_MouseEnter() {
  if (MouseEnter) MouseEnter();
}

void BackdropCanvas::Event_MouseExit() {
  if (MouseExit) MouseExit();
}

// Customize plus title hint gives a title bar with no close button: a key or a click is the way to
// close the box.
AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString::fromUtf8("Skerrivanについて"));
  setFixedSize(200, 80);
  setModal(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  appName_ = MakeLabel(this, "Skerrivan 10.1.0", 64, 24, 120);
  appCopy_ = MakeLabel(this, "© 2026 Skerrivan の開発者", 16, 56, 180);

  appIcon_.Left = 16;
  appIcon_.Top = 16;
  appIcon_.Width = 32;
  appIcon_.Height = 32;
  // The normal picture; hovering swaps it for QuillmarshPict and leaving restores this one.
  appIcon_.Backdrop = IconPict();
  appIcon_.MouseEnter = [this] { AppIcon_MouseEnter(); };
  appIcon_.MouseExit = [this] { AppIcon_MouseExit(); };
  appIconWidget_ = new platform::CanvasWidget(appIcon_, this);
  appIconWidget_->setGeometry(16, 16, 32, 32);
  FillWhiteBehind(appIconWidget_);

  // The 16 x 8 canvas ends at 196 x 11, inside the box's 200 x 80.
  targetSystem_.Left = 180;
  targetSystem_.Top = 3;
  targetSystem_.Width = 16;
  targetSystem_.Height = 8;
  targetSystemWidget_ = new platform::CanvasWidget(targetSystem_, this);
  targetSystemWidget_->setGeometry(180, 3, 16, 8);
  FillWhiteBehind(targetSystemWidget_);

  g_open = this;
}

AboutWindow::~AboutWindow() {
  // The canvas widgets refer to member controls that die before the widgets'
  // own turn among the children would come.
  delete appIconWidget_;
  delete targetSystemWidget_;
  // The check keeps an older box's destruction from clearing a newer box's registration.
  if (g_open == this) g_open = nullptr;
}

AboutWindow* AboutWindow::Instance() { return g_open; }

void AboutWindow::AppIcon_MouseEnter() {
  appIcon_.Backdrop = QuillmarshPict();
  // Refresh repaints the canvas with the new backdrop.
  appIcon_.Refresh();
}

void AboutWindow::AppIcon_MouseExit() {
  appIcon_.Backdrop = IconPict();
  appIcon_.Refresh();
}

// accept ends exec with the Accepted result.
bool AboutWindow::Event_KeyDown() {
  accept();
  return false;
}

bool AboutWindow::Event_MouseDown(int /*x*/, int /*y*/) {
  accept();
  return false;
}

bool AboutWindow::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Every key closes the box, so none may be taken as a shortcut first.
    e->accept();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    // Handled here, before Tab could move the focus; a modifier alone types
    // nothing and closes nothing.
    auto* k = static_cast<QKeyEvent*>(e);
    if (!IsModifierOnly(k->key())) Event_KeyDown();
    return true;
  }
  return QDialog::event(e);
}

void AboutWindow::mousePressEvent(QMouseEvent* e) {
  // The position is cut to whole pixels; Event_MouseDown ignores it.
  Event_MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}
