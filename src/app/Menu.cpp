#include "app/Menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QWindow>
#include <algorithm>

namespace {

QPointer<Menu> theInstance;

// The bar's look with its keyboard navigation switched off. Otherwise Alt
// pressed and released alone, or Escape closing one of its menus, hands the
// keyboard to the bar: the arrows then walk its titles, Down opens a menu
// again, and the game hears none of them, though the arrows, Shift and Escape
// are the fighter's keys. The menus open with the pointer and their items'
// Ctrl shortcuts. Each menu and submenu needs the same look: with the
// application's, an open menu hides itself on Alt, and "弱虫モード" could not
// be chosen with Alt held once its menu was open.
class NoKeyboardNavigation : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

bool IsTitleOrSeparator(const QAction* a) { return a->isSeparator() || a->menu() != nullptr; }

bool IsMenuOf(const QObject* bar, const QWidget* popup) {
  if (!qobject_cast<const QMenu*>(popup)) return false;
  for (const QObject* o = popup->parent(); o; o = o->parent())
    if (o == bar) return true;
  return false;
}

void CollectItems(const QWidget* menu, std::vector<QAction*>& out) {
  for (QAction* a : menu->actions()) {
    if (QMenu* sub = a->menu()) {
      CollectItems(sub, out);
    } else if (!a->isSeparator()) {
      out.push_back(a);
    }
  }
}

QAction* Find(const QWidget* menu, const QString& name, int index) {
  for (QAction* a : menu->actions()) {
    if (a->objectName() == name && (index < 0 || a->property("itemIndex").toInt() == index)) return a;
    if (QMenu* sub = a->menu()) {
      if (QAction* found = Find(sub, name, index)) return found;
    }
  }
  return nullptr;
}

}  // namespace

Menu* Menu::Instance() {
  if (!theInstance) theInstance = new Menu();
  return theInstance.data();
}

void Menu::ReleaseInstance() {
  if (theInstance && !theInstance->parent()) delete theInstance.data();
  theInstance = nullptr;
}

Menu::Menu() {
  setObjectName("Menu");
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  auto* style = new NoKeyboardNavigation(QApplication::style()->name());
  style->setParent(this);
  setStyle(style);
  // A widget's style does not pass to its children: every menu is given it.
  for (QMenu* menu : findChildren<QMenu*>()) menu->setStyle(style);
  // Which window is in front decides some items (the help window's close),
  // and their shortcuts act only while the items are enabled.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::focusWindowChanged, this, [this] { EnableMenuItems(); });
  }
}

Menu::~Menu() = default;

QMenu* Menu::AddTitle(const char* name, const char* text) {
  QMenu* m = addMenu(QString::fromUtf8(text));
  m->setObjectName(QString::fromUtf8(name));
  m->menuAction()->setObjectName(QString::fromUtf8(name));
  m->menuAction()->setProperty("autoEnable", true);
  connect(m, &QMenu::aboutToShow, this, [this] { EnableMenuItems(); });
  return m;
}

QAction* Menu::AddItem(QMenu* menu, const char* name, const char* text, const char* shortcut, bool autoEnable,
                       int index) {
  QAction* a = new QAction(QString::fromUtf8(text), menu);
  a->setObjectName(QString::fromUtf8(name));
  a->setProperty("autoEnable", autoEnable);
  if (index >= 0) a->setProperty("itemIndex", index);
  if (shortcut[0] != '\0') {
    // Shortcuts act from every window of the program (the help window's
    // close item included); a modal dialog still blocks them.
    a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    a->setShortcutContext(Qt::ApplicationShortcut);
  }
  a->setEnabled(autoEnable);
  menu->addAction(a);
  connect(a, &QAction::triggered, this, [this, a] { Choose(a); });
  return a;
}

QAction* Menu::AddSeparator(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromUtf8(name));
  a->setProperty("autoEnable", true);
  return a;
}

void Menu::Untitled1() {
  QMenu* m = AddTitle("UntitledMenu5", "ファイル");
  AddItem(m, "FileClose", "閉じる", "Ctrl+W", false);
  AddSeparator(m, "UntitledMenu6");
  QAction* quit = AddItem(m, "FileQuit", "終了", "Ctrl+Q", true);
  quit->setMenuRole(QAction::QuitRole);
}

void Menu::Untitled2() {
  QMenu* m = AddTitle("UntitledMenu3", "編集");
  AddItem(m, "EditUndo", "取り消し", "Ctrl+Z", false);
  AddSeparator(m, "UntitledMenu4");
  AddItem(m, "EditCut", "カット", "Ctrl+X", false);
  AddItem(m, "EditCopy", "コピー", "Ctrl+C", false);
  AddItem(m, "EditPaste", "ペースト", "Ctrl+V", false);
  AddItem(m, "EditClear", "消去", "", false);
}

void Menu::Untitled3() {
  QMenu* m = AddTitle("UntitledMenu1", "ゲーム");
  AddItem(m, "GameMenuStart", "開始", "Ctrl+T", false);
  AddItem(m, "GameMenuEasy", "弱虫モード", "", false);
  AddSeparator(m, "UntitledMenu2");
  AddItem(m, "GameMenuConfig", "操作キーの設定...", "", false);
  AddItem(m, "GameMenuOpening", "オープニング", "", false);
  QMenu* sound = m->addMenu(QString::fromUtf8("効果音"));
  sound->setObjectName("GameMenuSound");
  sound->menuAction()->setObjectName("GameMenuSound");
  sound->menuAction()->setProperty("autoEnable", true);
  connect(sound, &QMenu::aboutToShow, this, [this] { EnableMenuItems(); });
  static const char* const kVolumeTexts[10] = {"■■■■■■■■■", "■■■■■■■■", "■■■■■■■", "■■■■■■", "■■■■■",
                                               "■■■■",      "■■■",      "■■",      "■",      "消音"};
  for (int i = 0; i <= 9; ++i) AddItem(sound, "GameMenuSoundVol", kVolumeTexts[i], "", false, i);
  AddSeparator(m, "UntitledSeparator");
  AddItem(m, "GameMenuThread", "高速処理", "", false);
  AddItem(m, "GameMenuLoad", "負荷表示", "", false);
  // Only the items that ever carry a check mark are checkable: Qt flips the
  // mark of a checkable item when it is chosen, and nothing would clear it
  // again on "開始" or "操作キーの設定...".
  for (const char* name : {"GameMenuEasy", "GameMenuOpening", "GameMenuThread", "GameMenuLoad"})
    FindItem(name)->setCheckable(true);
  for (QAction* a : sound->actions()) a->setCheckable(true);
}

void Menu::Untitled4() {
  QMenu* m = AddTitle("UntitledMenu0", "help");
  QAction* about = AddItem(m, "AppleAbout", "Skerrivanについて...", "", true);
  about->setMenuRole(QAction::AboutRole);
  AddItem(m, "HelpApp", "Skerrivanの説明...", "", true);
}

QAction* Menu::FindItem(const std::string& name, int index) const {
  return Find(this, QString::fromStdString(name), index);
}

QMenu* Menu::FindMenu(const std::string& name) const {
  QAction* a = FindItem(name);
  return a ? a->menu() : nullptr;
}

std::vector<QAction*> Menu::AllItems() const {
  std::vector<QAction*> out;
  CollectItems(this, out);
  return out;
}

void Menu::AddHandler(Scope scope, const std::string& name, Handler handler) {
  bindings_.push_back({scope, name, std::move(handler)});
}

void Menu::RemoveHandlers(Scope scope) {
  std::erase_if(bindings_, [scope](const Binding& b) { return b.scope == scope; });
}

bool Menu::HasHandler(const std::string& name) const {
  return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.name == name; });
}

void Menu::AddEnablingHook(Scope scope, std::function<void()> hook) {
  hooks_.push_back({scope, std::move(hook)});
}

void Menu::RemoveEnablingHooks(Scope scope) {
  std::erase_if(hooks_, [scope](const Hook& h) { return h.scope == scope; });
}

void Menu::EnableMenuItems() {
  if (inPass_) return;
  inPass_ = true;
  const std::vector<QAction*> items = AllItems();
  for (QAction* a : items) {
    if (!a->property("autoEnable").toBool()) a->setEnabled(false);
  }
  // The window's hook first, then the application's: they touch different items.
  for (Scope scope : {Scope::Window, Scope::Application}) {
    for (const Hook& h : hooks_) {
      if (h.scope == scope && h.hook) h.hook();
    }
  }
  for (QAction* a : items) {
    if (a->property("autoEnable").toBool()) a->setEnabled(HasHandler(a->objectName().toStdString()));
  }
  inPass_ = false;
}

bool Menu::Choose(QAction* item) {
  if (!item || IsTitleOrSeparator(item)) return false;
  // The state may have moved since the menus were last looked at.
  EnableMenuItems();
  if (!item->isEnabled()) return false;
  // A command run by its shortcut while one of the bar's menus is open closes
  // the menu, as choosing the item does: the keys go back to the game.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!IsMenuOf(this, popup)) break;
    popup->close();
    if (QApplication::activePopupWidget() == popup) break;
  }
  const std::string name = item->objectName().toStdString();
  const int index = item->property("itemIndex").isValid() ? item->property("itemIndex").toInt() : -1;
  for (Scope scope : {Scope::Window, Scope::Application}) {
    // A copy: a handler may bind or unbind (a window closing).
    const std::vector<Binding> bindings = bindings_;
    for (const Binding& b : bindings) {
      if (b.scope == scope && b.name == name && b.handler && b.handler(index)) {
        // Check marks and titles follow the command at once.
        if (theInstance == this) EnableMenuItems();
        return true;
      }
    }
  }
  return false;
}

QAction* GameMenuSoundVol(int index) {
  if (index < 0 || index > 9) return nullptr;
  return Menu::Instance()->FindItem("GameMenuSoundVol", index);
}

QAction* FileClose() { return Menu::Instance()->FindItem("FileClose"); }
