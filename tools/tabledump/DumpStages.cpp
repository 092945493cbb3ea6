#include "Dump.h"

// Filled in with its family.
QJsonObject DumpStages(HeadlessField&) { return {}; }
