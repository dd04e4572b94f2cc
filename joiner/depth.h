// How few bits a pixel a picture can do with.
#pragma once

#include "joiner/picture.h"

// Returns the smallest depth that holds the picture (1, 2, 3, 4 or 8) and makes its colours fit.
// At 1 bit they become black and white, in that order. At other depths they keep their order and
// their first; unused and repeated ones are squeezed out only where that saves a bit.
int reduce_depth(Picture& picture);
