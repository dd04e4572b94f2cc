// PNG files in every form, and shell commands to run on them.
#pragma once

#include <png.h>

#include "joiner/picture.h"
#include "runner/files.h"

struct Png {
    int width, height;
    int colour_type, bit_depth;
    std::vector<int> samples;  // channel by channel, pixel by pixel
    std::vector<Colour> palette = {};
    Bytes palette_alphas = {};
    int transparent_grey = -1;
    bool interlaced = false;
};

Png indexed_png(const Picture& picture);

// The file's content. It claims a gamma of 1.0, which is to change nothing.
std::string bytes_of(const Png& png);

struct ShellRun {
    int status;
    std::string output, errors;
};

ShellRun run_shell(const fs::path& folder, const std::string& command);
