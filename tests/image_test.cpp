// The file that ships, byte by byte, and that the viewer lives in those bytes.

#include "joiner/png_reader.h"
#include "runner/files.h"
#include "tests/machines.h"
#include "tests/texts.h"

namespace {

using namespace std::string_literals;

std::string zeros(size_t count) {
    return std::string(count, '\0');
}

// Low byte first, as the 8086 stores words: 0x0276 becomes 76 02.
std::string words(std::initializer_list<uint16_t> values) {
    std::string bytes;
    for (const uint16_t value : values) bytes += {char(value), char(value >> 8)};
    return bytes;
}

// Goes through the file from front to back. The stretch from 0x14A1 to 0x274F of the image and the
// picture's data are covered by the total size alone: 10,656 bytes before the picture, then 480
// lines x 4 planes x 80 bytes = 153,600.
TEST(Image, HasEveryFixedByteInItsPlace) {
    const std::string file = read_file(SAMPLE_EXECUTABLE);
    ASSERT_EQ(file.size(), 164'256u);
    // The size again, in pages of 512 bytes: 320 full ones and 416 bytes make 164,256, and the
    // part page counts as the 321st.
    EXPECT_EQ(
        file.substr(0, IMAGE_START),
        "MZ" + words({416, 321, 0, 4, 0, 0xFFFF, 0x276, 0x200, 0, 0, 0, 0x40, 0}) + zeros(36));

    const std::string image = file.substr(IMAGE_START);
    // A near jump counts from its own end, 3 bytes in, hence 0x14A1 - 3 to reach 0x14A1.
    EXPECT_EQ(image.substr(0, 0x36), "\xE9" + words({0x14A1 - 3, 0xA7CE, 0x0001, 0x0005}) +
                                         words({0x295F, 640, 480, 80, 4, 1}) + zeros(8) +
                                         "TintorelloPrism 7.0" + zeros(6));
    // Without the s suffix, the literal would end at its first zero byte.
    EXPECT_EQ(image.substr(0x36, 768),
              "\x00\x00\x00\x00\x3C\xBC\x5C\xC8\xFC\xFC\xFC\xC8\xFC\xFC\xFC\xD0\xD0\xD0"
              "\xA4\xA4\xA4\x78\x78\x78\x4C\x4C\x4C\x20\x20\x20\xFC\xF8\x84\xD8\xBC\x5C"
              "\xB8\x80\x40\x94\x50\x24\x74\x24\x10\x50\x04\x04"s +
                  zeros(720));

    // The pieces carry no offsets, so one of the wrong length shifts all that follow it and the
    // comparison fails.
    std::string own = NO_ADAPTER + '$' + REFUSAL + '$' + SUMMARY + '$';
    own += words({0xFFFF}) + zeros(2 + 4 + 8 + 1920 + 8);        // adapter_code on
    own += words({0xFFFF}) + zeros(64 + 4 + 1 + 1 + 2);          // current_bank on
    own += words({0xFFFF}) + zeros(1 + 4 + 2 + 2 + 1);           // wait_setting on
    own += words({3, 10, 18});                                   // the three constants
    own += "\x61\x50\x52\x0F\x19\x06\x19\x19\x02\x0D\x0B\x0C"s;  // Hercules text
    own += "\x35\x2D\x2E\x07\x5B\x02\x57\x57\x02\x03\x00\x00"s;  // Hercules graphics
    own += "/CGA/EGA/VGA/HER/VER/DIS/PAR/ATI/TNG/TRI/OAK/VSA/W/KEY/FAD";
    own += zeros(768) + VERSION + '$' + zeros(256 + 256 + 2);
    EXPECT_EQ(image.substr(0x336, 0x14A1 - 0x336), own);
    EXPECT_EQ(image.substr(0x274F, 0x2960 - 0x274F), "VGA=761295520" + zeros(4 + 512));
}

TEST(Image, ShowsTheSampleWhateverTheUnreadFieldsHold) {
    const std::string file = read_file(SAMPLE_EXECUTABLE);
    Bytes executable(file.begin(), file.end());
    // The jump before 0x03 and the picture's size and depth, from 0x0B to 0x14, stay as they are.
    std::fill(&executable[IMAGE_START + 0x03], &executable[IMAGE_START + 0x0B], 0xEE);
    std::fill(&executable[IMAGE_START + 0x15], &executable[IMAGE_START + 0x36], 0xEE);

    const Outcome outcome = run(with<Vga>(), executable);
    EXPECT_EQ(difference(outcome.screen, expected_screen(read_png(SAMPLE_PNG), {640, 480})), "");
}

TEST(Image, HoldsTheStateOfARunInItsFixedVariables) {
    const Outcome outcome = run(with<Vesa>(&Vesa::granularity, 4), test_executable(700, 480, 8),
                                {" /DIS /KEY /W12", {{'x'}}});
    const struct {
        const char* name;
        size_t offset;
        std::vector<uint16_t> words;
    } variables[] = {
        {"picture_data_offset", 0x0009, {0x2960}},
        {"adapter_code", 0x0684, {0x101}},
        {"geometry", 0x068C, {640, 480, 640, 0xA000}},
        {"lines 101 to 103", 0x0694 + 4 * 101, {0xFC80, 0x0000, 0xFF00, 0xFF00, 0x0180, 0x0001}},
        {"current_line to current_bank", 0x0E14, {480, 640, 700, 700, 4}},
        {"vga_state_buffer", 0x0E1E, {0xB5B5}},
        {"disable_text_restore, banked_transfer", 0x0E62, {0xFFFF}},
        {"tail_remaining, wait_setting", 0x0E64, {0, 12}},
        {"saved_tick_vector to key_ends_wait", 0x0E69, {0x0500, 0x0123, 0, 0xFFFF}},
        {"exit_code", 0x0E71, {0x0300 | 'x'}},
        {"vbe_controller_info", 0x129F, {0x4556, 0x4153}},
        {"vbe_mode_info", 0x139F + 4, {4, 64}},
        {"window_shift", 0x149F, {4}},
    };
    for (const auto& [name, offset, expected] : variables) {
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(word_at(outcome.image, offset + 2 * i), expected[i]) << name;
        }
    }
}

TEST(Image, TakesItsConstantsFromTheFile) {
    Bytes executable = test_executable(8, 1, 4);
    put_word(executable, IMAGE_START + 0x0E74, 16);  // decimal_base
    put_word(executable, IMAGE_START + 0x0E76, 2);   // ticks_per_second
    executable[IMAGE_START + 0x0E90 + 49] = 'T';     // the W in switch_table
    // In base 16 the 11 is 17, and 17 seconds of 2 ticks are 34.
    EXPECT_EQ(run(with<Vga>(), executable, {"/T11"}).hooked_ticks, 34);
}

}  // namespace
