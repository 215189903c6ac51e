// The platform's H.264 decoder library as the movie player calls it: memory sized for a picture
// size, parameters (the output callback, one output per frame, the user memory), open, begin, one
// access unit in start-code form submitted and decoded into a frame buffer of the caller, the
// pictures reported through the output callback, end (pictures still held handed out) and close.
// A picture is written in two planes: luma of pitch x coded height bytes, then the Cb, Cr samples
// interleaved at half height; pitch is the coded width rounded up to 256.
#pragma once
#include <cstdint>

constexpr int32_t H264DEC_ERR_PARAM = -1;
constexpr int32_t H264DEC_ERR_MEMORY = -2;
constexpr int32_t H264DEC_ERR_STATE = -3;
// Bits of H264DECExecute's result: the frame buffer was taken (stays in use until the caller frees
// it); above the low 8 bits, errors.
constexpr uint32_t H264DEC_EXEC_BUFFER_TAKEN = 0x80;
constexpr uint32_t H264DEC_EXEC_ERR_DECODE = 0x100;
constexpr uint32_t H264DEC_EXEC_ERR_SIZE = 0x200;
constexpr uint32_t H264DEC_EXEC_ERR_NO_STREAM = 0x400;

// One decoded picture.
struct H264DecResult {
    double timeStamp;  // as given with its access unit
    void* frameBuffer;
    uint32_t width;    // the picture's own size
    uint32_t height;
};

struct H264DecOutput {
    int32_t count;
    H264DecResult** results;
    void* userMemory;
};

using H264DECOutputFunc = int32_t (*)(void* output);

// The picture's coded size: each side rounded up to 16, the pitch to 256.
constexpr uint32_t H264DecCodedSize(uint32_t side) { return (side + 15u) & ~15u; }
constexpr uint32_t H264DecPitch(uint32_t width) { return (H264DecCodedSize(width) + 255u) & ~255u; }
constexpr uint32_t H264DecFrameBytes(uint32_t width, uint32_t height)
{
    return H264DecPitch(width) * H264DecCodedSize(height) * 3u / 2u;
}

// The decoder's memory for pictures up to width x height (the frame buffers are the caller's).
int32_t H264DECMemoryRequirement(int32_t profile, int32_t level, int32_t width, int32_t height, int32_t* size);
// 0 when the block is usable by the decoder.
int32_t H264DECCheckMemSegmentation(void* memory, uint32_t size);
// Test mode: the next count checks of a block reject it (as the console's decoder rejects memory it
// cannot use); and the rejections still to come.
void H264DecRejectMemoryChecks(uint32_t count);
uint32_t uiH264DecRejectionsLeft();
int32_t H264DECInitParam(int32_t size, void* memory);
int32_t H264DECSetParam_FPTR_OUTPUT(void* memory, H264DECOutputFunc output);
int32_t H264DECSetParam_OUTPUT_PER_FRAME(void* memory, int32_t value);
// userMemory points at a pointer whose value comes back in every output record.
int32_t H264DECSetParam_USER_MEMORY(void* memory, void** userMemory);
int32_t H264DECOpen(void* memory);
int32_t H264DECBegin(void* memory);
int32_t H264DECSetBitstream(void* memory, const uint8_t* data, uint32_t length, double timeStamp);
// Decodes the submitted access unit; a picture that comes out is written to frameBuffer and reported
// through the output callback during the call. The result's bits are named above.
uint32_t H264DECExecute(void* memory, void* frameBuffer);
// Flushes the decoder; pictures it still held are dropped (no frame buffer is given to hold them).
int32_t H264DECEnd(void* memory);
int32_t H264DECClose(void* memory);
