// The platform's MP4 demultiplexer as the movie player calls it: a handle opened over a parameter
// list, the header found and read from the pieces of the file it asks for, the movie's and its
// tracks' information, and windows of samples handed one by one to an output callback.
#pragma once
#include <cstdint>
#include <vector>

// Result codes (negative values are errors).
constexpr int32_t MP4DMX_RET_FOUND_MOOV_BOX = 2000000;
constexpr int32_t MP4DMX_RET_FOUND_MOOF_BOX = 2000001;
constexpr int32_t MP4DMX_RET_FOUND_MFRA_BOX = 2000002;
constexpr int32_t MP4DMX_RET_FOUND_MFRO_BOX = 2000003;
constexpr int32_t MP4DMX_RET_NOT_FOUND_BOX = 2000004;
constexpr int32_t MP4DMX_RET_FOUND_FTYP_BOX = 2000005;
constexpr int32_t MP4DMX_RET_FIND_HEADER = 2000006;
constexpr int32_t MP4DMX_RET_READ_HEADER = 2000007;
constexpr int32_t MP4DMX_RET_EXECUTE_NORMAL = 2000008;
constexpr int32_t MP4DMX_RET_EXECUTE_WARNING = 2000009;
constexpr int32_t MP4DMX_RET_INPUT_CONTINUE = 2000010;
constexpr int32_t MP4DMX_ERR_PARAM = -1;
constexpr int32_t MP4DMX_ERR_MEMORY = -2;
constexpr int32_t MP4DMX_ERR_FORMAT = -3;
constexpr int32_t MP4DMX_ERR_OUTPUT = -4;
constexpr int32_t MP4DMX_ERR_STATE = -5;

// Parameter identifiers this demultiplexer reads; every other identifier is accepted and ignored.
constexpr int32_t MP4DMX_PARAM_END = -1;
constexpr int32_t MP4DMX_PARAM_OUTPUT_CALLBACK = 6000004;  // value: MP4DMXOutputCallback*
constexpr int32_t MP4DMX_PARAM_INPUT_CALLBACK = 6000005;   // value: MP4DMXInputCallback*
constexpr int32_t MP4DMX_MAX_PARAMETERS = 64;

struct MP4DMXMpoPARAMETER {
    uintptr_t value;
    uint32_t reserved0;
    int32_t id;
    uint32_t reserved1;
};

// One sample of a window.
struct MP4DMXMpoUNIT {
    uint32_t size;
    uint32_t offset;              // file offset of the sample's bytes
    uint64_t decodeTime;          // ms
    int32_t compositionOffset;    // ms
    uint32_t word0;
    uint32_t word1;
    uint32_t keyFrame;
};

struct MP4DMXMpoDATA {
    MP4DMXMpoUNIT* pUnits;  // the first entry is the sample
    uint32_t count;
};

// Called for every sample of a window; 0 taken (or dropped), anything else fails the window.
using MP4DMXOutputFunc = int32_t (*)(MP4DMXMpoDATA* data, int32_t trackId, void* handle);
struct MP4DMXOutputCallback {
    MP4DMXOutputFunc pFunc;
    void* pHandle;
};

// How the demultiplexer reads the file: length bytes at offset; 0 with *data and *got set (fewer
// bytes at the end of the file), anything else a failure. The data stays valid until the next read.
using MP4DMXInputFunc = int32_t (*)(void* context, uint64_t offset, uint32_t length, const uint8_t** data,
                                    uint32_t* got);
// The file's size in bytes, 0 when it is not known.
using MP4DMXInputSizeFunc = uint64_t (*)(void* context);
struct MP4DMXInputCallback {
    MP4DMXInputFunc pFunc;
    MP4DMXInputSizeFunc pSize;
    void* pContext;
};

struct MP4DMXMpoMp4HeaderInf {
    uint32_t size;
    uint32_t timescale;
    uint64_t duration;
    uint64_t presentationLength;  // in timescale units
    uint32_t track_num;
    char major_brand[8];
    uint32_t minor_version;
    char compatible_brands[64];
};

struct MP4DMXMpoMp4TrackInf {
    uint32_t track_ID;
    uint32_t timescale;
    uint64_t duration;
    uint32_t type;  // 1 video, 2 audio, 0 other
    uint32_t supported_flag;
    uint32_t stts_exist_flag;
    uint32_t tfra_exist_flag;
    uint32_t num_of_entry;
};

struct MP4DMXMpoMp4VideoTrackInf {
    uint32_t size;
    uint32_t width;
    uint32_t height;
    uint32_t maxbitrate;
    uint32_t avgbitrate;
    uint32_t mediatype;  // four characters, the first most significant
    int32_t framerate;   // 1/1,000 frame per second; -1 when the file gives none
    uint8_t profile;
    uint32_t level;
};

struct MP4DMXMpoMp4AudioTrackInf {
    uint32_t size;
    uint32_t reserved;
    uint32_t channel_count;
    uint32_t sample_size;
    uint32_t sample_rate;
    uint32_t maxbitrate;
    uint32_t avgbitrate;
    uint32_t mediatype;
    uint32_t channel_mode;  // the channel configuration of the decoder-specific information
};

struct MP4DMXAvcParameterSet {
    uint32_t offset;  // file offset of the set's bytes
    uint32_t length;
};

struct MP4DMXAvcConfig {
    uint32_t lengthSize;  // bytes of a NAL unit's length prefix
    uint32_t spsCount;
    MP4DMXAvcParameterSet sps[32];
    uint32_t ppsCount;
    MP4DMXAvcParameterSet pps[256];
};

constexpr uint32_t MP4DMX_FOURCC(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}

// Opens a handle; allocator is not used (the stand-in takes its memory from the host).
int32_t MP4DMXOpen(const MP4DMXMpoPARAMETER* params, void** handle, void* allocator);
// (Re)starts demultiplexing: the header is read again, windows start at the beginning.
int32_t MP4DMXBegin(void* handle);
// Looks for the header in the data handed (offset and length: what it read; out: the next data it
// needs). This demultiplexer reads the header itself through the input callback and answers
// MP4DMX_RET_EXECUTE_NORMAL with no further data wanted, or an error for a file it cannot read.
int32_t MP4DMXFindHeader(const void* data, uint32_t size, uint64_t* offset, uint32_t* length, void* handle);
int32_t MP4DMXReadHeader(const void* data, uint64_t* workPosition, uint64_t* offset, uint32_t* length,
                         void* handle);
int32_t MP4DMXGetHeaderInf(MP4DMXMpoMp4HeaderInf* info, void* handle);
int32_t MP4DMXGetTrackInf(uint32_t index, MP4DMXMpoMp4TrackInf* info, void* handle);
int32_t MP4DMXGetVideoTrackInf(uint32_t trackId, MP4DMXMpoMp4VideoTrackInf* info, void* handle);
int32_t MP4DMXGetAudioTrackInf(uint32_t trackId, MP4DMXMpoMp4AudioTrackInf* info, void* handle);
// The size of the track's decoder-specific information (buffer, when given, receives the bytes).
int32_t MP4DMXGetDecoderSpecificInf(uint32_t trackId, uint32_t description, void* buffer, uint32_t* size,
                                    void* handle);
// The first video track's AVC configuration with the file offsets of its parameter sets.
int32_t MP4DMXGetAVCSpecificInf(uint32_t description, MP4DMXAvcConfig* config, void* handle);
// seek 0: hands every sample whose decode time lies before endMs to the output callback (time in:
// the window's start, out: the time reached). seek 1: moves to the key frame at or before *time
// (kind 0) and answers its time in *time. 0 when done; offset and length name no further input.
int32_t MP4DMXExecute(const void* data, int32_t seek, int32_t track, int32_t kind, uint64_t endMs, uint64_t* time,
                      uint64_t* offset, uint32_t* length, void* handle);
int32_t MP4DMXEnd(void* handle);
int32_t MP4DMXClose(void* handle, void* allocator);

// A test mode that takes the path of a demultiplexer that asks for header data while a movie plays
// (as one of a fragmented movie does at a new fragment or movie header). The MP4DMXExecute call
// numbered executeCall from the script's setting (1: the next) answers request (MP4DMX_RET_READ_HEADER,
// or MP4DMX_RET_FIND_HEADER from a seek) and asks for length bytes at offset; the header calls that
// follow (MP4DMXFindHeader, MP4DMXReadHeader) answer the steps in turn, each asking for its next
// data; after the last step the demultiplexer goes on as before. Each header call of the script
// records what it was handed.
struct SMP4DMXHeaderStep {
    int32_t answer;
    uint64_t nextOffset;
    uint32_t nextLength;
};
struct SMP4DMXHeaderScript {
    uint32_t executeCall;
    int32_t request;
    uint64_t offset;
    uint32_t length;
    std::vector<SMP4DMXHeaderStep> steps;
};
struct SMP4DMXHeaderCall {
    bool bReadHeader;  // else MP4DMXFindHeader
    uint64_t offset;   // the offset and length handed in, with the bytes
    uint32_t length;
    std::vector<uint8_t> bytes;
};
// Sets the script (null: the mode ends) and forgets the calls recorded.
void MP4DMXSetHeaderScript(const SMP4DMXHeaderScript* script);
// The header calls of the script so far (taken: the record is emptied).
std::vector<SMP4DMXHeaderCall> MP4DMXTakeHeaderCalls();
