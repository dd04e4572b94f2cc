// A super-VGA screen takes 300 KB, of which the processor sees one 64 KB bank at a time.
#pragma once

#include "picture/fixed.h"
#include "video/machine/ports.h"

constexpr uint16_t NO_BANK = 0xFFFF;

FIXED uint16_t current_bank = NO_BANK;
FIXED Port ati_extended_port = 0;

// Puts a bank into the window, by the means of `adapter_code`. Never inlined, or each of the
// flattened line loops would get a copy of all six ways.
[[gnu::noinline]] void switch_bank(uint8_t bank);

// The same, but no hardware is touched if the bank is there already.
inline void select_bank(uint8_t bank) {
    if (bank != current_bank) switch_bank(bank);
}
