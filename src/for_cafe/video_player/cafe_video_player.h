// The engine's video player: one movie at a time from a video stream set, played by the embedded
// platform player on its play, video output and audio output threads. Every request returns at once
// (the ...Async calls turn into platform-player calls once its status allows them); the caller
// follows progress through GetStatus or waits with Sync, and takes each frame's picture as a texture
// element with GetNextFrameTexHandle. The raw handle offers the lower-level calls: the memory
// callbacks, the read-buffer record of the next open, reserved jumps, the audio output device and
// the open with an engine sound stream beside the movie.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video_player/video_streamset.h"
#include "gfx/resources/cafe_texctx_elem.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeSoundStreamset;
class CSoundDevice;
class CSoundStreamPlayer;
class IMemoryAllocator;

// The user read buffer and its size, then the prefetching reader's settings.
struct S_PD_VIDEO_PLAYER_INIT_PARAMS {
    void* userReadBuffer;
    uint32_t userReadBufferSize;
    CAFE_VIDEO_PREFETCH_PARAMETER prefetch;
};

struct S_PD_VIDEO_PLAYER_REESET_PARAMS {
    void* buffer;
    uint32_t size;
};

// The player's state (see the state names below) and the presentation time of the last frame shown.
struct S_VIDEO_PLAYER_STATUS {
    uint32_t status;
    uint32_t word;
    uint64_t playTimeUs;
};

// The prefetching reader's block size and count, filled blocks and its largest shortfalls.
struct S_PD_VIDEO_PLAYER_USER_BUFF_INFO {
    uint32_t words[5];
};

// Player states: idle (nothing open, also after a failed open), start requested, playing, pause
// requested, paused (also opened and ready to start), stopping, finished, opening, closing.
enum : uint32_t {
    kVideoIdle = 0,
    kVideoStartRequested = 1,
    kVideoPlaying = 2,
    kVideoPauseRequested = 3,
    kVideoPaused = 4,
    kVideoStopping = 5,
    kVideoFinished = 6,
    kVideoOpening = 8,
    kVideoClosing = 9,
};

class CCafeVideoPlayerBase {
public:
    static constexpr uint16_t kAllocTag = 19;
    // The engine pixel-format code of the frame element (8-bit RGBA, as the render target).
    static constexpr uint32_t kFramePixelFormat = 9;

    CCafeVideoPlayerBase(IMemoryAllocator* allocator, CCafeGraphicsDevice* graphics);
    virtual ~CCafeVideoPlayerBase();
    CCafeVideoPlayerBase(const CCafeVideoPlayerBase&) = delete;
    CCafeVideoPlayerBase& operator=(const CCafeVideoPlayerBase&) = delete;

    bool StartStreamAsyncInternal(char repeat);
    bool StopStreamAsync();
    bool PauseStreamAsync();
    bool ResumeStreamAsync();
    // Closes the open movie (stopping it first unless it has finished) and lets its stream set go;
    // always true.
    bool CloseStreamAsync();
    // Waits while the platform player is in a passing status (opening, start or pause requested,
    // stopping, closing); true.
    bool Sync();
    // As Sync, but false once more than timeoutUs microseconds of the clock have passed.
    bool Sync(uint64_t timeoutUs);
    // The element showing this frame's picture, or null (in the background, or before any picture).
    S_CAFE_TEXCTX_ELEM* GetNextFrameTexHandle();

    // The platform status code, read afresh.
    uint32_t uiPlatformCode();
    CCafePDVideoPlayer& Platform() { return m_Platform; }

protected:
    IMemoryAllocator* m_pAllocator;
    CCafeGraphicsDevice* m_pGraphics;
    CVideoStreamset* m_pStreamset = nullptr;
    S_CAFE_TEXCTX_ELEM m_Frame{};
    uint32_t m_uiTextureBytes = 0;  // 0 until the frame texture is built for this movie
    uint8_t m_byRepeat = 0;
    CCafePDVideoPlayer m_Platform;
};

class CCafeVideoPlayer : public CResource, public CCafeVideoPlayerBase {
public:
    // A new player with one reference, or null when the allocator (null: the engine system's) is
    // not safe, memory runs out, or the platform player cannot make its display list.
    static CCafeVideoPlayer* CreateVideoPlayer(CCafeGraphicsDevice* graphics, CSoundDevice* sound,
                                               const S_PD_VIDEO_PLAYER_INIT_PARAMS* params, IMemoryAllocator* allocator);
    void InterRelease() override;
    // Opens stream streamIndex of the set without a sound stream (the last argument is not used);
    // false for a null set, while a movie is open, or for a stream the set does not hold.
    bool OpenStreamAsync(CVideoStreamset* set, uint32_t streamIndex, int32_t unused);
    // Starts the opened movie once it is ready (both arguments are not used).
    bool StartStreamAsync(uint32_t = 0, uint32_t = 0) { return StartStreamAsyncInternal(0); }
    bool GetStatus(S_VIDEO_PLAYER_STATUS* out);
    uint32_t GetStatus();
    // Volume 0.0 to 1.0; false outside.
    bool SetVolume(float volume);
    bool GetUserBuffInfo(S_PD_VIDEO_PLAYER_USER_BUFF_INFO* out);

private:
    CCafeVideoPlayer(IMemoryAllocator* allocator, CCafeGraphicsDevice* graphics, CSoundDevice* sound);
    ~CCafeVideoPlayer() override;
    bool OpenInternal(CVideoStreamset* set, uint32_t streamIndex, CCafeSoundStreamset* soundSet, uint32_t soundIndex,
                      CSoundStreamPlayer* soundPlayer);

    CSoundDevice* m_pSound;
    CAFE_VIDEO_MEMORY_PARAMETER m_Memory{};
    uint32_t m_uiAudioOutputDevice = 0;

    friend class CCafeRawVideoPlayer;
};

// A one-word handle on a player, for the lower-level calls.
class CCafeRawVideoPlayer {
public:
    explicit CCafeRawVideoPlayer(CCafeVideoPlayer* player) : m_pPlayer(player) {}

    // The memory callbacks the platform player allocates through (the context is the player):
    // zero-filled, aligned blocks of the player's allocator.
    static void* Allocate(void* context, uint32_t size, int32_t alignment);
    static void Deallocate(void* context, void* memory);

    // The read-buffer record the next open hands the platform player.
    S_PD_VIDEO_PLAYER_REESET_PARAMS GetResetParam() const;
    void Reset(const S_PD_VIDEO_PLAYER_REESET_PARAMS& params);
    // Reserves a jump to position once decoding passes triggerPosition (both ms of movie time); the
    // pictures restart after more than prebufferFrames (clamped to 1..28) are decoded.
    void Seek(int32_t position, int32_t triggerPosition, uint32_t prebufferFrames);
    // The outputs of the movie's sound from the next open (0 TV and GamePad, 1 TV, 2 GamePad; other
    // values change nothing); the previous device.
    uint32_t SetAudioOutputDevice(uint32_t device);
    // Opens with an engine sound stream played beside the movie, whose play time paces it.
    bool OpenStreamAsync(CVideoStreamset* set, uint32_t streamIndex, CCafeSoundStreamset* soundSet,
                         uint32_t soundIndex, CSoundStreamPlayer* soundPlayer);

private:
    CCafeVideoPlayer* m_pPlayer;
};

}  // namespace ovra
