// Writers of the resource containers: resource bundles ("KNIL"), LZP archives, texture containers
// ("G1TG") and UI-part archives ("LINK").
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "content_builder/link_file_writer.h"

namespace content_builder {

// A resource bundle of count members: a 16-byte header (magic, count, block unit, a zero word), the
// member table (start block and size of each member; 0 and 0 for an absent one), then the members in
// index order, each on a unit boundary. Members at or above count are left out. A member of aliases
// (member -> the member it shares) that has no bytes of its own takes the table entry of the member it
// names, so both read the same bytes.
Bytes BuildKnilBundle(uint32_t count, const std::map<uint32_t, Bytes>& members, uint32_t unit = 16,
                      const std::map<uint32_t, uint32_t>& aliases = {});

// An LZP archive of the decoded bytes, stored in literal commands: the 16-byte header (8 zero bytes,
// the decoded size and the archive's size, little-endian), commands of at most 63 bytes, the end
// command.
Bytes BuildLzpArchive(const Bytes& decoded);

// A texture container ("G1TG", version "0020") of one two-dimensional texture of 32-bit pixels
// (format 9), 2^log2Width x 2^log2Height pixels all of the colour (0xAARRGGBB, stored in that order).
Bytes BuildSingleTexture(uint32_t log2Width, uint32_t log2Height, uint32_t colour);

// One part of a UI-part archive: its rectangle in the texture and the texture's index.
struct SUiPartRecord {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint32_t uiSurface;
};
// A decoded UI-part archive: the 32-byte "LINK" header, the word holding the texture container's
// offset, the part records, then the texture container. gap puts that many unused bytes before the
// word, the records and the textures (the offsets then point past them), as a reader must accept.
Bytes BuildUiPartArchive(const std::vector<SUiPartRecord>& records, const Bytes& textures, uint32_t gap = 0);

// One image of an image file ("LINK" image tables): where its picture sits (the record's surface is the
// texture index) and which data block holds its G1T data.
struct SLinkImage {
    SUiPartRecord rect;
    uint32_t uiData;
};
// An image file: the 32-byte header ("LINK", the image count n, the image table's offset, a zero
// word, the rectangle table's offset, zero bytes), the image table (n entries: offset and size of the
// image's data block), the rectangle table (n records of 12 bytes), then the data blocks.
Bytes BuildLinkImageFile(const std::vector<SLinkImage>& images, const std::vector<Bytes>& data);

}  // namespace content_builder
