// The reward command's dialog driven by scripted pad input over the player's own district: an
// officer chosen, an item of the store bestowed and one of his taken back, the preview of war and
// loyalty, the reward committed and a second dialog cancelled (a transcript golden); the officers a
// force without store items offers.
#include "strategy/commands/dialogs/houbi_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "params/param_item.h"
#include "rules/quorfunc.h"
#include "strategy/ai/ai_item_support.h"
#include "support/screen/meeting_areas.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/balloon_info.h"

namespace houbi_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kCity = 0;
constexpr int32_t kOfficer = 12;
constexpr int32_t kEffectWar = 1;

class HoubiDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        for (int32_t n = 0; n < CItem::kItemNum; ++n) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(n), static_cast<EForce>(-1), static_cast<EPerson>(-1), 0);
        }
    }
    static void Item(int32_t n, int32_t value, int32_t worth, int32_t force, int32_t officer, int32_t skill = -1) {
        ai_item_support::PlaceItem(n, kEffectWar, skill, worth, force, officer);
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SItemSaveData::kNumber>(n);
        r->Set<SItemSaveData::kEffectValue>(value);
    }
    // The dialog over the test's city with its decide and cancel buttons, entered into the view manager
    // and opened; the parameters it was made with.
    SQuorDialogParam OpenDialog(CHoubiCmdDialog& dialog) {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 528, 465, -1);
        dialog.Initialize(param);
        dialog.SetCity(static_cast<ECity>(kCity));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        EXPECT_TRUE(dialog.bAddToManager());
        dialog.Open();
        return param;
    }
    // A line whenever the modal dialog, its officer, tab or preview changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* dialog = dynamic_cast<const CHoubiCmdDialog*>(modal); dialog != nullptr) {
            const CPerson* p = dialog->pcGetCurrent();
            now += ": officers " + std::to_string(dialog->nGetOfficerCount()) + ", officer " +
                   (p != nullptr ? std::to_string(p->eGetNumber()) : std::string("-")) + ", tab " +
                   std::to_string(dialog->nGetTab()) + ", items " + std::to_string(dialog->nGetItemCount(0)) + "/" +
                   std::to_string(dialog->nGetItemCount(1)) + ", war after " +
                   std::to_string(dialog->nGetAbilityAfter(1)) + ", loyalty change " +
                   std::to_string(dialog->nGetChuuseiUp()) + ", reaction " + std::to_string(dialog->nGetReaction()) +
                   ", badges changed";
            for (int32_t n = 0; n < CHoubiCmdDialog::kSkillNum; ++n) {
                now += dialog->bBadgeChanged(n) ? " " + std::to_string(n) + ":" + std::to_string(dialog->nGetBadge(n))
                                                : "";
            }
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;
};

TEST_F(HoubiDialogTest, APlayersSessionBestowsAndTakesBackAndTheOfficerReports) {
    // The store holds a war item of 5 (worth 10) that grants skill 3; the officer holds one of 8
    // (worth 4) that grants skill 5, which he has from no other source.
    Item(1, 5, 10, kPlayer, -1, 3);
    Item(2, 8, 4, -1, kOfficer, 5);
    CStrategyHoubiCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(kCity)));
    const int32_t loyalty = pcPerson(kOfficer)->nGetChuuseiBase();
    m_Screen.Start(kDialogGroups);
    m_Screen.EveryFrame([this] { NoteDialog(); });
    const std::string script =
        // The first officer chosen, down to the give tab and its list, the store item chosen.
        "wait 2\npress A\nwait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\n"
        // Up to the tabs, over to the take tab, down to its list, his item chosen; down to Decide.
        "press UP\nwait 1\npress RIGHT\nwait 1\npress A\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\n"
        "press DOWN\nwait 1\npress A\nwait 4\n"
        // The next dialog is cancelled.
        "press B\nwait 4\n";
    m_Screen.Play(script, [&] {
        CStrategyHoubiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    const CItem* given = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(1));
    const CItem* taken = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(2));
    m_Screen.Note("loyalty " + std::to_string(loyalty) + " -> " +
                  std::to_string(pcPerson(kOfficer)->nGetChuuseiBase()) + ", item 1 owner " +
                  std::to_string(given->eGetOwner()) + ", item 2 owner " + std::to_string(taken->eGetOwner()) +
                  " force " + std::to_string(taken->eGetForce()));
    EXPECT_EQ(given->eGetOwner(), kOfficer) << m_Screen.strLog();
    EXPECT_EQ(taken->eGetOwner(), -1);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("houbi_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The pulse of the changed badges: a triangle over 1.6 s from 40 to 88 in even steps.
TEST(HoubiPulseTest, TheChangedBadgesPulseOverATriangleOfEvenLevels) {
    const std::pair<uint32_t, int32_t> cases[] = {{0, 40},   {400, 64},  {799, 86}, {800, 88},
                                                  {1200, 64}, {1600, 40}, {2400, 88}};
    for (const auto& [ms, level] : cases) {
        EXPECT_EQ(CHoubiCmdDialog::nPulseLevel(ms), level) << ms;
    }
}

// Without store items only officers who hold an item are offered, and the give tab cannot be pushed.
TEST_F(HoubiDialogTest, AForceWithoutStoreItemsOffersOnlyItsHolders) {
    Item(2, 8, 4, -1, kOfficer);
    m_Screen.Start(kDialogGroups);
    CHoubiCmdDialog dialog;
    OpenDialog(dialog);
    ASSERT_EQ(dialog.nGetOfficerCount(), 1);
    EXPECT_EQ(dialog.eGetOfficer(0), kOfficer);
    // No officer yet: both tabs and Decide refused.
    EXPECT_EQ(dialog.pcGetTab(0)->isPushable(), 0);
    EXPECT_EQ(dialog.pcGetTab(1)->isPushable(), 0);
    EXPECT_EQ(dialog.pcGetDecide()->isPushable(), 0);
    dialog.Close();
    dialog.bRemoveFromManager();
}

// The list buttons (a push from the dialog's id + 8,192 or + 8,193) and the list gesture (kind 17
// with bit 4, the list under the focus) open the full officer list (kind 78) or the shown tab's items
// (kind 61); the officer answered there becomes the current one. Other pushes and pans open nothing.
TEST_F(HoubiDialogTest, TheListButtonsAndTheListGestureOpenTheFullLists) {
    Item(1, 5, 10, kPlayer, -1);
    Item(2, 8, 4, -1, kOfficer);
    m_Screen.Start(kDialogGroups);
    static std::string s_strKinds;
    s_strKinds.clear();
    // An officer list not opened on the command set with the rewards' related tab first, or an item
    // list not on the item catalogue's first set, is marked "!".
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        const bool officers = call.eKind == static_cast<EDataKind>(78);
        const bool columns = officers ? officer_list_tabs::bOnRelatedTab(
                                            {1, call.pTabs, call.pTabs != nullptr ? call.pTabs[0].pnColumns : nullptr}, 22)
                                      : call.pTabs != nullptr && call.pTabs == SParamItem::pGetTabSet(1);
        s_strKinds += " " + std::to_string(static_cast<int32_t>(call.eKind)) + (columns ? "" : "!");
        *result = list_run_log::nAnswerList(call, 0);
        return true;
    });
    CHoubiCmdDialog dialog;
    const SQuorDialogParam param = OpenDialog(dialog);
    ASSERT_GT(dialog.nGetOfficerCount(), 0);
    const uint32_t id = param.uiDialogId;
    const auto send = [&](int32_t kind, uint32_t word) {
        SEventRecord record{kind, word};
        dialog.EventHandle(record);
    };
    send(SEventRecord::kTypePush, id + 8191);
    send(SEventRecord::kTypePan, 0);
    EXPECT_EQ(s_strKinds, "");
    EXPECT_EQ(dialog.pcGetCurrent(), nullptr);
    // The officer list's button: the first row answered becomes the officer.
    send(SEventRecord::kTypePush, id + CHoubiCmdDialog::kOfficerListBtnOffset);
    EXPECT_EQ(s_strKinds, " 78");
    ASSERT_NE(dialog.pcGetCurrent(), nullptr);
    EXPECT_EQ(dialog.pcGetCurrent()->eGetNumber(), dialog.eGetOfficer(0));
    // The item lists' button: the shown tab's items, the first chosen, so Decide can be pushed.
    send(SEventRecord::kTypePush, id + CHoubiCmdDialog::kItemListBtnOffset);
    EXPECT_EQ(s_strKinds, " 78 61");
    EXPECT_EQ(dialog.pcGetDecide()->isPushable(), 1);
    // The gesture opens the list under the focus: none over Cancel, the officers over their list.
    g_WindowSystem.SetFocusView(dialog.pcGetCancel(), 0);
    send(SEventRecord::kTypePan, CHoubiCmdDialog::kListGestureBit);
    EXPECT_EQ(s_strKinds, " 78 61");
    g_WindowSystem.SetFocusView(dialog.pcGetPersonList(), 0);
    send(SEventRecord::kTypePan, CHoubiCmdDialog::kListGestureBit);
    EXPECT_EQ(s_strKinds, " 78 61 78");
    list_run_log::SetListAnswer(nullptr);
    dialog.Close();
    dialog.bRemoveFromManager();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The officers' faces (the list's strip with its margins) stay clear of the ability rows and the skill
// badges that stand from x 838.
TEST_F(HoubiDialogTest, TheOfficersFacesStayLeftOfTheAbilityRows) {
    Item(1, 5, 10, kPlayer, -1);
    m_Screen.Start(kDialogGroups);
    CHoubiCmdDialog dialog;
    OpenDialog(dialog);
    ASSERT_NE(dialog.pcGetPersonList(), nullptr);
    const CREGION& list = dialog.pcGetPersonList()->rcGetArea();
    EXPECT_LE(list.x + list.width, 838);
    dialog.Close();
    dialog.bRemoveFromManager();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// With an officer chosen, the item list (five store items, more than it shows at once) stands clear of
// the ability, loyalty, longer-life and sure-retreat rows, the skill badges and the separator right of
// it, and of the counts' rows above it.
TEST_F(HoubiDialogTest, TheItemListStandsClearOfTheRowsAndBadges) {
    using meeting_areas::SNamedArea;
    for (int32_t n = 1; n <= 5; ++n) {
        Item(n, 5, 10, kPlayer, -1);
    }
    m_Screen.Start(kDialogGroups);
    std::vector<std::string> meeting;
    bool seen = false;
    m_Screen.EveryFrame([&] {
        const auto* dialog = dynamic_cast<const CHoubiCmdDialog*>(g_WindowSystem.pGetModalView());
        if (seen || dialog == nullptr || dialog->pcGetItemList(0) == nullptr) {
            return;
        }
        seen = true;
        std::vector<SNamedArea> areas{{"item list", dialog->pcGetItemList(0)->rcGetArea()}};
        for (int32_t r = 2; r < CHoubiCmdDialog::kRowNum; ++r) {
            areas.push_back({"row " + std::to_string(r), dialog->pcGetRow(r)->rcGetArea()});
        }
        for (int32_t n = 0; n < CHoubiCmdDialog::kSkillNum; ++n) {
            areas.push_back({"badge " + std::to_string(n), dialog->pcGetBadgeView(n)->rcGetArea()});
        }
        areas.push_back({"separator", dialog->pcGetSeparator()->rcGetArea()});
        for (const std::string& pair : meeting_areas::MeetingPairs(areas)) {
            if (pair.rfind("item list", 0) == 0) {
                meeting.push_back(pair);
            }
        }
    });
    // The first officer chosen: his item lists are built; then the dialog is cancelled.
    m_Screen.Play("wait 2\npress A\nwait 2\npress B\nwait 4\n", [&] {
        CStrategyHoubiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(seen) << "the item list was shown";
    EXPECT_EQ(meeting, std::vector<std::string>{});
}

// Each row's label slot holds its label whole in the rows' 20-dot letters: "対象武将", "寿命延長" and
// "退却確実" four letters, the others two (row 1, the item area's heading, is lettered over its whole
// plate). A slot too narrow breaks the label onto a second line under the plate. Each value ends 8 or
// more inside its plate's right edge, clear of the rim (the counts and the abilities stood against it).
TEST_F(HoubiDialogTest, EachRowsLabelSlotHoldsItsLabelWholeAndItsValueClearOfTheRim) {
    m_Screen.Start(kDialogGroups);
    CHoubiCmdDialog dialog;
    OpenDialog(dialog);
    constexpr int32_t kLetters[CHoubiCmdDialog::kRowNum] = {4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4};
    for (int32_t r = 0; r < CHoubiCmdDialog::kRowNum; ++r) {
        ASSERT_NE(dialog.pcGetRow(r), nullptr) << r;
        EXPECT_GE(dialog.pcGetRow(r)->rGetSlot(CParamView2::SPRITE_LEFT).nWidth, kLetters[r] * 20) << "row " << r;
        if (const CParamView2::SSlot& value = dialog.pcGetRow(r)->rGetSlot(CParamView2::SPRITE_RIGHT); value.nWidth > 0) {
            EXPECT_LE(value.x + value.nWidth, dialog.pcGetRow(r)->rcGetArea().width - 8) << "row " << r;
        }
    }
    dialog.Close();
    dialog.bRemoveFromManager();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The skill badges are views of ids 16,384 + n: the focus on one shows the shared balloon over it with
// the skill; losing the focus hides it. The two list guides, the separator and the badges show and
// hide with the dialog.
TEST_F(HoubiDialogTest, AFocusedSkillBadgeShowsItsBalloonAndTheGuidesFollowTheDialog) {
    Item(2, 8, 4, -1, kOfficer);
    m_Screen.Start(kDialogGroups);
    ASSERT_TRUE(CBalloonInfoManager::Create(m_Screen.pHeap()));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    ASSERT_NE(balloon, nullptr);
    CHoubiCmdDialog dialog;
    OpenDialog(dialog);
    for (int32_t n = 0; n < CHoubiCmdDialog::kSkillNum; ++n) {
        ASSERT_NE(dialog.pcGetBadgeView(n), nullptr) << n;
        EXPECT_EQ(dialog.pcGetBadgeView(n)->uiGetId(), CHoubiCmdDialog::kBadgeIdBase + static_cast<uint32_t>(n));
    }
    // Skill 6 stands in row 1, column 2 of the grid.
    g_WindowSystem.SetFocusView(dialog.pcGetBadgeView(6), 0);
    EXPECT_EQ(balloon->isVisible(), true);
    EXPECT_EQ(balloon->nGetType(), 15);
    const CNPOINT at = dialog.pcGetBadgeView(6)->ptGetAreaPosAbs();
    EXPECT_EQ(balloon->rcGetTargetRegion().x, at.x);
    EXPECT_EQ(balloon->rcGetTargetRegion().y, at.y);
    EXPECT_EQ(dialog.pcGetBadgeView(6)->rcGetArea().x, 838 + 2 * 46);
    EXPECT_EQ(dialog.pcGetBadgeView(6)->rcGetArea().y, 182 + 30);
    g_WindowSystem.SetFocusView(dialog.pcGetCancel(), 0);
    EXPECT_EQ(balloon->isVisible(), false);
    // The guides and the separator at their places, shown and hidden with the dialog.
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_NE(dialog.pcGetGuide(i), nullptr);
        EXPECT_EQ(dialog.pcGetGuide(i)->rcGetArea().x, 697);
        EXPECT_EQ(dialog.pcGetGuide(i)->rcGetArea().y, i == 0 ? 18 : 237);
    }
    ASSERT_NE(dialog.pcGetSeparator(), nullptr);
    EXPECT_EQ(dialog.pcGetSeparator()->rcGetArea().x, 823);
    EXPECT_EQ(dialog.pcGetSeparator()->rcGetArea().height, 394);
    dialog.SetVisible(0);
    EXPECT_FALSE(dialog.pcGetGuide(1)->isRequestedVisible());
    EXPECT_FALSE(dialog.pcGetSeparator()->isVisible());
    EXPECT_FALSE(dialog.pcGetBadgeView(0)->isVisible());
    dialog.SetVisible(1);
    EXPECT_TRUE(dialog.pcGetGuide(1)->isRequestedVisible());
    EXPECT_TRUE(dialog.pcGetSeparator()->isVisible());
    dialog.Close();
    dialog.bRemoveFromManager();
    CBalloonInfoManager::Destroy();
}

}  // namespace houbi_dialog_test
