// A super-VGA screen takes 300 KB, of which the processor sees one 64 KB bank at a time.
#pragma once

#include "picture/fixed.h"
#include "video/machine/ports.h"

constexpr uint16_t NO_BANK = 0xFFFF;

FIXED uint16_t current_bank = NO_BANK;
FIXED Port ati_extended_port = 0;

// Puts a bank into the window. No hardware is touched if it is there already.
void select_bank(uint8_t bank);
