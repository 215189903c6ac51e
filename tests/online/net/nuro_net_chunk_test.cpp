// Chunks: the shortest header for each size at the forms' borders and back, the capacity and size
// refusals that write nothing, the forms read from any first byte, and readers that report a chunk
// only once its whole payload lies inside the bytes given.
#include "online/net/nuro_net_chunk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/net/nuro_net_errors.h"
#include "support/online/library_allocator.h"

namespace nuro_net_chunk_test {

using NetChunks = online_support::CStartedLibraryTest;

TEST_F(NetChunks, WritesTheShortestHeaderForEachSizeAndReadsItBack)
{
    struct SCase {
        uint32_t size;
        std::vector<uint8_t> header;
        int32_t type;
    };
    const SCase cases[] = {
        {0, {0x00}, NURO_NET_CHUNK_SMALL},
        {127, {0x7F}, NURO_NET_CHUNK_SMALL},
        {128, {0x80, 0x80}, NURO_NET_CHUNK_MEDIUM},
        {16383, {0xBF, 0xFF}, NURO_NET_CHUNK_MEDIUM},
        {16384, {0xC0, 0x00, 0x40, 0x00}, NURO_NET_CHUNK_LARGE},
        {70000, {0xC0, 0x01, 0x11, 0x70}, NURO_NET_CHUNK_LARGE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.size);
        const uint32_t length = static_cast<uint32_t>(c.header.size()) + c.size;
        EXPECT_EQ(_nuroNetCalcChunkSize(c.size), length);
        std::vector<uint8_t> payload(c.size);
        for (uint32_t i = 0; i < c.size; ++i) {
            payload[i] = static_cast<uint8_t>(i * 7 + 1);
        }
        // One byte short of the chunk is refused and leaves the destination as it was.
        std::vector<uint8_t> out(length + 1, 0xEE);
        EXPECT_EQ(_nuroNetCreateChunk(out.data(), length - 1, payload.data(), c.size), -1);
        EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_ROOM);
        EXPECT_EQ(out[0], 0xEE);
        // The exact capacity is enough, at an odd offset too.
        ASSERT_EQ(_nuroNetCreateChunk(out.data() + 1, length, payload.data(), c.size), static_cast<int32_t>(length));
        EXPECT_TRUE(std::equal(c.header.begin(), c.header.end(), out.begin() + 1));
        EXPECT_TRUE(std::equal(payload.begin(), payload.end(), out.begin() + 1 + static_cast<long>(c.header.size())));

        const int32_t whole = static_cast<int32_t>(length);
        EXPECT_EQ(_nuroNetGetChunkType(out.data() + 1, whole), c.type);
        const NuroNetChunkInfo* info = _nuroNetGetChunkInfo(out.data() + 1, whole);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->type, c.type);
        EXPECT_EQ(info->headerLength, c.header.size());
        EXPECT_EQ(info->size(out.data() + 1), c.size);
        // One byte less and the chunk is not complete yet; its type is known from the first byte.
        EXPECT_EQ(_nuroNetGetChunkInfo(out.data() + 1, whole - 1), nullptr);
        EXPECT_EQ(_nuroNetGetChunkType(out.data() + 1, whole - 1), whole > 1 ? c.type : NURO_NET_CHUNK_INVALID);
    }
}

TEST_F(NetChunks, TheLargestSizeIsWrittenAndOneMoreIsRefusedBeforeTheCapacity)
{
    // The largest chunk's header, with a capacity that would not hold its payload.
    uint8_t out[8] = {};
    EXPECT_EQ(_nuroNetCalcChunkSize(NURO_NET_CHUNK_LARGE_MAX), NURO_NET_CHUNK_LARGE_MAX + 4);
    EXPECT_EQ(_nuroNetCreateChunk(out, sizeof out, out, NURO_NET_CHUNK_LARGE_MAX), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_ROOM);
    const uint8_t largest[] = {0xDF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(LargeChunkSize(largest), NURO_NET_CHUNK_LARGE_MAX);

    for (const uint32_t size : {0x20000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(_nuroNetCalcChunkSize(size), 0u);
        EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_INVALID_SIZE);
        EXPECT_EQ(_nuroNetCreateChunk(out, 0xFFFFFFFFu, out, size), -1);
        EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_INVALID_SIZE);
    }
    EXPECT_EQ(_nuroNetCreateChunk(nullptr, 16, out, 1), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_INVALID_PARAM);
}

TEST_F(NetChunks, ChunkWrittenOverItsOwnPayloadKeepsThePayload)
{
    // A message framed in place: the payload sits where the header goes.
    uint8_t buffer[300];
    for (int i = 0; i < 200; ++i) {
        buffer[i] = static_cast<uint8_t>(i);
    }
    ASSERT_EQ(_nuroNetCreateChunk(buffer, sizeof buffer, buffer, 200), 202);
    EXPECT_EQ(buffer[0], 0x80);
    EXPECT_EQ(buffer[1], 200);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(buffer[2 + i], static_cast<uint8_t>(i)) << i;
    }
}

TEST_F(NetChunks, FormsFollowTheLeadingBitsOfTheFirstByte)
{
    for (int first = 0; first < 256; ++first) {
        SCOPED_TRACE(first);
        // Long enough for any header; the size bits are whatever the first byte leaves.
        const uint8_t bytes[4] = {static_cast<uint8_t>(first), 0, 0, 0};
        const int32_t expected = first < 0x80 ? NURO_NET_CHUNK_SMALL
                                 : first < 0xC0 ? NURO_NET_CHUNK_MEDIUM
                                 : first < 0xE0 ? NURO_NET_CHUNK_LARGE
                                 : first < 0xF0 ? NURO_NET_CHUNK_CONTROL
                                                : NURO_NET_CHUNK_INVALID;
        EXPECT_EQ(_nuroNetGetChunkType(bytes, 4), expected);
        EXPECT_EQ(_nuroNetGetChunkType(bytes, 0), NURO_NET_CHUNK_INVALID);
        EXPECT_EQ(_nuroNetGetChunkType(bytes, -1), NURO_NET_CHUNK_INVALID);
        if (expected == NURO_NET_CHUNK_INVALID) {
            EXPECT_EQ(_nuroNetGetChunkInfo(bytes, 4), nullptr);
        }
    }
    EXPECT_EQ(_nuroNetGetChunkType(nullptr, 4), NURO_NET_CHUNK_INVALID);
    const uint8_t medium[] = {0x80};
    EXPECT_EQ(_nuroNetGetChunkType(medium, 1), NURO_NET_CHUNK_MEDIUM);
    EXPECT_EQ(_nuroNetGetChunkInfo(medium, 1), nullptr);
}

TEST_F(NetChunks, CutterTakesChunksInOrderAndWaitsForTheirMissingBytes)
{
    // A small, a medium header carrying 5 (longer than needed), a control chunk, and a large header
    // whose payload has not all arrived.
    const std::vector<uint8_t> stream = {0x02, 'h', 'i',                      //
                                         0x80, 0x05, 1, 2, 3, 4, 5,            //
                                         0xE0, 0x00, 0x00, 0x01, 0x42,         //
                                         0xC0, 0x00, 0x00, 0x10, 9, 9, 9};
    struct SCut {
        NuroNetChunkCut cut;
        uint32_t size;
        uint32_t consumed;
    };
    const SCut expected[] = {{NURO_NET_CHUNK_CUT_DONE, 2, 3},
                             {NURO_NET_CHUNK_CUT_DONE, 5, 7},
                             {NURO_NET_CHUNK_CUT_DONE, 1, 5},
                             {NURO_NET_CHUNK_CUT_SHORT, 0, 0}};
    uint32_t offset = 0;
    for (const SCut& want : expected) {
        SCOPED_TRACE(offset);
        const uint8_t* payload = nullptr;
        uint32_t size = 0;
        uint32_t consumed = 0;
        const int32_t left = static_cast<int32_t>(stream.size() - offset);
        ASSERT_EQ(_nuroNetCutChunk(stream.data() + offset, left, &payload, &size, &consumed), want.cut);
        if (want.cut == NURO_NET_CHUNK_CUT_DONE) {
            EXPECT_EQ(size, want.size);
            EXPECT_EQ(consumed, want.consumed);
            EXPECT_EQ(payload, stream.data() + offset + consumed - size);
            offset += consumed;
        }
    }
    EXPECT_EQ(_nuroNetGetChunkInfo(stream.data() + 3, 7)->type, NURO_NET_CHUNK_MEDIUM);
    const uint8_t bad[] = {0xF3, 0x00};
    const uint8_t* payload = nullptr;
    uint32_t size = 0;
    uint32_t consumed = 0;
    EXPECT_EQ(_nuroNetCutChunk(bad, 2, &payload, &size, &consumed), NURO_NET_CHUNK_CUT_BAD);
    EXPECT_EQ(_nuroNetCutChunk(bad, 0, &payload, &size, &consumed), NURO_NET_CHUNK_CUT_SHORT);
}

}  // namespace nuro_net_chunk_test
