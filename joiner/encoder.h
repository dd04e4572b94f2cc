// A picture in the form that the viewer reads.
#pragma once

#include "joiner/picture.h"
#include "picture/header.h"

struct EncodedPicture {
    PictureDescription description;
    Bytes data;
};

// Every pixel must fit into `bits` bits.
EncodedPicture encode(const Picture& picture, int bits, Packing packing);
