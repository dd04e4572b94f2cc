/*
 * Answers interrupt 10h by the function number in AH, and is what cards fall back on for calls and
 * modes they do not handle themselves.
 */
#include "tests/model/card.h"

namespace model {

void Card::video_service(VideoCall& call) {
    switch (call.ax >> 8) {
    case 0x00:
        // Throws for a mode the card lacks, so the old mode then stays recorded.
        set_mode(call.ax);
        mode = call.ax;
        return;
    case 0x0F:
        call.ax = 80 << 8 | mode;
        return;
    case 0x12:  // later BIOSes' functions: an older one changes nothing
    case 0x1B:
    case 0x4F:
        return;
    default:
        throw Fault("unknown video service " + hex(call.ax, 4));
    }
}

void Card::set_mode(uint8_t new_mode) {
    if (new_mode != 0x03 && new_mode != 0x07) throw Fault("no video mode " + hex(new_mode, 2));
}

}  // namespace model
