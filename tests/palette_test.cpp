// Colours and fades.

#include "tests/machines.h"

namespace {

// The port accesses that put the first colours into the DAC, each channel less `level`.
std::string dac_load(const Picture& picture, int entries, int level) {
    std::string log = "cli 3CC> 3DA> sti 3C6<FF ";
    for (int i = 0; i < entries; ++i) {
        log += "3C8<" + hex(i, 2) + ' ';
        const auto [red, green, blue] = picture.colours[i];
        for (const int value : {red, green, blue}) {
            // Clamps at 0 before dropping two bits for the six-bit DAC: 0xFC at level 0x10 leaves
            // 0xEC, which is logged as 3B.
            log += "3C9<" + hex(std::max(value - level, 0) / 4, 2) + ' ';
        }
    }
    return log;
}

TEST(Palette, EgaRoundsEachChannelToOneOfFourLevels) {
    // Tries both sides of each limit between two levels: 0x33 becomes 0x00 and 0x34 becomes 0x55,
    // 0x77 becomes 0x55 and 0x78 becomes 0xAA, 0xBB becomes 0xAA and 0xBC becomes 0xFF.
    Picture picture = {
        4, 1, {{0xFC, 0x78, 0x34}, {0x77, 0x78, 0xBB}, {0x33, 0x34, 0xBC}, BLACK}, {0, 1, 2, 3}};
    const Outcome outcome = run(with<Ega>(), executable_of(picture, 2), {"/FAD"});
    picture.colours = {{0xFF, 0xAA, 0x55}, {0x55, 0xAA, 0xAA}, {0x00, 0x55, 0xFF}, BLACK};
    EXPECT_EQ(difference(outcome.screen, expected_screen(picture, {640, 350})), "");
}

TEST(Palette, FadesTake256StepsEachWayAroundTheWait) {
    for (const int bits : {2, 4, 8}) {
        const Picture picture = test_picture(8, 1, bits);
        std::string fade_in, fade_out;
        for (int step = 0; step < 256; ++step) {
            // Level 255 takes every channel to 0, so the fade in starts black and ends at level 0
            // in full colour. The fade out runs the same levels the other way.
            fade_in += dac_load(picture, 1 << bits, 255 - step);
            fade_out += dac_load(picture, 1 << bits, step);
        }
        const std::string log = run(with<Vga>(), executable_of(picture, bits), {"/FAD"}).log;
        const std::string drawn = bits == 8 ? "A0000+8 " : "3C5<0F ";
        // Comparing the end of the log fixes the order: the last drawing access, the whole fade
        // in, the key, the whole fade out, and only then text mode.
        EXPECT_TRUE(
            log.ends_with(drawn + fade_in + "int16:0000 " + fade_out + "int10:0003 int21:4C0D "))
            << bits << " bits";
    }
}

TEST(Palette, AFadedPictureIsDrawnInTheDark) {
    // Notes the screen at the first store to it.
    struct WatchedVga : Vga {
        void write_memory(uint32_t address, uint8_t value) override {
            Vga::write_memory(address, value);
            if (first_seen.empty()) first_seen = frame();
        }
        Frame first_seen;
    };
    for (const int bits : {4, 8}) {
        WatchedVga card;
        run(card, test_executable(8, 1, bits), {"/FAD /W0"});
        EXPECT_THAT(card.first_seen.pixels, testing::Each(BLACK)) << bits << " bits";
        // Each also holds for no pixels at all, so this proves that a frame was caught.
        EXPECT_FALSE(card.first_seen.empty());
    }
}

TEST(Palette, AFadeWritesAsManyEntriesAsTheDepthHas) {
    // Depth 1 loads nothing, depth 0 still has 1 << 0 = 1 entry, and 9 and -1 stop at 256.
    const std::pair<int16_t, int> cases[] = {{1, 0}, {0, 1}, {5, 32}, {9, 256}, {-1, 256}};
    for (const auto& [bits, entries] : cases) {
        EncodedPicture picture;
        picture.description.header = {0, 8, 1, 8, bits, PACKING_RAW};
        const std::string log = run(with<Vga>(), join(picture), {"/FAD"}).log;
        // Counting from the key wait leaves out the fade in: depth 5 gives 256 * 32 = 8192 writes.
        EXPECT_EQ(count_of("3C8<", log.substr(log.find("int16"))), 256 * entries) << bits;
    }
    EXPECT_EQ(count_of("3C8<", run(with<Ega>(), test_executable(8, 1, 4), {"/FAD"}).log), 0);
}

TEST(Palette, WaitsOutARetraceButNotForEver) {
    const auto log_on = [](const Machine& machine) {
        return run(machine, test_executable(8, 1, 8)).log;
    };
    EXPECT_THAT(log_on(with<Vga>(&Vga::retrace_reads, 2)),
                HasSubstr("int10:0013 cli 3CC> 3DA> 3DA> 3DA> sti 3C6<FF"));
    EXPECT_THAT(log_on(with<Vga>(&Vga::colour_addresses, false)), HasSubstr("cli 3CC> 3BA> sti"));
    // The wait gives up after 4096 reads, long before this card's 10,000 are over.
    EXPECT_EQ(count_of("3DA>", log_on(with<Vga>(&Vga::retrace_reads, 10'000))), 4096);
}

}  // namespace
