#include "video/detection.h"

#include "video/adapter.h"
#include "video/machine/bios.h"
#include "video/machine/video_bios.h"
#include "video/registers.h"

FIXED bios::VgaState vga_state_buffer = {};
FIXED uint32_t probe_ticks = 0;

namespace {

constexpr uint16_t EGA_TEST_PATTERN = 0xFF00;
constexpr int EGA_TEST_WORDS = 16;

// The test words stay behind.
bool probe_ega_memory(uint16_t segment) {
    uint16_t pattern = EGA_TEST_PATTERN;
    for (uint16_t offset = 0; offset < EGA_TEST_WORDS * sizeof pattern; offset += sizeof pattern) {
        write_far_word({offset, segment}, pattern);
        if (read_far_word({offset, segment}) != pattern) return false;
        pattern = ~pattern;
    }
    return true;
}

// A plain monochrome card never sets this status bit; a Hercules does within a timer tick.
bool probe_hercules() {
    do {
        probe_ticks = bios::read_tick_count();
        if (read_port(HERCULES_STATUS) & HERCULES_OUTSIDE_RETRACE) return true;
    } while (bios::read_tick_count() == probe_ticks);
    return false;
}

AdapterCode identify_adapter() {
    if (bios::get_vga_state(vga_state_buffer)) return ADAPTER_VGA;

    // The memory alone proves nothing: an EGA in text mode maps none there, and some machines with
    // older cards have plain RAM there. The BIOS has to agree.
    const bool has_graphics_memory = probe_ega_memory(GRAPHICS_SEGMENT);
    const bool has_ega_bios = bios::has_ega_bios();
    if (has_ega_bios && has_graphics_memory) return ADAPTER_EGA;

    if (bios::get_video_mode() != bios::MODE_MONOCHROME_TEXT) {
        return has_ega_bios ? ADAPTER_EGA : ADAPTER_CGA;
    }
    return probe_hercules() ? ADAPTER_HERCULES : ADAPTER_NONE;
}

}  // namespace

void detect_adapter() {
    adapter_code = identify_adapter();
}
