/*
 * Decodes a PNG into a palette of at most 256 colours and one index a pixel. read_png drives a
 * Decoder: read_header comes first, since the size, the colour type and the samples depend on what
 * it leaves in `png` and `info`. The samples of an indexed PNG serve as pixels directly; those of
 * other kinds arrive as RGBA and go through index_colours, which builds a palette. Both ways blend
 * transparency over black.
 */
#include "joiner/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "joiner/file_error.h"
#include "picture/header.h"

namespace {

constexpr png_uint_32 MAX_SIDE = 4096;
constexpr size_t SIGNATURE_BYTES = 8;
constexpr size_t RGBA_BYTES = 4;
constexpr int OPAQUE = 0xFF;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Leaves the file behind its signature.
File open_png(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    png_byte signature[SIGNATURE_BYTES];
    const size_t length = file ? std::fread(signature, 1, sizeof signature, file.get()) : 0;
    if (!file || std::ferror(file.get())) {
        throw FileError(path, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (length == 0) throw FileError(path, "is empty");
    // Only the bytes that were read are compared, so a file that ends within a correct signature
    // passes here and fails as cut short in read_header.
    if (png_sig_cmp(signature, 0, length) != 0) {
        throw FileError(path, "is not a PNG file; save the picture as a PNG first");
    }
    return file;
}

// libpng's state for one file, with its errors turned into exceptions.
class Decoder {
public:
    explicit Decoder(const std::string& path) : path_(path), file_(open_png(path)) {
        // `this` becomes libpng's error pointer, through which the static on_error finds its way
        // back to the object.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, on_warning);
        info = png_create_info_struct(png);
    }
    // The destructor's body runs before the members are destroyed, so libpng's state is gone
    // before its file closes.
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    void read_header() {
        guarded([this] {
            png_init_io(png, file_.get());
            // open_png has already read the signature, so libpng must not look for it again.
            png_set_sig_bytes(png, SIGNATURE_BYTES);
            // Under libpng's default limits a very wide or high picture would be reported as
            // damaged, not as too large.
            png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // read_png has its own
            // By default a bad checksum in an optional chunk only drops that chunk, and the
            // transparency would vanish unnoticed.
            png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
            // Of the optional chunks only transparency matters; this skips all others.
            png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
            png_read_info(png, info);
        });
    }

    bool is_indexed() const { return png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE; }

    // One byte a pixel if the PNG is indexed, otherwise red, green, blue and alpha.
    Bytes read_samples() {
        guarded([this] {
            if (is_indexed()) {
                // Indexes of 1, 2 or 4 bits are spread out to a byte each.
                png_set_packing(png);
            } else {
                // This turns a transparent colour into an alpha channel and small greys into whole
                // bytes. Samples still without alpha get 0xFF below, so each pixel ends up with
                // four bytes.
                png_set_expand(png);
                png_set_strip_16(png);
                png_set_gray_to_rgb(png);
                png_set_add_alpha(png, OPAQUE, PNG_FILLER_AFTER);
            }
            png_set_interlace_handling(png);
            // This has to follow the settings above: png_get_rowbytes then gives the row size
            // after conversion, which the buffer is built from.
            png_read_update_info(png, info);
        });

        const size_t row_bytes = png_get_rowbytes(png, info);
        // Both buffers are made outside `guarded`, so a jump skips no destructor and the exception
        // frees them.
        std::vector<png_bytep> rows(png_get_image_height(png, info));
        Bytes samples(rows.size() * row_bytes);
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = &samples[y * row_bytes];
        guarded([&] {
            png_read_image(png, rows.data());
            // Reading on to the end chunk finds a file that breaks off after its last pixel.
            png_read_end(png, nullptr);
        });
        return samples;
    }

    FileError damaged(const std::string& how) const {
        return {path_, "is damaged (" + how + "); save or copy it again"};
    }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    // libpng fails by longjmp, so `calls` must own nothing that has a destructor.
    void guarded(const auto& calls) {
        // setjmp first returns 0 and `calls` runs; after an error it returns again with 1, and the
        // exception starts here instead of passing through libpng's C code. The jump target is set
        // anew for each use, because jumping into a function that has returned is undefined.
        if (setjmp(png_jmpbuf(png))) throw damaged(std::feof(file_.get()) ? "cut short" : error_);
        calls();
    }

    static void on_error(png_structp png, png_const_charp message) {
        // The message is copied, as its text may lie in a stack frame that the jump discards.
        static_cast<Decoder*>(png_get_error_ptr(png))->error_ = message;
        png_longjmp(png, 1);
    }

    static void on_warning(png_structp, png_const_charp) {}

    std::string path_;
    File file_;
    std::string error_;
};

Colour over_black(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    const auto dim = [alpha](uint8_t value) -> uint8_t {
        // Adding half the divisor rounds to the nearest value: 3 at alpha 128 gives (384 + 127) /
        // 255 = 2, where plain division gives 1. At full alpha the value stays as it is.
        return (value * alpha + OPAQUE / 2) / OPAQUE;
    };
    return {dim(red), dim(green), dim(blue)};
}

std::vector<Colour> stored_palette(const Decoder& decoder) {
    png_colorp entries = nullptr;
    png_bytep alphas = nullptr;
    int entry_count = 0, alpha_count = 0;
    png_get_PLTE(decoder.png, decoder.info, &entries, &entry_count);
    // The chunk may be absent, which leaves the count at 0, or shorter than the palette; entries
    // without an alpha are opaque.
    png_get_tRNS(decoder.png, decoder.info, &alphas, &alpha_count, nullptr);

    std::vector<Colour> colours;
    for (int i = 0; i < entry_count; ++i) {
        const auto [red, green, blue] = entries[i];
        colours.push_back(over_black(red, green, blue, i < alpha_count ? alphas[i] : OPAQUE));
    }
    return colours;
}

// Orders colours by the sum of their channels, then by red and green. Blue needs no place in the
// key, since the other three numbers determine it; so two different colours never count as the
// same map key.
struct Darker {
    static auto key(Colour c) { return std::tuple(c.red + c.green + c.blue, c.red, c.green); }
    bool operator()(Colour a, Colour b) const { return key(a) < key(b); }
};

// Fills in the picture's colours and pixels; false if there are too many colours.
bool index_colours(const Bytes& rgba, Picture& picture) {
    const size_t pixel_count = rgba.size() / RGBA_BYTES;
    const auto colour_at = [&rgba](size_t pixel) {
        const uint8_t* sample = &rgba[pixel * RGBA_BYTES];
        return over_black(sample[0], sample[1], sample[2], sample[3]);
    };

    std::map<Colour, uint8_t, Darker> indexes;
    for (size_t pixel = 0; pixel < pixel_count; ++pixel) {
        // The index stays 0 for now: it depends on the order of the full set, so the pixels need a
        // second pass.
        indexes.try_emplace(colour_at(pixel));
        if (indexes.size() > PALETTE_ENTRIES) return false;
    }
    // The map runs from dark to light, so the indexes do too. With at most 256 entries the last is
    // 255, which fits a byte.
    for (auto& [colour, index] : indexes) {
        index = picture.colours.size();
        picture.colours.push_back(colour);
    }
    for (size_t pixel = 0; pixel < pixel_count; ++pixel) {
        picture.pixels.push_back(indexes[colour_at(pixel)]);
    }
    return true;
}

}  // namespace

Picture read_png(const std::string& path) {
    Decoder decoder(path);
    decoder.read_header();

    const png_uint_32 width = png_get_image_width(decoder.png, decoder.info);
    const png_uint_32 height = png_get_image_height(decoder.png, decoder.info);
    // Checked before the samples are read, this keeps their buffer to at most 4096 x 4096 x 4 =
    // 67,108,864 bytes, and both sides fit the header's 16-bit fields.
    if (width > MAX_SIDE || height > MAX_SIDE) {
        throw FileError(path, "is " + std::to_string(width) + " x " + std::to_string(height) +
                                  " pixels, over " + std::to_string(MAX_SIDE) +
                                  " one way; scale it down, best to 640 x 480");
    }

    Picture picture{static_cast<int>(width), static_cast<int>(height), {}, {}};
    if (decoder.is_indexed()) {
        picture.colours = stored_palette(decoder);
        picture.pixels = decoder.read_samples();
        // reduce_depth uses pixels as indexes without a test of its own, so a stray one has to be
        // stopped here.
        if (std::ranges::max(picture.pixels) >= picture.colours.size()) {
            throw decoder.damaged("a pixel lies outside the palette");
        }
    } else if (!index_colours(decoder.read_samples(), picture)) {
        throw FileError(path,
                        "has more than 256 colours; reduce them, for instance with ImageMagick: "
                        "convert IN.png -colors 256 PNG8:FEWER.png");
    }
    return picture;
}
