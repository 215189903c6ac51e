// The movie player's wait for the GPU over the graphics device: a fence placed after the work asked
// so far is passed at once, also from inside the frame's display list, which the wait ends, flushes
// and opens again; a fence the GPU never writes is given up after a frame of the stepped clock with a
// debug line, instead of spinning for ever.
#include <gtest/gtest.h>

#include <string>

#include "for_cafe/video/video_gpu_wait.h"
#include "gfx/device/device_fixture.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"

namespace {

namespace vfc = ovra::video::for_cafe;

class VideoGpuWait : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Host.bPrepare());
        m_pDevice = m_Host.pCreateReset();
        ASSERT_NE(m_pDevice, nullptr);
        plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                                 &m_Report);
    }
    void TearDown() override
    {
        plat::DebugOutputSetSink(nullptr, nullptr);
        plat::SteppedClockStop();
        device_fixture::CDeviceHost::Release();
    }

    device_fixture::CDeviceHost m_Host;
    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    std::string m_Report;
};

TEST_F(VideoGpuWait, AFencePlacedAfterTheWorkIsPassedAlsoFromInsideTheFramesDisplayList)
{
    EXPECT_TRUE(vfc::bVideoGpuSync(m_pDevice, m_pDevice->PlaceFence())) << "outside a frame";
    ASSERT_TRUE(m_pDevice->BeginRendering(0x3F, 0x000000FF, 1.0f, 0));
    const bool recording = m_pDevice->bIsDisplayListOpen();
    EXPECT_TRUE(recording) << "the device records its frame into a display list";
    EXPECT_TRUE(vfc::bVideoGpuSync(m_pDevice, m_pDevice->PlaceFence())) << "inside the frame";
    EXPECT_EQ(m_pDevice->bIsDisplayListOpen(), recording) << "the frame goes on recording";
    vfc::VideoWaitForGpu();
    m_pDevice->EndRendering(0);
    EXPECT_EQ(m_Report.find("GPU fence"), std::string::npos) << m_Report;
}

TEST_F(VideoGpuWait, AFenceNeverWrittenIsGivenUpAfterAFrame)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    const ovra::CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE placed = m_pDevice->PlaceFence();
    // The slot holds this frame's number: a fence naming another frame in it is never written.
    const ovra::CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE never{placed.uiFrame + 2, placed.uiSlot};
    const int64_t start = OSGetTime();
    EXPECT_FALSE(vfc::bVideoGpuSync(m_pDevice, never));
    const int64_t waited = OSGetTime() - start;
    EXPECT_GE(waited, kTicksPerSecond / 60);
    EXPECT_LT(waited, kTicksPerSecond / 30) << "given up after one frame";
    EXPECT_NE(m_Report.find("GPU fence was not released"), std::string::npos);
}

}  // namespace
