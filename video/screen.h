// The shape of the screen, and where each of its lines lies in video memory.
#pragma once

#include "picture/fixed.h"
#include "video/registers.h"

struct ScreenGeometry {
    int16_t screen_width;
    int16_t screen_height;
    int16_t screen_bytes_per_line;  // of one plane, in the planar modes
    uint16_t screen_segment;
};

constexpr ScreenGeometry CGA_SCREEN = {640, 200, 80, CGA_SEGMENT};
constexpr ScreenGeometry HERCULES_SCREEN = {720, 348, 90, HERCULES_SEGMENT};
constexpr ScreenGeometry EGA_SCREEN = {640, 350, 80, GRAPHICS_SEGMENT};
constexpr ScreenGeometry VGA_16_COLOUR_SCREEN = {640, 480, 80, GRAPHICS_SEGMENT};
constexpr ScreenGeometry VGA_256_COLOUR_SCREEN = {320, 200, 320, GRAPHICS_SEGMENT};
constexpr ScreenGeometry SUPER_VGA_SCREEN = {640, 480, 640, GRAPHICS_SEGMENT};

struct BankWord {
    uint8_t bank;           // the 64 KB that hold the line's first byte
    uint8_t crossing_flag;  // non-zero: the line may run into the next bank
};

struct LineAddress {
    uint16_t offset;
    BankWord bank_word;
};

constexpr int MAX_SCREEN_LINES = 480;

union LineAddressTable {
    LineAddress banked[MAX_SCREEN_LINES];
    uint16_t plain[MAX_SCREEN_LINES];
};

FIXED ScreenGeometry geometry = {};
FIXED LineAddressTable line_address_table = {};

// The older adapters deal their lines out in turn to several areas of video memory.
enum Interleave : uint16_t { INTERLEAVE_NONE = 1, INTERLEAVE_CGA = 2, INTERLEAVE_HERCULES = 4 };

// Takes a screen without banks as the geometry, and fills the plain table for it.
void use_plain_screen(const ScreenGeometry& screen, Interleave areas = INTERLEAVE_NONE);

// Fills the banked table for the geometry, with lines that start `line_length` bytes apart.
void build_banked_line_table(uint16_t line_length);
