// How a variable gets a fixed place in the image.
#pragma once

#include <stddef.h>

// Defines a variable that image.ld places by its name, with its initial value stored in the file.
// `used` stops the optimiser from dropping it or folding its value into the code; for the same
// reason none of them is const.
#define FIXED [[gnu::used]] constinit inline

// A string literal without its NUL, for which the image has no room.
template <size_t LITERAL_SIZE>
struct Text {
    char bytes[LITERAL_SIZE - 1];

    consteval Text(const char (&literal)[LITERAL_SIZE]) {
        for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = literal[i];
    }
};
