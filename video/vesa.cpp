#include "video/vesa.h"

#include "video/adapter.h"
#include "video/machine/video_bios.h"
#include "video/palette.h"
#include "video/screen.h"

FIXED vbe::ControllerInfo vbe_controller_info = {};
FIXED vbe::ModeInfo vbe_mode_info = {};
FIXED uint16_t window_shift = 0;  // a bank is 2 to this power granules

namespace {

constexpr uint16_t MAX_LISTED_MODES = 1024;  // in case a list has no end mark
constexpr uint16_t BANK_KILOBYTES = 64;
constexpr uint16_t MAX_WINDOW_SHIFT = 6;

// The line table counts on a window of exactly one bank, and on a full screen of lines.
bool mode_is_usable() {
    return vbe_mode_info.window_granularity != 0 && vbe_mode_info.window_size == BANK_KILOBYTES &&
           vbe_mode_info.y_resolution >= SUPER_VGA_SCREEN.screen_height;
}

// The logarithm of the granules in a window; 0 if they are no power of two.
uint16_t window_granularity_shift() {
    const uint16_t granules = vbe_mode_info.window_size / vbe_mode_info.window_granularity;
    uint16_t shift = MAX_WINDOW_SHIFT;
    while (shift != 0 && granules != 1 << shift) --shift;
    return shift;
}

}  // namespace

bool vesa_lists_mode() {
    if (!vbe::get_controller_info(vbe_controller_info)) return false;

    FarAddress entry = vbe_controller_info.mode_list;
    normalise(entry);  // so that no word lies across the end of the segment
    for (uint16_t left = MAX_LISTED_MODES; left != 0; --left) {
        const uint16_t mode = read_far_word(entry);
        if (mode == ADAPTER_VESA) return true;
        if (mode == vbe::END_OF_MODE_LIST) break;
        entry.offset += sizeof mode;
    }
    return false;
}

bool set_vesa_mode() {
    if (!vbe::get_controller_info(vbe_controller_info) || !vbe::set_mode(ADAPTER_VESA)) {
        return false;
    }
    load_256_colour_dac();
    if (!vbe::get_mode_info(ADAPTER_VESA, vbe_mode_info) || !mode_is_usable()) {
        bios::set_video_mode(bios::MODE_COLOUR_TEXT);  // so that the refusal can be read
        return false;
    }
    window_shift = window_granularity_shift();
    return true;
}

uint16_t vesa_scan_line_bytes() {
    return vbe_mode_info.bytes_per_scan_line;
}

void select_vesa_bank(uint8_t bank) {
    const uint16_t position = bank << window_shift;
    if (vbe_mode_info.window_function.segment == 0) {
        vbe::set_window(position);
    } else {
        vbe::call_window_function(vbe_mode_info.window_function, position);
    }
}
