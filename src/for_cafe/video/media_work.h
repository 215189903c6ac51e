// The play loop's work record of one movie stream (MEDIA_WORK) and the control words of the player
// that the decoding reads. The play loop that owns them comes later; until then a driver (the tests)
// fills what the decoding needs and plays the role of the sample callback.
#pragma once
#include <cstdint>

#include "for_cafe/video/mp4_demux_types.h"

namespace ovra::video::for_cafe {

constexpr int32_t kMovieStreams = 2;
constexpr int32_t kVideoEntries = 30;
constexpr int32_t kAudioEntries = 300;
constexpr int32_t kEmptyPts = 0x7FFFFFFF;

struct SVideoEntry {
    int32_t pts;
    uint8_t* frame;
    uint32_t frameAux;
    int32_t ready;
};

struct SAudioEntry {
    int32_t pts;
    uint32_t size;
    int32_t ready;
};

struct SFrameBufferSlot {
    int32_t inUse;
    uint8_t* buffer;
};

struct MEDIA_WORK {
    int32_t videoRead;
    int32_t videoWrite;
    int32_t audioRead;
    int32_t audioWrite;
    SVideoEntry video[kVideoEntries];
    SAudioEntry audio[kAudioEntries];
    MP4DMXFW_CtrlParam ctrlParam;
    int32_t videoInputEnded;
    int32_t audioInputEnded;
    int32_t draining;
    int32_t videoSeen;
    int32_t audioSeen;
    int32_t timeOffset;
    int32_t demuxTime;
    int32_t seekTime;
    int32_t wholeFile;
    const uint8_t* fileImage;
    int32_t readerReady;
    uint8_t* headerBuffer;
    uint32_t headerBufferSize;
    uint32_t fileSize;
    // The decoder's frame buffers.
    uint32_t frameBufferSize;
    SFrameBufferSlot frameBufferSlot[kVideoEntries];
    uint8_t* frameBuffer[kVideoEntries];
    uint32_t decodedFrames;
    // Rings of raw sample bytes.
    uint8_t* videoDataRing;
    uint32_t videoDataRingSize;
    uint32_t videoDataWrite;
    uint8_t* audioDataRing;
    uint32_t audioDataRingSize;
    uint32_t audioDataWrite;
    int32_t needPcmBuffers;
    int32_t lateFrame;
    int32_t audioRate;
};

// Stream i's work record once its play thread has started, else null.
extern MEDIA_WORK* MediaWorkPtr[kMovieStreams];
inline MEDIA_WORK* pMediaWork(int i) { return i >= 0 && i < kMovieStreams ? MediaWorkPtr[i] : nullptr; }

// The words of the player's control block the decoding reads.
struct PLAYER_CTL {
    int32_t stopDecode;  // set when playing is aborted: access units are submitted, not decoded
};
extern PLAYER_CTL PlayerCtl;

}  // namespace ovra::video::for_cafe
