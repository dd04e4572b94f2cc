#include "tests/model/vesa.h"

#include "tests/model/words.h"

namespace model {

// The list lies at C100Dh, and its second word across the end of the segment that names it.
Bytes Vesa::controller_info() {
    for (size_t i = 0; i < modes.size(); ++i) put_word(rom, 0x100D + 2 * i, modes[i]);
    Bytes block = {'V', 'E', 'S', 'A', 0x02, 0x01};
    block.resize(256);
    put_word(block, 0x0E, 0xFFFD);
    put_word(block, 0x10, 0xB101);
    return block;
}

Bytes Vesa::mode_info() {
    Bytes block(256);
    put_word(block, 0x04, granularity);
    put_word(block, 0x06, window_size);
    put_word(block, 0x10, bytes_per_scan_line);
    put_word(block, 0x12, 640);
    put_word(block, 0x14, y_resolution);
    // Only the segment tells whether there is a function, so the offsets here say the opposite.
    if (has_window_function) {
        put_in_rom(0x100, {'\xCD', static_cast<char>(WINDOW_FUNCTION_INTERRUPT), '\xCB'});
        put_word(block, 0x0E, 0xC010);
    } else {
        put_word(block, 0x0C, 0x0100);
    }
    return block;
}

void Vesa::video_service(VideoCall& call) {
    if (call.ax == 0x4F00) {
        call.buffer = controller_info();
        call.ax = controller_status;
    } else if (call.ax == 0x4F01 && call.cx == 0x101) {
        call.buffer = mode_info();
        call.ax = mode_info_status;
    } else if (call.ax == 0x4F02 && call.bx == 0x101) {
        if (set_mode_status == 0x004F) {
            set_mode(OWN_MODE_NUMBER);
            mode = OWN_MODE_NUMBER;
            scan_line_bytes_ = bytes_per_scan_line;
        }
        call.ax = set_mode_status;
    } else if (call.ax == 0x4F05 && call.bx == 0) {
        window_ = call.dx * granularity * 1024;
        call.ax = 0x004F;
    } else {
        Vga::video_service(call);
    }
}

}  // namespace model
