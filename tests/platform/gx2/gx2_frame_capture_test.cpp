// Frame capture on the null backend (memory as the CPU left it): format conversion, hashes of
// presented frames, and PNG dumps of the listed presents (or of the last one only) with fixed settings.
#include "platform/gx2/gx2_frame_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "support/temp_dir.h"

namespace {

struct SBuffer {
    std::vector<uint8_t> Memory;
    GX2ColorBuffer Buffer = {};
};

void MakeBuffer(SBuffer* b, uint32_t format, uint32_t width, uint32_t height)
{
    GX2Surface& s = b->Buffer.surface;
    s.dim = GX2_SURFACE_DIM_2D;
    s.width = width;
    s.height = height;
    s.depth = 1;
    s.mipLevels = 1;
    s.format = format;
    s.use = GX2_SURFACE_USE_COLOR_BUFFER;
    GX2CalcSurfaceSizeAndAlignment(&s);
    b->Memory.assign(s.imageSize, 0);
    s.image = b->Memory.data();
    b->Buffer.viewNumSlices = 1;
}

std::string strRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Gx2FrameCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::Gx2Reset();
        GX2Init(nullptr, 0);
    }
    void TearDown() override
    {
        GX2Shutdown();
        plat::Gx2Reset();
    }
};

TEST_F(Gx2FrameCapture, ConvertsFormatsToRgba8AndSkipsThePitchPadding)
{
    SBuffer rgba;
    MakeBuffer(&rgba, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 3, 2);
    // Row 1 starts a whole pitch (64 pixels) in.
    const uint8_t pixel[4] = {1, 2, 3, 4};
    std::memcpy(rgba.Memory.data() + (64 + 2) * 4, pixel, 4);
    plat::SGx2Frame frame;
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(rgba.Buffer, &frame));
    EXPECT_EQ(frame.uiWidth, 3u);
    EXPECT_EQ(frame.Pixels.size(), 3u * 2 * 4);
    EXPECT_EQ(std::memcmp(frame.Pixels.data() + (3 + 2) * 4, pixel, 4), 0);

    SBuffer floats;
    MakeBuffer(&floats, GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, 1, 1);
    const float values[4] = {-1.0f, 0.5f, 2.0f, 1.0f};
    std::memcpy(floats.Memory.data(), values, sizeof(values));
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(floats.Buffer, &frame));
    EXPECT_EQ(frame.Pixels, (std::vector<uint8_t>{0, 128, 255, 255}));

    SBuffer block;
    MakeBuffer(&block, GX2_SURFACE_FORMAT_T_BC1_UNORM, 4, 4);
    EXPECT_FALSE(plat::bGx2CaptureColorBuffer(block.Buffer, &frame));
    rgba.Buffer.surface.image = nullptr;
    EXPECT_FALSE(plat::bGx2CaptureColorBuffer(rgba.Buffer, &frame));
}

TEST_F(Gx2FrameCapture, PresentedFramesGiveAHashSequence)
{
    SBuffer tv;
    MakeBuffer(&tv, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 8, 8);
    plat::Gx2SetFrameCapture(true);
    for (uint8_t frame = 0; frame < 3; ++frame) {
        tv.Memory[0] = frame == 1 ? 7 : 0;
        GX2CopyColorBufferToScanBuffer(&tv.Buffer, GX2_SCAN_TARGET_TV);
        GX2SwapScanBuffers();
    }
    // A swap with nothing scanned out keeps no frame.
    GX2SwapScanBuffers();
    const std::vector<uint64_t> hashes = plat::Gx2PresentedHashes();
    ASSERT_EQ(hashes.size(), 3u);
    EXPECT_EQ(hashes[0], hashes[2]);
    EXPECT_NE(hashes[0], hashes[1]);
    // The size is part of the hash.
    plat::SGx2Frame a = {2, 1, std::vector<uint8_t>(8, 0)};
    plat::SGx2Frame b = {1, 2, std::vector<uint8_t>(8, 0)};
    EXPECT_NE(plat::ullGx2FrameHash(a), plat::ullGx2FrameHash(b));
}

TEST_F(Gx2FrameCapture, DumpsTheListedPresentsAsPng)
{
    testsupport::CTempDir dir;
    std::string error;
    EXPECT_FALSE(plat::bGx2SetFrameDump(dir.str(), "2,x", &error));
    EXPECT_NE(error.find("2,x"), std::string::npos);
    EXPECT_FALSE(plat::bGx2SetFrameDump(dir.str(), "0", &error));
    ASSERT_TRUE(plat::bGx2SetFrameDump(dir.str(), "2,3", &error)) << error;
    SBuffer tv;
    MakeBuffer(&tv, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 5, 3);
    for (uint32_t frame = 0; frame < 3; ++frame) {
        GX2CopyColorBufferToScanBuffer(&tv.Buffer, GX2_SCAN_TARGET_TV);
        GX2SwapScanBuffers();
    }
    namespace fs = std::filesystem;
    EXPECT_FALSE(fs::exists(dir.str() + "/tv_000001.png"));
    const std::string second = strRead(dir.str() + "/tv_000002.png");
    const std::string third = strRead(dir.str() + "/tv_000003.png");
    ASSERT_GT(second.size(), 8u);
    EXPECT_EQ(second.substr(1, 3), "PNG");
    // Fixed settings: the same frame, the same bytes.
    EXPECT_EQ(second, third);
    EXPECT_FALSE(fs::exists(dir.str() + "/drc_000002.png"));
    plat::bGx2SetFrameDump("", "", nullptr);
}

// "last" keeps each present's TV frame and writes only the last one, when the GPU shuts down: a
// frame listed beside it is written at its present as before; a word that only begins with "last"
// is refused.
TEST_F(Gx2FrameCapture, DumpsOnlyTheLastPresentAtShutDown)
{
    testsupport::CTempDir dir;
    std::string error;
    EXPECT_FALSE(plat::bGx2SetFrameDump(dir.str(), "lastly", &error));
    EXPECT_FALSE(plat::bGx2SetFrameDump(dir.str(), "1,last,", &error));
    EXPECT_FALSE(plat::bGx2SetFrameDump(dir.str(), "nonesuch", &error));
    ASSERT_TRUE(plat::bGx2SetFrameDump(dir.str(), "1,last", &error)) << error;
    SBuffer tv;
    MakeBuffer(&tv, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 5, 3);
    for (uint8_t frame = 1; frame <= 4; ++frame) {
        tv.Memory[0] = frame;
        GX2CopyColorBufferToScanBuffer(&tv.Buffer, GX2_SCAN_TARGET_TV);
        GX2SwapScanBuffers();
    }
    // Drawn after the last present: not what the dump holds.
    tv.Memory[0] = 99;
    namespace fs = std::filesystem;
    const auto files = [&dir] {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir.str())) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(files(), (std::vector<std::string>{"tv_000001.png"}));
    GX2Shutdown();
    EXPECT_EQ(files(), (std::vector<std::string>{"tv_000001.png", "tv_000004.png"}));
    // Fixed settings: the file is the one the fourth frame's pixels give.
    tv.Memory[0] = 4;
    plat::SGx2Frame fourth;
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(tv.Buffer, &fourth));
    ASSERT_TRUE(plat::bGx2WritePng(dir.str() + "/expected.png", fourth, plat::EGx2PngPacking::Fast));
    EXPECT_EQ(strRead(dir.str() + "/tv_000004.png"), strRead(dir.str() + "/expected.png"));

    // "none": no numbered present; a frame asked for by name is written all the same.
    GX2Init(nullptr, 0);
    ASSERT_TRUE(plat::bGx2SetFrameDump(dir.str(), "none", &error)) << error;
    plat::Gx2DumpNextPresentAs("named");
    GX2CopyColorBufferToScanBuffer(&tv.Buffer, GX2_SCAN_TARGET_TV);
    GX2SwapScanBuffers();
    GX2SwapScanBuffers();
    EXPECT_EQ(strRead(dir.str() + "/named.png"), strRead(dir.str() + "/expected.png"));
    EXPECT_FALSE(fs::exists(dir.str() + "/tv_000005.png"));
    EXPECT_FALSE(fs::exists(dir.str() + "/tv_000006.png"));
    plat::bGx2SetFrameDump("", "", nullptr);
}

}  // namespace
