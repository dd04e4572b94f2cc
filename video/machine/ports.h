// The processor's I/O instructions.
#pragma once

#include <stdint.h>

using Port = uint16_t;

inline uint8_t read_port(Port port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

inline void write_port(Port port, uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}

// The low byte comes from `port`, the high byte from the port after it.
inline uint16_t read_port_word(Port port) {
    uint16_t value;
    asm volatile("inw %1, %0" : "=a"(value) : "d"(port));
    return value;
}

// The low byte goes to `port`, the high byte to the port after it.
inline void write_port_word(Port port, uint16_t value) {
    asm volatile("outw %0, %1" : : "a"(value), "d"(port));
}

// Gives a slow chip time between two accesses: a jump empties the prefetch queue.
inline void io_delay() {
    asm volatile("jmp .+2");
}

// A shorter pause than io_delay.
inline void no_operation() {
    asm volatile("nop");
}
