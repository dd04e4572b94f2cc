// Little-endian words among bytes.
#pragma once

#include "joiner/picture.h"

namespace model {

inline uint16_t word_at(const Bytes& bytes, size_t offset) {
    // 4Dh followed by 5Ah reads as 5A4Dh.
    return bytes.at(offset) | bytes.at(offset + 1) << 8;
}

inline void put_word(Bytes& bytes, size_t offset, uint16_t value) {
    // The conversion to a byte keeps the low eight bits.
    bytes.at(offset) = value;
    bytes.at(offset + 1) = value >> 8;
}

}  // namespace model
