// The viewer and a picture as one DOS executable.
#pragma once

#include "joiner/encoder.h"

Bytes join(const EncodedPicture& picture);
