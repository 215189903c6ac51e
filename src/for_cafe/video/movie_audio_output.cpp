// The movie's audio output: PCM rings of 300 blocks per channel, mixed into the final mixes by the
// audio system's per-frame callbacks (the GamePad's also advances the rings and counts the blocks),
// the six audio commands on a short-lived worker thread, and the audio output thread that retires the
// queue entries of the blocks heard. Nothing is allocated or locked in the callbacks.
#include "for_cafe/video/movie_audio_output.h"

#include <atomic>
#include <cstring>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_memory.h"
#include "platform/kernel/os_thread.h"

namespace ovra::video::for_cafe {

namespace {

constexpr int32_t kUnityGain = 32767;
constexpr uint32_t kWorkerStack = 64 * 1024;
constexpr int32_t kWorkerPriority = 16;
constexpr uint32_t kPcmRingAlign = 1024;

// One channel's ring as the mixer walks it, in samples.
struct SRingRecord {
    AUWord loopStart;
    AUWord end;
    AUWord position;
    std::atomic<int16_t*> buffer;
};

struct SRingPair {
    SRingRecord left;
    SRingRecord right;
};

std::atomic<int32_t> g_volume[kMovieStreams] = {kUnityGain, kUnityGain};
AUWord g_outputDevice{3};
AUWord g_streamDevice[kMovieStreams] = {};
AUWord g_mixMask[kMovieStreams] = {};
std::atomic<int32_t> g_finalMixUsers{0};
std::atomic<AXFinalMixCallback> g_previousTV{nullptr};
std::atomic<AXFinalMixCallback> g_previousDRC{nullptr};
std::atomic<uint16_t> g_workerAttr{1};
SRingPair g_rings[kMovieStreams];
// The streams whose mixer is prepared (their final-mix use counted).
std::atomic<bool> g_prepared[kMovieStreams] = {};
// Stream 0's records as prepared, put back when a jump rewinds them.
uint32_t g_savedEnd = 0;

// The ring samples are shared with the mixer without a lock: single relaxed 16-bit words.
inline int16_t nRingLoad(const int16_t* ring, uint32_t k)
{
    return std::atomic_ref<int16_t>(const_cast<int16_t&>(ring[k])).load(std::memory_order_relaxed);
}

void ZeroRing(int16_t* ring, uint32_t bytes)
{
    for (uint32_t k = 0; ring != nullptr && k < bytes / 2; ++k) {
        std::atomic_ref<int16_t>(ring[k]).store(0, std::memory_order_relaxed);
    }
}

void SetRecord(SRingRecord& r, uint32_t end, int16_t* buffer)
{
    r.loopStart.store(0);
    r.end.store(end);
    r.position.store(0);
    r.buffer.store(buffer);
}

bool bHasAudioTrack(int i)
{
    const MP4DemuxCore* core = pDemuxCore(i);
    return core != nullptr && core->HasAudio != 0;
}

// One channel of one stream into one output channel: the ring's 48 kHz samples stepped through at the
// output's rate (linear between neighbours), scaled by the gain and saturated into the frame.
void MixChannel(const SRingRecord& r, int32_t gain, int32_t* out, uint32_t n)
{
    const int16_t* ring = r.buffer.load();
    const uint32_t start = r.loopStart.load();
    const uint32_t length = r.end.load() - start;
    if (ring == nullptr || length == 0 || out == nullptr) {
        return;
    }
    const uint32_t base = r.position.load() - start;
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t step = k * kMovieAudioRate;
        const uint32_t at = base + step / kAxSampleRate;
        const int32_t frac = static_cast<int32_t>(step % kAxSampleRate);
        const int32_t a = nRingLoad(ring, start + at % length);
        const int32_t b = frac == 0 ? a : nRingLoad(ring, start + (at + 1) % length);
        const int32_t sample = a + (b - a) * frac / static_cast<int32_t>(kAxSampleRate);
        int32_t v = out[k] + gain * sample / kUnityGain;
        v = v < -32768 ? -32768 : (v > 32767 ? 32767 : v);
        out[k] = v;
    }
}

void HandleFinalMix(AX_FINAL_MIX_CB_STRUCT* cb, int s)
{
    if (cb == nullptr || cb->data == nullptr || cb->numChnsOut == 0) {
        return;
    }
    const int32_t gain = g_volume[s].load(std::memory_order_relaxed);
    MixChannel(g_rings[s].left, gain, cb->data[0], cb->numSamples);
    if (cb->numChnsOut > 1) {
        MixChannel(g_rings[s].right, gain, cb->data[1], cb->numSamples);
    }
}

void Advance(SRingRecord& r, uint32_t n)
{
    const uint32_t start = r.loopStart.load();
    const uint32_t length = r.end.load() - start;
    if (length != 0) {
        r.position.store(start + (r.position.load() - start + n) % length);
    }
}

void GetPcmData(MEDIA_WORK* w) { w->mixFrame.store((w->mixFrame.load() + 1) % kAudioEntries); }

void CallbackAudioFrame(int s)
{
    MEDIA_WORK* w = pMediaWork(s);
    if (w == nullptr || w->mixState.load() != 2 || w->frameSamples == 0) {
        return;
    }
    const uint32_t block = g_rings[s].left.position.load() / w->frameSamples;
    if (w->mixFrame.load() != block) {
        w->mixTick.store(w->frameBytes * w->mixFrame.load(), std::memory_order_release);
        GetPcmData(w);
    }
}

void SetupDeviceFinalMixCallback(int i)
{
    g_streamDevice[i].store(g_outputDevice.load());
    g_mixMask[i].store(0);
    if (g_finalMixUsers.fetch_add(1) == 0) {
        AXFinalMixCallback previous = nullptr;
        AXGetDeviceFinalMixCallback(AX_DEVICE_TV, &previous);
        g_previousTV.store(previous);
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_TV, &DeviceFinalMixTVHandler);
        previous = nullptr;
        AXGetDeviceFinalMixCallback(AX_DEVICE_DRC, &previous);
        g_previousDRC.store(previous);
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_DRC, &DeviceFinalMixDRCHandler);
    }
}

void ResetDeviceFinalMixCallback(int i)
{
    g_mixMask[i].store(0);
    if (g_finalMixUsers.fetch_sub(1) == 1) {
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_TV, g_previousTV.load());
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_DRC, g_previousDRC.load());
        g_previousTV.store(nullptr);
        g_previousDRC.store(nullptr);
    }
}

void StartStreamPcm16(int i, MEDIA_WORK* w)
{
    if (w->mixState.load() != 0) {
        return;
    }
    w->mixState.store(1);
    w->frameSamples = w->frameBytes / 2;
    w->mixFrame.store(0);
    SetRecord(g_rings[i].left, w->pcmRingBytes / 2, w->pcmLeft);
    SetRecord(g_rings[i].right, w->pcmRingBytes / 2, w->pcmRight);
    if (i == 0) {
        g_savedEnd = w->pcmRingBytes / 2;
    }
    g_prepared[i].store(true);
    SetupDeviceFinalMixCallback(i);
}

int AudioInitThread(int i, void*)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr) {
        return 0;
    }
    w->mixState.store(0);
    CustomOSReport("Running axstream audio on core %d\r", static_cast<int>(OSGetCoreId()));
    CustomOSReport("Preparing the PCM16 Stream for playback\r");
    w->mixTick.store(0);
    w->mixTickSeen.store(0xFFFFFFFFu);
    StartStreamPcm16(i, w);
    return 0;
}

int AudioInit2Thread(int i, void*)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || !bHasAudioTrack(i)) {
        return 0;
    }
    SetRecord(g_rings[0].left, g_savedEnd, w->pcmLeft);
    SetRecord(g_rings[0].right, g_savedEnd, w->pcmRight);
    g_mixMask[i].store(0);
    w->mixState.store(0);
    ZeroRing(w->pcmLeft, w->pcmRingBytes);
    ZeroRing(w->pcmRight, w->pcmRingBytes);
    return 0;
}

int AudioRestartThread(int i, void*)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || !bHasAudioTrack(i)) {
        return 0;
    }
    w->mixFrame.store(0);
    w->mixTick.store(0);
    w->mixTickSeen.store(0xFFFFFFFFu);
    g_mixMask[i].store(g_streamDevice[i].load());
    w->mixState.store(2);
    return 0;
}

int AudioRestart2Thread(int i, void*)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || !bHasAudioTrack(i)) {
        return 0;
    }
    g_mixMask[i].store(g_streamDevice[i].load());
    w->mixState.store(2);
    return 0;
}

int AudioPauseThread(int i, void*)
{
    g_mixMask[i].store(0);
    if (MEDIA_WORK* w = pMediaWork(i)) {
        w->mixState.store(0);
    }
    return 0;
}

int AudioExitThread(int i, void*)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr) {
        return 0;
    }
    w->mixState.store(0);
    // The mixer lets go of the rings before they are freed.
    if (g_prepared[i].exchange(false)) {
        ResetDeviceFinalMixCallback(i);
    }
    g_rings[i].left.buffer.store(nullptr);
    g_rings[i].right.buffer.store(nullptr);
    ZeroRing(w->pcmLeft, w->pcmRingBytes);
    ZeroRing(w->pcmRight, w->pcmRingBytes);
    VideoCustomMemFree(w->pcmLeft);
    VideoCustomMemFree(w->pcmRight);
    w->pcmLeft = nullptr;
    w->pcmRight = nullptr;
    CustomOSReport("Audio Shut down completed\n");
    return 0;
}

bool bValidStream(int i) { return i >= 0 && i < kMovieStreams; }

}  // namespace

void AudioPlayerSetVolume(float volume)
{
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        return;
    }
    const int32_t gain = static_cast<int32_t>(volume * static_cast<float>(kUnityGain));
    for (std::atomic<int32_t>& v : g_volume) {
        v.store(gain);
    }
}

void AudioPlayerSetOutputDevice(uint32_t device)
{
    // 1 TV, 2 GamePad, 3 both: any other value would mix the movie nowhere (or stop its clock).
    if (device >= 1 && device <= 3) {
        g_outputDevice.store(device);
    }
}

void AudioPlayerSetThreadAttr(uint16_t attribute) { g_workerAttr.store(attribute); }
int32_t nAudioPlayerGetVolume(int i) { return bValidStream(i) ? g_volume[i].load() : 0; }
uint32_t uiAudioPlayerGetOutputDevice() { return g_outputDevice.load(); }
uint32_t uiAudioMixMask(int i) { return bValidStream(i) ? g_mixMask[i].load() : 0; }
uint32_t uiAudioRingPosition(int i) { return bValidStream(i) ? g_rings[i].left.position.load() : 0; }

void ExecAudioFunc(int (*body)(int, void*), int i)
{
    if (!bValidStream(i)) {
        return;
    }
    plat::SThread worker{};
    if (!plat::bThreadCreate(&worker, body, i, nullptr, nullptr, kWorkerStack, kWorkerPriority, g_workerAttr.load())) {
        body(i, nullptr);
        return;
    }
    plat::ThreadSetName(&worker, "OVRAVideo Audio Worker");
    plat::ThreadResume(&worker);
    plat::bThreadJoin(&worker, nullptr);
    plat::ThreadDestroy(&worker);
}

void AudioInit(int i) { ExecAudioFunc(&AudioInitThread, i); }
void AudioInit2(int i) { ExecAudioFunc(&AudioInit2Thread, i); }
void AudioRestart(int i) { ExecAudioFunc(&AudioRestartThread, i); }
void AudioRestart2(int i) { ExecAudioFunc(&AudioRestart2Thread, i); }
void AudioPause(int i) { ExecAudioFunc(&AudioPauseThread, i); }
void AudioExit(int i) { ExecAudioFunc(&AudioExitThread, i); }

void AudioBufferAlloc(int32_t blockBytes, int i)
{
    MEDIA_WORK* w = pMediaWork(i);
    if (w == nullptr || blockBytes <= 0) {
        return;
    }
    w->frameBytes = static_cast<uint32_t>(blockBytes / 2 * 2);
    w->pcmRingBytes = w->frameBytes * kAudioEntries;
    w->pcmLeft = static_cast<int16_t*>(VideoCustomMemAlloc(w->pcmRingBytes, kPcmRingAlign));
    w->pcmRight = static_cast<int16_t*>(VideoCustomMemAlloc(w->pcmRingBytes, kPcmRingAlign));
    ZeroRing(w->pcmLeft, w->pcmRingBytes);
    ZeroRing(w->pcmRight, w->pcmRingBytes);
}

void DeviceFinalMixTVHandler(AX_FINAL_MIX_CB_STRUCT* info)
{
    for (int s = 0; s < kMovieStreams; ++s) {
        if ((g_mixMask[s].load() & 1u) != 0) {
            HandleFinalMix(info, s);
        }
    }
    if (AXFinalMixCallback previous = g_previousTV.load()) {
        previous(info);
    }
}

void DeviceFinalMixDRCHandler(AX_FINAL_MIX_CB_STRUCT* info)
{
    for (int s = 0; s < kMovieStreams; ++s) {
        const uint32_t mask = g_mixMask[s].load();
        if ((mask & 2u) != 0) {
            HandleFinalMix(info, s);
        }
        if (mask != 0 && info != nullptr) {
            // The rings are 48 kHz: one frame of the output's rate covers this many of their samples.
            const uint32_t n = info->numSamples * kMovieAudioRate / kAxSampleRate;
            Advance(g_rings[s].left, n);
            Advance(g_rings[s].right, n);
            CallbackAudioFrame(s);
        }
    }
    if (AXFinalMixCallback previous = g_previousDRC.load()) {
        previous(info);
    }
}

namespace {

int nAudioOutput();

}  // namespace

int AudioOutputThread(int /*stream*/, void* /*unused*/)
{
    MoviePaceThisThread(PlayerCtl.audioThreadId);
    const int result = nAudioOutput();
    PlayerCtl.audioLive.store(0);
    return result;
}

namespace {

// The hold of a starved movie: since when the clock stands.
struct SStarvedHold {
    bool held = false;
    int32_t since = 0;
};

// A reader that cannot keep up starves the decoder: the block now due has not been decoded. The mixer
// then stands still (it would play blocks not yet written) and the clock is held, its base moved on
// with the time that passes, so sound and pictures go on where they stopped once blocks come again.
// The decoder is not paused: it goes on as soon as its reader has the data.
void HoldWhileStarved(MEDIA_WORK* w, int32_t now, SStarvedHold* hold)
{
    PLAYER_CTL& ctl = PlayerCtl;
    const int32_t pause = ctl.pauseState.load();
    const bool playing = w->mixState.load() == 2 && pause != 2 && !(ctl.waitStart.load() == 1 && pause != 3);
    const SAudioEntry& due = w->audio[w->audioRead.load(std::memory_order_acquire)];
    const bool starved = playing && ctl.prebuffering.load() == 0 && w->audioInputEnded.load() == 0
                         && due.ready.load(std::memory_order_acquire) == 0;
    if (starved && !hold->held) {
        g_mixMask[0].store(0);
        *hold = SStarvedHold{true, now};
        return;
    }
    if (!hold->held) {
        return;
    }
    ctl.baseTime.fetch_add(now - hold->since);
    hold->since = now;
    if (!starved) {
        hold->held = false;
        if (w->mixState.load() == 2) {
            g_mixMask[0].store(g_streamDevice[0].load());  // unless a pause or a jump stopped the mixer meanwhile
        }
    }
}

int nAudioOutput()
{
    PLAYER_CTL& ctl = PlayerCtl;
    while (ctl.started[0].load() == 0) {
        if (ctl.audioDone[0].load() != 0) {
            return 0;
        }
        MovieSleepMs();
    }
    MEDIA_WORK* w = pMediaWork(0);
    if (w == nullptr) {
        ctl.audioDone[0].store(1);
        return 0;
    }
    SStarvedHold hold;
    while (ctl.audioDone[0].load() == 0) {
        const int32_t now = nMovieNowMs();
        HoldWhileStarved(w, now, &hold);
        bool retire = true;
        const int32_t pause = ctl.pauseState.load();
        if (pause == 2 || (ctl.waitStart.load() == 1 && pause != 3)) {
            // Idle while paused or not started yet.
            while (ctl.pauseState.load() != 3 && ctl.audioDone[0].load() == 0) {
                if (w->audioInputEnded.load() != 0) {
                    ctl.audioDone[0].store(1);
                    break;
                }
                MovieSleepMs();
            }
            MovieYield();
            retire = ctl.audioDone[0].load() == 0;
        } else if (ctl.waitStart.load() == 1) {
            MovieYield();
        }
        if (retire && ctl.audioDone[0].load() == 0 && ctl.prebuffering.load() == 0) {
            const int32_t read = w->audioRead.load(std::memory_order_acquire);
            SAudioEntry& e = w->audio[read];
            const uint32_t clock = static_cast<uint32_t>(now - ctl.baseTime.load() + w->timeOffset.load());
            const uint32_t tick = w->mixTick.load(std::memory_order_acquire);
            if (clock >= static_cast<uint32_t>(e.pts.load()) && e.ready.load(std::memory_order_acquire) != 0
                && tick != w->mixTickSeen.load()) {
                ctl.lastPts.store(e.pts.load());
                w->mixTickSeen.store(tick);
                e.pts.store(kEmptyPts);
                e.ready.store(0, std::memory_order_release);
                w->audioRead.store((read + 1) % kAudioEntries, std::memory_order_release);
            }
        }
        // Closing silence: the blocks after the last one written play silence, not old sound.
        const int32_t write = w->audioWrite.load(std::memory_order_acquire);
        const int32_t read = w->audioRead.load(std::memory_order_acquire);
        const int32_t apart = write > read ? write - read : read - write;
        if (w->audioInputEnded.load() != 0 && w->silencePadded.load() == 0 && apart > 2) {
            const uint32_t pad = w->padFrameBytes.load();
            for (int32_t k = 0; k < 3 && pad != 0; ++k) {
                const uint32_t block = static_cast<uint32_t>((write + k) % kAudioEntries);
                if (w->pcmLeft != nullptr && w->pcmRight != nullptr && (block + 1) * pad <= w->pcmRingBytes) {
                    ZeroRing(reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(w->pcmLeft) + block * pad), pad);
                    ZeroRing(reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(w->pcmRight) + block * pad), pad);
                }
            }
            w->silencePadded.store(1);
        }
        if (ctl.audioDone[0].load() == 0 && w->audioInputEnded.load() != 0) {
            const int32_t at = w->audioRead.load(std::memory_order_acquire);
            const bool played = at == w->audioWrite.load(std::memory_order_acquire) && w->audio[at].ready.load() == 0;
            if (played || ctl.prebuffering.load() == 1) {
                ctl.audioDone[0].store(1);
            }
        }
        MovieSleep100us();
    }
    return 0;
}

}  // namespace

}  // namespace ovra::video::for_cafe
