// How the model says that a program did what no PC would put up with.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace model {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string hex(uint32_t value, int digits) {
    std::string text(digits, '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = "0123456789ABCDEF"[value & 0xF];
    return text;
}

}  // namespace model
