// From a PNG file to a Picture.
#pragma once

#include <string>

#include "joiner/picture.h"

// Takes colours as stored, with transparency laid over black. An indexed PNG keeps its palette; any
// other gets one that runs from dark to light. Throws FileError.
Picture read_png(const std::string& path);
