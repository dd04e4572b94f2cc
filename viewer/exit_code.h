// What the program tells DOS when it ends.
#pragma once

#include <stdint.h>

#include "picture/fixed.h"

enum EarlyExit : uint8_t { EXIT_INFORMED = 0, EXIT_NO_ADAPTER = 1, EXIT_REFUSED = 2 };

// For the normal end: the character of the key that ended the wait, if one did.
FIXED uint8_t exit_code = 0;
