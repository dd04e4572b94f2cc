// A super VGA that is known only through the VESA BIOS extension.
#pragma once

#include "tests/model/vga.h"

namespace model {

// The window function in ROM hands over to the model by this interrupt, which no PC uses.
constexpr uint8_t WINDOW_FUNCTION_INTERRUPT = 0xF0;

class Vesa : public Vga {
public:
    Vesa() : Vga(OWN_MODE_NUMBER) {}
    void video_service(VideoCall& call) override;

    std::vector<uint16_t> modes = {0x100, 0x101, 0x103, 0xFFFF};
    uint16_t controller_status = 0x004F, set_mode_status = 0x004F, mode_info_status = 0x004F;
    uint16_t granularity = 64, window_size = 64;  // KB
    uint16_t bytes_per_scan_line = 640, y_resolution = 480;
    bool has_window_function = false;

private:
    static constexpr uint8_t OWN_MODE_NUMBER = 0x69;

    Bytes controller_info();
    Bytes mode_info();
};

}  // namespace model
