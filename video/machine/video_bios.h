// The video BIOS (interrupt 10h) and its VESA extension. Each service has a wrapper that loads just
// the registers it needs, which takes far fewer bytes than one general call.
#pragma once

#include "video/machine/far_memory.h"

namespace bios {

enum VideoMode : uint8_t {
    MODE_COLOUR_TEXT = 0x03,
    MODE_CGA_MONOCHROME = 0x06,
    MODE_MONOCHROME_TEXT = 0x07,
    MODE_EGA_16_COLOURS = 0x10,
    MODE_VGA_16_COLOURS = 0x12,
    MODE_VGA_256_COLOURS = 0x13,
};

enum VideoFunction : uint16_t {
    SET_MODE = 0x0000,
    GET_MODE = 0x0F00,
    SET_PALETTE_REGISTER = 0x1000,
    SET_DAC_REGISTER = 0x1010,
    ALTERNATE_SELECT = 0x1200,
    GET_STATE = 0x1B00,
};

constexpr uint8_t GET_EGA_INFORMATION = 0x10;  // a subfunction of ALTERNATE_SELECT
constexpr uint8_t STATE_SUPPORTED = 0x1B;

using VgaState = uint8_t[64];

inline void set_video_mode(uint8_t mode) {
    uint16_t ax = SET_MODE | mode;
    asm volatile("callw video_service" : "+a"(ax) : : "ebx");
}

inline uint8_t get_video_mode() {
    uint16_t ax = GET_MODE;
    asm volatile("callw video_service" : "+a"(ax) : : "ebx");
    return ax;
}

// Only a VGA BIOS knows this call.
inline bool get_vga_state(VgaState& state) {
    uint16_t ax = GET_STATE, implementation_type = 0;
    asm volatile("callw video_service"
                 : "+a"(ax), "+b"(implementation_type), "+m"(state)
                 : "D"(state));
    return static_cast<uint8_t>(ax) == STATE_SUPPORTED;
}

// An EGA BIOS puts its memory size in BL; an older one leaves BL alone.
inline bool has_ega_bios() {
    uint16_t ax = ALTERNATE_SELECT, bx = GET_EGA_INFORMATION;
    asm volatile("callw video_service" : "+a"(ax), "+b"(bx));
    return static_cast<uint8_t>(bx) != GET_EGA_INFORMATION;
}

inline void set_palette_register(uint8_t number, uint8_t value) {
    uint16_t ax = SET_PALETTE_REGISTER, bx = value << 8 | number;
    asm volatile("callw video_service" : "+a"(ax), "+b"(bx));
}

inline void set_dac_register(uint16_t number, uint8_t red, uint8_t green, uint8_t blue) {
    uint16_t ax = SET_DAC_REGISTER;
    const uint16_t cx = green << 8 | blue, dx = red << 8;
    asm volatile("callw video_service" : "+a"(ax), "+b"(number) : "c"(cx), "d"(dx));
}

}  // namespace bios

namespace vbe {

enum Function : uint16_t {
    GET_CONTROLLER_INFO = 0x4F00,
    GET_MODE_INFO = 0x4F01,
    SET_MODE = 0x4F02,
    WINDOW_CONTROL = 0x4F05,
};

constexpr uint16_t SUCCESS = 0x004F;
constexpr uint16_t SET_WINDOW_A = 0x0000;
constexpr uint16_t END_OF_MODE_LIST = 0xFFFF;

struct ControllerInfo {
    uint8_t unread_00[0x0E];
    FarAddress mode_list;
    uint8_t unread_12[0xEE];
};

struct ModeInfo {
    uint8_t unread_00[4];
    uint16_t window_granularity;  // KB
    uint16_t window_size;         // KB
    uint8_t unread_08[4];
    FarAddress window_function;  // segment 0: there is none
    uint16_t bytes_per_scan_line;
    uint8_t unread_12[2];
    uint16_t y_resolution;
    uint8_t unread_16[0xEA];
};

static_assert(sizeof(ControllerInfo) == 256 && sizeof(ModeInfo) == 256);

inline bool get_controller_info(ControllerInfo& info) {
    uint16_t ax = GET_CONTROLLER_INFO;
    asm volatile("callw video_service" : "+a"(ax), "+m"(info) : "D"(&info) : "ebx");
    return ax == SUCCESS;
}

inline bool get_mode_info(uint16_t mode, ModeInfo& info) {
    uint16_t ax = GET_MODE_INFO;
    asm volatile("callw video_service" : "+a"(ax), "+m"(info) : "c"(mode), "D"(&info) : "ebx");
    return ax == SUCCESS;
}

inline bool set_mode(uint16_t mode) {
    uint16_t ax = SET_MODE;
    asm volatile("callw video_service" : "+a"(ax), "+b"(mode));
    return ax == SUCCESS;
}

// Moves window A to a position, counted in units of the window granularity.
inline void set_window(uint16_t position) {
    uint16_t ax = WINDOW_CONTROL, bx = SET_WINDOW_A;
    asm volatile("callw video_service" : "+a"(ax), "+b"(bx) : "d"(position));
}

// The same without the interrupt.
inline void call_window_function(const FarAddress& function, uint16_t position) {
    uint16_t ax = WINDOW_CONTROL, bx = SET_WINDOW_A;
    asm volatile("callw video_function"
                 : "+a"(ax), "+b"(bx)
                 : "d"(position), "S"(&function), "m"(function));
}

}  // namespace vbe
