/* The executable, byte for byte, up to where the joiner appends the picture data.
 * Addresses are image offsets: DOS loads what follows the 64-byte header at offset 0 of a segment.
 */
OUTPUT_FORMAT("elf32-i386")
ENTRY(entry_jump)

HEADER_SIZE = 0x40;
CODE_START = 0x14A1;
CODE_LIMIT = 0x274F;

SECTIONS {
    .dos_header 0x10000 : AT(0) {       /* never loaded, so any address outside the image will do */
        BYTE(0x4D) BYTE(0x5A)           /* "MZ" */
        SHORT(0) SHORT(0)               /* bytes in the last page, pages: the joiner sets them */
        SHORT(0)                        /* relocations */
        SHORT(HEADER_SIZE / 16)
        SHORT(0) SHORT(0xFFFF)          /* extra paragraphs: at least, at most */
        SHORT(ADDR(.stack) / 16)        /* SS */
        SHORT(SIZEOF(.stack))           /* SP */
        SHORT(0)                        /* checksum */
        SHORT(entry_jump) SHORT(0)      /* IP, CS */
        SHORT(HEADER_SIZE)              /* where the relocations would be */
        SHORT(0)                        /* overlay number */
    }

    .front 0 : AT(HEADER_SIZE) SUBALIGN(1) {
        *(.entry_jump)
        *(.*.description)
    }

    .variables . : AT(HEADER_SIZE + ADDR(.variables)) SUBALIGN(1) {
        *(.*.no_adapter_message)
        *(.*.refusal_message)
        *(.*.switch_summary)
        *(.*.adapter_code)
        *(.*.ati_extended_port)
        *(.*.source_pointer)
        *(.*.geometry)
        *(.*.line_address_table)
        *(.*.current_line)
        *(.*.clip_bytes)
        *(.*.line_bytes)
        *(.*.source_advance)
        *(.*.current_bank)
        *(.*.vga_state_buffer)
        *(.*.probe_ticks)
        *(.*ViewerOptions*disable_text_restore*)
        *(.*ViewerOptions*banked_transfer*)
        *(.*.tail_remaining)
        *(.*ViewerOptions*wait_setting*)
        *(.*ViewerOptions*fade_enabled*)
        *(.*.saved_tick_vector)
        *(.*.tick_countdown)
        *(.*ViewerOptions*key_ends_wait*)
        *(.*.exit_code)
        *(.*.palette_entry_size)
        *(.*.decimal_base)
        *(.*.ticks_per_second)
        *(.*.hercules_text_crtc)
        *(.*.hercules_graphics_crtc)
        *(.*.switch_table)
        *(.*.working_palette)
        *(.*.version_message)
        *(.*.vbe_controller_info)
        *(.*.vbe_mode_info)
        *(.*.window_shift)
    }

    .code . : AT(HEADER_SIZE + ADDR(.code)) SUBALIGN(1) {
        *(.start_up)
        *(.text .text.* .rodata .rodata.*)
    }

    .probe_variables CODE_LIMIT : AT(HEADER_SIZE + CODE_LIMIT) SUBALIGN(1) {
        *(.*.paradise_rom_signature)
        *(.*.ati_rom_signature)
        *(.*.tseng_status_port)
        *(.*.tseng_probe_port)
    }

    .stack . : AT(HEADER_SIZE + ADDR(.stack)) SUBALIGN(1) {
        *(.*.stack)
        stack_top = .;
    }

    .strays : { *(.data .data.* .bss .bss.* .init_array) }
    /DISCARD/ : { *(.comment .note.* .eh_frame) }
}

ASSERT(description == 0x0003, "the picture description has moved")
ASSERT(ADDR(.variables) == 0x0336, "the viewer's own part has moved")
ASSERT(start_up == CODE_START, "the fixed variables have changed in size")
ASSERT(CODE_START + SIZEOF(.code) <= CODE_LIMIT, "the viewer has outgrown its room")
ASSERT(stack == 0x2760, "the stack has moved")
ASSERT(stack_top == 0x2960, "the picture data has moved")
ASSERT(SIZEOF(.strays) == 0, "a variable has no place in the image")
