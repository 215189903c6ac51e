// The command-point gauge: the fanfare's direction (a speed kept counts as a fall), the flow strip
// hidden at speed 0, all twelve pips lit through a fanfare's first 800 ms, the fanfare's frames and its
// end on the third 1,000 ms update, the special sign in place of the first speed sign.
#include "battle/ui/saihai_gauge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"

#include "battle/parts_support.h"
#include "support/test_heap.h"

namespace saihai_gauge_test {

using battle_test::CPartsSupport;

class SaihaiGaugeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parts.bInit());
        ASSERT_TRUE(m_Screen.bCreate());
        std::vector<int32_t> parts = {2312, 2313, 2314, 2315, 2316, 2532, 2533};
        for (int32_t part = 2413; part <= 2445; ++part) {
            parts.push_back(part);
        }
        for (int32_t part = 2483; part <= 2491; ++part) {
            parts.push_back(part);
        }
        for (const int32_t part : parts) {
            const int32_t g = static_cast<int32_t>(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part)));
            if (pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)) == 0) {
                ASSERT_TRUE(CPartsSupport::bHold(g, true)) << g;
            }
        }
        SSaihaiGaugeInfo info;
        info.uiSideFlag = 1;
        info.ptPos = CNPOINT(108, 120);
        info.uiPriority = 1535;
        ASSERT_TRUE(m_Gauge.bCreate(info, nullptr, m_Heap.pGet()));
        m_Gauge.SetVisible(1);
    }
    void TearDown() override
    {
        m_Gauge.Destroy();
        m_Screen.Destroy();
        m_Parts.Term();
    }
    int32_t nPipsShown() const
    {
        int32_t n = 0;
        for (int32_t k = 0; k < CSaihaiGauge::kPipNum; ++k) {
            n += m_Gauge.rGetPip(k).isVisible() ? 1 : 0;
        }
        return n;
    }

    CPartsSupport m_Parts;
    CQuorSpriteScreen m_Screen;
    CTestHeap m_Heap{1u << 20};
    CSaihaiGauge m_Gauge;
};

// Up when the speed rises; down when it falls or stays; without animate no fanfare.
TEST_F(SaihaiGaugeTest, TheFanfaresDirection)
{
    struct SCase {
        uint32_t uiFrom, uiTo;
        int32_t nAnimate, nState;
    };
    const SCase kCases[] = {{2, 3, 1, CSaihaiGauge::kFanfareUp},
                            {3, 2, 1, CSaihaiGauge::kFanfareDown},
                            {2, 2, 1, CSaihaiGauge::kFanfareDown},
                            {2, 3, 0, CSaihaiGauge::kFanfareNone}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.uiFrom * 100 + c.uiTo * 10 + static_cast<uint32_t>(c.nAnimate));
        m_Gauge.SetSpeed(c.uiFrom, 0);
        m_Gauge.Update(3000);
        m_Gauge.SetSpeed(c.uiTo, c.nAnimate);
        EXPECT_EQ(m_Gauge.nGetFanfareState(), c.nState);
        EXPECT_EQ(m_Gauge.nGetSpeed(), static_cast<int32_t>(c.uiTo));
        m_Gauge.Update(3000);
        m_Gauge.Update(3000);
    }
}

// Speed 0 hides the flow whatever the visibility; a speed shows it and scrolls it k plate widths in
// 2.4 s (k = 1 odd, 2 even).
TEST_F(SaihaiGaugeTest, TheFlowStrip)
{
    m_Gauge.SetVisible(1);
    m_Gauge.Update(16);
    EXPECT_FALSE(m_Gauge.rGetFlow().isVisible());
    m_Gauge.SetSpeed(3, 0);
    m_Gauge.SetVisible(1);
    EXPECT_TRUE(m_Gauge.rGetFlow().isVisible());
    const int32_t w = m_Gauge.rGetBase().rcGetArea().width;
    m_Gauge.Update(600);
    EXPECT_EQ(m_Gauge.nGetFlowScroll(), (1 * w * (16 + 600) / 2400) % w);
    m_Gauge.SetSpeed(4, 0);
    m_Gauge.Update(600);
    EXPECT_EQ(m_Gauge.nGetFlowScroll(), (2 * w * (16 + 1200) / 2400) % w);
    EXPECT_EQ(m_Gauge.rGetFlow().rcGetArea().x, 90 + m_Gauge.nGetFlowScroll());
    m_Gauge.SetSpeed(0, 0);
    m_Gauge.Update(16);
    EXPECT_FALSE(m_Gauge.rGetFlow().isVisible());
}

// The first 800 ms light all twelve pips (2488.. rising) though the side has 3 points; then the pips
// show the points again; the fanfare rows step 100 ms frames (a boundary takes the earlier frame); a
// 1,000 ms step ends the fanfare on the third update.
TEST_F(SaihaiGaugeTest, PipsRowsAndTheEnd)
{
    m_Gauge.SetCurrentPoint(3);
    EXPECT_EQ(nPipsShown(), 3);
    m_Gauge.SetSpeed(1, 1);
    struct SStep {
        uint32_t uiTo;
        int32_t nPips, nPipPart, nRow0, nRow1;
    };
    const SStep kSteps[] = {
        {100, 12, 2488, -1, -1},  {500, 12, 2488, 2430, -1}, {600, 12, 2489, 2430, 2436},
        {601, 12, 2490, 2431, 2436}, {800, 12, 2491, 2432, 2437}, {801, 3, 2483, 2433, 2438},
        {1100, 3, 2483, 2435, 2440}, {1101, 3, 2483, -1, 2441},
    };
    uint32_t now = 0;
    for (const SStep& s : kSteps) {
        SCOPED_TRACE(s.uiTo);
        m_Gauge.Update(s.uiTo - now);
        now = s.uiTo;
        EXPECT_EQ(nPipsShown(), s.nPips);
        EXPECT_EQ(m_Gauge.nGetPipPart(0), s.nPipPart);
        EXPECT_EQ(m_Gauge.rGetFanfare(0).isVisible(), s.nRow0 != -1);
        if (s.nRow0 != -1) {
            EXPECT_EQ(m_Gauge.nGetFanfarePart(0), s.nRow0);
        }
        EXPECT_EQ(m_Gauge.rGetFanfare(4).isVisible(), s.nRow1 != -1);
        if (s.nRow1 != -1) {
            EXPECT_EQ(m_Gauge.nGetFanfarePart(4), s.nRow1);
        }
    }
    // A 1,000 ms frame: 1,000, 2,000, then 3,000 > 2,000 ends it.
    m_Gauge.SetSpeed(0, 1);
    m_Gauge.Update(3000);
    m_Gauge.SetSpeed(1, 1);
    m_Gauge.Update(1000);
    m_Gauge.Update(1000);
    EXPECT_EQ(m_Gauge.nGetFanfareState(), CSaihaiGauge::kFanfareUp);
    m_Gauge.Update(1000);
    EXPECT_EQ(m_Gauge.nGetFanfareState(), CSaihaiGauge::kFanfareNone);
    EXPECT_EQ(m_Gauge.uiGetFanfareTimer(), 0u);
}

// The special sign stands in for the first speed sign; the other signs count the speed.
TEST_F(SaihaiGaugeTest, TheSpecialSign)
{
    m_Gauge.SetSpeed(3, 0);
    for (const uint32_t special : {0u, 1u}) {
        SCOPED_TRACE(special);
        m_Gauge.SetSpecial(special);
        m_Gauge.SetVisible(1);
        EXPECT_EQ(m_Gauge.rGetSign(0).isVisible(), special == 0);
        EXPECT_EQ(m_Gauge.rGetSpecialSign().isVisible(), special != 0);
        EXPECT_TRUE(m_Gauge.rGetSign(2).isVisible());
        EXPECT_FALSE(m_Gauge.rGetSign(3).isVisible());
        m_Gauge.SetSpeed(4, 1);
        EXPECT_EQ(m_Gauge.rGetSign(0).isVisible(), special == 0);
        EXPECT_TRUE(m_Gauge.rGetSign(3).isVisible());
        m_Gauge.SetSpeed(3, 0);
    }
    m_Gauge.SetVisible(0);
    EXPECT_FALSE(m_Gauge.rGetSpecialSign().isVisible());
    EXPECT_FALSE(m_Gauge.rGetBase().isVisible());
}

}  // namespace saihai_gauge_test
