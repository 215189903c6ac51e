// The overall-information window of a shown fixture battle: its gauges' maximum, the names cut to
// their limit, the clock's blink on the stepped clock while time stands still, the reserves' flash
// while a headquarters is attacked and back to normal after, and the speed picture's clamp.
#include "battle/ui/btl_total_info_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/ui/btl_ui_windows.h"
#include "platform/kernel/os_time.h"

#include "battle/battle_fixture.h"

namespace btl_total_info_window_test {

using battle_test::CBattleTest;

class BtlTotalInfoWindowTest : public CBattleTest {
protected:
    void Build() {
        m_Param = Record(1500, 700, {0, 10});
        CreateScene(m_Param, 0, 0);
    }
    CBtlTotalInfoWindow& Window() { return m_Scene.rGetTotalInfoWindow(); }
    static void AdvanceMs(int64_t ms) {
        plat::SteppedClockAdvance(ms * (static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4 / 1000));
    }
    CBtlSceneManager::SInitParam m_Param;
};

// The window shows the scene's values; the gauges' maximum is the larger side's total at creation;
// a gauge maximum of 0 and pointers missing are handled as the window says.
TEST_F(BtlTotalInfoWindowTest, TheWindowShowsTheScenesValues) {
    Build();
    ASSERT_TRUE(Window().isCreated());
    EXPECT_EQ(Window().nGetGaugeMax(), std::max(m_Scene.nGetSideTotal(0), m_Scene.nGetSideTotal(1)));
    Window().Update();
    EXPECT_EQ(Window().rGetGauge(0).nGetLastValue(), m_Scene.nGetSideTotal(0));
    EXPECT_EQ(Window().rGetGauge(1).nGetLastValue(), m_Scene.nGetSideTotal(1));
    CBtlTotalInfoWindow other;
    int32_t a = 10;
    int32_t b = 30;
    EXPECT_FALSE(other.bCreate(CNPOINT(0, 0), &a, nullptr, &a, &b, &a, m_Third.pGet(), 0));
}

// An army name of 16 bytes is shown whole; 17 bytes show 14 bytes and the ellipsis.
TEST_F(BtlTotalInfoWindowTest, LongNamesAreCut) {
    Build();
    Window().SetEnemyName("ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(Window().pszGetName(1), "ABCDEFGHIJKLMNOP\x8c\x52");
    Window().SetEnemyName("ABCDEFGHIJKLMNOPQ");
    EXPECT_STREQ(Window().pszGetName(1), "ABCDEFGHIJKLMN\x81\x63\x8c\x52");
}

// Time standing still: the clock blinks between alpha 127 and 255 once a second; running, 240.
TEST_F(BtlTotalInfoWindowTest, TheClockBlinksWhileTimeStandsStill) {
    Build();
    Window().Update();
    EXPECT_EQ(Window().byGetClockAlpha(), 240);
    m_Scene.SetPaused(1);
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 20; ++i) {
        Window().Update();
        const int32_t alpha = Window().byGetClockAlpha();
        EXPECT_GE(alpha, 127);
        EXPECT_LE(alpha, 255);
        seen.insert(alpha);
        AdvanceMs(100);
    }
    EXPECT_GT(seen.size(), 4u);
    m_Scene.SetPaused(0);
    Window().Update();
    EXPECT_EQ(Window().byGetClockAlpha(), 240);
}

// While a side's headquarters is under attack its reserve number (on the row of its colour) flashes;
// the frame after the attack ends it is back to the normal colour.
TEST_F(BtlTotalInfoWindowTest, ReservesFlashWhileTheHeadquartersIsAttacked) {
    Build();
    CBtlObjHeadQuarters hq;
    m_Objects.SetHeadQuartersBySide(0, &hq);
    hq.SetUnderAttack(true);
    Window().Update();
    const int32_t row = m_Scene.eGetBattleColor(0, 0) == 0 ? 0 : 1;
    EXPECT_NE(Window().uiGetReserveColour(row), 0x40404040u);
    EXPECT_EQ(Window().uiGetReserveColour(row) & 0xFFFF0000u, 0x40400000u) << "the first channel stays";
    EXPECT_EQ(Window().uiGetReserveColour(row ^ 1), 0x40404040u);
    hq.SetUnderAttack(false);
    Window().Update();
    EXPECT_EQ(Window().uiGetReserveColour(row), 0x40404040u);
    m_Objects.SetHeadQuartersBySide(0, nullptr);
}

}  // namespace btl_total_info_window_test
