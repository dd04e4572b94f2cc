// From a PNG through the joiner to the window of an emulator that we did not write.

#include <gmock/gmock.h>

#include "joiner/png_reader.h"
#include "runner/dosbox.h"
#include "runner/poll.h"
#include "runner/virtual_screen.h"
#include "tests/host.h"
#include "tests/pictures.h"
#include "tests/texts.h"

namespace {

// Applies to each wait on its own: first for the picture, then for the program's end.
constexpr std::chrono::seconds PATIENCE{30};

// One adapter with a picture, the options for both programs, and what must come of it.
struct Row {
    const char* name;
    const char* machine;
    int bits;
    Size picture;
    const char* joiner_option;
    const char* switches;
    Size screen;      // none: the picture is refused
    const char* key;  // none: the program ends by itself
    int exit_code;
};

// The exit code is the character of the key that was pressed, such as 27 for Escape and 13 for
// Return. It is 0 when the time given by /W03 runs out, and 2 for a refusal. The EGA row expects
// only the upper 350 of 480 lines.
const Row ROWS[] = {
    {"Cga", "cga", 1, {640, 200}, "", "", {640, 200}, "a", 'a'},
    {"Hercules", "hercules", 1, {720, 348}, "--packed", "", {720, 348}, "Escape", 27},
    {"Ega", "ega", 4, {640, 480}, "--packed", "/W60 /KEY", {640, 350}, "b", 'b'},
    {"Vga16Colours", "svga_s3", 4, {640, 480}, "", "/FAD", {640, 480}, "Return", 13},
    {"Vga256Colours", "svga_s3", 8, {320, 200}, "--packed", "/W03", {320, 200}, nullptr, 0},
    {"Vesa", "svga_s3", 8, {640, 480}, "--packed", "/FAD /W60 /KEY", {640, 480}, "space", ' '},
    {"Tseng", "svga_et4000", 8, {640, 480}, "", "", {640, 480}, "7", '7'},
    {"Paradise", "svga_paradise", 8, {640, 480}, "--packed", "", {640, 480}, "z", 'z'},
    {"Refusal", "cga", 4, {640, 480}, "", "", {}, nullptr, 2},
};

// GoogleTest finds this by its name, and PrintToStringParamName turns the result into the test's
// name. So each row's name must be unique and made of letters, digits or underscores.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// DOSBox doubles a CGA's lines, and lights a Hercules's pixels in grey.
Frame expected_window(Picture picture, const Row& row) {
    // A std::string, because == on two char pointers would compare addresses.
    const std::string machine = row.machine;
    if (machine == "hercules") picture.colours[1] = {0xAA, 0xAA, 0xAA};
    const int repeats = machine == "cga" ? 2 : 1;
    const Frame screen = expected_screen(picture, row.screen);
    return make_frame(screen.width, repeats * screen.height,
                      [&](int x, int y) { return screen.at(x, y / repeats); });
}

class InDosbox : public testing::TestWithParam<Row> {};

TEST_P(InDosbox, ShowsThePictureAndReportsTheKey) {
    const Row& row = GetParam();
    const Picture picture = test_picture(row.picture.width, row.picture.height, row.bits);
    const ScratchFolder folder;
    write_file(folder / "in.png", bytes_of(indexed_png(picture)));
    const std::string command = std::string("'" JOINER "' in.png OUT.EXE ") + row.joiner_option;
    ASSERT_EQ(run_shell(folder.path(), command).status, 0);

    // Declared before dosbox, and therefore destroyed after it: the emulator goes first, then its
    // display.
    const VirtualScreen screen;
    Dosbox dosbox(folder / "OUT.EXE", row.switches, row.machine, &screen);
    const bool is_refused = row.screen.width == 0;
    if (!is_refused) {
        const Frame expected = expected_window(picture, row);
        std::string mismatch;
        // A fade or a slow start gives frames that do not match yet, so the window is compared
        // again until it does. The last difference is kept for the failure message.
        ASSERT_TRUE(poll(PATIENCE, [&] {
            mismatch = difference(screen.window(), expected);
            return mismatch.empty();
        })) << mismatch;
    }
    // Sent only after the picture has matched, so the key cannot end the program before it was
    // seen.
    if (row.key) screen.press(row.key);

    ASSERT_TRUE(poll(PATIENCE, [&] { return dosbox.program_has_ended(); }));
    EXPECT_EQ(dosbox.exit_code(), row.exit_code);
    EXPECT_EQ(dosbox.console_text(), is_refused ? REFUSAL : "");
}

INSTANTIATE_TEST_SUITE_P(, InDosbox, testing::ValuesIn(ROWS), testing::PrintToStringParamName());

ShellRun run_without_display(const ScratchFolder& folder, const std::string& switches) {
    // The runner looks at WAYLAND_DISPLAY first, so it has to go; then display 9999, where no
    // server is expected, makes it use a virtual screen.
    return run_shell(folder.path(), "unset WAYLAND_DISPLAY; DISPLAY=:9999 '" RUNNER
                                    "' '" SAMPLE_EXECUTABLE "' shot.png " +
                                        switches);
}

TEST(RunWithoutDisplay, SavesThePictureOnceItHasFadedIn) {
    const ScratchFolder folder;
    const ShellRun runner = run_without_display(folder, "/FAD");
    ASSERT_EQ(runner.status, 0) << runner.errors;
    EXPECT_THAT(runner.output, testing::HasSubstr("shot.png"));
    // 13 is the Return that the runner presses once it has saved the picture.
    EXPECT_THAT(runner.output, testing::EndsWith("exit code 13\n"));

    const Picture shot = read_png(folder / "shot.png");
    // As frames the two are compared by colour, whatever numbers the colours have in each palette.
    // The shot's own size is used, so a shot of the wrong size would not pass.
    EXPECT_EQ(difference(expected_screen(shot, {shot.width, shot.height}),
                         expected_screen(read_png(SAMPLE_PNG), {640, 480})),
              "");
}

TEST(RunWithoutDisplay, LeavesNoOldScreenshotWhenNothingWasShown) {
    const ScratchFolder folder;
    // The old file is planted to show that the runner removes it even if it saves no new one.
    write_file(folder / "shot.png", "from an earlier run");
    EXPECT_THAT(run_without_display(folder, "/CGA").output,
                testing::EndsWith(REFUSAL + "exit code 2\n"));
    EXPECT_FALSE(fs::exists(folder / "shot.png"));
}

}  // namespace
