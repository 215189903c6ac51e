// Chunks: how a chunk socket frames each message it sends, so that several travel back to back in one
// stream or datagram and are cut apart again. A header of 1, 2 or 4 bytes gives the payload length
// and the payload follows at once; chunks start at any byte offset and their headers are read and
// written a byte at a time, big-endian. The leading bits of the first byte give the form:
// 0xxxxxxx small (7-bit size), 10xxxxxx medium (14 bits), 110xxxxx large (29 bits), 1110xxxx control
// (28 bits); 1111xxxx is no chunk.
//
// Chunks arrive from peers: the readers look at no byte beyond the length they are given, and report
// a chunk only when its header and its whole payload lie inside it.
#pragma once

#include <cstdint>

enum NuroNetChunkType : int32_t {
    NURO_NET_CHUNK_INVALID = -1,
    NURO_NET_CHUNK_SMALL = 0,
    NURO_NET_CHUNK_MEDIUM = 1,
    NURO_NET_CHUNK_LARGE = 2,
    NURO_NET_CHUNK_CONTROL = 3,
};

// The payload sizes each form holds at most; no chunk is larger than a large one.
constexpr uint32_t NURO_NET_CHUNK_SMALL_MAX = 127;
constexpr uint32_t NURO_NET_CHUNK_MEDIUM_MAX = 16383;
constexpr uint32_t NURO_NET_CHUNK_LARGE_MAX = 0x1FFFFFFF;

// One entry of the form table: the type, the header's length and its size reader (the header's
// first byte in, the payload size out).
struct NuroNetChunkInfo {
    int32_t type;
    uint32_t headerLength;
    uint32_t (*size)(const uint8_t* header);
};

uint32_t SmallChunkSize(const uint8_t* header);
uint32_t MediumChunkSize(const uint8_t* header);
uint32_t LargeChunkSize(const uint8_t* header);
uint32_t ControlChunkSize(const uint8_t* header);

// The four entries, in type order.
extern const NuroNetChunkInfo g_NuroNetChunkInfo[4];

// Header plus payload of a chunk of size payload bytes; 0 (0x80280006) above the largest size.
uint32_t _nuroNetCalcChunkSize(uint32_t size);
// The type of the chunk at bytes, from its first byte; -1 for null bytes, a length below 1 or 1111xxxx.
int32_t _nuroNetGetChunkType(const uint8_t* bytes, int32_t length);
// The form of the chunk at bytes when its header and whole payload lie inside length bytes; null
// when there is no chunk or it is not complete yet (then a valid type means that more bytes are to
// come). Records no error.
const NuroNetChunkInfo* _nuroNetGetChunkInfo(const uint8_t* bytes, int32_t length);
// Writes one chunk (the shortest form for size) at destination: bytes written, or -1 after
// recording 0x80280002 (null destination), 0x80280006 (size above the largest) or 0x80280004
// (capacity too small). Source and destination may overlap. Nothing is written on failure.
int32_t _nuroNetCreateChunk(void* destination, uint32_t capacity, const void* source, uint32_t size);

// The outcome of cutting one chunk off the front of received bytes.
enum NuroNetChunkCut : int32_t {
    NURO_NET_CHUNK_CUT_BAD = -1,   // the first byte starts no chunk
    NURO_NET_CHUNK_CUT_SHORT = 0,  // header or payload not complete yet: keep the bytes, wait for more
    NURO_NET_CHUNK_CUT_DONE = 1,   // a whole chunk: payload and size set, consumed its bytes
};

// Cuts the chunk at the start of length bytes: its payload and payload size, and the bytes it takes
// (header plus payload), which the next chunk follows.
NuroNetChunkCut _nuroNetCutChunk(const uint8_t* bytes, int32_t length, const uint8_t** payload,
                                 uint32_t* payloadSize, uint32_t* consumed);
