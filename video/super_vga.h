// Telling the super-VGA boards apart.
#pragma once

#include "video/adapter.h"

// Returns the code of the first board that answers, or ADAPTER_VGA. Only for use on a VGA.
AdapterCode detect_super_vga();
