// The H.264 driving around the decoder: the frame-buffer ring (all 30 busy, released by the video
// output), the output callback's stream check, time stamps passed on truncated, pictures discarded
// while output is stopped.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "movie_driver.h"
#include "for_cafe/video/video_memory.h"
#include "platform/h264/h264dec.h"
#include "platform/kernel/os_heap.h"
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

// The decoder's memory (its work buffer and the 30 frame buffers) is taken again while the decoder
// rejects a block: the rejected ones are held, so that the next allocation gives another, 16 at most
// (then given back and held anew), and every held block goes back once one is accepted. Twenty
// rejections leave the open as it is without them: the same blocks live (twenty more taken on the way),
// and the movie plays.
TEST(H264VideoMemory, RejectedDecoderMemoryIsHeldRetriedAndGivenBack)
{
    struct SBlocks {
        std::set<void*> live;
        uint32_t uiAllocs = 0;
    };
    static SBlocks s_Blocks;
    vfc::SetVideoMemoryFunctions(
        [](void*, uint32_t size, int32_t alignment) -> void* {
            void* block = plat::pHeapAllocAligned(size, static_cast<uint32_t>(alignment));
            s_Blocks.live.insert(block);
            ++s_Blocks.uiAllocs;
            return block;
        },
        [](void*, void* block) {
            s_Blocks.live.erase(block);
            plat::HeapFree(block);
        },
        nullptr);
    testsupport::CTempDir dir{"quor_h264_memory"};
    const std::string movie = moviedrv::EncodeToString(movie_builder::SMovieSpec{}, (dir.Path() / "m.mp4").string());
    ASSERT_FALSE(movie.empty());
    size_t plain = 0;
    uint32_t plainAllocs = 0;
    for (const uint32_t rejections : {0u, 20u}) {
        SCOPED_TRACE(rejections);
        s_Blocks = SBlocks{};
        {
            CMovieDriver driver;
            driver.UseImage(movie);
            H264DecRejectMemoryChecks(rejections);
            ASSERT_EQ(driver.Open(), 0);
            EXPECT_EQ(uiH264DecRejectionsLeft(), 0u);
            if (rejections == 0) {
                plain = s_Blocks.live.size();
                plainAllocs = s_Blocks.uiAllocs;
            } else {
                EXPECT_EQ(s_Blocks.live.size(), plain) << "every held block given back";
                EXPECT_EQ(s_Blocks.uiAllocs, plainAllocs + rejections);
            }
            ASSERT_EQ(driver.PlayToEnd(), 0);
            ASSERT_EQ(driver.End(), 0);
            EXPECT_EQ(driver.m_Pictures.size(), 60u);
        }
        EXPECT_TRUE(s_Blocks.live.empty());
    }
    H264DecRejectMemoryChecks(0);
    vfc::SetVideoMemoryFunctions(nullptr, nullptr, nullptr);
}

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
