// The in-memory stream player's track object: the requests a play, a stop and the setters leave, the
// handles of successive plays, and the status the driver stores that returns a track to idle.
#include "sound/mela/mela_ims_obj.h"
#include "sound/mela/mela_str_file.h"
#include "ims_params.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CImsObjTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_file.Open(m_bytes.data(), static_cast<uint32_t>(m_bytes.size()), nullptr), 0);
        m_track.Reset(2);
    }
    void TearDown() override { m_file.Close(nullptr); }

    static MELAIMS2DPLAYPARAMEX Play2D(uint32_t flags = 0) { return melatest::ImsPlay2D(-0.5f, flags); }
    static MELAIMS3DPLAYPARAMEX Play3D() { return melatest::ImsPlay3D(MELAVECTOR{1.0f, 2.0f, 3.0f, 0.0f}); }

    std::vector<uint8_t> m_bytes = std::vector<uint8_t>(64, 0);
    CMelaStrFile m_file;
    CMelaImsObj m_track;
};

TEST_F(CImsObjTest, PlaysLeaveTheirRequestsAndHandles)
{
    m_track.Play(&m_file, 16, Play2D());
    EXPECT_EQ(m_track.m_uiRequest, MELA_IMSREQ_PLAY | MELA_IMSREQ_PAN);
    EXPECT_EQ(m_track.m_uiStatus, MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PENDING);
    EXPECT_EQ(m_track.m_uiId & 0xFFu, 2u);
    EXPECT_NE(m_track.m_uiId >> 8, 0u);
    EXPECT_EQ(m_file.uiGetAttachCount(), 1u);
    // A play then a volume in one pass: both wait for the driver, the play's values kept.
    m_track.SetVolume(0.5f, 100);
    EXPECT_EQ(m_track.m_uiRequest, MELA_IMSREQ_PLAY | MELA_IMSREQ_PAN | MELA_IMSREQ_VOLUME);
    EXPECT_EQ(m_track.m_common.volume, 1.0f);
    EXPECT_EQ(m_track.m_fVolume, 0.5f);
    // A 3-D play over it: the pan and the volume go, the emitter comes; the next handle's serial is
    // one up on the same slot.
    const uint32_t first = m_track.m_uiId;
    m_track.Play(&m_file, 16, Play3D());
    EXPECT_EQ(m_track.m_uiRequest, MELA_IMSREQ_PLAY | MELA_IMSREQ_3D | MELA_IMSREQ_EMITTER);
    EXPECT_EQ(m_track.m_uiEmitterMask, MELA_EMITTER_ALL);
    EXPECT_EQ(m_track.m_uiId, first + 0x100u);
    EXPECT_EQ(m_file.uiGetAttachCount(), 1u);  // the file held once
    // A 2-D play after it clears the 3-D and emitter requests.
    m_track.Play(&m_file, 16, Play2D());
    EXPECT_EQ(m_track.m_uiRequest, MELA_IMSREQ_PLAY | MELA_IMSREQ_PAN);
    EXPECT_EQ(m_track.m_by3D, 0);
    // An emitter change naming no field changes nothing.
    m_track.SetEmitterParam(Play3D().emitter, 0x10);
    EXPECT_EQ(m_track.m_uiRequest & MELA_IMSREQ_EMITTER, 0u);
    // A play that starts paused reports 0xB until the driver takes it.
    m_track.Play(&m_file, 16, Play2D(0x1));
    EXPECT_EQ(m_track.m_uiStatus, MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PENDING | MELA_IMSSTAT_PAUSED);
}

TEST_F(CImsObjTest, StopsAndStoredStatusReturnTheTrackToIdle)
{
    // Stop before the play was taken over: the file let go, the play dropped, the stop passed on.
    m_track.Play(&m_file, 0, Play2D());
    m_track.Stop(100, 2);
    EXPECT_EQ(m_file.uiGetAttachCount(), 0u);
    EXPECT_EQ(m_track.m_uiRequest & (MELA_IMSREQ_PLAY | MELA_IMSREQ_STOP), MELA_IMSREQ_STOP);
    EXPECT_EQ(m_track.m_pFile, nullptr);
    m_track.SetTrackStatus(0);  // the voice reports nothing set up
    EXPECT_EQ(m_track.m_uiRequest, 0u);
    // Taken over and sounding: the stop carries its fade and curve.
    m_track.Play(&m_file, 0, Play2D());
    m_track.m_uiRequest = 0;
    m_track.SetStrFile(nullptr);
    m_track.SetTrackStatus(MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_FADE_OUT);
    EXPECT_EQ(m_track.m_uiStatus, MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_FADE_OUT);
    m_track.Stop(300, 3);
    EXPECT_EQ(m_track.m_uiRequest, MELA_IMSREQ_STOP);
    EXPECT_EQ(m_track.m_uiStopTime, 300u);
    EXPECT_EQ(m_track.m_uiStopCurve, 3u);
    // The play finished: a status without 0x1 makes the track idle, its requests dropped.
    m_track.SetPitch(0.5f, 0);
    m_track.SetTrackStatus(0);
    EXPECT_EQ(m_track.m_uiStatus, 0u);
    EXPECT_EQ(m_track.m_uiRequest, 0u);
    EXPECT_FALSE(m_track.bIsActive());
    // Each slot keeps its own status.
    CMelaImsObj other;
    other.Reset(3);
    other.SetTrackStatus(MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PAUSED);
    EXPECT_EQ(other.m_uiStatus, MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PAUSED);
    EXPECT_EQ(m_track.m_uiStatus, 0u);
}

}  // namespace
