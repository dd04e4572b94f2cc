// Memory outside the viewer's own segment. Compiled code leaves FS alone, so each access loads it
// afresh; ES is borrowed and put back. No access may reach past offset FFFFh: a 386 faults there.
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

// Reads a byte and steps over it.
[[gnu::always_inline]] inline uint8_t read_next_byte(FarAddress& address) {
    uint8_t value;
    asm volatile("movw %2, %%fs; lodsb %%fs:(%%si), %%al"
                 : "=a"(value), "+S"(address.offset)
                 : "rm"(address.segment));
    return value;
}

[[gnu::always_inline]] inline uint8_t read_far_byte(FarAddress address) {
    return read_next_byte(address);
}

[[gnu::always_inline]] inline uint16_t read_far_word(FarAddress address) {
    uint16_t value;
    asm volatile("movw %2, %%fs; movw %%fs:(%%di), %0"
                 : "=r"(value)
                 : "D"(address.offset), "rm"(address.segment));
    return value;
}

[[gnu::always_inline]] inline void write_far_byte(FarAddress address, uint8_t value) {
    asm volatile("movw %2, %%fs; movb %0, %%fs:(%%di)"
                 :
                 : "q"(value), "D"(address.offset), "rm"(address.segment));
}

[[gnu::always_inline]] inline void write_far_word(FarAddress address, uint16_t value) {
    asm volatile("movw %2, %%fs; movw %0, %%fs:(%%di)"
                 :
                 : "r"(value), "D"(address.offset), "rm"(address.segment));
}

// Returns the offset behind the last byte filled.
[[gnu::always_inline]] inline uint16_t fill_far_bytes(FarAddress to, uint8_t value,
                                                      uint16_t count) {
    asm volatile("movw %3, %%es; rep stosb; pushw %%ds; popw %%es"
                 : "+D"(to.offset), "+c"(count)
                 : "a"(value), "rm"(to.segment));
    return to.offset;
}

[[gnu::always_inline]] inline void fill_far_words(FarAddress to, uint16_t value, uint16_t count) {
    asm volatile("movw %3, %%es; rep stosw; pushw %%ds; popw %%es"
                 : "+D"(to.offset), "+c"(count)
                 : "a"(value), "rm"(to.segment));
}

// Upwards and four bytes a store, since every store to video memory waits for the bus.
[[gnu::always_inline]] inline void move_far_bytes(FarAddress to, FarAddress from, uint16_t count) {
    uint16_t double_words = count / 4;
    const uint16_t odd_bytes = count % 4;
    asm volatile(
        "movw %[to], %%es; movw %[from], %%fs\n"
        "rep movsl %%fs:(%%si), %%es:(%%di)\n"
        "movw %[odd_bytes], %%cx\n"
        "rep movsb %%fs:(%%si), %%es:(%%di)\n"
        "pushw %%ds; popw %%es"
        : "+&D"(to.offset), "+&S"(from.offset), "+&c"(double_words)
        : [to] "rm"(to.segment), [from] "rm"(from.segment), [odd_bytes] "r"(odd_bytes));
}
