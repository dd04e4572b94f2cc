/*
 * Turns a picture's pixels into lines of bytes and fills in the description that goes with them.
 * encode works from the top line down: up to four bits a pixel, it splits a line into bit planes,
 * lowest first; above that, a line stays one byte a pixel. Each plane line is packed on its own,
 * so no run goes on into the next.
 */
#include "joiner/encoder.h"

#include <span>

#include "picture/run_length.h"

namespace {

using Line = std::span<const uint8_t>;

// Eight pixels a byte, the leftmost in the top bit.
Bytes bit_plane(Line pixels, int plane) {
    Bytes bytes(plane_line_bytes(pixels.size()));
    for (size_t x = 0; x < pixels.size(); ++x) {
        // The shifts bind tighter than `&`, and `%` tighter than the shifts. Pixel 10 sets 0x80 >>
        // 2 = 0x20 in byte 1.
        if (pixels[x] >> plane & 1) bytes[x / 8] |= 0x80 >> x % 8;
    }
    return bytes;
}

void append_packed(Bytes& data, Line line) {
    while (!line.empty()) {
        const uint8_t value = line.front();
        // A count has six bits, so longer runs are split: 70 bytes of 0x05 become 0xFF 0x05 (63 of
        // them) and 0xC7 0x05 (the other 7).
        size_t count = 1;
        while (count < MAX_RUN && count < line.size() && line[count] == value) ++count;
        // A lone byte that looks like a run code has to travel as a run of one.
        if (count > 1 || value >= RUN_CODE) data.push_back(RUN_CODE | count);
        data.push_back(value);
        line = line.subspan(count);
    }
}

void append_plane_line(Bytes& data, Line line, Packing packing) {
    if (packing == PACKING_RUN_LENGTH) {
        append_packed(data, line);
    } else {
        data.insert(data.end(), line.begin(), line.end());
    }
}

PictureDescription describe(const Picture& picture, int bits, Packing packing) {
    PictureDescription description;
    PictureHeader& header = description.header;
    header.picture_width = picture.width;
    header.picture_height = picture.height;
    header.picture_bytes_per_line =
        bits > PLANE_COUNT ? picture.width : plane_line_bytes(picture.width);
    header.bits_per_pixel = bits;
    header.packing = packing;

    // The palette starts out zeroed, so entries beyond the picture's colours stay black. It has
    // room for 256 colours, which the picture must not exceed.
    uint8_t* channel = description.palette;
    for (const auto [red, green, blue] : picture.colours) {
        for (const uint8_t value : {red, green, blue}) *channel++ = value;
    }
    return description;
}

}  // namespace

EncodedPicture encode(const Picture& picture, int bits, Packing packing) {
    Bytes data;
    for (int y = 0; y < picture.height; ++y) {
        const Line pixels = Line(picture.pixels).subspan(y * picture.width, picture.width);
        if (bits > PLANE_COUNT) {
            append_plane_line(data, pixels, packing);
        } else {
            for (int plane = 0; plane < bits; ++plane) {
                append_plane_line(data, bit_plane(pixels, plane), packing);
            }
        }
    }
    return {describe(picture, bits, packing), std::move(data)};
}
