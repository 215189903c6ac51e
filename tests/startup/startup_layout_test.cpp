// Where the start-up screens' layout items fall: the screen mode and standard region of several
// screens, the pick among the three modes' items with its fall-backs, centring, and what the local
// region receives from each overload.
#include <gtest/gtest.h>

#include "core/lowlib/geometry.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/screen_size_scope.h"

namespace startup_layout_test {

using ScreenOf = ui_test::CScreenSizeScope;

using Item = CParamView2::SLayoutParamBase;
constexpr Item k1920 = {10, 20, 1900, 1100};
constexpr Item k1600 = {5, 6, 1500, 900};
constexpr Item k1280 = {1, 2, 1200, 700};

TEST(StartupLayout, TheScreenChoosesTheModeAndItsStandardRegion)
{
    const struct {
        int32_t nWidth;
        int32_t nHeight;
        int32_t nMode;
        CREGION rcStandard;
    } cases[] = {
        {1280, 720, 0, {0, 0, 1280, 720}},
        {1920, 1080, 2, {0, -60, 1920, 1200}},   // the width decides
        {1366, 768, 1, {-117, -116, 1600, 1000}},
        {1280, 900, 1, {-160, -50, 1600, 1000}},  // the height decides
        {1280, 800, 0, {0, 40, 1280, 720}},       // 800 high is not above 800
        {1600, 1001, 2, {-160, -99, 1920, 1200}},  // halves truncate toward zero
        {1024, 600, 0, {-128, -60, 1280, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        ScreenOf screen(c.nWidth, c.nHeight);
        EXPECT_EQ(CStartupBaseDialog::nGetScreenModeAtOpening(), c.nMode);
        CREGION standard;
        CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
        EXPECT_EQ(standard, c.rcStandard);
    }
}

TEST(StartupLayout, TheModesItemIsPickedFallingBackToSmallerOnes)
{
    const CREGION kUntouched(-7, -7, -7, -7);
    const struct {
        const char* pszName;
        int32_t nWidth;
        int32_t nHeight;
        const Item* p1920;
        const Item* p1600;
        const Item* p1280;
        CREGION rcOut;  // without centring
    } cases[] = {
        {"mode 0", 1280, 720, &k1920, &k1600, &k1280, {1, 2, 1200, 700}},
        {"mode 1", 1366, 768, &k1920, &k1600, &k1280, {5, 6, 1500, 900}},
        {"mode 1 without its item", 1366, 768, &k1920, nullptr, &k1280, {1, 2, 1200, 700}},
        {"mode 2", 1920, 1080, &k1920, &k1600, &k1280, {10, 20, 1900, 1100}},
        {"mode 2 without its item", 1920, 1080, nullptr, &k1600, &k1280, {5, 6, 1500, 900}},
        {"mode 2 with the 1280 item only", 1920, 1080, nullptr, nullptr, &k1280, {1, 2, 1200, 700}},
        {"no item at all", 1280, 720, nullptr, nullptr, nullptr, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScreenOf screen(c.nWidth, c.nHeight);
        CREGION standard;
        CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
        CREGION out = kUntouched;
        CStartupBaseDialog::GetDrawStandardRegionAtOpening(&out, nullptr, c.p1920, c.p1600, c.p1280,
                                                           static_cast<const Item*>(nullptr), 0);
        EXPECT_EQ(out, c.rcOut);
        // Centring moves the chosen item by the standard region's corner, in both overloads.
        const CREGION centred = out == kUntouched
                                    ? kUntouched
                                    : CREGION(out.x + standard.x, out.y + standard.y, out.width, out.height);
        out = kUntouched;
        CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, c.p1920, c.p1600, c.p1280,
                                                                    static_cast<const Item*>(nullptr));
        EXPECT_EQ(out, centred);
        const CREGION r1920 = CStartupBaseDialog::GetParamRegion(c.p1920);
        const CREGION r1600 = CStartupBaseDialog::GetParamRegion(c.p1600);
        const CREGION r1280 = CStartupBaseDialog::GetParamRegion(c.p1280);
        out = kUntouched;
        CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(
            &out, nullptr, c.p1920 != nullptr ? &r1920 : nullptr, c.p1600 != nullptr ? &r1600 : nullptr,
            c.p1280 != nullptr ? &r1280 : nullptr, static_cast<const CREGION*>(nullptr));
        EXPECT_EQ(out, centred);
    }
}

TEST(StartupLayout, TheLocalRegionIsThe1280ItemsSizeOrItsWholeRegion)
{
    ScreenOf screen(1920, 1080);
    CREGION out;
    CREGION local(-7, -7, -7, -7);
    CStartupBaseDialog::GetDrawStandardRegionAtOpening(&out, &local, &k1920, &k1600, &k1280,
                                                       static_cast<const Item*>(nullptr), 1);
    EXPECT_EQ(out, CREGION(10, -40, 1900, 1100));
    EXPECT_EQ(local, CREGION(0, 0, 1200, 700));
    const CREGION r1280 = CStartupBaseDialog::GetParamRegion(&k1280);
    CStartupBaseDialog::GetDrawStandardRegionAtOpening(&out, &local, static_cast<const CREGION*>(nullptr), nullptr,
                                                       &r1280, nullptr, 0);
    EXPECT_EQ(out, r1280);
    EXPECT_EQ(local, r1280);
    // Without a 1280 item local is left alone; a null out is allowed.
    local = CREGION(-7, -7, -7, -7);
    CStartupBaseDialog::GetDrawStandardRegionAtOpening(nullptr, &local, &k1920, &k1600, static_cast<const Item*>(nullptr),
                                                       static_cast<const Item*>(nullptr), 1);
    EXPECT_EQ(local, CREGION(-7, -7, -7, -7));
    EXPECT_EQ(CStartupBaseDialog::GetParamRegion(nullptr), CREGION());
}

}  // namespace startup_layout_test

namespace startup_layout_test {

// The frame's tables: the base items (an empty region past them), the title base and text by the
// screen's height (the caption 17 down and 62 right of the base either way), the decorations, and
// an opening item picked by mode and centred.
TEST(StartupLayout, TheFramesTablesFollowTheScreen)
{
    EXPECT_EQ(CStartupBaseDialog::GetStartupMainButtonBaseParamRegion(6), CREGION(142, 7, 76, 56));
    EXPECT_EQ(CStartupBaseDialog::GetStartupMainButtonBaseParamRegion(11), CREGION(212, 7, 76, 56));
    EXPECT_EQ(CStartupBaseDialog::GetStartupMainButtonBaseParamRegion(12), CREGION());
    EXPECT_EQ(CStartupBaseDialog::GetStartupMainButtonBaseParamRegion(-1), CREGION());
    const struct {
        int32_t nHeight;
        CREGION rcBase;
    } titles[] = {{720, {332, -5, 360, 88}}, {721, {460, 50, 360, 88}}, {600, {332, -5, 360, 88}}};
    for (const auto& t : titles) {
        ScreenOf screen(1280, t.nHeight);
        const CREGION base = CStartupBaseDialog::rgGetTitleBaseRgn();
        const CREGION text = CStartupBaseDialog::rgGetTitleRgn();
        EXPECT_EQ(base, t.rcBase) << t.nHeight;
        EXPECT_EQ(CNPOINT(text.x - base.x, text.y - base.y), CNPOINT(62, 17)) << t.nHeight;
    }
    CREGION region;
    CREGION local;
    CStartupBaseDialog::GetWindowDecorationRegionAtOpening(region, local, STARTUP_BASE_DECO_BOTTOM, nullptr, nullptr);
    EXPECT_EQ(region, CREGION(460, 590, 360, 88));
    EXPECT_EQ(local, CREGION(0, 0, 360, 88));
    // The strip (opening item 1) by mode, centred on the screen.
    const struct {
        int32_t nWidth;
        int32_t nHeight;
        CREGION rcStrip;
    } strips[] = {{1280, 720, {0, 545, 1280, 216}}, {1920, 1080, {0, 816, 1920, 324}}, {1366, 768, {-117, 614, 1600, 270}}};
    for (const auto& s : strips) {
        ScreenOf screen(s.nWidth, s.nHeight);
        EXPECT_EQ(CStartupBaseDialog::rgGetOpeningItem(1, 1), s.rcStrip) << s.nWidth;
    }
    EXPECT_EQ(CStartupBaseDialog::pcGetGateItems(2)[9].x, 1056);
    EXPECT_EQ(CStartupBaseDialog::pcGetOpeningItems(0)[26].w, 1726);
}

}  // namespace startup_layout_test

namespace startup_layout_test {

// The older placements of 1280 x 720 designs: centring a size, the plain move onto a screen at
// least 1280 wide, and the 1920-or-1280 rule, which moves left and up on a smaller screen and does
// not move down on a screen lower than 720.
TEST(StartupLayout, TheOlderPlacementsMoveADesignRegionOntoTheScreen)
{
    const CREGION design(100, 50, 200, 80);
    const struct {
        int32_t nWidth;
        int32_t nHeight;
        CREGION rcCentred;
        CREGION rcRelative;
        CREGION rcPlaced;
    } cases[] = {
        {1280, 720, {540, 320, 200, 80}, {100, 50, 200, 80}, {100, 50, 200, 80}},
        {1920, 1080, {860, 500, 200, 80}, {420, 230, 200, 80}, {420, 230, 200, 80}},
        {854, 480, {327, 200, 200, 80}, {-113, -70, 200, 80}, {-113, -70, 200, 80}},
        {1600, 700, {700, 310, 200, 80}, {260, 40, 200, 80}, {260, 50, 200, 80}},  // lower than 720
        {1281, 721, {540, 320, 200, 80}, {100, 50, 200, 80}, {100, 50, 200, 80}},   // halves truncate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        ScreenOf screen(c.nWidth, c.nHeight);
        CREGION out;
        CalcCenterRegionStartupDialog(out, design);
        EXPECT_EQ(out, c.rcCentred);
        CalcRelativeRegionStartupDialog1024(out, design);
        EXPECT_EQ(out, c.rcRelative);
        CStartupBaseDialog::GetDrawRegionAtOpening1920or1280(out, CREGION(1, 1, 1, 1), design);
        EXPECT_EQ(out, c.rcPlaced);
        CStartupBaseDialog::GetDrawRegionAtOpening1920or1024(out, CREGION(1, 1, 1, 1), design);
        EXPECT_EQ(out, c.rcPlaced);
    }
}

// The four-item pick: the small items by the width (each standing in for the other), the large
// ones only without either small one, and the move whose base height is 800 for a small item on a
// wide screen and follows the screen's height otherwise.
TEST(StartupLayout, TheFourItemPickPrefersTheSmallDesignsAndMovesByItsBase)
{
    constexpr Item k1024 = {3, 4, 1000, 600};
    const CREGION kUntouched(-7, -7, -7, -7);
    const struct {
        const char* pszName;
        int32_t nWidth;
        int32_t nHeight;
        const Item* p1920;
        const Item* p1600;
        const Item* p1280;
        const Item* p1024;
        CREGION rcOut;
    } cases[] = {
        {"wide: the 1280 item, base 800", 1920, 1200, &k1920, &k1600, &k1280, &k1024, {321, 202, 1200, 700}},
        {"wide without it: the 1024 item", 1920, 1200, &k1920, &k1600, nullptr, &k1024, {323, 204, 1000, 600}},
        {"narrow: the 1024 item, base by height", 1024, 768, &k1920, &k1600, &k1280, &k1024, {-125, -12, 1000, 600}},
        {"narrow without it: the 1280 item", 1024, 768, nullptr, nullptr, &k1280, nullptr, {-127, -14, 1200, 700}},
        {"large items only: the 1600, base 1000", 1600, 1000, &k1920, &k1600, nullptr, nullptr, {165, 6, 1500, 900}},
        {"the 1920 item last, base 1200", 1920, 1200, &k1920, nullptr, nullptr, nullptr, {330, 20, 1900, 1100}},
        {"no item at all", 1920, 1200, nullptr, nullptr, nullptr, nullptr, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScreenOf screen(c.nWidth, c.nHeight);
        CREGION out = kUntouched;
        CREGION local = kUntouched;
        CStartupBaseDialog::GetDrawRegionAtOpening(&out, &local, c.p1920, c.p1600, c.p1280, c.p1024);
        EXPECT_EQ(out, c.rcOut);
        EXPECT_EQ(local, out == kUntouched ? kUntouched : CREGION(0, 0, out.width, out.height));
        // The region form picks the same and hands the whole chosen region to local.
        const CREGION r[4] = {CStartupBaseDialog::GetParamRegion(c.p1920), CStartupBaseDialog::GetParamRegion(c.p1600),
                              CStartupBaseDialog::GetParamRegion(c.p1280), CStartupBaseDialog::GetParamRegion(c.p1024)};
        const Item* items[4] = {c.p1920, c.p1600, c.p1280, c.p1024};
        const CREGION* p[4];
        for (int i = 0; i < 4; ++i) {
            p[i] = items[i] != nullptr ? &r[i] : nullptr;
        }
        out = kUntouched;
        local = kUntouched;
        CStartupBaseDialog::GetDrawRegionAtOpening(&out, &local, p[0], p[1], p[2], p[3]);
        EXPECT_EQ(out, c.rcOut);
        if (out != kUntouched) {
            EXPECT_EQ(local.width, out.width);
            EXPECT_EQ(local.height, out.height);
            EXPECT_NE(local, CREGION(0, 0, out.width, out.height));
        } else {
            EXPECT_EQ(local, kUntouched);
        }
    }
}

// The drawing forms draw the picture, cut to the design size, into the placed region at full
// alpha, and draw nothing without both surfaces.
TEST(StartupLayout, TheOlderDrawsLandWhereTheirRegionsArePlaced)
{
    ScreenOf screen(1920, 1080);
    CQuorSurface dst;
    CQuorSurface src;
    ASSERT_TRUE(dst.bCreateEmptyImage(64, 64, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    ASSERT_TRUE(src.bCreateEmptyImage(32, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));

    CStartupBaseDialog::DrawSurfaceAtOpening1920or1280(&dst, &src, CREGION(), CREGION(10, 20, 40, 12));
    ASSERT_EQ(dst.uiGetDrawCount(), 1u);
    EXPECT_EQ(dst.GetLastDraw().pSource, &src);
    EXPECT_EQ(dst.GetLastDraw().rcSource, CREGION(0, 0, 32, 12));  // the picture is only 32 wide
    EXPECT_EQ(dst.GetLastDraw().rcDestination, CREGION(330, 200, 40, 12));
    EXPECT_EQ(dst.GetLastDraw().byAlpha, 255);

    constexpr Item k1024 = {5, 6, 20, 10};
    CStartupBaseDialog::DrawSurfaceAtOpening(&dst, &src, nullptr, &k1920, nullptr, nullptr, &k1024,
                                             static_cast<DRAW_ACCESS_MODE>(1));
    ASSERT_EQ(dst.uiGetDrawCount(), 2u);
    EXPECT_EQ(dst.GetLastDraw().rcSource, CREGION(0, 0, 20, 10));
    EXPECT_EQ(dst.GetLastDraw().rcDestination, CREGION(325, 146, 20, 10));

    CStartupBaseDialog::DrawSurfaceAtOpening1920or1024(&dst, nullptr, CREGION(), CREGION(10, 20, 40, 12));
    CStartupBaseDialog::DrawSurfaceAtOpening(nullptr, &src, nullptr, &k1920, nullptr, nullptr, &k1024,
                                             static_cast<DRAW_ACCESS_MODE>(1));
    CStartupBaseDialog::DrawSurfaceAtOpening(&dst, &src, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             static_cast<DRAW_ACCESS_MODE>(1));
    EXPECT_EQ(dst.uiGetDrawCount(), 2u);
    dst.Destroy();
    src.Destroy();
}

// The old decoration bands (opening items 21 and 18) are placed on the screen by its mode, and the
// title text's offset from its base moves a given title region (or the frame's own title plate).
TEST(StartupLayout, TheOldBandsAndAGivenTitleRegionFollowTheScreen)
{
    const struct {
        int32_t nWidth;
        int32_t nHeight;
        CREGION rcTop;
        CREGION rcBottom;
    } cases[] = {
        {1280, 720, {-320, -57, 1920, 180}, {-320, 670, 1920, 172}},
        {1366, 768, {-277, -116, 1920, 180}, {-277, 712, 1920, 172}},
        {1920, 1080, {0, -60, 1920, 180}, {0, 967, 1920, 172}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nWidth);
        ScreenOf screen(c.nWidth, c.nHeight);
        CREGION region;
        CREGION local;
        CStartupBaseDialog::GetWindowOldDecorationRegionAtOpening(region, local, STARTUP_BASE_DECO_TITLE, nullptr);
        EXPECT_EQ(region, c.rcTop);
        EXPECT_EQ(local, CREGION(0, 0, 1920, 180));
        CStartupBaseDialog::GetWindowOldDecorationRegionAtOpening(region, local, STARTUP_BASE_DECO_BOTTOM, nullptr);
        EXPECT_EQ(region, c.rcBottom);
        EXPECT_EQ(local, CREGION(0, 0, 1920, 172));
    }
    for (const int32_t height : {720, 1080}) {
        ScreenOf screen(1280, height);
        const CREGION given(100, 200, 360, 88);
        EXPECT_EQ(CStartupBaseDialog::rgGetTitleRgn(&given), CREGION(162, 217, 360, 88)) << height;
        EXPECT_EQ(CStartupBaseDialog::rgGetTitleRgn(nullptr), CREGION(522, 67, 360, 88)) << height;
    }
}

}  // namespace startup_layout_test
