// The game's synthesised sound effects and voices: each kind sounds as what it is for (a tone that
// rises or falls, noise, hooves in bursts), every bank program at the level the sound manager mixes,
// and the voices voiced, of their speakers' pitches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content_builder/sound_effect_synth.h"
#include "sound/res/sndres.h"

namespace sound_effect_synth_test {

using content_builder::ESeKind;

constexpr uint32_t kRate = 16000;

// The zero crossings of samples from..to per sample: a tone's pitch, or noise's brightness.
double dCrossings(const std::vector<int16_t>& pcm, size_t from, size_t to)
{
    uint32_t n = 0;
    for (size_t i = from + 1; i < to; ++i) {
        n += (pcm[i - 1] < 0) != (pcm[i] < 0) ? 1u : 0u;
    }
    return to > from ? static_cast<double>(n) / static_cast<double>(to - from) : 0.0;
}

// The best normalised self-likeness of 100 ms from sample `from` on at a lag of 2 to 20 ms: near 1 for
// a pitched sound, low for noise.
double dPeriodicity(const std::vector<int16_t>& pcm, uint32_t rate, size_t from = 0)
{
    const size_t n = std::min(pcm.size(), from + static_cast<size_t>(rate / 10));
    double best = 0.0;
    for (size_t lag = rate / 500; lag < rate / 50 && from + lag < n; ++lag) {
        double ab = 0.0, aa = 0.0, bb = 0.0;
        for (size_t i = from; i + lag < n; ++i) {
            ab += static_cast<double>(pcm[i]) * pcm[i + lag];
            aa += static_cast<double>(pcm[i]) * pcm[i];
            bb += static_cast<double>(pcm[i + lag]) * pcm[i + lag];
        }
        best = std::max(best, ab / std::sqrt(aa * bb + 1.0));
    }
    return best;
}

// The count of loud bursts (10 ms windows rising over half the peak after a quiet one).
uint32_t uiBursts(const std::vector<int16_t>& pcm, uint32_t rate)
{
    const size_t window = rate / 100;
    std::vector<int32_t> loud;
    int32_t peak = 1;
    for (size_t at = 0; at + window <= pcm.size(); at += window) {
        int32_t most = 0;
        for (size_t i = at; i < at + window; ++i) {
            most = std::max(most, std::abs(static_cast<int32_t>(pcm[i])));
        }
        loud.push_back(most);
        peak = std::max(peak, most);
    }
    uint32_t bursts = 0;
    for (size_t i = 1; i < loud.size(); ++i) {
        bursts += loud[i] * 2 > peak && loud[i - 1] * 4 < peak ? 1u : 0u;
    }
    return bursts + (loud.empty() || loud[0] * 2 <= peak ? 0u : 1u);
}

TEST(SoundEffectSynthTest, EachKindSoundsAsWhatItIsFor)
{
    enum class EShape { RISES, FALLS, PITCHED, NOISE, GALLOP, BRIGHT, DEEP };
    const struct {
        ESeKind eKind;
        uint32_t uiMaxMs;
        EShape eShape;
    } kCases[] = {
        {ESeKind::DECIDE, 300, EShape::RISES},  {ESeKind::CANCEL, 300, EShape::FALLS},
        {ESeKind::CURSOR, 80, EShape::PITCHED}, {ESeKind::PAGE, 300, EShape::NOISE},
        {ESeKind::BAD, 600, EShape::FALLS},     {ESeKind::FANFARE, 800, EShape::RISES},
        {ESeKind::HORN, 900, EShape::PITCHED},  {ESeKind::ARROWS, 800, EShape::NOISE},
        {ESeKind::FIRE, 900, EShape::NOISE},    {ESeKind::WHOOSH, 400, EShape::NOISE},
        {ESeKind::HORSES, 900, EShape::GALLOP}, {ESeKind::CLASH, 500, EShape::BRIGHT},
        {ESeKind::THUD, 400, EShape::DEEP},     {ESeKind::RUMBLE, 1000, EShape::DEEP},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.eKind));
        const std::vector<int16_t> pcm = content_builder::SynthSoundEffect(c.eKind, 1, kRate);
        ASSERT_GT(pcm.size(), kRate / 50);
        EXPECT_LE(pcm.size(), size_t{c.uiMaxMs} * kRate / 1000);
        const size_t half = pcm.size() / 2;
        switch (c.eShape) {
        case EShape::RISES:
            EXPECT_GT(dCrossings(pcm, half, pcm.size()), dCrossings(pcm, 0, half) * 1.2);
            break;
        case EShape::FALLS:
            EXPECT_LT(dCrossings(pcm, half, pcm.size()) * 1.2, dCrossings(pcm, 0, half));
            break;
        case EShape::PITCHED:
            EXPECT_GT(dPeriodicity(pcm, kRate), 0.8);
            break;
        case EShape::NOISE:
            EXPECT_LT(dPeriodicity(pcm, kRate), 0.6);
            break;
        case EShape::GALLOP:
            EXPECT_GE(uiBursts(pcm, kRate), 5u);
            break;
        case EShape::BRIGHT:
            // Metal rings high: over 800 Hz.
            EXPECT_GT(dCrossings(pcm, 0, pcm.size()), 0.1);
            break;
        case EShape::DEEP:
            // Low: under 400 Hz.
            EXPECT_LT(dCrossings(pcm, 0, pcm.size()), 0.05);
            break;
        }
    }
}

// Every program of every bank: a sound of its own kind, under a second, at the level the sound
// manager mixes the effects (peaks near half of full scale, as the tones of before).
TEST(SoundEffectSynthTest, EveryProgramOfEveryBankSoundsAtTheMixedLevel)
{
    uint32_t variant = 0;
    EXPECT_EQ(content_builder::SeKindOf(1, &variant), ESeKind::DECIDE);
    EXPECT_EQ(content_builder::SeKindOf(3, &variant), ESeKind::CANCEL);
    EXPECT_EQ(content_builder::SeKindOf(8, &variant), ESeKind::CURSOR);
    EXPECT_EQ(content_builder::SeKindOf(143, &variant), ESeKind::CLASH);
    EXPECT_EQ(content_builder::SeKindOf(165, &variant), ESeKind::ARROWS);
    EXPECT_EQ(content_builder::SeKindOf(182, &variant), ESeKind::HORSES);
    // A program plays the kind of the first sound effect that names it: the menus' decide sound.
    const SSeData& decide = SeDataTable[1];
    EXPECT_EQ(content_builder::SeKindOfProgram(decide.bank, decide.indexInBank, &variant), ESeKind::DECIDE);
    for (uint32_t k = 0; k < static_cast<uint32_t>(ESeKind::COUNT); ++k) {
        const std::vector<int16_t> pcm = content_builder::SynthSoundEffect(static_cast<ESeKind>(k), 3, kRate);
        int32_t peak = 0;
        for (const int16_t s : pcm) {
            peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        }
        EXPECT_LE(pcm.size(), size_t{kRate}) << k;
        EXPECT_GT(peak, 32767 * 3 / 10) << k;
        EXPECT_LT(peak, 32767 * 55 / 100) << k;
    }
}

// The voices: voiced sounds (pitched, not noise) of a few syllables, a woman's voice higher than a
// man's, the same file the same every time.
TEST(SoundEffectSynthTest, VoicesAreVoicedSyllablesOfTheirSpeakersPitch)
{
    constexpr uint32_t kVoiceRate = 8000;
    const SVoiceData* voices = VoiceDataTable();
    ASSERT_NE(voices, nullptr);
    double lowest = 1.0, highest = 0.0;
    for (int32_t row = 0; row < kVoiceCount; row += kVoiceCount / 40) {
        SCOPED_TRACE(voices[row].path);
        const std::vector<int16_t> pcm = content_builder::SynthVoice(voices[row].path, kVoiceRate);
        EXPECT_GT(pcm.size(), size_t{kVoiceRate} / 4);
        EXPECT_LT(pcm.size(), size_t{kVoiceRate});
        EXPECT_GT(dPeriodicity(pcm, kVoiceRate, pcm.size() / 2 - kVoiceRate / 20), 0.6);
        EXPECT_TRUE(pcm == content_builder::SynthVoice(voices[row].path, kVoiceRate));
        const double pitch = dCrossings(pcm, 0, pcm.size());
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    // Several kinds of voice among them: the brightest well over the darkest.
    EXPECT_GT(highest, lowest * 1.4);
}

}  // namespace sound_effect_synth_test
