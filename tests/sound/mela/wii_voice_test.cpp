// The in-memory voice back end on the host audio voices, stepped by hand (request passes, audio
// frames and the stepped clock): play positions and refused files, the 2-D and 3-D levels through the
// fold-downs and routes, the per-frame ramp, the fades and pause, drops and the retired voices, the
// six-channel music and the termination.
#include "content_builder/bgm_stream_content.h"
#include "content_builder/game_sound_content.h"
#include "platform/ax/ax_state.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_voice.h"
#include "mela_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using content_builder::SeBytes;

constexpr uint32_t kWorkBytes = 256 * 1024;
constexpr uint32_t kSampleBlock = 32;  // where BuildWiiVoice puts the channel header

uint32_t uiGet32(const SeBytes& b, size_t at)
{
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

void Put32(SeBytes* b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        (*b)[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// A 500 ms tone at 32,000 Hz: 16,000 samples.
SeBytes VoiceFile() { return content_builder::BuildWiiVoice(content_builder::SeTone(440.0, 500, 32000, 0.5), 32000); }

// Six channels of a tone of ms, each its own pitch; not looping.
SeBytes SixChannelFile(uint32_t ms)
{
    content_builder::SBgmStreamSpec spec;
    for (int k = 0; k < 6; ++k) {
        spec.channels.push_back(content_builder::SeTone(220.0 * (k + 1), ms, 32000, 0.4));
    }
    spec.bLoop = false;
    return content_builder::BuildBgmStream(spec);
}

uint32_t uiHeldVoices()
{
    uint32_t n = 0;
    for (const AXVoice& v : plat::AxState().voices) {
        n += v.bAcquired ? 1u : 0u;
    }
    return n;
}

class CVoiceTest : public melatest::CDeviceTest {
protected:
    void SetUp() override
    {
        CDeviceTest::SetUp();
        pCreate();
        m_work.assign(kWorkBytes, 0xAB);
        Init(MELA_SOUND_MODE_STEREO, AX_DRC_MODE_STEREO);
    }
    void TearDown() override
    {
        m_voice.VoiceTerm();
        CDeviceTest::TearDown();
    }

    void Init(int32_t tvMode, int32_t drcMode)
    {
        m_voice.VoiceInit(m_work.data(), 1, tvMode, drcMode, kWorkBytes);
        m_voice.VoiceSetDefaultSampleRate(32000);
        m_voice.VoiceSetDefaultDuckingRouteType(1);
    }
    void Play(const SeBytes& file, uint32_t flags = 0, int32_t start = 0, float fraction = 0.0f, float pan = 0.0f,
              float volume = 1.0f, int32_t fadeIn = 0, int32_t ducking = 0)
    {
        m_voice.VoicePlay2D(file.data(), 0, volume, 0.0f, fadeIn, 0, 0.0f, pan, flags, start, fraction, ducking,
                            static_cast<uint32_t>(file.size()));
    }
    // ms of the stepped clock, then a request pass.
    void Pass(uint32_t ms)
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        m_voice.VoiceUpdate();
    }
    uint32_t uiCurrentAddress() const
    {
        AXVoiceOffsets o{};
        AXGetVoiceOffsets(m_voice.pGetVoice(), &o);
        return o.currentAddress;
    }

    std::vector<uint8_t> m_work;
    CWiiVoice m_voice;
};

// The registry of four takes each new back end into its first free slot: one made after another went
// takes that one's slot and never a live back end's; a fifth finds no slot and is not registered.
TEST_F(CVoiceTest, TheRegistryTakesTheFirstFreeSlot)
{
    const auto slotOf = [](const CWiiVoice* voice) {
        for (uint32_t k = 0; k < CWiiVoice::kRegistrySize; ++k) {
            if (CWiiVoice::pcRegistered(k) == voice) {
                return static_cast<int32_t>(k);
            }
        }
        return -1;
    };
    ASSERT_EQ(slotOf(&m_voice), 0);
    auto b = std::make_unique<CWiiVoice>();
    auto c = std::make_unique<CWiiVoice>();
    auto d = std::make_unique<CWiiVoice>();
    EXPECT_EQ(slotOf(b.get()), 1);
    EXPECT_EQ(slotOf(c.get()), 2);
    EXPECT_EQ(slotOf(d.get()), 3);
    b.reset();
    EXPECT_EQ(CWiiVoice::pcRegistered(1), nullptr);
    auto e = std::make_unique<CWiiVoice>();
    EXPECT_EQ(slotOf(e.get()), 1);
    EXPECT_EQ(slotOf(c.get()), 2) << "a live back end keeps its slot";
    EXPECT_EQ(slotOf(d.get()), 3);
    auto f = std::make_unique<CWiiVoice>();
    EXPECT_EQ(slotOf(f.get()), -1);
    f.reset();
    EXPECT_EQ(slotOf(d.get()), 3) << "an unregistered one's end takes no slot with it";
}

TEST_F(CVoiceTest, PlayCopiesTheFileAndStartsWhereAsked)
{
    const SeBytes file = VoiceFile();
    const uint32_t start = uiGet32(file, kSampleBlock + 0x18);
    const uint32_t end = uiGet32(file, kSampleBlock + 0x14);
    const uint32_t half = (end / 2) & ~7u;
    struct SCase {
        const char* name;
        uint32_t flags;
        int32_t start;
        float fraction;
        bool bPlays;
        uint32_t address;
    };
    const SCase cases[] = {
        {"sample 0", 0, 0, 0.0f, true, start},
        {"fraction 0.5", CWiiVoice::FLAG_START_FRACTION, 0, 0.5f, true, start + half},
        {"250 of 500 ms", CWiiVoice::FLAG_START_MS, 250, 0.0f, true, start + half},
        {"negative ms plays from the start", CWiiVoice::FLAG_START_MS, -5, 0.0f, true, start},
        {"ms equal to the length", CWiiVoice::FLAG_START_MS, 500, 0.0f, false, 0},
        {"negative sample", 0, -1, 0.0f, false, 0},
        {"sample count", 0, 16000, 0.0f, false, 0},
        {"both start units", CWiiVoice::FLAG_START_MS | CWiiVoice::FLAG_START_FRACTION, 0, 0.0f, false, 0},
    };
    for (const SCase& c : cases) {
        Play(file, c.flags, c.start, c.fraction);
        EXPECT_EQ(m_voice.bIsActive(), c.bPlays) << c.name;
        if (c.bPlays) {
            EXPECT_EQ(uiCurrentAddress(), c.address) << c.name;
            EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_RUN) << c.name;
            EXPECT_EQ(std::memcmp(m_work.data(), file.data(), file.size()), 0) << c.name;
            EXPECT_EQ(m_voice.uiGetSampleCount(), 16000u);
        } else {
            EXPECT_EQ(m_voice.pGetVoice(), nullptr) << c.name;
            EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), 0u) << c.name;
        }
    }
    // A play over a sounding one stops it at once: the old voice is retired.
    Play(file);
    AXVoice* const first = m_voice.pGetVoice();
    const int32_t retired = m_voice.nGetRetiredCount();
    Play(file);
    EXPECT_NE(m_voice.pGetVoice(), first);
    EXPECT_EQ(m_voice.nGetRetiredCount(), retired + 1);
    // Cutoffs: a play's above 16,000 is 16,000; a request's above 8,000 is 8,000; 0 stays 0.
    m_voice.VoicePlay2D(file.data(), 0, 1.0f, 0.0f, 0, 20000, 0.0f, 0.0f, 0, 0, 0.0f, 0,
                        static_cast<uint32_t>(file.size()));
    EXPECT_EQ(m_voice.nGetCutoff(), 16000);
    m_voice.VoiceSetLPF(12000);
    EXPECT_EQ(m_voice.nGetCutoff(), 8000);
    m_voice.VoiceSetLPF(0);
    EXPECT_EQ(m_voice.nGetCutoff(), 0);
}

TEST_F(CVoiceTest, FilesThatDoNotFitTheirBytesOrTheBufferAreRefusedAndNothingIsCopied)
{
    const SeBytes voice = VoiceFile();
    const SeBytes six = SixChannelFile(300);
    struct SCase {
        const char* name;
        const SeBytes* base;
        size_t at;
        uint32_t value;  // written at `at` unless at is past the file
        uint32_t given;  // bytes given; 0: the file's size
    };
    const uint32_t big = kWorkBytes + 64;
    const SCase cases[] = {
        {"magic", &voice, 0, 0x58585858u, 0},
        {"size past the bytes given", &voice, 0x10, static_cast<uint32_t>(voice.size()) + 1, 0},
        {"size past the work buffer", &voice, 0x10, big, big},
        {"sample block past the file", &voice, 0x08, static_cast<uint32_t>(voice.size()) - 0x20, 0},
        {"end address past the samples", &voice, kSampleBlock + 0x14, static_cast<uint32_t>(voice.size()) * 2, 0},
        {"start past the end", &voice, kSampleBlock + 0x18, uiGet32(voice, kSampleBlock + 0x14) + 1, 0},
        {"sample rate 0", &voice, kSampleBlock + 0x08, 0, 0},
        {"header cut short", &voice, 1u << 30, 0, 20},
        {"no voices", &six, 0x20, 0, 0},
        {"seven voices", &six, 0x20, 7, 0},
        {"channels past the bytes given", &six, 0x1C, uiGet32(six, 0x1C) + 1, 0},
        {"channels past the work buffer", &six, 0x1C, kWorkBytes / 6, kWorkBytes * 2},
        {"header cut short", &six, 1u << 30, 0, 0x7FF},
        {"channel start past its data", &six, 0x40 + 0x60 * 5 + 0x18, 2 * uiGet32(six, 0x1C), 0},
    };
    for (const SCase& c : cases) {
        SeBytes bent = *c.base;
        if (c.given > bent.size()) {
            bent.resize(c.given, 0);
        }
        if (c.at + 4 <= bent.size()) {
            Put32(&bent, c.at, c.value);
        }
        std::fill(m_work.begin(), m_work.end(), 0xAB);
        m_voice.VoicePlay2D(bent.data(), 0, 1.0f, 0.0f, 0, 0, 0.0f, 0.0f, 0, 0, 0.0f, 0,
                            c.given != 0 ? c.given : static_cast<uint32_t>(bent.size()));
        EXPECT_FALSE(m_voice.bIsActive()) << c.name;
        EXPECT_EQ(m_voice.pGetVoice(), nullptr) << c.name;
        EXPECT_EQ(m_voice.pGetSixVoice(0), nullptr) << c.name;
        EXPECT_EQ(std::count(m_work.begin(), m_work.end(), 0xAB), static_cast<ptrdiff_t>(kWorkBytes)) << c.name;
    }
    EXPECT_EQ(uiHeldVoices(), 0u);
}

TEST_F(CVoiceTest, LevelsOfPansSpeakersOutputModesAndRoutes)
{
    const SeBytes file = VoiceFile();
    constexpr int32_t kSix = MELA_SOUND_MODE_6CH;
    constexpr int32_t kStereo = MELA_SOUND_MODE_STEREO;
    constexpr int32_t kMono = MELA_SOUND_MODE_MONO;
    constexpr uint32_t kFront = CWiiVoice::FLAG_FRONT_ONLY;
    constexpr uint32_t kBoth = CWiiVoice::FLAG_ROUTE_BOTH;
    constexpr uint32_t kPad = CWiiVoice::FLAG_ROUTE_PAD;
    struct SCase {
        const char* name;
        int32_t tvMode;
        int32_t drcMode;  // the platform's GamePad mode
        uint32_t flags;
        float pan;
        int32_t tv[6];  // left, right, rear left, rear right, centre, low frequency
        int32_t drc[4];
    };
    const SCase cases[] = {
        {"pan 0, six channels", kSix, AX_DRC_MODE_STEREO, 0, 0.0f, {16383, 16383, 16383, 16383, 0, 0}, {}},
        {"pan -1 front only, stereo", kStereo, AX_DRC_MODE_STEREO, kFront, -1.0f, {23169, 0, 0, 0, 0, 0}, {}},
        {"pan 1 front only, stereo", kStereo, AX_DRC_MODE_STEREO, kFront, 1.0f, {0, 23169, 0, 0, 0, 0}, {}},
        {"pan 3 is hard right", kSix, AX_DRC_MODE_STEREO, kFront, 3.0f, {0, 32767, 0, 0, 0, 0}, {}},
        {"centre only, stereo", kStereo, AX_DRC_MODE_STEREO, CWiiVoice::FLAG_CENTRE, 0.0f, {16383, 16383, 0, 0, 0, 0}, {}},
        {"centre only, six channels", kSix, AX_DRC_MODE_STEREO, CWiiVoice::FLAG_CENTRE, 0.0f, {0, 0, 0, 0, 32767, 0}, {}},
        {"pan -1 front only, mono", kMono, AX_DRC_MODE_STEREO, kFront, -1.0f, {11584, 11584, 0, 0, 0, 0}, {}},
        {"both, GamePad surround", kStereo, AX_DRC_MODE_SURROUND, kFront | kBoth, 0.0f, {16383, 16383, 0, 0, 0, 0},
         {16383, 16383, 0, 0}},
        {"both, GamePad surround rears", kStereo, AX_DRC_MODE_SURROUND, kBoth, -1.0f, {27968, 0, 0, 0, 0, 0},
         {16383, 0, 23169, 0}},
        {"both, GamePad stereo", kStereo, AX_DRC_MODE_STEREO, kFront | kBoth, -1.0f, {23169, 0, 0, 0, 0, 0},
         {23169, 0, 0, 0}},
        {"both, GamePad mono", kStereo, AX_DRC_MODE_MONO, kFront | kBoth, -1.0f, {23169, 0, 0, 0, 0, 0},
         {11584, 11584, 0, 0}},
        {"GamePad only", kStereo, AX_DRC_MODE_STEREO, kFront | kPad, -1.0f, {}, {23169, 0, 0, 0}},
        {"both flags take both", kStereo, AX_DRC_MODE_STEREO, kFront | kPad | kBoth, -1.0f, {23169, 0, 0, 0, 0, 0},
         {23169, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        Init(c.tvMode, c.drcMode);
        Play(file, c.flags, 0, 0.0f, c.pan);
        ASSERT_TRUE(m_voice.bIsActive()) << c.name;
        const SVoiceLevels& l = m_voice.GetLevels();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(l.tv[i].target, c.tv[i]) << c.name << " TV " << i;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(l.drc[i].target, c.drc[i]) << c.name << " GamePad " << i;
        }
        EXPECT_EQ(l.duckingOn, 0) << c.name;
    }
    // 3-D: the 3-D gain times the stage's four speaker levels; ducking on route type 2 at g.
    Init(kSix, AX_DRC_MODE_STEREO);
    const float speakers[4] = {1.0f, 0.5f, 0.25f, 0.0f};
    const float extra[5] = {};
    m_voice.VoicePlay3D(file.data(), 0, 1.0f, 0.0f, 0, 0, 0.0f, 0.5f, 0, 0, 0.0f, 0.3f, 0.2f, speakers, extra, 2,
                        static_cast<uint32_t>(file.size()));
    const SVoiceLevels& l = m_voice.GetLevels();
    EXPECT_EQ(l.tv[0].target, 16383);
    EXPECT_EQ(l.tv[1].target, 8191);
    EXPECT_EQ(l.tv[2].target, 4095);
    EXPECT_EQ(l.tv[3].target, 0);
    EXPECT_EQ(l.duckingOn, 1);
    EXPECT_EQ(l.ducking.target, 16383);
    // Ducking route type 0 takes the default; 2D at volume 0.5 ducks at 16383.
    m_voice.VoiceSetDefaultDuckingRouteType(2);
    Play(file, 0, 0, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(m_voice.uiGetDuckingRoute(), 2u);
    EXPECT_EQ(m_voice.GetLevels().ducking.target, 16383);
    Play(file, 0, 0, 0.0f, 0.0f, 0.5f, 0, 7);  // an unknown type is 1
    EXPECT_EQ(m_voice.uiGetDuckingRoute(), 1u);
    EXPECT_EQ(m_voice.GetLevels().duckingOn, 0);
}

TEST_F(CVoiceTest, LevelsReachTheVoiceByARampFrameAndAPinFrame)
{
    Init(MELA_SOUND_MODE_6CH, AX_DRC_MODE_STEREO);
    ASSERT_EQ(m_voice.SetReverbMode(0, 0.5f), 0);
    m_voice.VoiceSetEffectSend(0.5f);
    const SeBytes file = VoiceFile();
    m_voice.VoicePlay2D(file.data(), 0, 1.0f, 0.0f, 0, 0, 0.5f, 0.0f, CWiiVoice::FLAG_CENTRE, 0, 0.0f, 0,
                        static_cast<uint32_t>(file.size()));
    AXVoice* voice = m_voice.pGetVoice();
    plat::AxJournalTake();
    m_voice.ImsAudioFrameCallback();
    const SMelaLevel centre = m_voice.GetLevels().tv[4];
    EXPECT_EQ(centre.current, 0);
    EXPECT_EQ(centre.step, 341);
    // The voice gets the level and its step: the platform ramps it over the frame.
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].main, 0);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].mainDelta, 341);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].auxA, 0);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].auxADelta, 85);  // send 0.5 x reverb 0.5
    EXPECT_EQ(voice->ve.volumeDelta, 341);                 // the envelope rises over the first frame
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(m_voice.GetLevels().tv[4].current, 32767);
    EXPECT_EQ(m_voice.GetLevels().tv[4].step, 0);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].main, 32767);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].mainDelta, 0);
    EXPECT_EQ(voice->ve.volume, 32767);
    // Nothing changed: nothing written.
    plat::AxJournalTake();
    m_voice.ImsAudioFrameCallback();
    for (const std::string& line : plat::AxJournalTake()) {
        EXPECT_EQ(line.find("mix"), std::string::npos) << line;
    }
    // A reverb change alone writes nothing either; it goes with the next level change.
    ASSERT_EQ(m_voice.SetReverbMode(0, 1.0f), 0);
    EXPECT_EQ(m_voice.SetReverbMode(0, 1.5f), -5);
    EXPECT_EQ(m_voice.fGetReverbLevel(), 1.0f);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].auxA, 8191);
    EXPECT_TRUE(plat::AxJournalTake().empty());
    m_voice.VoiceSetVolume(0.5f, 0);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].mainDelta, (16383 - 32767) / 96);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].main, 16383);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].auxA, 8191);
    // A change of less than 96 gives no step: it arrives whole in one frame.
    m_voice.VoiceSetVolume(0.5f + 50.0f / 32767.0f, 0);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].main, 16433);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][4].mainDelta, 0);
    EXPECT_EQ(m_voice.GetLevels().tv[4].current, 16433);
    plat::AxJournalTake();
    m_voice.ImsAudioFrameCallback();
    EXPECT_TRUE(plat::AxJournalTake().empty()) << "nothing more to write";
}

TEST_F(CVoiceTest, VolumeAndPitchFadesAndPauseOnTheSteppedClock)
{
    const SeBytes file = VoiceFile();
    Play(file);
    // A volume change 1.0 -> 0.5 over 1000 ms: 0.875 at 250 ms.
    m_voice.VoiceSetVolume(0.5f, 1000);
    Pass(250);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.875f);
    EXPECT_NE(m_voice.VoiceGetStatus(nullptr) & MELA_IMSSTAT_VOLUME_FADE, 0u);
    m_voice.VoiceSetPitch(2.0f, 1000);  // clamped to one octave
    // Paused at once for 2 s: both fades wait and continue with what was left of them.
    m_voice.VoicePause(true, 0);
    EXPECT_EQ(m_voice.nGetPauseState(), CWiiVoice::PAUSE_PAUSED);
    EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_STOP);
    EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PAUSED);
    Pass(2000);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.875f);
    EXPECT_TRUE(m_voice.bIsActive());  // a stopped voice that is paused has not ended
    m_voice.VoicePause(false, 0);
    EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_RUN);
    Pass(250);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.75f);
    EXPECT_FLOAT_EQ(m_voice.fGetPitch(), 0.25f);
    Pass(750);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.5f);
    EXPECT_EQ(m_voice.nGetFadeState(), CWiiVoice::FADE_NONE);
    EXPECT_FLOAT_EQ(m_voice.fGetPitch(), 1.0f);
    EXPECT_FALSE(m_voice.bPitchFading());
    EXPECT_NEAR(m_voice.pGetVoice()->ratio, 2.0f, 1e-4);

    // A faded pause: the factor falls, the first pass at 300 ms silences, the next stops the voice.
    m_voice.VoicePause(true, 300);
    Pass(150);
    EXPECT_FLOAT_EQ(m_voice.fGetPauseFactor(), 0.5f);
    Pass(150);
    EXPECT_EQ(m_voice.fGetPauseFactor(), 0.0f);
    EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_RUN);
    Pass(10);
    EXPECT_EQ(m_voice.nGetPauseState(), CWiiVoice::PAUSE_PAUSED);
    EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_STOP);
    // A volume change while paused runs after the resume from the volume it was asked at.
    m_voice.VoiceSetVolume(1.0f, 500);
    m_voice.VoicePause(false, 0);
    Pass(250);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.75f);

    // A sound started paused with a 500 ms fade-in starts silent on resume and is full 500 ms later.
    Play(file, CWiiVoice::FLAG_START_PAUSED, 0, 0.0f, 0.0f, 0.8f, 500);
    EXPECT_EQ(AXGetVoiceState(m_voice.pGetVoice()), AX_VOICE_STOP);
    EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PAUSED);
    Pass(1000);
    m_voice.VoicePause(false, 0);
    EXPECT_EQ(m_voice.fGetVolume(), 0.0f);
    EXPECT_EQ(m_voice.GetLevels().tv[0].target, 0);
    Pass(500);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.8f);

    // The master volume fades also with no sound set up.
    m_voice.VoiceStop(0, 1);
    m_voice.VoiceSetMasterVolume(0.5f, 100);
    Pass(50);
    EXPECT_FLOAT_EQ(m_voice.fGetMasterVolume(), 0.75f);
    Pass(50);
    EXPECT_FLOAT_EQ(m_voice.fGetMasterVolume(), 0.5f);
}

TEST_F(CVoiceTest, StopFadesAlongTheirCurveAndAPauseDelaysTheirEnd)
{
    const SeBytes file = VoiceFile();
    struct SCase {
        uint32_t curve;
        float quarter;  // the volume a quarter of the way
    };
    for (const SCase& c : {SCase{MELA_CURVE_LINEAR, 0.75f}, SCase{MELA_CURVE_SQUARE, 0.5625f}}) {
        Play(file);
        AXVoice* voice = m_voice.pGetVoice();
        m_voice.VoiceStop(400, c.curve);
        EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_FADE_OUT);
        Pass(100);
        EXPECT_NEAR(m_voice.fGetVolume(), c.quarter, 1e-5) << c.curve;
        Pass(300);
        EXPECT_FALSE(m_voice.bIsActive());
        EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), 0u);
        // Silent from the next frame, released the frame after.
        EXPECT_EQ(m_voice.nGetRetiredCount(), 1);
        m_voice.ImsAudioFrameCallback();
        EXPECT_EQ(voice->mix[AX_DEVICE_TV][0].main, 0);
        EXPECT_TRUE(voice->bAcquired);
        m_voice.ImsAudioFrameCallback();
        EXPECT_FALSE(voice->bAcquired);
        EXPECT_EQ(m_voice.nGetRetiredCount(), 0);
    }
    // A 500 ms stop fade paused for 2 s ends 2 s later than it would have.
    Play(file);
    m_voice.VoiceStop(500, MELA_CURVE_LINEAR);
    Pass(250);
    m_voice.VoicePause(true, 0);
    Pass(2000);
    m_voice.VoicePause(false, 0);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.5f);
    Pass(200);
    EXPECT_TRUE(m_voice.bIsActive());
    EXPECT_NEAR(m_voice.fGetVolume(), 0.1f, 1e-5);
    Pass(50);
    EXPECT_FALSE(m_voice.bIsActive());
    // A sound that reaches its end returns to idle on the next pass.
    Play(file);
    plat::AxRenderFrames(200);  // 600 ms of frames: the 500 ms sound ends
    EXPECT_TRUE(m_voice.bIsActive());
    Pass(1);
    EXPECT_FALSE(m_voice.bIsActive());
}

TEST_F(CVoiceTest, DroppedVoicesAreForgottenAndTwentyOneStopsInOneFrameStayBounded)
{
    const SeBytes file = VoiceFile();
    ASSERT_EQ(CWiiVoice::pcRegistered(0), &m_voice);
    Play(file);
    AXVoice* voice = m_voice.pGetVoice();
    // The platform takes the voice back: the drop chain finds this back end; no call on it follows.
    VoiceDropCallback(voice, nullptr);
    EXPECT_FALSE(m_voice.bIsActive());
    EXPECT_EQ(m_voice.pGetVoice(), nullptr);
    EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), 0u);
    AXFreeVoice(voice);
    // A retired voice taken back leaves the list.
    Play(file);
    voice = m_voice.pGetVoice();
    m_voice.VoiceStop(0, 1);
    EXPECT_EQ(m_voice.VoiceDrop(voice), 1);
    EXPECT_EQ(m_voice.nGetRetiredCount(), 0);
    AXFreeVoice(voice);
    EXPECT_EQ(m_voice.VoiceDrop(voice), 0);

    // 21 plays stopped at once before a frame: the list keeps 20, the oldest released at once.
    std::vector<AXVoice*> voices;
    for (int i = 0; i < 21; ++i) {
        Play(file);
        voices.push_back(m_voice.pGetVoice());
        m_voice.VoiceStop(0, 1);
    }
    EXPECT_EQ(m_voice.nGetRetiredCount(), 20);
    EXPECT_EQ(uiHeldVoices(), 20u);
    EXPECT_EQ(voices[0]->mix[AX_DEVICE_TV][0].main, 0);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(uiHeldVoices(), 20u);
    m_voice.ImsAudioFrameCallback();
    EXPECT_EQ(uiHeldVoices(), 0u);
    EXPECT_EQ(m_voice.nGetRetiredCount(), 0);

    // Termination releases the sound and every retired voice.
    Play(file);
    m_voice.VoiceStop(0, 1);
    Play(file);
    m_voice.VoiceTerm();
    EXPECT_FALSE(m_voice.bIsActive());
    EXPECT_EQ(m_voice.nGetRetiredCount(), 0);
    EXPECT_EQ(uiHeldVoices(), 0u);
}

TEST_F(CVoiceTest, SixChannelMusicStartsTogetherOnTheFivePointOneSpeakers)
{
    Init(MELA_SOUND_MODE_6CH, AX_DRC_MODE_STEREO);
    const SeBytes file = SixChannelFile(1200);
    const uint32_t perChannel = uiGet32(file, 0x1C);
    ASSERT_GT(perChannel, 2 * CWiiVoice::kSixChunkBytes);
    plat::AxJournalTake();
    Play(file, CWiiVoice::FLAG_ROUTE_BOTH, 0, 0.0f, 0.0f, 0.8f);
    ASSERT_TRUE(m_voice.bIsActive());
    EXPECT_EQ(m_voice.nGetChannelCount(), 6);
    EXPECT_EQ(m_voice.pGetVoice(), nullptr);
    EXPECT_EQ(m_voice.uiGetSixStride(), (perChannel + 63) & ~63u);
    EXPECT_EQ(m_voice.uiGetSixDeinterleaved(), CWiiVoice::kSixChunkBytes);
    // Started inside one user section: every start in the journal before any other line follows.
    std::vector<std::string> starts;
    for (const std::string& line : plat::AxJournalTake()) {
        if (line.rfind("start", 0) == 0) {
            starts.push_back(line);
        }
    }
    EXPECT_EQ(starts.size(), 6u);
    // Channel k on speaker k of left, right, centre, low frequency, rear left, rear right.
    constexpr uint32_t kTvChannel[6] = {0, 1, 4, 5, 2, 3};
    const uint16_t level = static_cast<uint16_t>(0.8f * 32767.0f);
    for (uint32_t k = 0; k < 6; ++k) {
        AXVoice* voice = m_voice.pGetSixVoice(k);
        ASSERT_NE(voice, nullptr) << k;
        EXPECT_EQ(AXGetVoiceState(voice), AX_VOICE_RUN);
        EXPECT_EQ(m_voice.pGetSixBuffer(k), m_work.data() + k * m_voice.uiGetSixStride());
        for (uint32_t c = 0; c < 6; ++c) {
            EXPECT_EQ(voice->mix[AX_DEVICE_TV][c].main, c == kTvChannel[k] ? level : 0) << k << " " << c;
        }
        EXPECT_EQ(voice->mix[AX_DEVICE_DRC][0].main != 0, k == 0 || k == 2 || k == 4) << k;
        for (uint32_t i : {0u, 9999u}) {
            EXPECT_EQ(m_voice.pGetSixBuffer(k)[i], file[0x800 + 6 * i + k]) << k << " " << i;
        }
    }
    // The rest is laid out a chunk a pass.
    Pass(1);
    EXPECT_EQ(m_voice.uiGetSixDeinterleaved(), 2 * CWiiVoice::kSixChunkBytes);
    Pass(1);
    EXPECT_EQ(m_voice.uiGetSixDeinterleaved(), perChannel);
    EXPECT_EQ(m_voice.pGetSixBuffer(5)[perChannel - 1], file[0x800 + 6 * (perChannel - 1) + 5]);
    EXPECT_EQ(m_voice.VoiceGetStatus(nullptr), MELA_IMSSTAT_PLAYING);

    // Pause and resume all six; a fade-out of 1000 ms from 0.8 is at 0.4 after 500 ms.
    m_voice.VoicePause(true, 0);
    for (uint32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(AXGetVoiceState(m_voice.pGetSixVoice(k)), AX_VOICE_STOP) << k;
    }
    Pass(100);
    EXPECT_TRUE(m_voice.bIsActive());
    m_voice.VoicePause(false, 0);
    for (uint32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(AXGetVoiceState(m_voice.pGetSixVoice(k)), AX_VOICE_RUN) << k;
    }
    m_voice.VoiceStop(1000, 1);
    Pass(500);
    EXPECT_FLOAT_EQ(m_voice.fGetVolume(), 0.4f);
    EXPECT_EQ(m_voice.pGetSixVoice(0)->mix[AX_DEVICE_TV][0].main, static_cast<uint16_t>(0.4f * 32767.0f));
    Pass(500);
    EXPECT_FALSE(m_voice.bIsActive());
    EXPECT_EQ(uiHeldVoices(), 0u);

    // A dropped voice stops the other five.
    Play(file);
    AXVoice* third = m_voice.pGetSixVoice(2);
    EXPECT_EQ(m_voice.VoiceDrop(third), 0);
    EXPECT_FALSE(m_voice.bIsActive());
    EXPECT_EQ(uiHeldVoices(), 1u);  // only the one the platform holds
    AXFreeVoice(third);

    // Five voices free for six: nothing held, nothing playing.
    std::vector<AXVoice*> held;
    for (uint32_t i = 0; i < kAxVoiceCount - 5; ++i) {
        held.push_back(AXAcquireVoiceEx(kAxPriorityHighest, nullptr, nullptr));
    }
    Play(file);
    EXPECT_FALSE(m_voice.bIsActive());
    EXPECT_EQ(uiHeldVoices(), kAxVoiceCount - 5);
    for (AXVoice* voice : held) {
        AXFreeVoice(voice);
    }
}

}  // namespace
