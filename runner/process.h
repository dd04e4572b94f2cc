// Another program, which never outlives this one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <vector>

#include "runner/files.h"

// The exit status of a program that is not there, here as in the shell.
constexpr int CANNOT_START = 127;

class Process {
public:
    // Everything that it prints goes into the file `output`.
    Process(const std::vector<std::string>& command, const fs::path& output);
    Process(const Process&) = delete;
    ~Process();

    bool has_ended();

    // Returns its exit status, or 128 plus the signal that ended it.
    int wait();

private:
    void collect_status(int options);

    pid_t id_;
    std::optional<int> status_;
};
