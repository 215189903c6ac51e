// The engine's video player over the embedded platform player: creation with its memory callbacks
// and prefetch settings, the open from a stream set (a stream held in memory or a file to stream
// from), the control requests checked against the platform status, the status mapping, the waits,
// the volume, and the frame texture built over the player's render target.
#include "for_cafe/video_player/cafe_video_player.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/prefetch_file_reader.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"

namespace ovra {

namespace {

// The player state of each platform status code 0 to 6; 8 reads idle, every other code closing.
constexpr uint8_t kStateOfCode[7] = {kVideoOpening, kVideoStartRequested, kVideoPlaying, kVideoPauseRequested,
                                     kVideoPaused,  kVideoStopping,       kVideoFinished};

uint32_t uiStateOfCode(uint32_t code)
{
    // The bound keeps the index inside the seven-entry table: code 4 gives kVideoPaused, while 7
    // falls through and reads kVideoClosing.
    if (code < 7) {
        return kStateOfCode[code];
    }
    return code == kPdIdle ? kVideoIdle : kVideoClosing;
}

// Codes the platform player passes through on its way to a settled one.
bool isPassingCode(uint32_t code)
{
    // The first test takes every code up to kPdStartRequested as one range, so it relies on the
    // numeric order of the codes. Playing, paused, finished and idle end a wait.
    return code <= kPdStartRequested || code == kPdPauseRequested || code == kPdStopping || code == kPdClosing;
}

// Multiplying before dividing keeps the microseconds; dividing first would leave whole seconds.
int64_t llNowUs() { return OSGetTime() * 1000000 / kTicksPerSecond; }

}  // namespace

// ---- base ----

CCafeVideoPlayerBase::CCafeVideoPlayerBase(IMemoryAllocator* allocator, CCafeGraphicsDevice* graphics)
    : m_pAllocator(allocator), m_pGraphics(graphics)
{
    // The device is held by a reference until the destructor. The allocator is only pointed to,
    // and must outlive the player because InterRelease frees the player's own block through it.
    AddRefResource(graphics);
}

CCafeVideoPlayerBase::~CCafeVideoPlayerBase()
{
    bReleaseResource(m_pGraphics);
    m_pGraphics = nullptr;
}

// Nothing is cached, so two calls in a row may see different codes as the movie's threads move on.
// A caller that tests several codes reads it once and keeps the value.
uint32_t CCafeVideoPlayerBase::uiPlatformCode()
{
    CAFE_VIDEOPLAYER_STATUS status{};
    m_Platform.GetStatus(&status);
    return status.status;
}

bool CCafeVideoPlayerBase::StartStreamAsyncInternal(char repeat)
{
    // A movie still opening is refused here, so a caller waits with Sync after the open before it
    // starts the movie.
    if (uiPlatformCode() != kPdPaused) {
        return false;
    }
    // Kept so that ResumeStreamAsync, which goes through the same platform Start, passes the same
    // repeat choice again.
    m_byRepeat = repeat != 0 ? 1 : 0;
    m_Platform.Start(repeat != 0);
    return true;
}

bool CCafeVideoPlayerBase::ResumeStreamAsync()
{
    if (uiPlatformCode() != kPdPaused) {
        return false;
    }
    m_Platform.Start(m_byRepeat != 0);
    return true;
}

bool CCafeVideoPlayerBase::PauseStreamAsync()
{
    if (uiPlatformCode() != kPdPlaying) {
        return false;
    }
    m_Platform.Pause();
    return true;
}

bool CCafeVideoPlayerBase::StopStreamAsync()
{
    const uint32_t code = uiPlatformCode();
    if (code != kPdPlaying && code != kPdPaused) {
        return false;
    }
    m_Platform.Stop();
    return true;
}

bool CCafeVideoPlayerBase::CloseStreamAsync()
{
    const uint32_t code = uiPlatformCode();
    if (code == kPdIdle) {
        return true;
    }
    // Despite the name this can block: Sync has no time limit. The result of the stop is ignored,
    // because a movie still opening refuses it; Sync then waits for the opening to settle before
    // the close is sent.
    if (code != kPdFinished) {
        StopStreamAsync();
        Sync();
    }
    m_Platform.Close();
    bReleaseResource(m_pStreamset);
    m_pStreamset = nullptr;
    return true;
}

bool CCafeVideoPlayerBase::Sync()
{
    // On the program's stepped clock the movie's threads first take the command (they are let run
    // until they wait on the clock again): how often this thread looks does not hang on the host.
    plat::bSteppedClockSettlePaced();
    while (isPassingCode(uiPlatformCode())) {
        OSSleepTicks(kTicksPerSecond / 1000000);
    }
    return true;
}

bool CCafeVideoPlayerBase::Sync(uint64_t timeoutUs)
{
    // Taken before the settling below, so the time spent there counts against the limit.
    const int64_t start = llNowUs();
    plat::bSteppedClockSettlePaced();
    for (;;) {
        // The time is tested before the status, so an overrun returns false even if the code has
        // just settled. The comparison is strict: with a limit of 500, an elapsed 500 still looks
        // at the status and 501 gives up.
        if (static_cast<uint64_t>(llNowUs() - start) > timeoutUs) {
            return false;
        }
        if (!isPassingCode(uiPlatformCode())) {
            return true;
        }
        OSSleepTicks(kTicksPerSecond / 1000000);
    }
}

S_CAFE_TEXCTX_ELEM* CCafeVideoPlayerBase::GetNextFrameTexHandle()
{
    if (plat::bGx2ForegroundReleased()) {
        return nullptr;
    }
    CAFE_VIDEOPLAYER_FRAME_INFO info{};
    const bool bFrame = m_Platform.GetVideoData(&info) && info.colourBuffer != nullptr;
    // A missing picture gives null only while no texture has been built since the last open;
    // afterwards the previous one is handed out again.
    if (!bFrame && m_uiTextureBytes == 0) {
        return nullptr;
    }
    if (bFrame) {
        const GX2Surface& surface = static_cast<const GX2ColorBuffer*>(info.colourBuffer)->surface;
        GX2Surface& texture = m_Frame.texture.surface;
        // Zero marks a texture not yet described for this movie. OpenInternal sets it back to
        // zero, so the size and format are read again from the next movie's render target.
        if (m_uiTextureBytes == 0) {
            GX2InitTexture(&m_Frame.texture, surface.width, surface.height, surface.depth, surface.mipLevels,
                           surface.format, surface.dim, surface.tileMode);
            // Replaces only the eight bits of the pixel format and leaves the other flags as they
            // were.
            m_Frame.flags = (m_Frame.flags & ~(0xFFu << S_CAFE_TEXCTX_ELEM::kFormatShift))
                            | (kFramePixelFormat << S_CAFE_TEXCTX_ELEM::kFormatShift);
            m_Frame.width = static_cast<uint16_t>(surface.width);
            m_Frame.height = static_cast<uint16_t>(surface.height);
            m_Frame.depth = static_cast<uint16_t>(surface.depth);
            m_Frame.ResetOptions();
            // At least 1, or a surface reporting no size would look unbuilt and be described again
            // on each call.
            m_uiTextureBytes = surface.imageSize != 0 ? surface.imageSize : 1;
        }
        // Refreshed with each picture, outside the one-time set-up, so the texture follows the
        // image address that GetVideoData reports.
        texture.image = info.image;
        texture.mipmaps = texture.mipLevels > 1 ? static_cast<uint8_t*>(info.image) + texture.mipLevelOffset[0] : nullptr;
        m_Frame.memory = info.image;
        m_Frame.totalSize = texture.imageSize;
        m_Frame.SetNeedReload();
    }
    // GetVideoData may have set the movie's own context state or run its display list, so the
    // engine's state is put back before the caller draws.
    if (m_pGraphics != nullptr) {
        CCafeRawGraphicsDevice(m_pGraphics).SetGraphicsContextState();
    }
    // Points at the player's own member, which the next call updates in place; the caller does not
    // own it.
    return &m_Frame;
}

// ---- the engine resource ----

CCafeVideoPlayer::CCafeVideoPlayer(IMemoryAllocator* allocator, CCafeGraphicsDevice* graphics, CSoundDevice* sound)
    : CCafeVideoPlayerBase(allocator, graphics), m_pSound(sound)
{
    SoundAddRef(sound);
}

CCafeVideoPlayer::~CCafeVideoPlayer()
{
    SoundRelease(m_pSound);
    m_pSound = nullptr;
}

CCafeVideoPlayer* CCafeVideoPlayer::CreateVideoPlayer(CCafeGraphicsDevice* graphics, CSoundDevice* sound,
                                                      const S_PD_VIDEO_PLAYER_INIT_PARAMS* params,
                                                      IMemoryAllocator* allocator)
{
    // Without an allocator from the caller, the system's is used; if there is no system either,
    // the creation fails below.
    if (allocator == nullptr) {
        CCafeSystem* system = CCafeSystem::pGetSystem();
        allocator = system != nullptr ? system->pGetAllocator() : nullptr;
    }
    if (allocator == nullptr || !allocator->IsSafe()) {
        return nullptr;
    }
    void* block = allocator->AlignZ(sizeof(CCafeVideoPlayer), alignof(CCafeVideoPlayer), MakeAllocInfo(kAllocTag));
    if (block == nullptr) {
        return nullptr;
    }
    CCafeVideoPlayer* player = new (block) CCafeVideoPlayer(allocator, graphics, sound);
    const S_PD_VIDEO_PLAYER_INIT_PARAMS init = params != nullptr ? *params : S_PD_VIDEO_PLAYER_INIT_PARAMS{};
    // The player itself is the callbacks' context, through which they find its allocator. This
    // must be filled in before Initialize, which receives it.
    player->m_Memory = CAFE_VIDEO_MEMORY_PARAMETER{player, &CCafeRawVideoPlayer::Allocate, &CCafeRawVideoPlayer::Deallocate,
                                                   init.userReadBuffer, init.userReadBufferSize};
    player->SetRefCount(1);
    // A platform player without its display list could never draw a picture: no player then.
    if (!player->m_Platform.Initialize(player->m_Memory, init.prefetch)) {
        // The object is already constructed, so it is taken down the full way: platform
        // terminated, destructor run, block freed.
        player->InterRelease();
        return nullptr;
    }
    player->SetVolume(1.0f);
    return player;
}

void CCafeVideoPlayer::InterRelease()
{
    // Comes first because the platform's blocks go back through Deallocate, which still needs the
    // living player and its allocator.
    m_Platform.Term();
    // A movie never closed would keep its stream set for ever: the threads are gone, so it goes too.
    bReleaseResource(m_pStreamset);
    m_pStreamset = nullptr;
    // Copied out because the member may not be read once the destructor has run, and the block is
    // freed after it.
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CCafeVideoPlayer();
    allocator->Free(this);
}

bool CCafeVideoPlayer::OpenStreamAsync(CVideoStreamset* set, uint32_t streamIndex, int32_t)
{
    return OpenInternal(set, streamIndex, nullptr, 0, nullptr);
}

bool CCafeVideoPlayer::OpenInternal(CVideoStreamset* set, uint32_t streamIndex, CCafeSoundStreamset* soundSet,
                                    uint32_t soundIndex, CSoundStreamPlayer* soundPlayer)
{
    if (set == nullptr || GetStatus() != kVideoIdle) {
        return false;
    }
    CAFE_PD_FILE_PARAM file{set->pszGetFileName(), nullptr, 0};
    if (set->isInMemory()) {
        const void* data = nullptr;
        uint32_t size = 0;
        // A stream the set does not hold (past its count, or outside its data) is never opened.
        if (!set->bGetStream(streamIndex, &data, &size)) {
            // Nothing has been changed yet, so a refused open leaves the player as it was.
            return false;
        }
        file = CAFE_PD_FILE_PARAM{nullptr, data, size};
    } else if (file.fileName == nullptr) {
        return false;
    }
    // Hands over the read buffer as it stands now, which is how values given to
    // CCafeRawVideoPlayer::Reset reach the platform.
    m_Platform.MemorySettingReset(m_Memory);
    // The new set gains its reference before the old one is released, so opening the same set
    // again cannot drop its last reference in between.
    AddRefResource(set);
    bReleaseResource(m_pStreamset);
    m_pStreamset = set;
    m_uiTextureBytes = 0;
    m_Platform.bSetAudioOutputDevice(m_uiAudioOutputDevice);
    m_Platform.Open(file, soundSet, soundIndex, m_pSound, soundPlayer);
    // True means the request was handed on, not that the movie is open; the status tells how it
    // went.
    return true;
}

bool CCafeVideoPlayer::GetStatus(S_VIDEO_PLAYER_STATUS* out)
{
    CAFE_VIDEOPLAYER_STATUS status{};
    m_Platform.GetStatus(&status);
    *out = S_VIDEO_PLAYER_STATUS{uiStateOfCode(status.status), 0, status.timeUs};
    return true;
}

uint32_t CCafeVideoPlayer::GetStatus() { return uiStateOfCode(uiPlatformCode()); }

bool CCafeVideoPlayer::SetVolume(float volume)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        return false;
    }
    m_Platform.SetVolume(volume);
    return true;
}

bool CCafeVideoPlayer::GetUserBuffInfo(S_PD_VIDEO_PLAYER_USER_BUFF_INFO* out)
{
    if (out == nullptr) {
        return false;
    }
    *out = S_PD_VIDEO_PLAYER_USER_BUFF_INFO{};
    video::for_cafe::SBufferInfo info{};
    // Without a reader, or when it has nothing to tell, the result stays all zero and the call
    // still returns true.
    if (const video::for_cafe::CPrefetchFileReader* reader = video::for_cafe::GetPrefetchFileReader(0);
        reader != nullptr && reader->GetBuffInfo(&info)) {
        *out = S_PD_VIDEO_PLAYER_USER_BUFF_INFO{
            {info.uiBlockSize, info.uiBlockCount, info.uiFilledBlocks, info.uiBackwardShortfall, info.uiForwardShortfall}};
    }
    return true;
}

// ---- the raw handle ----

void* CCafeRawVideoPlayer::Allocate(void* context, uint32_t size, int32_t alignment)
{
    CCafeVideoPlayer* player = static_cast<CCafeVideoPlayer*>(context);
    // The alignment is raised to 4 before the cast, so a negative one cannot turn into a huge
    // unsigned value: -8 becomes 4, 64 stays 64.
    void* block = player->m_pAllocator->AlignZ(size, static_cast<uint32_t>(alignment < 4 ? 4 : alignment),
                                               MakeAllocInfo(CCafeVideoPlayerBase::kAllocTag));
    if (block == nullptr) {
        OSReport("no mem for video player. req[%d]\n", static_cast<int32_t>(size));
    }
    return block;
}

void CCafeRawVideoPlayer::Deallocate(void* context, void* memory)
{
    if (memory != nullptr) {
        static_cast<CCafeVideoPlayer*>(context)->m_pAllocator->Free(memory);
    }
}

S_PD_VIDEO_PLAYER_REESET_PARAMS CCafeRawVideoPlayer::GetResetParam() const
{
    return S_PD_VIDEO_PLAYER_REESET_PARAMS{m_pPlayer->m_Memory.userReadBuffer, m_pPlayer->m_Memory.userReadBufferSize};
}

void CCafeRawVideoPlayer::Reset(const S_PD_VIDEO_PLAYER_REESET_PARAMS& params)
{
    // Only stored here; a movie already open is not touched, and the next OpenInternal passes the
    // buffer on.
    m_pPlayer->m_Memory.userReadBuffer = params.buffer;
    m_pPlayer->m_Memory.userReadBufferSize = params.size;
}

void CCafeRawVideoPlayer::Seek(int32_t position, int32_t triggerPosition, uint32_t prebufferFrames)
{
    CCafePDVideoPlayer& platform = m_pPlayer->Platform();
    // Held to 1 to 28: 0 becomes 1 and 40 becomes 28. The video output restarts its clock once the
    // write position exceeds this number, unless another of its conditions is met first.
    platform.prebufferFrames = prebufferFrames < 1 ? 1 : (prebufferFrames > 28 ? 28 : prebufferFrames);
    // The trigger arms the jump, which the play thread may take at once: the position goes first.
    plat::CMutexLock lock(&platform.ringMutex);
    platform.reservedJumpPosition = position;
    platform.reservedJumpTrigger = triggerPosition;
    platform.reservedJumps.fetch_add(1);
}

uint32_t CCafeRawVideoPlayer::SetAudioOutputDevice(uint32_t device)
{
    const uint32_t previous = m_pPlayer->m_uiAudioOutputDevice;
    // A device above 2 is ignored, yet the current one is still returned. A change takes effect at
    // the next open, where OpenInternal passes it to the platform.
    if (device <= 2) {
        m_pPlayer->m_uiAudioOutputDevice = device;
    }
    return previous;
}

bool CCafeRawVideoPlayer::OpenStreamAsync(CVideoStreamset* set, uint32_t streamIndex, CCafeSoundStreamset* soundSet,
                                          uint32_t soundIndex, CSoundStreamPlayer* soundPlayer)
{
    return m_pPlayer->OpenInternal(set, streamIndex, soundSet, soundIndex, soundPlayer);
}

}  // namespace ovra
