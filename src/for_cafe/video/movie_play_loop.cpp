// The play thread of a movie: it sets up the read source (the whole file in a read buffer, the
// prefetching reader, or the caller's image), starts the sound-stream track, opens and begins the
// demultiplexer, makes the raw sample rings, then drives the demultiplexer in windows of 100 ms with
// the pause handshake, the stop, jumps and looping between them, drains it at the end, waits for the
// output threads and releases everything.
#include <atomic>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_file_read.h"
#include "for_cafe/video/media_sample_callback.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_memory.h"
#include "platform/h264/h264dec.h"
#include "platform/mp4/mp4dmx.h"

namespace ovra::video::for_cafe {

namespace {

constexpr uint32_t kReadBufferBytes = 0x100000;
constexpr int32_t kReadBufferAlign = 64;
constexpr int32_t kSampleRingAlign = 1024;
constexpr int32_t kWindowMs = 100;
constexpr int32_t kEnoughVideo = 15;
constexpr int32_t kEnoughAudio = 150;
constexpr int32_t kStepPlay = 0;
constexpr int32_t kStepJump = 3;

MEDIA_WORK g_MediaWork[kMovieStreams];

// Where a pass of the main loop goes next.
enum class ENext { Pass, EndOfMovie, FailAfterOpen, FailAtEnd };

struct SPlayRun {
    int i;
    CCafePDVideoPlayerBase* player;
    MEDIA_WORK* w;
    MP4DemuxCore* core = nullptr;
    void* handle = nullptr;
    bool inMemory = false;
    bool ownReadBuffer = false;
    bool readerOpen = false;
    bool demuxOpen = false;
    int32_t previousStep = kStepPlay;
    bool endFlag = false;
    int32_t jumpPosition = kNoJump;
    uint32_t jumpReservation = 0;  // the reservation count as the jump position was taken
    uint32_t savedMixFrame = 0;
    uint32_t savedMixTick = 0;
    uint32_t savedMixTickSeen = 0;
};

bool bHasVideo(const SPlayRun& r) { return r.core != nullptr && r.core->HasVideo != 0; }
bool bHasAudio(const SPlayRun& r) { return r.core != nullptr && r.core->HasAudio != 0; }

// One frame's duration in ms; 0 when the video track gives no frame rate.
int32_t nFrameDuration(const SPlayRun& r)
{
    const int32_t rate = bHasVideo(r) ? r.core->videoTrack.framerate : -1;
    return rate > 0 ? 1000000 / rate : 0;
}

// More than 15 pictures or 150 audio blocks queued; a full queue (its write index wrapped round onto
// an entry not yet retired) counts as enough too, or the outputs would wait for it for ever.
bool bEnoughQueued(const MEDIA_WORK* w)
{
    return w->videoWrite.load() > kEnoughVideo || w->audioWrite.load() > kEnoughAudio || bQueueFull(w);
}

bool bPrebufferedAfterJump(const SPlayRun& r)
{
    const int32_t fps = r.core->MediaInfo.framesPerSecond;
    const int32_t blocks = static_cast<int32_t>(r.core->audioTrack.sample_rate / 1024 / 2);
    return r.w->videoWrite.load() > (fps + 1) / 2 || r.w->audioWrite.load() > blocks;
}

void ClearWork(MEDIA_WORK* w)
{
    for (AWord* word : {&w->audioWrite, &w->audioRead, &w->silencePadded, &w->lateFrame, &w->videoInputEnded,
                        &w->videoSeen, &w->videoWrite, &w->audioInputEnded, &w->draining, &w->audioSeen,
                        &w->videoRead}) {
        word->store(0);
    }
    w->padFrameBytes.store(0);
    w->fileSize = 0;
    w->readerReady = 1;
    w->needPcmBuffers = 1;
}

// Sets up the failure of the start: the track released, the output threads let go, the closed state.
int nFailStart(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    if (r.readerOpen) {
        GetPrefetchFileReader(r.i)->Term();
    }
    TermSoundStream(r.player);
    ctl.videoDone[r.i].store(1);
    ctl.audioDone[r.i].store(1);
    if (r.ownReadBuffer) {
        VideoCustomMemFree(const_cast<uint8_t*>(r.w->fileImage));
        r.w->fileImage = nullptr;
    }
    MediaFileReadFree(r.i);
    ctl.state.store(kCtlClosed);
    return 0;
}

// Waits until the output threads have left, so that nothing they read is freed under them. An output
// that a close cancelled before it ever ran never clears its word: its thread's end counts instead.
void WaitForOutputThreads(const SPlayRun& r)
{
    auto live = [](const AWord& word, const plat::SThread& thread) {
        return word.load() != 0 && !plat::bThreadIsTerminated(&thread);
    };
    while (live(PlayerCtl.videoLive, r.player->videoThread) || live(PlayerCtl.audioLive, r.player->audioThread)) {
        MovieYield();
        MovieSleepMs();
    }
}

void Release(SPlayRun& r)
{
    // The container report lives in the demultiplexer's memory, which its close gives back.
    const bool bVideo = bHasVideo(r);
    const bool bAudio = bHasAudio(r);
    VideoExit(r.i);
    MP4DMXFW_Close(r.player->demuxHeap, r.handle, r.i);
    r.core = nullptr;
    if (r.readerOpen) {
        GetPrefetchFileReader(r.i)->Term();
        r.readerOpen = false;
    }
    MediaFileReadFree(r.i);
    if (bVideo) {
        VideoCustomMemFree(r.w->videoDataRing);
    }
    if (bAudio) {
        VideoCustomMemFree(r.w->audioDataRing);
    }
    r.w->videoDataRing = nullptr;
    r.w->audioDataRing = nullptr;
    if (r.ownReadBuffer) {
        VideoCustomMemFree(const_cast<uint8_t*>(r.w->fileImage));
    }
    r.w->fileImage = nullptr;
    TermSoundStream(r.player);
}

void Finish(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    if (ctl.stepRequest.load() != 0) {
        w->videoRead.store(0);
        w->videoWrite.store(0);
        w->audioRead.store(0);
        w->audioWrite.store(0);
        for (SVideoEntry& e : w->video) {
            e.ready.store(0);
        }
        for (SAudioEntry& e : w->audio) {
            e.ready.store(0);
        }
    }
    if (ctl.abortRequest.load() != 0) {
        ctl.videoDone[r.i].store(1);
        ctl.audioDone[r.i].store(1);
        MovieYield();
    } else {
        while (ctl.videoDone[r.i].load() == 0 || ctl.audioDone[r.i].load() == 0) {
            MovieWaitYield();
            // A stop asked for meanwhile no longer waits for the outputs.
            if (ctl.abortRequest.load() != 0) {
                ctl.videoDone[r.i].store(1);
                ctl.audioDone[r.i].store(1);
            }
        }
    }
    WaitForOutputThreads(r);
    if (w->audioRate.load() != 0) {
        AudioExit(r.i);
    }
    Release(r);
    ctl.state.store(kCtlFinished);
}

void FailAfterOpen(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    r.w->audioInputEnded.store(1);
    r.w->videoInputEnded.store(1);
    ctl.waitStart.store(0);
    ctl.videoDone[r.i].store(1);
    ctl.audioDone[r.i].store(1);
    ctl.started[0].store(1);
    WaitForOutputThreads(r);
    if (r.w->audioRate.load() != 0) {
        AudioExit(r.i);
    }
    Release(r);
    ctl.state.store(kCtlFinished);
}

void FailAtEnd(SPlayRun& r)
{
    r.w->audioInputEnded.store(1);
    r.w->videoInputEnded.store(1);
    Finish(r);
}

void StopOnAbort(SPlayRun& r, bool stopTrack)
{
    PlayerCtl.state.store(kCtlStopping);
    if (stopTrack) {
        StopSoundStream(r.player);
    }
    if (!r.inMemory) {
        GetPrefetchFileReader(r.i)->StopPrefetch();
    }
}

// Answers a pause request: the sound held (the movie's audio output's place kept), paused.
void AnswerPause(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    PauseSoundStream(r.player);
    if (bHasAudio(r)) {
        AudioPause(r.i);
        r.savedMixFrame = w->mixFrame.load();
        r.savedMixTick = w->mixTick.load();
        r.savedMixTickSeen = w->mixTickSeen.load();
    }
    ctl.pauseState.store(2);
    ctl.state.store(kCtlPaused);
    ApplySoundVolume(r.player);
}

// Answers the start of a paused movie: playing, its sound going on where it was held.
void AnswerStart(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    ctl.state.store(kCtlPlaying);
    ResumeSoundStream(r.player);
    if (bHasAudio(r)) {
        w->mixFrame.store(r.savedMixFrame);
        w->mixTick.store(r.savedMixTick);
        w->mixTickSeen.store(r.savedMixTickSeen);
        AudioRestart2(r.i);
    }
    ctl.pauseState.store(3);
    ctl.waitStart.store(0);
    MovieYield();
}

// The movie was started only by its drain: its first pictures or sound came too late, or too few,
// to be buffered before the end of its last window (a short movie, whose decoder still held its
// pictures then). It waits paused at its first frame as every movie does, until started; a jump asked
// for meanwhile starts the wait again. A movie that yielded nothing at all, or a stop, goes on at
// once.
void WaitPausedAfterTheDrain(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    auto stopped = [&ctl] { return ctl.abortRequest.load() != 0; };
    if (w->videoSeen.load() == 0 && w->audioSeen.load() == 0) {
        // Nothing to show: the outputs, which wait for the start, are let go.
        ctl.videoDone[r.i].store(1);
        ctl.audioDone[r.i].store(1);
        return;
    }
    if (stopped()) {
        return;
    }
    bool waiting = true;
    while (waiting && !stopped()) {
        if (bHasAudio(r)) {
            while (ctl.audioStarted.load() != 1 && !stopped()) {
                MovieSleepMs();
            }
        }
        while (ctl.pauseState.load() != 1 && ctl.pauseState.load() != 2 && !stopped()) {
            MovieSleepMs();
        }
        if (ctl.pauseState.load() == 1) {
            AnswerPause(r);
        }
        ctl.pauseState.store(2);
        ctl.state.store(kCtlPaused);
        MovieYield();
        waiting = false;
        while (ctl.pauseState.load() != 0 && !stopped()) {
            ApplySoundVolume(r.player);
            if (ctl.stepRequest.load() == kStepJump) {
                waiting = true;
                ctl.stepRequest.store(kStepPlay);
                break;
            }
            MovieSleepMs();
        }
    }
    if (stopped()) {
        ctl.stopDecode.store(1);
        StopOnAbort(r, !bHasAudio(r));
    } else {
        AnswerStart(r);
    }
}

// Nothing was queued before the drain: the first pictures or audio come only while draining.
void LateStart(SPlayRun& r)
{
    MEDIA_WORK* w = r.w;
    w->draining.store(1);
    if (MP4DMXFW_End(r.handle, r.i) != kFwOk) {
        FailAtEnd(r);
        return;
    }
    WaitPausedAfterTheDrain(r);
    w->audioInputEnded.store(1);
    w->videoInputEnded.store(1);
    Finish(r);
}

void EndOfMovie(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    if (w->videoSeen.load() == 0 && w->audioSeen.load() == 0) {
        LateStart(r);
        return;
    }
    // Queued, but too little to be started before the drain: the drain starts it, and it is answered
    // as the late start is, or it would play out before anybody started it.
    const bool bStartedBefore = ctl.started[0].load() != 0;
    w->draining.store(1);
    if (MP4DMXFW_End(r.handle, r.i) != kFwOk) {
        FailAtEnd(r);
        return;
    }
    if (!bStartedBefore) {
        WaitPausedAfterTheDrain(r);
    }
    w->audioInputEnded.store(1);
    if (!bHasVideo(r)) {
        while (ctl.abortRequest.load() == 0 && ctl.audioDone[0].load() == 0) {
            MovieWaitYield();
        }
    }
    w->videoInputEnded.store(1);
    Finish(r);
}

// A jump to the captured position (file movies) or back to the start (movies in memory).
ENext Jump(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    ctl.state.store(kCtlJumping);
    int32_t result;
    if (!r.inMemory) {
        r.endFlag = false;
        ctl.seekDisplay.store(3);
        if (r.previousStep != kStepJump) {
            {
                plat::CMutexLock lock(&r.player->ringMutex);
                ctl.prebuffering.store(1);
                w->videoRead.store(0);
                w->audioWrite.store(0);
                w->videoWrite.store(0);
                w->audioRead.store(0);
            }
            VideoOutBufferInit();
            AudioOutBufferInit();
            AudioInit2(r.i);
            ctl.framesShown.store(0);
        }
        const int32_t target = r.jumpPosition < 0 ? 0 : r.jumpPosition;
        for (SFrameBufferSlot& s : w->frameBufferSlot) {
            s.inUse.store(0);
        }
        result = MP4DMXFW_Execute(r.handle, &w->ctrlParam, 3, static_cast<uint64_t>(target),
                                  static_cast<uint64_t>(target) + kWindowMs, r.i);
        if (result != kFwOk) {
            return ENext::FailAtEnd;
        }
        // A reservation made while the jump was under way stands for the next one.
        plat::CMutexLock lock(&r.player->ringMutex);
        if (r.player->reservedJumps.load() == r.jumpReservation) {
            r.player->reservedJumpTrigger.store(kNoJump);
            r.player->reservedJumpPosition.store(kNoJump);
        }
    } else {
        MP4DMXFW_End(r.handle, r.i);
        MP4DMXBegin(r.handle);
        if (r.core->H264WorkBuffer != nullptr) {
            H264DECBegin(r.core->H264WorkBuffer);
        }
        r.endFlag = false;
        if (r.previousStep != kStepJump) {
            ctl.seekDisplay.store(0);
            w->audioWrite.store(0);
            w->audioRead.store(0);
            AudioOutBufferInit();
            AudioInit2(r.i);
            ctl.framesShown.store(0);
        }
        ctl.seekDisplay.store(0);
        const int32_t frame = nFrameDuration(r);
        result = MP4DMXFW_Execute(r.handle, &w->ctrlParam, 3, 0, static_cast<uint64_t>(frame != 0 ? frame : kWindowMs),
                                  r.i);
        if (result != kFwOk) {
            return ENext::FailAtEnd;
        }
    }
    const bool prebuffered = bPrebufferedAfterJump(r);
    if (r.previousStep != kStepJump && prebuffered) {
        AudioRestart(r.i);
        ctl.baseTime.store(nMovieNowMs());
    }
    if (prebuffered && ctl.prebuffering.load() == 1) {
        AudioRestart(r.i);
        ctl.baseTime.store(nMovieNowMs());
    }
    r.previousStep = r.inMemory ? kStepPlay : kStepJump;
    ctl.stepRequest.store(kStepPlay);
    MovieYield();
    ApplySoundVolume(r.player);
    return ENext::Pass;
}

ENext PlayWindow(SPlayRun& r)
{
    PLAYER_CTL& ctl = PlayerCtl;
    MEDIA_WORK* w = r.w;
    ctl.seekDisplay.store(0);
    const int32_t pos = w->demuxTime.load();
    const uint32_t duration = r.core->DurationMs;
    int32_t window = kWindowMs;
    bool endsMovie = true;
    if (r.inMemory && r.player->repeat.load() != 0 && !bHasAudio(r) && r.player->pSoundPlayer == nullptr) {
        // A silent movie in memory that repeats: windows of one frame, and it never ends by itself.
        const int32_t frame = nFrameDuration(r);
        window = frame != 0 ? frame : kWindowMs;
        endsMovie = false;
    }
    if (endsMovie && static_cast<int64_t>(pos) + window > static_cast<int64_t>(duration)) {
        return ENext::EndOfMovie;
    }
    if (MP4DMXFW_Execute(r.handle, &w->ctrlParam, 0, static_cast<uint64_t>(pos), static_cast<uint64_t>(pos) + window,
                         r.i)
        != kFwOk) {
        return ENext::FailAfterOpen;
    }
    if (r.previousStep == kStepJump && bEnoughQueued(w)) {
        w->audioRead.store(0);
        w->videoRead.store(0);
        if (bHasVideo(r)) {
            ctl.lastPts.store(w->video[0].pts.load());
            r.player->lastFrameTime.store(w->video[0].pts.load());
        }
        if (bHasAudio(r)) {
            ctl.lastPts.store(w->audio[0].pts.load());
        }
        AudioRestart(r.i);
        ctl.baseTime.store(nMovieNowMs());
        ctl.prebuffering.store(0);
    }
    if (r.inMemory && bEnoughQueued(w) && ctl.prebuffering.load() == 1) {
        w->audioRead.store(0);
        AudioRestart(r.i);
        ctl.prebuffering.store(0);
    }
    r.previousStep = kStepPlay;
    if (!r.inMemory) {
        const int32_t lead = r.player->repeat.load() != 0 ? nFrameDuration(r) : 0;
        int32_t trigger;
        {
            plat::CMutexLock lock(&r.player->ringMutex);
            trigger = r.player->reservedJumpTrigger.load();
            r.jumpPosition = r.player->reservedJumpPosition.load();
            r.jumpReservation = r.player->reservedJumps.load();
        }
        if (!r.endFlag && w->demuxTime.load() > trigger - lead) {
            r.endFlag = true;
            ctl.stepRequest.store(kStepJump);
        }
    } else if (!r.endFlag && r.player->repeat.load() != 0 && static_cast<uint32_t>(w->demuxTime.load()) >= duration) {
        // Back to the start only when asked to repeat: a movie played once ends at its end.
        r.endFlag = true;
        ctl.stepRequest.store(kStepJump);
    }
    MovieYield();
    ApplySoundVolume(r.player);
    return ENext::Pass;
}

// The pause handshake: answers a pause request, waits paused (carrying out a jump already asked for)
// and answers the start. Returns Pass to go on with the step dispatch, EndOfMovie on a stop.
ENext PauseHandshake(SPlayRun& r, bool* jumped)
{
    PLAYER_CTL& ctl = PlayerCtl;
    const bool audio = bHasAudio(r);
    *jumped = false;
    if (audio && ctl.audioStarted.load() != 1) {
        return ENext::Pass;
    }
    const int32_t state = ctl.pauseState.load();
    if (state == 1) {
        AnswerPause(r);
    } else if (state == 2) {
        ctl.state.store(kCtlPaused);
    } else {
        return ENext::Pass;
    }
    for (;;) {
        ApplySoundVolume(r.player);
        if (ctl.pauseState.load() == 0) {
            AnswerStart(r);
            return ENext::Pass;
        }
        if (ctl.abortRequest.load() != 0) {
            ctl.stopDecode.store(1);
            StopOnAbort(r, !audio);
            return ENext::EndOfMovie;
        }
        MovieSleepMs();
        if (ctl.stepRequest.load() == kStepJump) {
            *jumped = true;
            return Jump(r);
        }
    }
}

// Opens the read source of a file movie: the whole file in the read buffer when it fits, else the
// prefetching reader in its prefetch mode. False when the movie cannot be read.
bool bOpenFileSource(SPlayRun& r)
{
    CCafePDVideoPlayerBase* p = r.player;
    MEDIA_WORK* w = r.w;
    uint32_t bufferSize = p->memory.userReadBufferSize;
    if (p->memory.userReadBuffer != nullptr || p->memory.userReadBufferSize != 0) {
        w->fileImage = static_cast<const uint8_t*>(p->memory.userReadBuffer);
    } else {
        w->fileImage = static_cast<const uint8_t*>(VideoCustomMemAlloc(kReadBufferBytes, kReadBufferAlign));
        r.ownReadBuffer = w->fileImage != nullptr;
        bufferSize = kReadBufferBytes;
    }
    MediaFileReadInit(r.i);
    CPrefetchFileReader* reader = GetPrefetchFileReader(r.i);
    if (p->file.fileName == nullptr || !reader->Open(p->file.fileName, p->prefetch.uiFileOpenFlags)) {
        return false;
    }
    r.readerOpen = true;
    PlayerCtl.state.store(kCtlDecoding);
    const uint64_t size = reader->ullGetFileSize();
    w->fileSize = static_cast<uint32_t>(size);
    if (size > bufferSize || w->fileImage == nullptr) {
        w->wholeFile = 0;
        return reader->EnterPrefetchMode(nullptr, p->prefetch.uiBlockSize, p->prefetch.uiBlockCount,
                                         p->prefetch.uiKeepBehindBlocks, p->prefetch.uiInitialPrefetchBlocks,
                                         p->prefetch.uiRefillThresholdBlocks);
    }
    w->wholeFile = 1;
    uint64_t got = 0;
    return reader->Read(0, const_cast<uint8_t*>(w->fileImage), size, &got) && got == size;
}

int nPlay(int threadnum, void* argument, bool inMemory)
{
    MoviePaceThisThread(PlayerCtl.playThreadId);
    if (threadnum < 0 || threadnum >= kMovieStreams || argument == nullptr) {
        return 0;
    }
    PLAYER_CTL& ctl = PlayerCtl;
    SPlayRun r{threadnum, static_cast<CCafePDVideoPlayerBase*>(argument), &g_MediaWork[threadnum]};
    r.inMemory = inMemory;
    MEDIA_WORK* w = r.w;
    ClearWork(w);
    MediaWorkPtr[r.i].store(w);
    const uint32_t device = r.player->audioOutputDevice;
    AudioPlayerSetOutputDevice(device == 1 ? 1 : (device == 2 ? 2 : 3));
    if (InitSoundStream(r.player) == 0 || r.player->demuxHeap == nullptr) {
        return nFailStart(r);
    }
    if (!inMemory) {
        if (!bOpenFileSource(r)) {
            return nFailStart(r);
        }
    } else {
        MediaFileReadInit(r.i);
        w->fileSize = r.player->file.imageSize;
        w->wholeFile = 1;
        w->readerReady = 1;
        w->fileImage = static_cast<const uint8_t*>(r.player->file.image);
        ctl.state.store(kCtlDecoding);
    }
    w->ctrlParam = MP4DMXFW_CtrlParam{&cbSetMediaContainerData, &cbGetMediaSampleData};
    int size = 0;
    if (MP4DMXFW_Open(r.player->demuxHeap, &r.handle, &size, r.i) != kFwOk) {
        r.core = pDemuxCore(r.i);
        FailAfterOpen(r);
        return 0;
    }
    r.core = pDemuxCore(r.i);
    r.core->FileMode = inMemory ? 0 : 1;
    if (MP4DMXFW_Begin(r.handle, &w->ctrlParam, r.i) != kFwOk) {
        FailAfterOpen(r);
        return 0;
    }
    if (bHasVideo(r)) {
        w->videoDataRingSize = uiVideoDataRingSize(r.core->videoTrack.maxbitrate);
        w->videoDataRing = static_cast<uint8_t*>(VideoCustomMemAlloc(w->videoDataRingSize, kSampleRingAlign));
        w->videoDataWrite = 0;
    }
    if (bHasAudio(r)) {
        w->audioDataRingSize = uiAudioDataRingSize(r.core->audioTrack.maxbitrate);
        w->audioDataRing = static_cast<uint8_t*>(VideoCustomMemAlloc(w->audioDataRingSize, kSampleRingAlign));
        w->audioDataWrite = 0;
    }
    r.jumpPosition = kNoJump;
    OutBufferInit();
    ctl.prebuffering.store(0);
    w->seekTime.store(-1);
    w->demuxTime.store(0);
    w->timeOffset.store(0);
    r.previousStep = kStepPlay;
    ApplySoundVolume(r.player);

    for (;;) {
        ENext next = ENext::Pass;
        if (ctl.abortRequest.load() != 0) {
            StopOnAbort(r, true);
            next = ENext::EndOfMovie;
        } else {
            bool jumped = false;
            next = PauseHandshake(r, &jumped);
            if (next == ENext::Pass && !jumped) {
                next = ctl.stepRequest.load() == kStepJump ? Jump(r) : PlayWindow(r);
            }
        }
        switch (next) {
        case ENext::Pass:
            continue;
        case ENext::EndOfMovie:
            EndOfMovie(r);
            return 0;
        case ENext::FailAfterOpen:
            FailAfterOpen(r);
            return 0;
        case ENext::FailAtEnd:
            FailAtEnd(r);
            return 0;
        }
    }
}

}  // namespace

namespace {

// Empties every entry of a queue: no time stamp, not ready, its size word cleared.
template <typename Entry, size_t N, typename SizeWord>
void EmptyQueue(Entry (&entries)[N], SizeWord Entry::*size)
{
    for (Entry& e : entries) {
        e.pts.store(kEmptyPts);
        e.*size = 0;
        e.ready.store(0);
    }
}

}  // namespace

void VideoOutBufferInit() { EmptyQueue(g_MediaWork[0].video, &SVideoEntry::frameAux); }
void AudioOutBufferInit() { EmptyQueue(g_MediaWork[0].audio, &SAudioEntry::size); }

void OutBufferInit()
{
    VideoOutBufferInit();
    AudioOutBufferInit();
}

int MP4Play(int threadnum, void* player) { return nPlay(threadnum, player, false); }
int MP4PlayInMemory(int threadnum, void* player) { return nPlay(threadnum, player, true); }

}  // namespace ovra::video::for_cafe
