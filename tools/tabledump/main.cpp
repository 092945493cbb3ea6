// tabledump: every behaviour, gunner, kind, launcher, scenario and stage as
// one JSON document on stdout, keys sorted, so the tables can be reviewed in
// one place.
//
//   tabledump
//
// It takes no arguments: any argument prints the usage and exits 2. Output
// that cannot be written exits 1.
#include <QGuiApplication>
#include <QJsonDocument>
#include <cstdio>

#include "Dump.h"
#include "HeadlessTool.h"
#include "engine/Replay.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "usage: tabledump (it takes no arguments)\n");
    return 2;
  }
  // The pictures' text needs a GUI application, never a window system.
  if (const int status = HeadlessToolStart("tabledump")) return status;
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
  return HeadlessToolFinish("tabledump");
}
