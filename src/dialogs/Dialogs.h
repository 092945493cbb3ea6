#pragma once
// How the application shell opens the three dialog windows.
#include <functional>

class QAction;

// The about box, shown modally (the open one if there is one, else a new one).
void ShowAboutWindow();

// The help window, shown not modally; one at a time.
void ShowHelpWindow();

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
