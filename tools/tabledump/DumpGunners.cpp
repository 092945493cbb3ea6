#include "Dump.h"

// Filled in with its family.
QJsonObject DumpGunners(HeadlessField&) { return {}; }
