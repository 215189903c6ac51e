// The music manager on the null sink: plain music plays, loops, fades out and pauses; a change waits
// for the old music to fall silent before the new one starts; the stream thread's open goes on while
// frames are presented, and the thread is kept from job to job; a change over a second rendered frame
// by frame; interactive music starts in its state; refused ids and the sound-mode flag.
#include "sound_manager_fixture.h"

#include "content_builder/game_music_content.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_resources.h"
#include "sound/res/sndres.h"
#include "sound/sound_at_stream_player.h"
#include "sound/sound_bgm_manager.h"
#include "support/guarded_hold.h"
#include "support/sink_level.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace sound_test {

namespace {

eBGM_ID Bgm(int32_t id) { return static_cast<eBGM_ID>(id); }

class CBgmManagerTest : public CSoundManagerTest {
protected:
    void SetUp() override
    {
        CSoundManagerTest::SetUp();
        // The music's workers move the clock by their sleeps (the fixture's tear-down sets it back).
        SetSoundWorkersDriveClock(true);
    }
    void TearDown() override
    {
        // The player's release ends its worker though the clock stands (a test that had the workers
        // follow the clock tears down without handing it back first); the next test starts as SetUp
        // leaves it.
        CSoundManagerTest::TearDown();
        SetSoundWorkersDriveClock(true);
    }

    // The music files of ids, each a plain tone of its own pitch (looping).
    void WriteMusic(std::initializer_list<int32_t> ids, uint32_t groups = 9)
    {
        std::vector<content_builder::SContentFile> files;
        for (int32_t id : ids) {
            const content_builder::SMusicPiece piece{0, 300.0 + 20.0 * id, groups * content_builder::kMusicFrameSamples, 0, true};
            files.push_back({BgmFileTable[id].path, content_builder::BuildMusicPieceStream(piece)});
        }
        WriteContent(files);
    }
    void WriteInteractive(const char* name)
    {
        WriteContent({{name, content_builder::BuildInteractiveMusicStream(name)}});
    }

    // The program's stepped clock from here on: kept to the test's thread, which moves it a frame at a
    // time and waits at each step until the music's workers (their file reads among them) have done
    // what the time brings. What a frame sees then does not hang on how soon the host runs them.
    void PaceOnOwnersClock()
    {
        SetSoundWorkersDriveClock(false);
        plat::SteppedClockKeepToOwner();
    }
    // One frame: the audio frame rendered (its peak kept), the manager's update, and the frame's 3 ms
    // of the owner's clock once the workers have settled (else a moment for the workers, whose sleeps
    // move the clock).
    int32_t Frame()
    {
        plat::AxRenderFrames(1);
        const int32_t peak = nSinkFramePeak();
        UpdateSNDMGR();
        if (plat::bSteppedClockKeptToOwner()) {
            plat::SteppedClockPacedAdvance(OSMillisecondsToTicks(3));
        } else {
            std::this_thread::yield();
        }
        return peak;
    }
    // Frames until done() holds; false when it never did within limit frames (on the owner's clock a
    // minute of it).
    template <class F>
    bool bFramesUntil(F done, int32_t limit = 20000)
    {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            m_peaks.push_back(Frame());
        }
        return done();
    }
    ovra::CSoundATStreamPlayer* pPlayer() { return pSNDMGR()->GetBgmManager().pGetPlayer(); }

    std::vector<int32_t> m_peaks;
};

}  // namespace

TEST_F(CBgmManagerTest, PlainMusicPlaysLoopsPausesAndFadesOut)
{
    WriteBanks();
    WriteMusic({2});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    ASSERT_TRUE(sound->isBGMInitialised());
    ASSERT_NE(pPlayer(), nullptr);
    EXPECT_FALSE(sound->IsBGMPlaying());
    sndmgrChangeBGM(Bgm(2), true, 2000);
    EXPECT_EQ(sndmgrGetLastBGMID(), 2);
    // Requested, then taken by the per-frame step: preparing, then playing a plain stream.
    ASSERT_TRUE(bFramesUntil([&] { return sound->IsBGMPlaying(); }));
    ASSERT_TRUE(bFramesUntil([&] { return pPlayer()->nGetKind() == 0; }));
    ASSERT_TRUE(bFramesUntil([&] { return !m_peaks.empty() && m_peaks.back() > 0; }));
    // It loops: after three times its length it still sounds.
    const uint32_t start = ovra::CSoundATStreamEngine::GetTimerCount();
    ASSERT_TRUE(bFramesUntil([&] { return ovra::CSoundATStreamEngine::GetTimerCount() - start > 1600; }));
    EXPECT_TRUE(sound->IsBGMPlaying());
    EXPECT_EQ(pPlayer()->GetStatus() & 3u, 1u);

    // Paused: the status reports it and the output falls silent; resumed, it sounds again.
    ASSERT_TRUE(pPlayer()->Pause(0));
    ASSERT_TRUE(bFramesUntil([&] { return (pPlayer()->GetStatus() & 8u) != 0 && m_peaks.back() == 0; }));
    ASSERT_TRUE(pPlayer()->Resume(0));
    ASSERT_TRUE(bFramesUntil([&] { return m_peaks.back() > 0; }));

    // A fade-out of a second: the level falls to silence and the music ends, an audio frame of 3 ms a
    // frame.
    const auto stepped = [&] { return Frame(); };
    sndmgrFadeOutBGM(1000);
    EXPECT_EQ(sndmgrGetLastBGMID(), -1);
    std::vector<int32_t> fall;
    for (int32_t i = 0; i < 20000 && sound->IsBGMPlaying(); ++i) {
        fall.push_back(stepped());
    }
    ASSERT_FALSE(sound->IsBGMPlaying());
    // It sounded as the fade began and took at least its second; the stop may come while the voices
    // still sound: the back end takes the stop's silent mix in its callback at the end of the next
    // audio frame, and the frame after ramps the voices' levels down to it (so that a stop does not
    // click). From then on the output is silent.
    ASSERT_FALSE(fall.empty());
    EXPECT_GT(fall.front(), 0);
    EXPECT_GE(fall.size(), 333u);
    stepped();
    stepped();
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(stepped(), 0) << "frame " << i << " after the ramp";
    }
}

// A change from A to B: A's fade-out (the request restarts it over half the change time) reaches
// silence before B's stream set is opened, and B starts at full level; a change to the music already
// requested keeps it playing; a change during an open in progress waits its turn.
TEST_F(CBgmManagerTest, AChangeLetsTheOldMusicFallSilentBeforeTheNewOneStarts)
{
    WriteBanks();
    WriteMusic({2, 3, 4});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    sndmgrChangeBGM(Bgm(2), true, 0);
    ASSERT_TRUE(bFramesUntil([&] { return sound->IsBGMPlaying() && !m_peaks.empty() && m_peaks.back() > 0; }));
    // The same id and loop flag: nothing changes.
    const ovra::CCafeSoundStreamset* first = sound->GetBgmManager().pGetStreamset();
    EXPECT_EQ(sound->ChangeBGM(Bgm(2), 1, 1000, 1), Bgm(2));
    EXPECT_FALSE(sound->GetBgmManager().bStopPending());
    EXPECT_EQ(sound->GetBgmManager().pGetStreamset(), first);

    m_peaks.clear();
    EXPECT_EQ(sound->ChangeBGM(Bgm(3), 1, 1000, 1), Bgm(2));
    EXPECT_TRUE(sound->GetBgmManager().bStopPending());
    EXPECT_STREQ(sound->GetBgmManager().pszGetCurrentFile(), "");
    // Until A has stopped B stays requested and the stream set of A is held.
    ASSERT_TRUE(bFramesUntil([&] {
        if (sound->GetBgmManager().pszGetRequestedFile()[0] != '\0') {
            EXPECT_EQ(sound->GetBgmManager().pGetStreamset(), first);
            return false;
        }
        return true;
    }));
    EXPECT_GT(m_peaks.front(), 0);
    EXPECT_STREQ(sound->GetBgmManager().pszGetCurrentFile(), BgmFileTable[3].path);
    ASSERT_TRUE(bFramesUntil([&] { return sound->IsBGMPlaying() && m_peaks.back() > 0; }));

    // A change requested while B is still being opened: C waits for B's stop and then starts.
    EXPECT_EQ(sound->ChangeBGM(Bgm(4), 0, 0, 1), Bgm(3));
    ASSERT_TRUE(bFramesUntil([&] {
        return std::string(sound->GetBgmManager().pszGetCurrentFile()) == BgmFileTable[4].path && sound->IsBGMPlaying();
    }));
    EXPECT_EQ(sound->GetLastBGMID(), 4);
    EXPECT_EQ(sound->IsLoopBGM(), 0);
}

// A change over a second with the music's workers following the clock, one audio frame of 3 ms at a
// time: A's level falls frame by frame over the half second of its fade-out to silence, stays silent
// until B's stream set is opened, and only then does B sound, at A's former level.
TEST_F(CBgmManagerTest, AChangeOverASecondFallsFrameByFrameToSilenceBeforeTheNewMusicOpens)
{
    WriteBanks();
    WriteMusic({2, 3}, 36);
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    const CBgmManager& bgm = sound->GetBgmManager();
    // One frame of the pump: the clock moves by the audio frame it renders.
    const auto frame = [&] { return Frame(); };
    sndmgrChangeBGM(Bgm(2), true, 0);
    int32_t level = 0;
    for (int32_t i = 0; i < 2000 && level == 0; ++i) {
        level = frame();
    }
    ASSERT_GT(level, 0);
    // The manager's start brings the master volume from full to 0.45 over 15 seconds: that fade ends
    // before A's level is taken, so that A and B are heard under the same master volume however long
    // the change takes (while it still ran, a slow change left B below A's level).
    const auto master = [&] {
        ovra::S_SOUND_STREAM_PLAYER_STATUS status{};
        pPlayer()->GetStatus(&status);
        return status.masterVolume;
    };
    plat::SteppedClockPacedAdvance(OSMillisecondsToTicks(15000));
    for (int32_t i = 0; i < 2000 && master() > 0.4501f; ++i) {
        frame();
    }
    ASSERT_NEAR(master(), 0.45f, 0.0001f);
    // The mix ramps to the master volume's last step over the frame after it and holds it from the
    // frame after that.
    frame();
    frame();
    level = 0;
    for (int32_t i = 0; i < 50; ++i) {
        level = std::max(level, frame());
    }
    ASSERT_GT(level, 0);

    ASSERT_EQ(sound->ChangeBGM(Bgm(3), 1, 1000, 1), Bgm(2));
    const uint32_t start = ovra::CSoundATStreamEngine::GetTimerCount();
    // A's frames until B's stream set is opened (the update after A's last frame).
    std::vector<int32_t> fall;
    while (fall.size() < 4000 && bgm.pszGetRequestedFile()[0] != '\0') {
        fall.push_back(frame());
    }
    ASSERT_LT(fall.size(), 4000u);
    const uint32_t opened = ovra::CSoundATStreamEngine::GetTimerCount() - start;
    EXPECT_STREQ(bgm.pszGetCurrentFile(), BgmFileTable[3].path);
    // The fall lasts the fade's half second of clock (the change's time halved), each frame's level
    // no higher than the one before, evenly down to silence.
    EXPECT_GE(opened, 500u);
    EXPECT_GE(fall.size(), 160u);
    // The workers apply the fade's level as the clock gives it, never ahead of it (a late worker
    // only keeps a level longer): each frame at least the straight line from the level to silence
    // over the half second.
    for (size_t i = 1; i < fall.size(); ++i) {
        EXPECT_LE(fall[i], fall[i - 1] + level / 100) << "frame " << i;
        const int32_t line = level - level * 3 * static_cast<int32_t>(i + 1) / 500;
        EXPECT_GE(fall[i], line - level / 20) << "frame " << i;
    }
    EXPECT_GT(fall.front(), level * 9 / 10);
    EXPECT_LT(fall.back(), level / 40);
    // B sounds only once its stream set is open, after A's near-silent last frame (the fall's frames
    // never rise): how many silent frames come between depends on how soon B's worker fills its first
    // buffers, none on a machine where the main thread was held off meanwhile. B then comes up to the
    // level A had.
    int32_t peak = 0;
    for (int32_t i = 0; i < 2000 && (peak = frame()) == 0; ++i) {
    }
    for (int32_t i = 0; i < 20000 && peak < level * 9 / 10; ++i) {
        peak = std::max(peak, frame());
    }
    ovra::S_SOUND_STREAM_PLAYER_STATUS status{};
    pPlayer()->GetStatus(&status);
    EXPECT_GE(peak, level * 9 / 10) << "status " << status.status << ", volume " << status.volume << ", master "
                                    << status.masterVolume;
    EXPECT_NEAR(status.masterVolume, 0.45f, 0.0001f);
}

// The stream thread's open takes many presents: each pass of the wait updates the pads, the HOME
// manager and the error viewer and presents a frame (the shell's hook, counted here). A job that
// ends before the wait's first pass leaves nothing to present: the job's file call (the music file's
// open, the stream set's close) is held on its thread until the wait has passed once since the job
// began.
TEST_F(CBgmManagerTest, TheStreamThreadsWaitKeepsPresentingFrames)
{
    WriteBanks();
    WriteMusic({5});
    struct SGate {
        std::mutex lock;
        std::condition_variable passed;
        uint32_t uiPasses = 0;
        uint32_t uiNeed = 0;  // the passes the next held call waits for
        plat::EFsCall eHeld = plat::FS_CALL_COUNT;  // the kind of call to hold next (none: FS_CALL_COUNT)
        uint32_t uiHeld = 0;
        std::thread::id main = std::this_thread::get_id();
        uint32_t uiPassesNow()
        {
            const std::lock_guard<std::mutex> hold(lock);
            return uiPasses;
        }
        void Arm(plat::EFsCall call, uint32_t need)
        {
            const std::lock_guard<std::mutex> hold(lock);
            eHeld = call;
            uiNeed = need;
        }
    };
    static SGate* s_pGate = nullptr;
    SGate gate;
    s_pGate = &gate;
    g_SoundHooks.pfnStreamWaitPass = [] {
        {
            const std::lock_guard<std::mutex> hold(s_pGate->lock);
            ++s_pGate->uiPasses;
        }
        s_pGate->passed.notify_all();
        // Each present steps the clock by a frame, as the display's present does.
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        std::this_thread::yield();
        return true;
    };
    plat::FsFaultSetHook(
        [](void* context, plat::EFsCall call, const char*) {
            SGate& g = *static_cast<SGate*>(context);
            std::unique_lock<std::mutex> hold(g.lock);
            if (call != g.eHeld || std::this_thread::get_id() == g.main) {
                return;
            }
            g.eHeld = plat::FS_CALL_COUNT;
            ++g.uiHeld;
            g.passed.wait(hold, [&] { return g.uiPasses >= g.uiNeed; });
        },
        &gate);
    struct SClearHook {
        ~SClearHook() { plat::FsFaultClear(); }
    } clearHook;
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    gate.Arm(plat::FS_CALL_OPEN_FILE, 1);
    sndmgrChangeBGM(Bgm(5), true, 0);
    ASSERT_TRUE(bFramesUntil([&] { return sound->GetBgmManager().pGetStreamset() != nullptr; }));
    EXPECT_TRUE(IsStreamOpenCloseThreadFinish());
    // The music file was opened on the stream thread while the main thread passed.
    EXPECT_EQ(gate.uiHeld, 1u);
    EXPECT_GE(gate.uiPassesNow(), 1u);
    // Giving the stream set back runs on the thread as well. The player's worker holds the stream
    // set while it plays and lets go of it a moment after it reports the end: the player is stopped
    // first, and once the manager's is the last hold, its giving back on the thread closes the file.
    ovra::CCafeSoundStreamset* set = sound->GetBgmManager().pGetStreamset();
    ASSERT_TRUE(pPlayer()->Stop(1, 0));
    ASSERT_TRUE(bFramesUntil([&] { return ovra::WithSystemLock([set] { return set->uiGetRefCount(); }) == 1; }));
    const uint32_t opened = gate.uiPassesNow();
    gate.Arm(plat::FS_CALL_CLOSE_FILE, opened + 1);
    sndmgrStopBGM();
    ASSERT_TRUE(bFramesUntil([&] { return sound->GetBgmManager().pGetStreamset() == nullptr; }));
    EXPECT_EQ(gate.uiHeld, 2u);
    EXPECT_GE(gate.uiPassesNow(), opened + 1);
}

// On the program's stepped clock (kept to its owner) the owner waits for a music job's thread among
// its paced threads: held on the music file's open for three times the owner's no-progress limit and
// let take one step at each of the owner's looks (a second of the guard's clock a look), the job is
// waited for without a word; held until the owner has said which thread it waits for, it is still
// waited for. Either way the stream set is opened, no frame is presented meanwhile and the clock
// stands.
TEST_F(CBgmManagerTest, OnTheOwnersClockASlowMusicJobIsWaitedForWithoutFramesOrTime)
{
    WriteBanks();
    WriteMusic({5});
    static CGuardedHold* s_pHold = nullptr;
    CGuardedHold hold;
    s_pHold = &hold;
    static uint32_t s_uiPasses = 0;
    // A pass is the owner racing on: the hold ends, so that the test fails instead of hanging.
    g_SoundHooks.pfnStreamWaitPass = [] {
        if (++s_uiPasses == 100) {
            s_pHold->LetGo();
        }
        return false;
    };
    // The music file's open on the job's thread is held.
    static std::thread::id s_main;
    s_main = std::this_thread::get_id();
    plat::FsFaultSetHook(
        [](void*, plat::EFsCall call, const char*) {
            if (call == plat::FS_CALL_OPEN_FILE && std::this_thread::get_id() != s_main && s_pHold->uiHolds() == 0) {
                s_pHold->Hold();
            }
        },
        nullptr);
    struct SClear {
        ~SClear() { plat::FsFaultClear(); }
    } clear;
    ASSERT_NE(pStart(false), nullptr);
    CBgmManager* bgm = sndmgrGetBgmManager();
    ASSERT_NE(bgm, nullptr);
    PaceOnOwnersClock();
    struct SCase {
        const char* pszWhat;
        int32_t nSteps;
        bool bNamed;
    };
    const SCase kCases[] = {
        {"slow", static_cast<int32_t>(plat::kPaceHangMs / 1000) * 3, false},
        {"held until named", -1, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        hold.Arm(c.nSteps);
        s_uiPasses = 0;
        const int64_t before = OSGetTime();
        bgm->PlayFile(BgmFileTable[5].path, 1, 0);
        EXPECT_TRUE(bgm->PlayFileEx());
        EXPECT_NE(bgm->pGetStreamset(), nullptr);
        EXPECT_EQ(hold.uiHolds(), 1u);
        EXPECT_EQ(hold.nTaken(), c.nSteps < 0 ? 0 : c.nSteps);
        EXPECT_EQ(s_uiPasses, 0u);
        EXPECT_EQ(OSGetTime(), before);
        if (c.bNamed) {
            EXPECT_NE(hold.strReported().find("waited for: music job"), std::string::npos) << hold.strReported();
        } else {
            EXPECT_EQ(hold.strReported(), "");
        }
        bgm->PlayStopEx();
        EXPECT_EQ(bgm->pGetStreamset(), nullptr);
    }
}

// On the program's stepped clock (kept to its owner) the music's threads are paced: the owner's frames
// wait for the player's and the engine's workers and the stream back end's threads, however late the
// host runs them. So the frames from a play request until the music sounds, and from a stop until the
// music no longer counts as playing, are the same in every round: whether or not the player's worker is
// held on its read of the music's head for steps of the owner's guard clock (a hold nobody looks at is
// let go after 200 frames, so that the test fails instead of hanging), and however the host ran the
// threads in the rounds before (the first round's stop, from the state the start leaves, aside).
TEST_F(CBgmManagerTest, OnTheOwnersClockPlayAndStopTakeTheSameFramesHoweverLateTheWorkersRun)
{
    WriteBanks();
    WriteMusic({2});
    static CGuardedHold* s_pHold = nullptr;
    CGuardedHold hold;
    s_pHold = &hold;
    plat::FsFaultSetHook(
        [](void*, plat::EFsCall call, const char*) {
            char name[16] = {};
            pthread_getname_np(pthread_self(), name, sizeof(name));
            if (call == plat::FS_CALL_READ && std::string(name) == "ATStreamPlayer" && s_pHold->uiHolds() == 0) {
                s_pHold->Hold();
            }
        },
        nullptr);
    struct SClear {
        ~SClear() { plat::FsFaultClear(); }
    } clear;
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    // The owner's frame: an audio frame rendered, the manager's step, the clock moved by the frame.
    const auto frame = [&] { return Frame(); };
    constexpr int32_t kLetGoAfter = 200;
    struct SRound {
        const char* pszWhat;
        int32_t nHeldSteps;  // the worker's read held for these steps of the guard (-1: not held)
    };
    // The first stop after the start ends earlier than the later ones (the player's state differs): the
    // rounds' stops are compared from the second on.
    const SRound kRounds[] = {{"first", -1}, {"second", -1}, {"held", 5}, {"again", -1}, {"held longer", 40}, {"last", -1}};
    int32_t toSound = -1;
    int32_t toStop = -1;
    for (const SRound& r : kRounds) {
        const bool bFirst = &r == &kRounds[0];
        SCOPED_TRACE(r.pszWhat);
        hold.Arm(r.nHeldSteps < 0 ? 0 : r.nHeldSteps);
        if (r.nHeldSteps < 0) {
            hold.LetGo();
        }
        sndmgrChangeBGM(Bgm(2), true, 0);
        int32_t frames = 0;
        for (bool sounding = false; !sounding && frames < 2 * kLetGoAfter; ++frames) {
            if (frames == kLetGoAfter) {
                hold.LetGo();
            }
            const int32_t peak = frame();
            sounding = sound->IsBGMPlaying() && peak > 0;
        }
        EXPECT_EQ(hold.uiHolds(), 1u);
        for (int32_t k = 0; k < 50; ++k) {
            frame();
        }
        sndmgrStopBGM();
        int32_t stopFrames = 0;
        for (; sound->IsBGMPlaying() && stopFrames < kLetGoAfter; ++stopFrames) {
            frame();
        }
        EXPECT_FALSE(sound->IsBGMPlaying());
        EXPECT_EQ(hold.strReported(), "");
        toSound = toSound < 0 ? frames : toSound;
        toStop = toStop < 0 && !bFirst ? stopFrames : toStop;
        EXPECT_EQ(frames, toSound);
        if (!bFirst) {
            EXPECT_EQ(stopFrames, toStop);
        }
        // The stream set given back before the next round.
        for (int32_t k = 0; k < 50; ++k) {
            frame();
        }
    }
}

// Each open and each close runs on a stream thread of its own, made for the job and joined by the
// job's clean-up: after it no thread of it is left, whatever the job's result.
TEST_F(CBgmManagerTest, EachStreamJobsThreadIsJoinedByItsCleanUp)
{
    WriteBanks();
    WriteMusic({5});
    ASSERT_NE(pStart(false), nullptr);
    uint8_t header[28] = {'G', '1', 'L', '_', '0', '0', '0', '0', 0, 0, 0, 28, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto* g1l = reinterpret_cast<const ovra::S_G1L_HEADER*>(header);
    const uint32_t threads = plat::uiThreadRunningCount();
    for (const char* name : {BgmFileTable[5].path, "bgm/missing.g1l"}) {
        SCOPED_TRACE(name);
        SetUpStreamOpenThread(g1l, name);
        ovra::CCafeSoundStreamset* set = pWaitStreamOpenCloseThread();
        CleanUpStreamOpenThread();
        EXPECT_EQ(plat::uiThreadRunningCount(), threads);
        EXPECT_EQ(set != nullptr, name == BgmFileTable[5].path);
        SetUpStreamCloseThread(set);
        EXPECT_EQ(pWaitStreamOpenCloseThread(), nullptr);
        CleanUpStreamCloseThread();
        EXPECT_EQ(plat::uiThreadRunningCount(), threads);
    }
}

// While the shell says nobody watches or hears, a stream job is worked on the calling thread: the
// music file is opened and closed there (no thread is made for it, none is left), with the results a
// job on its thread gives: a stream set opened and given back, a missing file refused. Otherwise the
// file is opened on the job's own thread.
TEST_F(CBgmManagerTest, AStreamJobNobodyWaitsForIsWorkedOnTheCallingThread)
{
    WriteBanks();
    WriteMusic({5});
    ASSERT_NE(pStart(false), nullptr);
    struct SOpens {
        std::thread::id main = std::this_thread::get_id();
        uint32_t uiHere = 0;
        uint32_t uiElsewhere = 0;
    } opens;
    plat::FsFaultSetHook(
        [](void* context, plat::EFsCall call, const char*) {
            SOpens& o = *static_cast<SOpens*>(context);
            if (call == plat::FS_CALL_OPEN_FILE) {
                ++(std::this_thread::get_id() == o.main ? o.uiHere : o.uiElsewhere);
            }
        },
        &opens);
    struct SClear {
        ~SClear()
        {
            plat::FsFaultClear();
            g_SoundHooks.pfnStreamJobOnCaller = nullptr;
        }
    } clear;
    uint8_t header[28] = {'G', '1', 'L', '_', '0', '0', '0', '0', 0, 0, 0, 28, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto* g1l = reinterpret_cast<const ovra::S_G1L_HEADER*>(header);
    const uint32_t threads = plat::uiThreadRunningCount();
    for (const bool onCaller : {true, false}) {
        SCOPED_TRACE(onCaller ? "nobody waits" : "someone waits");
        g_SoundHooks.pfnStreamJobOnCaller = onCaller ? +[] { return true; } : +[] { return false; };
        opens = SOpens{};
        for (const char* name : {BgmFileTable[5].path, "bgm/missing.g1l"}) {
            SCOPED_TRACE(name);
            SetUpStreamOpenThread(g1l, name);
            EXPECT_TRUE(!onCaller || IsStreamOpenCloseThreadFinish());
            ovra::CCafeSoundStreamset* set = pWaitStreamOpenCloseThread();
            CleanUpStreamOpenThread();
            EXPECT_EQ(set != nullptr, name == BgmFileTable[5].path);
            SetUpStreamCloseThread(set);
            EXPECT_EQ(pWaitStreamOpenCloseThread(), nullptr);
            CleanUpStreamCloseThread();
            EXPECT_EQ(plat::uiThreadRunningCount(), threads);
        }
        EXPECT_GE(onCaller ? opens.uiHere : opens.uiElsewhere, 1u);
        EXPECT_EQ(onCaller ? opens.uiElsewhere : opens.uiHere, 0u);
    }
}

// Without a wait pass, or with one that presents nothing (nobody watches), the main thread sleeps
// until the stream thread has finished and takes its result: a stream set opened and given back, a
// file that is missing, each many times over (a wake lost between the thread's end and the wait would
// hang it). A pass that presents nothing still runs between the sleeps, but a sleep of up to a
// millisecond comes between two passes: no spinning.
TEST_F(CBgmManagerTest, WithNothingPresentedTheStreamThreadsResultEndsASleepingWait)
{
    static uint32_t s_uiPasses = 0;
    struct SCase {
        const char* pszWhat;
        bool (*pfnPass)();
    };
    const SCase cases[] = {
        {"no wait pass", nullptr},
        {"a pass that presents nothing", [] {
             ++s_uiPasses;
             return false;
         }},
    };
    WriteBanks();
    WriteMusic({5});
    ASSERT_NE(pStart(false), nullptr);
    ASSERT_EQ(g_SoundHooks.pfnStreamWaitPass, nullptr);
    CBgmManager* bgm = sndmgrGetBgmManager();
    ASSERT_NE(bgm, nullptr);
    constexpr int kRounds = 40;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_SoundHooks.pfnStreamWaitPass = c.pfnPass;
        s_uiPasses = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            bgm->PlayFile(BgmFileTable[5].path, 1, 0);
            EXPECT_TRUE(bgm->PlayFileEx());
            EXPECT_NE(bgm->pGetStreamset(), nullptr);
            bgm->PlayStopEx();
            EXPECT_EQ(bgm->pGetStreamset(), nullptr);
            bgm->PlayFile("bgm/missing.g1l", 1, 0);
            EXPECT_FALSE(bgm->PlayFileEx());
            EXPECT_EQ(bgm->pGetStreamset(), nullptr);
            EXPECT_TRUE(IsStreamOpenCloseThreadFinish());
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        // Each of the waits passes once at each of its sleeps' ends at most; a spinning wait would pass
        // thousands of times a millisecond.
        EXPECT_LE(s_uiPasses, static_cast<uint32_t>(ms.count()) + 1 + 3u * kRounds * 2);
    }
    g_SoundHooks.pfnStreamWaitPass = nullptr;
}

// The music's opens and gives-back leave no thread behind (the count of running threads holds over
// many of them, each job's result taken in the order handed), and the sound manager's end ends every
// thread the sound made.
TEST_F(CBgmManagerTest, NoStreamJobLeavesAThreadAndNoneOutlivesTheSoundManager)
{
    WriteBanks();
    WriteMusic({5});
    const uint32_t before = plat::uiThreadRunningCount();
    ASSERT_NE(pStart(false), nullptr);
    CBgmManager* bgm = sndmgrGetBgmManager();
    ASSERT_NE(bgm, nullptr);
    bgm->PlayFile(BgmFileTable[5].path, 1, 0);
    ASSERT_TRUE(bgm->PlayFileEx());
    bgm->PlayStopEx();
    const uint32_t running = plat::uiThreadRunningCount();
    EXPECT_GT(running, before);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        bgm->PlayFile(BgmFileTable[5].path, 1, 0);
        EXPECT_TRUE(bgm->PlayFileEx());
        EXPECT_NE(bgm->pGetStreamset(), nullptr);
        EXPECT_EQ(plat::uiThreadRunningCount(), running);
        bgm->PlayStopEx();
        EXPECT_EQ(bgm->pGetStreamset(), nullptr);
        bgm->PlayFile("bgm/missing.g1l", 1, 0);
        EXPECT_FALSE(bgm->PlayFileEx());
        EXPECT_EQ(plat::uiThreadRunningCount(), running);
    }
    DiscardSNDMGR();
    WaitAudioTermThread();
    EXPECT_EQ(plat::uiThreadRunningCount(), before);
}

// Interactive music starts in the state of its id: the battle loops in state 1 for id 15 and in state 9
// for id 38, id 35 (the same file, not counted as interactive) in state 0.
TEST_F(CBgmManagerTest, InteractiveMusicStartsInTheStateOfItsId)
{
    const char* battle = BgmFileTable[15].path;
    WriteBanks();
    WriteInteractive(battle);
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    struct SCase {
        int32_t id;
        int32_t state;
    };
    for (const SCase& c : {SCase{15, 1}, SCase{38, 9}, SCase{35, 0}}) {
        SCOPED_TRACE(c.id);
        sndmgrChangeBGM(Bgm(c.id), true, 0);
        ASSERT_TRUE(bFramesUntil([&] {
            const CBgmManager& bgm = sound->GetBgmManager();
            return !bgm.bStopPending() && bgm.pszGetRequestedFile()[0] == '\0' && sound->IsBGMPlaying()
                   && pPlayer()->nGetKind() == 2;
        }));
        EXPECT_EQ(pPlayer()->GetStateId(), c.state);
        EXPECT_EQ(IsATSBGM(Bgm(c.id)), c.id != 35);
    }
    sndmgrStopBGM();
    ASSERT_TRUE(bFramesUntil([&] { return !sound->IsBGMPlaying(); }));
}

TEST_F(CBgmManagerTest, RefusedIdsVolumesPitchAndTheSoundModeFlag)
{
    WriteBanks();
    WriteMusic({6});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    PaceOnOwnersClock();
    // Ids outside 0-41 never reach the music table: 42 stops, a negative id is refused.
    EXPECT_TRUE(sound->PlayBGM(Bgm(42), 1, 0));
    EXPECT_EQ(sound->GetLastBGMID(), -1);
    EXPECT_FALSE(sound->PlayBGM(Bgm(-3), 1, 0));
    EXPECT_FALSE(sound->SetNextPlayBGM(Bgm(42), 0));
    EXPECT_FALSE(sound->SetNextPlayBGM(Bgm(-1), 0));
    EXPECT_STREQ(sound->GetBgmManager().pszGetRequestedFile(), "");
    EXPECT_EQ(sound->ChangeBGM(Bgm(-1), 0, 500, 1), Bgm(-1));
    EXPECT_EQ(sndmgrGetLastBGMID(), -1);
    EXPECT_STREQ(sound->GetBgmManager().pszGetRequestedFile(), "");

    // Volumes: clamped, the fade capped; an inactive system plays at 0 and keeps the stored volume.
    EXPECT_TRUE(sound->SetBGMVolume(150, 40000));
    EXPECT_EQ(sound->GetBGMVolume(), 100);
    sound->SystemActivate(0);
    EXPECT_TRUE(sound->SetBGMVolume(50, 0));
    EXPECT_EQ(sound->GetBGMVolume(), 100);
    EXPECT_EQ(sound->nGetAppliedBGMVolume(), 0);
    sound->SystemActivate(1);
    EXPECT_EQ(sound->nGetAppliedBGMVolume(), 100);
    EXPECT_TRUE(sound->GetBgmManager().SetMasterVolume(0.3f, 0));
    EXPECT_FLOAT_EQ(sound->GetBgmManager().GetVolume(), 0.3f);
    sound->GetBgmManager().SetStoredPitch(3.0f);
    EXPECT_FLOAT_EQ(sound->GetBgmManager().GetPitch(), 1.0f);
    EXPECT_TRUE(sound->PauseBGM());
    EXPECT_TRUE(sound->ResumeBGM());
    EXPECT_FALSE(sound->IsBGMPausing());

    // Music plays; with the shell's sound mode off it does not count as playing.
    sndmgrChangeBGM(Bgm(6), true, 0);
    ASSERT_TRUE(bFramesUntil([&] { return sound->IsBGMPlaying(); }));
    g_SoundHooks.pfnSoundMode = [] { return int32_t{0}; };
    EXPECT_FALSE(sound->IsBGMPlaying());
    EXPECT_FALSE(sndmgrIsPlayingBGM());
    g_SoundHooks.pfnSoundMode = nullptr;
    EXPECT_TRUE(sndmgrIsPlayingBGM());
}

}  // namespace sound_test
