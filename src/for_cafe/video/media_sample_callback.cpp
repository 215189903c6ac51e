// The sample callback of the play loop: the container report's audio rate, the prebuffer test that
// starts the movie (paused at its first frame), pictures queued by pointer and audio blocks copied
// into the two PCM rings at their block's place.
#include "for_cafe/video/media_sample_callback.h"

#include <atomic>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/mp4_demux_core.h"

namespace ovra::video::for_cafe {

namespace {

// Copies count 16-bit samples into the ring the mixer reads without a lock.
void CopyToRing(int16_t* ring, uint32_t at, const int16_t* from, uint32_t count, uint32_t stride)
{
    for (uint32_t k = 0; k < count; ++k) {
        std::atomic_ref<int16_t>(ring[at + k]).store(from[k * stride], std::memory_order_relaxed);
    }
}

// Whether the queues hold the movie's first frames and more than half a second of them. The first
// time stamps are 0 for every movie the sample routing delivers; the counts decide.
bool bPrebuffered(const MEDIA_WORK* w, const MP4DemuxCore* core, const SMediaInfo* m)
{
    const bool video = core->HasVideo != 0;
    const bool audio = core->HasAudio != 0;
    bool pass = true;
    if (video) {
        pass = w->videoWrite.load() > (m->framesPerSecond + 1) / 2;
    }
    if (pass && audio) {
        pass = w->audioWrite.load() > static_cast<int32_t>(core->audioTrack.sample_rate / 1024 / 2);
    }
    if (!pass && w->draining.load() != 0) {
        pass = (video && w->videoSeen.load() != 0) || (audio && w->audioSeen.load() != 0);
    }
    return pass;
}

// A full queue will not empty once the input has ended, nor once the movie is stopped (its outputs
// no longer retire anything): the decoder is then refused instead of waiting for ever.
bool bNoMoreRoom(const AWord& inputEnded) { return inputEnded.load() != 0 || PlayerCtl.abortRequest.load() != 0; }

void StartOnce(MEDIA_WORK* w, int i)
{
    PLAYER_CTL& ctl = PlayerCtl;
    if (w->audioRate.load() != 0 && w->needPcmBuffers != 0) {
        // The movie's sound cannot start before its first block has made the PCM rings the mixer
        // plays from. Only a drain gets here (its first picture passes the start before any block
        // came): the start waits for the sample after that block.
        return;
    }
    if (ctl.started[i].load() == 0) {
        if (w->audioRate.load() != 0) {
            AudioInit(i);
            ctl.audioStarted.store(1);
        }
        ctl.baseTime.store(nMovieNowMs());
    }
    if (ctl.started[0].load() == 0) {
        ctl.pauseState.store(1);
    }
    ctl.started[i].store(1);
}

int32_t QueuePicture(MEDIA_WORK* w, const SMediaInfo* m)
{
    const int32_t at = w->videoWrite.load(std::memory_order_relaxed);
    SVideoEntry& e = w->video[at];
    if (e.ready.load(std::memory_order_acquire) != 0) {
        return bNoMoreRoom(w->videoInputEnded) ? kCbRefused : kCbBusy;
    }
    w->videoSeen.store(1);
    e.frame = const_cast<uint8_t*>(m->buffer);
    e.pts.store(m->pts);
    e.frameAux = static_cast<uint32_t>(m->byteCount);
    e.ready.store(1, std::memory_order_release);
    w->videoWrite.store((at + 1) % kVideoEntries, std::memory_order_release);
    return kCbDone;
}

int32_t QueueAudio(MEDIA_WORK* w, const SMediaInfo* m, int i)
{
    const int32_t at = w->audioWrite.load(std::memory_order_relaxed);
    SAudioEntry& e = w->audio[at];
    if (e.ready.load(std::memory_order_acquire) != 0) {
        return bNoMoreRoom(w->audioInputEnded) ? kCbRefused : kCbBusy;
    }
    w->audioSeen.store(1);
    const bool mono = m->channels == 1;
    uint32_t bytes = static_cast<uint32_t>(m->byteCount);
    if (w->needPcmBuffers != 0) {
        const uint32_t block = mono ? bytes : bytes / 2;
        AudioBufferAlloc(static_cast<int32_t>(block), i);
        w->padFrameBytes.store(block);
        w->needPcmBuffers = 0;
    }
    if (mono) {
        bytes *= 2;
    }
    const uint32_t half = bytes / 2;  // bytes of one channel
    // A block larger than the first one (which sized the rings) would run past its place: refused.
    if (w->pcmLeft == nullptr || w->pcmRight == nullptr || half > w->frameBytes || m->buffer == nullptr) {
        return kCbRefused;
    }
    const int16_t* pcm = reinterpret_cast<const int16_t*>(m->buffer);
    const uint32_t samples = half / 2;
    const uint32_t place = static_cast<uint32_t>(at) * (w->frameBytes / 2);
    if (mono) {
        CopyToRing(w->pcmLeft, place, pcm, samples, 1);
        CopyToRing(w->pcmRight, place, pcm, samples, 1);
    } else {
        CopyToRing(w->pcmLeft, place, pcm, samples, 1);
        CopyToRing(w->pcmRight, place, pcm + samples, samples, 1);
    }
    e.pts.store(m->pts);
    e.size = bytes;
    e.ready.store(1, std::memory_order_release);
    w->audioWrite.store((at + 1) % kAudioEntries, std::memory_order_release);
    return kCbDone;
}

}  // namespace

int32_t cbGetMediaSampleData(MP4DMXFW_UNIT* unit, void* /*unused*/)
{
    if (unit == nullptr || unit->data == nullptr) {
        return kCbRefused;
    }
    const int i = unit->threadnum;
    MEDIA_WORK* w = pMediaWork(i);
    const MP4DemuxCore* core = pDemuxCore(i);
    const SMediaInfo* m = static_cast<const SMediaInfo*>(unit->data);
    if (w == nullptr) {
        return kCbRefused;
    }
    if (unit->unitType == kUnitRead) {
        w->audioRate.store(m->outputRate);
        return kCbDone;
    }
    if (unit->unitType != kUnitOutput || core == nullptr) {
        return kCbDone;
    }
    if (bPrebuffered(w, core, m)) {
        StartOnce(w, i);
    }
    if (unit->mediaType == kMediaVideo) {
        return QueuePicture(w, m);
    }
    if (unit->mediaType == kMediaAudio) {
        return QueueAudio(w, m, i);
    }
    return kCbDone;
}

}  // namespace ovra::video::for_cafe
