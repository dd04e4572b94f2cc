// selfpic-bench: what three pictures cost on the model PC, from entry to exit under /W0.

#include <cstdio>
#include <filesystem>
#include <random>

#include "picture/run_length.h"
#include "tests/model/pc.h"
#include "tests/model/vesa.h"
#include "tests/pictures.h"

namespace {

// 70 % single pixels, the rest runs of 2 to 30, in any of the 256 colours.
Picture speckled_picture() {
    Picture picture = test_picture(640, 480, 8);
    // The default seed gives the same picture in each run, so that results can be compared.
    std::minstd_rand random;
    for (size_t at = 0; at < picture.pixels.size();) {
        const uint8_t colour = random() % 256;
        size_t length = random() % 100 < 70 ? 1 : 2 + random() % 29;
        // Runs take no notice of line ends; the last one is cut where the pixels end.
        for (; length != 0 && at < picture.pixels.size(); --length) picture.pixels[at++] = colour;
    }
    return picture;
}

// A byte of RUN_CODE or more is a count with its value behind it, a smaller one is a pixel by
// itself. Three 7s and a 5, stored as count, 7, 5, make two codes.
size_t count_codes(const Bytes& data) {
    size_t codes = 0;
    for (size_t at = 0; at < data.size(); at += data[at] >= RUN_CODE ? 2 : 1) ++codes;
    return codes;
}

// Each call gets a card of its own, so nothing is carried over from one measurement to the next.
void measure(const char* name, model::Card&& card, const EncodedPicture& picture) {
    const model::Outcome outcome = model::run(card, join(picture), {"/W0"});
    std::printf("%-22s %12lu %8lu %6d", name, outcome.instructions, outcome.video_stores,
                outcome.stack_bytes);
    if (picture.description.header.packing == PACKING_RUN_LENGTH) {
        // The average spreads the whole run over the codes, start and exit included, not the
        // unpacking alone.
        const size_t codes = count_codes(picture.data);
        std::printf("   %.1f instructions for each of %zu codes",
                    static_cast<double>(outcome.instructions) / codes, codes);
    }
    std::printf("\n");
}

}  // namespace

int main() {
    // The column widths must match those in measure.
    std::printf("%-22s %12s %8s %6s\n", "640 x 480", "instructions", "stores", "stack");
    measure("4 bits, raw, VGA", model::Vga(), encode(test_picture(640, 480, 4), 4, PACKING_RAW));
    measure("8 bits, raw, VESA", model::Vesa(), encode(test_picture(640, 480, 8), 8, PACKING_RAW));
    measure("8 bits, packed, VESA", model::Vesa(),
            encode(speckled_picture(), 8, PACKING_RUN_LENGTH));
    // file_size returns a uintmax_t, which is what %ju takes.
    std::printf("\ncode and constants: %ju of 4782 bytes\n", std::filesystem::file_size(CODE_FILE));
}
