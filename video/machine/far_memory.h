// Memory outside the viewer's own segment. Compiled code leaves FS and GS alone: FS holds the
// source segment, and GS is loaded for each single access. ES is borrowed and put back.
// No access may reach past offset FFFFh: a 386 faults there.
#pragma once

#include <stdint.h>

constexpr int PARAGRAPH = 16;  // bytes from one segment to the next

struct FarAddress {
    uint16_t offset;
    uint16_t segment;
};

// Leaves the same address with an offset below 16.
inline void normalise(FarAddress& address) {
    address.segment += address.offset / PARAGRAPH;
    address.offset %= PARAGRAPH;
}

inline uint16_t near_offset(const void* object) {
    return reinterpret_cast<uintptr_t>(object);
}

inline uint16_t own_segment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=rm"(segment));
    return segment;
}

// Names the segment that read_source_byte and move_source_bytes read from now on.
[[gnu::always_inline]] inline void set_source_segment(uint16_t segment) {
    asm volatile("movw %0, %%fs" : : "rm"(segment));
}

// Reads a byte and steps over it.
[[gnu::always_inline]] inline uint8_t read_source_byte(uint16_t& offset) {
    uint8_t value;
    asm volatile("lodsb %%fs:(%%si), %%al" : "=a"(value), "+S"(offset));
    return value;
}

[[gnu::always_inline]] inline uint16_t read_far_word(FarAddress address) {
    uint16_t value;
    asm volatile("movw %2, %%gs; movw %%gs:(%%di), %0"
                 : "=r"(value)
                 : "D"(address.offset), "rm"(address.segment));
    return value;
}

[[gnu::always_inline]] inline void write_far_byte(FarAddress address, uint8_t value) {
    asm volatile("movw %2, %%gs; movb %0, %%gs:(%%di)"
                 :
                 : "q"(value), "D"(address.offset), "rm"(address.segment)
                 : "memory");
}

[[gnu::always_inline]] inline void write_far_word(FarAddress address, uint16_t value) {
    asm volatile("movw %2, %%gs; movw %0, %%gs:(%%di)"
                 :
                 : "r"(value), "D"(address.offset), "rm"(address.segment)
                 : "memory");
}

// Returns the offset behind the last byte filled.
[[gnu::always_inline]] inline uint16_t fill_far_bytes(FarAddress to, uint8_t value,
                                                      uint16_t count) {
    asm volatile("movw %3, %%es; rep stosb; pushw %%ds; popw %%es"
                 : "+D"(to.offset), "+c"(count)
                 : "a"(value), "rm"(to.segment)
                 : "memory");
    return to.offset;
}

[[gnu::always_inline]] inline void fill_far_words(FarAddress to, uint16_t value, uint16_t count) {
    asm volatile("movw %3, %%es; rep stosw; pushw %%ds; popw %%es"
                 : "+D"(to.offset), "+c"(count)
                 : "a"(value), "rm"(to.segment)
                 : "memory");
}

// Upwards and four bytes a store, since every store to video memory waits for the bus.
[[gnu::always_inline]] inline void move_source_bytes(FarAddress to, uint16_t from, uint16_t count) {
    uint16_t double_words = count / 4;
    const uint16_t odd_bytes = count % 4;
    asm volatile(
        "movw %[to], %%es\n"
        "rep movsl %%fs:(%%si), %%es:(%%di)\n"
        "movw %[odd_bytes], %%cx\n"
        "rep movsb %%fs:(%%si), %%es:(%%di)\n"
        "pushw %%ds; popw %%es"
        : "+&D"(to.offset), "+&S"(from), "+&c"(double_words)
        : [to] "rm"(to.segment), [odd_bytes] "r"(odd_bytes)
        : "memory");
}
