// The cards from before the EGA: two colours, and lines dealt out to areas of 8 KB.
#pragma once

#include <array>

#include "tests/model/card.h"

namespace model {

class EarlyCard : public Card {
public:
    uint8_t read_memory(uint32_t address) override;
    void write_memory(uint32_t address, uint8_t value) override;

    bool ram_at_a0000 = false;

protected:
    EarlyCard(uint32_t base, uint32_t size) : base_(base), size_(size) {}
    void clear();
    Frame interleaved_frame(int width, int height, int areas) const;

private:
    bool answers_at(uint32_t address) const;

    uint32_t base_, size_;
    Bytes memory_ = Bytes(0x20000, 0x5A);  // A0000h to BFFFFh, as text left it
};

class Cga : public EarlyCard {
public:
    Cga() : EarlyCard(0xB8000, 0x4000) {}
    Frame frame() const override;

private:
    void set_mode(uint8_t new_mode) override;
};

class Hercules : public EarlyCard {
public:
    Hercules() : EarlyCard(0xB0000, 0x8000) { mode = 0x07; }
    uint8_t read_port(uint16_t port) override;
    void write_port(uint16_t port, uint8_t value) override;
    Frame frame() const override;

    // Status reads until bit 7 is set. Negative: never, as on a plain monochrome card.
    int retrace_reads = 0;

private:
    uint8_t configuration_ = 0x00, mode_control_ = 0x28, crtc_index_ = 0;
    std::array<uint8_t, 256> crtc_{};
};

}  // namespace model
