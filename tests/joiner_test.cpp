// selfpic-join from outside: files in, files out, and the result on the model PC.

#include <zlib.h>

#include <numeric>

#include "tests/host.h"
#include "tests/machines.h"

namespace {

constexpr Colour RED = {0xFF, 0, 0}, GREEN = {0, 0xFF, 0}, BLUE = {0, 0, 0xFF};

constexpr Colour grey(uint8_t level) {
    return {level, level, level};
}

// One line that uses each of `count` colours.
Picture ramp(int count) {
    // Pixel x gets colour x, which fits a byte for up to 256 colours.
    Picture picture = test_picture(count, 1, 8);
    picture.colours.resize(count);
    std::iota(picture.pixels.begin(), picture.pixels.end(), 0);
    return picture;
}

// Each test gets a fixture, and so a scratch folder, of its own. Both joined, for runs that must
// succeed, and expect_failure go through run_joiner.
class Joiner : public testing::Test {
protected:
    // The set-up runs first in the same shell, so a limit set there holds for the joiner too. The
    // arguments are shell text, split at their spaces.
    ShellRun run_joiner(const std::string& arguments, const std::string& set_up = "") {
        return run_shell(folder.path(), set_up + "'" JOINER "' " + arguments);
    }

    // Overwrites in.png and OUT.EXE on every call, and leaves what the joiner printed in report
    // until the next one.
    Bytes joined(const Png& png, const std::string& options = "") {
        write_file(folder / "in.png", bytes_of(png));
        const ShellRun joiner = run_joiner(options + " in.png OUT.EXE");
        EXPECT_EQ(joiner.status, 0);
        EXPECT_EQ(joiner.errors, "");
        report = joiner.output;
        const std::string file = read_file(folder / "OUT.EXE");
        return {file.begin(), file.end()};
    }

    // Checks a failure's one line, and that the folder is left as it was.
    void expect_failure(const std::string& arguments, const std::string& message,
                        const std::string& set_up = "") {
        // Stands for an older result, which a failed run must not touch.
        write_file(folder / "OUT.EXE", "precious");
        // The listing gives away files left behind, hidden ones included, and the checksums give
        // away changed content.
        const auto contents = [this] { return run_shell(folder.path(), "ls -AR; cksum *").output; };
        const std::string before = contents();
        const ShellRun joiner = run_joiner(arguments, set_up);
        EXPECT_NE(joiner.status, 0) << message;
        EXPECT_EQ(joiner.output, "") << message;
        // The message is a pattern, and the whole error output has to match, so nothing may follow
        // the final line break.
        EXPECT_THAT(joiner.errors, testing::MatchesRegex("selfpic-join: " + message + "[^\n]*\n"));
        EXPECT_EQ(contents(), before) << message;
    }

    ScratchFolder folder;
    std::string report;
};

int depth_of(const Bytes& executable) {
    return word_at(executable, IMAGE_START + 0x11);
}

TEST_F(Joiner, ShowsEveryKindOfPngInItsStoredColours) {
    constexpr int INDEXED = PNG_COLOR_TYPE_PALETTE, GREY = PNG_COLOR_TYPE_GRAY;
    // Two colours fit 1 bit only as black and white; red and blue take 2. Transparency is blended
    // over black: grey 200 with alpha 51 gives 200 x 51 / 255 = 40. Both 16-bit greys shorten to
    // 0x40, so the transparent one must be told apart before that. An indexed picture is
    // surrounded by its first palette entry, even one that no pixel uses.
    const struct {
        const char* name;
        Png png;
        int bits;
        std::vector<Colour> shown;  // the line, then what surrounds it
    } cases[] = {
        {"white first", {2, 1, INDEXED, 1, {0, 1}, {WHITE, BLACK}}, 1, {WHITE, BLACK, BLACK}},
        {"red and blue", {2, 1, INDEXED, 1, {1, 0}, {RED, BLUE}}, 2, {BLUE, RED, RED}},
        {"unused first entry", {1, 1, INDEXED, 2, {2}, {RED, GREEN, BLUE}}, 2, {BLUE, RED}},
        {"indexed, transparent",
         {3, 1, INDEXED, 4, {0, 1, 2}, {RED, WHITE, BLUE}, {0, 0x80}},
         2,
         {BLACK, grey(0x80), BLUE, BLACK}},
        {"grey, 1 bit", {2, 1, GREY, 1, {1, 0}}, 1, {WHITE, BLACK, BLACK}},
        {"all white", {1, 1, GREY, 8, {255}}, 1, {WHITE, BLACK}},
        {"nearly white", {2, 1, GREY, 8, {0xFE, 0}}, 2, {grey(0xFE), BLACK, BLACK}},
        {"grey, 2 bits", {2, 1, GREY, 2, {2, 1}}, 2, {grey(0xAA), grey(0x55), grey(0x55)}},
        {"grey, 16 bits, one transparent",
         {2, 1, GREY, 16, {0x4080, 0x4081}, {}, {}, 0x4081},
         2,
         {grey(0x40), BLACK, BLACK}},
        {"grey and alpha", {1, 1, PNG_COLOR_TYPE_GA, 8, {200, 51}}, 2, {grey(40), grey(40)}},
        {"RGB",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {40, 80, 120, 0, 0, 0}},
         2,
         {{40, 80, 120}, BLACK, BLACK}},
        {"RGBA, 16 bits",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xFFFF, 0, 0x8080, 0x4040}},
         2,
         {{64, 0, 32}, {64, 0, 32}}},
    };
    for (const auto& [name, png, bits, shown] : cases) {
        const Bytes executable = joined(png);
        EXPECT_EQ(depth_of(executable), bits) << name;
        // The picture is a single line in the top left corner, and the last colour listed fills
        // the rest.
        const Frame expected = make_frame(640, 480, [&](int x, int y) {
            return y == 0 && x < png.width ? shown[x] : shown.back();
        });
        EXPECT_EQ(difference(run(with<Vga>(), executable).screen, expected), "") << name;
    }
}

TEST_F(Joiner, TakesAnInterlacedRgbPngOf256Colours) {
    Picture picture = test_picture(640, 480, 8);
    Png png = {640, 480, PNG_COLOR_TYPE_RGB, 8, {}, {}, {}, -1, true};
    // The pixels go in as plain colours, so the joiner has to gather the palette of 256 itself.
    for (const uint8_t pixel : picture.pixels) {
        const auto [red, green, blue] = picture.colours[pixel];
        png.samples.insert(png.samples.end(), {red, green, blue});
    }
    const Frame screen = run(with<Vesa>(), joined(png, "--packed")).screen;
    EXPECT_EQ(difference(screen, expected_screen(picture, {640, 480})), "");
}

TEST_F(Joiner, StoresTheSmallestDepthInThePalettesOrder) {
    const auto palette_of = [](const Bytes& executable, size_t entries) {
        std::vector<Colour> colours(entries);
        memcpy(colours.data(), &executable.at(IMAGE_START + 0x36), 3 * entries);
        return colours;
    };
    // Both sides of each step. No depth lies between 4 and 8 bits, so 17 colours already take 8.
    const std::pair<int, int> cases[] = {{4, 2},  {5, 3},  {8, 3},  {9, 4},
                                         {16, 4}, {17, 8}, {256, 8}};
    for (const auto& [colours, bits] : cases) {
        const Bytes executable = joined(indexed_png(ramp(colours)));
        EXPECT_EQ(depth_of(executable), bits) << colours;
        EXPECT_EQ(palette_of(executable, colours), ramp(colours).colours) << colours;
    }

    const std::vector<Colour> all = ramp(256).colours;
    // Only three of the 256 colours are used. Entry 0 is stored all the same, and the others
    // follow by their place in the palette, not in the order met: 0, 7, 99, 200. Four entries make
    // 2 bits.
    const Picture sparse = {3, 1, all, {200, 7, 99}};
    const Bytes executable = joined(indexed_png(sparse));
    EXPECT_EQ(depth_of(executable), 2);
    EXPECT_EQ(palette_of(executable, 4), (std::vector{all[0], all[7], all[99], all[200]}));
    EXPECT_EQ(difference(run(with<Vga>(), executable).screen, expected_screen(sparse, {640, 480})),
              "");
}

TEST_F(Joiner, WritesLinesPlaneByPlane) {
    // 521 pixels are 65 bytes and one bit, thus 66 bytes a plane. Colour 1 sets a bit in plane 0
    // only, and colour 3, at pixels 0, 1 and 9, in both planes.
    Picture picture = {521, 1, {BLACK, RED, GREEN, BLUE}, Bytes(521, 1)};
    picture.pixels[0] = picture.pixels[1] = picture.pixels[9] = 3;
    const auto data_of = [](const Bytes& file) {
        return Bytes(&file.at(0x29A0), &file.back() + 1);
    };

    // Plane 0 is all ones, ending with pixel 520 as the top bit of 0x80. In plane 1, 0xC0 is
    // pixels 0 and 1 and 0x40 is pixel 9; the resize adds its 64 zeros.
    Bytes raw(65, 0xFF);
    raw.insert(raw.end(), {0x80, 0xC0, 0x40});
    raw.resize(2 * 66);
    EXPECT_EQ(data_of(joined(indexed_png(picture))), raw);
    EXPECT_EQ(report, "OUT.EXE: 521 x 1, 2 bits, 10788 bytes\n");

    // A byte from 0xC0 up holds a count in its low six bits, and the value follows: 63 and 2 times
    // 0xFF make 65. Smaller bytes such as 0x80 stand for themselves, but a lone 0xC0 would pass
    // for a count and becomes C1 C0. After 0x40 come 63 zeros and one more.
    const Bytes packed = {0xFF, 0xFF, 0xC2, 0xFF, 0x80, 0xC1, 0xC0, 0x40, 0xFF, 0x00, 0x00};
    EXPECT_EQ(data_of(joined(indexed_png(picture), "--packed")), packed);
}

TEST_F(Joiner, SetsThePageFieldsAndLeavesTheViewerAlone) {
    const std::string sample = read_file(SAMPLE_EXECUTABLE);
    // These take 8 bits, a byte for each pixel, so the files have 10,751, 10,752 and 10,753 bytes,
    // around 21 pages of 512. A full last page is recorded as 0.
    const struct {
        int width, bytes_in_last_page, pages;
    } cases[] = {{95, 511, 21}, {96, 0, 21}, {97, 1, 22}};
    for (const auto& [width, bytes_in_last_page, pages] : cases) {
        const Bytes file = joined(indexed_png(ramp(width)));
        EXPECT_EQ(word_at(file, 2), bytes_in_last_page);
        EXPECT_EQ(word_at(file, 4), pages);
        // Starts right after the 768 palette bytes and ends where the picture's data begins.
        EXPECT_EQ(std::string(&file.at(0x376), &file.at(0x29A0)), sample.substr(0x376, 0x262A));
    }
}

TEST_F(Joiner, RefusesBadPicturesAndLosesNothing) {
    const std::string good = bytes_of(indexed_png(test_picture(64, 64, 8)));
    std::string flipped = good;
    // The length stays right, so only the file's own checks can tell.
    flipped[good.size() - 100] ^= 1;

    std::string vast = good;  // claims 2,130,706,496 pixels each way
    // These are the top bytes of width and height, making each 0x7F000040. The header's checksum
    // is then computed anew over its type and 13 bytes of data, so that the size is what gets
    // refused.
    vast[16] = vast[20] = 0x7F;
    png_save_uint_32(reinterpret_cast<png_bytep>(&vast[29]),
                     crc32(0, reinterpret_cast<const Bytef*>(&vast[12]), 17));

    std::vector<int> many_colours;
    // All different: i / 2 and i % 2 together give back i, up to {128, 0, 0} for 256.
    for (int i = 0; i < 257; ++i) many_colours.insert(many_colours.end(), {i / 2, i % 2, 0});

    // The last one needs 3145 x 192 bytes and the 10,656 before them, 96 more than 600 KB. Index 2
    // in a palette of two can be written because bytes_of turns off libpng's check.
    const std::pair<std::string, const char*> cases[] = {
        {"", "is empty"},
        {"GIF89a and so on", "is not a PNG"},
        {good.substr(0, 4), "is damaged .cut short"},
        {good.substr(0, good.size() / 2), "is damaged .cut short"},
        {good.substr(0, good.size() - 1), "is damaged .cut short"},
        {flipped, "is damaged"},
        {bytes_of(indexed_png({1, 1, {RED, BLUE}, {2}})), "is damaged .*palette"},
        {bytes_of({257, 1, PNG_COLOR_TYPE_RGB, 8, many_colours}),
         "has more than 256 .*ImageMagick"},
        {bytes_of(indexed_png(test_picture(4097, 1, 2))), "is 4097 x 1 .*scale"},
        {bytes_of(indexed_png(test_picture(1, 4097, 2))), "is 1 x 4097 .*scale"},
        {vast, "is 2130706496 x 2130706496 "},
        {bytes_of(indexed_png(test_picture(3145, 192, 8))), "would take 614496 .*600 KB.*--packed"},
    };
    for (const auto& [content, message] : cases) {
        write_file(folder / "in.png", content);
        expect_failure("in.png OUT.EXE", std::string("in.png: ") + message);
    }
    expect_failure("none.png OUT.EXE", "none.png: cannot be read: No such file");
    expect_failure(". OUT.EXE", ".: cannot be read: Is a directory");
}

TEST_F(Joiner, TakesPicturesRightAtItsLimits) {
    EXPECT_EQ(joined(indexed_png(test_picture(4096, 1, 2))).size(), 11'680u);
    // A line of one pixel still takes a whole byte in each plane: 4096 x 2 + 10,656 = 18,848.
    EXPECT_EQ(joined(indexed_png(test_picture(1, 4096, 2))).size(), 18'848u);
    // 543 bytes short of 600 KB.
    EXPECT_EQ(joined(indexed_png(test_picture(3'001, 201, 8))).size(), 613'857u);
}

TEST_F(Joiner, RefusesBadPlacesAndLosesNothing) {
    write_file(folder / "in.png", bytes_of(indexed_png(ramp(4))));
    fs::create_directory(folder / "folder");
    expect_failure("in.png none/OUT.EXE", "none/OUT.EXE: cannot be written: No such file");
    expect_failure("in.png folder", "folder: cannot be written");
    // Another spelling of the same file, which comparing the names would not catch.
    expect_failure("in.png ./in.png", "./in.png: is the picture itself");
    // The result has over 10 KB, so the limit cuts off the writing part way.
    expect_failure("in.png OUT.EXE", "OUT.EXE: cannot be written: File too large", "ulimit -f 4; ");
}

TEST_F(Joiner, ExplainsItsCommandLine) {
    // Help that was asked for is a success on standard output; a wrong command line fails and
    // gives the usage as an error.
    const ShellRun help = run_joiner("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, StartsWith("usage: selfpic-join [--packed] IN.png OUT.EXE\n"));
    expect_failure("in.png", "two file names are needed; usage");
    expect_failure("--pack in.png OUT.EXE", "unknown option --pack; usage");
}

}  // namespace
