#pragma once
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/GameLoad.h"
#include "app/GamePanel.h"
#include "app/GameScore.h"
#include "engine/GameField.h"
#include "platform/Timer.h"
#include "support/KeyInput.h"
#include "support/PeriodicTimer.h"

class QAction;
class Menu;
namespace platform {
class CanvasWidget;
}

class MainWindow;

// The controls without an area of their own, each a class made for this
// window from its base; they know their window.
class MainWindowGameHeltz : public PeriodicTimer {
 public:
  explicit MainWindowGameHeltz(MainWindow* window) : Window(window) {}
  MainWindow* Window;
};

class MainWindowTheKeyDispatcher : public KeyDispatcher {
 public:
  explicit MainWindowTheKeyDispatcher(MainWindow* window) : Window(window) {}
  MainWindow* Window;
};

class MainWindowStartupDelay : public TimerControl {
 public:
  explicit MainWindowStartupDelay(MainWindow* window) : Window(window) {}
  void Event_Action() override;
  MainWindow* Window;
};

// The game window: the 400 x 300 field above the 20-pixel status strip, the
// game clock, the key dispatcher and the one-shot start-up timer. The game
// advances only on the clock; every PeriodicAction is one game step.
class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  // The one game window, or none before it is built.
  static MainWindow* Instance();

  bool IsKeydownAvail = false;

  // Building the window.
  virtual void Layout();
  virtual void CreateControls();
  virtual void _CreateControls0();

  // Control accessors.
  virtual GameField& TheGameField();
  virtual PeriodicTimer& GameHeltz();
  virtual GamePanel& TheGamePanel();
  virtual GameLoad& TheGameLoad();
  virtual GameScore& TheGameScore();
  virtual KeyDispatcher& TheKeyDispatcher();
  virtual TimerControl& StartupDelay();

  // Control event handlers.
  virtual void TheGameField_RecordUpdated();
  virtual void TheGameField_GetPrefs();
  virtual void TheGameField_StatusChanged();
  virtual void TheGameField_Created();
  virtual void TheGameField_TimerSync();
  virtual void GameHeltz_PeriodicAction(int loadRate);
  virtual void TheGamePanel_Created();
  virtual void TheGameLoad_Created();
  virtual void TheGameScore_Created();
  virtual void TheKeyDispatcher_EnterKey();
  virtual void TheKeyDispatcher_ReturnKey();
  virtual void TheKeyDispatcher_ArrowLeft();
  virtual void TheKeyDispatcher_ArrowDown();
  virtual void TheKeyDispatcher_ArrowRight();
  virtual void TheKeyDispatcher_ArrowUp();
  virtual void StartupDelay_Action();

  // Menu item accessors: the item of that name in the window's menu bar.
  virtual QAction* UntitledMenu0();
  virtual QAction* HelpApp();
  virtual QAction* AppleAbout();
  virtual QAction* UntitledMenu1();
  virtual QAction* GameMenuLoad();
  virtual QAction* GameMenuThread();
  virtual QAction* UntitledSeparator();
  virtual QAction* GameMenuSound();
  virtual QAction* GameMenuSoundVol(int index);
  virtual QAction* GameMenuOpening();
  virtual QAction* GameMenuConfig();
  virtual QAction* UntitledMenu2();
  virtual QAction* GameMenuEasy();
  virtual QAction* GameMenuStart();
  virtual QAction* UntitledMenu3();
  virtual QAction* EditClear();
  virtual QAction* EditPaste();
  virtual QAction* EditCopy();
  virtual QAction* EditCut();
  virtual QAction* UntitledMenu4();
  virtual QAction* EditUndo();
  virtual QAction* UntitledMenu5();
  virtual QAction* FileQuit();
  virtual QAction* UntitledMenu6();
  virtual QAction* FileClose();

  virtual void AddMenuHandlers();
  virtual void Event_EnableMenuItems();
  virtual bool Event_KeyDown(const std::string& key);
  virtual void Event_Open();
  virtual bool Event_CancelClose(bool appQuitting);
  virtual void Event_Close();

  // Menu actions.
  virtual bool _GameMenuStart_Action();
  virtual bool _GameMenuLoad_Action();
  virtual bool _GameMenuConfig_Action();
  virtual bool _GameMenuOpening_Action();
  virtual bool _GameMenuEasy_Action();
  virtual bool _GameMenuThread_Action();

  virtual void SetupKeyCode();
  virtual void SetupRecord();
  virtual void UpdateRecord();
  virtual void CheckLuckyDay();

  // The window's immediate redraw: everything invalidated is drawn at once.
  virtual void UpdateNow();

  // Shows the window: its canvases open (and get their pictures), then Event_Open.
  void Open();
  // Closes the window through its close path; appQuitting leaves the other
  // windows to the caller.
  void CloseWindow(bool appQuitting);
  // Whether the close path has run.
  bool IsClosed() const { return closed_; }
  // The date CheckLuckyDay looks at; for tests (0 restores today's).
  void SetDateForTest(int month, int day);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Menu* Bar() const;
  QAction* Item(const char* name, int index = -1) const;
  void RefreshMenusIfStateChanged();

  // The canvases first, so that the field, which feeds them, goes before them.
  std::unique_ptr<GamePanel> panel_;
  std::unique_ptr<GameLoad> load_;
  std::unique_ptr<GameScore> score_;
  std::unique_ptr<GameField> field_;
  std::unique_ptr<MainWindowGameHeltz> heltz_;
  std::unique_ptr<MainWindowTheKeyDispatcher> dispatcher_;
  std::unique_ptr<MainWindowStartupDelay> startupDelay_;
  QWidget* client_ = nullptr;

  bool closed_ = false;
  bool appQuitting_ = false;
  int testMonth_ = 0;
  int testDay_ = 0;
  int menuState_ = -1;
};
