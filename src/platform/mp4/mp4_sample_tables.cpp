// The sample tables' claims against their boxes and the file, before the demultiplexer's index.
#include "platform/mp4/mp4_sample_tables.h"

#include <cstring>
#include <vector>

#include "platform/kernel/os_byte_order.h"

namespace mp4_sample_tables {

namespace {

// The movie box and each fragment's box are read whole up to this size; a larger one is left to the
// demultiplexer.
constexpr uint64_t kMovieBoxLimit = 16u << 20;
// The boxes on the way to the sample tables. The demultiplexer reads a box of these kinds wherever
// it stands, at the top level too, so each is walked wherever it is found.
constexpr const char* kContainers[] = {"moov", "trak", "mdia", "minf", "stbl", "moof", "traf"};

bool bContainer(const uint8_t* type)
{
    for (const char* c : kContainers) {
        if (std::memcmp(type, c, 4) == 0) {
            return true;
        }
    }
    return false;
}

// Top-level boxes looked at (a file type, the movie, its fragments, media data, free space...).
constexpr int32_t kTopBoxLimit = 4096;
constexpr int32_t kDepthLimit = 8;

uint32_t uiBe32(const uint8_t* p) { return uiLoadBigEndian(p, 4); }

uint64_t ullBe64(const uint8_t* p) { return (uint64_t{uiBe32(p)} << 32) | uiBe32(p + 4); }

bool bType(const uint8_t* p, const char* type) { return std::memcmp(p, type, 4) == 0; }

// A box at the start of bytes of room: its header's length and its whole length, false when the
// header or the length it claims does not fit in the room.
bool bBox(const uint8_t* bytes, uint64_t room, uint64_t* header, uint64_t* length)
{
    if (room < 8) {
        return false;
    }
    const uint32_t small = uiBe32(bytes);
    *header = 8;
    *length = small;
    if (small == 1) {
        if (room < 16) {
            return false;
        }
        *header = 16;
        *length = ullBe64(bytes + 8);
    } else if (small == 0) {
        *length = room;
    }
    return *length >= *header && *length <= room;
}

// A full box's entry count after its version and flags, and the room left for its entries.
bool bEntries(const uint8_t* payload, uint64_t room, uint64_t skip, uint64_t* count, uint64_t* left)
{
    if (room < 4 + skip + 4) {
        return false;
    }
    *count = uiBe32(payload + 4 + skip);
    *left = room - (4 + skip + 4);
    return true;
}

bool bTableFits(const uint8_t* type, const uint8_t* payload, uint64_t room, uint64_t fileSize)
{
    uint64_t count = 0;
    uint64_t left = 0;
    if (bType(type, "stsz")) {
        if (!bEntries(payload, room, 4, &count, &left)) {
            return false;
        }
        const uint64_t each = uiBe32(payload + 4);
        return each == 0 ? count <= left / 4 : fileSize == 0 || count <= fileSize / each;
    }
    struct SKind {
        const char* type;
        uint64_t entry;
    };
    if (bType(type, "trun")) {
        // A fragment's run: its optional fields, then the fields each sample carries by the flags.
        if (!bEntries(payload, room, 0, &count, &left)) {
            return false;
        }
        const uint32_t flags = uiBe32(payload) & 0xFFFFFFu;
        const uint64_t skip = ((flags & 0x1u) != 0 ? 4 : 0) + ((flags & 0x4u) != 0 ? 4 : 0);
        uint64_t each = 0;
        for (const uint32_t field : {0x100u, 0x200u, 0x400u, 0x800u}) {
            each += (flags & field) != 0 ? 4 : 0;
        }
        if (left < skip) {
            return false;
        }
        // Samples that carry nothing in the run take their sizes from the defaults: at least a byte
        // each of the file.
        return each != 0 ? count <= (left - skip) / each : fileSize == 0 || count <= fileSize;
    }
    static constexpr SKind kKinds[] = {{"stco", 4}, {"co64", 8}, {"stts", 8}, {"stsc", 12}, {"ctts", 8}, {"stss", 4}};
    for (const SKind& kind : kKinds) {
        if (bType(type, kind.type)) {
            return bEntries(payload, room, 0, &count, &left) && count <= left / kind.entry;
        }
    }
    return true;
}

// What the walk saw besides the tables: fragments, and tracks without a track id (no track header,
// or an id the demultiplexer reads as negative).
struct SSeen {
    bool bFragments = false;
    bool bTrackWithoutId = false;
};

// Whether a track box's payload names its track: its track header (version 0 or 1) with an id below
// 2^31.
bool bTrackNamed(const uint8_t* bytes, uint64_t room)
{
    while (room >= 8) {
        uint64_t header = 0;
        uint64_t length = 0;
        if (!bBox(bytes, room, &header, &length)) {
            return false;
        }
        if (bType(bytes + 4, "tkhd")) {
            const uint8_t* payload = bytes + header;
            const uint64_t at = length - header >= 1 && payload[0] == 1 ? 20 : 12;
            return length - header >= at + 4 && (uiBe32(payload + at) & 0x80000000u) == 0;
        }
        bytes += length;
        room -= length;
    }
    return false;
}

// The boxes in bytes of room: containers on the way to the sample tables are entered, each table
// held against its box.
bool bBoxesFit(const uint8_t* bytes, uint64_t room, uint64_t fileSize, int32_t depth, SSeen& seen)
{
    while (room >= 8) {
        uint64_t header = 0;
        uint64_t length = 0;
        if (!bBox(bytes, room, &header, &length)) {
            return true;  // boxes that do not nest are the demultiplexer's to answer
        }
        const uint8_t* type = bytes + 4;
        seen.bFragments = seen.bFragments || bType(type, "moof");
        if (bType(type, "trak") && !bTrackNamed(bytes + header, length - header)) {
            seen.bTrackWithoutId = true;
        }
        if (bContainer(type)) {
            if (depth < kDepthLimit && !bBoxesFit(bytes + header, length - header, fileSize, depth + 1, seen)) {
                return false;
            }
        } else if (!bTableFits(type, bytes + header, length - header, fileSize)) {
            return false;
        }
        bytes += length;
        room -= length;
    }
    return true;
}

}  // namespace

bool bSampleTablesFit(const FReadAt& read, uint64_t size)
{
    SSeen seen;
    uint64_t at = 0;
    for (int32_t n = 0; n < kTopBoxLimit; ++n) {
        uint8_t head[16];
        if (!read(at, 8, head)) {
            break;
        }
        uint64_t header = 8;
        uint64_t length = uiBe32(head);
        if (length == 1) {
            if (!read(at + 8, 8, head + 8)) {
                break;
            }
            header = 16;
            length = ullBe64(head + 8);
        } else if (length == 0 && size > at) {
            length = size - at;
        }
        if (length < header) {
            break;
        }
        seen.bFragments = seen.bFragments || bType(head + 4, "moof");
        if (bContainer(head + 4) && length - header <= kMovieBoxLimit) {
            // The box whole, with its own header, so that a track or a fragment at the top is seen as
            // one.
            std::vector<uint8_t> box(static_cast<size_t>(length));
            if (!read(at, static_cast<uint32_t>(box.size()), box.data())) {
                break;
            }
            if (!bBoxesFit(box.data(), box.size(), size, 0, seen)) {
                return false;
            }
        }
        if (length > UINT64_MAX - at) {
            break;
        }
        at += length;
    }
    // Fragments name their track by its id: in a movie of fragments a track without one cannot be
    // matched (and the demultiplexer's search for the fragment's place then runs from a negative
    // index).
    return !(seen.bFragments && seen.bTrackWithoutId);
}

}  // namespace mp4_sample_tables
