// Texture layouts: the size kept per shape answers what a layout worked out anew answers, and while
// the GPU call log records it sees every layout's calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2_call_log.h"

namespace surface_layout_test {
namespace {

using namespace ovra;

struct SShape {
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint32_t uiDepth;
    int32_t nLevels;
    OVRA_PIXEL_FORMAT eFormat;
    OVRA_GD_MULTISAMPLE eMultisample;
    OVRA_TEXTURE_TYPE eType;
    uint32_t uiUse;
};

struct SAnswer {
    bool bOk = false;
    S_CAFE_RAW_SURFACE_SIZEDESC Size = {};

    bool operator==(const SAnswer& other) const
    {
        return bOk == other.bOk && Size.size == other.Size.size && Size.alignment == other.Size.alignment &&
               Size.pitch == other.Size.pitch;
    }
};

SAnswer Answer(const SShape& s)
{
    SAnswer answer;
    answer.bOk = CCafeSurface::GetSurfaceSizeAndAlign(&answer.Size, s.uiWidth, s.uiHeight, s.uiDepth, s.nLevels,
                                                      s.eFormat, s.eMultisample, s.eType, s.uiUse);
    return answer;
}

// Many shapes sharing slots: 2-D textures of three formats, sizes and level counts (0: refused) for
// each texture use, cubes of six faces and of a wrong count, shapes that differ from one another only
// in depth, type, multisample setting or use, and a run of widths (0: refused).
std::vector<SShape> Shapes()
{
    const OVRA_PIXEL_FORMAT formats[] = {static_cast<OVRA_PIXEL_FORMAT>(9), static_cast<OVRA_PIXEL_FORMAT>(6),
                                         static_cast<OVRA_PIXEL_FORMAT>(96)};
    const uint32_t uses[] = {GX2_SURFACE_USE_TEXTURE, GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER};
    std::vector<SShape> shapes;
    for (const OVRA_PIXEL_FORMAT format : formats) {
        for (uint32_t w = 1; w <= 700; w += 23) {
            for (const uint32_t h : {1u, 16u, 37u, 512u}) {
                for (const int32_t levels : {1, 3, 0, 12}) {
                    for (const uint32_t use : uses) {
                        shapes.push_back({w, h, 1, levels, format, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
                                          use});
                    }
                }
            }
        }
        for (const uint32_t edge : {4u, 64u, 256u}) {
            for (const uint32_t depth : {6u, 1u}) {
                shapes.push_back(
                    {edge, edge, depth, 2, format, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_CUBE,
                     GX2_SURFACE_USE_TEXTURE});
                shapes.push_back(
                    {edge, edge, depth, 2, format, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
                     GX2_SURFACE_USE_TEXTURE});
            }
            shapes.push_back({edge, edge, 1, 1, format, OVRA_GD_MULTISAMPLE_4X, OVRA_TEXTURE_TYPE_2D,
                              GX2_SURFACE_USE_TEXTURE});
            shapes.push_back({edge, edge, 1, 1, format, static_cast<OVRA_GD_MULTISAMPLE>(7), OVRA_TEXTURE_TYPE_2D,
                              GX2_SURFACE_USE_TEXTURE});
        }
    }
    // More widths than slots: some share a slot with nothing else different.
    for (uint32_t w = 0; w <= 600; ++w) {
        shapes.push_back({w, 16, 1, 1, formats[0], OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
                          GX2_SURFACE_USE_TEXTURE});
    }
    return shapes;
}

// Run in a process of its own, where the log does not record and the answers are kept: every shape
// asked twice over (the second time after the others took the slots), then once more after the log
// starts recording, which works each layout out anew. The number of answers that differ (a message
// for each), or -1 when the log already recorded.
int nKeptAnswersUnlikeFreshOnes()
{
    if (plat::bGx2LogRecording()) {
        std::fprintf(stderr, "the call log already records: no answer is kept\n");
        return -1;
    }
    const std::vector<SShape> shapes = Shapes();
    std::vector<SAnswer> kept[2];
    for (std::vector<SAnswer>& round : kept) {
        for (const SShape& shape : shapes) {
            round.push_back(Answer(shape));
        }
    }
    plat::Gx2LogClear();
    int faults = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const SAnswer fresh = Answer(shapes[i]);
        for (int32_t round = 0; round < 2; ++round) {
            if (!(kept[round][i] == fresh)) {
                const SShape& s = shapes[i];
                std::fprintf(stderr, "round %d: %ux%ux%u levels %d format %d multisample %d type %d use %u\n", round,
                             s.uiWidth, s.uiHeight, s.uiDepth, s.nLevels, s.eFormat, s.eMultisample, s.eType, s.uiUse);
                ++faults;
            }
        }
    }
    return faults;
}

TEST(SurfaceLayout, TheSizeKeptPerShapeIsTheLayoutWorkedOutAnew)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nKeptAnswersUnlikeFreshOnes() == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(SurfaceLayout, WhileTheCallLogRecordsItSeesEveryLayoutsCalls)
{
    // A texture asked for again makes the calls of the first time.
    const SShape shapes[] = {
        {24, 24, 1, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
         GX2_SURFACE_USE_TEXTURE},
        {24, 24, 1, 1, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
         GX2_SURFACE_USE_TEXTURE},
        {32, 32, 6, 3, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_CUBE,
         GX2_SURFACE_USE_TEXTURE},
    };
    plat::Gx2LogClear();
    for (const SShape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << "format " << shape.eFormat << " type " << shape.eType);
        uint32_t calls[3] = {};
        for (uint32_t& count : calls) {
            count = plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED);
            ASSERT_TRUE(Answer(shape).bOk);
        }
        const uint32_t after = plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED);
        EXPECT_GT(calls[1], calls[0]);
        EXPECT_EQ(calls[2] - calls[1], calls[1] - calls[0]);
        EXPECT_EQ(after - calls[2], calls[1] - calls[0]);
    }
}

}  // namespace
}  // namespace surface_layout_test
