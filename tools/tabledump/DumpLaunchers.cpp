#include "Dump.h"

// Filled in with its family.
QJsonObject DumpLaunchers(HeadlessField&) { return {}; }
