// The demux framework of the movie player: per stream a core record holding the decoders' buffers,
// the sample rings, the tracks' information and the header-reading state, and the operations the
// play loop drives it with (open, begin with the header pass, play windows and jumps, end, close).
#pragma once
#include <atomic>
#include <cstdint>

#include "for_cafe/video/mp4_demux_types.h"
#include "platform/mp4/mp4dmx.h"

namespace ovra::video::for_cafe {

constexpr uint32_t kVideoSampleSlots = 30;
constexpr uint32_t kAudioSampleSlots = 300;
constexpr uint32_t kH264BSBufferSize = 9375008;
constexpr uint32_t kH264BSBufferUsable = 9375000;
constexpr uint32_t kH264HeaderBufferSize = 9216;
constexpr uint32_t kAACOutBufferSize = 32768;
constexpr uint32_t kAACBSBufferSize = 1600;
constexpr uint32_t kAACWorkBufferSize = 31808;
constexpr uint32_t kAACFreqConvTmpSize = 4096;
constexpr uint32_t kAACOutRefBufferSize = 4096;
constexpr uint32_t kMaxHeaderRead = 32768;
constexpr int32_t kOutputRate = 48000;
constexpr uint32_t kMaxAudioChannels = 2;
// What MP4DMXFW_Open reports as the stream's memory.
constexpr int32_t kDemuxMemorySize = 9434048;

struct SVideoSampleRing {
    uint32_t read;
    uint32_t write;
    const uint8_t* data[kVideoSampleSlots];
    uint32_t time[kVideoSampleSlots];
    uint32_t size[kVideoSampleSlots];
    uint32_t busy[kVideoSampleSlots];
    int32_t cts[kVideoSampleSlots];
};

struct SAudioSampleRing {
    uint32_t read;
    uint32_t write;
    const uint8_t* data[kAudioSampleSlots];
    uint32_t time[kAudioSampleSlots];
    uint32_t size[kAudioSampleSlots];
    uint32_t busy[kAudioSampleSlots];
    uint32_t spare[kAudioSampleSlots];
};

// The handle the demultiplexer hands back to the output callback.
struct MP4DMX_CB_HANDLE {
    uint32_t videoTrackId;
    uint32_t audioTrackId;  // 0: none
    void** pHandle;         // the caller's demultiplexer-handle variable
    uint32_t word;
};

// The header-reading state the header pass saves for every later execute.
struct SHeaderState {
    int32_t code;
    int32_t startCode;
    uint32_t pendingLength;
    uint64_t pendingOffset;
    int32_t opening;
    int32_t continuing;
};

struct MP4DemuxCore {
    SVideoSampleRing VideoSampleRing;
    SAudioSampleRing AudioSampleRing;
    uint8_t* H264BSBuffer;
    uint8_t* H264HeaderBuffer;
    uint8_t* H264WorkBuffer;
    uint8_t* currentFrameBuffer;
    int32_t* userMemory;  // points at threadnum
    int32_t threadnum;
    uint32_t codedWidth;
    uint32_t codedHeight;
    uint32_t profile;
    uint32_t level;
    int32_t VideoFirst;
    uint32_t HeaderLength;
    int32_t CtsBase;
    uint8_t* AACOutBuffer;
    uint8_t* AACBSBuffer;
    uint8_t* AACWorkBuffer;
    int16_t* AACFreqConvTmpL;
    int16_t* AACFreqConvTmpR;
    uint8_t* AACOutRefBuffer;
    int32_t AudioFirst;
    int32_t audioRateInUse;
    int32_t channelsInUse;
    int32_t AacRestart;
    int32_t AudioPtsCarry;
    int32_t AacPrimed;
    MP4DMX_CB_HANDLE cbHandle;
    MP4DMXOutputCallback outputCallback;
    MP4DMXInputCallback inputCallback;
    uint8_t flagBytes[2];
    MP4DMXFW_UNIT ReadUnit;
    SReadData readData;
    MP4DMXFW_UNIT OutputUnit;
    SMediaInfo MediaInfo;
    MP4DMXFW_Callback cbRead;
    MP4DMXFW_Callback cbSample;
    SHeaderState header;
    int32_t HasVideo;
    int32_t HasAudio;
    MP4DMXMpoMp4VideoTrackInf videoTrack;
    MP4DMXMpoMp4AudioTrackInf audioTrack;
    MP4DMXAvcConfig avcConfig;
    int32_t DataEnded;
    uint32_t DurationMs;
    int32_t OutputStopped;
    int32_t FileMode;
};

// Stream i's core (set by MP4DMXFW_Open on the play thread, kept after close until the next open;
// the main thread's status reads it while the play thread runs).
extern std::atomic<MP4DemuxCore*> MP4DemuxCorePtr[2];
// Stream i's demultiplexer handle, registered at every execute that reaches the demultiplexer.
extern void* MP4DemuxHandle[2];

// Copies the two callbacks into the core, points the units at their records and clears their
// offsets and reader words (at the start of the header pass and of every execute).
void PrepareUnits(MP4DemuxCore* core, const MP4DMXFW_CtrlParam* ctrl);

// The core of a stream number, null outside 0 and 1 or before open.
MP4DemuxCore* pDemuxCore(int threadnum);

int32_t MP4DMXFW_Open(void* heap, void** handle, int* size, int threadnum);
int32_t MP4DMXFW_Begin(void* handle, MP4DMXFW_CtrlParam* ctrl, int threadnum);
int32_t MP4DMXFW_ExecuteForHeader(void* handle, MP4DMXFW_CtrlParam* ctrl, int threadnum);
// mode 0: play [startMs, endMs); mode 3: jump to the position nearest startMs and play a window as
// long from there.
int32_t MP4DMXFW_Execute(void* handle, MP4DMXFW_CtrlParam* ctrl, int mode, uint64_t startMs, uint64_t endMs,
                         int threadnum);
int32_t MP4DMXFW_End(void* handle, int threadnum);
int32_t MP4DMXFW_Close(void* heap, void* handle, int threadnum);

// ---- header reading ----
// The index of a demultiplexer code's name in the trace table (the unknown name for any other).
int32_t getReturnValue(int32_t code);
const char* pcReturnValueName(int32_t code);
// The information dumps of the debug report, one line per field.
void printHeaderInfo(MP4DMXMpoMp4HeaderInf* info);
void printTrackInfo(MP4DMXMpoMp4TrackInf* info);
void printVideoTrackInfo(MP4DMXMpoMp4VideoTrackInf* info);
void printAudioTrackInfo(MP4DMXMpoMp4AudioTrackInf* info);
// The header reader in its playing form, from the given state: 0 (data ended, or a code that names
// no next step), -1 (a new video codec), 10 (failure), or 1 when the header is complete and the
// execute goes on with state->code.
int32_t nReadHeaderInPlay(MP4DemuxCore* core, void* handle, SHeaderState* state, uint64_t* workPosition);
// One read through the read callback into the core's read unit: the callback's answer.
int32_t nReadThroughUnit(MP4DemuxCore* core, uint64_t offset, uint32_t length);

// ---- sample routing and audio decoding ----
int32_t MP4DemuxOutput(MP4DMXMpoDATA* data, int32_t trackId, void* handle);
int32_t SMPiFreq2Index(int32_t rate);
// The drain of MP4DMXFW_End: 0, -1 or 10.
int32_t nDrainRings(MP4DemuxCore* core);
// The demultiplexer's reads of the file, through the core's read unit.
int32_t nDemuxInput(void* context, uint64_t offset, uint32_t length, const uint8_t** data, uint32_t* got);
// The movie's size as the stream's work record holds it (0 when not known).
uint64_t ullDemuxInputSize(void* context);

// ---- H.264 driving ----
int32_t VideoOpenH264(int threadnum);
int32_t set_parameters(int size, void* memory, void** userMemory, int threadnum);
int32_t VideoInit(int threadnum);
int32_t VideoPlayH264(int threadnum);
int32_t video_Output(void* output);
int32_t H264Dec_Output(void* output);
int32_t VideoBufferReset(uint8_t* buffer, int threadnum);
void VideoExit(int threadnum);
int32_t CheckVideoBuffer(int threadnum);
int32_t GetVideoFrameBufferIndex(uint8_t* buffer, int threadnum);
int32_t VideoBufferForceReset(int index, int threadnum);

// The movie player's debug report: prints nothing unless a sink is set (tests read it).
void CustomOSReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
using CustomReportSink = void (*)(void* context, const char* text);
void SetCustomReportSink(CustomReportSink sink, void* context);

}  // namespace ovra::video::for_cafe
