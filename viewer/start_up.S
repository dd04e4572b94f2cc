// From DOS to compiled code.

    .code16

    .section .entry_jump, "ax"
    .globl entry_jump
entry_jump:
    jmp start_up

// Compiled code counts on DS = ES = SS, a clear direction flag and a zero upper half of ESP. The
// stack stays where DOS put it and is only addressed through the code segment from here on.
    .section .start_up, "ax"
    .globl start_up
start_up:
    mov %cs, %ax
    mov %ax, %ds
    mov %ax, %es
    mov %ax, %ss            // holds interrupts off for one more instruction
    mov $stack_top, %esp
    cld
    jmp run_viewer
