/*
 * Adds to the EGA a DAC between palette values and colours, registers that can be read back, and
 * linear memory with a byte for each pixel. A byte written at A0000h lands at window_ plus its
 * offset, where linear_frame later finds it; other modes leave memory to Ega. set_mode empties
 * linear memory and reloads the DAC, so a program has to set its colours after the mode.
 */
#include "tests/model/vga.h"

#include <algorithm>

namespace model {

namespace {

void write_bits(uint8_t& target, uint8_t value, uint8_t writable) {
    // Target 35h, value FFh and writable 0Fh give 3Fh; with a mask of 0 the write has no effect.
    target = (target & ~writable) | (value & writable);
}

}  // namespace

uint8_t Vga::read_port(uint16_t port) {
    if (port == 0x3C1) return attributes_.selected();
    if (port == 0x3C5) return sequencer_.index == 0x0B ? sequencer_0b : sequencer_.selected();
    if (port == 0x3CC) return 0x66 | colour_addresses;
    if (port == 0x3CF) return graphics_.selected();
    if (port == crt_base() + 0x5) return crtc_.selected();
    if (port == crt_base() + 0xA) {
        // A status read makes the next write to 3C0h an index. Bit 3 is set for retrace_reads
        // reads and clear afterwards, and the other bits are always its opposite.
        attribute_value_is_next_ = false;
        if (retrace_reads == 0) return 0xF7;
        --retrace_reads;
        return 0x08;
    }
    return NOTHING_THERE;
}

void Vga::write_port(uint16_t port, uint8_t value) {
    if (port == 0x3C0) write_attribute_port(value);
    if (port == 0x3C8) dac_position_ = value * 3;
    // Three writes make a colour and the position moves on by itself; after byte 767 the remainder
    // leads back to colour 0.
    if (port == 0x3C9) dac_[dac_position_++ % dac_.size()] = value & 0x3F;
    if (port == 0x3CE) graphics_.index = value;
    if (port == 0x3CF) graphics_.selected() = value;
    if (port == crt_base() + 0x4) crtc_.index = value;
    if (port == crt_base() + 0x5) {
        const uint8_t index = crtc_.index;
        write_bits(crtc_[index], value, index <= 0x18 ? 0xFF : extended_crtc_bits(index));
    }
    Ega::write_port(port, value);
}

void Vga::write_attribute_port(uint8_t value) {
    uint8_t& index = attributes_.index;
    if (attribute_value_is_next_) {
        write_bits(attributes_[index], value,
                   index <= 0x14 ? 0xFF : extended_attribute_bits(index));
    } else {
        index = value & 0x1F;
    }
    attribute_value_is_next_ = !attribute_value_is_next_;
}

void Vga::write_memory(uint32_t address, uint8_t value) {
    if (mode != 0x13 && !in_banked_mode()) return Ega::write_memory(address, value);
    // With window_ at 10000h, A0005h means byte 10005h. Writes from B0000h up are dropped in these
    // modes.
    if (address < 0xB0000) linear_memory_.at(window_ + (address & 0xFFFF)) = value;
}

void Vga::video_service(VideoCall& call) {
    if (call.ax == 0x1010) {
        dac_.at(call.bx * 3 + 0) = call.dx >> 8 & 0x3F;
        dac_.at(call.bx * 3 + 1) = call.cx >> 8 & 0x3F;
        dac_.at(call.bx * 3 + 2) = call.cx & 0x3F;
    } else if (call.ax == 0x1B00 && call.bx == 0) {
        call.ax = 0x001B;
        call.buffer.assign(64, 0xB5);
    } else {
        Ega::video_service(call);
    }
}

void Vga::set_mode(uint8_t new_mode) {
    if (new_mode != 0x12 && new_mode != 0x13 && new_mode != banked_mode_) Ega::set_mode(new_mode);
    reset_planes();
    std::ranges::fill(linear_memory_, 0);
    window_ = new_mode == banked_mode_ ? STALE_WINDOW : 0;
    for (size_t i = 0; i < dac_.size(); i += 3) {
        // Ega's version by name, as the override would read the very DAC that is being filled.
        const auto [red, green, blue] = Ega::colour_of(i / 3);
        dac_[i] = red >> 2;
        dac_[i + 1] = green >> 2;
        dac_[i + 2] = blue >> 2;
    }
}

void Vga::put_in_rom(size_t offset, const std::string& text) {
    std::ranges::copy(text, &rom[offset]);
}

Colour Vga::colour_of(uint8_t value) const {
    const auto gun = [&](int channel) -> uint8_t { return dac_[value * 3 + channel] << 2; };
    return {gun(0), gun(1), gun(2)};
}

Frame Vga::linear_frame(int width, int height, int line_bytes) const {
    return make_frame(width, height,
                      [&](int x, int y) { return colour_of(linear_memory_[y * line_bytes + x]); });
}

Frame Vga::frame() const {
    if (in_banked_mode()) return linear_frame(640, 480, scan_line_bytes_);
    if (mode == 0x13) return linear_frame(320, 200, 320);
    return mode == 0x12 ? planar_frame(480) : Ega::frame();
}

}  // namespace model
