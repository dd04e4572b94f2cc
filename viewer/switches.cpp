/*
 * Turns the command tail in the program segment prefix into adapter_code and the ViewerOptions.
 * parse_command_line skips characters up to a slash or question mark, takes three more and hands
 * the four to obey, which compares them with the known names. Switches take effect in the order
 * they are read, so a later adapter replaces an earlier one. The characters come through
 * take_character, which keeps count in tail_remaining and makes letters upper case.
 */
#include "viewer/switches.h"

#include "picture/image.h"
#include "video/adapter.h"
#include "video/machine/dos.h"
#include "viewer/exit_code.h"
#include "viewer/messages.h"
#include "viewer/options.h"

constexpr Text SWITCH_NAMES = "/CGA/EGA/VGA/HER/VER/DIS/PAR/ATI/TNG/TRI/OAK/VSA/W/KEY/FAD";

FIXED Text switch_table = SWITCH_NAMES;
FIXED int16_t tail_remaining = 0;
FIXED uint16_t decimal_base = 10;

namespace {

constexpr uint16_t TAIL_LENGTH_OFFSET = 0x80;  // in the program segment prefix; the text follows
constexpr uint8_t MAX_TAIL_LENGTH = 127;

// Every switch takes up four characters of the tail, even /W5 and ones that mean nothing.
constexpr int SWITCH_LENGTH = 4;
using Switch = char[SWITCH_LENGTH];

// The place of a name in `switch_table`, looked up by the compiler.
struct SwitchName {
    uint8_t position = 0;
    uint8_t length;

    template <size_t SIZE>
    consteval SwitchName(const char (&name)[SIZE]) : length(SIZE - 1) {
        // A mismatch moves the start on by one and begins the name again, so the first full match
        // wins: "/EGA" ends at position 4, "/W" at 48. A name that is not in the table would run
        // off its end, which is an error at compile time.
        for (int agreed = 0; agreed < length;) {
            if (SWITCH_NAMES.bytes[position + agreed] == name[agreed]) {
                ++agreed;
            } else {
                ++position;
                agreed = 0;
            }
        }
    }
};

struct AdapterSwitch {
    SwitchName name;
    AdapterCode code;
};

constexpr AdapterSwitch ADAPTER_SWITCHES[] = {
    {"/CGA", ADAPTER_CGA},      {"/EGA", ADAPTER_EGA},      {"/VGA", ADAPTER_VGA},
    {"/HER", ADAPTER_HERCULES}, {"/PAR", ADAPTER_PARADISE}, {"/ATI", ADAPTER_ATI},
    {"/TRI", ADAPTER_TRIDENT},  {"/TNG", ADAPTER_TSENG},    {"/OAK", ADAPTER_OAK},
    {"/VSA", ADAPTER_VESA},
};

char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond the tail's end there are only NULs, which are in no name.
char take_character(uint16_t& position) {
    // The count goes on below zero, so it must be signed. A tail of just "/W" starts at 2 and ends
    // at -2, which also stops the loop in parse_command_line.
    return tail_remaining-- > 0 ? upper_case(read_source_byte(position)) : '\0';
}

bool matches(const Switch& text, SwitchName name) {
    for (int i = 0; i < name.length; ++i) {
        // The positions were worked out from SWITCH_NAMES, so switch_table must keep the same
        // layout.
        if (text[i] != switch_table.bytes[name.position + i]) return false;
    }
    return true;
}

[[noreturn]] void end_with_version() {
    dos::print(version_message.bytes);
    dos::terminate(EXIT_INFORMED);
}

// Any super VGA shows up to 16 colours as a plain VGA does.
void choose_adapter(AdapterCode code) {
    adapter_code = is_super_vga(code) && !has_byte_pixels() ? ADAPTER_VGA : code;
    // Written for either outcome, so that a plain adapter named after a super VGA clears the flag
    // again.
    ViewerOptions::banked_transfer = is_super_vga(adapter_code) ? FLAG_ON : 0;
}

void choose_wait(char first, char second) {
    if (!is_digit(first)) return;
    uint16_t seconds = first - '0';
    // "/W25" gives 2 * 10 + 5 = 25, and "/W5" followed by a space gives 5. The most is 99, so a
    // number can never be mistaken for WAIT_FOR_KEY.
    if (is_digit(second)) seconds = seconds * decimal_base + (second - '0');
    ViewerOptions::wait_setting = seconds;
}

void obey(const Switch& text) {
    if (text[0] == '?') {
        dos::print(switch_summary.bytes);
        end_with_version();
    }
    if (matches(text, "/VER")) end_with_version();
    if (matches(text, "/DIS")) ViewerOptions::disable_text_restore = FLAG_ON;
    if (matches(text, "/KEY")) ViewerOptions::key_ends_wait = WORD_FLAG_ON;
    if (matches(text, "/FAD")) ViewerOptions::fade_enabled = FLAG_ON;
    if (matches(text, "/W")) choose_wait(text[2], text[3]);
    for (const AdapterSwitch& adapter : ADAPTER_SWITCHES) {
        if (matches(text, adapter.name)) choose_adapter(adapter.code);
    }
}

}  // namespace

void parse_command_line() {
    // Stays so unless a switch names an adapter, which tells run_viewer to detect one.
    adapter_code = ADAPTER_NONE;

    set_source_segment(dos::program_segment_prefix());
    uint16_t position = TAIL_LENGTH_OFFSET;
    // This read also moves position from the length byte to the first character of the text.
    const uint8_t length = read_source_byte(position);
    tail_remaining = length < MAX_TAIL_LENGTH ? length : MAX_TAIL_LENGTH;

    while (tail_remaining > 0) {
        Switch text;
        text[0] = take_character(position);
        if (text[0] != '/' && text[0] != '?') continue;
        // These three are taken whatever they are: "/W5/CGA" yields "/W5/", and the "CGA" left
        // over is skipped for want of a slash.
        for (int i = 1; i < SWITCH_LENGTH; ++i) text[i] = take_character(position);
        obey(text);
    }
}
