// Five super VGAs, each with its own way of being recognised and of moving the window.
#pragma once

#include "tests/model/vga.h"

namespace model {

// Its window moves in steps of 4 KB, once the extended registers are unlocked.
class Paradise : public Vga {
public:
    Paradise() : Vga(0x5F) { put_in_rom(0x7D, "VGA="); }

    void write_port(uint16_t port, uint8_t value) override {
        if (port == 0x3CF && graphics_.index == 0x09 && graphics_[0x0F] == 0x05) {
            window_ = value * 0x1000;
        }
        Vga::write_port(port, value);
    }
};

// Its bank register holds other bits too, behind a port that the ROM names.
class Ati : public Vga {
public:
    Ati() : Vga(0x62) {
        put_in_rom(0x10, "\xCE\x01");
        put_in_rom(0x31, "761295520");
        extended_[0xB2] = 0xFF;
    }

    uint8_t read_port(uint16_t port) override {
        return port == 0x1CF ? extended_.selected() : Vga::read_port(port);
    }

    void write_port(uint16_t port, uint8_t value) override {
        if (port == 0x1CE) extended_.index = value;
        if (port == 0x1CF) {
            extended_.selected() = value;
            window_ = (extended_[0xB2] >> 1 & 0x0F) * BANK;
        }
        Vga::write_port(port, value);
    }

private:
    RegisterFile extended_;
};

// Reading its version brings in the register set with the bank; a mode set takes it away again.
class Trident : public Vga {
public:
    Trident() : Vga(0x5D) {
        sequencer_0b = 0x03;
        graphics_[0x06] = 0x01;
    }

    uint8_t read_port(uint16_t port) override {
        if (port == 0x3C5 && sequencer_.index == 0x0B) new_registers_ = true;
        return Vga::read_port(port);
    }

    void write_port(uint16_t port, uint8_t value) override {
        if (port == 0x3C5 && sequencer_.index == 0x0E && new_registers_ && graphics_[0x06] & 0x04) {
            window_ = ((value ^ 0x02) & 0x0F) * BANK;
        }
        Vga::write_port(port, value);
    }

private:
    void set_mode(uint8_t new_mode) override {
        new_registers_ = false;
        Vga::set_mode(new_mode);
    }

    bool new_registers_ = false;
};

// Its index port reads back with the chip's type in the top bits.
class Oak : public Vga {
public:
    Oak() : Vga(0x53) {}

    uint8_t read_port(uint16_t port) override {
        return port == 0x3DE ? chip_type | index_ : Vga::read_port(port);
    }

    void write_port(uint16_t port, uint8_t value) override {
        if (port == 0x3DE) index_ = value & 0x1F;
        if (port == 0x3DF && index_ == 0x11) window_ = (value >> 4) * BANK;
        Vga::write_port(port, value);
    }

    uint8_t chip_type = 0x40;

private:
    uint8_t index_ = 0;
};

// Its extended registers work only between the key and the next mode set.
class Tseng : public Vga {
public:
    Tseng() : Vga(0x2E) {
        attributes_[0x16] = 0x83;
        crtc_[0x33] = 0x45;
    }

    void write_port(uint16_t port, uint8_t value) override {
        if (port == 0x3BF) half_unlocked_ = value == 0x03;
        if (port == crt_base() + 0x8) unlocked_ = half_unlocked_ && value == 0xA0;
        if (port == 0x3CD && unlocked_) window_ = (value & 0x0F) * BANK;
        Vga::write_port(port, value);
    }

    uint8_t crtc_33_bits = 0xFF;

private:
    uint8_t extended_attribute_bits(uint8_t index) const override {
        return unlocked_ && index == 0x16 ? 0xFF : 0;
    }

    uint8_t extended_crtc_bits(uint8_t index) const override {
        return unlocked_ && index == 0x33 ? crtc_33_bits : 0;
    }

    void set_mode(uint8_t new_mode) override {
        half_unlocked_ = unlocked_ = false;
        Vga::set_mode(new_mode);
    }

    bool half_unlocked_ = false, unlocked_ = false;
};

}  // namespace model
