// The platform movie player and the video module's control functions: initialisation with the memory
// and prefetch parameters, open (three threads made suspended, named, then started), the start,
// pause, stop and volume requests as words of the player-control record, the status mapping, and the
// close that stops what still runs and joins all three threads before anything is freed.
#include "for_cafe/video/cafe_pd_video_player.h"

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_draw.h"
#include "for_cafe/video/video_memory.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

namespace ovra::video::for_cafe {

CCafePDVideoPlayerBase* PlayerPtr = nullptr;

namespace {

constexpr uint32_t kDemuxHeapBytes = 0x800000;
constexpr int32_t kDemuxHeapAlign = 1024;
constexpr uint32_t kVideoThreadAffinity = 4;  // core 2 only
constexpr uint32_t kAnyCore = 0;

void* MemoryAlloc(void* context, uint32_t size, int32_t alignment)
{
    const CCafePDVideoPlayerBase* player = static_cast<const CCafePDVideoPlayerBase*>(context);
    return player->memory.alloc(player->memory.context, size, alignment);
}

void MemoryFree(void* context, void* memory)
{
    const CCafePDVideoPlayerBase* player = static_cast<const CCafePDVideoPlayerBase*>(context);
    player->memory.free(player->memory.context, memory);
}

}  // namespace

// The status code for control states 3 to 5 and 7 to 10; other states keep the stored one.
bool bMapState(int32_t state, uint32_t* code)
{
    switch (state) {
    case kCtlPauseRequested:
        *code = kPdPauseRequested;
        return true;
    case kCtlPaused:
        *code = kPdPaused;
        return true;
    case kCtlPlaying:
        *code = kPdPlaying;
        return true;
    case kCtlStopping:
        *code = kPdStopping;
        return true;
    case kCtlFinished:
        *code = kPdFinished;
        return true;
    case kCtlClosing:
        *code = kPdClosing;
        return true;
    case kCtlClosed:
        *code = kPdIdle;
        return true;
    default:
        return false;
    }
}

namespace {

// Forgets the frame handshake of a movie whose video thread has ended or not yet started: a request
// it never answered and a list it recorded for one the main thread no longer waited for would
// otherwise be taken as the next movie's.
void ClearFrameHandshake(CCafePDVideoPlayerBase* player)
{
    player->frameRequest.store(0);
    player->recordedListBytes.store(0);
    plat::EventReset(&player->frameReady);
    plat::EventReset(&player->frameConsumed);
}

bool bMakeThread(plat::SThread* thread, plat::ThreadEntry entry, void* argument, uint32_t affinity, const char* name)
{
    if (!plat::bThreadCreate(thread, entry, 0, argument, nullptr, CCafePDVideoPlayerBase::kThreadStackBytes,
                             CCafePDVideoPlayerBase::kThreadPriority, affinity)) {
        return false;
    }
    plat::ThreadSetName(thread, name);
    return true;
}

}  // namespace

void ResetPlayerCtl()
{
    PLAYER_CTL& c = PlayerCtl;
    for (int i = 0; i < kMovieStreams; ++i) {
        c.started[i].store(0);
        c.videoDone[i].store(0);
        c.audioDone[i].store(0);
    }
    for (AWord* w : {&c.baseTime, &c.prebuffering, &c.seekDisplay, &c.framesShown, &c.abortRequest, &c.stepRequest,
                     &c.pauseState, &c.audioStarted, &c.waitStart, &c.lastPts, &c.state, &c.stopDecode,
                     &c.volumeChanged, &c.videoLive, &c.audioLive}) {
        w->store(0);
    }
    for (std::atomic<uint64_t>* id : {&c.playThreadId, &c.videoThreadId, &c.audioThreadId}) {
        id->store(0);
    }
}

uint32_t uiMovieThreadsLive()
{
    const PLAYER_CTL& ctl = PlayerCtl;
    const int32_t state = ctl.state.load();
    const bool bPlayLive = state >= kCtlOpening && state <= kCtlStopping;
    return (ctl.videoLive.load() != 0 ? 1u : 0u) + (ctl.audioLive.load() != 0 ? 1u : 0u) + (bPlayLive ? 1u : 0u);
}

uint32_t uiMovieThreadIds(uint64_t* ids)
{
    const PLAYER_CTL& ctl = PlayerCtl;
    const int32_t state = ctl.state.load();
    uint32_t count = 0;
    if (ctl.videoLive.load() != 0) {
        ids[count++] = ctl.videoThreadId.load();
    }
    if (ctl.audioLive.load() != 0) {
        ids[count++] = ctl.audioThreadId.load();
    }
    if (state >= kCtlOpening && state <= kCtlStopping) {
        ids[count++] = ctl.playThreadId.load();
    }
    return count;
}

uint32_t uiMovieProgress()
{
    const PLAYER_CTL& c = PlayerCtl;
    uint32_t word = 0;
    const auto mix = [&word](int32_t value) { word = (word ^ static_cast<uint32_t>(value)) * 16777619u; };
    for (const AWord* field : {&c.started[0], &c.videoDone[0], &c.audioDone[0], &c.prebuffering, &c.seekDisplay,
                               &c.framesShown, &c.stepRequest, &c.pauseState, &c.audioStarted, &c.waitStart, &c.state,
                               &c.videoLive, &c.audioLive}) {
        mix(field->load());
    }
    if (const MEDIA_WORK* w = pMediaWork(0)) {
        for (const AWord* field : {&w->videoRead, &w->videoWrite, &w->audioRead, &w->audioWrite, &w->videoInputEnded,
                                   &w->audioInputEnded, &w->draining, &w->demuxTime, &w->mixState}) {
            mix(field->load());
        }
        mix(static_cast<int32_t>(w->decodedFrames.load()));
        mix(static_cast<int32_t>(w->mixFrame.load()));
    }
    return word;
}

void MainGlobalInit(CCafePDVideoPlayerBase* player)
{
    PlayerPtr = player;
    // On the program's stepped clock each frame waits until the movie's threads have done their part.
    plat::SteppedClockSetPaceHook([](void*) { return uiMovieThreadsLive(); }, nullptr, [](void*) { return uiMovieProgress(); });
    if (player != nullptr && player->memory.alloc != nullptr && player->memory.free != nullptr) {
        SetVideoMemoryFunctions(&MemoryAlloc, &MemoryFree, player);
    } else {
        SetVideoMemoryFunctions(nullptr, nullptr, nullptr);
    }
    CustomDemoInit(player);
}

void MainInit(CCafePDVideoPlayerBase* player)
{
    InitVideoShader();
    InitVideoAttribData();
    PlayerCtl.state.store(kCtlInitialised);
    // Without the heap no movie opens: the play thread then ends at once with the closed state.
    player->demuxHeap = VideoCustomMemAlloc(kDemuxHeapBytes, kDemuxHeapAlign);
    if (player->demuxHeap == nullptr) {
        OSReport("[ERROR] cannot allocate memory.\n");
    }
}

void MainTerm(CCafePDVideoPlayerBase* player)
{
    VideoCustomMemFree(player->demuxHeap);
    player->demuxHeap = nullptr;
    FreeVideoShader();
    FreeVideoAttribData();
}

void MainOpenStream(CCafePDVideoPlayerBase* player)
{
    PLAYER_CTL& ctl = PlayerCtl;
    ctl.state.store(kCtlOpening);
    SoundAddRef(player->pSoundPlayer);
    SoundAddRef(player->pSoundSet);
    const int64_t core = player->pSoundDevice != nullptr ? int64_t{player->pSoundDevice->uiGetProcessorCore()} : -1;
    AudioPlayerSetThreadAttr(core == 0 ? 1 : (core == 2 ? 4 : 2));
    MP4DemuxCorePtr[0] = nullptr;
    const bool inMemory = player->file.image != nullptr;
    bool made = bMakeThread(&player->videoThread, &VideoOutputThread, player, kVideoThreadAffinity,
                            inMemory ? "OVRAVideo InMemVideo Thread" : "OVRAVideo Video Thread");
    made = bMakeThread(&player->audioThread, &AudioOutputThread, nullptr, kAnyCore,
                       inMemory ? "OVRAVideo InMemAudio Thread" : "OVRAVideo Audio Thread") && made;
    made = bMakeThread(&player->playThread, inMemory ? &MP4PlayInMemory : &MP4Play, player, kAnyCore,
                       inMemory ? "OVRAVideo InMemPlay Thread" : "OVRAVideo Play Thread") && made;
    ResetPlayerCtl();
    ctl.state.store(kCtlOpening);
    ctl.waitStart.store(1);
    player->lastFrameTime = 0;
    player->bThreadsHeld = true;
    if (!made) {
        // A movie without its three threads cannot play: what was made ends unstarted.
        ctl.state.store(kCtlClosed);
        plat::ThreadCancel(&player->videoThread);
        plat::ThreadCancel(&player->audioThread);
        plat::ThreadCancel(&player->playThread);
        return;
    }
    ClearFrameHandshake(player);
    ctl.videoLive.store(1);
    ctl.audioLive.store(1);
    plat::ThreadResume(&player->videoThread);
    plat::ThreadResume(&player->audioThread);
    plat::ThreadResume(&player->playThread);
}

void MainCloseStream(CCafePDVideoPlayerBase* player)
{
    PLAYER_CTL& ctl = PlayerCtl;
    ctl.state.store(kCtlClosing);
    if (player->bThreadsHeld) {
        plat::SThread* threads[] = {&player->videoThread, &player->audioThread, &player->playThread};
        bool running = false;
        for (plat::SThread* t : threads) {
            running = running || !plat::bThreadIsTerminated(t);
        }
        if (running) {
            // The threads cannot be killed: a running movie is asked to stop and ends on its own.
            ctl.abortRequest.store(1);
            for (plat::SThread* t : threads) {
                plat::ThreadCancel(t);
            }
            // The play thread first: once it has ended (or never ran) the outputs are let go, so
            // that none of them waits for a movie that will not come.
            plat::bThreadJoin(&player->playThread, nullptr);
            for (int i = 0; i < kMovieStreams; ++i) {
                ctl.started[i].store(1);
                ctl.videoDone[i].store(1);
                ctl.audioDone[i].store(1);
            }
        }
        for (plat::SThread* t : threads) {
            plat::bThreadJoin(t, nullptr);
            plat::ThreadDestroy(t);
            *t = plat::SThread{};
        }
        // A thread cancelled before it ran never cleared its word.
        ctl.videoLive.store(0);
        ctl.audioLive.store(0);
        ClearFrameHandshake(player);
        player->bThreadsHeld = false;
    }
    ctl.state.store(kCtlClosed);
}

void MainGetPlayerCtl(CCafePDVideoPlayerBase* player)
{
    player->pDemuxCore = MP4DemuxCorePtr[0].load();
    player->pPlayerCtl = &PlayerCtl;
}

void MainStartStream() { PlayerCtl.pauseState.store(0); }

void MainPauseStream()
{
    PlayerCtl.state.store(kCtlPauseRequested);
    PlayerCtl.pauseState.store(1);
}

void MainAbortStream()
{
    PlayerCtl.state.store(kCtlStopping);
    PlayerCtl.abortRequest.store(1);
}

void MainSetAudioVolume() { PlayerCtl.volumeChanged.store(1); }

}  // namespace ovra::video::for_cafe

namespace ovra {

namespace vfc = video::for_cafe;

CCafePDVideoPlayer::~CCafePDVideoPlayer()
{
    if (bThreadsHeld) {
        vfc::MainAbortStream();
        vfc::MainCloseStream(this);
    }
    SoundRelease(pSoundPlayer);
    pSoundPlayer = nullptr;
    SoundRelease(pSoundSet);
    pSoundSet = nullptr;
    if (bInitialised) {
        Term();
    }
}

bool CCafePDVideoPlayer::Initialize(const CAFE_VIDEO_MEMORY_PARAMETER& memoryParam,
                                    const CAFE_VIDEO_PREFETCH_PARAMETER& prefetchParam)
{
    memory = memoryParam;
    prefetch = prefetchParam;
    if (pContextState == nullptr) {
        pContextState = static_cast<GX2ContextState*>(memory.alloc(memory.context, kGx2ContextStateBytes, 256));
    }
    colourBuffer = GX2ColorBuffer{};
    depthBuffer = GX2DepthBuffer{};
    frameRequest = 0;
    if (!bInitialised) {
        plat::EventInit(&frameReady, plat::EVENT_MODE_MANUAL, false);
        plat::EventInit(&frameConsumed, plat::EVENT_MODE_MANUAL, false);
        plat::MutexInit(&ringMutex);
    }
    vfc::MainGlobalInit(this);
    if (demuxHeap == nullptr) {
        vfc::MainInit(this);
    }
    statusCode = kPdIdle;
    recordedListBytes = 0;
    pPlayerCtl = nullptr;
    bInitialised = true;
    if (pDisplayList != nullptr) {
        memory.free(memory.context, pDisplayList);
    }
    displayListBytes = kDisplayListBytes;
    pDisplayList = memory.alloc(memory.context, displayListBytes, 32);
    if (pDisplayList == nullptr) {
        displayListBytes = 0;
        return false;
    }
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, pDisplayList, displayListBytes);
    reservedJumpTrigger = kNoJump;
    reservedJumpPosition = kNoJump;
    prebufferFrames = 15;
    return true;
}

void CCafePDVideoPlayer::Term()
{
    if (bThreadsHeld) {
        vfc::MainAbortStream();
        vfc::MainCloseStream(this);
    }
    vfc::MainTerm(this);
    FreeTargetImages();
    for (void** block : {reinterpret_cast<void**>(&pContextState), &pDisplayList}) {
        if (*block != nullptr) {
            memory.free(memory.context, *block);
            *block = nullptr;
        }
    }
    displayListBytes = 0;
    if (bInitialised) {
        plat::EventDestroy(&frameReady);
        plat::EventDestroy(&frameConsumed);
        plat::MutexDestroy(&ringMutex);
        bInitialised = false;
    }
    if (vfc::PlayerPtr == this) {
        vfc::MainGlobalInit(nullptr);
    }
}

void CCafePDVideoPlayer::Open(CAFE_PD_FILE_PARAM fileParam, CCafeSoundStreamset* soundSet, uint32_t index,
                              CSoundDevice* soundDevice, CSoundStreamPlayer* soundPlayer)
{
    if (bThreadsHeld) {
        // A second open would overwrite the threads of the first: that movie is stopped and joined.
        vfc::MainAbortStream();
        vfc::MainCloseStream(this);
    }
    statusCode = kPdOpening;
    file = fileParam;
    SoundRelease(pSoundPlayer);
    pSoundPlayer = nullptr;
    SoundRelease(pSoundSet);
    pSoundSet = nullptr;
    pSoundDevice = soundDevice;
    pSoundSet = soundSet;
    soundIndex = index;
    pSoundPlayer = soundSet != nullptr ? soundPlayer : nullptr;
    pDemuxCore = nullptr;
    {
        // A jump reserved for the last movie and never taken (it closed before the trigger) is not
        // the new movie's.
        plat::CMutexLock lock(&ringMutex);
        reservedJumpTrigger.store(kNoJump);
        reservedJumpPosition.store(kNoJump);
    }
    vfc::MainOpenStream(this);
}

void CCafePDVideoPlayer::Close()
{
    statusCode = kPdClosing;
    vfc::MainCloseStream(this);
}

void CCafePDVideoPlayer::Start(bool bRepeat)
{
    statusCode = kPdStartRequested;
    if (!ResetTarget()) {
        OSReport("CCafePDVideoPlayer::Start ResetTarget failed\n");
        statusCode = kPdFinished;
        return;
    }
    repeat = bRepeat ? 1 : 0;
    vfc::MainStartStream();
}

void CCafePDVideoPlayer::Pause()
{
    statusCode = kPdPauseRequested;
    vfc::MainPauseStream();
}

void CCafePDVideoPlayer::Stop()
{
    statusCode = kPdStopping;
    vfc::MainAbortStream();
}

void CCafePDVideoPlayer::SetVolume(float v)
{
    volume = v;
    vfc::MainSetAudioVolume();
}

bool CCafePDVideoPlayer::bSetAudioOutputDevice(uint32_t device)
{
    if (device > 2) {
        return false;
    }
    audioOutputDevice = device;
    return true;
}

void CCafePDVideoPlayer::GetStatus(CAFE_VIDEOPLAYER_STATUS* out)
{
    if (pPlayerCtl == nullptr || pDemuxCore == nullptr) {
        vfc::MainGetPlayerCtl(this);
    }
    if (pPlayerCtl == nullptr || pDemuxCore == nullptr) {
        // The play thread's last states read as they are without its demux core: a thread that could
        // not open the movie never made one, and one that made it and closed it again between two
        // looks (a failed start, a stop, a movie over before it was ever paused) leaves only the
        // cleared slot. No thread is left to move the code on, so a caller waiting for the opening
        // or the stop to pass would otherwise wait for ever.
        const int32_t state = vfc::PlayerCtl.state.load();
        uint32_t code = statusCode;
        if (pPlayerCtl != nullptr && (state == vfc::kCtlFinished || state == vfc::kCtlClosed)
            && vfc::bMapState(state, &code)) {
            statusCode = code;
        }
        *out = CAFE_VIDEOPLAYER_STATUS{static_cast<uint8_t>(statusCode), 0, 0};
        return;
    }
    uint32_t code = statusCode;
    if (vfc::bMapState(vfc::PlayerCtl.state.load(), &code)) {
        statusCode = code;
    }
    const int64_t us = static_cast<int64_t>(lastFrameTime) * 1000;
    *out = CAFE_VIDEOPLAYER_STATUS{static_cast<uint8_t>(statusCode), static_cast<uint64_t>(us),
                                   static_cast<uint64_t>(static_cast<uint32_t>(vfc::PlayerCtl.framesShown.load()))};
}

void CCafePDVideoPlayer::GetVideoDesc(CAFE_VIDEOPLAYER_VIDEO_INFO* out)
{
    vfc::MainGetPlayerCtl(this);
    const vfc::MP4DemuxCore* core = static_cast<const vfc::MP4DemuxCore*>(pDemuxCore);
    *out = core != nullptr ? CAFE_VIDEOPLAYER_VIDEO_INFO{&core->videoTrack, &core->audioTrack}
                           : CAFE_VIDEOPLAYER_VIDEO_INFO{nullptr, nullptr};
}

}  // namespace ovra
