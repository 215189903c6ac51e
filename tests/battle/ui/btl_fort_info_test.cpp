// The fort and headquarters panels: the fort's mask from its effect words and the grid of its effect
// icons, a panel per fort kind, and the headquarters' numbers taken from the scene when shown.
#include "battle/ui/btl_fort_info.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/battle_fixture.h"

namespace btl_fort_info_test {

using battle_test::CBattleTest;

class BtlFortInfoTest : public CBattleTest {};

// Each effect word sets its bit; effect 0 only without the special fort's word, which sets 0x8000;
// effects 0, 2 and 6 sit in the grid cells (0, 0), (2, 0) and (0, 2).
TEST_F(BtlFortInfoTest, TheFortMaskAndTheIconGrid) {
    int32_t w[12] = {};
    EXPECT_EQ(CFortInfo::uiFortMask(w), 0u);
    const struct {
        int32_t nWord;
        uint32_t uiBit;
    } cases[] = {{0, 0x1}, {2, 0x2}, {7, 0x4}, {5, 0x8}, {6, 0x10}, {1, 0x20}, {3, 0x40}, {4, 0}, {8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nWord);
        int32_t words[12] = {};
        words[c.nWord] = 5;
        EXPECT_EQ(CFortInfo::uiFortMask(words), c.uiBit);
    }
    w[0] = 1;
    w[11] = 1;
    EXPECT_EQ(CFortInfo::uiFortMask(w), CFortInfo::kMaskSpecial) << "the special fort's word hides effect 0";
    EXPECT_EQ(CFortInfo::ptEffectCell(0), CNPOINT(0, 0));
    EXPECT_EQ(CFortInfo::ptEffectCell(2), CNPOINT(2, 0));
    EXPECT_EQ(CFortInfo::ptEffectCell(6), CNPOINT(0, 2));
}

// Every kind makes a hidden panel; a tactic formation's is 232 x 94 and moves where it is put.
TEST_F(BtlFortInfoTest, APanelPerFortKind) {
    for (int32_t kind : {0, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(kind);
        CFortInfo panel;
        ASSERT_TRUE(panel.bCreate(0x1000, m_Third.pGet(), kind & 1, static_cast<E_JINKYOUKA_TYPE>(kind), 0x45));
        EXPECT_FALSE(panel.rGetSprite().isVisible());
        if (kind < 6) {
            EXPECT_EQ(panel.ptGetAreaSize(), CNPOINT(232, 94));
        }
        panel.SetAreaPos(CNPOINT(300, 200));
        EXPECT_EQ(panel.rGetSprite().rcGetArea().x, 300);
        panel.SetVisible(1);
        EXPECT_TRUE(panel.rGetSprite().isVisible());
    }
    CFortInfo none;
    EXPECT_FALSE(none.bCreate(0x1000, nullptr, 0, static_cast<E_JINKYOUKA_TYPE>(0), 0));
}

// Showing the headquarters panel takes the side's reserve and wounded troops at that moment; they do
// not follow the scene while it stays shown.
TEST_F(BtlFortInfoTest, TheHeadquartersNumbersAreTakenWhenShown) {
    CBtlSceneManager::SInitParam param = Record(1200, 800, {0, 10});
    CreateScene(param, 0, 0);
    CHeadQurterInfo panel;
    ASSERT_TRUE(panel.bCreate(0x1000, m_Third.pGet(), 1, 0, 0x3000, 0));
    m_Scene.IncreaseHeadQuartersDamagedHeiryoku(40, 1);
    panel.SetVisible(1);
    EXPECT_EQ(panel.nGetReserveShown(), m_Scene.nGetYobihei(1));
    EXPECT_EQ(panel.nGetWoundedShown(), m_Scene.nGetHeadQuartersDamagedHeiryoku(1));
    const int32_t shown = panel.nGetReserveShown();
    m_Scene.SetYobihei(shown + 100, 1);
    EXPECT_EQ(panel.nGetReserveShown(), shown);
    panel.SetVisible(0);
    panel.SetVisible(1);
    EXPECT_EQ(panel.nGetReserveShown(), shown + 100);
}

}  // namespace btl_fort_info_test
