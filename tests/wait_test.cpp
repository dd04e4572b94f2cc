// Waiting for a key or for the timer. On every tick the model checks that the hook keeps all
// registers, and runs it with foreign segments and a foreign stack.

#include "tests/machines.h"

namespace {

TEST(Wait, EndsByKeyOrByTimer) {
    const struct {
        User user;
        int ticks;
        int exit_code;
        size_t keys_left;
    } cases[] = {
        {{"", {{0x1B}, {'x'}}}, 0, 0x1B, 1},
        {{"/KEY", {{0}}}, 0, 0, 0},
        {{"/W00 /KEY", {{'x'}}}, 0, 0, 1},
        {{"/W05", {{'x'}}}, 90, 0, 1},
        {{.tail = "/W01", .ticks_at_once = 5}, 20, 0, 1},  // two find the count at 0
        {{"/W99 /KEY", {}}, 1782, 0, 0},
        {{"/W10 /KEY", {{0xE4, 54}}}, 55, 0xE4, 1},
        {{"/KEY /W10", {{'x'}}}, 1, 'x', 1},
        {{"/W10 /KEY", {{0, 3}}}, 4, 0, 1},
    };
    for (const auto& [user, ticks, exit_code, keys_left] : cases) {
        SCOPED_TRACE(user.tail);
        const Outcome outcome = run(with<Vga>(), test_executable(8, 1, 4), user);
        EXPECT_EQ(outcome.hooked_ticks, ticks);
        EXPECT_EQ(outcome.masked_hook_instructions, ticks) << "the hook unmasks first of all";
        EXPECT_EQ(outcome.exit_code, exit_code);
        EXPECT_EQ(outcome.keys_left, keys_left);
        EXPECT_TRUE(outcome.tick_vector_restored);
    }
}

TEST(Wait, SwapsTheVectorWithInterruptsMasked) {
    EXPECT_THAT(run(with<Cga>(), test_executable(8, 1, 1), {"/W1"}).log,
                EndsWith("B8000+1 cli int21:351C sti cli int21:251C sti cli int21:251C sti "
                         "int10:0003 int21:4C00 "));
}

}  // namespace
