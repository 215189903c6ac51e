// Sound-effect voices: the voice budget with stealing by priority and age, voices the platform takes
// back, start delays against start offsets and durations, the DSP-ADPCM loop context, and the sample
// objects a play leaves behind.
#include "se_fixture.h"

#include <cmath>
#include <cstdlib>

namespace melatest {
namespace {

using content_builder::SSeProgramSpec;
using content_builder::SSeSampleSpec;

using CSeVoiceTest = CSeTest;

// A program with an instance limit of 2 played three times: the third steals the oldest, or with
// hold mode 1 fails and the first two play on.
TEST_F(CSeVoiceTest, InstanceLimitStealsTheOldestUnlessHeld)
{
    for (uint8_t hold : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(hold));
        SSeProgramSpec program;
        program.nInstanceLimit = 2;
        program.byHoldMode = hold;
        ASSERT_EQ(Install(OneProgramBank(LoopedTone(), program)), 0);
        Frames(3);  // the last round's plays, stopped by the install, freed
        ASSERT_EQ(Play2D(0, 0, 10), 0);
        ASSERT_EQ(Play2D(0, 0, 11), 0);
        EXPECT_EQ(Play2D(0, 0, 12), hold == 0 ? 0 : -7);
        EXPECT_EQ(bSounding(0, 0, 10), hold == 1);
        EXPECT_TRUE(bSounding(0, 0, 11));
        EXPECT_EQ(bSounding(0, 0, 12), hold == 0);
        Frames(3);
    }
}

// A play refused after its check chose a victim (here every program object is taken) leaves the victim
// counted: it plays on, and the next play of its program steals it as the instance limit of 1 asks,
// where a victim left marked was no longer counted and two instances sounded at once.
TEST_F(CSeVoiceTest, ARefusedPlayLeavesItsChosenVictimCounted)
{
    SSeProgramSpec limited;
    limited.nInstanceLimit = 1;
    content_builder::SSeBankSpec spec = OneProgramBank(LoopedTone(), limited);
    // Program 1 draws its one random group, 0, which none of its parts belongs to: a play of it takes a
    // program object, needs no voice and is freed by the next update pass.
    SSeProgramSpec empty;
    empty.uiFlagsB = MELAWII::PROG_B_RANDOM_PARTS;
    empty.uiRandomGroups = 1;
    content_builder::SSePartSpec part;
    part.uiRandomGroup = 7;
    empty.parts = {part};
    spec.programs.push_back(empty);
    ASSERT_EQ(Install(spec), 0);
    ASSERT_EQ(Play2D(0, 0, 0), 0);
    for (uint32_t i = 1; i < CWiiSe::kPrograms; ++i) {
        ASSERT_EQ(Play2D(0, 1, 100 + i), 0) << i;
    }
    EXPECT_EQ(Play2D(0, 0, 1), -7);  // no program object free
    EXPECT_TRUE(bSounding(0, 0, 0));
    Frames(3);
    EXPECT_EQ(Play2D(0, 0, 2), 0);
    EXPECT_FALSE(bSounding(0, 0, 0));
    EXPECT_TRUE(bSounding(0, 0, 2));
    Frames(3);
}

// Port voice limit 4 and four one-part plays of equal priority: a fifth steals the oldest, unless the
// playing programs hold (hold mode 1), when it fails. A higher priority steals from held programs.
TEST_F(CSeVoiceTest, PortLimitStealsTheLowestPriorityOldest)
{
    struct SCase {
        uint8_t byHold;
        uint8_t byNewPriority;
        int32_t nResult;
    };
    const SCase cases[] = {{0, 0, 0}, {1, 0, -7}, {1, 1, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << int(c.byHold) << " priority " << int(c.byNewPriority));
        content_builder::SSeBankSpec spec = OneProgramBank(LoopedTone(), SSeProgramSpec{});
        spec.programs[0].byHoldMode = c.byHold;
        spec.programs.push_back(spec.programs[0]);
        spec.programs[1].byPriority = c.byNewPriority;
        ASSERT_EQ(Install(spec, 1), 0);
        ASSERT_EQ(m_pSe->SetPortParam(1, MELASEPORTPARAM{0, 4, 1.0f}, MELA_SEPORT_VOICE_LIMIT), 0);
        for (uint32_t i = 0; i < 4; ++i) {
            ASSERT_EQ(Play2D(1, 0, i), 0);
        }
        EXPECT_EQ(Play2D(1, 1, 4), c.nResult);
        EXPECT_EQ(bSounding(1, 0, 0), c.nResult != 0);
        for (uint32_t i = 1; i < 4; ++i) {
            EXPECT_TRUE(bSounding(1, 0, i)) << i;
        }
        m_pSe->ClearBankData(1, 0);
        Frames(3);
    }
}

// 80 voices over four ports: a play of a higher total priority steals the lowest-total, oldest play;
// one of the same priority as held plays fails.
TEST_F(CSeVoiceTest, EightyVoicesInAllStealByTotalPriority)
{
    content_builder::SSeBankSpec spec = OneProgramBank(LoopedTone(), SSeProgramSpec{});
    spec.programs.push_back(spec.programs[0]);
    spec.programs[0].byHoldMode = 1;
    spec.programs[1].byPriority = 3;
    for (uint8_t port = 0; port < 4; ++port) {
        ASSERT_EQ(Install(spec, port), 0);
    }
    ASSERT_EQ(m_pSe->SetPortParam(2, MELASEPORTPARAM{2, 0, 1.0f}, MELA_SEPORT_PRIORITY), 0);
    for (uint32_t i = 0; i < 80; ++i) {
        ASSERT_EQ(Play2D(static_cast<uint8_t>(i % 4), 0, i), 0) << i;
    }
    EXPECT_EQ(Se().uiVoicesBusy(), 80u);
    // Port 2's plays total 2 and the new play 3: the oldest of the other ports goes first.
    EXPECT_EQ(Play2D(0, 1, 100), 0);
    EXPECT_FALSE(bSounding(0, 0, 0));
    EXPECT_TRUE(bSounding(1, 0, 1));
    EXPECT_TRUE(bSounding(0, 1, 100));
    Frames(3);
    EXPECT_EQ(Se().uiVoicesBusy(), 80u);
    EXPECT_EQ(Play2D(3, 0, 101), -7);  // equal to the held plays: no victim
    EXPECT_EQ(Play2D(0, 1, 102), 0);
    EXPECT_FALSE(bSounding(1, 0, 1));
}

// The platform takes a voice back: its sample goes idle without a stop on the voice, the program's
// other samples stop at once and the play is no longer sounding; a voice that is not the back end's
// passes down the chain untouched.
TEST_F(CSeVoiceTest, AVoiceTakenBackEndsItsPlay)
{
    ASSERT_EQ(Install(content_builder::BuildSampleSeBank()), 0);
    ASSERT_EQ(Play2D(0, 1, 0), 0);
    Frames(1, false);
    CProgramObject* po = pPlay(0);
    ASSERT_NE(po, nullptr);
    AXVoice* taken = po->m_samples[0].m_pVoice;
    AXVoice* other = po->m_samples[1].m_pVoice;
    ASSERT_NE(taken, nullptr);
    ASSERT_NE(other, nullptr);
    std::vector<AXVoice*> held;
    while (AXVoice* v = AXAcquireVoiceEx(kAxPriorityLowest, nullptr, nullptr)) {
        held.push_back(v);
    }
    SeDropCallback(held[0], nullptr);  // not the back end's: nothing changes
    EXPECT_TRUE(bSounding(0, 1, 0));
    // The first voice of the lowest priority goes: the back end's first sample's.
    AXVoice* high = AXAcquireVoiceEx(kAxPriorityHighest, nullptr, nullptr);
    ASSERT_EQ(high, taken);
    EXPECT_EQ(po->m_samples[0].m_uiState, SE_SAMPLE_IDLE);
    EXPECT_EQ(po->m_samples[0].m_pVoice, nullptr);
    EXPECT_EQ(po->m_samples[1].m_uiState, SE_SAMPLE_STOPPING);
    EXPECT_FALSE(bSounding(0, 1, 0));
    Frames(3);
    EXPECT_EQ(pPlay(0), nullptr);
    EXPECT_EQ(AXGetVoiceState(high), AX_VOICE_STOP);  // the stop of the other sample left it alone
    AXFreeVoice(high);
    for (AXVoice* v : held) {
        AXFreeVoice(v);
    }
}

// Start delay d, start offset o and duration D of a part: the delay is consumed first; a part whose
// duration ends before the offset is skipped; the duration becomes D + remaining delay - o; the start
// position is the offset's samples, wrapped into a loop, and a one-shot sample offset past its end
// is skipped.
TEST_F(CSeVoiceTest, StartDelayAgainstStartOffsetAndDuration)
{
    struct SCase {
        int16_t delay;
        uint32_t offset;
        int16_t duration;
        bool bLooped;
        bool bSkipped;
        uint32_t remainingDelay;
        uint32_t sampleDuration;
        uint32_t position;
    };
    const SCase cases[] = {
        {100, 40, 0, false, false, 60, 0, 0},
        {100, 150, 0, false, false, 0, 0, 1600},
        {100, 150, 40, false, true, 0, 0, 0},
        {100, 150, 300, false, false, 0, 250, 1600},
        {100, 40, 300, false, false, 60, 360, 0},
        {0, 300, 0, false, true, 0, 0, 0},      // past the 250 ms one-shot
        {0, 150, 0, true, false, 0, 0, 1600},   // 4,800 samples into a 3,200-sample loop
        {0, 250, 0, true, false, 0, 0, 1600},   // 8,000 samples: wrapped twice
    };
    uint32_t object = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " " << c.offset << " " << c.duration << " " << c.bLooped);
        SSeSampleSpec sample = c.bLooped ? LoopedTone() : SSeSampleSpec{};
        if (!c.bLooped) {
            sample.pcm = content_builder::SeTone(440.0, 250, 32000, 0.5);
        }
        SSeProgramSpec program;
        program.parts = {content_builder::SSePartSpec{}};
        program.parts[0].uiFlags = MELAWII::PART_DELAY_FIXED;
        program.parts[0].delay[0] = c.delay;
        program.uiFlagsA = MELAWII::PROG_A_DURATION_FIXED;
        program.duration[0] = c.duration;
        ASSERT_EQ(Install(OneProgramBank(sample, program)), 0);
        ASSERT_EQ(Play2D(0, 0, object, 0.0f, 0.0f, 60, c.offset), 0);
        CProgramObject* po = pPlay(object);
        ASSERT_NE(po, nullptr);
        const CSampleObject& s = po->m_samples[0];
        if (c.bSkipped) {
            EXPECT_EQ(s.m_uiState, SE_SAMPLE_IDLE);
            Frames(1);
            EXPECT_EQ(pPlay(object), nullptr);  // freed by the update pass
        } else {
            EXPECT_EQ(s.m_uiState, c.remainingDelay != 0 ? SE_SAMPLE_WAITING : SE_SAMPLE_PLAYING);
            EXPECT_EQ(s.m_uiStartDelay, c.remainingDelay);
            EXPECT_EQ(s.m_uiDuration, c.sampleDuration);
            EXPECT_EQ(s.m_uiStartPosition, c.position);
        }
        ++object;
    }
}

// A pause in the middle of a fade-in freezes its level; after the resume the fade runs on over the
// time that was left. Time spent paused counts toward nothing.
TEST_F(CSeVoiceTest, FadeInPausedAndResumed)
{
    SSeProgramSpec program;
    program.uiFlagsA = MELAWII::PROG_A_FADE_IN_FIXED;
    program.fadeIn[0] = 500;
    ASSERT_EQ(Install(OneProgramBank(LoopedTone(), program)), 0);
    ASSERT_EQ(Play2D(0, 0, 0), 0);
    const CSampleObject& s = pPlay(0)->m_samples[0];
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_FADE_IN);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(200));
    Se().SeUpdate(false);
    EXPECT_NEAR(s.m_fLevel, 0.4f, 1e-4f);
    ASSERT_EQ(Se().Pause(0, 0, 0, 60, 0), 0);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_PAUSED);
    EXPECT_EQ(s.m_pVoice->ratio, 0.0f);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(5000));
    Se().SeUpdate(false);
    EXPECT_NEAR(s.m_fLevel, 0.4f, 1e-4f);
    ASSERT_EQ(Se().Resume(0, 0, 0, 60, 0), 0);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_FADE_IN);
    EXPECT_EQ(s.m_pVoice->ratio, 1.0f);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(150));
    Se().SeUpdate(false);
    EXPECT_NEAR(s.m_fLevel, 0.7f, 1e-4f);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(150));
    Se().SeUpdate(false);
    EXPECT_EQ(s.m_fLevel, 1.0f);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_PLAYING);
}

// A release stop without a release time silences the voice at once, frees it at the next audio frame
// and leaves the sample idle one frame after that; the gain of a part is the sum of the bank's
// decibels, held at -96 dB.
TEST_F(CSeVoiceTest, StopWithoutReleaseAndTheQuietestGain)
{
    SSeProgramSpec program;
    program.parts = {content_builder::SSePartSpec{}};
    program.parts[0].nVolume = -12000;
    ASSERT_EQ(Install(OneProgramBank(LoopedTone(), program)), 0);
    ASSERT_EQ(Play2D(0, 0, 0), 0);
    const CSampleObject& s = pPlay(0)->m_samples[0];
    EXPECT_NEAR(s.m_fGain, std::pow(10.0f, -4.8f), 1e-9f);
    Frames(2, false);
    AXVoice* voice = s.m_pVoice;
    ASSERT_EQ(Se().SeStop(0, 0, 0, 60, 0, 0, 0), 0);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_STOPPING);
    EXPECT_EQ(voice->ratio, 0.0f);
    EXPECT_FALSE(bSounding(0, 0, 0));
    Frames(1, false);
    EXPECT_EQ(s.m_pVoice, nullptr);
    EXPECT_FALSE(voice->bAcquired);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_STOPPING);
    Frames(1, false);
    EXPECT_EQ(s.m_uiState, SE_SAMPLE_IDLE);
}

// A looped DSP-ADPCM tone whose loop starts inside a frame: the decoder takes the loop's context
// (predictor and scale, history) at the jump, so the tone runs on without a step across the loop.
TEST_F(CSeVoiceTest, AdpcmLoopTakesTheLoopContext)
{
    SSeSampleSpec sample;
    sample.pcm = content_builder::SeTone(500.0, 300, 32000, 0.5);  // 64 samples a period
    sample.bAdpcm = true;
    sample.bLoop = true;
    sample.uiLoopStart = 3200;  // 100 ms, inside the frame of samples 3,192 to 3,205
    ASSERT_EQ(Install(OneProgramBank(sample, SSeProgramSpec{})), 0);
    ASSERT_EQ(Play2D(0, 0, 0), 0);
    std::vector<int16_t> left;
    Frames(160, true, &left);  // 480 ms: across the loop at 300 ms
    ASSERT_GT(left.size(), 15000u);
    // The output starts a frame late; past the jump it repeats what it played 6,400 samples before.
    size_t first = 0;
    while (first < left.size() && left[first] == 0) {
        ++first;
    }
    const size_t jump = first + 9600;
    int32_t peak = 0;
    int32_t differs = 0;
    for (size_t k = jump; k < jump + 256; ++k) {
        peak = std::max(peak, std::abs(static_cast<int32_t>(left[k])));
        differs = std::max(differs, std::abs(left[k] - left[k - 6400]));
    }
    ASSERT_GT(peak, 3000);
    EXPECT_LT(differs, peak / 50);
}

// Whatever plays a program object held before, once it is free again every one of its sample objects
// is a cleared one: plays of three parts and of one take turns on the objects and run to their ends or
// are stopped half-way, and plays of three parts set up but never started (their start offset lies
// beyond the program's duration, so they are freed at the next step with their parts still set up).
TEST_F(CSeVoiceTest, AFreedProgramObjectKeepsNoSampleOfItsEarlierPlays)
{
    SSeSampleSpec tone;
    tone.pcm = content_builder::SeTone(500.0, 20, 32000, 0.3);
    tone.nLengthMs = 20;
    content_builder::SSeBankSpec spec;
    spec.samples = {tone};
    SSeProgramSpec three;
    three.parts = {content_builder::SSePartSpec{}, content_builder::SSePartSpec{}, content_builder::SSePartSpec{}};
    three.parts[1].nPan = 40;
    three.parts[2].nVolume = -6;
    SSeProgramSpec one;
    one.parts = {content_builder::SSePartSpec{}};
    SSeProgramSpec brief = three;
    brief.uiFlagsA = MELAWII::PROG_A_DURATION_FIXED;
    brief.duration[0] = 9;
    spec.programs = {three, one, brief};
    ASSERT_EQ(Install(spec), 0);
    const auto expectFreedCleared = [this](int round) {
        for (uint32_t i = 0; i < CWiiSe::kPrograms; ++i) {
            const CProgramObject& po = Se().GetProgramObject(i);
            if (po.m_uiActive != 0) {
                continue;
            }
            for (uint32_t k = 0; k < CProgramObject::kSamples; ++k) {
                const CSampleObject& s = po.m_samples[k];
                SCOPED_TRACE(testing::Message() << "round " << round << ", program " << i << ", sample " << k);
                EXPECT_EQ(s.m_uiProgramIndex, i);
                EXPECT_EQ(s.m_uiSampleIndex, k);
                EXPECT_EQ(s.m_uiState, SE_SAMPLE_IDLE);
                EXPECT_EQ(s.m_pVoice, nullptr);
                EXPECT_EQ(s.m_pProgram, nullptr);
                EXPECT_EQ(s.m_pSampleData, nullptr);
                EXPECT_EQ(s.m_uiSampleDataBytes, 0u);
                EXPECT_EQ(s.m_part.pan, 0);
                EXPECT_EQ(s.m_part.volume, 0);
                EXPECT_EQ(s.m_uiDuration, 0u);
            }
        }
    };
    for (int round = 0; round < 9; ++round) {
        const uint8_t program = static_cast<uint8_t>(round % 3);
        for (uint32_t object = 0; object < 4; ++object) {
            (void)Play2D(0, program, object, 0.0f, 0.0f, 60, program == 2 ? 30 : 0);
        }
        Frames(3);
        if (round < 3) {
            for (uint32_t object = 0; object < 4; ++object) {
                Se().SeStop(0, 0, program, 60, object, 0, 0);
            }
        }
        Frames(12);
        for (uint32_t object = 0; object < 4; ++object) {
            EXPECT_EQ(pPlay(object), nullptr);
        }
        expectFreedCleared(round);
    }
}

}  // namespace
}  // namespace melatest
