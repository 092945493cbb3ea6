#include "Dump.h"

// Filled in with its family.
QJsonObject DumpBehaviours(HeadlessField&) { return {}; }
