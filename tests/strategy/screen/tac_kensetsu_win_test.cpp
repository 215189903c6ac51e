// The construction window: the enable rules at creation and after a re-target or keep-open, the rows
// sorted by base cost with equal costs in kind order, the narrations of a focused design, the push and
// the two cancels, the frozen panel, the panel's values, the plot offices' level cap and the
// information balloon that explains a design for the window's building slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/realm_fixture.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "support/test_heap.h"
#include "text/one_narration_view_manager.h"
#include "text/msg_args.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/image_list_btn.h"
#include "ui/lists/image_list_typed.h"
#include "ui/panes/balloon_info.h"

namespace tac_kensetsu_win_test {
namespace {

constexpr int32_t kForce = 0;
constexpr int32_t kDistrict = 0;
constexpr int32_t kCity = 5;
constexpr int32_t kSovereign = 10;
constexpr int32_t kHouse = kCity * 12;

TEST(TacKensetsuRuleTest, RulesAAndBAsATable)
{
    struct SCase {
        const char* pszName;
        int32_t nCost, nGold, nDesignKind, nSlotKind, nStatus, nSpan;
        bool bA, bB;
    };
    const SCase cases[] = {
        {"empty slot, gold equal to the cost", 100, 100, 2, -1, 1, 0, true, true},
        {"empty slot, one gold short", 101, 100, 2, -1, 1, 0, false, false},
        {"another kind beside a finished building", 50, 100, 3, 2, 1, 0, true, true},
        {"own kind finished, no extension, rich", 10, 1000, 2, 2, 1, 0, false, false},
        {"own kind finished, extension running, poor", 500, 0, 2, 2, 1, 3, true, false},
        {"own kind under construction, poor", 500, 0, 2, 2, 0, 0, true, false},
        {"own kind under construction, rich", 10, 1000, 2, 2, 0, 0, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CTacKensetsuWin::bRowEnabled(c.nCost, c.nGold, c.nDesignKind, c.nSlotKind, c.nStatus, c.nSpan, false),
                  c.bA);
        EXPECT_EQ(CTacKensetsuWin::bRowEnabled(c.nCost, c.nGold, c.nDesignKind, c.nSlotKind, c.nStatus, c.nSpan, true),
                  c.bB);
    }
}

TEST(TacKensetsuRuleTest, PlotOfficeLevelCapNeverDividesByZero)
{
    const int32_t cases[][3] = {{2, 10, 5}, {3, 10, 3}, {0, 10, 10}, {0, 0, 1}, {4, 0, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTacKensetsuWin::nCalcKeiryakufuLvCap(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
    }
}

class TacKensetsuWinTest : public realm_test::CRealmTest {
protected:
    // Level-1 base costs by kind: kinds 1 and 4 cost the same, as do 0 and 6.
    static constexpr int32_t kCost[8] = {300, 100, 500, 50, 100, 400, 300, 200};

    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetHouseDesignElement()->Bind();
        for (uint32_t d = 0; d < CHouseDesignElement::kCapacity; ++d) {
            SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(d);
            r->Set<SHouseDesignSaveData::kNumber>(static_cast<int32_t>(d));
            r->Set<SHouseDesignSaveData::kKind>(static_cast<int32_t>(d / 5));
            r->Set<SHouseDesignSaveData::kLevel>(static_cast<int32_t>(d % 5) + 1);
            r->Set<SHouseDesignSaveData::kKensetsuCost>(d % 5 == 0 ? kCost[d / 5] : 999);
        }
        AddRealm(kForce, kDistrict, kCity, kSovereign, true);
        Rebuild();
        pcDistrict(kDistrict)->SetGold(300);
        ClearCreatedMessages();
    }
    void TearDown() override
    {
        m_Win.Destroy();
        realm_test::CRealmTest::TearDown();
    }
    CHouse* pHouse() { return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(kHouse)); }
    // The slot: empty (kind -1), or a level-1 building of kind with a status and an extension span.
    void SetSlot(int32_t kind, int32_t status, int32_t span)
    {
        CHouse* house = pHouse();
        house->SetDesign(static_cast<EHouseDesign>(kind < 0 ? -1 : kind * 5));
        house->SetStatus(static_cast<EHouseStatus>(status));
        house->SetConstructCounter(span);
    }
    bool bCreate()
    {
        return m_Win.Create(104, 2158, pHouse(), pcCity(kCity), nullptr, m_Heap.pGet());
    }
    // The rows' kinds in order and their enable flags.
    std::vector<int32_t> Kinds() const
    {
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < m_Win.nGetRowNum(); ++i) {
            const auto* design = static_cast<const CHouseDesign*>(m_Win.rGetRow(i).pGetData());
            kinds.push_back(design != nullptr ? design->eGetKind() : -1);
        }
        return kinds;
    }
    bool bEnabledKind(int32_t kind) const
    {
        for (int32_t i = 0; i < m_Win.nGetRowNum(); ++i) {
            const auto* design = static_cast<const CHouseDesign*>(m_Win.rGetRow(i).pGetData());
            if (design != nullptr && design->eGetKind() == kind) {
                return m_Win.rGetRow(i).isSelectable();
            }
        }
        return false;
    }
    int32_t nRowOfKind(int32_t kind) const
    {
        for (int32_t i = 0; i < m_Win.nGetRowNum(); ++i) {
            const auto* design = static_cast<const CHouseDesign*>(m_Win.rGetRow(i).pGetData());
            if (design != nullptr && design->eGetKind() == kind) {
                return i;
            }
        }
        return -1;
    }
    static bool bCreated(int32_t message)
    {
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == static_cast<uint32_t>(message)) {
                return true;
            }
        }
        return false;
    }
    void Focus(int32_t row)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypeFocus;
        record.uiId = CImageListBase::kButtonIdBase + static_cast<uint32_t>(row);
        m_Win.EventHandle(record);
    }

    CTestHeap m_Heap{8u << 20};
    CTacKensetsuWin m_Win;
};

TEST_F(TacKensetsuWinTest, RowsSortedByBaseCostWithEqualCostsInKindOrder)
{
    SetSlot(-1, 1, 0);
    ASSERT_TRUE(bCreate());
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{3, 1, 4, 7, 0, 6, 5, 2}));
    // An empty slot: the gold rule alone (300 gold).
    for (int32_t kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(bEnabledKind(kind), kCost[kind] <= 300) << kind;
    }
    // After a keep-open the rows stand in kind order, whatever the costs.
    m_Win.KeepOpen();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TacKensetsuWinTest, OwnKindByRuleAAtCreationAndRuleBAfterwards)
{
    struct SCase {
        const char* pszName;
        int32_t nStatus, nSpan;
        bool bCreation, bAfter;
    };
    // Kind 2 costs 500, more than the district's 300 gold.
    const SCase cases[] = {
        {"under construction", 0, 0, true, false},
        {"extension running", 1, 2, true, false},
        {"finished", 1, 0, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetSlot(2, c.nStatus, c.nSpan);
        ASSERT_TRUE(bCreate());
        EXPECT_EQ(bEnabledKind(2), c.bCreation);
        m_Win.ResetOpen(pHouse());
        EXPECT_EQ(bEnabledKind(2), c.bAfter);
        EXPECT_EQ(m_Win.bUpdate(), 1);
        m_Win.Destroy();
        m_Win.KeepOpen();  // nothing breaks on a destroyed window
        m_Win.Destroy();
    }
}

TEST_F(TacKensetsuWinTest, FocusNarratesWhyADesignCannotBeChosen)
{
    struct SCase {
        const char* pszName;
        int32_t nSlotKind, nStatus, nGold, nFocusKind;
        int32_t nMessage;  // 0: no narration
    };
    const SCase cases[] = {
        {"gold equal to the cost", -1, 1, 300, 0, 0},
        {"one gold short", -1, 1, 299, 0, CTacKensetsuWin::kMsgCannotPay},
        {"own finished building, rich", 1, 1, 10000, 1, CTacKensetsuWin::kMsgBuilt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetSlot(c.nSlotKind, c.nStatus, 0);
        pcDistrict(kDistrict)->SetGold(c.nGold);
        ASSERT_TRUE(bCreate());
        ClearCreatedMessages();
        Focus(nRowOfKind(c.nFocusKind));
        EXPECT_EQ(bCreated(CTacKensetsuWin::kMsgCannotPay), c.nMessage == CTacKensetsuWin::kMsgCannotPay);
        EXPECT_EQ(bCreated(CTacKensetsuWin::kMsgBuilt), c.nMessage == CTacKensetsuWin::kMsgBuilt);
        EXPECT_EQ(m_Win.eGetShownDesign(), c.nFocusKind * 5);
        m_Win.Destroy();
    }
}

TEST_F(TacKensetsuWinTest, APushChoosesAnEnabledDesignAndEitherCancelChoosesNone)
{
    SetSlot(-1, 1, 0);
    ASSERT_TRUE(bCreate());
    SEventRecord push{};
    push.nType = SEventRecord::kTypePush;
    // A disabled row (kind 2 costs 500) chooses nothing and leaves the window open.
    m_Win.rRow(nRowOfKind(2)).SetSelected(true);
    m_Win.EventHandle(push);
    EXPECT_EQ(m_Win.eGetChosenDesign(), -1);
    EXPECT_EQ(m_Win.bUpdate(), 1);
    // An enabled row: decided, closed, requests cleared.
    m_Win.rRow(nRowOfKind(3)).SetSelected(true);
    m_Win.EventHandle(push);
    EXPECT_EQ(m_Win.eGetChosenDesign(), 15);
    EXPECT_EQ(m_Win.isDecided(), 1);
    EXPECT_EQ(m_Win.bUpdate(), 0);
    EXPECT_FALSE(m_Win.rGetRow(nRowOfKind(3)).isSelected());
    for (const bool mouse : {false, true}) {
        m_Win.KeepOpen();
        EXPECT_EQ(m_Win.bUpdate(), 1);
        if (mouse) {
            m_Win.OnMouseRightUp(nullptr);
        } else {
            m_Win.on_rd_up(nullptr);
        }
        EXPECT_EQ(m_Win.isDecided(), 0);
        EXPECT_EQ(m_Win.eGetChosenDesign(), -1);
        EXPECT_EQ(m_Win.bUpdate(), 0);
    }
}

TEST_F(TacKensetsuWinTest, AFrozenPanelIsNotRedrawn)
{
    SetSlot(-1, 1, 0);
    ASSERT_TRUE(bCreate());
    const int32_t drawn = m_Win.nGetPanelDrawCount();
    m_Win.SetDrawInfo(0);
    Focus(nRowOfKind(1));
    Focus(nRowOfKind(2));
    m_Win.KeepOpen();
    EXPECT_EQ(m_Win.nGetPanelDrawCount(), drawn);
    m_Win.SetDrawInfo(1);
    Focus(nRowOfKind(3));
    EXPECT_EQ(m_Win.nGetPanelDrawCount(), drawn + 1);
}

TEST_F(TacKensetsuWinTest, NoWindowWithoutTheCitysForceOrDistrict)
{
    pcCity(kCity)->SetDistrict(static_cast<EDistrict>(-1));
    EXPECT_FALSE(bCreate());
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The one-line narration bar, showing the city view's key guide, leaves the screen while the window
// is open and comes back at its own priority when the window is destroyed.
TEST_F(TacKensetsuWinTest, TheNarrationBarLeavesTheScreenWhileTheWindowIsOpen)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(m_Heap.pGet()));
    bar->SetKeyGuide("guide");
    ASSERT_TRUE(bar->isInManager());
    SetSlot(-1, 1, 0);
    ASSERT_TRUE(bCreate());
    EXPECT_FALSE(bar->isInManager());
    m_Win.Destroy();
    EXPECT_TRUE(bar->isInManager());
    EXPECT_EQ(bar->GetPriority(), 0xFFFFEu);
    EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
    bar->Destroy();
}

TEST_F(TacKensetsuWinTest, TheBalloonExplainsADesignForTheWindowsBuildingSlot)
{
    CBalloonInfoManager::Create(nullptr);  // no surface, but the slots and redraws are kept
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    ASSERT_NE(balloon, nullptr);
    SetSlot(-1, 1, 0);
    ASSERT_TRUE(bCreate());
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), pHouse());
    EXPECT_FALSE(balloon->isVisible());

    // A design button's balloon: the design, the city and the window's building.
    ASSERT_NE(m_Win.pcGetImageList(), nullptr);
    CImageListBtn* button = m_Win.pcGetImageList()->pcGetButton(0);
    ASSERT_NE(button, nullptr);
    button->UpdateBalloon();
    EXPECT_EQ(balloon->nGetType(), 18);
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_0), m_Win.rGetRow(0).pGetData());
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_1), pcCity(kCity));
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), pHouse());
    // The first button stands left of the balloons' region (x 359 to 890, y 0 to 551): the balloon,
    // 244 x 340, is pushed right to the region's edge and stays within its height.
    CNPOINT size;
    balloon->GetBalloonSize(size);
    ASSERT_EQ(size, CNPOINT(244, 340));
    const CREGION& anchor = balloon->rgGetAnchor();
    EXPECT_EQ(anchor.x, 359 + (244 - anchor.width) / 2);
    EXPECT_GE(anchor.y - 340, 0);
    EXPECT_LE(anchor.y, 551);

    // Re-targeted to another slot of the city: the balloon explains for that one.
    CHouse* other = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(kHouse + 1));
    m_Win.ResetOpen(other);
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), other);
    button->UpdateBalloon();
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), other);

    // Kept open: the same slot, but the balloon is drawn anew (the building may have changed).
    const uint32_t drawn = balloon->uiGetDrawCount();
    m_Win.KeepOpen();
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), other);
    EXPECT_GT(balloon->uiGetDrawCount(), drawn);

    balloon->Show();
    ASSERT_TRUE(balloon->isVisible());
    m_Win.Destroy();
    EXPECT_FALSE(balloon->isVisible());
    CBalloonInfoManager::Destroy();
}

}  // namespace
}  // namespace tac_kensetsu_win_test
