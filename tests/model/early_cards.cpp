/*
 * Models memory and picture of the two-colour cards. Writes land in one buffer for A0000h to
 * BFFFFh, and frame() reads the card's part of it back as pixels, but only once the mode, or on
 * the Hercules its registers, select graphics.
 */
#include "tests/model/early_cards.h"

#include <algorithm>

namespace model {

constexpr uint32_t MEMORY_START = 0xA0000;

bool EarlyCard::answers_at(uint32_t address) const {
    // Unsigned, so an address below the base wraps to a huge number and fails the same comparison.
    return address - base_ < size_ || (ram_at_a0000 && address < 0xB0000);
}

uint8_t EarlyCard::read_memory(uint32_t address) {
    return answers_at(address) ? memory_[address - MEMORY_START] : NOTHING_THERE;
}

void EarlyCard::write_memory(uint32_t address, uint8_t value) {
    if (answers_at(address)) memory_[address - MEMORY_START] = value;
}

void EarlyCard::clear() {
    std::fill_n(&memory_[base_ - MEMORY_START], size_, 0);
}

Frame EarlyCard::interleaved_frame(int width, int height, int areas) const {
    return make_frame(width, height, [&](int x, int y) {
        const int line = y % areas * 0x2000 + y / areas * (width / 8);
        return bit_at(&memory_.at(base_ - MEMORY_START + line), x) ? WHITE : BLACK;
    });
}

void Cga::set_mode(uint8_t new_mode) {
    if (new_mode != 0x06) Card::set_mode(new_mode);
    clear();
}

Frame Cga::frame() const {
    return mode == 0x06 ? interleaved_frame(640, 200, 2) : Frame{};
}

uint8_t Hercules::read_port(uint16_t port) {
    if (port != 0x3BA) return NOTHING_THERE;
    // A negative count is never 0 and only falls further.
    if (retrace_reads == 0) return 0x80;
    --retrace_reads;
    return 0x7F;
}

void Hercules::write_port(uint16_t port, uint8_t value) {
    if (port == 0x3B4) crtc_index_ = value;
    if (port == 0x3B5) crtc_[crtc_index_] = value;
    // The graphics bit, 0x02, sticks only if the configuration allowed it beforehand.
    if (port == 0x3B8) mode_control_ = configuration_ & 0x01 ? value : value & ~0x02;
    if (port == 0x3BF) configuration_ = value;
}

// The geometry is whatever the CRT controller was told.
Frame Hercules::frame() const {
    if (mode_control_ != 0x0A) return {};
    const int lines_a_row = crtc_[9] + 1;
    // For example, 45 and 87 with 4 lines a row give 720 x 348.
    return interleaved_frame(crtc_[1] * 16, crtc_[6] * lines_a_row, lines_a_row);
}

}  // namespace model
