// What the front of the image says about its picture. The viewer and the joiner share this file.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Any word but PACKING_RUN_LENGTH means raw lines.
enum Packing : int16_t { PACKING_RAW = 1, PACKING_RUN_LENGTH = 2 };

struct [[gnu::packed]] PictureHeader {
    uint16_t picture_data_offset;  // start-up overwrites whatever the file holds
    int16_t picture_width;
    int16_t picture_height;
    int16_t picture_bytes_per_line;  // not used for bit planes
    int16_t bits_per_pixel;
    Packing packing;
};

constexpr int MONOCHROME_BITS = 1;
constexpr int PLANE_COUNT = 4;  // deeper pictures take one byte a pixel
constexpr int MAX_BITS = 8;

constexpr int PALETTE_ENTRIES = 1 << MAX_BITS;
constexpr int CHANNELS = 3;  // red, green, blue, 8 bits each
using Palette = uint8_t[PALETTE_ENTRIES * CHANNELS];

// Everything between the entry jump and the viewer's own part. The viewer reads only `header` and
// `palette`.
struct PictureDescription {
    uint8_t creator_mark[6] = {0xCE, 0xA7, 0x01, 0x00, 0x05, 0x00};
    PictureHeader header = {0x295F, 0, 0, 0, 0, PACKING_RAW};
    uint8_t unused[8] = {};
    char creator_banner[25] = "TintorelloPrism 7.0";
    Palette palette = {};
};

constexpr size_t DESCRIPTION_OFFSET = 0x0003;
static_assert(DESCRIPTION_OFFSET + offsetof(PictureDescription, header) == 0x0009);
static_assert(DESCRIPTION_OFFSET + offsetof(PictureDescription, creator_banner) == 0x001D);
static_assert(DESCRIPTION_OFFSET + offsetof(PictureDescription, palette) == 0x0036);
static_assert(DESCRIPTION_OFFSET + sizeof(PictureDescription) == 0x0336);

// Bytes that one bit plane of a line takes, at eight pixels a byte.
constexpr uint16_t plane_line_bytes(uint16_t width) {
    return static_cast<uint16_t>(width + 7) / 8;
}
