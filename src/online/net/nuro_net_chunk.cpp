// Chunk headers: the form table, the size readers, writing a chunk and reading one back.
#include "online/net/nuro_net_chunk.h"

#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_errors.h"
#include "platform/kernel/os_byte_order.h"

// Turns a payload into a framed chunk and finds chunks again at the front of received bytes.
// Reading goes from the first byte to a type, from the type to its table entry, and through that
// entry's size reader, which masks off the form bits, to the length check. Writing picks its form
// from the size alone, so it yields small, medium or large chunks but not control ones. No chunk
// state is kept between calls.
uint32_t SmallChunkSize(const uint8_t* header) { return header[0] & 0x7Fu; }

uint32_t MediumChunkSize(const uint8_t* header) { return uiLoadBigEndian(header, 2) & 0x3FFFu; }

uint32_t LargeChunkSize(const uint8_t* header) { return uiLoadBigEndian(header, 4) & 0x1FFFFFFFu; }

uint32_t ControlChunkSize(const uint8_t* header) { return uiLoadBigEndian(header, 4) & 0x0FFFFFFFu; }

const NuroNetChunkInfo g_NuroNetChunkInfo[4] = {
    {NURO_NET_CHUNK_SMALL, 1, &SmallChunkSize},
    {NURO_NET_CHUNK_MEDIUM, 2, &MediumChunkSize},
    {NURO_NET_CHUNK_LARGE, 4, &LargeChunkSize},
    {NURO_NET_CHUNK_CONTROL, 4, &ControlChunkSize},
};

// The limits match those in _nuroNetCreateChunk and must change with them, since the store sizes
// its node by this result: 127 gives 128, 128 gives 130.
uint32_t _nuroNetCalcChunkSize(uint32_t size)
{
    if (size <= NURO_NET_CHUNK_SMALL_MAX) {
        return size + 1;
    }
    if (size <= NURO_NET_CHUNK_MEDIUM_MAX) {
        return size + 2;
    }
    if (size <= NURO_NET_CHUNK_LARGE_MAX) {
        return size + 4;
    }
    _nuroSetLastError(NURO_NET_ERROR_INVALID_SIZE);
    return 0;
}

int32_t _nuroNetGetChunkType(const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr || length < 1) {
        return NURO_NET_CHUNK_INVALID;
    }
    const uint8_t first = bytes[0];
    if ((first & 0x80u) == 0) {
        return NURO_NET_CHUNK_SMALL;
    }
    if ((first & 0xC0u) == 0x80u) {
        return NURO_NET_CHUNK_MEDIUM;
    }
    if ((first & 0xE0u) == 0xC0u) {
        return NURO_NET_CHUNK_LARGE;
    }
    if ((first & 0xF0u) == 0xE0u) {
        return NURO_NET_CHUNK_CONTROL;
    }
    return NURO_NET_CHUNK_INVALID;
}

const NuroNetChunkInfo* _nuroNetGetChunkInfo(const uint8_t* bytes, int32_t length)
{
    const int32_t type = _nuroNetGetChunkType(bytes, length);
    if (type == NURO_NET_CHUNK_INVALID) {
        return nullptr;
    }
    // The type serves as the index, so the table must stay in type order and -1 has to be turned
    // away first.
    const NuroNetChunkInfo* info = &g_NuroNetChunkInfo[type];
    const uint32_t available = static_cast<uint32_t>(length);
    // The header must be whole before its size reader runs, as that loads up to 4 bytes.
    if (available < info->headerLength) {
        return nullptr;
    }
    // A payload that runs past the bytes given is not a chunk yet (sizes are at most 29 bits, so the
    // sum does not wrap).
    if (info->size(bytes) + info->headerLength > available) {
        return nullptr;
    }
    return info;
}

int32_t _nuroNetCreateChunk(void* destination, uint32_t capacity, const void* source, uint32_t size)
{
    if (destination == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return -1;
    }
    uint32_t header = 0;
    if (size <= NURO_NET_CHUNK_SMALL_MAX) {
        header = 1;
    } else if (size <= NURO_NET_CHUNK_MEDIUM_MAX) {
        header = 2;
    } else if (size <= NURO_NET_CHUNK_LARGE_MAX) {
        header = 4;
    } else {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_SIZE);
        return -1;
    }
    if (capacity < size + header) {
        _nuroSetLastError(NURO_NET_ERROR_NO_ROOM);
        return -1;
    }
    uint8_t* out = static_cast<uint8_t*>(destination);
    // The payload first: the header's bytes may be the source's own.
    if (size != 0) {
        std::memmove(out + header, source, size);
    }
    // Indexed by header length, so only entries 1, 2 and 4 are used: 200 bytes take a 2-byte
    // header, 200 | 0x8000 = 0x80C8, stored as 80 C8.
    const uint32_t marks[] = {0, 0, 0x8000u, 0, 0xC0000000u};
    StoreBigEndian(out, header, size | marks[header]);
    return static_cast<int32_t>(header + size);
}

NuroNetChunkCut _nuroNetCutChunk(const uint8_t* bytes, int32_t length, const uint8_t** payload,
                                 uint32_t* payloadSize, uint32_t* consumed)
{
    const NuroNetChunkInfo* info = _nuroNetGetChunkInfo(bytes, length);
    if (info == nullptr) {
        // A null entry means either no chunk or too few bytes, so the type is asked again; null or
        // empty input counts as short, not bad.
        return _nuroNetGetChunkType(bytes, length) == NURO_NET_CHUNK_INVALID && length > 0 && bytes != nullptr
                   ? NURO_NET_CHUNK_CUT_BAD
                   : NURO_NET_CHUNK_CUT_SHORT;
    }
    // The three outputs are written only on this path. A control chunk takes it too, and nothing
    // returned tells it apart.
    const uint32_t size = info->size(bytes);
    *payload = bytes + info->headerLength;
    *payloadSize = size;
    *consumed = info->headerLength + size;
    return NURO_NET_CHUNK_CUT_DONE;
}
