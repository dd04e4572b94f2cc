// A small and unforgiving PC: DOS, BIOS, keyboard and timer around a processor and a card.
//
// It gives a program nothing that DOS does not promise, and throws a Fault for a processor fault,
// an unknown service, a write outside the viewer's variables, stack and video memory, a tick hook
// that changes a register, and a program that does not end.
#pragma once

#include <deque>
#include <optional>

#include "tests/model/card.h"

namespace model {

struct Key {
    uint8_t character;
    int tick = 0;  // pressed once the program's hook has seen this many ticks
};

struct User {
    std::string tail;                      // what follows the program's name
    std::deque<Key> keys = {{'\r'}};       // a program that waits for one gets it at once
    std::optional<uint8_t> tail_length{};  // a false length byte
    int ticks_at_once = 1;                 // that reach the hook before the program runs on
};

struct Outcome {
    int exit_code = -1;
    std::string console;
    std::string log;  // see log.h; without what the tick hook does
    Frame screen;     // when the program began to wait, by key or by timer
    Bytes image;      // the program's memory at the end
    size_t keys_left = 0;
    int hooked_ticks = 0;  // that went to the program's hook
    int masked_hook_instructions = 0;
    bool tick_vector_restored = false;

    uint64_t instructions = 0;  // a repeated string instruction counts once
    uint64_t video_stores = 0;
    int stack_bytes = 0;  // the deepest that the program's own frames went
};

Outcome run(Card& card, const Bytes& executable, const User& user = {});

}  // namespace model
