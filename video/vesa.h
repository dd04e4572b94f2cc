// VESA mode 101h: finding it, setting it and moving its window.
#pragma once

#include <stdint.h>

// Whether the extension answers and has the mode in its list.
bool vesa_lists_mode();

// Sets the mode and loads the DAC. On failure the display is left in a text mode.
bool set_vesa_mode();

// The length of a line in video memory, once the mode is set.
uint16_t vesa_scan_line_bytes();

// Shows a 64 KB bank in the window.
void select_vesa_bank(uint8_t bank);
