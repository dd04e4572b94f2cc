/*
 * Models an EGA with four bit planes behind one 64 KB window. The map mask chooses the planes that
 * a write reaches, and frame() joins one bit from each into a pixel, which the attribute registers
 * turn into a colour. A mode set clears the planes and restores palette and mask, so what a
 * program sets up must come after it.
 */
#include "tests/model/ega.h"

#include <algorithm>

namespace model {

void Ega::write_port(uint16_t port, uint8_t value) {
    if (port == 0x3C4) sequencer_.index = value;
    if (port == 0x3C5) sequencer_.selected() = value;
}

bool Ega::answers_at(uint32_t address) const {
    return address < 0xB0000 && (!in_text_mode() || mapped_in_text_mode);
}

uint8_t Ega::read_memory(uint32_t address) {
    // Reads see plane 0 alone, whatever the map mask says.
    return answers_at(address) ? planes_[0][address & 0xFFFF] : NOTHING_THERE;
}

void Ega::write_memory(uint32_t address, uint8_t value) {
    if (!answers_at(address)) return;
    for (int plane = 0; plane < 4; ++plane) {
        if (sequencer_[MAP_MASK] >> plane & 1) planes_[plane][address & 0xFFFF] = value;
    }
}

void Ega::video_service(VideoCall& call) {
    const uint8_t bl = call.bx, bh = call.bx >> 8;
    if (call.ax == 0x1000) {
        // BL is the register and BH its new value.
        attributes_[bl] = bh;
    } else if (call.ax >> 8 == 0x12 && bl == 0x10) {
        call.bx = 0x0003;  // colour, 256 KB
    } else {
        Card::video_service(call);
    }
}

void Ega::set_mode(uint8_t new_mode) {
    // An unknown mode throws before anything is reset.
    if (new_mode != 0x10) Card::set_mode(new_mode);
    reset_planes();
}

void Ega::reset_planes() {
    constexpr uint8_t DEFAULT_PALETTE[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                           0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    std::ranges::copy(DEFAULT_PALETTE, attributes_.values.begin());
    for (Bytes& plane : planes_) std::ranges::fill(plane, 0);
    sequencer_[MAP_MASK] = 0x0F;
}

Colour Ega::colour_of(uint8_t value) const {
    // Each gun has a strong bit and, three places up, a weak one. 0x14 has the strong red and the
    // weak green: {0xAA, 0x55, 0}.
    const auto gun = [value](int bit) -> uint8_t {
        return (value >> bit & 1) * 0xAA + (value >> (bit + 3) & 1) * 0x55;
    };
    return {gun(2), gun(1), gun(0)};
}

Frame Ega::planar_frame(int height) const {
    return make_frame(640, height, [this](int x, int y) {
        int pixel = 0;
        for (int plane = 0; plane < 4; ++plane)
            pixel |= bit_at(&planes_[plane][y * 80], x) << plane;
        return colour_of(attributes_[pixel]);
    });
}

Frame Ega::frame() const {
    return mode == 0x10 ? planar_frame(350) : Frame{};
}

}  // namespace model
