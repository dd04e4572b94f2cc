// The interrupt flag, which is the program's only lock.
#pragma once

inline void mask_interrupts() {
    asm volatile("cli" : : : "memory");
}

inline void unmask_interrupts() {
    asm volatile("sti" : : : "memory");
}
