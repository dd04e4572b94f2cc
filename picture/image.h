// The running viewer's view of its own image. image.ld is the map of it.
#pragma once

#include "picture/fixed.h"
#include "picture/header.h"
#include "video/machine/far_memory.h"

FIXED PictureDescription description{};
FIXED uint8_t stack[512] = {};

inline constexpr PictureHeader& header = description.header;
inline constexpr const Palette& palette = description.palette;

inline bool is_monochrome() {
    return header.bits_per_pixel == MONOCHROME_BITS;
}

inline bool has_byte_pixels() {
    return header.bits_per_pixel > PLANE_COUNT;
}

inline bool is_planar() {
    return !is_monochrome() && !has_byte_pixels();
}

inline bool is_packed() {
    return header.packing == PACKING_RUN_LENGTH;
}

// Sets `picture_data_offset` to the paragraph boundary above the stack.
inline void locate_picture_data() {
    const uint16_t last_stack_byte = near_offset(&stack[sizeof stack - 1]);
    header.picture_data_offset = (last_stack_byte + PARAGRAPH - 1) & -PARAGRAPH;
}
