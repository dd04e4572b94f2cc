/*
 * Works out which super-VGA board is present by a chain of tests in which the first match wins.
 * The VESA mode list and the names in ROM come first; only after them does this code write to
 * ports, where a board is told by how its registers answer. The Tseng tests come last, because
 * they change registers, and they put the old values back. A board that matches nothing counts as
 * a plain VGA.
 */
#include "video/super_vga.h"

#include "video/chipsets.h"
#include "video/vesa.h"

FIXED Text paradise_rom_signature = "VGA=";
FIXED Text ati_rom_signature = "761295520";
FIXED Port tseng_status_port = 0;
FIXED Port tseng_probe_port = 0;  // first the mode control, later the CRT base

namespace {

// Each access of these two is followed by a delay.
uint8_t read_slowly(Port port) {
    const uint8_t value = read_port(port);
    io_delay();
    return value;
}

void write_slowly(Port port, uint8_t value) {
    write_port(port, value);
    io_delay();
}

uint8_t read_indexed_port(Port port, uint8_t index) {
    write_slowly(port, index);
    return read_port(port + 1);
}

bool compare_rom_signature(uint16_t count, const char* expected, FarAddress rom) {
    set_source_segment(rom.segment);
    for (; count != 0; --count) {
        // The read itself moves rom.offset on; rom is a copy, so the caller's address stays as it
        // was.
        if (read_source_byte(rom.offset) != static_cast<uint8_t>(*expected++)) return false;
    }
    return true;
}

bool rom_holds(const auto& signature, FarAddress rom) {
    return compare_rom_signature(sizeof signature.bytes, signature.bytes, rom);
}

bool is_trident_8900(uint8_t version) {
    for (const uint8_t known : TRIDENT_8900_VERSIONS) {
        if (version == known) return true;
    }
    return false;
}

bool probe_oak() {
    write_port(OAK_INDEX, OAK_PROBE_INDEX);
    no_operation();
    // The chip is known by what the index port itself gives back, not by the data port after it.
    const uint8_t answer = read_port(OAK_INDEX);
    return answer == OAK_ANSWER || answer == OAK_OTHER_ANSWER;
}

// Only Tseng chips have this attribute register. Each status read makes the attribute controller
// take the next write as an index.
bool tseng_attribute_changes() {
    // Without the address source bit in the index, the screen would go blank during the test.
    constexpr uint8_t INDEX = TSENG_ATTRIBUTE_MISCELLANEOUS | PALETTE_ADDRESS_SOURCE;

    read_port(tseng_status_port);
    read_port_word(ATTRIBUTE_WRITE);
    io_delay();
    write_port(ATTRIBUTE_WRITE, INDEX);
    const uint8_t saved = read_slowly(ATTRIBUTE_READ);

    read_slowly(tseng_status_port);
    write_slowly(ATTRIBUTE_WRITE, INDEX);
    // Flips the test bit; if the register does not keep it, read_back equals saved and the test
    // fails.
    write_slowly(ATTRIBUTE_WRITE, saved ^ TSENG_ATTRIBUTE_TEST_BIT);

    read_slowly(tseng_status_port);
    write_slowly(ATTRIBUTE_WRITE, INDEX);
    const uint8_t read_back = read_slowly(ATTRIBUTE_READ);

    read_port(tseng_status_port);
    write_slowly(ATTRIBUTE_WRITE, INDEX);
    write_slowly(ATTRIBUTE_WRITE, saved);
    return read_back != saved;
}

// Of the Tseng chips, the older ET3000 lacks this CRT controller register.
bool tseng_crtc_changes() {
    tseng_probe_port = read_crt_base();
    const Port data_port = tseng_probe_port + CRTC_DATA;

    write_slowly(tseng_probe_port + CRTC_INDEX, TSENG_CRTC_EXTENDED_START);
    const uint8_t saved = read_slowly(data_port);
    write_slowly(data_port, saved ^ TSENG_CRTC_TEST_BITS);
    const uint8_t read_back = read_port(data_port);
    write_port(data_port, saved);
    // Looks at the test bits alone, so a difference in the other bits proves nothing.
    return (read_back ^ saved) & TSENG_CRTC_TEST_BITS;
}

bool probe_tseng() {
    const Port base = read_crt_base();
    // With the colour base 0x3D0 these two ports are 0x3D8 and 0x3DA.
    tseng_probe_port = base + MODE_CONTROL;
    tseng_status_port = base + INPUT_STATUS;
    unlock_tseng(tseng_probe_port);
    // The CRT controller is written only if the attribute test passed. An ET3000 fails the second
    // test and is used as a plain VGA.
    return tseng_attribute_changes() && tseng_crtc_changes();
}

}  // namespace

AdapterCode detect_super_vga() {
    if (vesa_lists_mode()) return ADAPTER_VESA;
    if (rom_holds(paradise_rom_signature, PARADISE_ROM_NAME)) return ADAPTER_PARADISE;
    if (rom_holds(ati_rom_signature, ATI_ROM_NAME)) return ADAPTER_ATI;

    const uint8_t version = read_indexed_port(SEQUENCER_INDEX, TRIDENT_VERSION);
    // This chip is treated as a plain VGA, and returning here spares it the Oak and Tseng port
    // writes.
    if (version == TRIDENT_8800_VERSION) return ADAPTER_VGA;
    if (is_trident_8900(version)) return ADAPTER_TRIDENT;

    if (probe_oak()) return ADAPTER_OAK;
    return probe_tseng() ? ADAPTER_TSENG : ADAPTER_VGA;
}
