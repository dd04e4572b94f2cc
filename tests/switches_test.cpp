// The command line, quirks included.

#include "tests/machines.h"
#include "tests/texts.h"

namespace {

// What a run did, in a word for each thing that a switch can change.
std::string behaviour(const User& user, int bits = 4) {
    const auto card = with<Paradise>()();
    const Outcome outcome = run(*card, test_executable(8, 1, bits), user);
    const auto did = [&](const char* step) { return count_of(step, outcome.log) != 0; };

    // Function 1B00 is the first question of the detection; if it was never asked, a switch named
    // the adapter and the code tells which.
    std::string words = did("int10:1B00") ? "detect" : "code" + hex(adapter_code_of(outcome), 2);
    if (did("3CE<050F")) words += " banked";
    // Loading the colours once opens the DAC mask once, while a fade does it again at every step.
    if (count_of("3C6<FF", outcome.log) > 1) words += " fade";
    words += did("int16:0000") ? " key" : " " + std::to_string(outcome.hooked_ticks / 18) + "s";
    if (!card->frame().empty()) words += " stay";
    return words;
}

TEST(Switches, AreFoundInFourCharacterSteps) {
    // A switch uses up four characters even if it is shorter: "/W5/FAD" is read as "/W5/" and then
    // "FAD", which has lost its slash and does not fade. ":" and "/" are the neighbours of the
    // digits in ASCII, and 0xD6 is "V" with the top bit set, which must not match. The 123 spaces
    // put "/DIS" into the last four of a tail's 127 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"", "detect key"},
        {"  \r x", "detect key"},
        {" /vGa", "code09 key"},
        {"/VGA/FAD", "code09 fade key"},
        {"abc/DIS", "detect key stay"},
        {"/EGAXYZ", "code03 key"},
        {"/EGA /VGA", "code09 key"},
        {"/OAK", "code09 key"},
        {"/w05", "detect 5s"},
        {"/W123", "detect 12s"},
        {"/W0", "detect 0s"},
        {"/W5 /W7", "detect 7s"},
        {"/W5 /W", "detect 5s"},
        {"/W:  /W/", "detect key"},
        {"/W5/FAD", "detect 5s"},
        {"/? /FAD", "detect key"},
        {"/XYZ /W10", "detect 10s"},
        {"/KEY", "detect key"},
        {"/\xD6GA /FA", "detect key"},
        {std::string(123, ' ') + "/DIS", "detect key stay"},
    };
    for (const auto& [tail, expected] : cases) EXPECT_EQ(behaviour({tail}), expected) << tail;
}

TEST(Switches, TheLastAdapterDecidesAboutBanksToo) {
    EXPECT_EQ(behaviour({"/VGA /PAR"}, 8), "code5F banked key");
    EXPECT_EQ(behaviour({"/CGA /PAR /VGA"}, 8), "code09 key");

    // The card could show a larger screen, but the last switch must leave it at the 320 x 200 of
    // the standard mode.
    const Picture picture = test_picture(320, 200, 8);
    const Outcome outcome = run(with<Paradise>(), executable_of(picture, 8), {"/PAR /VGA"});
    EXPECT_EQ(difference(outcome.screen, expected_screen(picture, {320, 200})), "");
    EXPECT_THAT(run(with<Cga>(), test_executable(8, 1, 1), {"/CGA"}).log,
                StartsWith("int21:6200 int10:0006"));
}

TEST(Switches, EndWithTheTail) {
    // Three characters leave "/DI", which is no switch, and below "/W7", which waits 7 seconds and
    // not 78.
    EXPECT_EQ(behaviour({.tail = "/DIS", .tail_length = 3}), "detect key");
    EXPECT_EQ(behaviour({.tail = "/W78", .tail_length = 3}), "detect 7s");

    // The image follows the tail, and has a "?" in its unread bytes.
    Bytes executable = test_executable(8, 1, 4);
    executable[IMAGE_START + 3] = '?';
    // These 127 characters fill the tail, while the length claims 255. Reading on would reach the
    // "?" and print the summary, so the empty console shows that the search stopped.
    const std::string full_tail = std::string(123, ' ') + "/W00";
    const Outcome outcome = run(with<Vga>(), executable, {.tail = full_tail, .tail_length = 255});
    EXPECT_EQ(outcome.console, "");
    EXPECT_EQ(outcome.exit_code, 0);
}

TEST(Switches, ThatAskForTextEndTheProgramAtOnce) {
    // The first request met decides: "/VER" before a "?" prints the version alone, and a "?"
    // before "/VER" prints the summary too.
    const std::pair<const char*, std::string> cases[] = {
        {" /VER", VERSION},
        {"/verbose ?", VERSION},
        {"?", SUMMARY + VERSION},
        {"/FAD x? /VER", SUMMARY + VERSION},
    };
    for (const auto& [tail, text] : cases) {
        const Outcome outcome = run(with<Vga>(), test_executable(8, 1, 4), {tail});
        EXPECT_EQ(outcome.console, text) << tail;
        EXPECT_EQ(outcome.exit_code, 0) << tail;
        EXPECT_THAT(outcome.log, Not(HasSubstr("int10"))) << tail;
    }
}

}  // namespace
