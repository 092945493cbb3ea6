#include "Dump.h"

// Filled in with its family.
QJsonObject DumpScenarios(HeadlessField&) { return {}; }
