// The picture's colours. Under /FAD both loads give a DAC black, for fade_in to bring up.
#pragma once

// The first 16 entries: into the EGA's palette registers, or into a VGA's DAC.
void load_16_colour_palette();

// All 256 entries into the DAC.
void load_256_colour_dac();

// 256 steps between black and the palette, as fast as the machine goes.
void fade_in();
void fade_out();
