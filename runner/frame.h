// What a monitor shows at one moment.
#pragma once

#include "joiner/picture.h"

// Holds a picture of the screen row by row from the top left, so that (x, y) lies at y * width +
// x. make_frame asks for the colours in that same order.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    bool empty() const { return pixels.empty(); }
    Colour at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const Frame&) const = default;
};

Frame make_frame(int width, int height, const auto& colour_at) {
    Frame frame{width, height, {}};
    frame.pixels.reserve(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) frame.pixels.push_back(colour_at(x, y));
    }
    return frame;
}
