// The video output: the thread that retires each decoded picture when its time comes on the movie
// clock (the sound-stream track's play time, or the wall clock since the start, held while a movie
// without sound is starved of pictures), restarts the clock after prebuffering, shows the pictures of
// a jump at once and reports the end of the video; the frame handshake through which the main thread
// asks for a picture and the video thread records the drawing of the head picture into a display
// list for it, which it runs and waits for; and the render target the pictures are drawn into.
#include <cstring>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_draw.h"
#include "for_cafe/video/video_gpu_wait.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_report.h"
#include "platform/proc/proc_exit.h"

namespace ovra::video::for_cafe {

namespace {

constexpr int32_t kLateMs = 70;
constexpr int64_t kConsumedWaitTicks = kTicksPerSecond * 3;
constexpr int64_t kReadyWaitTicks = kTicksPerSecond * 330 / 1000;

// Hands the recorded picture (or none) to the main thread and waits until it has taken it.
void AnswerRequest(CCafePDVideoPlayerBase* player, const char* timeOutReport)
{
    plat::EventSignal(&player->frameReady);
    if (!plat::bEventWaitTimeout(&player->frameConsumed, kConsumedWaitTicks)) {
        OSReport("%s", timeOutReport);
    }
    player->frameRequest.store(0);
}

// Answers a pending request by drawing the head picture: false when the picture could not be drawn
// (the video output then ends).
bool bDrawForRequest(CCafePDVideoPlayerBase* player, uint8_t* frame, int stream, const char* timeOutReport)
{
    GX2BeginDisplayListEx(player->pDisplayList, player->displayListBytes, 1);
    const int32_t drawn = VideoDrawFirst(frame, stream);
    const uint32_t bytes = GX2EndDisplayList(player->pDisplayList);
    player->recordedListBytes.store(drawn == 0 ? bytes : 0);
    AnswerRequest(player, timeOutReport);
    return drawn == 0;
}

// Gives the head picture's frame buffer back and empties its entry.
void RetireHead(MEDIA_WORK* w, int stream)
{
    const int32_t read = w->videoRead.load(std::memory_order_acquire);
    SVideoEntry& e = w->video[read];
    VideoBufferReset(e.frame, stream);
    e.pts.store(kEmptyPts);
    e.ready.store(0, std::memory_order_release);
    w->videoRead.store((read + 1) % kVideoEntries, std::memory_order_release);
}

int nVideoOutput(int stream, CCafePDVideoPlayerBase* player)
{
    PLAYER_CTL& ctl = PlayerCtl;
    while (ctl.started[0].load() == 0) {
        if (ctl.videoDone[0].load() != 0) {
            return 0;
        }
        MovieSleepMs();
    }
    MEDIA_WORK* w = pMediaWork(0);
    const MP4DemuxCore* core = pDemuxCore(0);
    if (w == nullptr || core == nullptr || ctl.videoDone[0].load() != 0) {
        ctl.videoDone[0].store(1);
        return 0;
    }
    if (core->HasVideo == 0) {
        while (w->videoInputEnded.load() == 0 && ctl.videoDone[0].load() == 0) {
            MovieSleepMs();
        }
        ctl.videoDone[0].store(1);
        return 0;
    }
    while (w->video[w->videoRead.load(std::memory_order_acquire)].ready.load(std::memory_order_acquire) == 0) {
        if (w->videoInputEnded.load() != 0 || ctl.videoDone[0].load() != 0) {
            ctl.prebuffering.store(1);
            break;
        }
        MovieSleepMs();
    }
    bool held = false;  // a movie without sound whose decoder starves: its clock stands
    int32_t heldSince = 0;
    bool drawFailed = false;
    while (!drawFailed && ctl.videoDone[0].load() == 0) {
        int32_t now = nMovieNowMs();
        if (ctl.pauseState.load() == 2 || ctl.waitStart.load() == 1) {
            // Held: a request is answered at once without drawing (the picture already in the
            // target stays).
            for (;;) {
                if (player->frameRequest.load() != 0) {
                    player->recordedListBytes.store(0);
                    AnswerRequest(player, "VideoOutputThread doDraw TimeOut!!\n");
                }
                if (ctl.pauseState.load() == 3 || w->videoInputEnded.load() != 0 || ctl.videoDone[0].load() != 0) {
                    break;
                }
                MovieSleepMs();
            }
            if (ctl.pauseState.load() == 3) {
                ctl.baseTime.fetch_add(nMovieNowMs() - now);
                MovieYield();
                now = nMovieNowMs();
                heldSince = now;  // the pause is not counted twice
            } else if (w->videoInputEnded.load() != 0) {
                // The movie ended while held. One whose last pictures were decoded as it was started
                // (a short movie decoded whole while it opened) is resumed first: it still shows them.
                ctl.prebuffering.store(1);
            }
        }
        const int32_t audio = GetSoundStreamPlayTime(player);
        int32_t prebuffering, videoWrite, audioWrite;
        {
            plat::CMutexLock lock(&player->ringMutex);
            prebuffering = ctl.prebuffering.load();
            videoWrite = w->videoWrite.load(std::memory_order_acquire);
            audioWrite = w->audioWrite.load(std::memory_order_acquire);
        }
        if (w->videoInputEnded.load() == 0 && prebuffering == 1
            && (static_cast<uint32_t>(videoWrite) > player->prebufferFrames.load() || audioWrite > 150
                || bQueueFull(w))) {
            w->videoRead.store(0);
            w->audioRead.store(0);
            AudioRestart(stream);
            ctl.baseTime.store(nMovieNowMs());
            ctl.prebuffering.store(0);
            prebuffering = 0;
        }
        SVideoEntry& head = w->video[w->videoRead.load(std::memory_order_acquire)];
        const bool ready = head.ready.load(std::memory_order_acquire) != 0;
        if (core->HasAudio == 0 && audio == -1) {
            // No picture decoded when one is due (its reader cannot keep up): the clock stands until
            // one comes, as the audio output holds it for a movie with sound.
            if (held) {
                ctl.baseTime.fetch_add(now - heldSince);
            }
            held = prebuffering == 0 && !ready && w->videoInputEnded.load() == 0;
            heldSince = now;
        }
        if (ctl.seekDisplay.load() != 0 && prebuffering == 0) {
            // After a jump: the head picture is shown at once, without timing.
            if (ready) {
                drawFailed = player->frameRequest.load() != 0
                             && !bDrawForRequest(player, head.frame, stream, "VideoOutputThread doDraw TimeOut!!\n");
                if (!drawFailed) {
                    RetireHead(w, stream);
                }
            }
        } else if (ctl.videoDone[0].load() == 0 && prebuffering == 0 && ready) {
            const int32_t clock = audio != -1 ? audio + w->timeOffset.load()
                                              : now - ctl.baseTime.load() + w->timeOffset.load();
            const int32_t pts = head.pts.load();
            drawFailed = player->frameRequest.load() != 0
                         && !bDrawForRequest(player, head.frame, stream, "VideoOutputThread doDraw TimeOut\n");
            if (!drawFailed && static_cast<uint32_t>(clock) >= static_cast<uint32_t>(pts)) {
                if (pts != 0 && ctl.seekDisplay.load() == 0) {
                    w->lateFrame.store(clock - pts > kLateMs ? 1 : 0);
                }
                ctl.framesShown.fetch_add(1);
                ctl.lastPts.store(pts);
                player->lastFrameTime.store(pts);
                RetireHead(w, stream);
                if (w->video[w->videoRead.load(std::memory_order_acquire)].pts.load() == 0) {
                    ctl.baseTime.store(nMovieNowMs());  // the movie started again from its beginning
                }
            }
        }
        const int32_t read = w->videoRead.load(std::memory_order_acquire);
        if (ctl.videoDone[0].load() == 0 && w->videoInputEnded.load() != 0
            && ((read == w->videoWrite.load(std::memory_order_acquire) && w->video[read].ready.load() == 0)
                || ctl.prebuffering.load() == 1)) {
            ctl.videoDone[0].store(1);
        }
        MovieSleep100us();
    }
    if (drawFailed) {
        // A picture that cannot be drawn ends the video output, which lets the play thread finish.
        ctl.videoDone[stream].store(1);
    }
    return 0;
}

}  // namespace

int VideoOutputThread(int stream, void* player)
{
    MoviePaceThisThread(PlayerCtl.videoThreadId);
    const int result = nVideoOutput(stream, static_cast<CCafePDVideoPlayerBase*>(player));
    PlayerCtl.videoLive.store(0);
    return result;
}

}  // namespace ovra::video::for_cafe

namespace ovra {

namespace vfc = video::for_cafe;

namespace {

constexpr uint32_t kTargetInvalidate = GX2_INVALIDATE_MODE_CPU | GX2_INVALIDATE_MODE_TEXTURE;

void FreeImage(const CAFE_VIDEO_MEMORY_PARAMETER& memory, GX2Surface* surface)
{
    if (surface->image != nullptr) {
        plat::Gx2ForgetMemory(surface->image, surface->imageSize);
        memory.free(memory.context, surface->image);
        surface->image = nullptr;
    }
}

}  // namespace

void CCafePDVideoPlayer::FreeTargetImages()
{
    FreeImage(memory, &colourBuffer.surface);
    FreeImage(memory, &depthBuffer.surface);
}

bool CCafePDVideoPlayer::ResetTarget()
{
    vfc::MainGetPlayerCtl(this);
    if (pPlayerCtl == nullptr || pDemuxCore == nullptr) {
        return false;
    }
    const vfc::MP4DemuxCore* core = static_cast<const vfc::MP4DemuxCore*>(pDemuxCore);
    const uint32_t width = core->videoTrack.width;
    const uint32_t height = core->videoTrack.height;
    if (width == 0 || height == 0) {
        return true;  // a movie without pictures has nothing to draw into
    }
    GX2Surface& colour = colourBuffer.surface;
    GX2Surface& depth = depthBuffer.surface;
    if (colour.image != nullptr && depth.image != nullptr && colour.width == width && colour.height == height
        && depth.width == width && depth.height == height) {
        std::memset(colour.image, 0, colour.imageSize);
        std::memset(depth.image, 0, depth.imageSize);
        GX2Invalidate(kTargetInvalidate, colour.image, colour.imageSize);
        GX2Invalidate(kTargetInvalidate, depth.image, depth.imageSize);
        return true;
    }
    FreeTargetImages();
    colourBuffer = GX2ColorBuffer{};
    colour.dim = GX2_SURFACE_DIM_2D;
    colour.width = width;
    colour.height = height;
    colour.depth = 1;
    colour.mipLevels = 1;
    colour.format = GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM;
    colour.aa = GX2_AA_MODE_1X;
    colour.use = GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER;
    colour.tileMode = GX2_TILE_MODE_DEFAULT;
    colourBuffer.viewNumSlices = 1;
    GX2CalcSurfaceSizeAndAlignment(&colour);
    GX2InitColorBufferRegs(&colourBuffer);
    colour.image = memory.alloc(memory.context, colour.imageSize, static_cast<int32_t>(colour.alignment));
    if (colour.image == nullptr) {
        return false;
    }
    GX2Invalidate(kTargetInvalidate, colour.image, colour.imageSize);
    depthBuffer = GX2DepthBuffer{};
    depth.dim = GX2_SURFACE_DIM_2D;
    depth.width = width;
    depth.height = height;
    depth.depth = 1;
    depth.mipLevels = 1;
    depth.format = GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
    depth.aa = GX2_AA_MODE_1X;
    depth.use = GX2_SURFACE_USE_DEPTH_BUFFER;
    depth.tileMode = GX2_TILE_MODE_DEFAULT;
    depthBuffer.viewNumSlices = 1;
    depthBuffer.depthClear = 1.0f;
    depthBuffer.stencilClear = 0;
    GX2CalcSurfaceSizeAndAlignment(&depth);
    GX2InitDepthBufferRegs(&depthBuffer);
    depth.image = memory.alloc(memory.context, depth.imageSize, static_cast<int32_t>(depth.alignment));
    if (depth.image == nullptr) {
        return false;
    }
    GX2Invalidate(kTargetInvalidate, depth.image, depth.imageSize);
    return true;
}

bool CCafePDVideoPlayer::bAwaitFrameReady(const void* playerCtl)
{
    // The video thread may end (its last pass having looked at the request before it was made) and
    // never answer: on the stepped clock, which only this thread moves, the time-out would then never
    // come. The wait ends with the thread. Not before: a thread told that its movie is done (a stop,
    // the end of the pictures) may still be drawing for the request into the display list, and
    // answers it or ends within a pass.
    const vfc::PLAYER_CTL* ctl = static_cast<const vfc::PLAYER_CTL*>(playerCtl);
    const int64_t deadline = OSGetTime() + vfc::kReadyWaitTicks;
    const int64_t slice = plat::bSteppedClockActive() ? 0 : OSMillisecondsToTicks(1);
    for (;;) {
        if (plat::bEventWaitTimeout(&frameReady, slice)) {
            return true;
        }
        if (ctl->videoLive.load() == 0 || plat::bProcExitRequested()) {
            // Taken as an answer without a picture (the recorded size is 0 unless it answered after
            // all): the movie is over, nothing was missed; or the program is ending, and its teardown
            // stops the movie.
            return true;
        }
        if (OSGetTime() >= deadline) {
            return false;
        }
        vfc::MovieYield();
    }
}

void CCafePDVideoPlayer::ReleaseAnsweredFrame(const void* playerCtl)
{
    // The video thread takes its request back as soon as it sees the picture given back. Until then
    // the request is still in hand: a main thread gone on to its next frame would, on a test's driven
    // clock, sleep there counted as one of the clock's waiters in place of the video thread, and the
    // clock would run on without it.
    const vfc::PLAYER_CTL* ctl = static_cast<const vfc::PLAYER_CTL*>(playerCtl);
    plat::EventSignal(&frameConsumed);
    while (frameRequest.load() != 0 && ctl->videoLive.load() != 0 && !plat::bProcExitRequested()) {
        vfc::MovieWaitForVideoThread();
    }
}

bool CCafePDVideoPlayer::GetVideoData(CAFE_VIDEOPLAYER_FRAME_INFO* out)
{
    if (colourBuffer.surface.image == nullptr || pDemuxCore == nullptr) {
        return false;
    }
    const vfc::PLAYER_CTL* ctl = static_cast<const vfc::PLAYER_CTL*>(pPlayerCtl);
    auto clearToBlack = [this] {
        GX2ClearColor(&colourBuffer, 0.0f, 0.0f, 0.0f, 1.0f);
        vfc::CustomSetContextState(this);
        vfc::VideoWaitForGpu();
        GX2Invalidate(kTargetInvalidate, colourBuffer.surface.image, colourBuffer.surface.imageSize);
    };
    // On the program's stepped clock the states and the request find the movie's threads settled on
    // this frame's time (what the video output has shown by then does not hang on the host's load).
    plat::bSteppedClockSettlePaced();
    for (;;) {
        if (ctl == nullptr) {
            clearToBlack();
            break;
        }
        const int32_t state = ctl->state.load();
        if (state == vfc::kCtlPaused) {
            break;
        }
        if (state >= vfc::kCtlStopping) {
            clearToBlack();  // stopping, finished or closing
            break;
        }
        if (ctl->videoDone[0].load() != 0) {
            break;
        }
        bool again = false;
        bool exiting = false;
        while (frameRequest.load() != 0) {
            // A request the video thread never takes back (its movie stalled) holds the frame until
            // the program is asked to end: the picture is then given up, and the teardown stops the
            // movie.
            if (plat::bProcExitRequested()) {
                exiting = true;
                break;
            }
            vfc::MovieWaitForVideoThread();
            // Cleared meanwhile: the states are looked at again (the video thread may have ended just
            // after it), with nothing to report.
            if (frameRequest.load() == 0) {
                again = true;
                break;
            }
            if (pPlayerCtl == nullptr || ctl->videoDone[0].load() != 0) {
                OSReport("VideoThread alReady exit\n");
                again = true;
                break;
            }
        }
        if (exiting) {
            break;
        }
        if (again) {
            ctl = static_cast<const vfc::PLAYER_CTL*>(pPlayerCtl);
            continue;
        }
        plat::EventReset(&frameConsumed);
        plat::EventReset(&frameReady);
        recordedListBytes.store(0);
        frameRequest.store(1);
        if (!bAwaitFrameReady(ctl)) {
            OSReport("CCafePDVideoPlayer::GetVideoData not render\n");
            plat::EventSignal(&frameConsumed);
        } else {
            if (const uint32_t bytes = recordedListBytes.load(); bytes != 0) {
                GX2Invalidate(GX2_INVALIDATE_MODE_CPU, pDisplayList, bytes);
                GX2CopyDisplayList(pDisplayList, bytes);
                vfc::VideoWaitForGpu();
                recordedListBytes.store(0);
                GX2Invalidate(kTargetInvalidate, colourBuffer.surface.image, colourBuffer.surface.imageSize);
            }
            ReleaseAnsweredFrame(ctl);
        }
        plat::EventReset(&frameReady);
        break;
    }
    *out = CAFE_VIDEOPLAYER_FRAME_INFO{colourBuffer.surface.image, &colourBuffer};
    return true;
}

}  // namespace ovra
