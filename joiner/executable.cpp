/*
 * Builds the finished executable in memory: the viewer's bytes, the picture data straight after
 * them, then two records written over fields in the viewer's part. The sizes come from the whole
 * file, so both parts have to be counted first.
 */
#include "joiner/executable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The executable up to where the picture data begins.
constexpr uint8_t VIEWER[] = {
#include "viewer_bytes.inc"
};

constexpr size_t PAGE_BYTES = 512;
constexpr size_t DOS_HEADER_BYTES = 0x40;
constexpr size_t PAGE_FIELDS_OFFSET = 0x02;

struct PageFields {
    uint16_t bytes_in_last_page;  // 0: the last page is full
    uint16_t pages;
};

void overwrite(Bytes& file, size_t offset, const auto& record) {
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(&file[offset], &record, sizeof record);
}

}  // namespace

Bytes join(const EncodedPicture& picture) {
    Bytes file(sizeof VIEWER + picture.data.size());
    std::ranges::copy(VIEWER, file.begin());
    std::ranges::copy(picture.data, file.begin() + sizeof VIEWER);

    PageFields size;
    // A file of 1,025 bytes gives 1 and 3: three pages, the last holding one byte. One of 1,024
    // gives 0 and 2.
    size.bytes_in_last_page = file.size() % PAGE_BYTES;
    size.pages = (file.size() + PAGE_BYTES - 1) / PAGE_BYTES;
    overwrite(file, PAGE_FIELDS_OFFSET, size);
    // The description's offset counts from the start of the image, which lies behind the DOS
    // header: 0x40 + 0x03 = 0x43 in the file.
    overwrite(file, DOS_HEADER_BYTES + DESCRIPTION_OFFSET, picture.description);
    return file;
}
