// H.264 driving for one movie stream: the decoder's memory and parameters, the ring of 30 frame
// buffers, one decode per submitted access unit, the decoded pictures passed to the sample callback
// and the frame buffers given back by the video output.
#include <cstring>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_draw.h"
#include "for_cafe/video/video_memory.h"
#include "platform/h264/h264dec.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_time.h"

namespace ovra::video::for_cafe {

namespace {

// Upper bound on the rejected blocks kept aside at one time, and so the size of the hold array.
constexpr int32_t kHoldLimit = 16;
constexpr uint32_t kNoFrameBuffer = static_cast<uint32_t>(-2);


// Blocks the decoder rejected, held so that the next allocation returns another one.
class CHoldList {
public:
    // Leaving the scope gives the rejected blocks back on every path, the early returns of a
    // failed set-up included.
    ~CHoldList() { FreeAll(); }
    void Hold(void* block)
    {
        // A full list is emptied before the new block goes in, so the index stays inside the
        // array. The 17th rejected block causes the first 16 to be freed and is itself stored at
        // index 0; from then on the allocator may offer one of those 16 again.
        if (m_nCount == kHoldLimit) {
            FreeAll();
        }
        m_apBlocks[m_nCount++] = block;
    }
    void FreeAll()
    {
        for (int32_t i = 0; i < m_nCount; ++i) {
            VideoCustomMemFree(m_apBlocks[i]);
        }
        m_nCount = 0;
    }

private:
    void* m_apBlocks[kHoldLimit] = {};
    int32_t m_nCount = 0;
};

// A block the decoder accepts, or null. A null allocation ends the search (the memory is exhausted).
void* pDecoderBlock(uint32_t size, int32_t alignment, CHoldList& held, const char* retryFormat, int threadnum)
{
    for (;;) {
        uint8_t* block = static_cast<uint8_t*>(VideoCustomMemAlloc(size, alignment));
        if (block == nullptr) {
            return nullptr;
        }
        // Zero means the decoder accepts where the block lies. Any other answer sends the block to
        // the hold list: if it were freed at once, the next allocation of the same size could
        // return the same address and the loop would make no progress.
        if (H264DECCheckMemSegmentation(block, size) == 0) {
            return block;
        }
        OSReport(retryFormat, static_cast<unsigned>(reinterpret_cast<uintptr_t>(block)),
                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(block + size - 1)), threadnum,
                 static_cast<int>(size));
        held.Hold(block);
    }
}

}  // namespace

// Prepares the decoder's parameter memory before H264DECOpen. H264DECInitParam has to come first
// because the other calls set values in the memory it initialises. The first failing call ends the
// sequence and its code is returned unchanged; 0 means that all four succeeded.
int32_t set_parameters(int size, void* memory, void** userMemory, int /*threadnum*/)
{
    int32_t result = H264DECInitParam(size, memory);
    if (result != 0) {
        CustomOSReport("Error : H264DECInitParam : 0x%x\n", result);
        return result;
    }
    if ((result = H264DECSetParam_FPTR_OUTPUT(memory, &video_Output)) != 0) {
        CustomOSReport("Error : H264DECSetParam_FPTR_OUTPUT : 0x%x\n", result);
        return result;
    }
    if ((result = H264DECSetParam_OUTPUT_PER_FRAME(memory, 0)) != 0) {
        CustomOSReport("Error : H264DECSetParam_OUTPUT_PER_FRAME : 0x%x\n", result);
        return result;
    }
    if ((result = H264DECSetParam_USER_MEMORY(memory, userMemory)) != 0) {
        CustomOSReport("Error : H264DECSetParam[H264DEC_PARAM_ID_USER_MEMORY] : 0x%x\n", result);
        return result;
    }
    return 0;
}

// Sizes the work buffer from the stream's profile, level and coded dimensions, then allocates,
// clears, configures and opens it. A failure after the allocation leaves the buffer in the core,
// where VideoExit finds it to close and free.
int32_t VideoOpenH264(int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr) {
        return kFwFailed;
    }
    int32_t size = 0;
    int32_t result = H264DECMemoryRequirement(static_cast<int32_t>(core->profile), static_cast<int32_t>(core->level),
                                              static_cast<int32_t>(core->codedWidth),
                                              static_cast<int32_t>(core->codedHeight), &size);
    if (result != 0) {
        CustomOSReport("error : H264DECMemoryRequirement : 0x%x\n", result);
        return kFwFailed;
    }
    {
        // The inner scope returns the rejected blocks as soon as the work buffer is settled,
        // before the decoder is set up and opened.
        CHoldList held;
        core->H264WorkBuffer = static_cast<uint8_t*>(pDecoderBlock(
            static_cast<uint32_t>(size), 512, held,
            "H264WorkBuffer malloc retry : 0x%x-0x%x, threadnum : %d, bufSize : %d\n", threadnum));
    }
    if (core->H264WorkBuffer == nullptr) {
        CustomOSReport("error : MP4DemuxCorePtr[threadnum]->H264WorkBuffer Alloccate : %d \n", size);
        return kFwFailed;
    }
    // Cleared, so that a close after a failed set-up finds the decoder unopened.
    std::memset(core->H264WorkBuffer, 0, static_cast<size_t>(size));
    // The user memory is the address of the core's own stream number. The output callbacks read
    // that number back to find their core and media work, so the field must keep its value while
    // the decoder is open.
    core->threadnum = threadnum;
    core->userMemory = &core->threadnum;
    if ((result = set_parameters(size, core->H264WorkBuffer, reinterpret_cast<void**>(&core->userMemory),
                                 threadnum)) != 0) {
        CustomOSReport("error : H.264 Video set_parameters : 0x%x\n", result);
        return kFwFailed;
    }
    if ((result = H264DECOpen(core->H264WorkBuffer)) != 0) {
        CustomOSReport("error : H264DECOpen : 0x%x\n", result);
        return kFwFailed;
    }
    return kFwOk;
}

int32_t VideoInit(int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (core == nullptr || work == nullptr) {
        return kFwFailed;
    }
    work->decodedFrames.store(0);
    const uint32_t frameSize = H264DecFrameBytes(core->codedWidth, core->codedHeight);
    // Rounded up to a multiple of 1024: 1,000,000 bytes become 1,000,448 (977 × 1024). This is the
    // byte count H264Dec_Output reports with each picture.
    work->frameBufferSize = (frameSize + 1023u) & ~1023u;
    // One list serves the whole ring, so a block rejected for one frame buffer stays out of the
    // way while the following ones are allocated.
    CHoldList held;
    for (int32_t i = 0; i < kVideoEntries; ++i) {
        uint8_t* block = static_cast<uint8_t*>(
            pDecoderBlock(frameSize, 1024, held, "h264decfm malloc retry : 0x%x-0x%x, threadnum : %d, bufsize :%d\n",
                          threadnum));
        // Stored before the null test, so a failed entry reads as null. The blocks already
        // obtained stay in frameBuffer, the list VideoExit frees from.
        work->frameBuffer[i] = block;
        if (block == nullptr) {
            CustomOSReport("cannot allocate framebuffer\n");
            return kFwFailed;
        }
        work->frameBufferSlot[i].inUse = 0;
        work->frameBufferSlot[i].buffer = block;
    }
    // Given back here and not at the end of the function, so that InitVideoBuffer runs with that
    // memory available again. The destructor then finds an empty list.
    held.FreeAll();
    for (SVideoEntry& e : work->video) {
        e.pts = 0;
        e.frameAux = 0;
        e.ready = 0;
    }
    InitVideoBuffer(threadnum, static_cast<uint16_t>(core->codedWidth), static_cast<uint16_t>(core->codedHeight));
    return kFwOk;
}

// Decodes one access unit into the first free frame buffer. Returns -2 when the stream's records
// or a usable buffer are absent; otherwise the decoder's result, whose bits above the low byte
// report errors.
int32_t VideoPlayH264(int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (core == nullptr || work == nullptr) {
        return -2;
    }
    core->currentFrameBuffer = nullptr;
    SFrameBufferSlot* slot = nullptr;
    for (SFrameBufferSlot& s : work->frameBufferSlot) {
        if (s.inUse == 0) {
            slot = &s;
            break;
        }
    }
    if (slot == nullptr) {
        return -2;
    }
    // Claimed before the decoder runs, so that no other search of the ring can pick the buffer
    // while it is being written.
    slot->inUse = 1;
    core->currentFrameBuffer = slot->buffer;
    if (slot->buffer == nullptr) {
        return -2;
    }
    const uint32_t result = H264DECExecute(core->H264WorkBuffer, slot->buffer);
    if ((result & ~0xFFu) != 0) {
        CustomOSReport("H264DECExecute error %d\n", static_cast<int32_t>(result & ~0xFFu));
    }
    // The decoder has kept the buffer, so its slot stays in use until VideoBufferReset or
    // VideoBufferForceReset releases it.
    if ((result & H264DEC_EXEC_BUFFER_TAKEN) != 0) {
        return static_cast<int32_t>(result);
    }
    // The buffer was not taken, so its slot is free again for the next call.
    for (SFrameBufferSlot& s : work->frameBufferSlot) {
        if (s.buffer == core->currentFrameBuffer) {
            s.inUse = 0;
            break;
        }
    }
    // Only the error part is passed on: a run without an error returns 0 here, whatever its low
    // status bits were.
    return static_cast<int32_t>(result & ~0xFFu);
}

// Hands each decoded picture to the sample callback in the order the decoder lists them. Returns 0
// once all are accepted, or -1 at the first refusal, which leaves the rest of the batch
// undelivered.
int32_t H264Dec_Output(void* output)
{
    const H264DecOutput* out = static_cast<const H264DecOutput*>(output);
    const int threadnum = *static_cast<const int32_t*>(out->userMemory);
    MP4DemuxCore* core = pDemuxCore(threadnum);
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (core == nullptr || work == nullptr) {
        return -1;
    }
    // Once output is stopped the pictures are dropped, yet the answer is success, so video_Output
    // still counts the call.
    if (core->OutputStopped == 1) {
        return 0;
    }
    for (int32_t i = 0; i < out->count; ++i) {
        const H264DecResult* picture = out->results[i];
        MP4DMXFW_UNIT& unit = core->OutputUnit;
        // The unit and its MediaInfo live in the core and are overwritten for the next picture, so
        // their contents hold only until the callback has answered for this one.
        unit = MP4DMXFW_UNIT{kUnitOutput, kMediaVideo, 0, 0, 0, 0, 0, 0, 1, &core->MediaInfo, threadnum};
        core->MediaInfo.buffer = static_cast<const uint8_t*>(picture->frameBuffer);
        core->MediaInfo.byteCount = static_cast<int32_t>(work->frameBufferSize);
        core->MediaInfo.pts = static_cast<int32_t>(picture->timeStamp);
        int32_t answer;
        // A busy answer repeats the same picture after a yield, which blocks the decoding thread
        // until the consumer has room. A missing callback counts as a refusal, so it ends the loop
        // instead of spinning.
        while ((answer = core->cbSample != nullptr ? core->cbSample(&unit, nullptr) : kCbRefused) == kCbBusy) {
            plat::YieldInWait();
        }
        plat::YieldProcessor();
        if (answer != kCbDone) {
            return -1;
        }
    }
    return 0;
}

// The function registered with the decoder. It checks the stream number, which must be 0 or 1,
// before H264Dec_Output uses it to look up the records.
int32_t video_Output(void* output)
{
    const H264DecOutput* out = static_cast<const H264DecOutput*>(output);
    const int32_t* number = out != nullptr ? static_cast<const int32_t*>(out->userMemory) : nullptr;
    if (number == nullptr || (*number != 0 && *number != 1)) {
        CustomOSReport("video_Output Error : Invalid Thread Number\n");
        return -1;
    }
    const int32_t result = H264Dec_Output(output);
    if (result == 0) {
        if (MEDIA_WORK* work = pMediaWork(*number)) {
            // Counts successful callbacks, not pictures: a batch of three adds 1.
            work->decodedFrames.fetch_add(1);
        }
    }
    return result;
}

// Releases the slot that holds this address and returns 1. An unknown buffer, or one already given
// back, changes nothing and returns 0.
int32_t VideoBufferReset(uint8_t* buffer, int threadnum)
{
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (work == nullptr) {
        return 0;
    }
    for (SFrameBufferSlot& s : work->frameBufferSlot) {
        if (s.inUse != 0 && s.buffer == buffer) {
            s.inUse = 0;
            return 1;
        }
    }
    return 0;
}

void VideoExit(int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr || core->HasVideo == 0) {
        return;
    }
    // The platform decoder keeps state of its own beside the work buffer: it is closed first, or the
    // demultiplexer's close, which comes after, would find no work buffer to close it through.
    H264DECClose(core->H264WorkBuffer);
    VideoCustomMemFree(core->H264WorkBuffer);
    core->H264WorkBuffer = nullptr;
    if (MEDIA_WORK* work = pMediaWork(threadnum)) {
        // The frame buffers go after the decoder is closed, as it may still hold them for
        // decoding. With the slots cleared too, a later VideoPlayH264 would meet a null buffer and
        // return -2 before decoding into freed memory.
        for (int32_t i = 0; i < kVideoEntries; ++i) {
            VideoCustomMemFree(work->frameBuffer[i]);
            work->frameBuffer[i] = nullptr;
            work->frameBufferSlot[i].inUse = 0;
            work->frameBufferSlot[i].buffer = nullptr;
        }
    }
    CustomOSReport("Video Shut down completed\n");
}

// Returns 0 if at least one frame buffer is free, else -2, the code VideoPlayH264 gives for a full
// ring. It reserves nothing; the slot is claimed only when decoding starts.
int32_t CheckVideoBuffer(int threadnum)
{
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (work == nullptr) {
        return -2;
    }
    for (const SFrameBufferSlot& s : work->frameBufferSlot) {
        if (s.inUse == 0) {
            return 0;
        }
    }
    return -2;
}

// Finds the slot by address among those in use. The -1 for no match is an index
// VideoBufferForceReset rejects, so the result can be passed straight on.
int32_t GetVideoFrameBufferIndex(uint8_t* buffer, int threadnum)
{
    MEDIA_WORK* work = pMediaWork(threadnum);
    for (int32_t i = 0; work != nullptr && i < kVideoEntries; ++i) {
        if (work->frameBufferSlot[i].inUse != 0 && work->frameBufferSlot[i].buffer == buffer) {
            return i;
        }
    }
    return -1;
}

// Releases by position without looking at the slot's state, so 1 means the index was valid, not
// that the buffer had been in use. The buffer pointer stays, ready for the next decode.
int32_t VideoBufferForceReset(int index, int threadnum)
{
    MEDIA_WORK* work = pMediaWork(threadnum);
    if (work == nullptr || index < 0 || index >= kVideoEntries) {
        return 0;
    }
    work->frameBufferSlot[index].inUse = 0;
    return 1;
}

}  // namespace ovra::video::for_cafe
