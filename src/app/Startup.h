#pragma once

class QApplication;
class Appl;
class MainWindow;

// The start-up routines, in the order _Startup runs them.
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
void _Startup();

// The application object and the game window made by the start-up (none
// before it, and none after ShutdownApplication).
Appl* TheAppl();
MainWindow* TheMainWindow();

// Runs the whole program: start-up, the application's and the window's
// opens, the event loop, and on every way out the window's close path and
// the save. Answers the exit status.
int RunApplication(QApplication& app);

// The quit command: the game window's close path (records into the string),
// the other windows closed, then the event loop ends. SIGTERM, SIGINT, SIGHUP and the
// session's end come here too.
void QuitApplication();

// The window's close path (once) and the save of the preferences (once).
void FinishApplication();

// Another way out than the close path (a fatal error, or exit() called from
// elsewhere, as when the X connection breaks): the preference string as it
// stands still reaches the file, once. withRecords first writes the area
// records back (only where the game's state can still be trusted).
void SaveOnUnexpectedExit(bool withRecords);

// Releases the window, the menu bar and the application object.
void ReleaseApplication();
