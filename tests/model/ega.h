// The EGA: four bit planes behind the map mask, and sixteen palette registers.
#pragma once

#include <array>

#include "tests/model/card.h"

namespace model {

// An index port with a data port after it.
struct RegisterFile {
    uint8_t index = 0;
    std::array<uint8_t, 256> values{};

    uint8_t& operator[](int number) { return values[number]; }
    uint8_t operator[](int number) const { return values[number]; }
    uint8_t& selected() { return values[index]; }
};

class Ega : public Card {
public:
    Ega() { sequencer_[MAP_MASK] = 0x0F; }
    void write_port(uint16_t port, uint8_t value) override;
    uint8_t read_memory(uint32_t address) override;
    void write_memory(uint32_t address, uint8_t value) override;
    void video_service(VideoCall& call) override;
    Frame frame() const override;

    bool mapped_in_text_mode = false;

protected:
    static constexpr int MAP_MASK = 0x02;

    void set_mode(uint8_t new_mode) override;
    void reset_planes();
    Frame planar_frame(int height) const;
    bool in_text_mode() const { return mode == 0x03 || mode == 0x07; }
    // What the monitor makes of a palette register's value.
    virtual Colour colour_of(uint8_t value) const;

    RegisterFile sequencer_, attributes_;

private:
    bool answers_at(uint32_t address) const;

    std::vector<Bytes> planes_{4, Bytes(0x10000)};
};

}  // namespace model
