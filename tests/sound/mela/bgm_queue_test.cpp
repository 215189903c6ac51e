// The music back end's requests and status: the command queue in order, full at 64, a stop put at its
// head when full (the last entry lost, kept as designed), a play dropped from a full queue giving its
// file back, level changes folded into the level change queued before them (so that a flood of them
// leaves room for a pause), the stop that a fade-out's end queues from
// the audio-frame callback, voice drops, shutting down while a stream plays, the GamePad volume and
// locking switched off by the init record; a queued play reported as preparing.
#include "platform/ax/ax_state.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_report.h"
#include "str_fixture.h"

#include <string>

namespace {

using melatest::CStrTest;
using melatest::kStereoWorkBytes;
using melatest::nPeak;

// A memory stream whose reads wait until the test lets them go: the command thread stays in a play's
// first read while the test fills the queue.
class CHeldFile : public CMelaStrFile {
public:
    CHeldFile() { plat::EventInit(&m_release, plat::EVENT_MODE_MANUAL); }
    ~CHeldFile() override { plat::EventDestroy(&m_release); }
    int32_t Read(void* buffer, uint32_t size, uint64_t position, int32_t* error) override
    {
        m_bInRead.store(true);
        plat::EventWait(&m_release);
        return CMelaStrFile::Read(buffer, size, position, error);
    }
    void Release() { plat::EventSignal(&m_release); }
    std::atomic<bool> m_bInRead{false};

private:
    plat::SEvent m_release{};
};

// A sample stream in a held file, and the back end's command thread held in the file's first read.
struct SHeldStream {
    explicit SHeldStream(CMelaStrPlayer* player)
        : bytes(content_builder::BuildSampleBgmStream(content_builder::SampleBgmStreams()[0]))
    {
        EXPECT_EQ(file.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
        MELASTRPLAYPARAMEX param{};
        param.volume = 1.0f;
        EXPECT_EQ(player->Play(&file, 0, param), 0);
        EXPECT_EQ(static_cast<CMelaStrPlayerCore*>(player)->FlushPostCommitListener(0), 0);
        while (!file.m_bInRead.load()) {
            std::this_thread::yield();
        }
    }
    content_builder::SeBytes bytes;
    CHeldFile file;
};

// A request that pauses and sets the volume (not only levels, so never folded).
SMelaStrPlayerReq PauseWithVolume(float volume)
{
    SMelaStrPlayerReq req;
    req.flags = MELA_STRREQ_PAUSE | MELA_STRREQ_VOLUME;
    req.volume = volume;
    return req;
}

// A command thread that falls behind a volume fading pass after pass: the level changes that only set
// levels are folded into the one queued before them, the newer values kept (their bits and sub-tracks
// together), so the pause that comes after a thousand of them still gets in, and the level change
// behind the pause is queued behind it, not folded into a request that does more.
TEST_F(CStrTest, LevelChangesFoldIntoTheLevelChangeBeforeThemSoThatAPauseStillGetsIn)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CWiiBgm& bgm = BackEnd(player);
    SHeldStream heldStream(player);
    for (uint32_t i = 0; i < 1000; ++i) {
        SMelaStrPlayerReq req;
        req.flags = i % 3 == 0 ? MELA_STRREQ_VOLUME : (i % 3 == 1 ? MELA_STRREQ_PITCH : MELA_STRREQ_SUB_TRACKS);
        req.volume = static_cast<float>(i) / 1000.0f;
        req.pitch = -static_cast<float>(i) / 1000.0f;
        req.subTrackMask = i % 3 == 2 ? 1u << (i % 4) : 0u;
        bgm.CommandCommon(req);
    }
    ASSERT_EQ(bgm.nGetQueueCount(), 1);
    const SMelaStrPlayerReq levels = bgm.GetQueueEntry(0);
    EXPECT_EQ(levels.flags, static_cast<uint32_t>(MELA_STRREQ_VOLUME | MELA_STRREQ_PITCH | MELA_STRREQ_SUB_TRACKS));
    EXPECT_EQ(levels.volume, 0.999f);
    EXPECT_EQ(levels.pitch, -0.999f);
    EXPECT_EQ(levels.subTrackMask, 0xFu);
    SMelaStrPlayerReq pause;
    pause.flags = MELA_STRREQ_PAUSE;
    bgm.CommandCommon(pause);
    SMelaStrPlayerReq volume;
    volume.flags = MELA_STRREQ_VOLUME;
    volume.volume = 0.5f;
    bgm.CommandCommon(volume);
    bgm.CommandCommon(PauseWithVolume(0.25f));
    ASSERT_EQ(bgm.nGetQueueCount(), 4);
    EXPECT_EQ(bgm.GetQueueEntry(1).flags, static_cast<uint32_t>(MELA_STRREQ_PAUSE));
    EXPECT_EQ(bgm.GetQueueEntry(2).flags, static_cast<uint32_t>(MELA_STRREQ_VOLUME));
    EXPECT_EQ(bgm.GetQueueEntry(2).volume, 0.5f);
    EXPECT_EQ(bgm.GetQueueEntry(3).volume, 0.25f);
    heldStream.file.Release();
    CatchUp(player);
    EXPECT_EQ(bgm.nGetQueueCount(), 0);
    // The pause came through: the stream is paused.
    EXPECT_NE(player->GetStatus() & MELA_STRSTAT_PAUSED, 0u);
    ASSERT_EQ(player->Stop(0, 0), 0);
    Work(player);
}

TEST_F(CStrTest, QueueKeepsOrderHoldsSixtyFourAndTakesAStopAtItsHead)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CWiiBgm& bgm = BackEnd(player);
    SHeldStream heldStream(player);
    CHeldFile& held = heldStream.file;
    EXPECT_EQ(bgm.nGetQueueCount(), 0);
    // 65 pause requests (each with a level change, which is not folded into a request that does more
    // than set levels): the 65th finds the queue full and is dropped.
    for (uint32_t i = 0; i < 65; ++i) {
        bgm.CommandCommon(PauseWithVolume(static_cast<float>(i) / 100.0f));
    }
    ASSERT_EQ(bgm.nGetQueueCount(), 64);
    for (uint32_t i = 0; i < 64; ++i) {
        EXPECT_EQ(bgm.GetQueueEntry(i).volume, static_cast<float>(i) / 100.0f) << i;
    }
    // A stop at the head of the full queue: everything moves back one place and the last is lost,
    // which the debug output tells.
    SMelaStrPlayerReq stop;
    stop.flags = MELA_STRREQ_STOP;
    std::string reported;
    plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; }, &reported);
    bgm.BgmStop_QueueTop(stop);
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_NE(reported.find("gives way to a stop"), std::string::npos) << reported;
    ASSERT_EQ(bgm.nGetQueueCount(), 64);
    EXPECT_EQ(bgm.GetQueueEntry(0).flags, static_cast<uint32_t>(MELA_STRREQ_STOP));
    EXPECT_EQ(bgm.GetQueueEntry(1).volume, 0.0f);
    EXPECT_EQ(bgm.GetQueueEntry(63).volume, 0.62f);
    held.Release();
    CatchUp(player);
    EXPECT_EQ(bgm.nGetQueueCount(), 0);
    // The play went ahead, and the stop at the head ended it.
    EXPECT_EQ(player->GetStatus(), 0u);
    EXPECT_FALSE(held.IsBusy());
}

// A play that finds the queue full is dropped and gives its file back at once (before, the file
// stayed attached for ever: counted as read from, its owner waited on it without end).
TEST_F(CStrTest, APlayDroppedFromAFullQueueGivesItsFileBack)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CWiiBgm& bgm = BackEnd(player);
    SHeldStream heldStream(player);
    for (uint32_t i = 0; i < 64; ++i) {
        bgm.CommandCommon(PauseWithVolume(1.0f));
    }
    ASSERT_EQ(bgm.nGetQueueCount(), 64);
    melatest::SMemoryStream& stream = Sample(0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    EXPECT_TRUE(stream.file.IsBusy());
    std::string reported;
    plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; }, &reported);
    ASSERT_EQ(Core(player)->FlushPostCommitListener(0), 0);
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_NE(reported.find("a play is dropped"), std::string::npos) << reported;
    EXPECT_EQ(bgm.nGetQueueCount(), 64);
    EXPECT_FALSE(stream.file.IsBusy());
    heldStream.file.Release();
    CatchUp(player);
    EXPECT_FALSE(stream.file.IsBusy());
    // The held play went ahead; a stop ends it and gives its file back.
    EXPECT_TRUE(heldStream.file.IsBusy());
    ASSERT_EQ(player->Stop(0, 0), 0);
    Work(player);
    EXPECT_FALSE(heldStream.file.IsBusy());
}

TEST_F(CStrTest, OneCommitQueuesACopyPerFlagWithTheFlagsStillSet)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CWiiBgm& bgm = BackEnd(player);
    SHeldStream heldStream(player);
    CHeldFile& held = heldStream.file;
    melatest::SMemoryStream& stream = Sample(0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    ASSERT_EQ(player->SetVolume(0.5f, 100), 0);
    ASSERT_EQ(player->Pause(100), 0);
    ASSERT_EQ(player->SetMasterVolume(0.25f, 0), 0);
    ASSERT_EQ(Core(player)->FlushPostCommitListener(0), 0);
    ASSERT_EQ(bgm.nGetQueueCount(), 3);
    // The master volume is served between the volume and the pause: the first two copies carry it.
    EXPECT_EQ(bgm.GetQueueEntry(0).flags,
              static_cast<uint32_t>(MELA_STRREQ_PLAY | MELA_STRREQ_VOLUME | MELA_STRREQ_MASTER_VOLUME | MELA_STRREQ_PAUSE));
    EXPECT_EQ(bgm.GetQueueEntry(0).file, &stream.file);
    EXPECT_EQ(bgm.GetQueueEntry(1).flags,
              static_cast<uint32_t>(MELA_STRREQ_VOLUME | MELA_STRREQ_MASTER_VOLUME | MELA_STRREQ_PAUSE));
    EXPECT_EQ(bgm.GetQueueEntry(2).flags, static_cast<uint32_t>(MELA_STRREQ_PAUSE));
    // The master volume went at once; the request is empty after the commit.
    EXPECT_EQ(Core(player)->GetPendingRequest().flags, 0u);
    // A commit without flags still runs the back end's update.
    EXPECT_EQ(Core(player)->FlushPostCommitListener(0), 0);
    MELASTRSTATUS status{};
    ASSERT_EQ(player->GetStatus(&status), 0);
    EXPECT_EQ(status.masterVolume, 0.25f);
    held.Release();
    CatchUp(player);
    // The second play replaced the first; it pauses with its fade under way.
    EXPECT_FALSE(held.IsBusy());
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u | 0x400u | 0x1000u);
}

TEST_F(CStrTest, AFadeOutEndsInAStopFromTheAudioFrame)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1));
    melatest::SMemoryStream& stream = *pStream;
    Frames(player, 10);
    ASSERT_EQ(player->Stop(300, 0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x200u | 0x400u);
    // A volume change during the stop fade is ignored.
    ASSERT_EQ(player->SetVolume(1.0f, 0), 0);
    Work(player);
    std::vector<int16_t> left;
    uint32_t frames = 0;
    while (player->GetStatus() != 0 && frames < 200) {
        Frames(player, 1, &left);
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 3);
    EXPECT_LT(nPeak(left, left.size() - 96 * 5, 96 * 5), 500);
    EXPECT_FALSE(stream.file.IsBusy());
}

TEST_F(CStrTest, AVoiceDropEndsThePlayOnlyWhenItWasTheStreams)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CWiiBgm& bgm = BackEnd(player);
    melatest::SMemoryStream& stream = Sample(0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    // Another back end's voice: not claimed, the stream plays on.
    AXVoice* other = AXAcquireVoiceEx(10, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(bgm.BgmDrop(other), 0);
    AXFreeVoice(other);
    Frames(player, 3);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    // One of the stream's voices taken away: claimed through the drop chain; the next commit ends
    // the play and gives the file back.
    AXVoice* mine = bgm.pGetVoice(1);
    ASSERT_NE(mine, nullptr);
    {
        plat::CMutexLock lock(&plat::AxState().lock);
        BgmDropCallback(mine, &bgm);
    }
    EXPECT_EQ(bgm.pGetVoice(0), nullptr);
    EXPECT_EQ(bgm.pGetVoice(1), nullptr);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0u);
    EXPECT_FALSE(stream.file.IsBusy());
}

// A play handed to the back end is never reported idle before it starts: while it waits in the queue
// (or the command thread has taken it but not begun) it counts as preparing, as it does in its first
// read, and then it plays. Looked at right after the hand-over, before the command thread wakes.
TEST_F(CStrTest, AQueuedPlayCountsAsPreparingUntilItPlays)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    const content_builder::SeBytes bytes = content_builder::BuildSampleBgmStream(content_builder::SampleBgmStreams()[0]);
    CHeldFile file;
    ASSERT_EQ(file.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
    MELASTRPLAYPARAMEX param{};
    param.volume = 1.0f;
    EXPECT_EQ(player->Play(&file, 0, param), 0);
    EXPECT_EQ(player->GetStatus() & 0x3u, 0x3u);
    ASSERT_EQ(static_cast<CMelaStrPlayerCore*>(player)->FlushPostCommitListener(0), 0);
    EXPECT_EQ(player->GetStatus() & 0x3u, 0x3u);
    while (!file.m_bInRead.load()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(player->GetStatus() & 0x3u, 0x3u);
    file.Release();
    while (!BackEnd(player).bCommandsCaughtUp()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(player->GetStatus() & 0x3u, 0x1u);
    // The player goes before the file it reads.
    player->DeleteInstance();
    m_players.back() = nullptr;
}

TEST_F(CStrTest, ShuttingDownStopsAPlayingStream)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1));
    melatest::SMemoryStream& stream = *pStream;
    Frames(player, 5);
    ASSERT_TRUE(stream.file.IsBusy());
    player->DeleteInstance();
    m_players.back() = nullptr;
    EXPECT_FALSE(stream.file.IsBusy());
    for (const AXVoice& v : plat::AxState().voices) {
        EXPECT_FALSE(v.bAcquired);
    }
}

TEST_F(CStrTest, GamePadVolumeAndLocksThatDoNotHoldReads)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes, 1);
    EXPECT_EQ(player->SetDRCVolume(1.5f, 0), -5);
    EXPECT_EQ(player->SetDRCVolume(-0.1f, 0), -5);
    EXPECT_EQ(player->SetDRCVolume(0.3f, 0), 0);
    EXPECT_EQ(player->SetDRCVolume(0.3f, 500), 0);  // equal: nothing starts
    Work(player);
    EXPECT_EQ(BackEnd(player).fGetDrcVolume(), 0.3f);
    // Bit 0 of the init record's flags: a lock neither holds the reads nor shows.
    melatest::SMemoryStream& stream = Sample(0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    ASSERT_EQ(player->Lock(0), 0);
    EXPECT_EQ(Core(player)->uiGetLockCount(), 1u);
    Frames(player, 1500);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    EXPECT_EQ(player->Unlock(0), 0);
}

}  // namespace
