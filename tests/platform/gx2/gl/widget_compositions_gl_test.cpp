// The widget layer's compositions on the gl backend from the sample content's id-coded UI parts: a
// nine-part frame, a strip with a stretched and one with a repeated middle, a font base, and a
// picture cut to the frame shape, alone and with the cursor frame over it, laid out in one picture
// and compared with its golden.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gx2/gl/picture_golden.h"
#include "support/part_picture.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace widget_compositions_gl_test {

using part_picture::CPartPicture;

ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }
constexpr DRAW_TYPE kCopy = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kBlend = static_cast<DRAW_TYPE>(2);
constexpr int32_t kWidth = 256;
constexpr int32_t kHeight = 168;

class WidgetCompositionsGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        StartGlDevice();
    }

    // A composition of its own, drawn into the picture at place and given back.
    void Place(CQuorSurface* picture, CQuorSurface* piece, const CNPOINT& place)
    {
        ASSERT_NE(piece, nullptr);
        const CREGION whole(0, 0, piece->nGetWidth(), piece->nGetHeight());
        LayoutHelper::DrawSurface(picture, piece, whole, CREGION(place.x, place.y, whole.width, whole.height), 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), kBlend);
        piece->Clear();
    }
    CQuorSurface* pComposed(int32_t first, int32_t last, int32_t width, int32_t height, int32_t stretch)
    {
        CQuorSurface* surface = nullptr;
        EXPECT_TRUE(LayoutHelper::bCreateFromParts(P(first), P(last), surface, CREGION(0, 0, width, height), stretch,
                                                   &m_Heap, kCopy, 0));
        return surface;
    }
    // A strip of green button parts cut to the frame shape, with the cursor frame over it unless
    // state is 6.
    CQuorSurface* pFramedPicture(int32_t state)
    {
        CQuorSurface* picture = pComposed(739, 741, 116, 44, 1);
        LayoutHelper::AddCursorAndAlphaTest(picture, CREGION(0, 0, 116, 44), &m_Heap, state, 1);
        return picture;
    }
};

TEST_F(WidgetCompositionsGl, FrameStripsFontBaseAndAFramedPicture)
{
    // The frame shape id-coded (the sample paints it black).
    WriteGroups({276, 2, 6, 141, 225});
    WriteOwnGroups({{53, 339, 592, 600, {}}});
    StartParts();
    LayoutHelper::LoadParts(static_cast<EG1T>(2), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(6), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(53), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(225), 1);
    CQuorSurface* picture = pSurface(kWidth, kHeight);
    ASSERT_NE(picture, nullptr);
    picture->DrawFill(CREGION(0, 0, kWidth, kHeight), 0xFF182028u, kCopy, 0);

    Place(picture, pComposed(592, 600, 96, 64, 1), CNPOINT(8, 8));
    Place(picture, pComposed(291, 293, 136, 28, 1), CNPOINT(112, 8));
    Place(picture, pComposed(303, 305, 136, 28, 0), CNPOINT(112, 44));
    CQuorSurface* base = pSurface(240, 20);
    ASSERT_TRUE(LayoutHelper::bCreateFontBase(P(2967), P(2973), base, CREGION(0, 0, 240, 20), 24, 24, &m_Heap, kCopy));
    Place(picture, base, CNPOINT(8, 80));
    Place(picture, pFramedPicture(6), CNPOINT(8, 112));
    Place(picture, pFramedPicture(0), CNPOINT(132, 112));
    for (const int32_t group : {2, 6, 53, 225}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }

    plat::SGx2Frame frame = {kWidth, kHeight, {}};
    frame.Pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const uint32_t pixel = picture->dwGetPixel(x, y);
            std::memcpy(&frame.Pixels[(static_cast<size_t>(y) * kWidth + x) * 4], &pixel, 4);
        }
    }
    picture->Clear();
    // The pieces where they were placed: the frame's middle, the strips' ends and middles, the ribbon's
    // middle and the cursor frame's corner on its band.
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kWidth, kHeight));
    EXPECT_TRUE(parts.bShows(56, 40, 596));
    EXPECT_TRUE(parts.bShows(116, 20, 291));
    EXPECT_TRUE(parts.bShows(180, 20, 292));
    EXPECT_TRUE(parts.bShows(244, 56, 305));
    EXPECT_TRUE(parts.bShows(128, 90, 2970));
    EXPECT_TRUE(parts.bShows(133, 113, 4677));
    EXPECT_TRUE(picture_golden::MatchesGolden("widget_compositions", frame));
}

}  // namespace widget_compositions_gl_test
