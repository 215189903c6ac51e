// The sound device: its threads and processor core, the sound mode from the TV's mode, the work
// step with its masks and listener order, the attach table, termination of what is still attached,
// the audio-frame chain (a detach waits out a frame that may still use what it detaches) and the
// TV's final-output peaks.
#include "mela_fixture.h"
#include "platform/kernel/os_thread.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_se_manager.h"
#include "str_fixture.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using melatest::CDeviceTest;
using melatest::CStrTest;
using melatest::kLargeWorkBytes;

TEST_F(CDeviceTest, WorkThreadRunsOnTheCoreTheInitRecordNames)
{
    struct SCase {
        uint32_t uiCore;
        uint32_t uiAffinity;
    };
    const SCase cases[] = {{0, 1u}, {1, 2u}, {2, 4u}, {7, 2u}, {258, 2u}};
    for (const SCase& c : cases) {
        CMelaDeviceCore* device = pCreate(c.uiCore);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(plat::uiThreadGetAffinity(device->pGetWorkThread()), c.uiAffinity) << c.uiCore;
        EXPECT_EQ(plat::nThreadGetPriority(device->pGetWorkThread()), 16);
        EXPECT_EQ(device->DoWork(0), 0);
        m_pDevice->DeleteInstance();
        m_pDevice = nullptr;
    }
}

TEST_F(CDeviceTest, SoundModeFollowsTheTvMode)
{
    struct SCase {
        uint32_t uiTvMode;
        uint32_t uiSoundMode;
    };
    const SCase cases[] = {{AX_TV_MODE_STEREO, 2}, {AX_TV_MODE_6CH, 9}, {AX_TV_MODE_MONO, 1}, {7, 2}};
    for (const SCase& c : cases) {
        CMelaDeviceCore* device = pCreate(1, c.uiTvMode);
        EXPECT_EQ(device->GetSoundMode(), c.uiSoundMode);
        EXPECT_EQ(device->GetDefaultSampleRate(), 32000u);
        EXPECT_EQ(m_pDevice->SetSoundMode(9), 0);
        EXPECT_EQ(device->GetSoundMode(), c.uiSoundMode);
        m_pDevice->DeleteInstance();
        m_pDevice = nullptr;
    }
}

TEST_F(CStrTest, AttachTableTakesOneOfEachKindAndRefusesTheRest)
{
    CMelaDeviceCore* device = pCreate();
    // Sound-effect cores never initialised: the device attaches them and its steps find no work.
    // (On the heap: a core holds its back end's program objects.)
    auto sePtr = std::make_unique<CMelaSeManagerCore>(device);
    auto se2Ptr = std::make_unique<CMelaSeManagerCore>(device);
    CMelaSeManagerCore& se = *sePtr;
    CMelaSeManagerCore& se2 = *se2Ptr;
    // Two stream players take slots 0 and 1; a third is refused and not created.
    CMelaStrPlayer* str0 = pCreatePlayer();
    CMelaStrPlayer* str1 = pCreatePlayer();
    ASSERT_NE(str0, nullptr);
    ASSERT_NE(str1, nullptr);
    EXPECT_EQ(str0->GetInstanceId(), 0);
    EXPECT_EQ(str1->GetInstanceId(), 1);
    int32_t refused = 0;
    EXPECT_EQ(pCreatePlayer(kLargeWorkBytes, 0, 1, &refused), nullptr);
    EXPECT_EQ(refused, -2);
    auto str2Ptr = std::make_unique<CMelaStrPlayerCore>(device);
    CMelaStrPlayerCore& str2 = *str2Ptr;
    CMelaImsPlayerCore ims(device), ims2(device);
    EXPECT_EQ(device->Attach(&se), 0);
    EXPECT_EQ(device->Attach(&ims), 0);
    // A further one of any kind is refused.
    EXPECT_EQ(device->Attach(&se2), -2);
    EXPECT_EQ(device->Attach(&str2), -2);
    EXPECT_EQ(device->Attach(&ims2), -2);
    EXPECT_EQ(device->Attach(static_cast<CMelaSeManagerCore*>(nullptr)), -5);
    EXPECT_EQ(device->Attach(static_cast<CMelaStrPlayerCore*>(nullptr)), -5);
    EXPECT_EQ(device->Attach(static_cast<CMelaImsPlayerCore*>(nullptr)), -5);
    // Detaching what is not attached answers -5 and leaves the table as it was.
    EXPECT_EQ(device->Detach(&se2), -5);
    EXPECT_EQ(device->Detach(&str2), -5);
    EXPECT_EQ(device->Detach(&ims2), -5);
    EXPECT_EQ(device->Detach(static_cast<CMelaStrPlayerCore*>(nullptr)), -5);
    ASSERT_EQ(device->DoWork(0), 0);
    EXPECT_EQ(ims.m_uiPreCommits.load(), 1u);
    // A slot freed by a player's deletion takes a newcomer.
    str0->DeleteInstance();
    m_players[0] = nullptr;
    EXPECT_EQ(device->Attach(&str2), 0);
    // The GamePad volume reaches the attached stream players.
    EXPECT_EQ(m_pDevice->SetDRCVolume(0.25f, 0), 0);
    EXPECT_EQ(str2.GetDriver().GetBackEnd().fGetDrcVolume(), 0.25f);
    EXPECT_EQ(BackEnd(str1).fGetDrcVolume(), 0.25f);
    EXPECT_EQ(device->Detach(&str2), 0);
    // Deleting the device terminates whatever is still attached, from the device's side: the player
    // keeps no slot and its driver is down.
    m_pDevice->DeleteInstance();
    m_pDevice = nullptr;
    EXPECT_EQ(ims.m_uiTerms.load(), 1u);
    EXPECT_EQ(ims.m_uiLastTermFromDevice.load(), 1);
    EXPECT_EQ(str1->GetInstanceId(), -1);
    MELASTRSTATUS status{};
    EXPECT_EQ(str1->GetStatus(&status), -3);
}

TEST_F(CStrTest, WorkStepRunsTheMaskedListenersInOrder)
{
    CMelaDeviceCore* device = pCreate();
    CMelaStrPlayer* str[2] = {pCreatePlayer(), pCreatePlayer()};
    CMelaImsPlayerCore ims(device);
    device->Attach(&ims);
    struct SCase {
        uint32_t uiMask;
        bool bRuns[3];
    };
    const SCase cases[] = {{0, {true, true, true}},       {0x100, {true, false, false}},
                           {0x201, {false, true, false}},  {0x10000, {false, false, true}},
                           {0x80, {false, false, false}}, {0xFFFFFFFF, {true, true, true}}};
    // A stream player's post-commit hands its pending request on (and empties it).
    for (const SCase& c : cases) {
        for (CMelaStrPlayer* player : str) {
            ASSERT_EQ(player->SetMasterVolume(0.5f, 0), 0);
        }
        const uint32_t before = ims.m_uiPostCommits.load();
        ASSERT_EQ(m_pDevice->DoWork(c.uiMask), 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Core(str[i])->GetPendingRequest().flags == 0, c.bRuns[i]) << c.uiMask << " " << i;
        }
        EXPECT_EQ(ims.m_uiPostCommits.load() - before, c.bRuns[2] ? 1u : 0u) << c.uiMask;
    }
    // The in-memory player's pre-commit comes before its post-commit.
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_LT(ims.m_uiPreSequence.load(), ims.m_uiPostSequence.load());
    device->Detach(&ims);
}

TEST_F(CDeviceTest, WorkStepsFromTwoThreadsEachRunWhole)
{
    CMelaDeviceCore* device = pCreate();
    CMelaImsPlayerCore ims(device);
    device->Attach(&ims);
    std::thread other([this] {
        for (int i = 0; i < 50; ++i) {
            m_pDevice->DoWork(0x10000);
        }
    });
    for (int i = 0; i < 50; ++i) {
        m_pDevice->DoWork(0);
    }
    other.join();
    EXPECT_EQ(ims.m_uiPreCommits.load(), 100u);
    EXPECT_EQ(ims.m_uiPostCommits.load(), 100u);
    device->Detach(&ims);
}

TEST_F(CDeviceTest, AStepRunsWholeWhetherTheWorkThreadIsAwakeOrAsleep)
{
    // A step right after another may find the work thread not yet asleep again; a step after it went
    // to sleep wakes it. Either way the caller returns only once its step is done.
    CMelaDeviceCore* device = pCreate();
    CMelaImsPlayerCore ims(device);
    device->Attach(&ims);
    for (uint32_t round = 1; round <= 20; ++round) {
        ASSERT_EQ(m_pDevice->DoWork(0), 0);
        ASSERT_EQ(m_pDevice->DoWork(0x10000), 0);
        EXPECT_EQ(ims.m_uiPostCommits.load(), 2 * round) << round;
        if (round % 2 == 0) {
            while (device->bWorkThreadAwake()) {
                std::this_thread::yield();  // until the work thread sleeps on its request
            }
        }
    }
    EXPECT_EQ(ims.m_uiPreCommits.load(), 40u);
    EXPECT_EQ(ims.m_uiPostCommits.load(), 40u);
    device->Detach(&ims);
}

// Whether a detach on another thread has ended, looked at after a real pause (time enough for a
// detach that does not wait to end).
bool bEndedAfterPause(const std::atomic<bool>& bEnded)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return bEnded.load();
}

TEST_F(CStrTest, ADetachWaitsOutAFrameThatMayStillUseWhatItDetaches)
{
    // The desktop device renders on a thread of its own: a frame that read a slot before the detach
    // cleared it may still be telling that instance of the frame. The detach hands the instance back
    // (to be shut down) only once no such frame is inside; one entering later finds the slot clear.
    CMelaDeviceCore* device = pCreate();
    auto sePtr = std::make_unique<CMelaSeManagerCore>(device);
    auto strPtr = std::make_unique<CMelaStrPlayerCore>(device);
    auto imsPtr = std::make_unique<CMelaImsPlayerCore>(device);
    auto se2Ptr = std::make_unique<CMelaSeManagerCore>(device);
    auto str2Ptr = std::make_unique<CMelaStrPlayerCore>(device);
    auto ims2Ptr = std::make_unique<CMelaImsPlayerCore>(device);
    struct SCase {
        const char* pszKind;
        std::function<int32_t()> attach;
        std::function<int32_t()> detach;
        std::function<int32_t()> attachOther;  // a newcomer of the kind, which takes the cleared slot
        std::function<int32_t()> detachOther;
    };
    const SCase cases[] = {
        {"sound-effect manager", [&] { return device->Attach(sePtr.get()); }, [&] { return device->Detach(sePtr.get()); },
         [&] { return device->Attach(se2Ptr.get()); }, [&] { return device->Detach(se2Ptr.get()); }},
        {"stream player", [&] { return device->Attach(strPtr.get()); }, [&] { return device->Detach(strPtr.get()); },
         [&] { return device->Attach(str2Ptr.get()); }, [&] { return device->Detach(str2Ptr.get()); }},
        {"in-memory player", [&] { return device->Attach(imsPtr.get()); }, [&] { return device->Detach(imsPtr.get()); },
         [&] { return device->Attach(ims2Ptr.get()); }, [&] { return device->Detach(ims2Ptr.get()); }},
    };
    plat::CPassCount* frames = device->pGetFramePasses();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszKind);
        ASSERT_GE(c.attach(), 0);
        frames->Enter();  // a frame inside the chain, past its read of the table
        std::atomic<bool> bEnded{false};
        std::atomic<int32_t> result{1};
        std::thread detacher([&] {
            result.store(c.detach());
            bEnded.store(true);
        });
        EXPECT_FALSE(bEndedAfterPause(bEnded)) << "the detach handed the instance back while a frame may use it";
        frames->Leave();
        detacher.join();
        EXPECT_EQ(result.load(), 0);
        // A frame rendered now passes through the chain and leaves it.
        plat::AxRenderFrames(1);
        EXPECT_EQ(frames->uiInside(), 0u);
        ASSERT_GE(c.attachOther(), 0);
        EXPECT_EQ(c.detachOther(), 0);
    }
    // The device's end terminates what is still attached only once the frames inside have left.
    ASSERT_EQ(device->Attach(imsPtr.get()), 0);
    frames->Enter();
    std::atomic<bool> bEnded{false};
    std::thread ender([&] {
        m_pDevice->DeleteInstance();
        bEnded.store(true);
    });
    EXPECT_FALSE(bEndedAfterPause(bEnded));
    EXPECT_EQ(imsPtr->m_uiTerms.load(), 0u) << "terminated while a frame may use it";
    frames->Leave();
    ender.join();
    m_pDevice = nullptr;
    EXPECT_EQ(imsPtr->m_uiTerms.load(), 1u);
}

TEST_F(CDeviceTest, FramesOnAThreadOfTheirOwnWhileInstancesComeAndGo)
{
    // Frames rendered on another thread than the one that attaches, steps and detaches, as the desktop
    // device renders (the thread checker sees what a detach leaves a frame to read).
    CMelaDeviceCore* device = pCreate();
    std::atomic<bool> bStop{false};
    std::thread renderer([&] {
        while (!bStop.load()) {
            plat::AxRenderFrames(1);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 200; ++round) {
        auto ims = std::make_unique<CMelaImsPlayerCore>(device);
        auto se = std::make_unique<CMelaSeManagerCore>(device);
        ASSERT_EQ(device->Attach(ims.get()), 0);
        ASSERT_EQ(device->Attach(se.get()), 0);
        ASSERT_EQ(m_pDevice->DoWork(0), 0);
        EXPECT_EQ(device->Detach(se.get()), 0);
        EXPECT_EQ(device->Detach(ims.get()), 0);
    }
    bStop.store(true);
    renderer.join();
    EXPECT_EQ(device->pGetFramePasses()->uiInside(), 0u);
}

// A voice playing a constant PCM16 value into some TV channels' main bus.
AXVoice* PlayConstant(int16_t value, const uint16_t (&tvLevels)[6])
{
    static uint8_t data[2 * 256];
    for (uint32_t i = 0; i < 256; ++i) {
        data[2 * i] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
        data[2 * i + 1] = static_cast<uint8_t>(value);
    }
    AXVoice* voice = AXAcquireVoiceEx(kAxPriorityHighest, nullptr, nullptr);
    EXPECT_NE(voice, nullptr);
    const AXVoiceOffsets offsets{AX_FORMAT_PCM16, 1, 0, 255, 0, data, sizeof(data)};
    AXSetVoiceOffsets(voice, &offsets);
    AXChannelMix mix[6] = {};
    for (int c = 0; c < 6; ++c) {
        mix[c].main = tvLevels[c];
    }
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    return voice;
}

TEST_F(CDeviceTest, PeaksOfTheFinalOutputPerFrameInLevelOrder)
{
    MELALEVELINFO info{};
    CMelaDeviceCore* device = pCreate(1, AX_TV_MODE_6CH);
    ASSERT_EQ(m_pDevice->GetPeakLevel(&info, 0), 0);
    for (float level : info.level) {
        EXPECT_EQ(level, -96.0f);  // before any frame and after silence
    }
    // Channel c at 1/2^c of full scale: 0 dB, -6.02 dB, ...
    AXVoice* voice = PlayConstant(-32768, {0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400});
    CMelaImsPlayerCore ims(device);
    device->Attach(&ims);
    plat::AxRenderFrames(1);
    EXPECT_EQ(ims.m_uiFrames.load(), 1u);
    ASSERT_EQ(m_pDevice->GetPeakLevel(&info, 3), 0);
    const int channelOfLevel[6] = {1, 0, 2, 3, 5, 4};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(info.level[k], -6.0206f * static_cast<float>(channelOfLevel[k]), 1e-3) << k;
    }
    // Peaks are per frame: a silent frame brings every level back down.
    AXSetVoiceState(voice, AX_VOICE_STOP);
    plat::AxRenderFrames(1);
    m_pDevice->GetPeakLevel(&info, 0);
    for (float level : info.level) {
        EXPECT_EQ(level, -96.0f);
    }
    AXFreeVoice(voice);
    device->Detach(&ims);
}

TEST_F(CDeviceTest, StereoPeaksFillTheFirstTwoLevels)
{
    pCreate(1, AX_TV_MODE_STEREO);
    AXVoice* voice = PlayConstant(16384, {0x8000, 0x2000, 0, 0, 0, 0});
    plat::AxRenderFrames(2);
    MELALEVELINFO info{};
    ASSERT_EQ(m_pDevice->GetPeakLevel(&info, 0), 0);
    EXPECT_NEAR(info.level[0], -18.0618f, 1e-3);  // channel 1: a quarter of half scale
    EXPECT_NEAR(info.level[1], -6.0206f, 1e-3);   // channel 0
    for (int k = 2; k < 6; ++k) {
        EXPECT_EQ(info.level[k], -96.0f);
    }
    AXFreeVoice(voice);
}

TEST_F(CDeviceTest, UserCallbackSwitchAndTermWithdrawTheRegistrations)
{
    pCreate();
    AXAuxCallback callback = nullptr;
    AXGetAuxCallback(AX_DEVICE_TV, AX_AUX_BUS_C, &callback, nullptr);
    EXPECT_NE(callback, nullptr);
    EXPECT_EQ(m_pDevice->AudioUserCallbackSwitch(0), 0);
    for (uint32_t bus : {AX_AUX_BUS_B, AX_AUX_BUS_C}) {
        AXGetAuxCallback(AX_DEVICE_TV, bus, &callback, nullptr);
        EXPECT_EQ(callback, nullptr);
    }
    AXGetAuxCallback(AX_DEVICE_DRC, AX_AUX_BUS_B, &callback, nullptr);
    EXPECT_EQ(callback, nullptr);
    EXPECT_EQ(m_pDevice->AudioUserCallbackSwitch(1), 0);
    AXGetAuxCallback(AX_DEVICE_DRC, AX_AUX_BUS_B, &callback, nullptr);
    EXPECT_NE(callback, nullptr);
    // Terminated, the device refuses what needs it up; a second termination does nothing more.
    CMelaDeviceCore* core = static_cast<CMelaDeviceCore*>(m_pDevice);
    EXPECT_EQ(core->Term(), 0);
    MELALEVELINFO info{};
    EXPECT_EQ(m_pDevice->GetPeakLevel(&info, 0), -1);
    EXPECT_EQ(m_pDevice->AudioUserCallbackSwitch(1), -1);
    EXPECT_EQ(m_pDevice->DoWork(0), -1);
    m_pDevice->DeleteInstance();
    m_pDevice = nullptr;
    EXPECT_FALSE(AXIsInit());
    EXPECT_EQ(AXRegisterFrameCallback(nullptr), nullptr);
}

}  // namespace
