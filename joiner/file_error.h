// The one kind of failure that the joiner reports.
#pragma once

#include <stdexcept>
#include <string>

// Its text is one line that names the file.
struct FileError : std::runtime_error {
    FileError(const std::string& path, const std::string& problem)
        : std::runtime_error(path + ": " + problem) {}
};
