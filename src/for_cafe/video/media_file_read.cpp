// The play loop's read callback and the reads behind it: header reads into a scratch buffer, sample
// reads into the video and audio data rings, from the movie image in memory or through the stream's
// prefetching reader.
#include "for_cafe/video/media_file_read.h"

#include <cstring>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/prefetch_file_reader.h"
#include "for_cafe/video/video_memory.h"

namespace ovra::video::for_cafe {

// Serves the play loop's read requests: the callback picks a header or a sample read by unit type,
// and both end in one bounds-checked routine that copies from the in-memory image or asks the
// stream's reader. Header reads share a single scratch buffer, so a returned pointer holds only
// until the next header read. Sample reads advance a write offset kept in the work record, leaving
// earlier samples in place until the ring wraps. MediaFileReadInit drops the scratch pointer
// without freeing it, so it belongs before the first header read.
std::atomic<MEDIA_WORK*> MediaWorkPtr[kMovieStreams] = {nullptr, nullptr};

namespace {

constexpr uint32_t kRingAlign = 1024;


// Reads size bytes at offset to place, from the image or the reader; the bytes that came, 0 on
// failure or outside the movie.
uint32_t uiReadInto(MEDIA_WORK* w, uint8_t* place, int64_t offset, uint32_t size, int i, bool header)
{
    // The sign test comes first so the cast cannot turn a negative offset into a huge one, and the
    // 64-bit sum cannot wrap. With fileSize 1000, offset 900 and size 100 pass; size 101 gives 0.
    if (offset < 0 || static_cast<uint64_t>(offset) + size > w->fileSize) {
        return 0;
    }
    if (w->wholeFile != 0) {
        if (w->fileImage == nullptr) {
            return 0;
        }
        std::memcpy(place, w->fileImage + offset, size);
        return size;
    }
    CPrefetchFileReader* reader = GetPrefetchFileReader(i);
    uint64_t bytes = 0;
    const bool ok = header ? reader->ReadForHeader(static_cast<uint64_t>(offset), place, size, &bytes)
                           : reader->Read(static_cast<uint64_t>(offset), place, size, &bytes);
    return ok ? static_cast<uint32_t>(bytes) : 0;
}

// A sample read into a data ring. A sample larger than the ring is refused (-1 through *refused):
// it cannot be placed without writing past the ring.
uint32_t uiReadSample(uint8_t* ring, uint32_t ringSize, uint32_t& write, const uint8_t** data, uint32_t* readSize,
                      int64_t offset, uint32_t size, int i, bool* refused)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || ring == nullptr || size > ringSize) {
        *refused = true;
        return 0;
    }
    uint32_t pos = write;
    // Testing pos first keeps the subtraction from wrapping below zero. In a 4096-byte ring at
    // 3072, a 1500-byte sample finds 1024 bytes left and goes to 0; the size check above
    // guarantees it fits there.
    if (pos > ringSize || size > ringSize - pos) {
        pos = 0;
    }
    *data = ring + pos;
    // The next place is rounded up to 1024: 1500 bytes at 0 move the offset to 2048. It is capped
    // at the ring's size, from where the next non-empty sample wraps to 0.
    const uint64_t next = (static_cast<uint64_t>(pos) + size + kRingAlign - 1) & ~uint64_t{kRingAlign - 1};
    write = static_cast<uint32_t>(next < ringSize ? next : ringSize);
    // The offset has already moved, so a failed read still uses up its place and leaves *readSize
    // untouched.
    const uint32_t n = uiReadInto(w, ring + pos, offset, size, i, false);
    if (n != 0) {
        *readSize = n;
    }
    return n;
}

// A sample read into stream i's video or audio data ring.
uint32_t uiReadSampleOf(bool video, const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i,
                        bool* refused)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr) {
        *refused = true;
        return 0;
    }
    return video ? uiReadSample(w->videoDataRing, w->videoDataRingSize, w->videoDataWrite, data, readSize, offset,
                                size, i, refused)
                 : uiReadSample(w->audioDataRing, w->audioDataRingSize, w->audioDataWrite, data, readSize, offset,
                                size, i, refused);
}

}  // namespace

void MediaFileReadInit(int i)
{
    if (MEDIA_WORK* w = pMediaWork(i)) {
        w->headerBufferSize = 0;
        w->headerBuffer = nullptr;
    }
}

void MediaFileReadFree(int i)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w != nullptr && w->headerBuffer != nullptr) {
        VideoCustomMemFree(w->headerBuffer);
        w->headerBuffer = nullptr;
        w->headerBufferSize = 0;
    }
}

uint32_t MediaFileReadData(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || size == 0) {
        return 0;
    }
    // The buffer only grows: after a 4096-byte read, 1000 bytes reuse it and 6000 replace it,
    // without keeping the old contents.
    if (w->headerBuffer == nullptr || w->headerBufferSize < size) {
        VideoCustomMemFree(w->headerBuffer);
        w->headerBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(size, kRingAlign));
        // A size of 0 beside the null pointer makes the next call try the allocation again.
        w->headerBufferSize = w->headerBuffer != nullptr ? size : 0;
        if (w->headerBuffer == nullptr) {
            return 0;
        }
    }
    const uint32_t n = uiReadInto(w, w->headerBuffer, offset, size, i, true);
    if (n == 0) {
        return 0;
    }
    *readSize = n;
    *data = w->headerBuffer;
    return n;
}

uint32_t MediaFileReadDataV(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i,
                            bool* refused)
{
    return uiReadSampleOf(true, data, readSize, offset, size, i, refused);
}

uint32_t MediaFileReadDataA(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i,
                            bool* refused)
{
    return uiReadSampleOf(false, data, readSize, offset, size, i, refused);
}

int32_t cbSetMediaContainerData(MP4DMXFW_UNIT* unit, void* /*unused*/)
{
    if (unit == nullptr || unit->data == nullptr) {
        return kCbRefused;
    }
    SReadData* descriptor = static_cast<SReadData*>(unit->data);
    uint32_t n = 0;
    bool refused = false;
    if (unit->unitType == kUnitRead) {
        n = MediaFileReadData(&descriptor->buffer, &unit->reader, unit->offset, descriptor->length, unit->threadnum);
    } else if (unit->unitType == kUnitSampleRead) {
        // Any media type other than video goes to the audio ring.
        n = unit->mediaType == kMediaVideo
                ? MediaFileReadDataV(&descriptor->buffer, &unit->reader, unit->offset, descriptor->length,
                                     unit->threadnum, &refused)
                : MediaFileReadDataA(&descriptor->buffer, &unit->reader, unit->offset, descriptor->length,
                                     unit->threadnum, &refused);
    } else {
        return kCbDone;
    }
    // Tested before the count, because a refused read also returns 0 and would pass for missing
    // data. Header reads never set the flag, so their failures give kCbNoData.
    if (refused) {
        return kCbRefused;
    }
    return n == 0 ? kCbNoData : kCbDone;
}

uint32_t uiVideoDataRingSize(uint32_t maxBitRate)
{
    // Dividing by 8 first keeps the product within 32 bits: 8,000,000 bit/s gives 1,500,000 +
    // 302,080 = 1,802,080 bytes.
    return static_cast<uint32_t>(((static_cast<int32_t>(maxBitRate) >> 3) * 3 >> 1) + 0x49C00);
}

uint32_t uiAudioDataRingSize(uint32_t maxBitRate)
{
    // For 128,000 bit/s this is 80,000 + 153,600 = 233,600 bytes.
    return static_cast<uint32_t>((static_cast<int32_t>(maxBitRate) >> 3) * 5 + 0x25800);
}

}  // namespace ovra::video::for_cafe
