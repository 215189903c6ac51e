// The sample content's cursor frames (the buttons' by state, the dialogs' focus frame and the pictures'
// cursor frame) as the parts manager loads them: each frame's nine pieces laid side by side show a band
// three pixels wide along the outside, in the pieces' own colours (the dialogs' focus frame in the wide band's edge colours),
// and nothing inside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "content_builder/sample_focus_frame_parts.h"
#include "content_builder/sample_startup.h"
#include "sample_group_fixture.h"
#include "core/fs/input_stream.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace sample_cursor_frames_test {

class SampleCursorFrames : public scn_test::SampleGroupFixture {};

// Each frame's pieces, 8 x 8, put together at their own sizes into a 24 x 24 frame: a pixel within
// the band shows its piece, opaque; every other pixel is see-through, the pictures' cursor frame (276)
// too, which is drawn into the face or picture it frames.
TEST_F(SampleCursorFrames, TheFramesShowTheirBandAndAreSeeThroughInside)
{
    constexpr int32_t kPiece = 8;
    constexpr int32_t kSide = 3 * kPiece;
    const struct {
        int32_t nGroup;
        int32_t nFirst;
        int32_t nBand;
    } frames[] = {
        {22, 351, 3}, {23, 360, 3}, {24, 369, 3}, {26, 387, 3}, {295, 5270, 3}, {235, 769, 3}, {276, 4677, 3},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE("group " + std::to_string(f.nGroup));
        LoadSampleGroup(f.nGroup);
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                const int32_t part = f.nFirst + (y / kPiece) * 3 + x / kPiece;
                CREGION rc;
                const CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc);
                ASSERT_NE(surface, nullptr) << part;
                ASSERT_EQ(rc.width, kPiece) << part;
                ASSERT_EQ(rc.height, kPiece) << part;
                const uint32_t pixel = surface->dwGetPixel(rc.x + x % kPiece, rc.y + y % kPiece);
                const uint8_t rgb[3] = {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                                        static_cast<uint8_t>(pixel >> 16)};
                const uint8_t alpha = static_cast<uint8_t>(pixel >> 24);
                const bool band = x < f.nBand || y < f.nBand || x >= kSide - f.nBand || y >= kSide - f.nBand;
                if (band && f.nGroup == content_builder::kDialogFocusFrameGroup) {
                    // The dialogs' focus frame shows the wide band's edge: its outline, then its rim.
                    const content_builder::SPartColour edge = content_builder::FrameTile(
                        static_cast<size_t>(part - f.nFirst), x % kPiece, y % kPiece, kPiece,
                        content_builder::SPartColour{0, 0, 0, 0});
                    EXPECT_EQ(alpha, 0xFF) << "(" << x << ", " << y << ")";
                    EXPECT_EQ(rgb[0], edge.r) << "(" << x << ", " << y << ")";
                    EXPECT_EQ(rgb[1], edge.g) << "(" << x << ", " << y << ")";
                    EXPECT_EQ(rgb[2], edge.b) << "(" << x << ", " << y << ")";
                } else if (band) {
                    EXPECT_EQ(alpha, 0xFF) << "(" << x << ", " << y << ")";
                    EXPECT_EQ(content_builder::nDecodeIdCodedPart(rgb, nullptr), part) << "(" << x << ", " << y << ")";
                } else {
                    EXPECT_EQ(alpha, 0) << "(" << x << ", " << y << ")";
                }
            }
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(f.nGroup), 0, nullptr);
    }
}

}  // namespace sample_cursor_frames_test
