// A display adapter with its BIOS. The model spells out its own port numbers and shares no constant
// with the viewer, so that a wrong one cannot agree with itself.
#pragma once

#include "runner/frame.h"
#include "tests/model/fault.h"

namespace model {

constexpr uint8_t NOTHING_THERE = 0xFF;  // what an open bus reads as

// The registers of an interrupt 10h, going in and coming out.
struct VideoCall {
    uint16_t ax, bx, cx, dx;
    Bytes buffer = {};  // to be written at ES:DI
};

// By itself, a card that answers nowhere: the system BIOS with a plain monochrome text adapter.
class Card {
public:
    virtual ~Card() = default;

    virtual uint8_t read_port(uint16_t) { return NOTHING_THERE; }
    virtual void write_port(uint16_t, uint8_t) {}

    // For A0000h to BFFFFh.
    virtual uint8_t read_memory(uint32_t) { return NOTHING_THERE; }
    virtual void write_memory(uint32_t, uint8_t) {}

    // Throws a Fault for a function that no PC has.
    virtual void video_service(VideoCall& call);

    // Empty in a text mode.
    virtual Frame frame() const { return {}; }

    uint8_t mode = 0x03;
    Bytes rom = Bytes(0x8000);  // at C0000h

protected:
    // Throws a Fault for a mode that the card lacks.
    virtual void set_mode(uint8_t new_mode);
};

// Pixel x of a line of bytes that hold eight pixels each.
inline bool bit_at(const uint8_t* line, int x) {
    return line[x / 8] & 0x80 >> x % 8;
}

}  // namespace model
