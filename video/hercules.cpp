#include "video/hercules.h"

#include "picture/fixed.h"
#include "video/machine/far_memory.h"
#include "video/machine/interrupts.h"
#include "video/registers.h"

// The values of the CRT controller's first twelve registers.
using CrtcTable = uint8_t[12];

FIXED CrtcTable hercules_text_crtc = {
    0x61, 0x50, 0x52, 0x0F,  // horizontal: total, displayed, sync position, sync width
    0x19, 0x06, 0x19, 0x19,  // vertical: total, total adjust, displayed, sync position
    0x02, 0x0D, 0x0B, 0x0C,  // interlace mode, maximum scan line, cursor start, cursor end
};

FIXED CrtcTable hercules_graphics_crtc = {
    0x35, 0x2D, 0x2E, 0x07,  // horizontal
    0x5B, 0x02, 0x57, 0x57,  // vertical
    0x02, 0x03, 0x00, 0x00,  // four scan lines a row, no cursor
};

namespace {

constexpr uint16_t DARK_PIXELS = 0x0000;
constexpr uint16_t GRAPHICS_PAGE_WORDS = 0x4000;
constexpr uint16_t GREY_BLANK = 0x0720;
constexpr uint16_t TEXT_BUFFER_WORDS = 0x2000;

// Half-set timings can harm a monochrome monitor, so the display is off and nothing may interrupt.
void program_hercules_crtc(uint8_t mode_control, const CrtcTable& table, uint16_t fill_word,
                           uint16_t fill_count) {
    write_port(HERCULES_MODE_CONTROL, mode_control);
    mask_interrupts();
    for (unsigned index = 0; index < sizeof table; ++index) {
        write_port(HERCULES_CRTC_INDEX, index);
        write_port(HERCULES_CRTC_DATA, table[index]);
    }
    fill_far_words({0, HERCULES_SEGMENT}, fill_word, fill_count);
    write_port(HERCULES_MODE_CONTROL, mode_control | HERCULES_DISPLAY_ON);
    unmask_interrupts();
}

}  // namespace

void enter_hercules_graphics() {
    write_port(HERCULES_CONFIGURATION, HERCULES_ALLOW_GRAPHICS);
    program_hercules_crtc(HERCULES_GRAPHICS, hercules_graphics_crtc, DARK_PIXELS,
                          GRAPHICS_PAGE_WORDS);
}

void leave_hercules_graphics() {
    write_port(HERCULES_CONFIGURATION, HERCULES_TEXT_ONLY);
    program_hercules_crtc(HERCULES_BLINKING_TEXT, hercules_text_crtc, GREY_BLANK,
                          TEXT_BUFFER_WORDS);
}
