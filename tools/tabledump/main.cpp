// tabledump: every behaviour, gunner, kind, launcher, scenario and stage as
// one JSON document on stdout, keys sorted, so the tables can be reviewed in
// one place.
//
//   tabledump
//
// It takes no arguments: any argument prints the usage and exits 2. Output
// that cannot be written exits 1.
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Dump.h"
#include "engine/Replay.h"

namespace {
int WriteFailed(int error) {
  std::fprintf(stderr, "tabledump: cannot write the output: %s\n", std::strerror(error));
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "usage: tabledump (it takes no arguments)\n");
    return 2;
  }
  // A closed stdout is refused before anything opens a file, which would
  // otherwise take its descriptor and receive the output.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return WriteFailed(errno);

  // The pictures' text needs a GUI application, never a window system: the
  // offscreen platform and no desktop theme (a GTK one opens the display),
  // whatever the environment names.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  QGuiApplication app(argc, argv);
  HeadlessField field;
  field.Start();
  QJsonObject doc;
  const auto add = [&doc](const char* key, const QJsonObject& section) {
    if (!section.isEmpty()) doc.insert(key, section);
  };
  add("behaviours", DumpBehaviours(field));
  add("gunners", DumpGunners(field));
  add("kinds", DumpKinds(field));
  add("launchers", DumpLaunchers(field));
  add("scenarios", DumpScenarios(field));
  add("stages", DumpStages(field));
  const QByteArray out = QJsonDocument(doc).toJson(QJsonDocument::Indented);
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return WriteFailed(errno);
  return 0;
}
