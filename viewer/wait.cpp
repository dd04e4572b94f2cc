#include "viewer/wait.h"

#include "video/machine/bios.h"
#include "video/machine/dos.h"
#include "video/machine/interrupts.h"
#include "viewer/exit_code.h"
#include "viewer/options.h"

// The other way round from a FarAddress.
struct SavedVector {
    uint16_t segment;
    uint16_t offset;
};

FIXED SavedVector saved_tick_vector = {};
FIXED volatile uint16_t tick_countdown = 0;  // while it is 0 the handler does nothing
FIXED uint16_t ticks_per_second = 18;

// The interrupt entry in tick_hook.S, which calls tick_handler.
extern "C" const char tick_hook[];

namespace {

FarAddress get_tick_vector() {
    mask_interrupts();
    const FarAddress handler = dos::get_vector(bios::TIMER_TICK_HOOK);
    unmask_interrupts();
    return handler;
}

void set_tick_vector(FarAddress handler) {
    mask_interrupts();
    dos::set_vector(bios::TIMER_TICK_HOOK, handler);
    unmask_interrupts();
}

}  // namespace

// Runs on a stack in some other segment, so it must not take the address of a local.
extern "C" void tick_handler() {
    if (tick_countdown == 0) return;
    if (ViewerOptions::key_ends_wait) {
        const bios::Keystroke key = bios::check_key();
        if (key.waiting) {
            tick_countdown = 1;
            exit_code = key.character;
        }
    }
    __atomic_sub_fetch(&tick_countdown, 1, __ATOMIC_SEQ_CST);
}

void wait_seconds() {
    const FarAddress previous = get_tick_vector();
    saved_tick_vector = {previous.segment, previous.offset};
    set_tick_vector({near_offset(tick_hook), own_segment()});

    tick_countdown = ViewerOptions::wait_setting * ticks_per_second;
    while (tick_countdown != 0) continue;

    set_tick_vector({saved_tick_vector.offset, saved_tick_vector.segment});
}
