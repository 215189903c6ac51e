// The battle's banners: the queue (appended, put at the head, full at fifteen without touching the
// banner on screen), message banners shown newest first ahead of a waiting combo banner, a two-line
// conversation standing at the head twice and shown once, the wait while a cut-in runs, the duel banner
// once per battle in its one- and two-line forms, and a banner's slide, hold and end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/scene/combo_sprite_manager.h"

#include "battle/battle_fixture.h"

namespace combo_sprite_manager_test {

using battle_test::CBattleTest;

class ComboSpriteTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Banners.Init(m_Main.pGet());
    }
    void TearDown() override
    {
        m_Banners.Destroy();
        CBattleTest::TearDown();
    }
    // The slots shown, in order, over frames.
    std::vector<int32_t> Shown(int32_t frames)
    {
        std::vector<int32_t> out;
        int32_t last = -1;
        for (int32_t f = 0; f < frames; ++f) {
            m_Banners.Update();
            if (m_Banners.nGetCurrent() != last && m_Banners.nGetCurrent() >= 0) {
                out.push_back(m_Banners.nGetCurrent());
            }
            last = m_Banners.nGetCurrent();
        }
        return out;
    }
    CComboSpriteManager m_Banners;
};

TEST_F(ComboSpriteTest, TheQueueTakesFifteen)
{
    EXPECT_EQ(m_Banners.PopQueue(), -1);
    for (int32_t slot = 0; slot < CComboSpriteManager::kSlotNum; ++slot) {
        EXPECT_TRUE(m_Banners.PushQueue(slot));
    }
    EXPECT_FALSE(m_Banners.PushQueue(3));
    EXPECT_FALSE(m_Banners.PushQueueInterrupt(3));
    EXPECT_EQ(m_Banners.nGetQueued(), 15);
    EXPECT_EQ(m_Banners.PopQueue(), 0);
    EXPECT_TRUE(m_Banners.PushQueueInterrupt(9));
    EXPECT_EQ(m_Banners.PopQueue(), 9);
    EXPECT_EQ(m_Banners.PopQueue(), 1);
}

// Two messenger banners of one frame are shown newest first, both before the combo banner waiting in
// the queue; a full queue drops the newest banner and leaves the one on screen as it is.
TEST_F(ComboSpriteTest, MessagesGoFirstAndAFullQueueDropsTheNewest)
{
    ASSERT_TRUE(m_Banners.bSetCombo(0, nullptr, nullptr, 100, 98));
    m_Banners.PushQueue(0);
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(1));
    ASSERT_TRUE(m_Banners.bSetInfoFromMessenger(2));
    EXPECT_EQ(Shown(3 * CComboSpriteManager::kEndFrame), (std::vector<int32_t>{7, 6, 0}));
    EXPECT_FALSE(m_Banners.bSetMessangerMessage(-1));

    ASSERT_TRUE(m_Banners.bSetMessangerMessage(0));
    m_Banners.Update();
    const int32_t onScreen = m_Banners.nGetCurrent();
    ASSERT_GE(onScreen, 0);
    for (int32_t n = 0; n < CComboSpriteManager::kSlotNum; ++n) {
        m_Banners.PushQueue(1);
    }
    EXPECT_FALSE(m_Banners.PushQueueInterrupt(2));
    EXPECT_EQ(m_Banners.nGetCurrent(), onScreen);
    EXPECT_NE(m_Banners.pcGetLine(onScreen, 0), nullptr);
}

// A conversation stands at the head twice (once per line) and is shown once, with both its lines.
TEST_F(ComboSpriteTest, AConversationIsShownOnce)
{
    ASSERT_TRUE(m_Banners.bSetEventMessage(nullptr, 1, nullptr, 2));
    EXPECT_EQ(m_Banners.nGetQueued(), 2);
    EXPECT_EQ(m_Banners.nGetQueueAt(0), m_Banners.nGetQueueAt(1));
    const int32_t slot = m_Banners.nGetQueueAt(0);
    EXPECT_NE(m_Banners.pcGetLine(slot, 1), nullptr);
    EXPECT_EQ(Shown(2 * CComboSpriteManager::kEndFrame), std::vector<int32_t>{slot});
    EXPECT_EQ(m_Banners.pcGetLine(slot, 0), nullptr);
}

// While a cut-in is queued or plays, the banner waits.
TEST_F(ComboSpriteTest, BannersWaitForTheCutIns)
{
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(3));
    ASSERT_TRUE(m_Cutins.bCreate(m_Third.pGet()));
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 500);
    ASSERT_GT(m_Cutins.nGetQueuedCount(), 0);
    m_Banners.Update();
    EXPECT_EQ(m_Banners.nGetCurrent(), -1);
    // The wait runs out.
    for (int32_t f = 0; f < 60 && (m_Cutins.isActive() || m_Cutins.nGetQueuedCount() > 0); ++f) {
        m_Cutins.Update(16);
    }
    m_Cutins.Destroy();
    m_Banners.Update();
    EXPECT_GE(m_Banners.nGetCurrent(), 0);
}

// The duel banner: refused without a margin, one line for a draw or the loser alone, two otherwise;
// only the first duel of the battle gets one.
TEST_F(ComboSpriteTest, TheDuelBanner)
{
    struct SCase {
        int32_t nMargin;
        int32_t nDrawn;
        int32_t nLoserOnly;
        bool bMade;
        bool bSecondLine;
    };
    for (const SCase& c : {SCase{0, 0, 0, false, false}, SCase{0, 1, 0, true, false}, SCase{120, 0, 1, true, false},
                           SCase{250, 0, 0, true, true}}) {
        m_Banners.Destroy();
        m_Banners.Init(m_Main.pGet());
        const CSingleCombatResult result{{-1, -1, c.nMargin, 0}};
        EXPECT_EQ(m_Banners.bSetSingleCombatDirection(result, c.nDrawn, c.nLoserOnly), c.bMade) << c.nMargin;
        EXPECT_EQ(m_Banners.pcGetLine(CComboSpriteManager::kDuelSlot, 0) != nullptr, c.bMade);
        EXPECT_EQ(m_Banners.pcGetLine(CComboSpriteManager::kDuelSlot, 1) != nullptr, c.bSecondLine);
        if (c.bMade) {
            EXPECT_FALSE(m_Banners.bSetSingleCombatDirection(result, c.nDrawn, c.nLoserOnly));
        }
    }
}

// A message line slides in from 100 pixels to the left over 25 frames to rest fully opaque at the
// anchor, holds, fades from frame 204 and is gone at frame 234.
TEST_F(ComboSpriteTest, ABannersSlideHoldAndEnd)
{
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(0));
    m_Banners.Update();
    const int32_t slot = m_Banners.nGetCurrent();
    const CComboSprite* line = m_Banners.pcGetLine(slot, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rGetDrawParameter().rcDestination.x, CComboSpriteManager::kAnchorX - 100);
    m_Banners.Update();
    EXPECT_EQ(line->byGetAlpha(), 0);
    for (int32_t f = 1; f <= 24; ++f) {
        m_Banners.Update();
    }
    EXPECT_EQ(line->byGetAlpha(), 255);
    EXPECT_EQ(line->rGetDrawParameter().rcDestination.x, CComboSpriteManager::kAnchorX);
    for (int32_t f = 25; f <= CComboSpriteManager::kFadeFrame + 5; ++f) {
        m_Banners.Update();
    }
    EXPECT_LT(line->byGetAlpha(), 255);
    while (m_Banners.nGetCurrent() >= 0) {
        m_Banners.Update();
    }
    EXPECT_EQ(m_Banners.pcGetLine(slot, 0), nullptr);
}

}  // namespace combo_sprite_manager_test
