// The BIOS's keyboard (interrupt 16h) and clock (interrupt 1Ah).
#pragma once

#include <stdint.h>

namespace bios {

// The BIOS calls this interrupt about 18.2 times a second.
constexpr uint8_t TIMER_TICK_HOOK = 0x1C;

enum KeyboardFunction : uint16_t { READ_KEYSTROKE = 0x0000, CHECK_KEYSTROKE = 0x0100 };
enum ClockFunction : uint16_t { READ_TICK_COUNT = 0x0000 };

// Waits for a key, takes it out of the buffer and returns its character, or 0 if it has none.
inline uint8_t read_key() {
    uint16_t ax = READ_KEYSTROKE;
    asm volatile("int $0x16" : "+a"(ax));
    return ax;
}

struct Keystroke {
    bool waiting;
    uint8_t character;
};

// Returns at once and leaves the key in the buffer.
inline Keystroke check_key() {
    uint16_t ax = CHECK_KEYSTROKE;
    bool waiting;
    asm volatile("int $0x16" : "+a"(ax), "=@ccnz"(waiting));
    return {waiting, static_cast<uint8_t>(ax)};
}

// Timer ticks since midnight.
inline uint32_t read_tick_count() {
    uint16_t ax = READ_TICK_COUNT, high, low;
    asm volatile("int $0x1A" : "+a"(ax), "=c"(high), "=d"(low));
    return uint32_t{high} << 16 | low;
}

}  // namespace bios
