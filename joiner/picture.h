// A picture on its way from a PNG to an executable.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct Colour {
    uint8_t red, green, blue;

    bool operator==(const Colour&) const = default;
};

constexpr Colour BLACK = {0x00, 0x00, 0x00};
constexpr Colour WHITE = {0xFF, 0xFF, 0xFF};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Colour> colours;  // at most 256; the screen shows the first around the picture
    Bytes pixels;                 // indexes into `colours`, line by line from the top
};
