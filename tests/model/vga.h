// The VGA: an EGA with a DAC, readable registers and a byte a pixel. It also holds what all super
// VGAs share: a mode of 640 x 480 seen through a 64 KB window.
#pragma once

#include "tests/model/ega.h"

namespace model {

class Vga : public Ega {
public:
    Vga() = default;
    uint8_t read_port(uint16_t port) override;
    void write_port(uint16_t port, uint8_t value) override;
    void write_memory(uint32_t address, uint8_t value) override;
    void video_service(VideoCall& call) override;
    Frame frame() const override;

    void put_in_rom(size_t offset, const std::string& text);

    bool colour_addresses = true;  // false: the CRT ports lie at 3Bxh
    int retrace_reads = 0;         // status reads until a retrace ends
    uint8_t sequencer_0b = 0x00;   // where a Trident has its version

protected:
    static constexpr uint32_t BANK = 0x10000;
    static constexpr uint32_t STALE_WINDOW = 7 * BANK;  // so that bank 0 has to be selected too

    explicit Vga(uint8_t banked_mode) : banked_mode_(banked_mode) {}

    void set_mode(uint8_t new_mode) override;
    Colour colour_of(uint8_t value) const override;
    uint16_t crt_base() const { return colour_addresses ? 0x3D0 : 0x3B0; }
    // The bits that can be written in a register beyond the standard ones.
    virtual uint8_t extended_attribute_bits(uint8_t) const { return 0; }
    virtual uint8_t extended_crtc_bits(uint8_t) const { return 0; }

    RegisterFile graphics_, crtc_;
    uint32_t window_ = 0;
    int scan_line_bytes_ = 640;

private:
    bool in_banked_mode() const { return mode == banked_mode_; }
    void write_attribute_port(uint8_t value);
    Frame linear_frame(int width, int height, int line_bytes) const;

    int banked_mode_ = -1;
    Bytes linear_memory_ = Bytes(16 * BANK);
    std::array<uint8_t, 768> dac_{};
    size_t dac_position_ = 0;
    bool attribute_value_is_next_ = true;  // as a program may have left it
};

}  // namespace model
