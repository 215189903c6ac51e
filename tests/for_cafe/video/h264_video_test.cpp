// The H.264 driving around the decoder: the frame-buffer ring (all 30 busy, released by the video
// output), the output callback's stream check, time stamps passed on truncated, pictures discarded
// while output is stopped.
#include <gtest/gtest.h>

#include <string>

#include "movie_driver.h"
#include "platform/h264/h264dec.h"
#include "support/temp_dir.h"

namespace {

namespace vfc = ovra::video::for_cafe;
using moviedrv::CMovieDriver;

class H264Video : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Movie = moviedrv::EncodeToString(movie_builder::SMovieSpec{}, (m_Dir.Path() / "m.mp4").string());
        ASSERT_FALSE(m_Movie.empty());
        m_Driver.UseImage(m_Movie);
        ASSERT_EQ(m_Driver.Open(), 0);
    }

    // Hands one decoded picture of the given stream number to the decoder's output callback.
    int32_t Output(int32_t threadnum, double stamp)
    {
        m_Number = threadnum;
        H264DecResult picture{stamp, m_Driver.Work().frameBuffer[0], 192, 112};
        H264DecResult* list[1] = {&picture};
        H264DecOutput output{1, list, &m_Number};
        return vfc::video_Output(&output);
    }

    testsupport::CTempDir m_Dir{"quor_h264"};
    std::string m_Movie;
    CMovieDriver m_Driver;
    int32_t m_Number = 0;
};

TEST_F(H264Video, WaitsForTheVideoOutputWhenEveryFrameBufferIsInUse)
{
    vfc::MEDIA_WORK& work = m_Driver.Work();
    EXPECT_EQ(vfc::CheckVideoBuffer(0), 0);
    for (vfc::SFrameBufferSlot& slot : work.frameBufferSlot) {
        slot.inUse = 1;
    }
    EXPECT_EQ(vfc::CheckVideoBuffer(0), -2);
    EXPECT_EQ(vfc::VideoPlayH264(0), -2) << "nothing decoded while all 30 are shown";
    EXPECT_EQ(vfc::GetVideoFrameBufferIndex(work.frameBuffer[7], 0), 7);
    EXPECT_EQ(vfc::VideoBufferReset(work.frameBuffer[7], 0), 1);
    EXPECT_EQ(vfc::VideoBufferReset(work.frameBuffer[7], 0), 0) << "already given back";
    EXPECT_EQ(vfc::GetVideoFrameBufferIndex(work.frameBuffer[7], 0), -1);
    EXPECT_EQ(vfc::VideoBufferForceReset(30, 0), 0);
    EXPECT_EQ(vfc::VideoBufferForceReset(-1, 0), 0);
    for (vfc::SFrameBufferSlot& slot : work.frameBufferSlot) {
        slot.inUse = 1;
    }
    // The movie plays on: the empty video unit goes to the sample callback until buffers are free.
    ASSERT_EQ(m_Driver.PlayToEnd(), 0);
    ASSERT_EQ(m_Driver.End(), 0);
    EXPECT_GE(m_Driver.m_nEmptyUnits, 1);
    EXPECT_EQ(m_Driver.m_Pictures.size(), 60u);
}

TEST_F(H264Video, PassesPicturesOnOnlyForAKnownStreamAndWhileOutputRuns)
{
    EXPECT_EQ(Output(2, 10.0), -1);
    EXPECT_EQ(Output(-1, 10.0), -1);
    EXPECT_TRUE(m_Driver.m_Pictures.empty());
    EXPECT_EQ(m_Driver.Work().decodedFrames.load(), 0u);
    EXPECT_EQ(Output(0, 1234.9), 0);
    ASSERT_EQ(m_Driver.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Driver.m_Pictures[0].pts, 1234) << "truncated to whole milliseconds";
    EXPECT_EQ(m_Driver.Work().decodedFrames.load(), 1u);
    m_Driver.pCore()->OutputStopped = 1;
    EXPECT_EQ(Output(0, 2000.0), 0);
    EXPECT_EQ(m_Driver.m_Pictures.size(), 1u) << "discarded while a jump stops the output";
}

}  // namespace
