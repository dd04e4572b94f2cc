// The main flow: find the adapter, draw the picture, fade and wait as the switches say, and end.

#include "picture/image.h"
#include "picture/transfer.h"
#include "video/detection.h"
#include "video/machine/bios.h"
#include "video/machine/dos.h"
#include "video/modes.h"
#include "video/palette.h"
#include "video/screen.h"
#include "video/super_vga.h"
#include "viewer/exit_code.h"
#include "viewer/messages.h"
#include "viewer/options.h"
#include "viewer/switches.h"
#include "viewer/wait.h"

namespace {

// A byte-pixel picture of 320 by 200 still fits the plain VGA mode; one of 321 by 200 or 320 by
// 201 does not.
bool needs_super_vga() {
    return has_byte_pixels() && (header.picture_width > VGA_256_COLOUR_SCREEN.screen_width ||
                                 header.picture_height > VGA_256_COLOUR_SCREEN.screen_height);
}

void find_adapter() {
    detect_adapter();
    if (adapter_code == ADAPTER_VGA && needs_super_vga()) {
        adapter_code = detect_super_vga();
        // choose_adapter does this for an adapter named by a switch; a detected one needs it here.
        if (is_super_vga(adapter_code)) ViewerOptions::banked_transfer = FLAG_ON;
    }
}

bool fades() {
    // A 1-bit picture gets no palette load on a plain VGA, so it has no black start to fade from.
    return ViewerOptions::fade_enabled && has_dac(adapter_code) && !is_monochrome();
}

// With a setting of 0, as after /W0, the program goes straight on.
void wait() {
    if (ViewerOptions::wait_setting == WAIT_FOR_KEY) {
        exit_code = bios::read_key();
    } else if (ViewerOptions::wait_setting != NO_WAIT) {
        wait_seconds();
    }
}

}  // namespace

extern "C" [[noreturn]] void run_viewer() {
    locate_picture_data();
    parse_command_line();

    // A switch that names an adapter bypasses detection, so ADAPTER_NONE after this step means
    // that detection found nothing.
    if (adapter_code == ADAPTER_NONE) find_adapter();
    if (adapter_code == ADAPTER_NONE) {
        dos::print(no_adapter_message.bytes);
        dos::print(switch_summary.bytes);
        dos::terminate(EXIT_NO_ADAPTER);
    }
    if (!set_display_mode()) {
        dos::print(refusal_message.bytes);
        dos::terminate(EXIT_REFUSED);
    }

    transfer_picture();
    // A picture that fades was drawn while the DAC was black, so it first becomes visible here.
    if (fades()) fade_in();
    wait();
    if (fades()) fade_out();

    restore_text_mode();
    dos::terminate(exit_code);
}
