#pragma once
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

// The program's one menu bar, built in code on first use and shared by the
// application object and the game window. Every entry is a QAction whose
// objectName is the item's name; the ten volume items share one name and
// carry their index in the property "itemIndex". The property "autoEnable"
// holds the item's auto-enable flag.
//
// Handlers are bound by item name, as the commands are: a chosen item runs
// the window's handler for its name first, then the application's, until one
// answers true. Before any item is used an enabling pass decides which items
// are enabled, checked and how one is titled; a chosen item runs the pass
// again first, so a shortcut never acts on a stale state.
class Menu : public QMenuBar {
 public:
  // The shared instance: made on the first call, the same object afterwards.
  static Menu* Instance();
  // Deletes the instance when nothing owns it (tests, the end of the run).
  static void ReleaseInstance();

  Menu();
  ~Menu() override;

  virtual void Untitled1();  // File
  virtual void Untitled2();  // Edit
  virtual void Untitled3();  // Game
  virtual void Untitled4();  // help

  // An item anywhere in the bar by name, and for indexed items by index; null
  // when none. Titles are found through their menu's action.
  QAction* FindItem(const std::string& name, int index = -1) const;
  QMenu* FindMenu(const std::string& name) const;

  // Binding of handlers by item name. A handler receives the item's index
  // (-1 for items without one) and answers true when it handled the command.
  enum class Scope { Window, Application };
  using Handler = std::function<bool(int index)>;
  void AddHandler(Scope scope, const std::string& name, Handler handler);
  void RemoveHandlers(Scope scope);
  bool HasHandler(const std::string& name) const;

  // The enabling hooks, run in the order added; each only ever enables.
  void AddEnablingHook(Scope scope, std::function<void()> hook);
  void RemoveEnablingHooks(Scope scope);

  // The enabling pass: items with the auto-enable flag off start disabled,
  // the hooks run, and items with the flag on are enabled when a handler is
  // bound to their name.
  void EnableMenuItems();

  // Runs the command of an item as if it had been chosen.
  bool Choose(QAction* item);

  // Every plain item of the bar (titles and separators excluded), in order.
  std::vector<QAction*> AllItems() const;

 private:
  QMenu* AddTitle(const char* name, const char* text);
  QAction* AddItem(QMenu* menu, const char* name, const char* text, const char* shortcut, bool autoEnable,
                   int index = -1);
  QAction* AddSeparator(QMenu* menu, const char* name);

  struct Binding {
    Scope scope;
    std::string name;
    Handler handler;
  };
  struct Hook {
    Scope scope;
    std::function<void()> hook;
  };
  std::vector<Binding> bindings_;
  std::vector<Hook> hooks_;
  bool inPass_ = false;
};

// The volume item of that index in the application's menu bar (null outside 0..9).
QAction* GameMenuSoundVol(int index);
// File > Close of the application's menu bar.
QAction* FileClose();
