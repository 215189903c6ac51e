// Sound-effect plays through the manager: handles, requests committed at the work step, pan and
// sends, 3-D placement at distances, pitch, the master volume's fade, control groups, and the
// rendered output of each sample program.
#include "se_fixture.h"

#include <cmath>
#include <limits>

namespace melatest {
namespace {

using content_builder::SSePartSpec;
using content_builder::SSeProgramSpec;
using content_builder::SSeSampleSpec;

class CSePlayTest : public CSeTest {
protected:
    void SetUp() override
    {
        CSeTest::SetUp();
        ASSERT_EQ(Install(content_builder::BuildSampleSeBank()), 0);
    }

    int32_t nPlay(uint8_t program, int32_t* handle, uint32_t group = 0)
    {
        MELASE2DNOTEPARAM note{};
        note.program = program;
        note.note = 60;
        note.volume = 1.0f;
        note.ctrlGroup = group;
        return m_pSe->Play(MELA_SEPLAY_TV_AND_DRC, note, handle);
    }
    uint32_t uiStatus(int32_t handle)
    {
        uint32_t status = 99;
        EXPECT_EQ(m_pSe->GetHandleStatus(handle, &status), 0);
        return status;
    }
};

TEST_F(CSePlayTest, HandlesCarryASerialThatIsNeverZero)
{
    struct SCase {
        uint32_t uiCounter;
        uint32_t uiSerial;
    };
    const SCase cases[] = {{0, 1}, {0xFFFF, 1}, {0x1FFFF, 1}, {0x7FFF, 0x8000}, {41, 42}};
    for (const SCase& c : cases) {
        CMelaSeManagerCore::SetHandleCounter(c.uiCounter);
        int32_t handle = 0;
        ASSERT_EQ(nPlay(0, &handle), 0);
        EXPECT_EQ(static_cast<uint32_t>(handle) >> 16, c.uiSerial) << c.uiCounter;
        EXPECT_LT(static_cast<uint32_t>(handle) & 0xFFFF, 7u);
        EXPECT_EQ(uiStatus(handle), 3u);  // pending, whatever the sign of the handle
        m_pSe->ReleaseHandle(handle);
        m_pDevice->DoWork(0);
    }
}

// A held handle that was stopped reports 0 and keeps its object until released; a released handle
// finds nothing; a play paused before its first work step stays pending until resumed.
TEST_F(CSePlayTest, HandleStatusThroughStopReleaseAndPause)
{
    CMelaSeManagerCore* core = static_cast<CMelaSeManagerCore*>(m_pSe);
    int32_t handle = 0;
    ASSERT_EQ(nPlay(5, &handle), 0);
    EXPECT_EQ(uiStatus(handle), 3u);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(handle), 1u);
    EXPECT_EQ(m_pSe->Stop(handle, 1, 0), 0);
    m_pDevice->DoWork(0);
    Frames(3);
    EXPECT_EQ(uiStatus(handle), 0u);
    EXPECT_EQ(core->uiFreeCount(false), 6u);  // still taken
    EXPECT_EQ(m_pSe->ReleaseHandle(handle), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(core->uiFreeCount(false), 7u);
    uint32_t status = 0;
    EXPECT_EQ(m_pSe->GetHandleStatus(handle, &status), -6);
    EXPECT_EQ(m_pSe->Stop(handle, 0, 0), -6);
    EXPECT_EQ(m_pSe->GetHandleStatus(handle, nullptr), -5);
    EXPECT_EQ(m_pSe->GetHandleStatus(static_cast<int32_t>(0x10000 | 60), &status), -6);

    ASSERT_EQ(nPlay(5, &handle), 0);
    EXPECT_EQ(m_pSe->Pause(handle), 0);
    EXPECT_EQ(uiStatus(handle), 7u);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(handle), 7u);
    EXPECT_EQ(Se().uiVoicesBusy(), 0u);
    EXPECT_EQ(m_pSe->Resume(handle), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(handle), 1u);
    EXPECT_EQ(Se().uiVoicesBusy(), 1u);
    // Values out of range record nothing; a 2-D handle has no position.
    EXPECT_EQ(m_pSe->SetVolume(handle, 1.5f), -5);
    EXPECT_EQ(m_pSe->SetLPFFrequency(handle, 24000), 0);
    EXPECT_EQ(m_pSe->SetLPFFrequency(handle, 24001), -5);
    EXPECT_EQ(m_pSe->SetPosition(handle, 1.0f, 2.0f, 3.0f), -6);
    // Seven 2-D objects: an eighth play is refused with handle 0 while 3-D objects are free.
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(nPlay(0, nullptr), 0);
    }
    int32_t eighth = 5;
    EXPECT_EQ(nPlay(0, &eighth), -7);
    EXPECT_EQ(eighth, 0);
}

// A fire-and-forget play's object is freed by the post-commit after its sound ends.
TEST_F(CSePlayTest, UnheldPlaysFreeTheirObjectsWhenTheSoundEnds)
{
    CMelaSeManagerCore* core = static_cast<CMelaSeManagerCore*>(m_pSe);
    ASSERT_EQ(nPlay(0, nullptr), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(core->uiFreeCount(false), 6u);
    Frames(80);  // 240 ms of the 250 ms tone
    EXPECT_EQ(core->uiFreeCount(false), 6u);
    Frames(10);
    EXPECT_EQ(core->uiFreeCount(false), 7u);
    EXPECT_EQ(core->uiActiveCount(), 0u);
}

// 2-D mix: the play's pan, else the part's pan code; the reverb send on aux A and the ducking route
// on aux B.
TEST_F(CSePlayTest, PanSendAndDuckingRoute)
{
    struct SCase {
        float fPan;
        int32_t nPanCode;
        float fPanX;
    };
    const SCase pans[] = {{-1.0f, 0, -1.0f}, {1.0f, 0, 1.0f}, {0.0f, 0, 0.0f}, {0.0f, 600, 0.49881f}, {0.0f, -9600, -1.0f}};
    uint32_t object = 0;
    for (const SCase& c : pans) {
        SCOPED_TRACE(testing::Message() << c.fPan << " " << c.nPanCode);
        SSeProgramSpec program;
        program.parts = {SSePartSpec{}};
        program.parts[0].nPan = c.nPanCode;
        ASSERT_EQ(Install(OneProgramBank(LoopedTone(), program)), 0);
        ASSERT_EQ(Play2D(0, 0, object, c.fPan), 0);
        const CSampleObject& s = pPlay(object)->m_samples[0];
        float five[5];
        float two[2];
        CWii3DSe::PanToVolume5ch(five, two, c.fPanX, 0.0f, 1.0f, 0.0f);
        const float left = std::min(1.0f, (five[0] + 0.70710677f * five[3]) * 0.70710677f);
        const float right = std::min(1.0f, (five[1] + 0.70710677f * five[4]) * 0.70710677f);
        EXPECT_NEAR(s.m_tv[0].target, left * 32767.0f, 40.0f);
        EXPECT_NEAR(s.m_tv[1].target, right * 32767.0f, 40.0f);
        ++object;
    }
    struct SSend {
        uint8_t byReverbOn;
        int32_t nRoute;
        float fShare;  // aux A of the main level
        bool bAuxB;
    };
    const SSend sends[] = {{1, 0, 0.5f * 0.5f * 0.8f, false}, {0, 3, 0.0f, true}, {1, 3, 0.2f, true}};
    ASSERT_EQ(Se().SetReverbMode(0, 0.5f), 0);
    for (const SSend& c : sends) {
        SCOPED_TRACE(testing::Message() << int(c.byReverbOn) << " " << c.nRoute);
        SSeProgramSpec program;
        program.byReverbOn = c.byReverbOn;
        program.nReverbSend = 50;
        ASSERT_EQ(Install(OneProgramBank(LoopedTone(), program)), 0);
        ASSERT_EQ(Play2D(0, 0, object, 0.0f, 0.0f, 60, 0, 0.8f, c.nRoute), 0);
        Frames(2, false);
        const AXVoice* voice = pPlay(object)->m_samples[0].m_pVoice;
        ASSERT_NE(voice, nullptr);
        const AXChannelMix& mix = voice->mix[AX_DEVICE_TV][0];
        ASSERT_GT(mix.main, 10000);
        EXPECT_NEAR(mix.auxA, mix.main * c.fShare, 2.0f);
        EXPECT_EQ(mix.auxB, c.bAuxB ? mix.main : 0);
        EXPECT_EQ(voice->mix[AX_DEVICE_DRC][0].main, 0);  // the TV only
        ++object;
    }
}

// A play's values are not checked by the manager: values that are not numbers give silence at the
// lowest rate instead of undefined conversions.
TEST_F(CSePlayTest, ValuesThatAreNotNumbersPlaySilently)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MELASE2DNOTEPARAM note{};
    note.program = 5;
    note.note = 60;
    note.volume = nan;
    note.pitch = nan;
    note.sendFactor = nan;
    note.pan = nan;
    ASSERT_EQ(m_pSe->Play(MELA_SEPLAY_TV_AND_DRC | MELA_SEPLAY_SEND_FACTOR, note, nullptr), 0);
    m_pDevice->DoWork(0);
    Frames(2);
    const CSampleObject& s = pPlay(0)->m_samples[0];
    ASSERT_NE(s.m_pVoice, nullptr);
    EXPECT_EQ(s.m_tv[0].target, 0);
    EXPECT_EQ(s.m_pVoice->mix[AX_DEVICE_TV][0].auxA, 0);
    EXPECT_GE(s.m_pVoice->ratio, 0.25f);
    EXPECT_LE(s.m_pVoice->ratio, 4.0f);
}

// 3-D plays are placed through listener 0 and again at every work step: the distance gain by the
// program's distances and the low-pass at the distance factor times 8,000 Hz (0.4 at 1,200 with a
// slope of 1.0); a play beside the listener leaves the filter at 16,000 Hz.
TEST_F(CSePlayTest, ThreeDimensionalPlaysAtTheWorkedDistances)
{
    MELALISTENERPARAM listener{};
    listener.front = MELAVECTOR{0.0f, 0.0f, 1.0f, 0.0f};
    listener.top = MELAVECTOR{0.0f, 1.0f, 0.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetListenerParam(listener, MELA_LISTENER_FRONT | MELA_LISTENER_TOP), 0);
    MELASE3DNOTEPARAM note{};
    note.program = 5;
    note.note = 60;
    note.volume = 1.0f;
    note.emitter.position = MELAVECTOR{0.0f, 0.0f, 100.0f, 0.0f};
    int32_t handle = 0;
    ASSERT_EQ(m_pSe->Play(MELA_SEPLAY_TV_AND_DRC, note, &handle), 0);
    m_pDevice->DoWork(0);
    struct SCase {
        float fDistance;
        float fFactor;
        uint16_t usCutoff;
        float fGain;
    };
    const SCase cases[] = {{100.0f, 1.0f, 16000, 1.0f}, {1200.0f, 0.4f, 3200, 100.0f / 1200.0f}, {2200.0f, 0.25f, 2000, 100.0f / 2200.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.fDistance);
        ASSERT_EQ(m_pSe->SetPosition(handle, 0.0f, 0.0f, c.fDistance), 0);
        m_pDevice->DoWork(0);
        Frames(1);
        const CProgramObject* po = pPlay(static_cast<uint32_t>(handle) & 0xFFFF);
        ASSERT_NE(po, nullptr);
        EXPECT_NEAR(po->m_3d.lpfFactor, c.fFactor, 1e-4f);
        EXPECT_NEAR(po->m_3d.distanceGain, c.fGain, 1e-4f);
        uint16_t a0 = 0;
        uint16_t b0 = 0;
        AXComputeLpfCoefs(c.usCutoff, &a0, &b0);
        const AXVoice* voice = po->m_samples[0].m_pVoice;
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->lpf.a0, a0);
        EXPECT_EQ(voice->lpf.b0, b0);
    }
    // A listener that moves moves the sound at the next work step, without a call on the manager.
    listener.position = MELAVECTOR{0.0f, 0.0f, 2100.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetListenerParam(listener, MELA_LISTENER_POSITION), 0);
    m_pDevice->DoWork(0);
    EXPECT_NEAR(pPlay(static_cast<uint32_t>(handle) & 0xFFFF)->m_3d.lpfFactor, 1.0f, 1e-4f);
    // A program without distances cannot play in 3-D.
    note.program = 0;
    int32_t refused = 0;
    ASSERT_EQ(m_pSe->Play(MELA_SEPLAY_TV_AND_DRC, note, &refused), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(refused), 0u);
}

// The voice's rate: 2 to the octaves of the play's pitch and of the note from 60, times the sample's
// rate over 32,000 Hz, limited to 0.25 to 4.0.
TEST_F(CSePlayTest, PitchIsTwoToTheOctaves)
{
    content_builder::SSeBankSpec spec = OneProgramBank(LoopedTone(), SSeProgramSpec{});
    spec.samples.push_back(LoopedTone());
    spec.samples[1].uiRate = 16000;
    spec.programs.push_back(spec.programs[0]);
    spec.programs[1].parts[0].sSample = 1;
    ASSERT_EQ(Install(spec), 0);
    struct SCase {
        uint8_t byProgram;
        float fPitch;
        uint8_t byNote;
        float fRatio;
    };
    const SCase cases[] = {{0, 1.0f, 72, 4.0f},  {0, 1.0f, 84, 4.0f},  {1, 0.0f, 60, 0.5f},    {0, -1.0f, 60, 0.5f},
                           {0, 0.5f, 60, 1.41421f}, {0, -2.0f, 60, 0.25f}, {0, -2.0f, 48, 0.25f}, {0, 0.0f, 61, 1.05946f}};
    uint32_t object = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fPitch << " " << int(c.byNote));
        ASSERT_EQ(Play2D(0, c.byProgram, object, 0.0f, c.fPitch, c.byNote), 0);
        const CSampleObject& s = pPlay(object)->m_samples[0];
        EXPECT_NEAR(s.fPitchRatio(), c.fRatio, 1e-4f);
        EXPECT_NEAR(s.m_pVoice->ratio, c.fRatio, 1e-4f);
        // A pitch change reaches the running voice.
        Frames(1, false);
        ASSERT_EQ(Se().SetParam2D(0, 0, c.byProgram, c.byNote, object, 0x0002, 0, 1.0f, c.fPitch - 0.25f, 0.0f, 1.0f), 0);
        const float lowered = std::max(0.25f, std::min(4.0f, c.fRatio * 0.8408964f));
        if (c.fRatio < 4.0f) {
            EXPECT_NEAR(s.m_pVoice->ratio, lowered, 1e-3f);
        }
        Se().SeStop(0, 0, c.byProgram, c.byNote, object, 1, 0);
        ++object;
    }
}

// The master volume fades over its time at the work steps, and every sounding sample follows.
TEST_F(CSePlayTest, MasterVolumeFades)
{
    ASSERT_EQ(nPlay(5, nullptr), 0);
    m_pDevice->DoWork(0);
    const int32_t full = pPlay(0)->m_samples[0].m_tv[0].target;
    ASSERT_GT(full, 0);
    EXPECT_EQ(m_pSe->SetMasterVolume(1.5f, 0), -5);
    EXPECT_EQ(m_pSe->SetMasterVolume(0.5f, 30001), -5);
    ASSERT_EQ(m_pSe->SetMasterVolume(0.0f, 1000), 0);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(250));
    m_pDevice->DoWork(0);
    float volume = 0.0f;
    ASSERT_EQ(m_pSe->GetMasterVolume(&volume), 0);
    EXPECT_NEAR(volume, 0.75f, 1e-4f);
    EXPECT_NEAR(pPlay(0)->m_samples[0].m_tv[0].target, full * 0.75f, 2.0f);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(800));
    m_pDevice->DoWork(0);
    m_pSe->GetMasterVolume(&volume);
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(pPlay(0)->m_samples[0].m_tv[0].target, 0);
    EXPECT_EQ(m_pSe->GetMasterVolume(nullptr), 0);
}

// Control groups: the setters, pause and resume act on the plays whose group mask shares a bit.
TEST_F(CSePlayTest, ControlGroupsSteerTheirPlays)
{
    int32_t a = 0;
    int32_t b = 0;
    ASSERT_EQ(nPlay(5, &a, 0x1), 0);
    ASSERT_EQ(nPlay(5, &b, 0x6), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(m_pSe->SetCtrlGroupVolume(0x1, 1.5f), -5);
    ASSERT_EQ(m_pSe->SetCtrlGroupVolume(0x1, 0.5f), 0);
    ASSERT_EQ(m_pSe->SetCtrlGroupPitch(0x4, -1.0f), 0);
    ASSERT_EQ(m_pSe->SetCtrlGroupLPFFrequency(0x0, 500), 0);  // no group: nobody
    m_pDevice->DoWork(0);
    const CProgramObject* pa = pPlay(static_cast<uint32_t>(a) & 0xFFFF);
    const CProgramObject* pb = pPlay(static_cast<uint32_t>(b) & 0xFFFF);
    EXPECT_EQ(pa->m_fVolume, 0.5f);
    EXPECT_EQ(pb->m_fVolume, 1.0f);
    EXPECT_EQ(pa->m_fPitch, 0.0f);
    EXPECT_EQ(pb->m_fPitch, -1.0f);
    EXPECT_EQ(pa->m_uiPlayCutoff, 0u);
    ASSERT_EQ(m_pSe->PauseCtrlGroup(0x2), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(a), 1u);
    EXPECT_EQ(uiStatus(b), 5u);
    EXPECT_EQ(pb->m_samples[0].m_uiState, SE_SAMPLE_PAUSED);
    ASSERT_EQ(m_pSe->ResumeCtrlGroup(0x4), 0);
    m_pDevice->DoWork(0);
    EXPECT_EQ(uiStatus(b), 1u);
    EXPECT_EQ(pb->m_samples[0].m_uiState, SE_SAMPLE_PLAYING);
    ASSERT_EQ(m_pSe->AllStop(1, 0), 0);
    m_pDevice->DoWork(0);
    Frames(3);
    EXPECT_EQ(uiStatus(a), 0u);
    EXPECT_EQ(uiStatus(b), 0u);
}

// Each sample program through the null sink sounds for its length, give or take an audio frame (a
// work step after every frame), and the same play renders the same samples again.
TEST_F(CSePlayTest, RenderedSpansMatchTheProgramLengths)
{
    const std::vector<uint32_t> lengths = content_builder::SampleSeProgramLengths();
    std::vector<int16_t> firstRun;
    for (uint8_t program = 0; program < lengths.size(); ++program) {
        SCOPED_TRACE(static_cast<int>(program));
        for (int run = 0; run < 2; ++run) {
            ASSERT_EQ(nPlay(program, nullptr), 0);
            m_pDevice->DoWork(0);
            std::vector<int16_t> left;
            Frames(250, true, &left);
            size_t first = 0;
            while (first < left.size() && left[first] == 0) {
                ++first;
            }
            size_t last = left.size();
            while (last > first && left[last - 1] == 0) {
                --last;
            }
            // The platform mixes a voice's first frame before the frame callback gives it its levels:
            // the sound starts one frame into the sample.
            const double span = static_cast<double>(last - first) / 32.0 + 3.0;
            EXPECT_NEAR(span, lengths[program], 3.0);
            if (run == 0) {
                firstRun = left;
            } else {
                EXPECT_TRUE(left == firstRun);
            }
        }
    }
}

}  // namespace
}  // namespace melatest
