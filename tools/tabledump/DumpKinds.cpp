#include "Dump.h"

// Filled in with its family.
QJsonObject DumpKinds(HeadlessField&) { return {}; }
