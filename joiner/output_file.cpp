#include "joiner/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "joiner/file_error.h"

namespace {

namespace fs = std::filesystem;

void require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

// The content goes into a draft beside the target, which then takes its place in one step.
void write_through_draft(const fs::path& target, const Bytes& content) {
    const fs::path draft = target.parent_path() / (".selfpic-join-" + std::to_string(getpid()));
    FILE* file = std::fopen(draft.c_str(), "wbx");
    require(file != nullptr);

    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    try {
        require(std::fclose(file) == 0 && written);
        fs::rename(draft, target);
    } catch (...) {
        std::remove(draft.c_str());
        throw;
    }
}

}  // namespace

void replace_file(const std::string& path, const Bytes& content) {
    // A file-size limit is to fail the write, not to end the program with the draft left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // Renaming would as readily replace a link, a device or a write-protected file.
        const fs::path target = fs::weakly_canonical(path);
        if (fs::exists(target)) {
            if (!fs::is_regular_file(target)) {
                throw FileError(path, "cannot be written: it is not a plain file; name one");
            }
            require(access(target.c_str(), W_OK) == 0);
        }
        write_through_draft(target, content);
    } catch (const std::system_error& error) {
        throw FileError(path,
                        "cannot be written: " + error.code().message() + "; choose another place");
    }
}
