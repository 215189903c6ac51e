// Gauges: the bar's length from its shown value (smoothed by the rate, never below 0, past full above
// the maximum), its anchor, the gauge's number and base plate, and the fort gauge's icons.
#include <gtest/gtest.h>

#include <vector>

#include "content_builder/sample_widget_pictures.h"
#include "digit_sheet_fixture.h"
#include "ui/widgets/bar.h"

namespace gauge_test {

class GaugeTest : public digit_sheet_fixture::DigitSheetFixture {
protected:
    static constexpr int32_t kBarPart = 315;  // a part of group 10

    void Start()
    {
        StartWithSheets(content_builder::BuildDigitSheets(), {10});
        ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(10), 0, nullptr));
        ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
        m_Root.Create(1, 100, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    }
    void TearDown() override
    {
        if (pGetPartsMgr() != nullptr) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(10), 0, nullptr);
        }
        DigitSheetFixture::TearDown();
    }

    CView m_Root;
};

// Lengths of the bar at each update: the rate moves the shown value geometrically; a value above the
// maximum draws past the full length; a negative one draws nothing (it never wraps to a huge length);
// a maximum of 0 draws nothing.
TEST_F(GaugeTest, BarLengthsFollowTheShownValue)
{
    Start();
    struct SCase {
        const char* pszName;
        int32_t nMaximum;
        uint32_t uiFull;
        float fRate;
        std::vector<int32_t> values;
        std::vector<int32_t> lengths;
    };
    const SCase cases[] = {
        {"jumps", 100, 200, 1.0f, {50, 100, 150, 0}, {100, 200, 300, 0}},
        {"a quarter a step from full", 64, 64, 0.25f, {0, 0, 0, 0}, {48, 36, 27, 20}},
        {"a negative value", 100, 200, 1.0f, {-20, -2147483647}, {0, 0}},
        {"a negative shown value on the way down", 10, 100, 0.5f, {-30, -30}, {0, 0}},
        {"maximum 0", 0, 200, 1.0f, {0, 50}, {0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CBar bar;
        ASSERT_TRUE(bar.Create(static_cast<ESurfaceParts>(kBarPart), 30, 40, 16, c.uiFull, 1, c.nMaximum, 10, &m_Root,
                               &m_Heap, 1));
        EXPECT_FLOAT_EQ(bar.fGetShownValue(), static_cast<float>(c.nMaximum));
        for (size_t i = 0; i < c.values.size(); ++i) {
            bar.Update(c.values[i], 0, c.fRate);
            EXPECT_EQ(bar.pGetSprite()->rcGetArea().width, c.lengths[i]) << "update " << i;
            EXPECT_EQ(bar.nGetValue(), c.values[i]);
        }
        EXPECT_EQ(bar.nGetDotCount(-5), 0);
        bar.Destroy();
    }
    // A value and a length whose product passes 32 bits: still the value's share of the length.
    CBar large;
    ASSERT_TRUE(large.Create(static_cast<ESurfaceParts>(kBarPart), 30, 40, 16, 200, 1, 40'000'000, 10, &m_Root,
                             &m_Heap, 1));
    EXPECT_EQ(large.nGetDotCount(30'000'000), 150);
    EXPECT_EQ(large.nGetDotCount(40'000'000), 200);
    large.Destroy();
    CBar refused;
    EXPECT_FALSE(refused.Create(static_cast<ESurfaceParts>(kBarPart), 0, 0, 0, 10, 1, 10, 10, &m_Root, &m_Heap, 1));
    EXPECT_FALSE(refused.Create(static_cast<ESurfaceParts>(kBarPart), 0, 0, 8, 10, 1, -1, 10, &m_Root, &m_Heap, 1));
}

// The anchor: mode 0 puts the bar's left edge one width left of x, any other at x; the bar's surface
// holds a copy of the part's picture at the width given.
TEST_F(GaugeTest, BarAnchorAndPicture)
{
    Start();
    for (int32_t mode : {0, 1}) {
        CBar bar;
        ASSERT_TRUE(bar.Create(static_cast<ESurfaceParts>(kBarPart), 30, 40, 16, 100, mode, 10, 10, &m_Root, &m_Heap, 0));
        bar.Update(5, 0, 1.0f);
        EXPECT_EQ(bar.pGetSprite()->rcGetArea(), CREGION(mode == 0 ? 14 : 30, 40, 50, rcPart(kBarPart).height));
        EXPECT_EQ(bar.pGetSurface()->nGetWidth(), 16);
        EXPECT_EQ(bar.pGetSprite()->eGetDrawType(), static_cast<DRAW_TYPE>(0));
        bar.SetNormalPos(2, 1);
        EXPECT_EQ(bar.pGetSprite()->rcGetArea().x, 62);
        bar.SetNormalPos(1, 0);
        EXPECT_EQ(bar.pGetSprite()->rcGetArea().x, -2);
    }
}

// The gauge: its number and bar show the value at once; hiding and showing again shows exactly the
// last value's digits; without a base part no base sprite is made and the view is not registered.
TEST_F(GaugeTest, GaugeShowsItsNumberAndPlate)
{
    Start();
    for (int32_t base : {-1, kBarPart}) {
        SCOPED_TRACE(base);
        const uint32_t before = m_Heap.GetUsedSize();
        CBarWithNumber gauge;
        const SBarWithNumberParam param{static_cast<ESurfaceParts>(kBarPart), 16, 100, 200,
                                        4, 6, static_cast<ESPRITE_NUMBER_TYPE>(1), 0, 50, 20, 3, &m_Root, 7,
                                        CREGION(10, 10, 120, 40), static_cast<ESurfaceParts>(base), 50, &m_Heap};
        ASSERT_TRUE(gauge.bCreate(param));
        EXPECT_EQ(gauge.pcGetBaseSprite() != nullptr, base != -1);
        if (base != -1) {
            EXPECT_TRUE(gauge.pcGetBaseSprite()->isInManager());
            EXPECT_EQ(gauge.rgGetBaseSpriteSurfaceRegion(),
                      CREGION(rcPart(kBarPart).x, rcPart(kBarPart).y, 120, 40));
        }
        gauge.Update(150);
        EXPECT_EQ(Shown(gauge.GetNumber(), 10), "150");
        EXPECT_EQ(gauge.GetBar().pGetSprite()->rcGetArea(), CREGION(4, 6, 75, rcPart(kBarPart).height));
        gauge.Update(7);
        gauge.SetVisible(0);
        EXPECT_EQ(Shown(gauge.GetNumber(), 10), "---");
        EXPECT_FALSE(gauge.GetBar().pGetSprite()->isVisible());
        gauge.SetVisible(1);
        EXPECT_EQ(Shown(gauge.GetNumber(), 10), "--7");
        EXPECT_EQ(gauge.GetNumber().GetPlacementView().rcGetArea().x, 40) << "centred in its three cells";
        gauge.ChangePriority(80);
        EXPECT_EQ(gauge.GetBar().pGetSprite()->uiGetPriority(), 81u);
        gauge.Destroy();
        EXPECT_EQ(m_Heap.GetUsedSize(), before);
    }
}

// The fort gauge's icon by kind, and the alternate column.
TEST_F(GaugeTest, FortIcons)
{
    struct SCase {
        int32_t nType;
        int32_t nIcon;
        int32_t nAlternate;
    };
    const SCase cases[] = {{6, 5020, 5019}, {7, 5024, 5023}, {8, 5022, 5021}, {0, 5026, 5025}, {9, 5026, 5025}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CFortBar::eGetIconPart(static_cast<E_JINKYOUKA_TYPE>(c.nType), 0), c.nIcon) << c.nType;
        EXPECT_EQ(CFortBar::eGetIconPart(static_cast<E_JINKYOUKA_TYPE>(c.nType), 1), c.nAlternate) << c.nType;
    }
}

}  // namespace gauge_test
