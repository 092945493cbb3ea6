// tabledump: every behaviour, gunner, kind, launcher, scenario and stage as
// one JSON document on stdout, keys sorted, so the tables can be held
// against the design in one place.
#include <QGuiApplication>
#include <QJsonDocument>
#include <cstdio>

#include "Dump.h"
#include "engine/Replay.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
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
  return 0;
}
