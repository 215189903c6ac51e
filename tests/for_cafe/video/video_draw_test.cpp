// The movie frames' drawing without a GPU picture: the size limit (a 1920 x 1088 coded frame drawn,
// 2560 x 1600 refused), the two textures laid over a frame buffer's planes in place (the chroma plane
// after the luma rows at the pitch of 256), and a player without a render target drawing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_draw.h"
#include "platform/h264/h264dec.h"

namespace {

namespace vfc = ovra::video::for_cafe;

class VideoDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pCore = std::make_unique<vfc::MP4DemuxCore>();
        m_pCore->HasVideo = 1;
        vfc::MP4DemuxCorePtr[0] = m_pCore.get();
    }
    void TearDown() override { vfc::MP4DemuxCorePtr[0] = nullptr; }

    std::unique_ptr<vfc::MP4DemuxCore> m_pCore;
};

TEST_F(VideoDraw, TheTexturesLieOverTheFramesPlanesAndLargeFramesAreRefused)
{
    struct SCase {
        uint32_t width;
        uint32_t height;
        int32_t result;
        uint32_t chromaOffset;  // from the frame's start
    };
    const SCase cases[] = {
        {1920, 1088, 0, 2048 * 1088},
        {1008, 576, 0, 1024 * 576},
        {192, 112, 0, 256 * 112},
        {2560, 1600, -1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        m_pCore->codedWidth = c.width;
        m_pCore->codedHeight = c.height;
        vfc::InitVideoBuffer(0, static_cast<uint16_t>(c.width), static_cast<uint16_t>(c.height));
        std::vector<uint8_t> frame(c.result == 0 ? H264DecFrameBytes(c.width, c.height) : 16);
        const GX2Texture* luma = vfc::pVideoFrameTexture(0, false);
        const GX2Texture* chroma = vfc::pVideoFrameTexture(0, true);
        const void* before = luma->surface.image;
        EXPECT_EQ(vfc::VideoDrawFirst(frame.data(), 0), c.result);
        if (c.result != 0) {
            EXPECT_EQ(luma->surface.image, before) << "a refused frame is not looked at";
            continue;
        }
        EXPECT_EQ(luma->surface.image, frame.data());
        EXPECT_EQ(chroma->surface.image, frame.data() + c.chromaOffset);
        EXPECT_EQ(luma->surface.width, c.width);
        EXPECT_EQ(chroma->surface.width, c.width / 2);
        EXPECT_EQ(chroma->surface.height, c.height / 2);
        EXPECT_EQ(luma->surface.format, static_cast<uint32_t>(GX2_SURFACE_FORMAT_TC_R8_UNORM));
        EXPECT_EQ(chroma->surface.format, static_cast<uint32_t>(GX2_SURFACE_FORMAT_TC_R8_G8_UNORM));
        EXPECT_EQ(luma->surface.tileMode, static_cast<uint32_t>(GX2_TILE_MODE_LINEAR_ALIGNED));
        // The textures' own layout reads the planes as the decoder wrote them.
        EXPECT_EQ(luma->surface.pitch, H264DecPitch(c.width));
        EXPECT_EQ(chroma->surface.pitch * 2, H264DecPitch(c.width));
    }
    EXPECT_EQ(vfc::pVideoFrameTexture(2, false), nullptr);
}

}  // namespace
