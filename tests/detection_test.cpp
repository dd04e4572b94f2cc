// Which adapter the viewer finds, and what it touches on the way.

#include "tests/machines.h"
#include "tests/texts.h"

namespace {

Machine vga_with_rom(size_t offset, const std::string& text) {
    // The lambda copies its captures, since the Machine is called after this function has
    // returned.
    return with<Vga>([=](Vga& card) { card.put_in_rom(offset, text); });
}

Machine vesa_listing_101h_as_word(size_t number) {
    // Fills the list with 100h and puts 101h into its last word, so `number` is the place of 101h
    // counted from one. It must be at least 1, for back() needs an element.
    return with<Vesa>([=](Vesa& card) {
        card.modes.assign(number, 0x100);
        card.modes.back() = 0x101;
    });
}

TEST(Detection, TellsTheStandardAdaptersApart) {
    // This EGA answers at A0000 although it is in a text mode, so the log shows all 32 bytes
    // written there instead of the first 2.
    const Machine mapped_monochrome_ega = with<Ega>([](Ega& card) {
        card.mode = 0x07;
        card.mapped_in_text_mode = true;
    });
    const struct {
        const char* name;
        Machine machine;
        int code;
        const char* steps;  // after the question for a VGA
    } cases[] = {
        {"VGA", with<Vga>(), 9, "int10:0012"},
        {"EGA in text mode", with<Ega>(), 3, "A0000+2 int10:1200 int10:0F00 int10:0010"},
        {"EGA whose memory answers", mapped_monochrome_ega, 3, "A0000+32 int10:1200 int10:0010"},
        {"EGA BIOS, monochrome card in use", with<Ega>(&Card::mode, 0x07), 7, "A0000+2"},
        {"CGA", with<Cga>(), 1, "A0000+2 int10:1200 int10:0F00 int10:0006"},
        {"CGA and RAM", with<Cga>(&Cga::ram_at_a0000, true), 1, "A0000+32"},
        {"mode 87h is not 07h", with<Cga>(&Card::mode, 0x87), 1, "A0000+2"},
        {"Hercules and RAM", with<Hercules>(&Cga::ram_at_a0000, true), 7, "A0000+32"},
        {"Hercules in retrace", with<Hercules>(&Hercules::retrace_reads, 1), 7,
         "A0000+2 int10:1200 int10:0F00 int1A:0000 3BA> int1A:0000 int1A:0000 3BA> 3BF<01"},
    };
    for (const auto& [name, machine, code, steps] : cases) {
        const Outcome outcome = run(machine, test_executable(8, 1, 1));
        EXPECT_EQ(adapter_code_of(outcome), code) << name;
        // Only the start of the log is compared, so the steps must come in this order, but
        // whatever follows them is free. The first two calls are the same for every card.
        EXPECT_THAT(outcome.log, StartsWith(std::string("int21:6200 int10:1B00 ") + steps)) << name;
    }
}

TEST(Detection, LeavesAnAlternatingPatternInMemoryThatAnswers) {
    // The last pair of parentheses builds the card here, so that its memory can still be read
    // after the run.
    const auto card = with<Cga>(&Cga::ram_at_a0000, true)();
    run(*card, test_executable(8, 1, 1));
    const Bytes pattern = {0x00, 0xFF, 0xFF, 0x00};
    // The four bytes repeat over the 32 that were probed: byte 5 is pattern[1], FFh.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(card->read_memory(0xA0000 + i), pattern[i % 4]) << i;
}

TEST(Detection, GivesUpOnAPlainMonochromeCard) {
    // The same card with retrace_reads at 1 is found as code 7 in TellsTheStandardAdaptersApart;
    // here no adapter is left to choose.
    const Outcome outcome =
        run(with<Hercules>(&Hercules::retrace_reads, -1), test_executable(8, 1, 1));
    EXPECT_EQ(outcome.console, NO_ADAPTER + SUMMARY);
    EXPECT_EQ(outcome.exit_code, 1);
}

TEST(Detection, LooksForASuperVgaOnlyForALarge256ColourPicture) {
    // One side beyond 320 x 200 is enough: 321 x 1 and 1 x 201 both lead to 101h. Five bits per
    // pixel already count as 256 colours, four do not. A size of -1 is compared as a signed number
    // and so is small; unsigned it would be 65535 and start the search.
    const struct {
        int16_t width, height, bits;
        int code;
    } cases[] = {
        {320, 200, 8, 9}, {321, 1, 8, 0x101}, {1, 201, 5, 0x101}, {640, 480, 4, 9}, {-1, -1, 8, 9},
    };
    for (const auto& [width, height, bits, code] : cases) {
        // The picture has a header but no data, as the choice of adapter rests on the header
        // alone.
        EncodedPicture picture;
        picture.description.header = {0, width, height, 1, bits, PACKING_RAW};
        EXPECT_EQ(adapter_code_of(run(with<Vesa>(), join(picture))), code) << width;
    }
}

TEST(Detection, TellsTheSuperVgasApart) {
    // Most rows sit just beside a limit. FFFFh ends the list of modes, so a 101h behind it does
    // not count, and the search reads 1024 words but not a 1025th. The ATI text at 31h has nine
    // digits and so ends at 39h; a tenth at 3Ah changes nothing. An Oak card whose sequencer
    // register reads 02h is taken for an old Trident and the search stops, while with 33h it goes
    // on and finds the Oak.
    const struct {
        const char* name;
        Machine machine;
        int code;
    } cases[] = {
        {"VESA that fails", with<Vesa>(&Vesa::controller_status, 0x014F), 9},
        {"101h behind the list's end", with<Vesa>(&Vesa::modes, {0xFFFF, 0x101}), 9},
        {"101h as the last word read", vesa_listing_101h_as_word(1024), 0x101},
        {"101h one word further", vesa_listing_101h_as_word(1025), 9},
        {"VESA before Paradise", with<Vesa>([](Vesa& c) { c.put_in_rom(0x7D, "VGA="); }), 0x101},
        {"Paradise in lower case", vga_with_rom(0x7D, "VGa="), 9},
        {"ATI but for the last digit", vga_with_rom(0x31, "761295521"), 9},
        {"ATI and a tenth digit", with<Ati>([](Ati& c) { c.put_in_rom(0x3A, "7"); }), 0x62},
        {"Trident 04h", with<Trident>(&Vga::sequencer_0b, 0x04), 0x5D},
        {"Trident 13h", with<Trident>(&Vga::sequencer_0b, 0x13), 0x5D},
        {"Trident 23h", with<Trident>(&Vga::sequencer_0b, 0x23), 0x5D},
        {"Trident 83h", with<Trident>(&Vga::sequencer_0b, 0x83), 0x5D},
        {"Trident 93h", with<Trident>(&Vga::sequencer_0b, 0x93), 0x5D},
        {"an old Trident ends the search", with<Oak>(&Vga::sequencer_0b, 0x02), 9},
        {"an unknown version does not", with<Oak>(&Vga::sequencer_0b, 0x33), 0x53},
        {"the other Oak", with<Oak>(&Oak::chip_type, 0x60), 0x53},
        {"a port that only echoes", with<Oak>(&Oak::chip_type, 0x00), 9},
        {"Tseng with the wrong bits", with<Tseng>(&Tseng::crtc_33_bits, 0xF0), 9},
    };
    // Code 9 is what the plain VGA gives in the tests above, so here it means that no super VGA
    // was accepted.
    for (const auto& [name, machine, code] : cases) {
        EXPECT_EQ(adapter_code_of(run(machine, super_vga_executable())), code) << name;
    }
}

TEST(Detection, ProbesForATsengInOrderAndPutsItsRegistersBack) {
    // Builds the expected log for either place of the CRT controller's ports. With "3D" the status
    // port is 3DA and the index port 3D4; with "3B" they are 3BA and 3B4. In the log > is a read
    // and < a write.
    const auto probe = [](const std::string& crt) {
        const std::string status = crt + "A> ", index = crt + "4", data = crt + "5";
        // Reading the status port makes 3C0 expect an index next, so it comes before each access
        // there. 36h is index 16h plus the bit that keeps the display on. The register gets 93h as
        // a trial and 83h at the end; CRT register 33h likewise gets 4Ah, its low four bits
        // inverted, and then 45h again.
        return "int10:4F00 3C4<0B 3C5> 3DE<1A 3DE> 3CC> 3BF<03 " + crt + "8<A0 " +  //
               status + "3C0>> 3C0<36 3C1> " + status + "3C0<36 3C0<93 " +          //
               status + "3C0<36 3C1> " + status + "3C0<36 3C0<83 " +                //
               "3CC> " + index + "<33 " + data + "> " + data + "<4A " + data + "> " + data +
               "<45 int10:002E";
    };
    const Outcome colour = run(with<Tseng>(), super_vga_executable());
    EXPECT_THAT(colour.log, HasSubstr(probe("3D")));
    // The colour ports must also be left in these two words of the program's image.
    EXPECT_EQ(word_at(colour.image, 0x275C), 0x3DA);
    EXPECT_EQ(word_at(colour.image, 0x275E), 0x3D0);

    EXPECT_THAT(run(with<Tseng>(&Vga::colour_addresses, false), super_vga_executable()).log,
                HasSubstr(probe("3B")));
    // On a plain VGA the probe ends with the attribute register: 00h goes back into it and mode
    // 13h follows at once, with no access to CRT register 33h.
    EXPECT_THAT(run(with<Vga>(), super_vga_executable()).log,
                HasSubstr("3C1> 3DA> 3C0<36 3C0<00 int10:0013"));
}

}  // namespace
