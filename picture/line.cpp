#include "picture/line.h"

#include "picture/image.h"
#include "picture/run_length.h"
#include "video/banks.h"
#include "video/registers.h"

namespace {

// Empty runs yield nothing, so a segment full of them would be read round and round for ever. From
// this offset on an empty run ends its plane line, early enough for all four planes to end before
// the offset wraps.
constexpr uint16_t SOURCE_SPENT = 0xFFF8;

// Where a line's bytes go when all of them lie in one bank.
struct PlainDestination {
    uint16_t offset;

    void store(uint8_t value) { write_far_byte({offset++, geometry.screen_segment}, value); }

    void store_run(uint8_t value, uint16_t count) {
        offset = fill_far_bytes({offset, geometry.screen_segment}, value, count);
    }
};

// Where they go when the bank may end first: every store is followed by a test for that.
struct CrossingDestination {
    uint16_t offset;

    void store(uint8_t value) {
        write_far_byte({offset++, geometry.screen_segment}, value);
        if (offset == 0) select_bank(current_bank + 1);
    }

    void store_run(uint8_t value, uint16_t count) {
        for (; count != 0; --count) store(value);
    }
};

// Returns the bytes produced. What lies beyond `clip_bytes` is counted but not stored, and the
// surplus of a last run is never carried into the next plane line.
// Flattened for speed: this loop is where a packed picture spends its time.
template <typename Destination>
[[gnu::flatten]] int16_t decode(FarAddress& source, Destination destination) {
    FarAddress next = source;
    int produced = 0;
    do {
        const uint8_t code = read_next_byte(next);
        if (code < RUN_CODE) {
            if (produced < clip_bytes) destination.store(code);
            ++produced;
        } else {
            const int count = code & MAX_RUN;
            const uint8_t value = read_next_byte(next);
            if (count == 0 && next.offset >= SOURCE_SPENT) break;
            const int room = clip_bytes - produced;
            if (room > 0) destination.store_run(value, count < room ? count : room);
            produced += count;
        }
    } while (produced < line_bytes);

    source_advance += next.offset - source.offset;
    source.offset = next.offset;
    return produced;
}

int16_t decode_rle_line(FarAddress& source, uint16_t destination) {
    return decode(source, PlainDestination{destination});
}

int16_t decode_rle_line_banked(FarAddress& source, uint16_t destination) {
    return decode(source, CrossingDestination{destination});
}

[[gnu::flatten]] void copy_crossing_line(FarAddress source, CrossingDestination destination) {
    for (uint16_t left = clip_bytes; left != 0; --left) destination.store(read_next_byte(source));
}

}  // namespace

void transfer_line(FarAddress& source, uint16_t destination) {
    if (is_packed()) {
        decode_rle_line(source, destination);
    } else {
        move_far_bytes({destination, geometry.screen_segment}, source, clip_bytes);
        source.offset += line_bytes;
    }
}

void transfer_banked_line(FarAddress& source, uint16_t destination, BankWord bank_word) {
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
