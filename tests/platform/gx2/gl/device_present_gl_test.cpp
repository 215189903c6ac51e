// What the device presents on the gl backend: each frame's back buffer, cleared to the frame's
// colour, is the frame captured for the TV and for the GamePad, whole and row 0 at the top.
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/gx2/gl/gl_device_fixture.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace device_present_gl_test {

class DevicePresentGl : public gl_device_fixture::GlDeviceFixture {
protected:
    void TearDown() override
    {
        plat::Gx2SetFrameCapture(false);
        GlDeviceFixture::TearDown();
    }
};

// Whether every pixel of the frame is the colour (0xRRGGBBAA).
::testing::AssertionResult AllPixels(const plat::SGx2Frame& frame, uint32_t colour)
{
    const uint8_t want[4] = {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16),
                             static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
    for (size_t i = 0; i < frame.Pixels.size(); i += 4) {
        for (size_t c = 0; c < 4; ++c) {
            if (frame.Pixels[i + c] != want[c]) {
                return ::testing::AssertionFailure() << "pixel " << i / 4 << " channel " << c << " is "
                                                     << static_cast<int>(frame.Pixels[i + c]);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DevicePresentGl, EachPresentedFrameIsItsClearedBackBuffer)
{
    ovra::CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    plat::Gx2SetFrameCapture(true);
    for (const uint32_t colour : {0x336699FFu, 0xFF000080u, 0x000000FFu}) {
        SCOPED_TRACE(colour);
        ASSERT_TRUE(raw.BeginRendering(0x1F, colour, 1.0f, 0));
        m_pDevice->EndRendering(0x11);
        ASSERT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 0));
        m_pDevice->Present(nullptr);
        for (const uint32_t target : {1u, 4u}) {
            plat::SGx2Frame frame;
            ASSERT_TRUE(plat::bGx2PresentedFrame(target, &frame)) << target;
            EXPECT_EQ(frame.uiWidth, 1280u);
            EXPECT_EQ(frame.uiHeight, 720u);
            EXPECT_TRUE(AllPixels(frame, colour)) << target;
        }
    }
    EXPECT_EQ(plat::Gx2PresentedHashes().size(), 3u);
}

}  // namespace device_present_gl_test
