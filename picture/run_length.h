// The PCX run-length scheme. A byte below RUN_CODE stands for itself; any other holds a count in
// its low six bits, and the byte after it is repeated that often.
#pragma once

#include <stdint.h>

constexpr uint8_t RUN_CODE = 0xC0;
constexpr uint8_t MAX_RUN = 0x3F;
