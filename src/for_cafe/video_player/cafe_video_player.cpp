// Least body of the engine's video player: a test clip played on the system clock.
#include "for_cafe/video_player/cafe_video_player.h"

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "platform/kernel/os_byte_order.h"
#include "platform/kernel/os_time.h"

#include <atomic>
#include <cstring>
#include <new>

namespace ovra {

namespace {

std::atomic<uint32_t> g_uiTestClipMs{0};
std::atomic<uint32_t> g_uiOpenTries{0};
constexpr uint16_t kVideoTag = 40;

int64_t llNowMs() { return OSTicksToMilliseconds(OSGetTime()); }

}  // namespace

void CCafeVideoPlayer::SetTestClip(uint32_t lengthMs) { g_uiTestClipMs = lengthMs; }
uint32_t CCafeVideoPlayer::uiGetOpenTries() { return g_uiOpenTries.load(); }

CCafeVideoPlayer* CCafeVideoPlayer::CreateVideoPlayer(CCafeGraphicsDevice* graphics, CSoundDevice*,
                                                      const S_PD_VIDEO_PLAYER_INIT_PARAMS*, IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(sizeof(CCafeVideoPlayer), MakeAllocInfo(kVideoTag));
    if (block == nullptr) {
        return nullptr;
    }
    CCafeVideoPlayer* player = new (block) CCafeVideoPlayer();
    player->m_pGraphics = graphics;
    player->m_pAllocator = allocator;
    WithSystemLock([player] { player->SetRefCount(1); });
    return player;
}

CCafeVideoPlayer::~CCafeVideoPlayer() { CloseStreamAsync(); }

void CCafeVideoPlayer::InterRelease()
{
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CCafeVideoPlayer();
    allocator->Free(this);
}

bool CCafeVideoPlayer::OpenStreamAsync(CVideoStreamset* streamset, uint32_t, int32_t)
{
    ++g_uiOpenTries;
    const uint32_t length = g_uiTestClipMs.load();
    if (m_uiStatus != 0 || streamset == nullptr || length == 0) {
        return false;
    }
    AddRefResource(streamset);
    m_pStreamset = streamset;
    m_uiLengthMs = length;
    m_uiStatus = 2;
    m_bPaused = false;
    m_llStart = llNowMs();
    return true;
}

int32_t CCafeVideoPlayer::StartStreamAsync()
{
    if (m_uiStatus != 2 && m_uiStatus != 6) {
        return -1;
    }
    m_uiStatus = 4;
    m_bPaused = false;
    m_llStart = llNowMs();
    return 0;
}

uint32_t CCafeVideoPlayerBase::uiPlayMs()
{
    if (m_uiStatus != 4) {
        return m_uiStatus == 6 ? m_uiLengthMs : 0;
    }
    const int64_t now = m_bPaused ? m_llPausedAt : llNowMs();
    const int64_t played = now - m_llStart;
    if (played >= m_uiLengthMs) {
        m_uiStatus = 6;
        return m_uiLengthMs;
    }
    return played < 0 ? 0 : static_cast<uint32_t>(played);
}

bool CCafeVideoPlayer::GetStatus(S_VIDEO_PLAYER_STATUS* status)
{
    const uint32_t ms = uiPlayMs();
    *status = S_VIDEO_PLAYER_STATUS{m_uiStatus, 0, uint64_t{ms} * 1000};
    return true;
}

bool CCafeVideoPlayerBase::CloseStreamAsync()
{
    if (m_pStreamset != nullptr) {
        bReleaseResource(m_pStreamset);
        m_pStreamset = nullptr;
    }
    m_uiStatus = 0;
    m_bPaused = false;
    return true;
}

S_CAFE_TEXCTX_ELEM* CCafeVideoPlayerBase::GetNextFrameTexHandle()
{
    uiPlayMs();  // a clip at its end has ended
    if (m_uiStatus != 4 || m_bPaused || m_pGraphics == nullptr) {
        return nullptr;
    }
    return m_pGraphics->pGetDefaultTexture();
}

bool CCafeVideoPlayerBase::PauseStreamAsync()
{
    if (m_uiStatus != 4 || m_bPaused) {
        return false;
    }
    m_llPausedAt = llNowMs();
    m_bPaused = true;
    return true;
}

bool CCafeVideoPlayerBase::ResumeStreamAsync()
{
    if (m_uiStatus != 4 || !m_bPaused) {
        return false;
    }
    m_llStart += llNowMs() - m_llPausedAt;
    m_bPaused = false;
    return true;
}

bool CCafeVideoPlayerBase::StopStreamAsync()
{
    if (m_uiStatus != 4) {
        return false;
    }
    m_uiStatus = 6;
    m_bPaused = false;
    return true;
}

void CCafeRawVideoPlayer::Seek(int32_t targetMs, int32_t fromMs, uint32_t steps)
{
    m_pPlayer->m_seek[0] = fromMs;
    m_pPlayer->m_seek[1] = targetMs;
    m_pPlayer->m_seek[2] = static_cast<int32_t>(steps < 1 ? 1 : (steps > 28 ? 28 : steps));
    if (m_pPlayer->m_uiStatus == 4) {
        const int64_t now = m_pPlayer->m_bPaused ? m_pPlayer->m_llPausedAt : llNowMs();
        m_pPlayer->m_llStart = now - targetMs;
    }
}

}  // namespace ovra
