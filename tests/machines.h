// What the tests on the model PC share.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "tests/model/chipsets.h"
#include "tests/model/early_cards.h"
#include "tests/model/pc.h"
#include "tests/model/vesa.h"
#include "tests/model/words.h"
#include "tests/pictures.h"

using namespace model;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A card for a table's row: makes a fresh one for every run.
using Machine = std::function<std::unique_ptr<Card>()>;

template <typename SomeCard>
Machine with(std::function<void(SomeCard&)> adjust = [](SomeCard&) {}) {
    return [adjust] {
        auto card = std::make_unique<SomeCard>();
        adjust(*card);
        return card;
    };
}

// The same with one setting changed, as in with<Vesa>(&Vesa::granularity, 4).
template <typename SomeCard, typename Setting, typename Owner>
Machine with(Setting Owner::*setting, std::type_identity_t<Setting> value) {
    return with<SomeCard>([=](SomeCard& card) { card.*setting = value; });
}

inline Outcome run(const Machine& machine, const Bytes& executable, const User& user = {}) {
    return model::run(*machine(), executable, user);
}

// Small, yet wide enough to ask for a super VGA.
inline Bytes super_vga_executable() {
    return test_executable(321, 2, 8);
}

constexpr size_t IMAGE_START = 0x40;  // in the file

inline uint16_t adapter_code_of(const Outcome& outcome) {
    return word_at(outcome.image, 0x0684);
}

inline int count_of(const std::string& words, const std::string& log) {
    int count = 0;
    for (size_t at = log.find(words); at != log.npos; at = log.find(words, at + 1)) ++count;
    return count;
}
