// Where the start-up screens' layout items fall: the screen mode and standard region of several
// screens, the pick among the three modes' items with its fall-backs, centring, and what the local
// region receives from each overload.
#include <gtest/gtest.h>

#include "core/lowlib/geometry.h"
#include "startup/startup_base_dialog.h"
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
