// A voice's frame through its resampler (libsamplerate's fastest sinc converter), and the memo of
// converted sounds that spares the converter a sound played again. The converter's output is a
// function of the calls made to it since its reset alone: the ratio of each frame and the input
// blocks it is given. A sound's frames are written to a track as they are converted; a sound started
// later whose ratios and source blocks are, frame after frame, those of a track gets that track's
// output back while they stay so. Its source is still read block by block as the conversion would
// read it (its address, loop and stop move exactly as they would), and the first block or ratio that
// differs rebuilds the converter's state from the track's calls before the real conversion goes on.
// Callers hold the audio lock.
#include "platform/ax/ax_state.h"
#include "platform/kernel/os_host_memory.h"

#include <samplerate.h>

#include <cstring>

namespace plat {

namespace {

constexpr uint32_t kBlockSamples = sizeof(AXVoice::input) / sizeof(AXVoice::input[0]);
// The converter gets at most this many calls, each given at most one new block, a frame.
constexpr uint32_t kPassesPerFrame = 256;
// A track keeps at most this many frames (under a second): a sound that fills one is long, and is not
// replayed from it (so that no frame has to rebuild more than a short sound's calls). The memo keeps
// at most this many tracks: the latest few sounds. More would find more sounds whose first frames
// agree with a track that then parts from them, each of which costs a rebuild of the frames replayed
// (the computer's months pay twice the converter's work with eight, four times with thirty-two).
constexpr size_t kTrackFrames = 256;
constexpr size_t kMemoTracks = 4;

}  // namespace

// One converted frame: the input the converter held before it and the blocks it took during it (the
// first of them at block index firstBlock of the track), and its output and held input after it.
struct SAxResampleFrame {
    float ratio;
    uint32_t countBefore;
    uint32_t usedBefore;
    uint32_t firstBlock;
    uint32_t blocks;
    uint32_t usedAfter;
    float out[kAxFrameSamples];
};

// The host's converter and its memo stand for the console's sample-rate converter: host memory.
struct SAxResampleTrack {
    THostVector<SAxResampleFrame> frames;
    THostVector<float> blocks;  // kBlockSamples each
};

namespace {

struct SMemo {
    THostVector<std::shared_ptr<SAxResampleTrack>> tracks;
    size_t next = 0;                 // the track a new one replaces once the memo is full
    THostVector<float> hand;         // a frame's blocks read while they are checked
};

SMemo& Memo()
{
    static SMemo memo;
    return memo;
}

// The frame through the converter: each pass hands it the input held (a new block read by fetch when
// all of it was taken) until the frame is full; the rest of the frame silent if it stops short.
template <typename FFetch>
void Convert(SRC_STATE* resampler, float voiceRatio, float* input, uint32_t* count, uint32_t* used, float* out,
             FFetch fetch)
{
    // libsamplerate's ratio is output over input and stays within 1/256 to 256.
    double ratio = 1.0 / static_cast<double>(voiceRatio);
    ratio = ratio < 1.0 / 256.0 ? 1.0 / 256.0 : (ratio > 256.0 ? 256.0 : ratio);
    uint32_t produced = 0;
    for (uint32_t pass = 0; produced < kAxFrameSamples && pass < kPassesPerFrame; ++pass) {
        if (*used == *count) {
            *count = kBlockSamples;
            fetch(input);
            *used = 0;
        }
        SRC_DATA data{};
        data.data_in = input + *used;
        data.input_frames = static_cast<long>(*count - *used);
        data.data_out = out + produced;
        data.output_frames = static_cast<long>(kAxFrameSamples - produced);
        data.src_ratio = ratio;
        if (src_process(resampler, &data) != 0) {
            break;
        }
        *used += static_cast<uint32_t>(data.input_frames_used);
        produced += static_cast<uint32_t>(data.output_frames_gen);
    }
    for (uint32_t i = produced; i < kAxFrameSamples; ++i) {
        out[i] = 0.0f;
    }
}

// The converter reset and given again the calls of the track's first frames.
void Rebuild(SRC_STATE* resampler, const SAxResampleTrack* track, uint32_t frames)
{
    src_reset(resampler);
    float input[kBlockSamples] = {};
    float out[kAxFrameSamples];
    for (uint32_t f = 0; f < frames; ++f) {
        const SAxResampleFrame& frame = track->frames[f];
        uint32_t count = frame.countBefore;
        uint32_t used = frame.usedBefore;
        const float* block = track->blocks.data() + static_cast<size_t>(frame.firstBlock) * kBlockSamples;
        Convert(resampler, frame.ratio, input, &count, &used, out, [&block](float* to) {
            std::memcpy(to, block, sizeof(float) * kBlockSamples);
            block += kBlockSamples;
        });
    }
}

// A new track in the memo holding the first frames of the one followed so far (if any).
std::shared_ptr<SAxResampleTrack> NewTrack(const SAxResampleTrack* prefix, uint32_t frames)
{
    auto track = pHostShare<SAxResampleTrack>();
    if (prefix != nullptr && frames > 0) {
        track->frames.assign(prefix->frames.begin(), prefix->frames.begin() + frames);
        const SAxResampleFrame& last = track->frames.back();
        const size_t blocks = static_cast<size_t>(last.firstBlock) + last.blocks;
        track->blocks.assign(prefix->blocks.begin(), prefix->blocks.begin() + blocks * kBlockSamples);
    }
    SMemo& memo = Memo();
    if (memo.tracks.size() < kMemoTracks) {
        memo.tracks.push_back(track);
    } else {
        memo.tracks[memo.next] = track;
        memo.next = (memo.next + 1) % kMemoTracks;
    }
    return track;
}

bool bSameBlock(const float* a, const float* b)
{
    return std::memcmp(a, b, sizeof(float) * kBlockSamples) == 0;
}

// Replays the voice's next frame from a track whose calls so far are the voice's: the track followed,
// or for a sound's first frame any track of the memo. The frame's blocks are read from the source
// into the hand and checked one by one. Returns true with the frame's output; false with the blocks
// read before a difference showed (in the memo's hand, hand of them).
bool bReplay(AXVoice* voice, float* out, uint32_t* hand)
{
    SMemo& memo = Memo();
    const uint32_t f = voice->resampledFrames;
    // The tracks still agreeing with the voice; all of them agree on the frames before this one.
    SAxResampleTrack* candidates[kMemoTracks];
    uint32_t candidateCount = 0;
    const auto agrees = [voice, f](const SAxResampleTrack* track) {
        if (track == nullptr || track->frames.size() <= f || track->frames.size() >= kTrackFrames) {
            return false;
        }
        const SAxResampleFrame& frame = track->frames[f];
        return frame.ratio == voice->ratio && frame.countBefore == voice->inputCount
            && frame.usedBefore == voice->inputUsed;
    };
    if (f == 0) {
        for (const auto& track : memo.tracks) {
            if (agrees(track.get())) {
                candidates[candidateCount++] = track.get();
            }
        }
    } else if (agrees(voice->track.get())) {
        candidates[candidateCount++] = voice->track.get();
    }
    *hand = 0;
    for (;;) {
        for (uint32_t c = 0; c < candidateCount; ++c) {
            const SAxResampleFrame& frame = candidates[c]->frames[f];
            if (frame.blocks == *hand) {
                if (*hand > 0) {
                    std::memcpy(voice->input, memo.hand.data() + static_cast<size_t>(*hand - 1) * kBlockSamples,
                                sizeof(voice->input));
                    voice->inputCount = kBlockSamples;
                }
                voice->inputUsed = frame.usedAfter;
                std::memcpy(out, frame.out, sizeof(frame.out));
                if (voice->track.get() != candidates[c]) {
                    for (const auto& track : memo.tracks) {
                        if (track.get() == candidates[c]) {
                            voice->track = track;
                        }
                    }
                }
                ++voice->resampledFrames;
                return true;
            }
        }
        if (candidateCount == 0) {
            return false;
        }
        // Another block is wanted: read it as the conversion would and keep the tracks that took it.
        if (memo.hand.size() < static_cast<size_t>(*hand + 1) * kBlockSamples) {
            memo.hand.resize(static_cast<size_t>(*hand + 1) * kBlockSamples);
        }
        float* const block = memo.hand.data() + static_cast<size_t>(*hand) * kBlockSamples;
        AxSourceSamples(voice, block, kBlockSamples);
        uint32_t kept = 0;
        for (uint32_t c = 0; c < candidateCount; ++c) {
            const SAxResampleFrame& frame = candidates[c]->frames[f];
            const float* const theirs =
                candidates[c]->blocks.data() + (static_cast<size_t>(frame.firstBlock) + *hand) * kBlockSamples;
            if (frame.blocks > *hand && bSameBlock(block, theirs)) {
                candidates[kept++] = candidates[c];
            }
        }
        candidateCount = kept;
        ++*hand;
    }
}

}  // namespace

bool bAxResampleFrame(AXVoice* voice, float* out)
{
    if (voice->resampler == nullptr) {
        int error = 0;
        voice->resampler = src_new(SRC_SINC_FASTEST, 1, &error);
        if (voice->resampler == nullptr) {
            return false;
        }
    }
    uint32_t hand = 0;
    if (!voice->bResamplerLive) {
        if (bReplay(voice, out, &hand)) {
            return true;
        }
        // The voice parts from the track here: the converter takes up the frames replayed so far,
        // and this frame and the next are written to a track of their own.
        const uint32_t f = voice->resampledFrames;
        if (f == 0) {
            src_reset(voice->resampler);
        } else {
            Rebuild(voice->resampler, voice->track.get(), f);
        }
        voice->track = f < kTrackFrames ? NewTrack(voice->track.get(), f) : nullptr;
        voice->bResamplerLive = true;
    }
    SAxResampleTrack* const track = voice->track.get();
    const bool bRecord = track != nullptr && track->frames.size() == voice->resampledFrames
        && track->frames.size() < kTrackFrames;
    SAxResampleFrame* frame = nullptr;
    if (bRecord) {
        track->frames.emplace_back();
        frame = &track->frames.back();
        frame->ratio = voice->ratio;
        frame->countBefore = voice->inputCount;
        frame->usedBefore = voice->inputUsed;
        frame->firstBlock = static_cast<uint32_t>(track->blocks.size() / kBlockSamples);
        frame->blocks = 0;
    }
    const float* given = Memo().hand.data();
    Convert(voice->resampler, voice->ratio, voice->input, &voice->inputCount, &voice->inputUsed, out,
            [voice, &given, &hand, track, frame](float* to) {
                if (hand > 0) {
                    std::memcpy(to, given, sizeof(float) * kBlockSamples);
                    given += kBlockSamples;
                    --hand;
                } else {
                    AxSourceSamples(voice, to, kBlockSamples);
                }
                if (frame != nullptr) {
                    track->blocks.insert(track->blocks.end(), to, to + kBlockSamples);
                    ++frame->blocks;
                }
            });
    if (frame != nullptr) {
        frame->usedAfter = voice->inputUsed;
        std::memcpy(frame->out, out, sizeof(frame->out));
    } else {
        voice->track.reset();  // the track is full or was never begun: the voice converts on its own
    }
    ++voice->resampledFrames;
    return true;
}

}  // namespace plat
