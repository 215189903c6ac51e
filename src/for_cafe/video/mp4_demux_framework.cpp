// The demux framework: a stream's core opened with its buffers and decoders, begun with the header
// pass and the video decoder, driven by play windows and jumps, ended with the rings drained, closed.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_memory.h"
#include "platform/h264/h264dec.h"
#include "platform/mp4/aacdec.h"

namespace ovra::video::for_cafe {

// Takes each of two streams from open to close around one core record, found by stream number
// through MP4DemuxCorePtr. The demultiplexer is driven by time windows and reaches back through
// the callbacks registered at open: nDemuxInput gives it the file's bytes, MP4DemuxOutput takes
// its samples into the core's rings and feeds the decoders. Open, begin, execute, end and close
// are meant to run in that order, since the video decoder is opened only after the header pass has
// found a video track. The header state saved in the core is what each execute starts from.
std::atomic<MP4DemuxCore*> MP4DemuxCorePtr[2] = {nullptr, nullptr};
// MP4DemuxOutput finds its stream by comparing the caller's handle with these entries, so a sample
// that arrives while its handle is not registered here is ignored.
void* MP4DemuxHandle[2] = {nullptr, nullptr};

namespace {

constexpr uint32_t kAlign = 1024;
// The end marker is not counted: a caller's list needs kParamCount + 1 entries, 11 in all.
constexpr int32_t kParamCount = 10;

CustomReportSink g_pReportSink = nullptr;
void* g_pReportContext = nullptr;

// The parameter list of the demultiplexer: the given values in their order, then this framework's
// output and input callbacks.
void Set_Demux_PARAM(MP4DemuxCore* core, MP4DMXMpoPARAMETER* list)
{
    // The list carries the addresses of the two callback records and of the flag bytes, so they
    // sit in the core, which lives until the close, and not in this function's frame.
    core->outputCallback = MP4DMXOutputCallback{&MP4DemuxOutput, &core->cbHandle};
    core->inputCallback = MP4DMXInputCallback{&nDemuxInput, &ullDemuxInputSize, core};
    const MP4DMXMpoPARAMETER values[kParamCount] = {
        {0, 0, 81004003, 0},
        {100, 0, 81004006, 0},
        {100, 0, 81004005, 0},
        {reinterpret_cast<uintptr_t>(&core->flagBytes[1]), 0, 81004000, 0},
        {reinterpret_cast<uintptr_t>(&core->flagBytes[0]), 0, 81004001, 0},
        {32768, 0, 81004010, 0},
        {32768, 0, 81004009, 0},
        {32768, 0, 81004014, 0},
        {reinterpret_cast<uintptr_t>(&core->outputCallback), 0, MP4DMX_PARAM_OUTPUT_CALLBACK, 0},
        {reinterpret_cast<uintptr_t>(&core->inputCallback), 0, MP4DMX_PARAM_INPUT_CALLBACK, 0},
    };
    std::memcpy(list, values, sizeof(values));
    // The end marker goes to index 10, right after the ten copied values.
    list[kParamCount] = MP4DMXMpoPARAMETER{0, 0, MP4DMX_PARAM_END, 0};
}

void ClearRings(MP4DemuxCore* core)
{
    // Zeros put both indices back to slot 0 and mark every slot free; the old sample pointers go
    // too, so the next read into a slot passes no previous buffer to the read callback.
    std::memset(&core->VideoSampleRing, 0, sizeof(core->VideoSampleRing));
    std::memset(&core->AudioSampleRing, 0, sizeof(core->AudioSampleRing));
}


// The read-ahead after the data ended: the input the demultiplexer asked for is read; 0, or 10.
int32_t nReadAhead(MP4DemuxCore* core, uint64_t offset, uint32_t length)
{
    if (length == 0) {
        return kFwOk;
    }
    // A request above the limit is cut, not refused: 40000 bytes asked for become a read of 32768.
    const int32_t answer = nReadThroughUnit(core, offset, length > kMaxHeaderRead ? kMaxHeaderRead : length);
    // No data counts as success here, because a read-ahead at the end of the movie may find
    // nothing left to read.
    return answer == kCbDone || answer == kCbNoData ? kFwOk : kFwFailed;
}

}  // namespace

void CustomOSReport(const char* format, ...)
{
    if (g_pReportSink == nullptr) {
        return;
    }
    // vsnprintf cuts a longer report to 511 characters and its terminator.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    g_pReportSink(g_pReportContext, text);
}

void SetCustomReportSink(CustomReportSink sink, void* context)
{
    g_pReportSink = sink;
    g_pReportContext = context;
}

void PrepareUnits(MP4DemuxCore* core, const MP4DMXFW_CtrlParam* ctrl)
{
    // The function pointers are copied, so the core keeps no pointer to the caller's control
    // record.
    core->cbRead = ctrl->cbSetMediaContainerData;
    core->cbSample = ctrl->cbGetMediaSampleData;
    core->ReadUnit.data = &core->readData;
    core->OutputUnit.data = &core->MediaInfo;
    core->ReadUnit.offset = 0;
    core->ReadUnit.reader = 0;
    core->OutputUnit.offset = 0;
    core->OutputUnit.reader = 0;
}

// The range test comes before the indexing because MP4DemuxOutput passes -1 here for a handle it
// does not know, and relies on getting null back.
MP4DemuxCore* pDemuxCore(int threadnum) { return threadnum >= 0 && threadnum < 2 ? MP4DemuxCorePtr[threadnum].load() : nullptr; }

int32_t nReadThroughUnit(MP4DemuxCore* core, uint64_t offset, uint32_t length)
{
    MP4DMXFW_UNIT& unit = core->ReadUnit;
    unit.unitType = kUnitRead;
    unit.mediaType = kMediaNone;
    unit.word2 = 0;
    unit.offset = static_cast<int64_t>(offset);
    unit.reader = 0;
    unit.sample0 = 0;
    unit.sample1 = 0;
    unit.flag = 1;
    unit.data = &core->readData;
    unit.threadnum = core->threadnum;
    // Cleared before the call, so that a callback which answers done without giving a buffer is
    // seen as a failure by nDemuxInput and not taken for the previous read's data.
    core->readData.buffer = nullptr;
    core->readData.length = length;
    // Without a read callback the answer is a refusal, which both nReadAhead and nDemuxInput turn
    // into a failure.
    if (core->cbRead == nullptr) {
        return kCbRefused;
    }
    return core->cbRead(&unit, nullptr);
}

int32_t nDemuxInput(void* context, uint64_t offset, uint32_t length, const uint8_t** data, uint32_t* got)
{
    MP4DemuxCore* core = static_cast<MP4DemuxCore*>(context);
    // A long request is served in part: for 50000 bytes at most 32768 are read, and *got tells the
    // demultiplexer how many it received.
    if (length > kMaxHeaderRead) {
        length = kMaxHeaderRead;
    }
    const int32_t answer = nReadThroughUnit(core, offset, length);
    // The end of the file is a successful read of 0 bytes; -1 is kept for real failures.
    if (answer == kCbNoData) {
        *data = nullptr;
        *got = 0;
        return 0;  // the end of the file
    }
    if (answer != kCbDone || core->readData.buffer == nullptr) {
        return -1;
    }
    *data = core->readData.buffer;
    *got = core->ReadUnit.reader < length ? core->ReadUnit.reader : length;
    return 0;
}

uint64_t ullDemuxInputSize(void* context)
{
    const MEDIA_WORK* work = pMediaWork(static_cast<MP4DemuxCore*>(context)->threadnum);
    return work != nullptr ? work->fileSize : 0;
}

int32_t MP4DMXFW_Open(void* /*heap*/, void** handle, int* size, int threadnum)
{
    // The size stays 0 on every failure; only a complete open reports kDemuxMemorySize, a fixed
    // figure that is not added up from the allocations below.
    if (size != nullptr) {
        *size = 0;
    }
    if (threadnum < 0 || threadnum > 1 || handle == nullptr) {
        return kFwFailed;
    }
    void* memory = VideoCustomMemAlloc(sizeof(MP4DemuxCore), kAlign);
    // Stored before the null test, so a failed allocation leaves null in the table and the later
    // calls find no core. Once the core exists, a failure further down leaves it in the table, and
    // MP4DMXFW_Close is what frees it with the buffers already made.
    MP4DemuxCorePtr[threadnum] = static_cast<MP4DemuxCore*>(memory);
    if (memory == nullptr) {
        CustomOSReport("MP4DemuxCore malloc Failed.\n");
        return kFwFailed;
    }
    // Every word starts cleared, so that VideoExit and Close after a failed open find nothing.
    MP4DemuxCore* core = new (memory) MP4DemuxCore{};
    core->threadnum = threadnum;
    core->H264BSBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kH264BSBufferSize, kAlign));
    core->H264HeaderBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kH264HeaderBufferSize, kAlign));
    core->AACOutBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kAACOutBufferSize, kAlign));
    core->AACBSBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kAACBSBufferSize, kAlign));
    core->AACWorkBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kAACWorkBufferSize, kAlign));
    core->AACFreqConvTmpL = static_cast<int16_t*>(VideoCustomMemAlloc(kAACFreqConvTmpSize, kAlign));
    core->AACFreqConvTmpR = static_cast<int16_t*>(VideoCustomMemAlloc(kAACFreqConvTmpSize, kAlign));
    core->AACOutRefBuffer = static_cast<uint8_t*>(VideoCustomMemAlloc(kAACOutRefBufferSize, kAlign));
    const struct {
        const void* p;
        const char* message;
    } buffers[] = {
        {core->H264BSBuffer, "MP4DemuxCorePtr[threadnum]->H264BSBuffer     malloc ERROR\n"},
        {core->H264HeaderBuffer, "MP4DemuxCorePtr[threadnum]->H264HeaderBuffer malloc ERROR\n"},
        {core->AACOutBuffer, "MP4DemuxCorePtr[threadnum]->AACOutBuffer     malloc ERROR\n"},
        {core->AACBSBuffer, "MP4DemuxCorePtr[threadnum]->AACBSBuffer      malloc ERROR\n"},
        {core->AACWorkBuffer, "MP4DemuxCorePtr[threadnum]->AACWorkBuffer    malloc ERROR\n"},
        {core->AACFreqConvTmpL, "MP4DemuxCorePtr[threadnum]->AACFreqConvTmpL  malloc ERROR\n"},
        {core->AACFreqConvTmpR, "MP4DemuxCorePtr[threadnum]->AACFreqConvTmpR  malloc ERROR\n"},
        {core->AACOutRefBuffer, "MP4DemuxCorePtr[threadnum]->AACOutRefBuffer  malloc ERROR\n"},
    };
    // All allocations have been tried by now; the first null one in table order is reported and
    // ends the open.
    for (const auto& b : buffers) {
        if (b.p == nullptr) {
            CustomOSReport("%s", b.message);
            return kFwFailed;
        }
    }
    // nMakeBlock reads this buffer as the frame before the current one when it converts the rate.
    // The end's drain can get there before any frame was kept, and then blends from silence.
    std::memset(core->AACOutRefBuffer, 0, kAACOutRefBufferSize);
    // The decoder's work area starts cleared, so that a close after a failed open finds it unopened.
    std::memset(core->AACWorkBuffer, 0, kAACWorkBufferSize);
    // The first-flags make MP4DemuxOutput collect samples before it feeds a decoder: at 30 frames
    // per second until the write index reaches 15, at 44100 Hz until it reaches 21 (44100 / 1024 =
    // 43, halved). VideoFirst also puts the parameter sets before the first access unit, and
    // AacRestart restarts the audio decoder before its next frame.
    core->VideoFirst = 1;
    core->AacRestart = 1;
    core->AudioFirst = 1;
    const int32_t aac = AACDECOpen(core->AACWorkBuffer);
    if (aac != 0) {
        CustomOSReport("AACDECOpen Failed. ret = %d\n", aac);
        return kFwFailed;
    }
    core->flagBytes[0] = 1;
    core->flagBytes[1] = 1;
    ClearRings(core);
    core->cbHandle = MP4DMX_CB_HANDLE{};
    MP4DMXMpoPARAMETER params[kParamCount + 1];
    Set_Demux_PARAM(core, params);
    const int32_t opened = MP4DMXOpen(params, handle, nullptr);
    if (opened != 0) {
        CustomOSReport("MP4DMXOpen Failed. ret = %d\n", opened);
        return kFwFailed;
    }
    core->cbHandle.word = 0;
    // The address of the caller's variable is kept, not the handle's value. nStreamOf reads
    // through it for each sample, so the variable must stay in place as long as the demultiplexer
    // can deliver.
    core->cbHandle.pHandle = handle;
    if (size != nullptr) {
        *size = kDemuxMemorySize;
    }
    return kFwOk;
}

int32_t MP4DMXFW_Begin(void* handle, MP4DMXFW_CtrlParam* ctrl, int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr || ctrl == nullptr) {
        return kFwFailed;
    }
    // The track flags must be cleared before the header pass: a HasVideo left from an earlier
    // begin would open the video decoder for a movie without video.
    core->profile = 0;
    core->level = 0;
    core->codedWidth = 0;
    core->codedHeight = 0;
    core->HasVideo = 0;
    core->HasAudio = 0;
    // With AacPrimed at 0 the first decoded audio frame is kept as the reference and not handed
    // out; its time becomes the pts of the next block.
    core->AacPrimed = 0;
    core->AudioPtsCarry = 0;
    core->DataEnded = 0;
    int32_t result = MP4DMXBegin(handle);
    if (result != 0) {
        CustomOSReport("MP4DMXBegin Failed. ret = %d\n", result);
        return kFwFailed;
    }
    result = MP4DMXFW_ExecuteForHeader(handle, ctrl, threadnum);
    if (result != 0) {
        CustomOSReport("MP4DMXFW_ExecuteForHeader Failed. ret = %d\n", result);
        return kFwFailed;
    }
    CustomOSReport("MP4DMXFW_ExecuteForHeader Success.\n");
    // MP4DMXFW_Open leaves H264WorkBuffer null, so VideoOpenH264 has to come before H264DECBegin,
    // which takes that pointer. An audio-only movie skips all three steps.
    if (core->HasVideo != 0) {
        if ((result = VideoOpenH264(threadnum)) != 0) {
            CustomOSReport("VideoOpenH264 Failed. ret = %d\n", result);
            return kFwFailed;
        }
        if ((result = H264DECBegin(core->H264WorkBuffer)) != 0) {
            CustomOSReport("H264DECBegin Failed. ret = %d\n", result);
            return kFwFailed;
        }
        if ((result = VideoInit(threadnum)) != 0) {
            CustomOSReport("VideoInit Failed. ret = %d\n", result);
            return kFwFailed;
        }
    }
    return kFwOk;
}

namespace {

// What one play call of a window came to: the demultiplexer wants header data (back to the resume
// point), wants the window called again, or the execute ends with *result.
enum class EWindow { HeaderRequest, Again, Done };

EWindow PlayWindow(MP4DemuxCore* core, MEDIA_WORK* work, void* handle, SHeaderState& state, uint64_t startMs,
                   uint64_t endMs, bool setSeekTime, int32_t* result)
{
    uint64_t time = startMs;
    uint64_t offset = 0;
    uint32_t length = 0;
    state.code = MP4DMXExecute(nullptr, 0, -1, 0, endMs, &time, &offset, &length, handle);
    // The request is saved for nReadHeaderInPlay. The code stays in state, and that is what sends
    // the loop of MP4DMXFW_Execute back through the header reader.
    if (state.code == MP4DMX_RET_READ_HEADER) {
        CustomOSReport("Header Read Request! from MP4DMXExecute\n");
        state.pendingOffset = offset;
        state.pendingLength = length;
        return EWindow::HeaderRequest;
    }
    if (work != nullptr) {
        work->demuxTime = static_cast<int32_t>(time);
        // Set for plain play only; in a jump nJump has already stored the position it reached.
        if (setSeekTime) {
            work->seekTime = static_cast<int32_t>(time);
        }
    }
    // Tested before the code: MP4DemuxOutput sets DataEnded and returns -1 when the read callback
    // has no more data, and the end of the movie must not be reported as a failed execute.
    if (core->DataEnded != 0) {
        *result = nReadAhead(core, offset, length);
        return EWindow::Done;
    }
    if (state.code < 0) {
        CustomOSReport("MP4DMXFW_Execute Failed. ret = %d\n", state.code);
        *result = kFwFailed;
        return EWindow::Done;
    }
    if (state.code == MP4DMX_RET_EXECUTE_NORMAL) {
        return EWindow::Again;
    }
    *result = nReadAhead(core, offset, length);
    return EWindow::Done;
}

// The jump up to its window: the demultiplexer restarted and moved to the position nearest *time
// (which receives the actual time), the decoders reset, the rings of a file movie cleared. 0 to go
// on with the window, 1 when header data is needed first, 10 on a failure.
int32_t nJump(MP4DemuxCore* core, MEDIA_WORK* work, void* handle, SHeaderState& state, uint64_t* time,
              uint64_t endMs)
{
    core->AudioPtsCarry = 0;
    core->AacPrimed = 0;
    // MP4DemuxOutput drops every sample while this is set, so nothing from the repositioning
    // enters the rings. The early returns leave it set; MP4DMXFW_Execute clears it on its next
    // round.
    core->OutputStopped = 1;
    int32_t result = MP4DMXEnd(handle);
    if (result != 0) {
        CustomOSReport("MP4DMX_Framework_End Failed. ret = %d\n", result);
        return kFwFailed;
    }
    if ((result = MP4DMXBegin(handle)) != 0) {
        CustomOSReport("MA_Framework_Begin Failed. ret = %d\n", result);
        return kFwFailed;
    }
    uint64_t offset = 0;
    uint32_t length = 0;
    state.code = MP4DMXExecute(nullptr, 1, -1, 0, endMs, time, &offset, &length, handle);
    // The caller reads the header and then repeats the whole jump, from the restart of the
    // demultiplexer on.
    if (state.code == MP4DMX_RET_READ_HEADER || state.code == MP4DMX_RET_FIND_HEADER) {
        CustomOSReport("Header Read Request! from MP4DMXExecute\n");
        state.pendingOffset = offset;
        state.pendingLength = length;
        return 1;
    }
    if (state.code != 0 && state.code != MP4DMX_RET_EXECUTE_NORMAL) {
        CustomOSReport("Dmx_mp4_execute Failed. ret = %d\n", state.code);
        return kFwFailed;
    }
    CustomOSReport("actual seek time : %d\n", static_cast<int32_t>(*time));
    if (work != nullptr) {
        work->timeOffset = static_cast<int32_t>(*time);
        work->seekTime = static_cast<int32_t>(*time);
    }
    core->AacRestart = 1;
    if (core->HasVideo != 0) {
        // Ended and begun again so that the decoder drops the pictures it holds from before the
        // jump.
        if ((result = H264DECEnd(core->H264WorkBuffer)) != 0) {
            CustomOSReport("Dec_m4avc_video_end Failed. ret = %d\n", result);
            return kFwFailed;
        }
        if ((result = H264DECBegin(core->H264WorkBuffer)) != 0) {
            CustomOSReport("Dec_m4avc_video_begin Failed. ret = %d\n", result);
            return kFwFailed;
        }
    }
    // The next access unit gets the parameter sets again and gives a new CtsBase, and both media
    // collect samples anew.
    core->VideoFirst = 1;
    core->AudioFirst = 1;
    // Clearing also takes the write indices to 0, from which the collecting tests in
    // MP4DemuxOutput count.
    if (core->FileMode != 0) {
        ClearRings(core);
    }
    core->OutputStopped = 0;
    return 0;
}

}  // namespace

int32_t MP4DMXFW_Execute(void* handle, MP4DMXFW_CtrlParam* ctrl, int mode, uint64_t startMs, uint64_t endMs,
                         int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    MEDIA_WORK* work = pMediaWork(threadnum);
    // An end before the start is refused because span is unsigned: 4000 - 5000 would wrap to a
    // huge window. Equal times pass and give a span of 0.
    if (core == nullptr || ctrl == nullptr || endMs < startMs) {
        return kFwFailed;
    }
    PrepareUnits(core, ctrl);
    // Every execute starts from the state the header pass saved; the state it ends in is not kept.
    SHeaderState state = core->header;
    uint64_t workPosition = 0;
    const uint64_t span = endMs - startMs;
    // A jump whose window the demultiplexer keeps answering "call again" for is run again from its
    // actual time a bounded number of times, then taken as complete.
    int32_t jumpRounds = 0;
    for (;;) {
        // Resume point: the header reader first while the header is not complete.
        if (state.code != MP4DMX_RET_EXECUTE_NORMAL && state.code != MP4DMX_RET_EXECUTE_WARNING) {
            // Only 1 lets the execute go on, with the code the reader left in state; 0, -1 and 10
            // become the execute's own result.
            const int32_t read = nReadHeaderInPlay(core, handle, &state, &workPosition);
            if (read != 1) {
                return read;
            }
        }
        // Registered before the demultiplexer runs, since MP4DemuxOutput discards samples whose
        // handle is not in the table.
        MP4DemuxHandle[threadnum] = handle;
        core->OutputStopped = 0;
        int32_t result = kFwOk;
        if (mode == 0) {
            // Both other outcomes loop, and state.code tells them apart: a header request goes
            // through the reader first, a normal code goes straight to the same window again.
            if (PlayWindow(core, work, handle, state, startMs, endMs, true, &result) == EWindow::Done) {
                return result;
            }
            continue;
        }
        // Any mode other than 0 is taken as a jump. The time is a copy, so a jump interrupted for
        // header data starts again from the position first asked for.
        uint64_t time = startMs;
        const int32_t jumped = nJump(core, work, handle, state, &time, endMs);
        if (jumped == 1) {
            continue;
        }
        if (jumped != 0) {
            return jumped;
        }
        // The window keeps its length but moves to where the jump landed: 10000 to 10500 asked
        // for, landing at 9600, plays 9600 to 10100. A further round jumps from 9600.
        startMs = time;
        endMs = time + span;
        const EWindow window = PlayWindow(core, work, handle, state, startMs, endMs, false, &result);
        // Only "again" answers count; the eighth one ends the jump as a success, while rounds
        // spent on header requests are not counted.
        if (window == EWindow::Done || (window == EWindow::Again && ++jumpRounds >= 8)) {
            return window == EWindow::Done ? result : kFwOk;
        }
    }
}

int32_t MP4DMXFW_End(void* handle, int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr) {
        return kFwFailed;
    }
    const int32_t result = MP4DMXEnd(handle);
    if (result != 0) {
        CustomOSReport("MP4DMXEnd Failed. ret = %d\n", result);
        return kFwFailed;
    }
    if (core->HasVideo == 0 && core->HasAudio == 0) {
        return kFwOk;
    }
    // Samples still in the rings are decoded and handed out here, so the video decoder may be
    // ended only after this.
    const int32_t drained = nDrainRings(core);
    if (drained != 0) {
        return drained;
    }
    if (core->HasVideo != 0) {
        const int32_t ended = H264DECEnd(core->H264WorkBuffer);
        if (ended != 0) {
            CustomOSReport("H264DECEnd Failed. ret = %d\n", ended);
            return kFwFailed;
        }
    }
    return kFwOk;
}

int32_t MP4DMXFW_Close(void* /*heap*/, void* handle, int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr) {
        return kFwOk;  // no core was made: nothing to close
    }
    int32_t result = 0;
    // The video decoder exists only if the header pass found video, and its work buffer is still
    // null if the begin stopped earlier.
    if (core->HasVideo != 0 && core->H264WorkBuffer != nullptr && (result = H264DECClose(core->H264WorkBuffer)) != 0) {
        CustomOSReport("H264DECClose Failed. ret = %d\n", result);
        return kFwFailed;
    }
    // AACDECClose works on AACWorkBuffer, so it must run before the buffers are freed. A failure
    // in any of the three closes returns with nothing freed and the core still in the table.
    if (core->AACWorkBuffer != nullptr && (result = AACDECClose(core->AACWorkBuffer)) != 0) {
        CustomOSReport("AACDECClose Failed. ret = %d\n", result);
        return kFwFailed;
    }
    if (handle != nullptr && (result = MP4DMXClose(handle, nullptr)) != 0) {
        CustomOSReport("MP4DMXClose Failed. ret = %d\n", result);
        return kFwFailed;
    }
    void* buffers[] = {core->H264BSBuffer,  core->H264HeaderBuffer, core->AACOutBuffer,    core->AACBSBuffer,
                       core->AACWorkBuffer, core->AACFreqConvTmpL,  core->AACFreqConvTmpR, core->AACOutRefBuffer};
    for (void* b : buffers) {
        VideoCustomMemFree(b);
    }
    // The core was built by placement new in raw memory, so its destructor is called by hand
    // before the memory goes back.
    core->~MP4DemuxCore();
    VideoCustomMemFree(core);
    // Nothing may reach the freed core through the tables.
    MP4DemuxCorePtr[threadnum] = nullptr;
    // Cleared only when it is the handle being closed; a stale entry could match a later handle of
    // the same value in nStreamOf.
    if (MP4DemuxHandle[threadnum] == handle) {
        MP4DemuxHandle[threadnum] = nullptr;
    }
    return kFwOk;
}

}  // namespace ovra::video::for_cafe
