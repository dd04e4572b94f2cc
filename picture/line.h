// One plane line, from the picture data to video memory. A plane line is one bit plane of a line,
// or the whole line of a picture that has no planes.
#pragma once

#include "picture/fixed.h"
#include "video/screen.h"

FIXED int16_t clip_bytes = 0;       // bytes of a plane line that reach the screen, never negative
FIXED int16_t line_bytes = 0;       // bytes of a plane line, once decoded
FIXED uint16_t source_advance = 0;  // bytes from this line's data to the next line's

// Copies or decodes a plane line from an offset in the source segment to an offset in
// `screen_segment`. Returns the offset of the next plane line.
uint16_t transfer_line(uint16_t source, uint16_t destination);

// The same in a banked mode: selects the line's bank, and the next one where the line runs into it.
void transfer_banked_line(uint16_t source, uint16_t destination, BankWord bank_word);

// From now on, stores reach only the planes whose bits are set.
void select_plane(uint8_t mask);
