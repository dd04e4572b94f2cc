// The other tests count on the model to object; here it gets reason to.

#include "tests/machines.h"

namespace {

TEST(Model, ObjectsToWhatARealPcWouldNotBear) {
    const std::pair<Bytes, const char*> cases[] = {
        {{0xA1, 0xFF, 0xFF}, "processor fault"},            // mov ax, [FFFFh]
        {{0x67, 0x8B, 0x04, 0x24}, "processor fault"},      // mov ax, [esp]
        {{0x2E, 0xA2, 0x60, 0x29}, "stray write"},          // mov cs:[2960h], al
        {{0xB4, 0x30, 0xCD, 0x21}, "unknown service"},      // the DOS version
        {{0xB8, 0x13, 0x00, 0xCD, 0x10}, "no video mode"},  // mode 13h
    };
    for (const auto& [code, objection] : cases) {
        Bytes executable = test_executable(8, 1, 1);
        std::ranges::copy(code, &executable[IMAGE_START]);
        EXPECT_THAT([&] { run(with<Cga>(), executable); },
                    testing::ThrowsMessage<Fault>(HasSubstr(objection)));
    }
}

}  // namespace
