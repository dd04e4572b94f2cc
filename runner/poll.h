// Waiting for something that gives no signal.
#pragma once

#include <chrono>
#include <thread>

// Asks until the answer is true, or the time is up; returns the last answer.
bool poll(std::chrono::seconds limit, const auto& is_ready) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!is_ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
