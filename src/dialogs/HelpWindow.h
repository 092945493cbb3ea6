#pragma once
#include <QWidget>
#include <array>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;

// The program's manual: seven tabs of read-only text. Not modal, one at a
// time; it enables the File menu's "閉じる" for itself while it is in front.
// Above its 400 x 370 client area it shows the program's one menu bar: the
// very same menus and items as the game window's, so that a menu chosen here
// acts while the help window stays in front.
class HelpWindow : public QWidget {
 public:
  static constexpr int kTabCount = 7;

  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow() override;

  // The open help window, or nullptr when none is open.
  static HelpWindow* Instance();

  // The menus that every window of the program shows; the help window takes
  // the bar's menus when it is built. None: no bar.
  static void SetSharedMenuBar(QMenuBar* bar);

  // Controls.
  QTabWidget* TabPanel1() const { return tabPanel_; }
  // The bar above the client area (none without a shared bar), and the area.
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* ClientArea() const { return client_; }
  // The text area of tab 1..7 (EditField1 to EditField7).
  QPlainTextEdit* EditField(int number) const;

  // The shell routes the menu item "FileClose" here (HelpWindowFileClose).
  void Event_EnableMenuItems(QAction* fileClose);
  bool _FileClose_Action();

  // Whether this is the window in front.
  bool IsFront() const;

  // The File menu's "閉じる", remembered from the menu pass so that its
  // shortcut follows the help window coming to and leaving the front between
  // two passes.
  static void SetFileCloseItem(QAction* fileClose);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QTabWidget* tabPanel_ = nullptr;
  std::array<QPlainTextEdit*, kTabCount> editFields_{};
};
