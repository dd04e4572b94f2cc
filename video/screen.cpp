/*
 * Fills the shared line_address_table from geometry; the plain and banked forms are one union, so
 * building either overwrites the other.
 */
#include "video/screen.h"

namespace {

constexpr uint16_t INTERLEAVE_AREA_BYTES = 0x2000;
constexpr uint16_t CROSSING_LIMIT = 0xFFFE;  // a line that ends here or later is flagged
constexpr uint8_t MAY_CROSS = 0xFF;

}  // namespace

void use_plain_screen(const ScreenGeometry& screen, Interleave areas) {
    geometry = screen;
    for (int line = 0; line < geometry.screen_height; ++line) {
        line_address_table.plain[line] =
            line % areas * INTERLEAVE_AREA_BYTES + line / areas * geometry.screen_bytes_per_line;
    }
}

void build_banked_line_table(uint16_t line_length) {
    const uint16_t first_crossing_offset = CROSSING_LIMIT - line_length;
    uint32_t address = 0;
    for (int line = 0; line < geometry.screen_height; ++line, address += line_length) {
        LineAddress& entry = line_address_table.banked[line];
        entry.offset = address;
        entry.bank_word.bank = address >> 16;
        entry.bank_word.crossing_flag = entry.offset >= first_crossing_offset ? MAY_CROSS : 0;
    }
}
