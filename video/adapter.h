// Which adapter the picture goes to.
#pragma once

#include <stdint.h>

#include "picture/fixed.h"

// A super-VGA code is also the number of that board's mode of 640 x 480 in 256 colours.
enum AdapterCode : uint16_t {
    ADAPTER_CGA = 1,
    ADAPTER_EGA = 3,
    ADAPTER_HERCULES = 7,
    ADAPTER_VGA = 9,
    ADAPTER_TSENG = 0x2E,
    ADAPTER_OAK = 0x53,
    ADAPTER_TRIDENT = 0x5D,
    ADAPTER_PARADISE = 0x5F,
    ADAPTER_ATI = 0x62,
    ADAPTER_VESA = 0x101,
    ADAPTER_NONE = 0xFFFF,
};

FIXED AdapterCode adapter_code = ADAPTER_NONE;

// The codes rise with the adapter's abilities. Neither question may be asked of ADAPTER_NONE.
constexpr bool has_dac(AdapterCode code) {
    return code >= ADAPTER_VGA;
}

constexpr bool is_super_vga(AdapterCode code) {
    return code > ADAPTER_VGA;
}
