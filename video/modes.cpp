/*
 * Puts the display into a graphics mode chosen by adapter_code, and fills the shared geometry and
 * line_address_table to match it. The CGA, Hercules and 16-colour set-ups turn down a picture
 * whose pixel format does not suit them before they touch the display; the VESA one learns only
 * from set_vesa_mode whether it can go on. restore_text_mode reads adapter_code again, so the code
 * must not change in between.
 */
#include "video/modes.h"

#include "picture/image.h"
#include "video/adapter.h"
#include "video/banks.h"
#include "video/chipsets.h"
#include "video/hercules.h"
#include "video/machine/video_bios.h"
#include "video/palette.h"
#include "video/screen.h"
#include "video/vesa.h"
#include "viewer/options.h"

namespace {

bool set_up_cga() {
    if (!is_monochrome()) return false;
    use_plain_screen(CGA_SCREEN, INTERLEAVE_CGA);
    bios::set_video_mode(bios::MODE_CGA_MONOCHROME);
    return true;
}

bool set_up_hercules() {
    if (!is_monochrome()) return false;
    enter_hercules_graphics();
    use_plain_screen(HERCULES_SCREEN, INTERLEAVE_HERCULES);
    return true;
}

bool set_up_16_colours(bios::VideoMode mode, const ScreenGeometry& screen) {
    if (has_byte_pixels()) return false;
    use_plain_screen(screen);
    bios::set_video_mode(mode);
    // A 1-bit picture goes into all four planes, and colour 15 is white already.
    if (!is_monochrome()) load_16_colour_palette();
    return true;
}

bool set_up_vga() {
    if (!has_byte_pixels()) {
        return set_up_16_colours(bios::MODE_VGA_16_COLOURS, VGA_16_COLOUR_SCREEN);
    }
    use_plain_screen(VGA_256_COLOUR_SCREEN);
    bios::set_video_mode(bios::MODE_VGA_256_COLOURS);
    // Must follow the mode set, in which the BIOS loads its own default colours into the DAC.
    load_256_colour_dac();
    return true;
}

bool set_up_chipset() {
    // For these boards adapter_code is itself the BIOS mode number.
    bios::set_video_mode(adapter_code);
    if (adapter_code == ADAPTER_ATI) ati_extended_port = read_far_word(ATI_ROM_PORT);
    load_256_colour_dac();
    geometry = SUPER_VGA_SCREEN;
    // Takes the number of lines from geometry, so geometry has to be set first.
    build_banked_line_table(geometry.screen_width);
    return true;
}

bool set_up_vesa() {
    if (!set_vesa_mode()) return false;
    geometry = SUPER_VGA_SCREEN;
    // The card's own line length is used here, since it may be more than the 640 bytes of a row of
    // pixels.
    build_banked_line_table(vesa_scan_line_bytes());
    current_bank = NO_BANK;
    return true;
}

}  // namespace

bool set_display_mode() {
    switch (adapter_code) {
    case ADAPTER_CGA:
        return set_up_cga();
    case ADAPTER_EGA:
        return set_up_16_colours(bios::MODE_EGA_16_COLOURS, EGA_SCREEN);
    case ADAPTER_VGA:
        return set_up_vga();
    case ADAPTER_HERCULES:
        return set_up_hercules();
    case ADAPTER_PARADISE:
    case ADAPTER_ATI:
    case ADAPTER_TRIDENT:
    case ADAPTER_TSENG:
    case ADAPTER_OAK:
        return set_up_chipset();
    case ADAPTER_VESA:
        return set_up_vesa();
    default:
        return false;
    }
}

void restore_text_mode() {
    if (ViewerOptions::disable_text_restore) return;
    if (adapter_code == ADAPTER_HERCULES) {
        leave_hercules_graphics();
        bios::set_video_mode(bios::MODE_MONOCHROME_TEXT);
    } else {
        bios::set_video_mode(bios::MODE_COLOUR_TEXT);
    }
}
