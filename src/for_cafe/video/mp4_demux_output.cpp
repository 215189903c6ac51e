// Sample routing and audio decoding: every sample of a window read into its ring, video access
// units converted to start-code form and decoded, audio frames decoded, brought to 48 kHz and handed
// to the sample callback; the same decoding steps drain the rings at the end.
#include <cstring>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "platform/h264/h264dec.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_time.h"
#include "platform/mp4/aacdec.h"

namespace ovra::video::for_cafe {

PLAYER_CTL PlayerCtl{};

namespace {

constexpr int32_t kFed = 0;
constexpr int32_t kStopped = 1;  // the index test stopped the feed
constexpr int32_t kFrequencies[12] = {96000, 88200, 64000, 48000, 44100, 32000,
                                      24000, 22050, 16000, 12000, 11025, 8000};

void Yield() { plat::YieldProcessor(); }
// The yield of a wait for room in the play loop's queues.
void WaitYield() { plat::YieldInWait(); }


uint32_t uiDistance(uint32_t a, uint32_t b) { return a > b ? a - b : b - a; }

// The sample read into its ring through the read callback: the callback's answer.
int32_t nReadSample(MP4DemuxCore* core, int32_t media, const MP4DMXMpoUNIT& sample, const uint8_t* previous)
{
    MP4DMXFW_UNIT& unit = core->ReadUnit;
    unit = MP4DMXFW_UNIT{kUnitSampleRead, media, 0, 0, sample.offset, 0, sample.word0, sample.word1, 1,
                         &core->readData, core->threadnum};
    core->readData.buffer = previous;
    core->readData.length = sample.size;
    return core->cbRead != nullptr ? core->cbRead(&unit, nullptr) : kCbRefused;
}

// Converts the slot's length-prefixed NAL units to start-code form after `written` bytes of the
// bitstream buffer; the bytes written in all, or -1 for a unit that does not fit or runs past the
// sample.
int64_t nToStartCodes(MP4DemuxCore* core, const uint8_t* sample, uint32_t size, uint32_t written)
{
    const uint32_t lengthSize = core->avcConfig.lengthSize;
    if (lengthSize < 1 || lengthSize > 4 || sample == nullptr) {
        return -1;
    }
    uint32_t at = 0;
    while (at < size) {
        if (size - at < lengthSize) {
            return -1;
        }
        uint32_t length = 0;
        for (uint32_t i = 0; i < lengthSize; ++i) {
            length = (length << 8) | sample[at + i];
        }
        at += lengthSize;
        if (length > size - at || written + 3u + static_cast<uint64_t>(length) > kH264BSBufferUsable) {
            return -1;
        }
        uint8_t* out = core->H264BSBuffer + written;
        out[0] = 0;
        out[1] = 0;
        out[2] = 1;
        std::memcpy(out + 3, sample + at, length);
        written += 3 + length;
        at += length;
    }
    return written;
}

// Whether the sample holds a key picture's slice (an instantaneous decoder refresh), which needs no
// earlier picture to decode; false for a sample whose units do not lie within it.
bool bKeyAccessUnit(const MP4DemuxCore* core, const uint8_t* sample, uint32_t size)
{
    const uint32_t lengthSize = core->avcConfig.lengthSize;
    if (lengthSize < 1 || lengthSize > 4 || sample == nullptr) {
        return false;
    }
    constexpr uint8_t kIdrSlice = 5;
    uint32_t at = 0;
    while (size - at > lengthSize) {
        uint32_t length = 0;
        for (uint32_t i = 0; i < lengthSize; ++i) {
            length = (length << 8) | sample[at + i];
        }
        at += lengthSize;
        if (length == 0 || length > size - at) {
            return false;
        }
        if ((sample[at] & 0x1F) == kIdrSlice) {
            return true;
        }
        at += length;
    }
    return false;
}

// Decodes the submitted access unit, waiting for a free frame buffer; 0, or the callback's failure.
int32_t nDecodeAccessUnit(MP4DemuxCore* core)
{
    if (PlayerCtl.stopDecode != 0) {
        return 0;
    }
    while (VideoPlayH264(core->threadnum) == -2) {
        MP4DMXFW_UNIT& unit = core->OutputUnit;
        unit = MP4DMXFW_UNIT{kUnitOutput, kMediaNone, 0, 0, 0, 0, 0, 0, 1, &core->MediaInfo, core->threadnum};
        core->MediaInfo.buffer = nullptr;
        core->MediaInfo.byteCount = 0;
        core->MediaInfo.pts = 0;
        int32_t answer;
        while ((answer = core->cbSample != nullptr ? core->cbSample(&unit, nullptr) : kCbRefused) == kCbBusy) {
            WaitYield();
        }
        if (answer != kCbDone) {
            return -1;
        }
        WaitYield();  // until the video output frees a frame buffer
    }
    return 0;
}

// One access unit from the video ring to the decoder. drain: the form of the end's drain.
int32_t nFeedVideo(MP4DemuxCore* core, bool drain)
{
    SVideoSampleRing& ring = core->VideoSampleRing;
    if (drain) {
        if (ring.read >= kVideoSampleSlots) {
            ring.read = 0;
        }
    } else if (uiDistance(ring.read, ring.write) < 2) {
        return kStopped;
    }
    const uint32_t r = ring.read;
    uint32_t written = 0;
    // The parameter sets go before the first access unit after the open or a jump, in the drain too:
    // a movie of fewer pictures than the pre-buffer waits for submits its first one only there, and
    // without them the decoder makes no picture of it.
    const bool first = core->VideoFirst != 0;
    if (first) {
        written = core->HeaderLength <= kH264HeaderBufferSize ? core->HeaderLength : 0;
        std::memcpy(core->H264BSBuffer, core->H264HeaderBuffer, written);
    }
    const int64_t length = nToStartCodes(core, ring.data[r], ring.size[r], written);
    if (length < 0) {
        return -1;
    }
    if (first) {
        core->VideoFirst = 0;
        core->CtsBase = ring.cts[r];
    }
    MEDIA_WORK* work = pMediaWork(core->threadnum);
    // A picture shown late restarts the decoder, so that it drops what it holds; only before a key
    // picture, which needs nothing of before: restarted within a group of pictures, the decoder
    // would make nothing of the pictures up to the next key one (predicted from what it dropped),
    // and the movie would lose them.
    if (!drain && work != nullptr && work->lateFrame != 0 && bKeyAccessUnit(core, ring.data[r], ring.size[r])) {
        int32_t result = H264DECEnd(core->H264WorkBuffer);
        if (result != 0) {
            CustomOSReport("H264DECEnd Failed. ret = %d\n", result);
            Yield();
            return -1;
        }
        if ((result = H264DECBegin(core->H264WorkBuffer)) != 0) {
            CustomOSReport("H264DECBegin Failed. ret = %d\n", result);
            Yield();
            return -1;
        }
    }
    // In 64 bits: the times of a damaged file may be anything.
    const int64_t stamp = int64_t{static_cast<int32_t>(ring.time[r])} + ring.cts[r] - core->CtsBase;
    const int32_t set = H264DECSetBitstream(core->H264WorkBuffer, core->H264BSBuffer, static_cast<uint32_t>(length),
                                            static_cast<double>(stamp));
    if (set != 0) {
        CustomOSReport("error : bitstream set : 0x%x\n", set);
        if (drain) {
            return -1;
        }
        Yield();
        CustomOSReport("H264DECSetBitstream : timesptamp %d, Size %d, OutPtr 0x%p, Work 0x%p\n",
                       static_cast<int32_t>(stamp),
                       static_cast<int32_t>(length), static_cast<void*>(core->H264BSBuffer),
                       static_cast<void*>(core->H264WorkBuffer));
        return -1;
    }
    if (nDecodeAccessUnit(core) != 0) {
        if (drain) {
            CustomOSReport("Video GetCallBack Error\n");
            return kFwFailed;
        }
        Yield();
        return -1;
    }
    ring.busy[r] = 0;
    ring.read = (r + 1) % kVideoSampleSlots;
    return kFed;
}

// The block to hand on, made in AACOutBuffer: its byte count.
int32_t nMakeBlock(MP4DemuxCore* core)
{
    const int32_t rate = core->audioRateInUse;
    const bool stereo = core->channelsInUse == 2;
    int16_t* out = reinterpret_cast<int16_t*>(core->AACOutBuffer);
    if (rate == kOutputRate) {
        return stereo ? 4096 : 2048;
    }
    const double step = static_cast<double>(rate) / kOutputRate;
    int32_t bytes;
    int32_t samples;
    int16_t* histories[2] = {core->AACFreqConvTmpL, core->AACFreqConvTmpR};
    const int16_t* reference = reinterpret_cast<const int16_t*>(core->AACOutRefBuffer);
    if (!stereo) {
        bytes = static_cast<int32_t>(2048.0 * kOutputRate / rate) & ~1;
        samples = bytes / 2;
        std::memcpy(histories[0], reference, 2048);
        std::memcpy(core->AACOutRefBuffer, core->AACOutBuffer, 2048);
        histories[0][1024] = out[0];
    } else {
        bytes = static_cast<int32_t>(4096.0 * kOutputRate / rate) & ~3;
        samples = bytes / 4;
        std::memcpy(histories[0], reference, 2048);
        std::memcpy(histories[1], reference + 1024, 2048);
        std::memcpy(core->AACOutRefBuffer, core->AACOutBuffer, 4096);
        histories[0][1024] = out[0];
        histories[1][1024] = out[1024];
    }
    const int32_t channels = stereo ? 2 : 1;
    for (int32_t c = 0; c < channels; ++c) {
        const int16_t* h = histories[c];
        for (int32_t j = 0; j < samples; ++j) {
            const double p = j * step;
            const int32_t k = static_cast<int32_t>(p);
            const double f = p - k;
            out[c * samples + j] = static_cast<int16_t>((1.0 - f) * h[k] + f * h[k + 1]);
        }
    }
    return bytes;
}

// One frame from the audio ring through the decoder. arrivingAudio: whether the sample this call
// routes is of the audio track. drain: the form of the end's drain.
int32_t nFeedAudio(MP4DemuxCore* core, bool arrivingAudio, bool drain)
{
    SAudioSampleRing& ring = core->AudioSampleRing;
    if (drain) {
        if (ring.read >= kAudioSampleSlots) {
            ring.read = 0;
        }
    } else if (uiDistance(ring.read, ring.write) < 2) {
        return kStopped;
    }
    if (core->AudioFirst == 1) {
        if (!drain && !arrivingAudio) {
            return kStopped;
        }
        core->audioRateInUse = static_cast<int32_t>(core->audioTrack.sample_rate);
        core->channelsInUse = static_cast<int32_t>(core->audioTrack.channel_count);
        if (!drain) {
            core->AudioFirst = 0;
        }
    }
    const uint32_t r = ring.read;
    int32_t result = 0;
    if (!drain && core->AacRestart != 0) {
        result = AACDECRestart(core->AACWorkBuffer);
        core->AacRestart = 0;
    }
    // A frame longer than the decoder's input word, or a rate or channel count the conversion cannot
    // take, is a decoding failure.
    const int32_t index = SMPiFreq2Index(core->audioRateInUse);
    if (result == 0) {
        if (ring.size[r] > 0xFFFF || index > 11 || core->audioRateInUse > kOutputRate || core->channelsInUse < 1 ||
            core->channelsInUse > 2) {
            result = -1;
        } else {
            const AACDECParam param{static_cast<uint16_t>(index), static_cast<uint16_t>(core->channelsInUse),
                                    static_cast<uint16_t>(ring.size[r])};
            int16_t* left = reinterpret_cast<int16_t*>(core->AACOutBuffer);
            result = AACDECExecute(ring.data[r], left, left + 1024, &param, core->AACWorkBuffer);
        }
    }
    if (result != 0) {
        CustomOSReport("AAC Decode Error\n");
        Yield();
        return -1;
    }
    if (!drain && core->AacPrimed == 0) {
        std::memcpy(core->AACOutRefBuffer, core->AACOutBuffer, kAACOutRefBufferSize);
        core->AacPrimed = 1;
        core->AudioPtsCarry = static_cast<int32_t>(ring.time[r]);
        ring.busy[r] = 0;
        ring.read = (r + 1) % kAudioSampleSlots;
        return kFed;
    }
    const int32_t bytes = nMakeBlock(core);
    MP4DMXFW_UNIT& unit = core->OutputUnit;
    unit = MP4DMXFW_UNIT{kUnitOutput, kMediaAudio, 0, 0, 0, 0, 0, 0, 1, &core->MediaInfo, core->threadnum};
    core->MediaInfo.buffer = core->AACOutBuffer;
    core->MediaInfo.byteCount = bytes;
    core->MediaInfo.pts = core->AudioPtsCarry;
    core->AudioPtsCarry = static_cast<int32_t>(ring.time[r]);
    int32_t answer;
    while ((answer = core->cbSample != nullptr ? core->cbSample(&unit, nullptr) : kCbRefused) == kCbBusy) {
        WaitYield();
    }
    if (answer != kCbDone) {
        Yield();
        return -1;
    }
    ring.busy[r] = 0;
    ring.read = (r + 1) % kAudioSampleSlots;
    return kFed;
}

// The stream whose registered handle the callback handle leads to, or -1.
int32_t nStreamOf(const MP4DMX_CB_HANDLE* cb)
{
    if (cb == nullptr || cb->pHandle == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (MP4DemuxHandle[i] != nullptr && MP4DemuxHandle[i] == *cb->pHandle) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int32_t SMPiFreq2Index(int32_t rate)
{
    for (int32_t i = 0; i < 12; ++i) {
        if (kFrequencies[i] == rate) {
            return i;
        }
    }
    return 12;
}

int32_t MP4DemuxOutput(MP4DMXMpoDATA* data, int32_t trackId, void* handle)
{
    const MP4DMX_CB_HANDLE* cb = static_cast<const MP4DMX_CB_HANDLE*>(handle);
    const int32_t stream = nStreamOf(cb);
    MP4DemuxCore* core = pDemuxCore(stream);
    if (core == nullptr || data == nullptr || data->pUnits == nullptr || data->count == 0) {
        return 0;
    }
    const bool video = core->HasVideo != 0 && static_cast<uint32_t>(trackId) == cb->videoTrackId;
    const bool audio = !video && core->HasAudio != 0 && static_cast<uint32_t>(trackId) == cb->audioTrackId;
    if (core->OutputStopped != 0 || (!video && !audio)) {
        return 0;
    }
    const MP4DMXMpoUNIT& sample = data->pUnits[0];
    const int32_t media = video ? kMediaVideo : kMediaAudio;
    uint32_t write = video ? core->VideoSampleRing.write : core->AudioSampleRing.write;
    uint32_t* busy = video ? &core->VideoSampleRing.busy[write] : &core->AudioSampleRing.busy[write];
    if (*busy != 0) {
        Yield();  // the ring is full: the sample is dropped
        return 0;
    }
    const uint8_t* previous = video ? core->VideoSampleRing.data[write] : core->AudioSampleRing.data[write];
    const int32_t answer = nReadSample(core, media, sample, previous);
    if (answer != kCbDone) {
        Yield();
        if (answer == kCbNoData) {
            core->DataEnded = 1;
        }
        return -1;
    }
    if (video) {
        SVideoSampleRing& ring = core->VideoSampleRing;
        ring.data[write] = core->readData.buffer;
        ring.time[write] = static_cast<uint32_t>(sample.decodeTime);
        ring.busy[write] = 1;
        ring.size[write] = sample.size;
        ring.cts[write] = sample.compositionOffset;
        ring.write = write = (write + 1) % kVideoSampleSlots;
        const int32_t threshold = core->MediaInfo.framesPerSecond / 2;
        if (core->VideoFirst == 1 && static_cast<int32_t>(write) < threshold) {
            Yield();
            return 0;
        }
    } else {
        SAudioSampleRing& ring = core->AudioSampleRing;
        ring.data[write] = core->readData.buffer;
        ring.time[write] = static_cast<uint32_t>(sample.decodeTime);
        ring.busy[write] = 1;
        ring.size[write] = sample.size;
        ring.write = write = (write + 1) % kAudioSampleSlots;
        const int32_t threshold = static_cast<int32_t>(core->audioTrack.sample_rate / 1024) / 2;
        if (core->AudioFirst == 1 && static_cast<int32_t>(write) < threshold) {
            Yield();
            return 0;
        }
    }
    // One unit of the sample's own medium, then one of the other; a feed stopped by its index test
    // ends the call.
    for (int32_t turn = 0; turn < 2; ++turn) {
        const bool feedVideo = (turn == 0) == video;
        if (feedVideo && core->HasVideo == 0) {
            continue;
        }
        if (!feedVideo && core->HasAudio == 0) {
            continue;
        }
        const int32_t fed = feedVideo ? nFeedVideo(core, false) : nFeedAudio(core, audio, false);
        if (fed == kStopped) {
            break;
        }
        if (fed != kFed) {
            return -1;
        }
    }
    Yield();
    return 0;
}

int32_t nDrainRings(MP4DemuxCore* core)
{
    for (;;) {
        const bool videoLeft = core->HasVideo != 0 && core->VideoSampleRing.busy[core->VideoSampleRing.read %
                                                                                 kVideoSampleSlots] != 0;
        const bool audioLeft = core->HasAudio != 0 && core->AudioSampleRing.busy[core->AudioSampleRing.read %
                                                                                 kAudioSampleSlots] != 0;
        if (!videoLeft && !audioLeft) {
            return 0;
        }
        if (videoLeft) {
            const int32_t fed = nFeedVideo(core, true);
            if (fed != kFed) {
                return fed;
            }
        }
        if (audioLeft) {
            const int32_t fed = nFeedAudio(core, true, true);
            if (fed != kFed) {
                return fed;
            }
        }
    }
}

}  // namespace ovra::video::for_cafe
