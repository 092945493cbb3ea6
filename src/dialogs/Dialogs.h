#pragma once
// How the application shell opens the three dialog windows.
#include <functional>

class QAction;
class QMenuBar;

// The about box, shown modally (the open one if there is one, else a new one).
void ShowAboutWindow();

// The help window, shown not modally; one at a time.
void ShowHelpWindow();

// The program's one menu bar. A menu bar here belongs to a window, so the
// help window shows a bar of its own holding this bar's very menus and items
// (the same enabling pass and handlers): a menu chosen there acts while the
// help window stays in front. Null: the help window has no bar.
void SetSharedMenuBar(QMenuBar* bar);

// The menu-enabling pass of the shell calls this with the File menu's
// "FileClose" item: the help window enables it while it is the front window.
void HelpWindowEnableMenuItems(QAction* fileClose);
// The shell's handler of "FileClose": closes the help window when it is in
// front and answers true; false otherwise.
bool HelpWindowFileClose();

// The key-configuration window, shown modally. On confirm it writes the six
// key codes into the preference string (positions 11 to 28) and then calls
// setupKeyCode, which hands them to the fighter (MainWindow.SetupKeyCode).
void ShowKeyConfigWindow(std::function<void()> setupKeyCode);
