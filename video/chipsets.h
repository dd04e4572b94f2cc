// What the five super-VGA chipsets add to the standard registers.
#pragma once

#include "video/machine/far_memory.h"
#include "video/registers.h"

// Paradise: in the graphics controller.
constexpr FarAddress PARADISE_ROM_NAME = {0x007D, VIDEO_ROM_SEGMENT};
constexpr uint8_t PARADISE_BANK = 0x09;
constexpr uint8_t PARADISE_GRANULES_PER_BANK = 16;
constexpr uint8_t PARADISE_LOCK = 0x0F;
constexpr uint8_t PARADISE_UNLOCKED = 0x05;

// ATI: behind a port of its own, which the ROM names.
constexpr FarAddress ATI_ROM_PORT = {0x0010, VIDEO_ROM_SEGMENT};
constexpr FarAddress ATI_ROM_NAME = {0x0031, VIDEO_ROM_SEGMENT};
constexpr uint8_t ATI_BANK = 0xB2;
constexpr uint8_t ATI_BANK_BITS = 0x1E;
constexpr int ATI_BANK_SHIFT = 1;

// Trident: in the sequencer.
constexpr uint8_t TRIDENT_VERSION = 0x0B;
constexpr uint8_t TRIDENT_8800_VERSION = 0x02;
constexpr uint8_t TRIDENT_8900_VERSIONS[] = {0x03, 0x04, 0x23, 0x13, 0x83, 0x93};
constexpr uint8_t TRIDENT_BANK = 0x0E;
constexpr uint8_t TRIDENT_INVERTED_BIT = 0x02;

// Oak: behind a port of its own. The top bits of the index read back as the chip's type.
constexpr Port OAK_INDEX = 0x3DE;
constexpr uint8_t OAK_PROBE_INDEX = 0x1A;
constexpr uint8_t OAK_ANSWER = 0x5A;
constexpr uint8_t OAK_OTHER_ANSWER = 0x7A;
constexpr uint8_t OAK_BANK = 0x11;

// Tseng Labs ET4000: here and there.
constexpr Port TSENG_SEGMENT_SELECT = 0x3CD;
constexpr uint8_t TSENG_KEY_FIRST = 0x03;
constexpr uint8_t TSENG_KEY_SECOND = 0xA0;
constexpr uint8_t TSENG_ATTRIBUTE_MISCELLANEOUS = 0x16;
constexpr uint8_t TSENG_ATTRIBUTE_TEST_BIT = 0x10;
constexpr uint8_t TSENG_CRTC_EXTENDED_START = 0x33;
constexpr uint8_t TSENG_CRTC_TEST_BITS = 0x0F;

// The ET4000 ignores its extended registers until it has seen this key.
inline void unlock_tseng(Port mode_control) {
    write_port(HERCULES_CONFIGURATION, TSENG_KEY_FIRST);
    write_port(mode_control, TSENG_KEY_SECOND);
}
