// DOS services, interrupt 21h.
#pragma once

#include "video/machine/far_memory.h"

namespace dos {

// The function number is the high byte, for AH. The low byte is 0 so that an argument for AL can
// be ORed in: 0x4C00 with code 0x0D gives 0x4C0D.
enum Function : uint16_t {
    DISPLAY_STRING = 0x0900,
    SET_VECTOR = 0x2500,
    GET_VECTOR = 0x3500,
    TERMINATE = 0x4C00,
    GET_PREFIX = 0x6200,
};

// Prints up to the "$".
inline void print(const char* text) {
    uint16_t ax = DISPLAY_STRING;
    // DOS reads the text at DS:DX, so it must lie in the program's own segment. The memory clobber
    // has it stored before the call.
    asm volatile("int $0x21" : "+a"(ax) : "d"(text) : "memory");
}

[[noreturn]] inline void terminate(uint8_t return_code) {
    const uint16_t ax = TERMINATE | return_code;
    asm volatile("int $0x21" : : "a"(ax) : "memory");
    __builtin_unreachable();
}

inline uint16_t program_segment_prefix() {
    uint16_t ax = GET_PREFIX, segment;
    asm volatile("int $0x21" : "+a"(ax), "=b"(segment));
    return segment;
}

inline FarAddress get_vector(uint8_t interrupt) {
    uint16_t ax = GET_VECTOR | interrupt;
    FarAddress handler;
    // DOS answers in ES:BX, so ES is saved around the call and its value copied out before it is
    // restored.
    asm volatile("pushw %%es; int $0x21; movw %%es, %2; popw %%es"
                 : "+a"(ax), "=b"(handler.offset), "=r"(handler.segment));
    return handler;
}

inline void set_vector(uint8_t interrupt, FarAddress handler) {
    uint16_t ax = SET_VECTOR | interrupt;
    // DOS takes the handler from DS:DX. DS must be put back at once, since compiled code reaches
    // its data through it.
    asm volatile("pushw %%ds; movw %2, %%ds; int $0x21; popw %%ds"
                 : "+a"(ax)
                 : "d"(handler.offset), "r"(handler.segment)
                 : "memory");
}

}  // namespace dos
