/*
 * Finds the smallest depth a picture can do with. reduce_depth marks the palette entries that
 * pixels use, settles for 1 bit if those are black or white, and otherwise derives the depth from
 * the count of distinct ones. The picture is changed in place, pixels and palette together.
 */
#include "joiner/depth.h"

#include <algorithm>
#include <array>
#include <bit>

#include "picture/header.h"

namespace {

using Usage = std::array<bool, PALETTE_ENTRIES>;

// Never 1 bit, where the viewer loads no palette.
int depth_for(size_t colour_count) {
    // The highest index is one less than the count: 5 colours need bit_width(4) = 3 bits, while 17
    // need 5, more than there are planes, and so get 8.
    const int bits = std::bit_width(colour_count - 1);
    return bits > PLANE_COUNT ? MAX_BITS : std::max(bits, MONOCHROME_BITS + 1);
}

std::vector<Colour> distinct_colours(const Picture& picture, const Usage& used) {
    std::vector<Colour> distinct;
    for (size_t i = 0; i < picture.colours.size(); ++i) {
        const Colour colour = picture.colours[i];
        if (used[i] && std::ranges::count(distinct, colour) == 0) distinct.push_back(colour);
    }
    return distinct;
}

// `colours` must hold every colour that a pixel has.
void change_palette(Picture& picture, const std::vector<Colour>& colours) {
    Bytes new_index;
    for (const Colour colour : picture.colours) {
        // Repeated colours share the first match. One that is missing from `colours` gets an index
        // past the end, which no pixel looks up.
        new_index.push_back(std::ranges::find(colours, colour) - colours.begin());
    }
    for (uint8_t& pixel : picture.pixels) pixel = new_index[pixel];
    picture.colours = colours;
}

}  // namespace

int reduce_depth(Picture& picture) {
    Usage used{};
    for (const uint8_t pixel : picture.pixels) used[pixel] = true;

    const auto is_black_or_white = [](Colour colour) { return colour == BLACK || colour == WHITE; };
    if (std::ranges::all_of(distinct_colours(picture, used), is_black_or_white)) {
        change_palette(picture, {BLACK, WHITE});
        return MONOCHROME_BITS;
    }

    used[0] = true;  // it surrounds the picture
    const std::vector<Colour> needed = distinct_colours(picture, used);
    const int bits = depth_for(needed.size());
    const size_t room = size_t{1} << bits;
    // Pixels that already fit keep their numbers, and then only the palette's tail is cut off
    // below.
    if (std::ranges::max(picture.pixels) >= room) change_palette(picture, needed);
    if (picture.colours.size() > room) picture.colours.resize(room);
    return bits;
}
