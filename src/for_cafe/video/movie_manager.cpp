// The movie manager: its memory and video player, the movie table's files opened through a stream-set
// header, the state word's transitions, the modal play, the frame drawing, the waits and seeking.
#include "for_cafe/video/movie_manager.h"

#include <cstdio>
#include <new>

#include "core/file/game_file_a.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_critical_section.h"
#include "core/system/cafe_system.h"
#include "core/system/exclusive_safe_memory_allocator.h"
#include "for_cafe/video/movie_table.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_2d_types.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_render_state.h"
#include "platform/kernel/os_byte_order.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/platform_startup.h"
#include "sound/engine/sound_device.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/event_record.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

namespace {

// The manager is constructed in this static storage by placement new, so releasing it runs the
// destructor by hand and frees nothing. s_pInstance is non-null exactly from CreateMovieManager to
// ReleaseMovieManager.
alignas(CMovieManager) unsigned char s_aStorage[sizeof(CMovieManager)];
CMovieManager* s_pInstance = nullptr;
ovra::IMemoryAllocator* s_pMemoryHeap = nullptr;

// Movies 51 to 54 get a buffer of their own sized from their file, and they alone can be sought
// with ReservePlayFromOffsetD. The others share m_pFileBuffer.
constexpr int32_t kFirstPreloaded = 51;
constexpr int32_t kLastPreloaded = 54;
constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;
// The frames of a second at the display's rate, for the open's give-up count.
constexpr uint32_t kFramesPerSecond = 60;

ovra::IMemoryAllocator* pGlobalAllocator()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// Where the movie memory lives: the installed movie heap, else the engine system's allocator.
ovra::IMemoryAllocator* pMovieMemoryAllocator()
{
    return s_pMemoryHeap != nullptr ? s_pMemoryHeap : pGlobalAllocator();
}

// The empty frame's clear: colour, depth and stencil of every target, to opaque black and depth 1.0.
constexpr uint32_t kEmptyFrameClearFlags = 63;
constexpr uint32_t kEmptyFrameColour = 255;

}  // namespace

CMovieManager* CMovieManager::GetInstance() { return s_pInstance; }

void CMovieManager::SetMemoryHeap(ovra::IMemoryAllocator* heap) { s_pMemoryHeap = heap; }

// The result is a bit mask of pad buttons that Loop tests each frame. Each wider choice contains
// the narrower ones: 0xF002 holds both 0x0002 and 0x2000, and 0xFC3F holds all of 0xF002.
// CANCEL_ALL has no case of its own and takes the default, as does an unknown value. With 0, Loop
// skips the button test, so the movie cannot be cancelled there.
uint32_t CMovieManager::uiCancelMask(int32_t cancelType)
{
    switch (cancelType) {
    case CANCEL_NONE:
        return 0;
    case CANCEL_START:
        return 0x0002;
    case CANCEL_A:
        return 0x2000;
    case CANCEL_BUTTONS:
        return 0xF002;
    default:
        return 0xFC3F;
    }
}

// Eight tag bytes and six big-endian 32-bit words make 8 + 6 * 4 = 32 bytes, so the whole array is
// written. Open passes an uninitialised one and relies on that.
void CMovieManager::BuildStreamsetHeader(uint8_t (&header)[32])
{
    const uint8_t magic[8] = {'G', '1', 'V', 'S', '0', '0', '0', '0'};
    for (uint32_t i = 0; i < 8; ++i) {
        header[i] = magic[i];
    }
    StoreBigEndian(header + 8, 4, 32);
    StoreBigEndian(header + 12, 4, 24);
    StoreBigEndian(header + 16, 4, 0);
    StoreBigEndian(header + 20, 4, 1);
    StoreBigEndian(header + 24, 4, 0);
    StoreBigEndian(header + 28, 4, 0);
}

CMovieManager* CMovieManager::CreateMovieManager()
{
    g_StandInJournal.Record("CMovieManager::CreateMovieManager");
    if (s_pInstance != nullptr) {
        return s_pInstance;
    }
    s_pInstance = new (s_aStorage) CMovieManager();
    // Without the movie memory the manager stays uninitialised: every movie is skipped.
    if (s_pInstance->bTakeMemory()) {
        // The player is built on m_pAllocator, which exists only once bTakeMemory has succeeded.
        // IsInitialized() looks at this player pointer alone, so a null answer here also leaves
        // the manager uninitialised, with its memory held until ReleaseMovieManager.
        ovra::S_PD_VIDEO_PLAYER_INIT_PARAMS params{};
        params.prefetch.uiInitialPrefetchBlocks = 32;
        s_pInstance->m_pPlayers[0] = ovra::CCafeVideoPlayer::CreateVideoPlayer(
            ovra::CCafeGraphicsDevice::GetGraphicsDevice(), ovra::CSoundDevice::pGetSoundDevice(), &params,
            s_pInstance->m_pAllocator);
    }
    return s_pInstance;
}

// Takes everything or nothing: all four requests are made first and then checked together, and a
// failure hands back whatever was obtained through ReleaseMemory.
bool CMovieManager::bTakeMemory()
{
    ovra::IMemoryAllocator* global = pMovieMemoryAllocator();
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (global == nullptr || system == nullptr) {
        return false;
    }
    // The source is remembered before the first request because ReleaseMemory frees through it,
    // even after a partial failure. SetMemoryHeap may install another heap in the meantime, and
    // the blocks must go back to the one they came from.
    m_pMemory = global;
    const ovra::S_MEM_ALLOC_INFO tag = ovra::MakeAllocInfo(CMovieManager::kAllocTag);
    m_pPool = global->Align(kPoolBytes, 1024, tag);
    m_pFileBuffer = global->Align(kFileBufferBytes, 1024, tag);
    m_pCriticalSection = system->CreateCriticalSection();
    m_pAllocatorBlock = global->Align(sizeof(ovra::CExclusiveSafeMemoryAllocator), 16, tag);
    if (m_pPool == nullptr || m_pFileBuffer == nullptr || m_pCriticalSection == nullptr || m_pAllocatorBlock == nullptr) {
        ReleaseMemory();
        return false;
    }
    // The allocator object sits in its own block and manages the pool under the critical section,
    // so it depends on all three resources taken above.
    m_pAllocator = new (m_pAllocatorBlock) ovra::CExclusiveSafeMemoryAllocator(m_pCriticalSection);
    if (!m_pAllocator->Init(m_pPool, kPoolBytes, 4, 4, 16)) {
        ReleaseMemory();
        return false;
    }
    return true;
}

// Accepts any mix of null and taken resources, and clears each field so that a second call does
// nothing. The allocator goes first, while its pool, its own block and its critical section still
// exist; the critical section goes last.
void CMovieManager::ReleaseMemory()
{
    ovra::IMemoryAllocator* global = m_pMemory;
    if (m_pAllocator != nullptr) {
        m_pAllocator->Term();
        m_pAllocator->~CExclusiveSafeMemoryAllocator();
        m_pAllocator = nullptr;
    }
    if (global != nullptr) {
        // The loop runs over the addresses of the fields, so that writing null through the pointer
        // clears the member itself and not a copy.
        for (void** block : {&m_pPool, &m_pFileBuffer, &m_pAllocatorBlock}) {
            if (*block != nullptr) {
                global->Free(*block);
                *block = nullptr;
            }
        }
    }
    m_pMemory = nullptr;
    if (m_pCriticalSection != nullptr) {
        ovra::bReleaseResource(m_pCriticalSection);
        m_pCriticalSection = nullptr;
    }
}

void CMovieManager::ReleaseMovieManager()
{
    g_StandInJournal.Record("CMovieManager::ReleaseMovieManager");
    if (s_pInstance == nullptr) {
        return;
    }
    // The player must go before ReleaseMemory, since it was created with the allocator that call
    // destroys.
    if (s_pInstance->m_pPlayers[0] != nullptr) {
        ovra::bReleaseResource(s_pInstance->m_pPlayers[0]);
        s_pInstance->m_pPlayers[0] = nullptr;
    }
    s_pInstance->ReleaseMemory();
    s_pInstance->~CMovieManager();
    s_pInstance = nullptr;
}

// Does nothing at all while the hold is set. The kind is only recorded; no decision here depends
// on it.
void CMovieManager::InitializeManager(int32_t kind, int32_t withSprite, uint32_t spriteSetting)
{
    g_StandInJournal.Record("CMovieManager::InitializeManager", kind, withSprite, static_cast<int32_t>(spriteSetting));
    if (m_uiHold != 0) {
        return;
    }
    m_uiHomeLock = 0;
    if (IsInitialized()) {
        Term();
    }
    m_uiFlags = 0;
    m_uiPlayerIndex = 0;
    if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance()) {
        home->IncRefLock();
        m_uiHomeLock = 1;
    }
    m_uiSpriteFlag = static_cast<uint32_t>(withSprite);
    // The state becomes 1 even when there is no video player, which is why the other methods test
    // IsInitialized() as well as the state.
    m_nState = kStateInitialised;
    m_uiCancelMask = 0;
    if (withSprite != 0) {
        // One sprite object is constructed at the first use and serves every later movie. Term
        // destroys its contents and drops the pointer, but the object itself lives on.
        static CQuorSprite s_movieSprite;
        m_pSprite = &s_movieSprite;
        if (m_pSprite->bCreateAsMovie(spriteSetting)) {
            m_pSprite->bAddToManager();
            m_pSprite->SetVisible(1);
        }
    }
}

// No field of the manager holds the preload buffer: the player's reset record is the only place it
// is kept, so it is read back from there. m_uiPreloaded must still describe the movie that owns
// the buffer, so callers clear it only after this call. The shared file buffer is never freed
// here, as it belongs to ReleaseMemory.
void CMovieManager::FreePreloadBuffer()
{
    if (m_pPlayers[0] == nullptr) {
        return;
    }
    ovra::CCafeRawVideoPlayer raw(m_pPlayers[0]);
    const ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS record = raw.GetResetParam();
    if (m_uiPreloaded != 0 && record.buffer != nullptr && record.buffer != m_pFileBuffer) {
        if (ovra::IMemoryAllocator* global = pGlobalAllocator()) {
            // PrepareFileBuffer takes this buffer from the engine's allocator and not from the
            // movie heap, so it must be freed there too.
            global->Free(record.buffer);
        }
    }
    // The player is left with an empty record, so that it no longer names freed memory and a
    // repeated call finds nothing to free.
    raw.Reset(ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{nullptr, 0});
}

// Chooses the buffer the player gets for this movie. The file is opened only for its size; nothing
// is read into the buffer here. Open must set m_uiPreloaded for the new id first, because it
// selects the branch. No failure is reported: a preloaded movie whose file or memory is
// unavailable gets an empty record.
void CMovieManager::PrepareFileBuffer(int32_t id)
{
    ovra::CCafeRawVideoPlayer raw(m_pPlayers[0]);
    ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS record = raw.GetResetParam();
    CAFile file;
    if (m_uiPreloaded != 0) {
        if (record.buffer != nullptr && record.buffer != m_pFileBuffer) {
            if (ovra::IMemoryAllocator* global = pGlobalAllocator()) {
                global->Free(record.buffer);
            }
        }
        record = ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{nullptr, 0};
        if (file.bOpenToRead(movie_table::kMovieFiles[id], 0, FILE_DIR_CONTENT, 0, 0)) {
            // The size is capped, so a file of 200000000 bytes gets a buffer of 104857600 and a
            // smaller one gets exactly its own size.
            const uint32_t size = file.dwGetSize() < kPreloadLimit ? file.dwGetSize() : kPreloadLimit;
            ovra::IMemoryAllocator* global = pGlobalAllocator();
            void* buffer = global != nullptr && size > 0 ? global->Align(size, 1024, ovra::MakeAllocInfo(CMovieManager::kAllocTag)) : nullptr;
            if (buffer != nullptr) {
                record = ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{buffer, size};
            }
            file.bClose();
        }
    } else if (file.bOpenToRead(movie_table::kMovieFiles[id], 0, FILE_DIR_CONTENT, 0, 0)) {
        // The same cap for the shared buffer, which is 2097152 bytes: the record gives the part
        // the file fills, up to that limit.
        const uint32_t size = file.dwGetSize() < kFileBufferBytes ? file.dwGetSize() : kFileBufferBytes;
        record = ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{m_pFileBuffer, size};
        file.bClose();
    }
    raw.Reset(record);
}

void CMovieManager::PresentEmptyFrame()
{
    ovra::CSoundDevice* sound = ovra::CSoundDevice::pGetSoundDevice();
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device == nullptr) {
        // Without a display the sound still takes its step.
        if (sound != nullptr) {
            sound->Present();
        }
        return;
    }
    // A frame someone has open is ended for the empty one and begun again after it.
    const bool rendering = device->isRendering();
    if (rendering) {
        device->EndRendering(0);
    }
    // When the device refuses the frame, the present below still runs, and with it the sound's
    // step.
    if (device->BeginRendering(kEmptyFrameClearFlags, kEmptyFrameColour, 1.0f, 0)) {
        device->EndRendering(0);
    }
    // The sound's work step goes with the present, so that it keeps running while the stream opens.
    device->Present(sound, nullptr);
    if (rendering) {
        // Clear flags of 0 ask for no clearing; the caller just finds a frame open again, as it
        // left one.
        device->BeginRendering(0, 0, 1.0f, 0);
    }
}

bool CMovieManager::Open(int32_t id, int32_t cancelType, const CREGION* region)
{
    g_StandInJournal.Record("CMovieManager::Open", id, cancelType);
    // A number outside the table is refused, never used as an index.
    if (!IsInitialized() || m_uiHold != 0 || id < 0 || id >= static_cast<int32_t>(kMovieCount)) {
        return false;
    }
    // Close would stop a playing movie too, and each of these returns early when there is nothing
    // to do. After them no earlier command is pending on the player.
    Stop();
    Close();
    Wait();
    uint8_t header[32];
    BuildStreamsetHeader(header);
    char name[256];
    std::snprintf(name, sizeof(name), "%s", movie_table::kMovieFiles[id]);
    ovra::CByteArrayInputStream in;
    in.Open(header, 0, sizeof(header));
    ovra::CVideoStreamset* set = ovra::CVideoStreamset::CreateVideoStreamset(&in, name, pGlobalAllocator());
    m_nSeekCountdown = 0;
    // Set before PrepareFileBuffer, which reads it, and after Close, which needed the value of the
    // previous movie.
    m_uiPreloaded = id >= kFirstPreloaded && id <= kLastPreloaded ? 1 : 0;
    PrepareFileBuffer(id);
    // Empty frames until the player takes the stream; a player that keeps refusing it is given up
    // after kOpenGiveUpMs of frames, and the program's closing ends the wait too.
    const int64_t start = OSGetTime();
    bool bOpened = false;
    // The stream is offered before the limits are checked, so there is at least one attempt. Two
    // limits apply and the first reached ends the wait: 10000 ms of system time, or 600 empty
    // frames, since 600 * 1000 equals 10000 * 60. A missing stream set leaves at once.
    for (uint32_t frames = 0;; ++frames) {
        bOpened = set != nullptr && m_pPlayers[0]->OpenStreamAsync(set, 0, 0);
        const int64_t waitedMs = OSTicksToMilliseconds(OSGetTime() - start);
        if (bOpened || CheckExitGame() || set == nullptr || frames * 1000 >= kOpenGiveUpMs * kFramesPerSecond
            || waitedMs >= kOpenGiveUpMs) {
            break;
        }
        PresentEmptyFrame();
    }
    if (set != nullptr) {
        // The reference made here is given back whether or not the player took the stream.
        ovra::bReleaseResource(set);
    }
    if (!bOpened) {
        // A duel movie's whole-file buffer goes back at once: the movie is not open, so no Close
        // would free it, and the next movie's buffer record would take its place.
        FreePreloadBuffer();
        m_uiPreloaded = 0;
        return false;
    }
    // These fields change only on success. After a failed open, m_nMovie, the cancel mask and the
    // region still hold the previous movie's values.
    m_nMovie = id;
    m_nState = kStateReady;
    m_uiCancelMask = uiCancelMask(cancelType);
    m_region = region != nullptr ? *region : CREGION(0, 0, kScreenWidth, kScreenHeight);
    return true;
}

// Needs an open movie. One that is playing or paused is stopped first, so calling this again
// restarts it from the beginning and does not resume it.
void CMovieManager::Play()
{
    census::Updated("CMovieManager");
    g_StandInJournal.Record("CMovieManager::Play");
    if (!IsInitialized() || m_nState < kStateReady) {
        return;
    }
    if (m_nState >= kStatePlaying) {
        Stop();
    }
    // Opening is asynchronous and may still be running when Open returns, so it is waited for
    // before the start is requested.
    WaitWithErrorViewer();
    m_pPlayers[0]->StartStreamAsync();
    m_nState = kStatePlaying;
    // The stream starts from its beginning. The status read last belongs to the movie played before,
    // which may have ended by itself with its play time still in it; until the first frame refreshes
    // the status, the position is this movie's start, not that movie's end.
    m_status.playTimeUs = 0;
}

// Playing or paused goes back to open, so Play can start the same movie again. The state drops
// before the last wait, which may present frames, so code that asks for it meanwhile already sees
// the movie as not playing.
void CMovieManager::Stop()
{
    if (!IsInitialized() || m_nState < kStatePlaying) {
        return;
    }
    Wait();
    m_pPlayers[0]->StopStreamAsync();
    m_nState = kStateReady;
    m_status.playTimeUs = 0;
    WaitWithErrorViewer();
}

void CMovieManager::Close()
{
    // Counted before the checks, so a call that closes nothing counts too, including the one each
    // accepted Open makes.
    ++m_uiCloseCount;
    if (!IsInitialized() || m_nState < kStateReady) {
        return;
    }
    Stop();
    Wait();
    m_pPlayers[0]->CloseStreamAsync();
    WaitWithErrorViewer();
    m_nState = kStateInitialised;
    // Freed only after the close has completed, because the player holds this buffer for as long
    // as the stream is open.
    FreePreloadBuffer();
}

void CMovieManager::Term()
{
    g_StandInJournal.Record("CMovieManager::Term");
    if (!IsInitialized()) {
        return;
    }
    if (m_pSprite != nullptr) {
        m_pSprite->bRemoveFromManager();
        m_pSprite->Destroy();
        m_pSprite = nullptr;
    }
    // Term goes on only with a player present. Stop and Close do nothing when no movie is open, so
    // it may be called in any state.
    Stop();
    Close();
    m_nState = kStateNone;
    m_uiPlayerIndex = 0;
    m_uiCancelMask = 0;
    m_nMovie = -1;
    // Close returns early when the state is below 2, for instance after Render has read status 0,
    // and then leaves the preload buffer alone. This call frees it in that case and finds an empty
    // record otherwise.
    FreePreloadBuffer();
    m_uiPreloaded = 0;
    // The lock count is lowered only when m_uiHomeLock says a lock is held. The flag is cleared
    // below, so a second Term does not lower it again.
    if (m_uiHomeLock != 0) {
        if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance()) {
            home->DecRefLock();
        }
    }
    m_uiHold = 0;
    m_uiSeekOrigin = 0;
    m_nSeekCountdown = 0;
    m_uiHomeLock = 0;
}

// Works only from the playing state. Wait lets the previous command finish before the next is
// given. The pause itself is not waited for, so it may still be pending on return; the next
// command waits for it.
void CMovieManager::Pause()
{
    ++m_uiPauseCount;
    if (!IsInitialized() || m_nState != kStatePlaying) {
        return;
    }
    Wait();
    m_pPlayers[0]->PauseStreamAsync();
    m_nState = kStatePaused;
}

void CMovieManager::Resume()
{
    ++m_uiResumeCount;
    if (!IsInitialized() || m_nState != kStatePaused) {
        return;
    }
    Wait();
    m_pPlayers[0]->ResumeStreamAsync();
    m_nState = kStatePlaying;
}

// Blocks until the player has finished its pending work, with rendering held meanwhile. Nothing is
// updated or presented during this, unlike in WaitWithErrorViewer.
void CMovieManager::Wait()
{
    if (!IsInitialized()) {
        return;
    }
    g_WindowSystem.RenderHold();
    m_pPlayers[0]->Sync();
    g_WindowSystem.RenderRelease();
}

void CMovieManager::WaitWithErrorViewer()
{
    if (!IsInitialized()) {
        return;
    }
    g_WindowSystem.RenderHold();
    // Whenever Sync reports that the work is not finished, one round of error, pad and HOME
    // updates and a present keeps the program responsive. There is no limit on the rounds, and if
    // the first Sync succeeds no frame is presented.
    while (!m_pPlayers[0]->Sync(1000)) {
        if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
            errors->Update();
        }
        if (CCafePadManager* pads = CCafePadManager::pGetInstance()) {
            pads->Update();
        }
        if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance()) {
            home->Update();
        }
        PresentForCafeWithSetViewport(1);
    }
    g_WindowSystem.RenderRelease();
}

// The loop ends when m_nState falls below playing, which Render brings about from the player's
// status. A paused movie keeps it running. If nothing is playing, one scene is still drawn and the
// result is 0.
int32_t CMovieManager::Loop()
{
    int32_t result = 0;
    if (!IsInitialized()) {
        result = 1;
    } else {
        for (;;) {
            DefaultRenderScene();
            // Tested before the state, so a press in the very frame the movie ends still gives 1;
            // Stop then has nothing left to do.
            if (m_uiCancelMask != 0 && g_WindowSystem.is_pad_trigger(m_uiCancelMask) != 0) {
                Stop();
                result = 1;
                break;
            }
            if (m_nState < kStatePlaying) {
                break;
            }
        }
    }
    g_StandInJournal.Record("CMovieManager::Loop", result);
    return result;
}

void CMovieManager::Render()
{
    g_StandInJournal.Record("CMovieManager::Render");
    if (!IsInitialized() || m_nState < kStatePlaying) {
        return;
    }
    m_pPlayers[0]->GetStatus(&m_status);
    // Status 6 leaves the movie open, so Play can start it again; status 0 drops to the state
    // without an open movie. Any other value keeps the state. The frame below is still fetched and
    // drawn in the call that notices the change.
    if (m_status.status == 6) {
        m_nState = kStateReady;
    } else if (m_status.status == 0) {
        m_nState = kStateInitialised;
    }
    ovra::S_CAFE_TEXCTX_ELEM* frame = m_pPlayers[0]->GetNextFrameTexHandle();
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (frame == nullptr || device == nullptr || !device->Begin2D()) {
        return;
    }
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_RGB, nullptr);
    device->SetTexture(0, frame);
    // The region holds a position and a size, while the rectangle wants two corners: x 100, y 50,
    // width 640, height 360 become 100, 50, 740, 410.
    const ovra::S_INT_RECT area{m_region.x, m_region.y, m_region.x + m_region.width, m_region.y + m_region.height};
    device->Draw2DSpriteInternal(area, ovra::S_FLOAT_RECT{0.0f, 0.0f, 1.0f, 1.0f}, ovra::S_RGBA8{255, 255, 255, 255}, 0.0f);
    device->End2D();
    // The second overlay is drawn before the first. Each is made visible just for its draw and
    // hidden again, so outside this loop they stay hidden. Without a video frame the function has
    // already returned and they are not drawn.
    for (CQuorSprite* overlay : {m_pOverlay[1], m_pOverlay[0]}) {
        if (overlay != nullptr) {
            overlay->SetVisible(1);
            overlay->ManagedDrawToOffScreen();
            overlay->SetVisible(0);
        }
    }
    // Unbinds the video frame, so that no later draw picks it up from slot 0.
    device->SetTexture(0, nullptr);
}

// This is the play position and not the movie's length. It is as fresh as the last Render, which
// reads the status; between frames it does not move.
uint64_t CMovieManager::GetDuration() const
{
    return m_nState == kStatePlaying || m_nState == kStatePaused ? m_status.playTimeUs : 0;
}

// Microseconds to milliseconds, rounded down: 12345678 gives 12345.
uint32_t CMovieManager::GetDurationByMS() const { return static_cast<uint32_t>(GetDuration() / 1000); }

bool CMovieManager::ReservePlayFromOffsetD(uint32_t positionMs, uint32_t)
{
    if (!IsInitialized() || m_nState < kStateReady || m_uiPreloaded == 0) {
        return false;
    }
    // The flag is down while the countdown and origin change and is raised last, so
    // IsWaitChangeVideo reports the seek once its data is complete. A new request simply replaces
    // one still under way.
    m_uiFlags &= ~kFlagSeek;
    m_nSeekCountdown = 8;
    const uint32_t now = GetDurationByMS();
    // With the movie at 20000 ms and a target of 45000, the player is given 45000, 20066 and 4,
    // and the origin kept for UpdateMovieShiftD is 20000.
    ovra::CCafeRawVideoPlayer(m_pPlayers[0]).Seek(static_cast<int32_t>(positionMs), static_cast<int32_t>(now + 66), 4);
    m_uiSeekOrigin = now;
    m_uiFlags |= kFlagSeek;
    return true;
}

// Decides when a seek counts as done. The first eight calls after a request only count down; the
// ninth is the first to compare positions.
void CMovieManager::UpdateMovieShiftD()
{
    if ((m_uiFlags & kFlagSeek) == 0) {
        return;
    }
    if (m_nSeekCountdown > 0) {
        --m_nSeekCountdown;
        return;
    }
    const uint32_t now = GetDurationByMS();
    // The smaller value is taken from the larger because the type is unsigned. From an origin of
    // 20000, both 45000 and 18500 end the wait, while 20900 does not. Ordinary playback also moves
    // the position, so a seek shorter than a second still ends once the movie has played far
    // enough from the origin.
    const uint32_t moved = now > m_uiSeekOrigin ? now - m_uiSeekOrigin : m_uiSeekOrigin - now;
    if (moved >= 1000) {
        m_uiFlags &= ~kFlagSeek;
    }
}
