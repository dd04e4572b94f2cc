/*
 * Makes PNG files in memory and runs shell commands, for tests that see a program only from
 * outside. bytes_of lays out the samples as rows and has libpng write them into a string through
 * append_to_string, after set_colours has added palette, transparency and gamma. run_shell returns
 * a command's status and both its outputs.
 */
#include "tests/host.h"

#include "runner/process.h"

namespace {

void append_to_string(png_structp writer, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(data, data + size);
}

void set_colours(png_structp writer, png_infop info, const Png& png) {
    std::vector<png_color> palette;
    for (const auto [red, green, blue] : png.palette) palette.push_back({red, green, blue});
    if (!palette.empty()) png_set_PLTE(writer, info, palette.data(), palette.size());
    if (!png.palette_alphas.empty()) {
        png_set_tRNS(writer, info, png.palette_alphas.data(), png.palette_alphas.size(), nullptr);
    }
    if (png.transparent_grey >= 0) {
        png_color_16 transparent{};
        transparent.gray = png.transparent_grey;
        png_set_tRNS(writer, info, nullptr, 0, &transparent);
    }
    png_set_gAMA(writer, info, 1.0);
}

}  // namespace

Png indexed_png(const Picture& picture) {
    const std::vector<int> samples(picture.pixels.begin(), picture.pixels.end());
    return {picture.width, picture.height, PNG_COLOR_TYPE_PALETTE, 8, samples, picture.colours};
}

std::string bytes_of(const Png& png) {
    Bytes data;
    for (const int sample : png.samples) {
        // PNG stores 16-bit samples high byte first: 0x4081 becomes 0x40, 0x81.
        if (png.bit_depth == 16) data.push_back(sample >> 8);
        data.push_back(sample);
    }
    std::vector<png_bytep> rows;
    // The rows point into data, which must not grow from now on.
    for (int y = 0; y < png.height; ++y) rows.push_back(&data[y * (data.size() / png.height)]);

    std::string file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(writer, &file, append_to_string, [](png_structp) {});
    // Lets a sample beyond the palette through, so that damaged files can be made.
    png_set_check_for_invalid_index(writer, 0);
    png_set_IHDR(writer, info, png.width, png.height, png.bit_depth, png.colour_type,
                 png.interlaced, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    set_colours(writer, info, png);
    png_set_rows(writer, info, rows.data());
    // PACKING takes samples of fewer than 8 bits one to a byte, as data holds them.
    png_write_png(writer, info, PNG_TRANSFORM_PACKING, nullptr);
    png_destroy_write_struct(&writer, &info);
    return file;
}

ShellRun run_shell(const fs::path& folder, const std::string& command) {
    const ScratchFolder captured;
    // The paths are arguments, so they need no quoting of their own, while the command is script
    // text and may use any shell syntax. The braces put all of it under one redirection.
    const std::string script = "cd \"$1\" && { " + command + "; } 2>\"$2\"";
    Process shell({"sh", "-c", script, "sh", folder, captured / "errors"}, captured / "output");
    const int status = shell.wait();
    return {status, read_file(captured / "output"), read_file(captured / "errors")};
}
