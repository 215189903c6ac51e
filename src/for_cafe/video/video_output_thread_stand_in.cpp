// Least body of the video output, until the frame drawing is built: the video output thread retires
// each decoded picture when its time comes on the movie clock (the sound-stream track's play time, or
// the wall clock since the start, held while a movie without sound is starved of pictures), restarts
// the clock after prebuffering and reports the end of the video; it draws nothing and answers no
// frame request. The render target is not made: a start succeeds once the movie's demultiplexer is
// open, and no frame is handed out.
#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/mp4_demux_core.h"

namespace ovra::video::for_cafe {

namespace {

constexpr int32_t kLateMs = 70;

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
    while (ctl.videoDone[0].load() == 0) {
        int32_t now = nMovieNowMs();
        if (ctl.pauseState.load() == 2 || ctl.waitStart.load() == 1) {
            while (ctl.pauseState.load() != 3 && w->videoInputEnded.load() == 0 && ctl.videoDone[0].load() == 0) {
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
            if (ready) {
                RetireHead(w, stream);
            }
        } else if (ctl.videoDone[0].load() == 0 && prebuffering == 0 && ready) {
            const int32_t clock = audio != -1 ? audio + w->timeOffset.load()
                                              : now - ctl.baseTime.load() + w->timeOffset.load();
            const int32_t pts = head.pts.load();
            if (static_cast<uint32_t>(clock) >= static_cast<uint32_t>(pts)) {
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
    return 0;
}

}  // namespace

int VideoOutputThread(int stream, void* player)
{
    const int result = nVideoOutput(stream, static_cast<CCafePDVideoPlayerBase*>(player));
    PlayerCtl.videoLive.store(0);
    return result;
}

}  // namespace ovra::video::for_cafe

namespace ovra {

bool CCafePDVideoPlayer::ResetTarget()
{
    video::for_cafe::MainGetPlayerCtl(this);
    return pPlayerCtl != nullptr && pDemuxCore != nullptr;
}

bool CCafePDVideoPlayer::GetVideoData(CAFE_VIDEOPLAYER_FRAME_INFO* out)
{
    *out = CAFE_VIDEOPLAYER_FRAME_INFO{nullptr, nullptr};
    return false;
}

}  // namespace ovra
