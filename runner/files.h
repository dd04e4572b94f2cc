// Whole files, and a folder that clears itself away.
#pragma once

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Empty if there is no such file.
std::string read_file(const fs::path& path);

void write_file(const fs::path& path, const std::string& content);

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& path() const { return path_; }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};
