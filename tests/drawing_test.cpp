// From the picture data to the screen.

#include <random>

#include "tests/machines.h"

namespace {

// With granules of 4 KB, moving the window on by 64 KB takes 16 steps, not one.
const Machine FINE_GRAINED_VESA = with<Vesa>([](Vesa& card) {
    card.granularity = 4;
    card.has_window_function = true;
});

TEST(Drawing, ShowsThePictureOnEveryAdapterRawAndPacked) {
    const struct {
        const char* name;
        Machine machine;
        int bits;
        // `screen` is the size of the video mode: a larger picture is cut to it, a smaller one
        // leaves the rest empty. Widths such as 13 do not fill their last byte in a plane: 13
        // pixels take 2 bytes with 3 bits to spare.
        Size picture, screen;
    } cases[] = {
        {"CGA, clipped", with<Cga>(), 1, {650, 210}, {640, 200}},
        {"Hercules", with<Hercules>(), 1, {720, 348}, {720, 348}},
        {"Hercules, small", with<Hercules>(), 1, {13, 5}, {720, 348}},
        {"EGA, clipped", with<Ega>(), 4, {640, 480}, {640, 350}},
        {"EGA, 1 bit", with<Ega>(), 1, {99, 50}, {640, 350}},
        {"VGA, 1 bit", with<Vga>(), 1, {640, 480}, {640, 480}},
        {"VGA, 2 planes, one line", with<Vga>(), 2, {321, 1}, {640, 480}},
        {"VGA, 3 planes, clipped", with<Vga>(), 3, {1001, 500}, {640, 480}},
        {"VGA, 4 planes", with<Vga>(), 4, {640, 480}, {640, 480}},
        {"VGA, 8 bits", with<Vga>(), 8, {319, 200}, {320, 200}},
        {"VGA, 8 bits, clipped", with<Vga>(), 8, {640, 480}, {320, 200}},
        {"Paradise", with<Paradise>(), 8, {640, 480}, {640, 480}},
        {"ATI", with<Ati>(), 8, {640, 480}, {640, 480}},
        {"Trident, clipped", with<Trident>(), 8, {700, 490}, {640, 480}},
        {"Tseng", with<Tseng>(), 8, {640, 480}, {640, 480}},
        {"Oak, some lines end before their bank", with<Oak>(), 8, {256, 480}, {640, 480}},
        {"VESA", with<Vesa>(), 8, {640, 480}, {640, 480}},
        {"VESA, window function", FINE_GRAINED_VESA, 8, {640, 480}, {640, 480}},
        {"VESA, 1 KB granules", with<Vesa>(&Vesa::granularity, 1), 8, {333, 480}, {640, 480}},
        {"VESA, long lines",
         with<Vesa>(&Vesa::bytes_per_scan_line, 1024),
         8,
         {640, 480},
         {640, 480}},
        {"VESA, tall mode", with<Vesa>(&Vesa::y_resolution, 2000), 8, {640, 480}, {640, 480}},
    };
    for (const auto& [name, machine, bits, size, screen] : cases) {
        const Picture picture = test_picture(size.width, size.height, bits);
        for (const Packing packing : {PACKING_RAW, PACKING_RUN_LENGTH}) {
            SCOPED_TRACE(std::string(name) + (packing == PACKING_RAW ? ", raw" : ", packed"));
            // Built here and not inside run, so that the card can be asked for its mode
            // afterwards.
            const auto card = machine();
            const Outcome outcome = run(*card, executable_of(picture, bits, packing));
            EXPECT_EQ(difference(outcome.screen, expected_screen(picture, screen)), "");
            EXPECT_EQ(outcome.console, "");
            // The key that ends the wait becomes the exit code, here 13 for Enter.
            EXPECT_EQ(outcome.exit_code, '\r');
            EXPECT_TRUE(card->frame().empty()) << "not back in text mode";
        }
    }
}

TEST(Drawing, SelectsEachPlaneAndThenAllAgain) {
    // Sixteen pixels are 2 bytes in each plane, and the second line starts at 640 / 8 = 80, or
    // 50h. The masks 1, 2 and 4 choose one plane each; 0Fh must follow, or later writes would
    // reach the last plane alone.
    EXPECT_THAT(run(with<Vga>(), test_executable(16, 2, 3)).log,
                HasSubstr("3C4<02 3C5<01 A0050+2 3C4<02 3C5<02 A0050+2 3C4<02 3C5<04 A0050+2 "
                          "3C4<02 3C5<0F int16:0000"));
    // With a single plane the mask is left alone: the lines follow straight after the mode is set.
    EXPECT_THAT(run(with<Vga>(), test_executable(16, 2, 1)).log,
                HasSubstr("int10:0012 A0000+2 A0050+2 int16:0000"));
}

TEST(Drawing, ReadsRunLengthCodesThatTheJoinerNeverWrites) {
    Picture picture = test_picture(4, 3, 8);
    // The empty comments mark the ends of the lines. BFh is the greatest value that can stand for
    // itself; C0h would be read as a count.
    picture.pixels = {0xBF, 0xC0, 0x11, 0x11, /**/ 7, 8, 8, 9, /**/ 1, 2, 3, 4};
    EncodedPicture encoded = encode(picture, 8, PACKING_RUN_LENGTH);
    // C1 C0 is one pixel of C0h. C5 11 asks for five where two are left, and the surplus does not
    // run on into the next line. C0 FF and C0 C0 give no pixels, yet both bytes must be skipped.
    // FF 4 stands for 63 pixels, of which one fits.
    encoded.data = {
        0xBF, 0xC1, 0xC0, 0xC5, 0x11,                 // a surplus of three is dropped
        0xC0, 0xFF, 7,    0xC2, 8,    0xC0, 0xC0, 9,  // empty runs still have a value
        1,    2,    3,    0xFF, 4,                    // the longest run, for one pixel
    };
    const Outcome outcome = run(with<Vga>(), join(encoded));
    EXPECT_EQ(difference(outcome.screen, expected_screen(picture, {320, 200})), "");
}

TEST(Drawing, ReadsPackedLinesOfNearlyASegment) {
    Picture picture = test_picture(32'705, 4, 8);
    // Neighbours differ and each value is at least C0h, so each pixel needs a count and a value. A
    // line then takes 2 * 32705 = 65410 bytes, just 126 short of 64 KB.
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0xC0 + i % 61;
    const Outcome outcome = run(with<Vesa>(), executable_of(picture, 8, PACKING_RUN_LENGTH));
    EXPECT_EQ(difference(outcome.screen, expected_screen(picture, {640, 480})), "");
}

TEST(Drawing, TakesOddHeaderWordsAsTheyCome) {
    // As tall as the screen, so a height read as greater still shows the same 480 lines.
    const Picture picture = test_picture(16, 480, 4);
    Picture first_line_all_over = picture;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // Lines are 16 pixels long, so i % 16 repeats the first line all the way down.
        first_line_all_over.pixels[i] = picture.pixels[i % 16];
    }
    // 8001h is negative as a signed word but 32769 as an unsigned one. 0102h has a 2 in its low
    // byte, so the whole word must be compared to find the packing unknown.
    const struct {
        const char* name;
        size_t offset;
        uint16_t value;
        const Picture& shown;
    } cases[] = {
        {"no height is the greatest", 0x0D, 0, picture},
        {"a negative height is a great one", 0x0D, 0x8001, picture},
        {"planes ignore the bytes per line", 0x0F, 0x1234, picture},
        {"an unknown packing is raw", 0x13, 0x0102, picture},
        {"no bits are four planes that never advance", 0x11, 0, first_line_all_over},
    };
    for (const auto& [name, offset, value, shown] : cases) {
        Bytes executable = executable_of(picture, 4);
        // Patched into the finished executable, so that the picture data still fit the old header.
        put_word(executable, IMAGE_START + offset, value);
        const Frame screen = run(with<Vga>(), executable).screen;
        EXPECT_EQ(difference(screen, expected_screen(shown, {640, 480})), "") << name;
    }
}

// In these two the model is the judge: it throws for a fault, a stray write or an endless run.
TEST(Drawing, EndsOnNothingButEmptyRuns) {
    // Four bits go through the planes, eight through the banks.
    for (const int bits : {4, 8}) {
        EncodedPicture picture = encode(test_picture(640, 480, bits), bits, PACKING_RUN_LENGTH);
        // Each pair C0 C0 is a run of no pixels, so 100,000 codes never fill even one line, and
        // the drawing has to stop by itself.
        picture.data.assign(200'000, 0xC0);
        EXPECT_EQ(run(with<Vesa>(), join(picture)).exit_code, '\r');
    }
}

TEST(Drawing, EndsNormallyWhateverTheHeaderAndTheDataHold) {
    // The fixed seed makes the 120 rounds the same each time, so a failing round number can be
    // repeated.
    std::minstd_rand random(2026);
    const auto one_of = [&](std::vector<int16_t> values) {
        return values[random() % values.size()];
    };
    // The ends of the signed 16-bit range, values around zero and a byte's width, and one more
    // than the widths of 320 and 640.
    const std::vector<int16_t> sizes = {-32768, -641, -8, -1, 0, 1, 7, 321, 641, 32767};
    const Machine machines[] = {with<Vga>(), with<Tseng>(), FINE_GRAINED_VESA};

    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        EncodedPicture picture;
        PictureHeader& header = picture.description.header;
        // Each field is drawn by itself, so the width, the bytes per line and the amount of data
        // need not agree.
        header.picture_width = one_of(sizes);
        header.picture_height = one_of(sizes);
        header.picture_bytes_per_line = one_of(sizes);
        header.bits_per_pixel = one_of({-32768, -1, 0, 1, 2, 3, 4, 5, 8, 9, 32767});
        header.packing = Packing(one_of({1, 2}));
        // Packed lines of 32 KB take their time, and a few show as much as many.
        const bool has_long_lines =
            header.picture_bytes_per_line > 641 || plane_line_bytes(header.picture_width) > 81;
        if (header.packing == PACKING_RUN_LENGTH && has_long_lines) header.picture_height = 5;

        picture.data.resize(one_of({0, 1, 1000, 30'000}));
        // Combined with every byte: 00h leaves them random, C0h makes each one large enough for a
        // run's count, and FFh makes them all the same.
        const uint8_t always_set = one_of({0x00, 0xC0, 0xFF});
        for (uint8_t& byte : picture.data) byte = random() | always_set;
        // The three machines take turns, which gives each of them 40 rounds.
        EXPECT_EQ(run(machines[round % 3], join(picture)).exit_code, '\r');
    }
}

}  // namespace
