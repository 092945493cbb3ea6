#include "kinds/Registry.h"

// Each family fills its own table in its own file; until then it is empty.
