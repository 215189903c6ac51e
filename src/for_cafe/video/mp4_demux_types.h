// The demux framework's units, callbacks and media record, shared by the framework and the play
// loop's callbacks.
#pragma once
#include <cstdint>

namespace ovra::video::for_cafe {

// Unit types and media types.
constexpr int32_t kUnitRead = 0;        // plain file read, or the container report
constexpr int32_t kUnitSampleRead = 1;
constexpr int32_t kUnitOutput = 2;      // decoded output
constexpr int32_t kMediaNone = 0;
constexpr int32_t kMediaVideo = 1;
constexpr int32_t kMediaAudio = 2;

// Callback answers.
constexpr int32_t kCbDone = 0;
constexpr int32_t kCbBusy = 7;
constexpr int32_t kCbNoData = 8;
constexpr int32_t kCbRefused = -1;

// Framework results.
constexpr int32_t kFwOk = 0;
constexpr int32_t kFwFailed = 10;
constexpr int32_t kFwRefused = -1;

// The read data descriptor: the callback stores the data's address in buffer.
struct SReadData {
    const uint8_t* buffer;
    uint32_t length;
};

// The media record: the container report, or {buffer, byte count, time stamp} of decoded output.
struct SMediaInfo {
    const uint8_t* buffer;
    int32_t byteCount;
    int32_t pts;
    int32_t width;
    int32_t height;
    int32_t framesPerSecond;
    int32_t videoMaxBitRate;
    int32_t profile;
    int32_t level;
    int32_t channels;
    int32_t outputRate;
    int32_t audioMaxBitRate;
};

struct MP4DMXFW_UNIT {
    int32_t unitType;
    int32_t mediaType;
    int32_t word2;
    int32_t word3;
    int64_t offset;
    uint32_t reader;  // bytes a read delivered
    uint32_t sample0;
    uint32_t sample1;
    int32_t flag;
    void* data;       // SReadData* for reads, SMediaInfo* otherwise
    int32_t threadnum;
};

using MP4DMXFW_Callback = int32_t (*)(MP4DMXFW_UNIT* unit, void* unused);

struct MP4DMXFW_CtrlParam {
    MP4DMXFW_Callback cbSetMediaContainerData;  // reads
    MP4DMXFW_Callback cbGetMediaSampleData;     // the container report and decoded output
};

}  // namespace ovra::video::for_cafe
