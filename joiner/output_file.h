// Writing a file whole or not at all.
#pragma once

#include <string>

#include "joiner/picture.h"

// On failure throws FileError, and leaves an existing file as it was and nothing beside it.
void replace_file(const std::string& path, const Bytes& content);
