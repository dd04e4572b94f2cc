#include "picture/line.h"

#include "picture/image.h"
#include "picture/run_length.h"
#include "video/banks.h"
#include "video/registers.h"

namespace {

// Empty runs yield nothing, so a segment full of them would be read round and round for ever. From
// this offset on, which no sound line reaches, a run that stores nothing ends its plane line. That
// leaves each of four planes a code before the offset wraps.
constexpr uint16_t SOURCE_SPENT = 0xFFF8;

// Where a line's bytes go when all of them lie in one bank.
struct PlainDestination {
    uint16_t offset;

    void store(uint8_t value) {
        write_far_byte({offset, geometry.screen_segment}, value);
        ++offset;
    }

    void store_run(uint8_t value, uint16_t count) {
        offset = fill_far_bytes({offset, geometry.screen_segment}, value, count);
    }
};

// Where they go when the bank may end first: every store is followed by a test for that.
struct CrossingDestination {
    uint16_t offset;

    void store(uint8_t value) {
        write_far_byte({offset, geometry.screen_segment}, value);
        if (++offset == 0) select_bank(current_bank + 1);
    }

    void store_run(uint8_t value, uint16_t count) {
        for (; count != 0; --count) store(value);
    }
};

// What lies beyond `clip_bytes` is counted but not stored, and the surplus of a last run is never
// carried into the next plane line. Flattened for speed: a packed picture spends its time here.
template <typename Destination>
[[gnu::flatten]] uint16_t decode(uint16_t source, Destination destination) {
    const uint16_t start = source;
    int room = clip_bytes;  // falls below 0 in the part that is not stored
    const int room_at_end = clip_bytes - line_bytes;
    do {
        const uint8_t code = read_source_byte(source);
        if (code < RUN_CODE) {
            if (room > 0) destination.store(code);
            --room;
        } else {
            const int count = code & MAX_RUN;
            const uint8_t value = read_source_byte(source);
            const int stored = count < room ? count : room;
            room -= count;
            if (stored > 0) {
                destination.store_run(value, stored);
            } else if (source >= SOURCE_SPENT) {
                break;
            }
        }
    } while (room > room_at_end);

    source_advance += source - start;
    return source;
}

// Not inlined, so that raw lines do not pay for saving the decoder's registers.
[[gnu::noinline]] uint16_t decode_rle_line(uint16_t source, uint16_t destination) {
    return decode(source, PlainDestination{destination});
}

uint16_t decode_rle_line_banked(uint16_t source, uint16_t destination) {
    return decode(source, CrossingDestination{destination});
}

[[gnu::flatten]] void copy_crossing_line(uint16_t source, CrossingDestination destination) {
    for (uint16_t left = clip_bytes; left != 0; --left) destination.store(read_source_byte(source));
}

}  // namespace

uint16_t transfer_line(uint16_t source, uint16_t destination) {
    if (is_packed()) return decode_rle_line(source, destination);
    move_source_bytes({destination, geometry.screen_segment}, source, clip_bytes);
    return source + line_bytes;
}

void transfer_banked_line(uint16_t source, uint16_t destination, BankWord bank_word) {
    select_bank(bank_word.bank);
    if (!bank_word.crossing_flag) {
        transfer_line(source, destination);
    } else if (is_packed()) {
        decode_rle_line_banked(source, destination);
    } else {
        copy_crossing_line(source, {destination});
    }
}

void select_plane(uint8_t mask) {
    write_port(SEQUENCER_INDEX, SEQUENCER_MAP_MASK);
    write_port(SEQUENCER_DATA, mask);
}
