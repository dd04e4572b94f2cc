/*
 * Makes repeatable pictures, packs them into executables and judges the screen that a run leaves.
 * A picture goes two ways: through executable_of into the bytes to run, and through
 * expected_screen into the frame that difference holds against the real one. No state is kept
 * between calls, so a test can build the same picture again from the same size and depth.
 */
#include "tests/pictures.h"

#include <random>

namespace {

Colour test_colour(int index, int bits) {
    if (bits == 1) return index == 0 ? BLACK : WHITE;
    const auto byte = [](int value) { return static_cast<uint8_t>(value); };
    if (bits > 4) return {byte(index), byte(index * 64 + 37), byte(255 - index * 7)};
    // 11 shares no factor with 64, so the 16 indices get 16 different codes of two bits a channel.
    // Index 1 gives 17, which is 1, 0, 1 and so 0x55, 0x00, 0x55.
    const int ega = (index * 11 + 6) % 64;
    return {byte(ega / 16 * 0x55), byte(ega / 4 % 4 * 0x55), byte(ega % 4 * 0x55)};
}

Colour top_six_bits(Colour colour) {
    for (uint8_t* channel : {&colour.red, &colour.green, &colour.blue}) *channel &= 0xFC;
    return colour;
}

std::string text_of(Colour colour) {
    return std::to_string(colour.red) + '/' + std::to_string(colour.green) + '/' +
           std::to_string(colour.blue);
}

}  // namespace

Picture test_picture(int width, int height, int bits) {
    Picture picture{width, height, {}, {}};
    for (int i = 0; i < 1 << bits; ++i) picture.colours.push_back(test_colour(i, bits));

    std::minstd_rand random(bits);
    const size_t pixel_count = width * height;
    while (picture.pixels.size() < pixel_count) {
        const int kind = random() % 100;
        // Of 100 draws about 80 give a single pixel, 19 a run of 1 to 20, and one a run of up to
        // 700.
        const size_t length = kind < 80 ? 1 : 1 + random() % (kind < 99 ? 20 : 700);
        picture.pixels.insert(picture.pixels.end(), length, random() % picture.colours.size());
    }
    // The last run may overshoot the picture, so it is cut here.
    picture.pixels.resize(pixel_count);
    return picture;
}

Bytes executable_of(const Picture& picture, int bits, Packing packing) {
    return join(encode(picture, bits, packing));
}

Bytes test_executable(int width, int height, int bits, Packing packing) {
    return executable_of(test_picture(width, height, bits), bits, packing);
}

Frame expected_screen(const Picture& picture, Size screen) {
    return make_frame(screen.width, screen.height, [&](int x, int y) {
        const bool inside = x < picture.width && y < picture.height;
        // The test comes before the index, or a pixel right of the picture would show the start of
        // the next row.
        return picture.colours[inside ? picture.pixels[y * picture.width + x] : 0];
    });
}

std::string difference(const Frame& actual, const Frame& expected) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return "the screen is " + std::to_string(actual.width) + " x " +
               std::to_string(actual.height);
    }
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (top_six_bits(actual.at(x, y)) == top_six_bits(expected.at(x, y))) continue;
            return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " is " +
                   text_of(actual.at(x, y)) + ", not " + text_of(expected.at(x, y));
        }
    }
    return "";
}
