// The voices' resampled frames against the converter itself: every frame's output, the source's
// address and state and the input held, for sounds played again (whole, cut short, then longer), sounds
// alike at first and parting later, ratios changed while playing or back at 1 with input still held,
// a sound moved to new offsets while playing, long loops past what a track keeps, ADPCM, and several
// voices playing the same sound at once in either order.
#include "platform/ax/ax_state.h"

#include <gtest/gtest.h>

#include <samplerate.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The frame as the converter gives it to a voice with a converter of its own, made for the sound.
bool bReferenceRender(AXVoice* voice, SRC_STATE* resampler, float* out)
{
    // Returns before the ratio is divided by below and leaves out unwritten, so the caller may
    // look at the samples only when this gives true.
    if (voice->state != AX_VOICE_RUN || voice->ratio <= 0.0f) {
        return false;
    }
    const uint32_t block = static_cast<uint32_t>(sizeof(voice->input) / sizeof(voice->input[0]));
    // At ratio 1 the source goes straight to the output, but only when no input is held. Samples
    // read ahead at an earlier ratio must still pass through the converter, or they would be lost,
    // so after a change back to 1 the direct path waits for a frame that begins with the block
    // used up.
    if (voice->ratio == 1.0f && voice->inputUsed == voice->inputCount) {
        plat::AxSourceSamples(voice, out, kAxFrameSamples);
        return true;
    }
    // The converter wants output over input, the inverse of the voice's ratio: 0.5 becomes 2.0.
    // The result is held to the 1/256 to 256 libsamplerate accepts, so a voice ratio of 300 runs
    // as 256 and 1/300 likewise stops at the other limit.
    double ratio = 1.0 / static_cast<double>(voice->ratio);
    ratio = ratio < 1.0 / 256.0 ? 1.0 / 256.0 : (ratio > 256.0 ? 256.0 : ratio);
    uint32_t produced = 0;
    // One pass may use up input and yield few samples or none, so passes go on until the frame is
    // full; the bound of 256 ends the loop if it never fills.
    for (uint32_t pass = 0; produced < kAxFrameSamples && pass < 256; ++pass) {
        // A block is read only once the last is used up, and what a frame leaves over is held for
        // the next. The source's address and ADPCM history therefore run ahead of what has been
        // heard.
        if (voice->inputUsed == voice->inputCount) {
            voice->inputCount = block;
            plat::AxSourceSamples(voice, voice->input, block);
            voice->inputUsed = 0;
        }
        // Zeroed, so end_of_input stays 0 and the converter keeps its tail for the next call
        // rather than flushing it.
        SRC_DATA data{};
        data.data_in = voice->input + voice->inputUsed;
        data.input_frames = static_cast<long>(voice->inputCount - voice->inputUsed);
        data.data_out = out + produced;
        data.output_frames = static_cast<long>(kAxFrameSamples - produced);
        data.src_ratio = ratio;
        if (src_process(resampler, &data) != 0) {
            break;
        }
        voice->inputUsed += static_cast<uint32_t>(data.input_frames_used);
        produced += static_cast<uint32_t>(data.output_frames_gen);
    }
    // Whatever a failed call or the pass limit left unfilled becomes silence.
    for (uint32_t i = produced; i < kAxFrameSamples; ++i) {
        out[i] = 0.0f;
    }
    return true;
}

// A sound: its big-endian samples (a tone whose samples from `from` on are moved by `shift`), its
// loop, and while it plays the ratio from given frames on and the frame it is moved to its start again.
struct SPlay {
    // The slot is an index below 3 into RunCase's slots. The start counts frames of the whole
    // case, while the frames in ratios and restartAt count from the sound's own start. The length
    // is in samples; from counts samples too, but for ADPCM it counts data bytes without the
    // headers.
    uint32_t slot;
    uint32_t start;
    uint32_t frames;
    uint32_t length;
    uint32_t from;
    int32_t shift;
    bool bLoop;
    bool bAdpcm;
    std::vector<std::pair<uint32_t, float>> ratios;
    uint32_t restartAt;
};

// A position no sound reaches: as from it shifts no sample, as restartAt it never restarts.
constexpr uint32_t kNever = 0xFFFFFFFFu;

std::vector<uint8_t> Samples(const SPlay& play)
{
    std::vector<uint8_t> bytes;
    // Frames are written whole even when the last is partly used: 300 samples take 22 frames, 176
    // bytes.
    if (play.bAdpcm) {
        // 8-byte frames: a header (predictor 1, scale 3) and 14 nibbles.
        for (uint32_t f = 0; f * 14 < play.length; ++f) {
            bytes.push_back(0x13);
            for (uint32_t i = 0; i < 7; ++i) {
                // Header bytes are not counted, so a from of 100 first changes the third data byte
                // of frame 14 (14 * 7 + 2).
                const uint32_t n = f * 7 + i;
                bytes.push_back(static_cast<uint8_t>((n * 37 + (n >= play.from ? play.shift : 0)) & 0xFF));
            }
        }
        return bytes;
    }
    for (uint32_t i = 0; i < play.length; ++i) {
        // The unshifted values lie from -25000 to 24999, which leaves room for a small shift
        // within 16 bits; sample 1 is 7919 - 25000 = -17081.
        const int32_t s = static_cast<int32_t>((i * 7919u) % 50000u) - 25000 + (i >= play.from ? play.shift : 0);
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
        bytes.push_back(static_cast<uint8_t>(s));
    }
    return bytes;
}

// Two voices kept in step on the same bytes, one rendered by the platform and one by
// bReferenceRender. The offsets point into data, and play points into the case's own list, so both
// must outlive the playing.
struct SSlot {
    AXVoice voice{};
    AXVoice reference{};
    SRC_STATE* referenceResampler = nullptr;
    const SPlay* play = nullptr;
    std::vector<uint8_t> data;
    AXVoiceOffsets offsets{};
};

// Sets up the platform's voice in full, then copies it, so that both begin from the same state; a
// field set after the copy would have to be set on both.
void Start(SSlot* slot, const SPlay* play, uint32_t index)
{
    slot->play = play;
    slot->data = Samples(*play);
    AXVoiceOffsets& o = slot->offsets;
    o.format = play->bAdpcm ? AX_FORMAT_ADPCM : AX_FORMAT_PCM16;
    o.loopFlag = play->bLoop ? 1 : 0;
    o.loopAddress = play->bAdpcm ? 2 : 0;
    // ADPCM addresses count nibbles, 16 to a frame with the header in the first two, which is why
    // start and loop are at 2. For 300 samples the end is 21 * 16 + 6 + 1 = 343: the sixth sample
    // of frame 21, at nibble 7.
    o.endAddress = play->bAdpcm ? play->length / 14 * 16 + play->length % 14 + 1 : play->length - 1;
    o.currentAddress = play->bAdpcm ? 2 : 0;
    o.data = slot->data.data();
    o.dataBytes = static_cast<uint32_t>(slot->data.size());
    slot->voice.index = index;
    plat::AxVoiceReset(&slot->voice);
    slot->voice.offsets = o;
    slot->voice.state = AX_VOICE_RUN;
    // Predictor 1 uses the second pair of coefficients, indices 2 and 3. Playing starts beyond the
    // first header, so its byte is given here as predScale.
    slot->voice.adpcm.coefs[2] = 1800;
    slot->voice.adpcm.coefs[3] = -700;
    slot->voice.adpcm.predScale = 0x13;
    AXVoice fresh = slot->voice;
    // The reference must not share the platform voice's converter; it runs on referenceResampler
    // alone.
    fresh.resampler = nullptr;
    slot->reference = fresh;
    // A new converter for each sound, so that no filter history from the slot's previous sound
    // reaches this one.
    if (slot->referenceResampler != nullptr) {
        src_delete(slot->referenceResampler);
    }
    int error = 0;
    slot->referenceResampler = src_new(SRC_SINC_FASTEST, 1, &error);
}

struct SCase {
    const char* name;
    std::vector<SPlay> plays;
};

void RunCase(const SCase& c)
{
    SSlot slots[3];
    uint32_t last = 0;
    for (const SPlay& p : c.plays) {
        // The end of the latest sound, exclusive; the plays need not be in order of time.
        last = std::max(last, p.start + p.frames);
    }
    for (uint32_t frame = 0; frame < last; ++frame) {
        // The slots in turn from the last, so that a later sound may be rendered before an earlier one.
        for (uint32_t s = 3; s-- > 0;) {
            SSlot& slot = slots[s];
            for (const SPlay& p : c.plays) {
                if (p.slot == s && p.start == frame) {
                    Start(&slot, &p, 60 + s);
                }
            }
            // A slot whose sound has had its frames stays idle until another starts in it, as slot
            // 1 does from frame 20 to 29 of "together".
            if (slot.play == nullptr || frame >= slot.play->start + slot.play->frames) {
                continue;
            }
            const uint32_t at = frame - slot.play->start;
            // Applied to both voices before the frame is rendered, so the change takes effect in
            // that very frame; entry 0 sets the sound's first ratio.
            for (const auto& [from, ratio] : slot.play->ratios) {
                if (from == at) {
                    slot.voice.ratio = ratio;
                    slot.reference.ratio = ratio;
                }
            }
            // The address returns to the start and held input is dropped, but the reference's
            // converter is not reset: its filter history runs on across the jump.
            if (at == slot.play->restartAt) {
                for (AXVoice* v : {&slot.voice, &slot.reference}) {
                    v->offsets = slot.offsets;
                    v->inputCount = 0;
                    v->inputUsed = 0;
                }
            }
            float out[kAxFrameSamples];
            float expected[kAxFrameSamples];
            const bool bPlays = plat::bAxVoiceRender(&slot.voice, out);
            const bool bExpected = bReferenceRender(&slot.reference, slot.referenceResampler, expected);
            const std::string where = std::string(c.name) + " slot " + std::to_string(s) + " frame " + std::to_string(at);
            ASSERT_EQ(bPlays, bExpected) << where;
            if (bPlays) {
                // Compared bit for bit, so even a zero of the other sign fails.
                ASSERT_EQ(std::memcmp(out, expected, sizeof(out)), 0) << where;
            }
            // The state left behind matters as much as the samples, since a later ratio change or
            // restart goes on from it. The input block is compared whole, including samples
            // already used.
            ASSERT_EQ(slot.voice.offsets.currentAddress, slot.reference.offsets.currentAddress) << where;
            ASSERT_EQ(slot.voice.state, slot.reference.state) << where;
            ASSERT_EQ(slot.voice.adpcm.yn1, slot.reference.adpcm.yn1) << where;
            ASSERT_EQ(slot.voice.adpcm.yn2, slot.reference.adpcm.yn2) << where;
            ASSERT_EQ(slot.voice.inputCount, slot.reference.inputCount) << where;
            ASSERT_EQ(slot.voice.inputUsed, slot.reference.inputUsed) << where;
            ASSERT_EQ(std::memcmp(slot.voice.input, slot.reference.input, sizeof(slot.voice.input)), 0) << where;
        }
    }
    for (SSlot& slot : slots) {
        plat::AxVoiceReset(&slot.voice);
        plat::AxVoiceFreeResampler(&slot.voice);
        if (slot.referenceResampler != nullptr) {
            src_delete(slot.referenceResampler);
        }
    }
}

SPlay Sound(uint32_t slot, uint32_t start, uint32_t frames, uint32_t length, float ratio)
{
    return SPlay{slot, start, frames, length, kNever, 0, false, false, {{0, ratio}}, kNever};
}

SPlay Parted(SPlay play, uint32_t from, int32_t shift)
{
    play.from = from;
    play.shift = shift;
    return play;
}

SPlay Looped(SPlay play)
{
    play.bLoop = true;
    return play;
}

SPlay Adpcm(SPlay play)
{
    play.bAdpcm = true;
    return play;
}

// Frames count from the sound's start; of two entries for one frame the later added wins, as
// RunCase applies them in order.
SPlay Ratio(SPlay play, uint32_t from, float ratio)
{
    play.ratios.emplace_back(from, ratio);
    return play;
}

SPlay Restarted(SPlay play, uint32_t at)
{
    play.restartAt = at;
    return play;
}

TEST(AxResample, EveryFrameIsTheConvertersOwn)
{
    // Repeats lie end to end: the first case plays frames 0 to 19 and 20 to 39 in slot 0, then 40
    // to 59 in slot 1.
    const std::vector<SCase> cases = {
        {"again and again", {Sound(0, 0, 20, 500, 0.5f), Sound(0, 20, 20, 500, 0.5f), Sound(1, 40, 20, 500, 0.5f)}},
        {"ratios", {Sound(0, 0, 12, 700, 0.7f), Sound(0, 12, 12, 700, 0.7f), Sound(0, 24, 8, 900, 1.5f),
                    Sound(0, 32, 8, 900, 1.5f), Sound(1, 40, 6, 900, 3.9f), Sound(1, 46, 6, 900, 3.9f),
                    Sound(2, 52, 4, 900, 1.0f / 300.0f), Sound(2, 56, 4, 900, 1.0f / 300.0f),
                    Sound(0, 60, 4, 30000, 300.0f), Sound(0, 64, 4, 30000, 300.0f)}},
        {"cut short then longer", {Sound(0, 0, 3, 1500, 0.5f), Sound(0, 3, 40, 1500, 0.5f), Sound(0, 43, 40, 1500, 0.5f)}},
        {"alike at first", {Sound(0, 0, 10, 600, 0.5f), Parted(Sound(0, 10, 10, 600, 0.5f), 200, 3),
                            Parted(Sound(0, 20, 10, 600, 0.5f), 20, 3), Parted(Sound(0, 30, 10, 600, 0.5f), 200, 3),
                            Sound(0, 40, 10, 600, 0.5f)}},
        {"ratio changed while playing", {Sound(0, 0, 16, 800, 0.5f), Ratio(Sound(0, 16, 16, 800, 0.5f), 5, 0.6f),
                                         Ratio(Sound(0, 32, 16, 800, 0.5f), 5, 0.6f), Sound(0, 48, 16, 800, 0.5f)}},
        {"back at 1 with input held", {Ratio(Sound(0, 0, 16, 3000, 0.5f), 4, 1.0f),
                                       Ratio(Sound(0, 16, 16, 3000, 0.5f), 4, 1.0f),
                                       Ratio(Ratio(Sound(0, 32, 16, 3000, 1.0f), 3, 0.5f), 9, 0.8f),
                                       Ratio(Ratio(Sound(0, 48, 16, 3000, 1.0f), 3, 0.5f), 9, 0.8f)}},
        {"moved to its start while playing", {Restarted(Sound(0, 0, 20, 900, 0.5f), 6),
                                              Restarted(Sound(0, 20, 20, 900, 0.5f), 6),
                                              Restarted(Sound(0, 40, 20, 900, 0.5f), 9)}},
        {"long loops", {Looped(Sound(0, 0, 300, 700, 0.5f)), Looped(Sound(0, 300, 300, 700, 0.5f)),
                        Looped(Sound(1, 600, 250, 700, 0.5f)), Looped(Sound(1, 850, 260, 700, 0.5f))}},
        {"adpcm", {Adpcm(Sound(0, 0, 14, 600, 0.5f)), Adpcm(Sound(0, 14, 14, 600, 0.5f)),
                   Looped(Adpcm(Sound(0, 28, 30, 300, 0.7f))), Looped(Adpcm(Sound(0, 58, 30, 300, 0.7f))),
                   Parted(Adpcm(Sound(0, 88, 14, 600, 0.5f)), 100, 5)}},
        {"together", {Sound(0, 0, 20, 500, 0.5f), Sound(1, 0, 20, 500, 0.5f), Sound(2, 2, 20, 500, 0.5f),
                      Sound(1, 30, 20, 500, 0.5f), Sound(0, 31, 20, 500, 0.5f), Parted(Sound(2, 31, 20, 500, 0.5f), 300, 7)}},
    };
    for (const SCase& c : cases) {
        RunCase(c);
    }
}

}  // namespace
