// The stream player: arguments checked before anything is recorded, settings before a play merged
// into it, a stop cancelling a pending play, pause and resume against a pending play, the status words
// through play, pause and stop, the lock count with its release of all, and the file information that
// this platform does not give.
#include "str_fixture.h"

namespace {

using melatest::CStrTest;
using melatest::kStereoWorkBytes;

TEST_F(CStrTest, ValuesOutOfRangeAreRefusedAndRecordNothing)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    melatest::SMemoryStream& stream = Sample(0);
    MELASTRSUBTRACKVOLUME twice[2] = {{1, 0.5f}, {1, 0.7f}};
    MELASTRSUBTRACKVOLUME track4[1] = {{4, 0.5f}};
    MELASTRPLAYPARAMEX loud = PlayParam(-1, MELA_STRPLAY_VOLUME);
    loud.volume = 1.01f;
    MELASTRPLAYPARAMEX sameTrack = PlayParam(-1);
    sameTrack.subTrackCount = 2;
    sameTrack.subTracks = twice;
    MELASTRPLAYPARAMEX longFade = PlayParam(-1);
    longFade.fadeInTime = 30001;
    MELASTRPLAYPARAMEX highCut = PlayParam(-1, MELA_STRPLAY_LPF);
    highCut.lpfCutoff = 24001;
    const float five[4] = {0.1f, 0.2f, 1.5f, 0.3f};
    const std::pair<const char*, int32_t> results[] = {
        {"pitch 1.5", player->SetPitch(1.5f, 0)},
        {"pitch -2.01", player->SetPitch(-2.01f, 0)},
        {"volume 1.01", player->SetVolume(1.01f, 0)},
        {"master -0.1", player->SetMasterVolume(-0.1f, 0)},
        {"stop fade 30001", player->Stop(30001, 0)},
        {"pause fade 30001", player->Pause(30001)},
        {"resume fade 30001", player->Resume(30001)},
        {"volume fade 30001", player->SetVolume(0.5f, 30001)},
        {"cutoff 24001", player->SetLPFFrequency(24001)},
        {"send 1.5", player->SetEffSendLevel(1.5f)},
        {"sub-track 4", player->SetSubTrackVolumes(1, track4, 0)},
        {"sub-track volumes with 1.5", player->SetSubTrackVolumes(five, 0)},
        {"sub-track volumes null", player->SetSubTrackVolumes(static_cast<const float*>(nullptr), 0)},
        {"play without a file", player->Play(nullptr, 0, PlayParam(-1))},
        {"play at 1.01", player->Play(&stream.file, 0, loud)},
        {"play naming a track twice", player->Play(&stream.file, 0, sameTrack)},
        {"play fading in 30001", player->Play(&stream.file, 0, longFade)},
        {"play cut at 24001", player->Play(&stream.file, 0, highCut)},
    };
    for (const auto& r : results) {
        EXPECT_EQ(r.second, -5) << r.first;
    }
    EXPECT_EQ(Core(player)->GetPendingRequest().flags, 0u);
    EXPECT_FALSE(stream.file.IsBusy());
    // The same track twice in a change (not a play) is taken, the second entry winning.
    EXPECT_EQ(player->SetSubTrackVolumes(2, twice, 0), 0);
    EXPECT_EQ(Core(player)->GetPendingRequest().subTrackVolume[1], 0.7f);
    EXPECT_EQ(player->SetLoopCount(5), 0);
}

TEST_F(CStrTest, SettingsBeforeAPlayAreMergedIntoIt)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CMelaStrPlayerCore* core = Core(player);
    melatest::SMemoryStream& stream = Sample(0);
    // A volume without a fade becomes the play's; with a fade it stays a change after the play.
    ASSERT_EQ(player->SetVolume(0.5f, 0), 0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    SMelaStrPlayerReq req = core->GetPendingRequest();
    EXPECT_EQ(req.play.volume, 0.5f);
    EXPECT_NE(req.play.flags & MELA_STRPLAY_VOLUME, 0u);
    EXPECT_EQ(req.flags, static_cast<uint32_t>(MELA_STRREQ_PLAY));
    ASSERT_EQ(player->SetVolume(0.5f, 1000), 0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    req = core->GetPendingRequest();
    EXPECT_EQ(req.play.volume, 1.0f);
    EXPECT_EQ(req.flags, static_cast<uint32_t>(MELA_STRREQ_PLAY | MELA_STRREQ_VOLUME));
    // The file stays attached once however often the play is recorded again.
    EXPECT_EQ(stream.file.uiGetAttachCount(), 1u);
    Work(player);
    Frames(player, 2);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x400u);
    ASSERT_EQ(player->Stop(0, 0), 0);
    Work(player);
    // A sub-track volume without a fade goes into the play's list and leaves no change pending.
    ASSERT_EQ(player->SetSubTrackVolume(1, 1.0f, 0), 0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    req = core->GetPendingRequest();
    ASSERT_EQ(req.play.subTrackCount, 1u);
    EXPECT_EQ(req.play.subTracks[0].track, 1u);
    EXPECT_EQ(req.play.subTracks[0].volume, 1.0f);
    EXPECT_EQ(req.flags, static_cast<uint32_t>(MELA_STRREQ_PLAY));
    EXPECT_EQ(req.subTrackMask, 0u);
    ASSERT_EQ(player->Stop(0, 0), 0);
    Work(player);
    ASSERT_EQ(player->SetSubTrackVolume(1, 1.0f, 500), 0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    req = core->GetPendingRequest();
    EXPECT_EQ(req.play.subTrackCount, 0u);
    EXPECT_EQ(req.flags, static_cast<uint32_t>(MELA_STRREQ_PLAY | MELA_STRREQ_SUB_TRACKS));
    EXPECT_EQ(req.subTrackMask, 2u);
}

TEST_F(CStrTest, AStopCancelsAPendingPlayAndStaysImmediate)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    CMelaStrPlayerCore* core = Core(player);
    melatest::SMemoryStream& stream = Sample(0);
    MELASTRPLAYPARAMEX param = PlayParam(-1, MELA_STRPLAY_PITCH);
    param.volume = 0.7f;
    param.pitch = -0.5f;
    ASSERT_EQ(player->Play(&stream.file, 0, param), 0);
    EXPECT_TRUE(stream.file.IsBusy());
    ASSERT_EQ(player->Stop(0, 0), 0);
    EXPECT_FALSE(stream.file.IsBusy());
    SMelaStrPlayerReq req = core->GetPendingRequest();
    EXPECT_EQ(req.flags, static_cast<uint32_t>(MELA_STRREQ_STOP | MELA_STRREQ_VOLUME | MELA_STRREQ_PITCH));
    EXPECT_EQ(req.volume, 0.7f);
    EXPECT_EQ(req.pitch, -0.5f);
    EXPECT_EQ(req.stopFadeTime, 0u);
    // A later stop with a fade leaves the immediate one.
    ASSERT_EQ(player->Stop(500, 0), 0);
    EXPECT_EQ(core->GetPendingRequest().stopFadeTime, 0u);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0u);
}

TEST_F(CStrTest, StatusWordsThroughPlayPauseAndStop)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    melatest::SMemoryStream& stream = Sample(0);
    EXPECT_EQ(player->GetStatus(), 0u);
    // A pause before the play is dropped by it; a pause after makes it start paused.
    ASSERT_EQ(player->Pause(0), 0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    EXPECT_EQ(player->GetStatus(), 0x3u);
    EXPECT_EQ(Core(player)->GetPendingRequest().flags, static_cast<uint32_t>(MELA_STRREQ_PLAY));
    ASSERT_EQ(player->Pause(0), 0);
    EXPECT_EQ(player->GetStatus(), 0xBu);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u);
    ASSERT_EQ(player->Resume(0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    ASSERT_EQ(player->Lock(0), 0);
    EXPECT_EQ(player->GetStatus(), 0x45u);
    ASSERT_EQ(player->Unlock(0), 0);
    ASSERT_EQ(player->Stop(0, 0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0u);
    MELASTRSTATUS status{};
    ASSERT_EQ(player->GetStatus(&status), 0);
    EXPECT_EQ(status.status, 0u);
    EXPECT_EQ(status.bufferFill, 0.0f);
    EXPECT_EQ(status.samplesPlayed, 0u);
    EXPECT_EQ(player->GetStatus(nullptr), -5);
}

TEST_F(CStrTest, LockCountsAndUnlockWithTheFlagReleasesAll)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    EXPECT_EQ(player->Unlock(0), -4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(player->Lock(0), 0);
    }
    EXPECT_EQ(Core(player)->uiGetLockCount(), 3u);
    EXPECT_EQ(player->GetStatus(), 0x40u);
    EXPECT_EQ(player->Unlock(0), 0);
    EXPECT_EQ(player->GetStatus(), 0x40u);
    EXPECT_EQ(player->Unlock(CMelaStrPlayer::kUnlockAll), 0);
    EXPECT_EQ(Core(player)->uiGetLockCount(), 0u);
    EXPECT_EQ(player->GetStatus(), 0u);
    EXPECT_EQ(player->Unlock(CMelaStrPlayer::kUnlockAll), 0);
    EXPECT_EQ(player->Unlock(0), -4);
}

TEST_F(CStrTest, FileInformationIsNotGivenHere)
{
    pCreate();
    melatest::SMemoryStream& stream = Sample(1);
    MELASTRFILEINFO info{};
    info.words[0] = 0xABCD;
    EXPECT_EQ(CMelaStrPlayer::GetStrFileInfo(&stream.file, 0, &info), -11);
    EXPECT_EQ(info.words[0], 0xABCDu);
    EXPECT_EQ(CMelaStrPlayer::GetStrFileInfo(&stream.file, 0, nullptr), -5);
    EXPECT_EQ(CMelaStrPlayer::GetStrFileInfo(nullptr, 0, &info), -5);
    CMelaStrFile closed;
    EXPECT_EQ(CMelaStrPlayer::GetStrFileInfo(&closed, 0, &info), -5);
    // A work buffer below 98,304 bytes or a ducking route other than 1 and 3 is refused.
    int32_t result = 0;
    EXPECT_EQ(pCreatePlayer(0x17FFF, 0, 1, &result), nullptr);
    EXPECT_EQ(result, -5);
    EXPECT_EQ(pCreatePlayer(kStereoWorkBytes, 0, 2, &result), nullptr);
    EXPECT_EQ(result, -5);
}

}  // namespace
