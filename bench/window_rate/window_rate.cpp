// Runs the real game window with its title showing and measures the clock:
// steps per second, the spread of the intervals between steps, and the
// process's CPU time. Needs an X server (window_rate.sh starts Xvfb).
//
// Usage: window_rate [timer|thread] [seconds]
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/Appl.h"
#include "app/MainWindow.h"
#include "app/PreferenceString.h"
#include "app/Startup.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/qt/QtPlatform.h"

namespace {
double CpuSeconds() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  const bool threadMode = argc > 1 && std::strcmp(argv[1], "thread") == 0;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  QApplication app(argc, argv);
  platform::InstallQtPlatform(app);

  // A preference file of its own, choosing the clock mode.
  QTemporaryDir config;
  platform::SetPreferencesFolder(config.path().toStdString());
  std::string prefsString = prefs::kDefaultString;
  prefsString[prefs::kClockMode - 1] = threadMode ? '2' : '1';
  platform::PreferencesFolder().Child("Skerrivanの設定").WriteAll("00" + prefsString);

  _Startup();
  TheAppl()->Event_Open();
  TheMainWindow()->Open();

  // Loading and the start-up wait are not measured: the title runs from then on.
  constexpr double kWarmUp = 2.0;
  std::vector<double> stamps;
  stamps.reserve(static_cast<size_t>(seconds * 40) + 16);
  double cpuStart = 0;
  double wallStart = 0;
  bool measuring = false;
  PeriodicTimer& clock = TheMainWindow()->GameHeltz();
  auto step = clock.PeriodicAction;
  clock.PeriodicAction = [&](int load) {
    if (measuring) stamps.push_back(Microseconds());
    step(load);
  };
  QTimer::singleShot(static_cast<int>(kWarmUp * 1000), Qt::PreciseTimer, &app, [&] {
    measuring = true;
    cpuStart = CpuSeconds();
    wallStart = Microseconds();
  });
  QTimer::singleShot(static_cast<int>((kWarmUp + seconds) * 1000), Qt::PreciseTimer, &app,
                     [&] { QuitApplication(); });
  app.exec();
  const double cpu = CpuSeconds() - cpuStart;
  const double wall = (Microseconds() - wallStart) / 1e6;
  FinishApplication();
  ReleaseApplication();

  std::vector<double> intervals;
  for (size_t i = 1; i < stamps.size(); ++i) intervals.push_back((stamps[i] - stamps[i - 1]) / 1000.0);
  double mean = 0, sd = 0;
  for (double v : intervals) mean += v;
  if (!intervals.empty()) mean /= intervals.size();
  for (double v : intervals) sd += (v - mean) * (v - mean);
  if (intervals.size() > 1) sd = std::sqrt(sd / (intervals.size() - 1));
  std::sort(intervals.begin(), intervals.end());
  auto pct = [&](double p) {
    return intervals.empty()
               ? 0.0
               : intervals[std::min(intervals.size() - 1, static_cast<size_t>(p * intervals.size()))];
  };
  std::printf(
      "mode %-6s  %.1f s  steps %zu  %.2f steps/s  interval ms: mean %.2f sd %.2f min %.2f p50 %.2f "
      "p99 %.2f max %.2f  CPU %.3f s = %.1f %% of one core\n",
      threadMode ? "thread" : "timer", wall, stamps.size(), stamps.size() / wall, mean, sd, pct(0.0),
      pct(0.5), pct(0.99), intervals.empty() ? 0.0 : intervals.back(), cpu, 100.0 * cpu / wall);
  return 0;
}
