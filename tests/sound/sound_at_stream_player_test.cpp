// The streamed-audio player on the null sink: its requests and status words before the worker takes
// them, refusals, and interactive streams: a playlist walks its graph and a state change puts the
// new state's fragment in place of the one queued but not yet sounding;
// loops start the wanted section and pass to another at a transition entry of the current section's
// link, at a sync point on the audio frame it gives; a prefetch cache is handed to every transition
// once the engine has let it go; an overlapping request fades the sounding section out over its
// overlap time and stops the one waiting at once; a player released while it plays ends though the
// clock stands.
#include "sound_at_stream_engine_fixture.h"

#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_byte_order.h"
#include "sound/sound_at_stream_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace at_stream_test {

namespace {

using content_builder::SMusicNode;
using content_builder::SPlaylistSpec;

class CATStreamPlayerTest : public CATStreamEngineTest {
protected:
    void TearDown() override
    {
        if (m_pPlayer != nullptr && m_pEngine == m_pPlayer->pGetEngine()) {
            m_pEngine = nullptr;  // the player's own, stepped by Frame: it goes with the player
        }
        ovra::SoundRelease(m_pSet);
        m_pSet = nullptr;
        if (m_pPlayer != nullptr) {
            ovra::bReleaseResource(m_pPlayer);
            m_pPlayer = nullptr;
        }
        CATStreamEngineTest::TearDown();
    }

    ovra::CSoundATStreamPlayer* pCreatePlayer(int32_t caches = 0)
    {
        const ovra::S_SATSP_INIT_PARAMS params{m_pDevice, 65536, 2, 0x80000, 0x80000, caches, 0x20000,
                                               ovra::OVRA_SIMPLETHREAD_PRIO_6, 0};
        m_pPlayer = ovra::CSoundATStreamPlayer::CreateSoundATStreamPlayer(params, nullptr);
        return m_pPlayer;
    }

    // A stream set over a file of the content folder holding bytes as its one stream.
    ovra::CCafeSoundStreamset* pOpen(const std::string& name, const SeBytes& bytes)
    {
        fstest::WriteHostFile(m_folders.Content() / name, bytes.data(), bytes.size());
        uint8_t header[28] = {'G', '1', 'L', '_', '0', '0', '0', '0'};
        StoreBigEndian(header + 8, 4, 28);
        StoreBigEndian(header + 12, 4, 28);
        StoreBigEndian(header + 20, 4, 1);
        ovra::CByteArrayInputStream stream;
        EXPECT_TRUE(stream.Open(header, 0, sizeof(header)));
        m_pSet = m_pDevice->CreateSoundStreamset(&stream, name.c_str(), nullptr, nullptr);
        return m_pSet;
    }

    // Renders audio frames and lets the worker threads run until done() holds (at most limit frames).
    template <class F>
    bool bUntil(F done, int32_t limit = 100000)
    {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            plat::AxRenderFrames(1);
            m_pDevice->pGetMelaDevice()->DoWork(0);
            std::this_thread::yield();
        }
        return done();
    }

    // The playlist node queued on each engine queue (-1 for none).
    std::vector<int32_t> QueuedNodes()
    {
        std::vector<int32_t> nodes;
        for (int32_t i = 0; i < 2; ++i) {
            nodes.push_back(m_pPlayer->GetQueueNodeIdx(m_pPlayer->pGetEngine()->GetQueueHandle(i)));
        }
        return nodes;
    }

    // One audio frame on a clock that the test alone moves (the workers following it): 3 ms of the
    // clock, the frame, the device's work step, and one whole pass of the engine's worker.
    void ClockFrame()
    {
        ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
        const uint32_t passes = engine->uiGetPasses();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
        plat::AxRenderFrames(1);
        m_pDevice->pGetMelaDevice()->DoWork(0);
        CatchUp();
        while (engine->uiGetPasses() < passes + 1) {
            std::this_thread::yield();
        }
        CatchUp();
    }

    // Whether the engine's schedule holds one fragment, of the section given.
    bool bOnlySection(uint32_t section)
    {
        ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
        int32_t held = 0;
        bool found = false;
        for (int32_t i = 0; i < 2; ++i) {
            const uint32_t handle = engine->GetQueueHandle(i);
            if (handle != 0) {
                ++held;
                found = found || engine->GetQueueData(handle) == section;
            }
        }
        return held == 1 && found;
    }

    // Whether one of the engine's queues holds a fragment of the section given.
    bool bHolds(uint32_t section)
    {
        ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
        for (int32_t i = 0; i < 2; ++i) {
            const uint32_t handle = engine->GetQueueHandle(i);
            if (handle != 0 && engine->GetQueueData(handle) == section) {
                return true;
            }
        }
        return false;
    }

    // A player with one prefetch cache playing two looping sections of a second (states 1 and 2), each
    // linked to the other with prefetching (link flag 1) by a window over its whole length whose
    // transition comes fadeOut ms after it is asked for (0: at once); true once section 0 plays.
    bool bStartPrefetchLoops(uint32_t fadeOut)
    {
        content_builder::SLoopsSpec spec;
        spec.sections = {SMusicPiece{1, 330.0, 18 * content_builder::kMusicFrameSamples, 0, true},
                         SMusicPiece{2, 440.0, 18 * content_builder::kMusicFrameSamples, 0, true}};
        const uint32_t flags = fadeOut != 0 ? 0x100u | 0x2000u : 0x100u;
        spec.links = {{{1, 1, {{flags, 0, 1100, 0, fadeOut, 0, 0}}}}, {{1, 0, {{flags, 0, 1100, 0, fadeOut, 0, 0}}}}};
        if (pCreatePlayer(1) == nullptr || pOpen("prefetch.atslu", content_builder::BuildLoopsStream(spec)) == nullptr
            || !m_pPlayer->Play(m_pSet, 0, true, 0, 1)) {
            return false;
        }
        return bUntil([&] { return m_pPlayer->nGetKind() == 2 && bOnlySection(0); });
    }

    ovra::CSoundATStreamPlayer* m_pPlayer = nullptr;
    ovra::CCafeSoundStreamset* m_pSet = nullptr;
};

content_builder::SMusicPiece Piece(uint32_t groups, double hz)
{
    return content_builder::SMusicPiece{0, hz, groups * content_builder::kMusicFrameSamples, 0, false};
}

}  // namespace

// What a request leaves before the worker takes it, and what is refused without any change.
TEST_F(CATStreamPlayerTest, RequestsAndStatusBeforeTheWorkerAndRefusals)
{
    ASSERT_NE(pCreatePlayer(), nullptr);
    ASSERT_NE(pOpen("plain.dsp", content_builder::BuildMusicPieceStream(Piece(9, 440.0))), nullptr);
    EXPECT_EQ(m_pPlayer->GetStatus(), 0u);
    ovra::S_SOUND_STREAM_PLAYER_STATUS status{};
    EXPECT_TRUE(m_pPlayer->GetStatus(&status));
    // The set's count as its holders change it: under the engine system's lock, like the worker.
    const auto refs = [&] { return ovra::WithSystemLock([&] { return m_pSet->uiGetRefCount(); }); };
    // A stream the set's table does not hold is refused, and nothing is held for it (the mend).
    EXPECT_FALSE(m_pPlayer->Play(m_pSet, 1, true, 0, 0));
    EXPECT_EQ(refs(), 1u);
    // Times above 30,000 ms and sub-track 4 are refused.
    EXPECT_FALSE(m_pPlayer->Stop(30001, 0));
    EXPECT_FALSE(m_pPlayer->Pause(30001));
    EXPECT_FALSE(m_pPlayer->SetVolume(0.5f, 30001));
    EXPECT_FALSE(m_pPlayer->SetSubTrackVolume(4, 0.5f, 0));
    const float volumes[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(m_pPlayer->SetSubTrackVolumes(volumes, 30001));
    EXPECT_TRUE(m_pPlayer->SetSubTrackVolume(3, 0.5f, 30000));

    // Paused before the worker takes the request: the play starts paused and reports 11.
    ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
    ASSERT_TRUE(engine->Pause());  // (keeps the worker from sounding while the test looks)
    ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 5));
    ASSERT_TRUE(m_pPlayer->Pause(0));
    const uint32_t pending = m_pPlayer->GetStatus();
    // Looked at when the worker had not yet taken the request (still idle after the look): once it
    // has, a plain stream reports its simple player's status until the pause reaches that player.
    if (m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE) {
        EXPECT_EQ(pending, 11u);
    }
    // The state id of a pending request follows SetStateId.
    EXPECT_TRUE(m_pPlayer->SetStateId(2));
    EXPECT_EQ(m_pPlayer->GetStateId(), 2);
    // It plays paused; a resume lets it sound; a stop ends it.
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->nGetKind() == 0 && (m_pPlayer->GetStatus() & 1u) != 0; }));
    EXPECT_EQ(m_pPlayer->GetStateId(), 2);
    ASSERT_TRUE(m_pPlayer->Resume(0));
    ASSERT_TRUE(bUntil([&] { return (m_pPlayer->GetStatus() & 9u) == 1u; }));
    ASSERT_TRUE(m_pPlayer->Stop(0, 0));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
    EXPECT_EQ(m_pPlayer->GetStatus(), 0u);
    // A play request withdrawn by a stop gives its stream set back.
    ASSERT_TRUE(engine->Pause());
    ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 0));
    ASSERT_TRUE(m_pPlayer->Stop(10, 0));
    EXPECT_TRUE(bUntil([&] { return refs() == 1u; }));
}

// A playlist walks its graph from the node after node 0 (A, B, A...); when the state changes while
// one fragment sounds and the next waits, not yet sounding, the new state's fragment replaces the
// waiting one at the player's next pass.
TEST_F(CATStreamPlayerTest, APlaylistWalksItsGraphAndAStateChangeReplacesTheWaitingFragment)
{
    SPlaylistSpec spec;
    // Four seconds each: the worker passes come long before the waiting fragment is prepared.
    spec.fragments = {Piece(72, 262.0), Piece(72, 330.0), Piece(18, 494.0)};
    // 0 entry (alternative 5 for state 1); 1 A then 2, alternative 3; 2 B then 1, alternative 6; 3, 5
    // and 6 (state 1, no sound) on to 4; 4 C (state 1) then 1. In state 1 every node leads to C, so
    // the sounding A's own re-routing is refused and the search goes on to the waiting B.
    spec.nodes = {SMusicNode{0, 3, 1, 5}, SMusicNode{0, 0, 2, 3}, SMusicNode{0, 1, 1, 6}, SMusicNode{1, 3, 4, -1},
                  SMusicNode{1, 2, 1, -1}, SMusicNode{1, 3, 4, -1}, SMusicNode{1, 3, 4, -1}};
    spec.uiPrepareTime = 100;
    ASSERT_NE(pCreatePlayer(), nullptr);
    ASSERT_NE(pOpen("list.atslu", content_builder::BuildPlaylistStream(spec)), nullptr);
    ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, false, 0, 0));
    ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
    // A sounding on one queue and B waiting (not started) on the other, seen with the engine's schedule
    // held still (the worker threads' sleeps move the stepped clock far faster than the audio plays),
    // so that the replacement can be seen before B is due.
    const auto waitingHandle = [&] {
        const std::vector<int32_t> nodes = QueuedNodes();
        for (int32_t i = 0; i < 2; ++i) {
            const uint32_t handle = engine->GetQueueHandle(i);
            const uint32_t sounding = engine->GetQueueStatus(engine->GetQueueHandle(1 - i));
            // The waiting fragment has no stream player yet (the schedule does not change while held).
            bool unprepared = false;
            for (int32_t r = 0; r < 2; ++r) {
                unprepared = unprepared || engine->bIsQueueRecordUnprepared(r, handle);
            }
            if (nodes[i] == 2 && nodes[1 - i] == 1 && unprepared && (sounding & 3u) == 1u) {
                return handle;
            }
        }
        return 0u;
    };
    // Held only once the schedule looks so, and looked at again while held (a hold and a release at
    // every frame would queue a pause and a resume for each stream player at every work step).
    uint32_t waiting = 0;
    ASSERT_TRUE(bUntil([&] {
        if (waitingHandle() == 0 || !engine->Pause()) {
            return false;
        }
        waiting = waitingHandle();
        if (waiting == 0) {
            engine->Resume();
        }
        return waiting != 0;
    }));
    EXPECT_EQ(m_pPlayer->nGetKind(), 1);
    const uint32_t record = engine->GetQueueData(waiting);
    const uint32_t sounding = engine->GetQueueHandle(0) == waiting ? engine->GetQueueHandle(1) : engine->GetQueueHandle(0);
    ASSERT_TRUE(m_pPlayer->SetStateId(1));
    // The new state's fragment C is queued at the player's next pass, the schedule still held: on
    // B's queue in place of B (the same queue record, whose index + 1 is the engine's user value),
    // with A left sounding.
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->GetQueueNodeIdx(waiting) == 4; }));
    EXPECT_EQ(engine->GetQueueData(waiting), record);
    EXPECT_EQ(m_pPlayer->GetQueueNodeIdx(sounding), 1);
    ASSERT_TRUE(engine->Resume());
    ASSERT_TRUE(m_pPlayer->Stop(0, 0));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
    EXPECT_TRUE(engine->IsIdle());
}

// Loops start in the wanted section and, once the state changes, pass to the wanted section at the
// window of the current section's link; the engine's queue then carries the new section.
TEST_F(CATStreamPlayerTest, LoopsStartTheWantedSectionAndPassAtTheLinksWindow)
{
    const std::string battle = "SND\\BGM\\Battle\\QUOR_BATTLE.atslu";
    ASSERT_NE(pCreatePlayer(), nullptr);
    ASSERT_NE(pOpen("loops.atslu", content_builder::BuildInteractiveMusicStream(battle)), nullptr);
    m_pPlayer->SetRandomSeed(1);
    ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 0));
    ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
    auto sections = [&] {
        std::vector<uint32_t> s;
        for (int32_t i = 0; i < 2; ++i) {
            const uint32_t handle = engine->GetQueueHandle(i);
            if (handle != 0) {
                s.push_back(engine->GetQueueData(handle));
            }
        }
        return s;
    };
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->nGetKind() == 2 && sections() == std::vector<uint32_t>{0}; }));
    ASSERT_TRUE(bUntil([&] { return (m_pPlayer->GetStatus() & 3u) == 1u; }));
    // State 1: section 0's link to 1 is a window from 0 to 800 ms of its play time.
    ASSERT_TRUE(m_pPlayer->SetStateId(1));
    ASSERT_TRUE(bUntil([&] { return bHolds(1); }));
    // In the end only section 1 remains, looping.
    ASSERT_TRUE(bUntil([&] { return sections() == std::vector<uint32_t>{1}; }));
    EXPECT_EQ(m_pPlayer->GetStatus() & 3u, 1u);
    ASSERT_TRUE(m_pPlayer->Stop(100, 0));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
}

// With one prefetch cache, the section a link leads to is loaded ahead and handed to the engine with
// the transition; once the new section's fragment no longer reads it, the cache is free again and is
// loaded with the way back, so later transitions take it too (a cache kept attached after the engine
// let it go ended all prefetching after the first transition). Whether the engine holds the block
// is asked of the engine itself, under its lock.
TEST_F(CATStreamPlayerTest, APrefetchCacheIsHandedToEachTransitionOnceTheEngineHasLetItGo)
{
    ASSERT_TRUE(bStartPrefetchLoops(0));
    const uint8_t* block = m_pPlayer->pGetCacheBlock(0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(m_pPlayer->pGetCacheBlock(1), nullptr);
    ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
    // Back and forth; each change is made once the player has loaded the cache again since the last
    // one, and is counted when the engine holds the cache's block for it. The change is asked for with
    // the engine's schedule held still, so that the transition's fragment waits unresumed (holding
    // the block, if it was handed over) until the test has looked.
    int32_t taken = 0;
    uint32_t loads = 0;
    for (int32_t change = 0; change < 20 && taken < 3; ++change) {
        ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetCacheLoads() > loads; }));
        const uint32_t target = change % 2 == 0 ? 1u : 0u;
        ASSERT_TRUE(engine->Pause());
        loads = m_pPlayer->uiGetCacheLoads();
        ASSERT_TRUE(m_pPlayer->SetStateId(static_cast<int32_t>(target) + 1));
        ASSERT_TRUE(bUntil([&] { return bHolds(target); }));
        taken += engine->DetachCachedData(block) ? 0 : 1;
        ASSERT_TRUE(engine->Resume());
        ASSERT_TRUE(bUntil([&] { return bOnlySection(target); }));
    }
    EXPECT_GE(taken, 3);
    ASSERT_TRUE(m_pPlayer->Stop(0, 0));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
    EXPECT_TRUE(engine->DetachCachedData(block));
}

// While the engine still holds the cache's block for a transition's fragment (its schedule held still
// before the fragment is resumed), the player's passes leave the block alone: it is not loaded again
// with the way back until the engine has let it go (before, the player took the cache back at once and
// could read the next section into a block the engine was still playing from).
TEST_F(CATStreamPlayerTest, APrefetchCacheTheEngineStillReadsIsNotLoadedAgain)
{
    // The transition comes two seconds after it is asked for, so that the fragment waits unresumed.
    ASSERT_TRUE(bStartPrefetchLoops(2000));
    const uint8_t* block = m_pPlayer->pGetCacheBlock(0);
    ASSERT_NE(block, nullptr);
    ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
    std::vector<uint8_t> before;
    uint32_t loads = 0;
    for (int32_t change = 0; change < 20 && before.empty(); ++change) {
        ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetCacheLoads() > loads; }));
        const uint32_t target = change % 2 == 0 ? 1u : 0u;
        // Asked for with the schedule held still: the transition's fragment waits unresumed; kept so
        // when the engine holds the block for it (a transition made without it: on to the next change).
        ASSERT_TRUE(engine->Pause());
        loads = m_pPlayer->uiGetCacheLoads();
        ASSERT_TRUE(m_pPlayer->SetStateId(static_cast<int32_t>(target) + 1));
        ASSERT_TRUE(bUntil([&] { return bHolds(target); }));
        if (!engine->DetachCachedData(block)) {
            before.assign(block, block + 4096);
            break;
        }
        ASSERT_TRUE(engine->Resume());
        ASSERT_TRUE(bUntil([&] { return bOnlySection(target); }));
    }
    ASSERT_FALSE(before.empty()) << "no transition took the cache";
    // The player goes on with its passes while the fragment waits; the block keeps its bytes.
    const uint32_t passes = m_pPlayer->uiGetPasses();
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetPasses() >= passes + 40; }));
    EXPECT_FALSE(engine->DetachCachedData(block));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), block));
    ASSERT_TRUE(engine->Resume());
    ASSERT_TRUE(m_pPlayer->Stop(0, 0));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
}

// Interactive loops pass to the wanted section at the sync point of the current section's link, on
// the audio frame the point gives: with a prepare time of 100 ms and no margin, the point (600 ms into
// section 0) is asked for once the section's time and the prepare time come within 300 ms of it (from
// 200 ms on, not before); the engine ends section 0 there, and
// section 1 starts in the frame in which section 0's time reaches the point less the engine's resume
// margin of 24 ms (section 1 has no lead-in), section 0 cut in that frame's step. Each frame is one
// audio frame and two whole passes of the engine's worker.
TEST_F(CATStreamPlayerTest, LoopsPassAtTheSyncPointOnTheAudioFrameItGives)
{
    content_builder::SLoopsSpec spec;
    spec.sections = {SMusicPiece{1, 330.0, 18 * content_builder::kMusicFrameSamples, 0, true},
                     SMusicPiece{2, 440.0, 18 * content_builder::kMusicFrameSamples, 0, true}};
    spec.links = {{{0, 1, {{0, 0, 600, 0, 0, 0, 0}}}}, {}};
    spec.uiPrepareTime = 100;
    ASSERT_NE(pCreatePlayer(), nullptr);
    ASSERT_NE(pOpen("sync.atslu", content_builder::BuildLoopsStream(spec)), nullptr);
    ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 1));
    ASSERT_TRUE(bUntil([&] { return m_pPlayer->nGetKind() == 2 && bOnlySection(0); }));
    m_pEngine = m_pPlayer->pGetEngine();
    const auto handleOf = [&](uint32_t section) {
        for (int32_t i = 0; i < 2; ++i) {
            const uint32_t handle = m_pEngine->GetQueueHandle(i);
            if (handle != 0 && m_pEngine->GetQueueData(handle) == section) {
                return handle;
            }
        }
        return 0u;
    };
    const uint32_t from = handleOf(0);
    ASSERT_NE(from, 0u);
    ASSERT_LT(m_pEngine->GetQueueTime(from), 150u);
    ASSERT_TRUE(m_pPlayer->SetStateId(2));
    // Frames until section 0 is 200 ms in: meanwhile the player's passes ask for nothing; there the
    // frames wait for them to ask for the transition (while no frame plays, the section's time
    // stands).
    for (int32_t frame = 0; frame < 400 && m_pEngine->GetQueueTime(from) < 200; ++frame) {
        Frame();
        if (m_pEngine->GetQueueTime(from) < 200) {
            ASSERT_EQ(handleOf(1), 0u) << "asked for at " << m_pEngine->GetQueueTime(from) << " ms";
        }
    }
    ASSERT_GE(m_pEngine->GetQueueTime(from), 200u);
    ASSERT_LT(m_pEngine->GetQueueTime(from), 210u);
    uint32_t target = 0;
    const uint32_t passes = m_pPlayer->uiGetPasses();
    while ((target = handleOf(1)) == 0 && m_pPlayer->uiGetPasses() < passes + 20) {
        std::this_thread::yield();
    }
    ASSERT_NE(target, 0u) << "no transition asked for";
    uint32_t start = 0;
    uint32_t time = 0;
    int32_t curve = 0;
    ASSERT_TRUE(m_pEngine->GetQueueFadeOutInfo(from, start, time, curve));
    EXPECT_EQ(start, 600u);
    EXPECT_EQ(time, 0u);
    uint32_t timeAtResume = 0;
    bool resumed = false;
    for (int32_t frame = 0; frame < 400 && !resumed; ++frame) {
        const uint32_t before = m_pEngine->GetQueueTime(from);
        Frame();
        const uint32_t status = m_pEngine->GetQueueStatus(target);
        resumed = status != 0 && (status & MELA_STRSTAT_PAUSED) == 0;
        if (resumed) {
            timeAtResume = before + 3;
        }
    }
    ASSERT_TRUE(resumed);
    EXPECT_GE(timeAtResume, 600u - 24u);
    EXPECT_LE(timeAtResume, 600u - 24u + 3u);
    EXPECT_FALSE(m_pEngine->GetQueueFadeOutInfo(from, start, time, curve)) << "section 0 is cut in the resume's step";
    for (int32_t frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(m_pEngine->GetQueueStatus(from) & MELA_STRSTAT_ACTIVE, 0u);
    EXPECT_TRUE(bOnlySection(1));
}

// A new request that overlaps while interactive loops sound: the sounding section's queue is taken out
// of the schedule and fades out in the engine over the overlap time (300 ms of the stepped clock, which
// the test alone moves), while a queue still waiting for its transition, prepared but not yet sounding,
// is stopped at once; without an overlap time the sounding queue stops at once as well. The new
// request then plays.
TEST_F(CATStreamPlayerTest, AnOverlappingRequestFadesTheSoundingQueueAndStopsTheWaitingOne)
{
    content_builder::SLoopsSpec spec;
    spec.sections = {SMusicPiece{1, 330.0, 18 * content_builder::kMusicFrameSamples, 0, true},
                     SMusicPiece{2, 440.0, 18 * content_builder::kMusicFrameSamples, 0, true}};
    // Section 0 passes to 1 ten seconds after the change is asked for (a window over its whole length
    // whose transition time is its fade-out); the prepare time has the target's player ready at once.
    spec.links = {{{0, 1, {{0x100u | 0x2000u, 0, 1100, 0, 10000, 0, 0}}}}, {}};
    spec.uiPrepareTime = 15000;
    const uint32_t overlaps[] = {300, 0};
    for (const uint32_t overlap : overlaps) {
        SCOPED_TRACE(overlap);
        // The test alone moves the clock, 3 ms with each audio frame, the engine's worker keeping pace
        // (the player's worker passes every 50 ms of it).
        SetSoundWorkersDriveClock(false);
        ASSERT_NE(pCreatePlayer(), nullptr);
        ASSERT_NE(pOpen("overlap.atslu", content_builder::BuildLoopsStream(spec)), nullptr);
        ovra::CSoundATStreamEngine* engine = m_pPlayer->pGetEngine();
        m_pEngine = engine;  // the player's own, which the frames step
        const auto until = [&](auto done) {
            for (int32_t frame = 0; frame < 2000; ++frame) {
                if (done()) {
                    return true;
                }
                ClockFrame();
            }
            return done();
        };
        const auto statusOf = [&](uint32_t handle) {
            ovra::CSoundStreamPlayer* player = engine->pGetPlayerOfQueue(handle);
            return player != nullptr ? player->pGetPlayer()->GetStatus() : 0u;
        };
        const auto handleOf = [&](uint32_t section) {
            for (int32_t i = 0; i < 2; ++i) {
                const uint32_t handle = engine->GetQueueHandle(i);
                if (handle != 0 && engine->IsValidQueueHandle(handle) && engine->GetQueueData(handle) == section) {
                    return handle;
                }
            }
            return 0u;
        };
        const auto sounds = [&](uint32_t handle) { return (statusOf(handle) & 9u) == 1u; };
        ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 1));
        ASSERT_TRUE(until([&] { return bOnlySection(0) && sounds(handleOf(0)); }));
        const uint32_t sounding = handleOf(0);
        ASSERT_TRUE(m_pPlayer->SetStateId(2));
        // The transition's queue holds its player, not yet sounding.
        ASSERT_TRUE(until([&] { return engine->pGetPlayerOfQueue(handleOf(1)) != nullptr; }));
        const uint32_t waiting = handleOf(1);
        ASSERT_FALSE(sounds(waiting));
        ASSERT_TRUE(sounds(sounding));

        ovra::S_SOUND_ATSTREAM_PLAY_PARAM param{};
        param.loopCount = -1;
        param.overlapFadeOut = overlap;
        ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, param, 1));
        // Frames until both queues have let their players go, timed from the frame in which the player
        // took the request (at its next pass): the sounding queue then left the schedule or fell
        // silent, or the waiting one let go. With an overlap the sounding one fades meanwhile, its
        // player stopping while it still sounds.
        bool fading = false;
        uint32_t taken = 0;
        uint32_t waitingLeft = 0;
        uint32_t soundingLeft = 0;
        ASSERT_TRUE(until([&] {
            const uint32_t now = ovra::CSoundATStreamEngine::GetTimerCount();
            const uint32_t status = statusOf(sounding);
            const uint32_t both = MELA_STRSTAT_ACTIVE | MELA_STRSTAT_STOPPING;
            fading = fading || (status & both) == both;
            waitingLeft = waitingLeft == 0 && engine->pGetPlayerOfQueue(waiting) == nullptr ? now : waitingLeft;
            const bool took = !engine->IsValidQueueHandle(sounding) || !sounds(sounding) || waitingLeft != 0;
            taken = taken == 0 && took ? now : taken;
            soundingLeft = soundingLeft == 0 && engine->pGetPlayerOfQueue(sounding) == nullptr ? now : soundingLeft;
            return waitingLeft != 0 && soundingLeft != 0;
        }));
        ASSERT_NE(taken, 0u);
        // A player stopped at once lets go within a few frames; the fade runs for the overlap time (the
        // take seen up to a frame late).
        EXPECT_LE(waitingLeft - taken, 12u);
        EXPECT_GE(soundingLeft - taken + 3u, overlap);
        EXPECT_LE(soundingLeft - taken, overlap + 12u);
        EXPECT_TRUE(fading || overlap == 0);
        // The new request plays its section.
        EXPECT_TRUE(until([&] { return bOnlySection(0) && handleOf(0) != sounding && sounds(handleOf(0)); }));
        ASSERT_TRUE(m_pPlayer->Stop(0, 0));
        ASSERT_TRUE(until([&] { return m_pPlayer->uiGetState() == ovra::CSoundATStreamPlayer::STATE_IDLE; }));
        // Back to workers that move the clock for the release (the sleeps begun on the test's clock end
        // once it has passed them).
        SetSoundWorkersDriveClock(true);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(60));
        ovra::SoundRelease(m_pSet);
        m_pSet = nullptr;
        m_pEngine = nullptr;
        ovra::bReleaseResource(m_pPlayer);
        m_pPlayer = nullptr;
    }
}

// A player released while it plays, its workers following the stepped clock and nothing moving it (a
// program on its stepped clock at its exit, whose main thread, the clock's mover, waits for the worker
// to end): the worker's passes after the release do not wait for the clock, for a plain stream (its
// simple player stopping) and for a playlist (the engine drained). Before, the release's wake-up ended
// one sleep and the next waited for ever.
TEST_F(CATStreamPlayerTest, APlayerReleasedWhileItPlaysEndsThoughTheClockStands)
{
    SPlaylistSpec list;
    list.fragments = {Piece(72, 262.0), Piece(72, 330.0)};
    list.nodes = {SMusicNode{0, 0, 1, -1}, SMusicNode{0, 0, 2, -1}, SMusicNode{0, 1, 1, -1}};
    list.uiPrepareTime = 100;
    const struct {
        const char* name;
        SeBytes bytes;
        int32_t kind;
    } cases[] = {
        {"plain.dsp", content_builder::BuildMusicPieceStream(SMusicPiece{0, 440.0, 9 * content_builder::kMusicFrameSamples, 0, true}), 0},
        {"list.atslu", content_builder::BuildPlaylistStream(list), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSoundWorkersDriveClock(false);
        ASSERT_NE(pCreatePlayer(), nullptr);
        ASSERT_NE(pOpen(c.name, c.bytes), nullptr);
        ASSERT_TRUE(m_pPlayer->Play(m_pSet, 0, true, 0, 0));
        // Frames of 3 ms of the clock until it has sounded for a while.
        int32_t sounding = 0;
        ASSERT_TRUE(bUntil([&] {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
            sounding += m_pPlayer->nGetKind() == c.kind && (m_pPlayer->GetStatus() & 3u) == 1u ? 1 : 0;
            return sounding >= 20;
        }));
        std::atomic<bool> released{false};
        std::thread release([&] {
            ovra::bReleaseResource(m_pPlayer);
            released.store(true);
        });
        // Only a fault keeps the release waiting this long; the clock then moves, to let it end.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!released.load() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(released.load()) << "the release waited for the clock";
        while (!released.load()) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(10));
            std::this_thread::yield();
        }
        release.join();
        m_pPlayer = nullptr;
        ovra::SoundRelease(m_pSet);
        m_pSet = nullptr;
    }
    SetSoundWorkersDriveClock(true);
}

}  // namespace at_stream_test
