// The two ways into a video BIOS. Boards differ in what they destroy, so both keep all that the
// viewer lives in but EAX and EBX, which carry the answers. Only video_bios.h calls them.

    .code16
    .text

.macro keeping_registers instruction:vararg
    .irp register, %ecx, %edx, %esi, %edi, %ebp, %es, %fs
    push \register
    .endr
    \instruction
    .irp register, %fs, %es, %ebp, %edi, %esi, %edx, %ecx
    pop \register
    .endr
.endm

    .globl video_service
video_service:
    keeping_registers int $0x10
    ret

// SI points to the function's far address.
    .globl video_function
video_function:
    keeping_registers lcall *(%si)
    ret
