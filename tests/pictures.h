// Pictures to test with, and the judgement whether a screen shows one.
#pragma once

#include <string>

#include "joiner/executable.h"
#include "runner/frame.h"

// Noise and runs in all the colours of a depth, the same on every call. Up to 16 colours are ones
// that an EGA can show exactly; at 1 bit they are black and white.
Picture test_picture(int width, int height, int bits);

Bytes executable_of(const Picture& picture, int bits, Packing packing = PACKING_RAW);

// The executable of test_picture.
Bytes test_executable(int width, int height, int bits, Packing packing = PACKING_RAW);

struct Size {
    int width, height;
};

// What a screen should show: the picture at the top left, and its first colour around it.
Frame expected_screen(const Picture& picture, Size screen);

// The first place where two frames differ in the six bits a channel that a DAC has, or "".
std::string difference(const Frame& actual, const Frame& expected);
