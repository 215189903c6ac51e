// Least body of the engine's video player, until it is built over the platform movie player of
// for_cafe/video/ (whose play loop, output threads and frame drawing stand): the player and its raw
// handle with the calls the movie manager makes of them, over the real video stream sets
// (video_streamset.h). Opening a stream fails unless a test clip has been set (SetTestClip); an
// accepted clip then plays for its length on the system clock (the stepped clock follows the pumped
// frames), reports its play time and status (0 no stream, 2 opened, 4 playing or paused, 6 stopped or
// ended) and hands out a blank frame (the graphics device's default texture) while it plays. No sound
// is made. The issue that builds the player replaces it in place.
#pragma once
#include "core/system/resource.h"
#include "for_cafe/video_player/video_streamset.h"

#include <cstdint>

namespace ovra {

struct S_CAFE_TEXCTX_ELEM;

class CCafeGraphicsDevice;
class CSoundDevice;
class IInputStream;
class IMemoryAllocator;

struct S_PD_VIDEO_PLAYER_INIT_PARAMS {
    uint32_t words[8];
};

struct S_PD_VIDEO_PLAYER_REESET_PARAMS {
    void* buffer;
    uint32_t size;
};

struct S_VIDEO_PLAYER_STATUS {
    uint32_t status;
    uint32_t word;
    uint64_t playTimeUs;
};

class CCafeVideoPlayerBase : public CResource {
public:
    bool CloseStreamAsync();
    S_CAFE_TEXCTX_ELEM* GetNextFrameTexHandle();
    bool PauseStreamAsync();
    bool ResumeStreamAsync();
    bool StopStreamAsync();
    void Sync() {}
    bool Sync(uint64_t) { return true; }

protected:
    // The play position in ms, ended clips set to status 6.
    uint32_t uiPlayMs();

    CCafeGraphicsDevice* m_pGraphics = nullptr;
    IMemoryAllocator* m_pAllocator = nullptr;
    CVideoStreamset* m_pStreamset = nullptr;
    uint32_t m_uiStatus = 0;
    bool m_bPaused = false;
    int64_t m_llStart = 0;       // clock of play position 0
    int64_t m_llPausedAt = 0;
    uint32_t m_uiLengthMs = 0;
    S_PD_VIDEO_PLAYER_REESET_PARAMS m_reset{};
    int32_t m_seek[3] = {};

    friend class CCafeRawVideoPlayer;
};

class CCafeVideoPlayer : public CCafeVideoPlayerBase {
public:
    static CCafeVideoPlayer* CreateVideoPlayer(CCafeGraphicsDevice* graphics, CSoundDevice* sound,
                                               const S_PD_VIDEO_PLAYER_INIT_PARAMS* params, IMemoryAllocator* allocator);
    void InterRelease() override;
    bool GetStatus(S_VIDEO_PLAYER_STATUS* status);
    bool OpenStreamAsync(CVideoStreamset* streamset, uint32_t stream, int32_t);
    int32_t StartStreamAsync();

    // The test variant: streams are accepted and play for lengthMs; 0 refuses them (the default).
    static void SetTestClip(uint32_t lengthMs);
    // Streams opened so far (accepted or not), for tests.
    static uint32_t uiGetOpenTries();

private:
    CCafeVideoPlayer() = default;
    ~CCafeVideoPlayer() override;
};

// A one-word handle on a player.
class CCafeRawVideoPlayer {
public:
    explicit CCafeRawVideoPlayer(CCafeVideoPlayer* player) : m_pPlayer(player) {}
    S_PD_VIDEO_PLAYER_REESET_PARAMS GetResetParam() const { return m_pPlayer->m_reset; }
    void Reset(const S_PD_VIDEO_PLAYER_REESET_PARAMS& params) { m_pPlayer->m_reset = params; }
    // Records {from, target, steps clamped to 1..28}; the least player moves there at once.
    void Seek(int32_t targetMs, int32_t fromMs, uint32_t steps);

private:
    CCafeVideoPlayer* m_pPlayer;
};

}  // namespace ovra
