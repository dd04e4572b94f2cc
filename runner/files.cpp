/*
 * Reads and writes whole files in binary mode, and ties a temporary folder's life to an object's.
 */
#include "runner/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string read_file(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the folder's real name over the six X's, hence a string of our own.
    std::string name = fs::temp_directory_path() / "selfpic-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
