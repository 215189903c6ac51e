// The play loop's work record of one movie stream (MEDIA_WORK) and the player-control record
// (PLAYER_CTL) through which the control functions, the play thread, the output threads and the
// final-mix callbacks meet. The words one thread writes and another polls are atomics: ring indices
// and ready flags publish with release and are read with acquire, the rest keep the default order.
#pragma once
#include <atomic>
#include <cstdint>

#include "for_cafe/video/mp4_demux_types.h"

namespace ovra::video::for_cafe {

constexpr int32_t kMovieStreams = 2;
constexpr int32_t kVideoEntries = 30;
constexpr int32_t kAudioEntries = 300;
constexpr int32_t kEmptyPts = 0x7FFFFFFF;

using AWord = std::atomic<int32_t>;
using AUWord = std::atomic<uint32_t>;

struct SVideoEntry {
    AWord pts;
    uint8_t* frame;  // written before ready is set, read after it is seen
    uint32_t frameAux;
    AWord ready;
};

struct SAudioEntry {
    AWord pts;
    uint32_t size;
    AWord ready;
};

struct SFrameBufferSlot {
    AWord inUse;  // cleared by the video output when it gives a shown frame back
    uint8_t* buffer;
};

struct MEDIA_WORK {
    AWord videoRead;
    AWord videoWrite;
    AWord audioRead;
    AWord audioWrite;
    SVideoEntry video[kVideoEntries];
    SAudioEntry audio[kAudioEntries];
    MP4DMXFW_CtrlParam ctrlParam;
    AWord videoInputEnded;
    AWord audioInputEnded;
    AWord draining;
    AWord videoSeen;
    AWord audioSeen;
    AWord timeOffset;
    AWord demuxTime;
    AWord seekTime;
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
    std::atomic<uint32_t> decodedFrames;  // counted by the decoder, read by the video output
    // Rings of raw sample bytes.
    uint8_t* videoDataRing;
    uint32_t videoDataRingSize;
    uint32_t videoDataWrite;
    uint8_t* audioDataRing;
    uint32_t audioDataRingSize;
    uint32_t audioDataWrite;
    int32_t needPcmBuffers;
    AWord lateFrame;
    AWord audioRate;
    // The PCM rings the final mix plays (one channel each, 300 blocks of frameBytes).
    int16_t* pcmLeft;
    int16_t* pcmRight;
    AUWord mixTick;
    AUWord mixTickSeen;
    AWord mixState;
    uint32_t frameBytes;
    uint32_t pcmRingBytes;
    AUWord padFrameBytes;
    AWord silencePadded;
    uint32_t frameSamples;
    AUWord mixFrame;
};

// Stream i's work record once its play thread has started, else null. The play thread sets it as it
// starts while the main thread's frames read it (the stepped clock's progress word).
extern std::atomic<MEDIA_WORK*> MediaWorkPtr[kMovieStreams];
inline MEDIA_WORK* pMediaWork(int i) { return i >= 0 && i < kMovieStreams ? MediaWorkPtr[i].load() : nullptr; }

// The player-control record: one word per field (two, one per stream number, for the first three).
struct PLAYER_CTL {
    AWord started[kMovieStreams];    // the movie is prebuffered; the output threads wait for it
    AWord videoDone[kMovieStreams];  // the video output has finished
    AWord audioDone[kMovieStreams];  // the audio output has finished
    AWord baseTime;                  // wall-clock ms at which the presentation clock stood at 0
    AWord prebuffering;              // presentation waits for enough decoded data
    AWord seekDisplay;               // show the head frame at once, without timing
    AWord framesShown;
    AWord abortRequest;
    AWord stepRequest;  // 0 play, 3 jump
    AWord pauseState;   // 0 start asked, 1 pause asked, 2 paused, 3 running
    AWord audioStarted;
    AWord waitStart;
    AWord lastPts;
    AWord state;       // the control state
    AWord stopDecode;  // set when playing is aborted: access units are submitted, not decoded
    AWord volumeChanged;
    // Set when the movie's threads are started, cleared by each output thread as it returns: the play
    // thread frees nothing they read while they still run.
    AWord videoLive;
    AWord audioLive;
    // The host ids (ThreadCurrentId) of the play thread and the two outputs, each set by its thread as
    // it starts (0 before): what a test that steps the clock waits for by identity.
    std::atomic<uint64_t> playThreadId;
    std::atomic<uint64_t> videoThreadId;
    std::atomic<uint64_t> audioThreadId;
};
extern PLAYER_CTL PlayerCtl;

// Control states.
enum : int32_t {
    kCtlInitialised = 0,
    kCtlOpening = 1,
    kCtlDecoding = 2,
    kCtlPauseRequested = 3,
    kCtlPaused = 4,
    kCtlPlaying = 5,
    kCtlJumping = 6,
    kCtlStopping = 7,
    kCtlFinished = 8,
    kCtlClosing = 9,
    kCtlClosed = 10,
};

// Whether stream work record w's picture or audio queue is full: the entry to be written next is
// still waiting for its output.
inline bool bQueueFull(const MEDIA_WORK* w)
{
    return w->video[w->videoWrite.load(std::memory_order_acquire)].ready.load(std::memory_order_acquire) != 0
           || w->audio[w->audioWrite.load(std::memory_order_acquire)].ready.load(std::memory_order_acquire) != 0;
}

// Every word of the control record back to 0.
void ResetPlayerCtl();

}  // namespace ovra::video::for_cafe
