// What the switches ask for, besides the adapter. Any value but 0 turns a flag on.
#pragma once

#include <stdint.h>

#include "picture/fixed.h"

constexpr uint8_t FLAG_ON = 0xFF;
constexpr uint16_t WORD_FLAG_ON = 0xFFFF;

constexpr uint16_t WAIT_FOR_KEY = 0xFFFF;
constexpr uint16_t NO_WAIT = 0;

// No struct, since other variables lie between these in the image.
namespace ViewerOptions {

FIXED uint8_t disable_text_restore = 0;      // /DIS
FIXED uint8_t banked_transfer = 0;           // goes with a super-VGA adapter code
FIXED uint16_t wait_setting = WAIT_FOR_KEY;  // /Wnn: seconds
FIXED uint8_t fade_enabled = 0;              // /FAD
FIXED uint16_t key_ends_wait = 0;            // /KEY

}  // namespace ViewerOptions
