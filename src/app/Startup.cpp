#include "app/Startup.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "app/Appl.h"
#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "assets/Sounds.h"
#include "dialogs/Dialogs.h"
#include "platform/Error.h"
#include "platform/qt/QtPlatform.h"
#include "stages/Stages.h"

namespace {

std::unique_ptr<Appl> theAppl;
std::unique_ptr<MainWindow> theMainWindow;
bool finished = false;

// SIGTERM, SIGINT and SIGHUP (the terminal went away) only write a byte; the event loop then takes the
// ordinary quit path, where saving is safe.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  if (signalPipe[1] >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
  }
}

void InstallSignalHandlers(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  for (int fd : signalPipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char buffer[16];
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], buffer, sizeof buffer);
    QuitApplication();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void RemoveSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// exit() called from elsewhere (Qt's X11 layer calls it when the connection to
// the X server breaks) runs this before the static objects above go: the
// choices made so far are saved, and no window is torn down on a display
// that is gone; the process's end takes them.
void OnExit() {
  if (!theAppl) return;  // the normal end saved and released everything
  SaveOnUnexpectedExit(true);
  (void)theMainWindow.release();
  (void)theAppl.release();
}

}  // namespace

Appl* TheAppl() { return theAppl.get(); }
MainWindow* TheMainWindow() { return theMainWindow.get(); }

void _NewAppInstance() {
  theAppl = std::make_unique<Appl>();
  theAppl->Constructor();
  // The application's menu bar, shown by every window that has one.
  SetSharedMenuBar(Menu::Instance());
  SetApp(theAppl.get());
}

void _ApplicationAddMenuHandlers() {
  Menu* bar = Menu::Instance();
  using S = Menu::Scope;
  bar->AddHandler(S::Application, "AppleAbout", [](int) { return TheAppl()->_AppleAbout_Action(); });
  bar->AddHandler(S::Application, "HelpApp", [](int) { return TheAppl()->_HelpApp_Action(); });
  bar->AddHandler(S::Application, "GameMenuSoundVol",
                  [](int index) { return TheAppl()->_GameMenuSoundVol_Action(index); });
  bar->AddEnablingHook(S::Application, [] { TheAppl()->Event_EnableMenuItems(); });
  // The framework's own parts of the bar: the quit item's command, and the
  // help window's hook and handler for File > Close.
  bar->AddHandler(S::Application, "FileQuit", [](int) {
    QuitApplication();
    return true;
  });
  bar->AddHandler(S::Application, "FileClose", [](int) { return HelpWindowFileClose(); });
  bar->AddEnablingHook(S::Application, [] { HelpWindowEnableMenuItems(FileClose()); });
}

void _MakeDefaultView() { theMainWindow = std::make_unique<MainWindow>(); }

void _Startup() {
  // Before the window makes the field, whose area selector makes the scenarios.
  RegisterGameScenarios();
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
}

void QuitApplication() {
  if (theMainWindow && !theMainWindow->IsClosed()) theMainWindow->CloseWindow(true);
  // The framework closes the other windows; over a copy of the list.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows) {
    QPointer<QWidget> guard(w);
    if (guard && guard->isWindow() && guard->isVisible()) guard->close();
  }
  QCoreApplication::quit();
}

void FinishApplication() {
  if (finished) return;
  finished = true;
  if (theMainWindow && !theMainWindow->IsClosed()) theMainWindow->CloseWindow(true);
  if (theAppl) theAppl->Event_Close();
}

void SaveOnUnexpectedExit(bool withRecords) {
  if (finished || !theAppl) return;
  finished = true;
  if (withRecords && theMainWindow && !theMainWindow->IsClosed()) theMainWindow->Event_Close();
  theAppl->Event_Close();
}

void ReleaseApplication() {
  theMainWindow.reset();
  SetSharedMenuBar(nullptr);
  Menu::ReleaseInstance();
  SetApp(nullptr);
  theAppl.reset();
  finished = false;
}

int RunApplication(QApplication& app) {
  platform::InstallQtPlatform(app);
  // A fatal error ends the process at once; what the player chose is saved
  // first (the records are left: the failure may lie in the game's state).
  platform::SetFatalErrorHandler([](const std::string& what) {
    SaveOnUnexpectedExit(false);
    if (!QApplication::topLevelWidgets().isEmpty())
      QMessageBox::critical(nullptr, QStringLiteral("Skerrivan"), QString::fromStdString(what));
  });
  static const bool exitHookInstalled = std::atexit(OnExit) == 0;
  (void)exitHookInstalled;
  // First, so that a signal during the start-up waits for the event loop
  // and then takes the quit path like any other.
  InstallSignalHandlers(app);
  _Startup();
  theAppl->Event_Open();
  theMainWindow->Open();
  // A session that ends closes the window and saves before the process goes.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [](QSessionManager&) { FinishApplication(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { FinishApplication(); });
  const int status = app.exec();
  FinishApplication();
  RemoveSignalHandlers();
  ReleaseApplication();
  ReleaseSounds();
  return status;
}
