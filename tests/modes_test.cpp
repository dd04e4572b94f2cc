// Into a graphics mode, through its banks and back to text; or a refusal.

#include "tests/machines.h"
#include "tests/texts.h"

namespace {

// Each case pairs a card with a picture or switch that it cannot serve. The log must end with
// last_step, which tells how far the program got, then the message (int21:0900) and exit code 2
// (int21:4C02). Where last_step is int10:0003, the program has to go back to text mode before it
// prints.
TEST(Modes, RefusalsLeaveAMessageOnATextScreen) {
    const struct {
        const char* name;
        Machine machine;
        int bits;
        const char* switches;
        const char* last_step;
    } cases[] = {
        {"colours on CGA", with<Cga>(), 2, "", "int10:0F00"},
        {"256 colours on CGA", with<Cga>(), 8, "", "int10:0F00"},
        {"256 colours on Hercules", with<Hercules>(), 8, "", "3BA>"},
        {"32 colours on EGA", with<Ega>(), 5, "", "int10:0F00"},
        {"no VESA", with<Vga>(), 8, "/VSA", "int10:4F00"},
        {"4F00h fails", with<Vesa>(&Vesa::controller_status, 0x014F), 8, "/VSA", "int10:4F00"},
        {"4F02h fails", with<Vesa>(&Vesa::set_mode_status, 0x014F), 8, "", "int10:4F02"},
        {"4F01h fails", with<Vesa>(&Vesa::mode_info_status, 0x014F), 8, "", "int10:0003"},
        {"no granularity", with<Vesa>(&Vesa::granularity, 0), 8, "", "int10:0003"},
        {"a small window", with<Vesa>(&Vesa::window_size, 32), 8, "", "int10:0003"},
        {"a large window", with<Vesa>(&Vesa::window_size, 128), 8, "", "int10:0003"},
        {"too few lines", with<Vesa>(&Vesa::y_resolution, 479), 8, "/DIS", "int10:0003"},
    };
    for (const auto& [name, machine, bits, switches, last_step] : cases) {
        SCOPED_TRACE(name);
        const auto card = machine();
        const Outcome outcome = run(*card, test_executable(640, 2, bits), {switches});
        EXPECT_EQ(outcome.console, REFUSAL);
        EXPECT_THAT(outcome.log, EndsWith(last_step + std::string(" int21:0900 int21:4C02 ")));
        EXPECT_TRUE(card->frame().empty());
    }
}

// The whole log is compared, so order counts: 3B8h gets 02h, with the video bit clear, before cli,
// and 0Ah, with that bit set, only after twelve CRT registers and 32768 cleared bytes. sti follows
// that.
TEST(Modes, HerculesIsProgrammedDarkAndUninterrupted) {
    const auto crtc = [](const Bytes& values) {
        std::string log;
        // Values go to registers 0 upwards, so a first value of 35h gives 3B4<00 3B5<35.
        for (size_t i = 0; i < values.size(); ++i) {
            log += "3B4<" + hex(i, 2) + " 3B5<" + hex(values[i], 2) + ' ';
        }
        return log;
    };
    const std::string shown =
        "int21:6200 3BF<01 3B8<02 cli " +
        crtc({0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00}) +
        "B0000+32768 3B8<0A sti B0000+1 int16:0000 ";
    const std::string restored =
        "3BF<00 3B8<20 cli " +
        crtc({0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19, 0x02, 0x0D, 0x0B, 0x0C}) +
        "B0000+16384 3B8<28 sti int10:0007 ";

    const Bytes executable = test_executable(8, 1, 1);
    Hercules card;
    EXPECT_EQ(run(card, executable, {"/HER"}).log, shown + restored + "int21:4C0D ");
    // The last two of the 16384 bytes, B0000h to B3FFFh: a blank and its attribute.
    EXPECT_EQ(card.read_memory(0xB3FFE), 0x20);
    EXPECT_EQ(card.read_memory(0xB3FFF), 0x07);
    // With /DIS the program exits straight after the key, so nothing of restored may appear.
    EXPECT_EQ(run(card, executable, {"/HER /DIS"}).log, shown + "int21:4C0D ");
}

// Log joins stores only while no other word comes between, so a bank selected twice or left out
// would break the expected text. The VESA rows have no values, because the log shows AX alone and
// the bank travels in DX.
TEST(Modes, EachBankIsSelectedOnceInTheBoardsOwnWay) {
    const struct {
        const char* name;  // the switch
        Machine machine;
        std::string before;
        // Each goes between before and after: bank 1 on the Paradise gives 3CE<1009, index 09h and
        // then data 10h.
        std::vector<std::string> values;  // for banks 0 to 4
        std::string after;
    } cases[] = {
        {"/PAR", with<Paradise>(), "3CE<050F 3CE<", {"00", "10", "20", "30", "40"}, "09"},
        {"/ATI", with<Ati>(), "cli 1CE<B2 1CF> 1CE<", {"E1", "E3", "E5", "E7", "E9"}, "B2 sti"},
        {"/TRI",
         with<Trident>(),
         "cli 3CE<06 3CF> 3CE<0506 3C4<0B 3C5> 3C4<",
         {"02", "03", "00", "01", "06"},
         "0E sti"},
        {"/TNG", with<Tseng>(), "3BF<03 3D8<A0 3CD<", {"00", "11", "22", "33", "44"}, ""},
        {"/OAK", with<Oak>(), "3DE<", {"00", "11", "22", "33", "44"}, "11"},
        {"/VSA", with<Vesa>(), "int10:4F05", {}, ""},
        {"/VSA", with<Vesa>(&Vesa::has_window_function, true), "call:4F05", {}, ""},
    };
    const Bytes executable = test_executable(640, 480, 8);
    for (const auto& [name, machine, before, values, after] : cases) {
        std::string expected;
        for (int bank = 0; bank < 5; ++bank) {
            expected += before + (values.empty() ? "" : values[bank]) + after;
            // 640 x 480 is 307200 bytes: four banks of 65536 and a remainder of 45056.
            expected += bank < 4 ? " A0000+65536 " : " A0000+45056 ";
        }
        EXPECT_THAT(run(machine, executable, {name}).log,
                    EndsWith(expected + "int16:0000 int10:0003 int21:4C0D "))
            << name;
    }
}

}  // namespace
