#include "video/palette.h"

#include "picture/image.h"
#include "video/adapter.h"
#include "video/machine/interrupts.h"
#include "video/machine/video_bios.h"
#include "video/registers.h"
#include "viewer/options.h"

FIXED uint16_t palette_entry_size = CHANNELS;
FIXED Palette working_palette = {};  // black until a fade changes it

namespace {

constexpr int PALETTE_REGISTERS = 16;
constexpr uint16_t MAX_RETRACE_READS = 4096;  // where no status register answers, all bits read set
constexpr int DARKEST_LEVEL = 255;

// An EGA colour has a weak and a strong bit for each channel. These are blue's; green's lie one
// place higher and red's two.
constexpr uint8_t EGA_SECONDARY = 0x08;
constexpr uint8_t EGA_PRIMARY = 0x01;

uint8_t ega_channel_bits(uint8_t intensity) {
    if (intensity < 0x34) return 0;
    if (intensity < 0x78) return EGA_SECONDARY;
    if (intensity < 0xBC) return EGA_PRIMARY;
    return EGA_PRIMARY | EGA_SECONDARY;
}

uint8_t ega_colour(const uint8_t* entry) {
    uint8_t colour = 0;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        colour = colour << 1 | ega_channel_bits(entry[channel]);
    }
    return colour;
}

// The DAC takes six bits a channel.
uint8_t dac_value(uint8_t intensity) {
    return intensity >> 2;
}

const Palette& starting_palette() {
    return ViewerOptions::fade_enabled ? working_palette : palette;
}

void load_ega_palette() {
    for (int i = 0; i < PALETTE_REGISTERS; ++i) {
        bios::set_palette_register(i, ega_colour(&palette[i * CHANNELS]));
    }
}

void load_vga_palette() {
    const uint8_t* entry = starting_palette();
    for (int i = 0; i < PALETTE_REGISTERS; ++i, entry += CHANNELS) {
        bios::set_dac_register(i, dac_value(entry[0]), dac_value(entry[1]), dac_value(entry[2]));
    }
    // The BIOS scatters the 16 pixel values over the DAC, to look like an EGA.
    for (int i = 0; i < PALETTE_REGISTERS; ++i) bios::set_palette_register(i, i);
}

// Waits out a retrace in progress, never for the next one.
void wait_retrace_end() {
    mask_interrupts();
    const Port status = read_crt_base() + INPUT_STATUS;
    for (uint16_t left = MAX_RETRACE_READS; left != 0; --left) {
        if (!(read_port(status) & VERTICAL_RETRACE)) break;
    }
    unmask_interrupts();
}

void write_dac_entries(const Palette& source, int count) {
    wait_retrace_end();
    write_port(DAC_PIXEL_MASK, ALL_PIXEL_BITS);
    const uint8_t* entry = source;
    for (int i = 0; i < count; ++i, entry += palette_entry_size) {
        write_port(DAC_WRITE_INDEX, i);
        for (int channel = 0; channel < CHANNELS; ++channel) {
            write_port(DAC_DATA, dac_value(entry[channel]));
        }
    }
}

void show_working_palette() {
    const uint16_t bits = header.bits_per_pixel;  // a negative depth counts as too deep
    write_dac_entries(working_palette, bits <= MAX_BITS ? 1 << bits : PALETTE_ENTRIES);
}

void fade_to(uint8_t level) {
    for (unsigned i = 0; i < sizeof palette; ++i) {
        working_palette[i] = palette[i] > level ? palette[i] - level : 0;
    }
    show_working_palette();
}

}  // namespace

void load_16_colour_palette() {
    if (adapter_code == ADAPTER_VGA) {
        load_vga_palette();
    } else {
        load_ega_palette();
    }
}

void load_256_colour_dac() {
    write_dac_entries(starting_palette(), PALETTE_ENTRIES);
}

void fade_in() {
    show_working_palette();
    for (int level = DARKEST_LEVEL - 1; level >= 0; --level) fade_to(level);
}

void fade_out() {
    for (int level = 0; level <= DARKEST_LEVEL; ++level) fade_to(level);
}
