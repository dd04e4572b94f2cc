/*
 * Draws the picture line by line into video memory, through a bank table, bit planes or a plain
 * transfer. transfer_picture measures the lines once, then for each one normalises source_pointer,
 * transfers the line and moves on by source_advance. It stops at the bottom of the screen or of
 * the picture, whichever comes first.
 */
#include "picture/transfer.h"

#include "picture/image.h"
#include "picture/line.h"
#include "video/registers.h"
#include "video/screen.h"
#include "viewer/options.h"

FIXED FarAddress source_pointer = {};  // the current line's data
FIXED int16_t current_line = 0;

namespace {

void measure_lines() {
    if (is_planar()) {
        line_bytes = plane_line_bytes(header.picture_width);
        // A planar line holds its planes one after another: 640 pixels at 4 bits take 80 bytes a
        // plane and 320 in all.
        source_advance = line_bytes * header.bits_per_pixel;
    } else {
        line_bytes = header.picture_bytes_per_line;
        source_advance = line_bytes;
    }
    clip_bytes = line_bytes < 0 ? 0 : line_bytes;
    // Only what is stored gets clipped; source_advance still spans the whole line, so the next one
    // is found.
    if (clip_bytes > geometry.screen_bytes_per_line) clip_bytes = geometry.screen_bytes_per_line;
}

void transfer_planes(uint16_t source, uint16_t destination) {
    const int planes = header.bits_per_pixel > 0 ? header.bits_per_pixel : PLANE_COUNT;
    for (int plane = 0; plane < planes; ++plane) {
        select_plane(1 << plane);
        // Each plane goes to the same destination, while the source moves on to the next plane's
        // data.
        source = transfer_line(source, destination);
    }
    // Otherwise later stores would reach the last plane alone.
    select_plane(ALL_PLANES);
}

void transfer_current_line() {
    set_source_segment(source_pointer.segment);
    const uint16_t source = source_pointer.offset;
    if (ViewerOptions::banked_transfer) {
        const LineAddress& line = line_address_table.banked[current_line];
        transfer_banked_line(source, line.offset, line.bank_word);
    } else if (is_planar()) {
        transfer_planes(source, line_address_table.plain[current_line]);
    } else {
        transfer_line(source, line_address_table.plain[current_line]);
    }
}

}  // namespace

void transfer_picture() {
    uint16_t lines_left = header.picture_height;  // 0 counts as 65,536
    source_pointer = {header.picture_data_offset, own_segment()};
    current_line = 0;
    measure_lines();

    while (current_line < geometry.screen_height) {
        // A line may take nearly a whole segment, so it has to start at the bottom of one.
        normalise(source_pointer);
        // The decoder adds the length of each plane line it reads, so the sum has to start from 0
        // for every line.
        if (is_packed()) source_advance = 0;
        transfer_current_line();
        source_pointer.offset += source_advance;
        ++current_line;
        if (--lines_left == 0) break;
    }
}
