// The platform layer of the movie player: the player object the engine's video player embeds (its
// threads, parameters, sound objects and status code) and the video module's control functions that
// start, pause, stop and close the play, video output and audio output threads of a movie. The
// threads and the control functions meet in the player-control record (media_work.h).
#pragma once
#include <atomic>
#include <cstdint>

#include "for_cafe/video/prefetch_file_reader.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

class CSoundDevice;
class CSoundStreamPlayer;
class CCafeSoundStreamset;

using CAFE_VIDEO_PREFETCH_PARAMETER = video::for_cafe::CAFE_VIDEO_PREFETCH_PARAMETER;

struct CAFE_VIDEO_MEMORY_PARAMETER {
    void* context;
    void* (*alloc)(void* context, uint32_t size, int32_t alignment);
    void (*free)(void* context, void* memory);
    void* userReadBuffer;
    uint32_t userReadBufferSize;
};

// The movie to open: a content file by name, or an image in memory (name null).
struct CAFE_PD_FILE_PARAM {
    const char* fileName;
    const void* image;
    uint32_t imageSize;
};

struct CAFE_VIDEOPLAYER_STATUS {
    uint8_t status;
    uint64_t timeUs;
    uint64_t framesShown;
};

struct CAFE_VIDEOPLAYER_VIDEO_INFO {
    const void* videoTrack;  // MP4DMXMpoMp4VideoTrackInf
    const void* audioTrack;  // MP4DMXMpoMp4AudioTrackInf
};

struct CAFE_VIDEOPLAYER_FRAME_INFO {
    void* image;
    void* colourBuffer;
};

// Platform status codes.
enum : uint32_t {
    kPdOpening = 0,
    kPdStartRequested = 1,
    kPdPlaying = 2,
    kPdPauseRequested = 3,
    kPdPaused = 4,
    kPdStopping = 5,
    kPdFinished = 6,
    kPdClosing = 7,
    kPdIdle = 8,
};

constexpr int32_t kNoJump = 0x7FFFFFFF;

class CCafePDVideoPlayerBase {
public:
    static constexpr uint32_t kThreadStackBytes = 4 * 1024 * 1024;
    static constexpr uint32_t kDisplayListBytes = 0x80000;
    static constexpr int32_t kThreadPriority = 16;

    plat::SThread videoThread{};
    plat::SThread audioThread{};
    plat::SThread playThread{};
    bool bThreadsHeld = false;  // threads made by an open and not yet joined
    void* pDemuxCore = nullptr;
    void* pPlayerCtl = nullptr;
    // Written by the main thread or the video output, read by the other threads.
    std::atomic<uint32_t> repeat{0};
    std::atomic<int32_t> reservedJumpTrigger{kNoJump};
    std::atomic<int32_t> reservedJumpPosition{kNoJump};
    // The reservations made so far (under the ring mutex with the two words above): a jump gives back
    // only the reservation it took, never one made while it was under way.
    std::atomic<uint32_t> reservedJumps{0};
    std::atomic<uint32_t> prebufferFrames{15};
    std::atomic<int32_t> lastFrameTime{0};
    // The video output's drawing: its context state, the render target (colour and depth) the frames
    // are drawn into, and the display list it records a frame's drawing into for the main thread.
    GX2ContextState* pContextState = nullptr;
    GX2ColorBuffer colourBuffer{};
    GX2DepthBuffer depthBuffer{};
    void* pDisplayList = nullptr;
    uint32_t displayListBytes = 0;
    std::atomic<uint32_t> recordedListBytes{0};  // 0: nothing recorded
    // Raised by the main thread to ask for a picture, cleared by the video output once answered.
    std::atomic<uint32_t> frameRequest{0};
    plat::SEvent frameReady{};
    plat::SEvent frameConsumed{};
    plat::SMutex ringMutex{};
    CAFE_VIDEO_MEMORY_PARAMETER memory{};
    void* demuxHeap = nullptr;
    CAFE_PD_FILE_PARAM file{};
    CAFE_VIDEO_PREFETCH_PARAMETER prefetch{};
    uint32_t audioOutputDevice = 0;  // 0 TV and GamePad, 1 TV, 2 GamePad
    float volume = 1.0f;
    CSoundDevice* pSoundDevice = nullptr;
    CSoundStreamPlayer* pSoundPlayer = nullptr;
    CCafeSoundStreamset* pSoundSet = nullptr;
    uint32_t soundIndex = 0;
    float savedMasterVolume = 1.0f;
    uint32_t statusCode = kPdIdle;
    bool bInitialised = false;
};

class CCafePDVideoPlayer : public CCafePDVideoPlayerBase {
public:
    CCafePDVideoPlayer() = default;
    virtual ~CCafePDVideoPlayer();
    CCafePDVideoPlayer(const CCafePDVideoPlayer&) = delete;
    CCafePDVideoPlayer& operator=(const CCafePDVideoPlayer&) = delete;

    bool Initialize(const CAFE_VIDEO_MEMORY_PARAMETER& memory, const CAFE_VIDEO_PREFETCH_PARAMETER& prefetch);
    void Term();
    void Reset() {}
    void MemorySettingReset(const CAFE_VIDEO_MEMORY_PARAMETER& memory) { this->memory = memory; }
    // Opens the movie and starts its threads; a movie still open is stopped and closed first.
    void Open(CAFE_PD_FILE_PARAM file, CCafeSoundStreamset* soundSet, uint32_t soundIndex, CSoundDevice* soundDevice,
              CSoundStreamPlayer* soundPlayer);
    void Close();
    void Start(bool repeat);
    void Pause();
    void Stop();
    void SetVolume(float volume);
    // The outputs the movie's sound goes to: 0 TV and GamePad, 1 TV, 2 GamePad; other values are
    // refused and the old one kept.
    bool bSetAudioOutputDevice(uint32_t device);
    void GetStatus(CAFE_VIDEOPLAYER_STATUS* out);
    void GetVideoDesc(CAFE_VIDEOPLAYER_VIDEO_INFO* out);
    bool ResetTarget();
    // The render target's colour and depth images go back to the player's memory, the GPU stand-in
    // told first: what it drew there and has not yet written to memory must not reach the memory's
    // next owner.
    void FreeTargetImages();
    bool GetVideoData(CAFE_VIDEOPLAYER_FRAME_INFO* out);
    // The wait for the video thread's answer to a frame request: false after the 330 ms time-out; true
    // at once when the video thread has ended (nothing more will be drawn).
    bool bAwaitFrameReady(const void* playerCtl);
    // The end of an answered frame request: the picture is given back and the video thread is waited
    // for until it has taken back its request (or ended), so that no request outlives the call that
    // made it.
    void ReleaseAnsweredFrame(const void* playerCtl);
};

}  // namespace ovra

namespace ovra::video::for_cafe {

// The current platform player (set by MainGlobalInit).
extern CCafePDVideoPlayerBase* PlayerPtr;

void MainGlobalInit(CCafePDVideoPlayerBase* player);
// The movie's threads that run now: its outputs and, from the open to the stop, its play thread.
uint32_t uiMovieThreadsLive();
// The same threads by their host ids (0 for one that has not begun yet), into ids (room for three);
// how many.
uint32_t uiMovieThreadIds(uint64_t* ids);
// A word that changes whenever the movie's threads move on (their states, queues and counts).
uint32_t uiMovieProgress();
void MainInit(CCafePDVideoPlayerBase* player);
void MainTerm(CCafePDVideoPlayerBase* player);
void MainOpenStream(CCafePDVideoPlayerBase* player);
void MainCloseStream(CCafePDVideoPlayerBase* player);
void MainGetPlayerCtl(CCafePDVideoPlayerBase* player);
void MainStartStream();
void MainPauseStream();
void MainAbortStream();
void MainSetAudioVolume();

// The play thread's entries (play_loop) and the video output thread's.
int MP4Play(int threadnum, void* player);
int MP4PlayInMemory(int threadnum, void* player);
int VideoOutputThread(int stream, void* player);
// The queue entries of stream 0 back to empty (pictures, audio blocks, both).
void VideoOutBufferInit();
void AudioOutBufferInit();
void OutBufferInit();

// The sound-stream track of a movie opened with a sound stream set.
int32_t InitSoundStream(CCafePDVideoPlayerBase* player);
void TermSoundStream(CCafePDVideoPlayerBase* player);
void StopSoundStream(CCafePDVideoPlayerBase* player);
void PauseSoundStream(CCafePDVideoPlayerBase* player);
void ResumeSoundStream(CCafePDVideoPlayerBase* player);
void ApplySoundVolume(CCafePDVideoPlayerBase* player);
int32_t GetSoundStreamPlayTime(CCafePDVideoPlayerBase* player);

}  // namespace ovra::video::for_cafe
