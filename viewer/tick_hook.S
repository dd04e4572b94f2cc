// From the timer interrupt to compiled code and back, with all 32 bits of every register kept.
// The stack is whoever's was interrupted, so here SS may differ from DS.

    .code16
    .text

    .globl tick_hook
tick_hook:
    sti
    pushal
    push %ds
    push %es
    mov %esp, %ebp          // POPAD does not restore ESP; compiled code keeps EBP
    movzx %sp, %esp
    mov %cs, %ax
    mov %ax, %ds
    mov %ax, %es
    cld
    calll tick_handler
    mov %ebp, %esp
    pop %es
    pop %ds
    popal
    iret
