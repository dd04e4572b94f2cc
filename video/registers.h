// The ports, registers and bits of the standard adapters, and where their memory lies.
#pragma once

#include "video/machine/ports.h"

constexpr uint16_t GRAPHICS_SEGMENT = 0xA000;  // EGA and VGA
constexpr uint16_t HERCULES_SEGMENT = 0xB000;
constexpr uint16_t CGA_SEGMENT = 0xB800;
constexpr uint16_t VIDEO_ROM_SEGMENT = 0xC000;

constexpr Port ATTRIBUTE_WRITE = 0x3C0;  // takes an index and a value by turns
constexpr Port ATTRIBUTE_READ = 0x3C1;
constexpr uint8_t PALETTE_ADDRESS_SOURCE = 0x20;  // an index without it blanks the screen

constexpr Port SEQUENCER_INDEX = 0x3C4;
constexpr Port SEQUENCER_DATA = 0x3C5;
constexpr uint8_t SEQUENCER_MAP_MASK = 0x02;
constexpr uint8_t ALL_PLANES = 0x0F;

constexpr Port DAC_PIXEL_MASK = 0x3C6;
constexpr Port DAC_WRITE_INDEX = 0x3C8;
constexpr Port DAC_DATA = 0x3C9;
constexpr uint8_t ALL_PIXEL_BITS = 0xFF;

constexpr Port MISCELLANEOUS_OUTPUT = 0x3CC;
constexpr uint8_t COLOUR_ADDRESSES = 0x01;

constexpr Port GRAPHICS_INDEX = 0x3CE;
constexpr uint8_t GRAPHICS_MISCELLANEOUS = 0x06;
constexpr uint8_t MAP_64K_WINDOW = 0x04;

// The CRT ports lie at one of two bases, so that a monochrome and a colour card can share a PC.
constexpr Port MONOCHROME_BASE = 0x3B0;
constexpr Port COLOUR_BASE = 0x3D0;
enum CrtPort { CRTC_INDEX = 0x4, CRTC_DATA = 0x5, MODE_CONTROL = 0x8, INPUT_STATUS = 0xA };
constexpr uint8_t VERTICAL_RETRACE = 0x08;  // in INPUT_STATUS

constexpr Port HERCULES_CRTC_INDEX = MONOCHROME_BASE + CRTC_INDEX;
constexpr Port HERCULES_CRTC_DATA = MONOCHROME_BASE + CRTC_DATA;

constexpr Port HERCULES_MODE_CONTROL = MONOCHROME_BASE + MODE_CONTROL;
constexpr uint8_t HERCULES_GRAPHICS = 0x02;
constexpr uint8_t HERCULES_DISPLAY_ON = 0x08;
constexpr uint8_t HERCULES_BLINKING_TEXT = 0x20;

constexpr Port HERCULES_STATUS = MONOCHROME_BASE + INPUT_STATUS;
constexpr uint8_t HERCULES_OUTSIDE_RETRACE = 0x80;

constexpr Port HERCULES_CONFIGURATION = 0x3BF;
constexpr uint8_t HERCULES_TEXT_ONLY = 0x00;
constexpr uint8_t HERCULES_ALLOW_GRAPHICS = 0x01;

// The base at which a VGA's CRT ports answer just now.
inline Port read_crt_base() {
    return read_port(MISCELLANEOUS_OUTPUT) & COLOUR_ADDRESSES ? COLOUR_BASE : MONOCHROME_BASE;
}

// Reads a register of an index and data pair.
inline uint8_t read_register(Port index_port, uint8_t index) {
    write_port(index_port, index);
    return read_port(index_port + 1);
}

// Writes a register of an index and data pair, in one step.
inline void write_register(Port index_port, uint8_t index, uint8_t value) {
    write_port_word(index_port, value << 8 | index);
}
