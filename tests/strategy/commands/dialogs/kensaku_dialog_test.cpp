// The proposal command's dialog driven by scripted pad input over the player's own district: the
// proposers' offers, the cards placed by their number, a card chosen and decided, and the plan's effect
// carried out (a transcript golden); the cards as the player sees them (a picture golden).
#include "strategy/commands/dialogs/kensaku_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/hisaku_points_support.h"
#include "support/screen/row_dividers.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace kensaku_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// Plan 5 buys food with gold; the player's force runs it with 5 months left and 500 points.
constexpr int32_t kPlan = 5;
constexpr int32_t kCity = 0;
constexpr int32_t kPoints = 500;

// The command dialogs' own groups of the cards besides the frames and buttons: the frame around the
// cards (parts 640 to 648), the card panel (583 to 591) and its separator line (577 to 579).
CCommandGlScreen::OwnGroups KensakuGroups() {
    const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
    CCommandGlScreen::OwnGroups own = CCommandGlScreen::FrameGroups();
    own.push_back({82, 315, 817, 1011, {}});
    own.push_back({65, 1853, 640, 648, nine});
    own.push_back({52, 391, 583, 591, {}});
    own.push_back({50, 401, 577, 579, {}});
    return own;
}

// The dialog of the record over the allocator, in the frame DoCommand gives it, with its decide and
// cancel buttons, added to the manager and opened; false when it could not be added.
bool bOpenWithButtons(CKensakuCmdDialog& dialog, ovra::IMemoryAllocator* heap, const SStrategyKensakuCmdParam& param) {
    SQuorDialogParam dialogParam = MakeParam(heap, 480, 417, 2);
    dialog.Initialize(dialogParam);
    dialog.SetParam(param);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    if (!dialog.bAddToManager()) {
        return false;
    }
    dialog.Open();
    return true;
}

class KensakuDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        hisaku_points_support::PutPlan(kPlan, HISAKU_TYPE_OWN, 50, 6, 7);
        CForce* force = pcForce(kPlayer);
        force->SetHisakuActive(static_cast<EHisaku>(kPlan));
        force->SetHisakuCounter(5);
        force->SetHisakuPoint(kPoints);
        SetParam(37, 80);
        SetParam(38, 50);
        SetParam(39, 20);
        SetParam(330, 50);
        // Officer 12 holds the plan's skill: he proposes the plan's own effect.
        Person(12).Skill(7, 1);
    }
    // A line whenever the modal dialog or its choice changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* dialog = dynamic_cast<const CKensakuCmdDialog*>(modal); dialog != nullptr) {
            now += ": cards";
            for (int32_t i = 0; i < CKensakuCmdDialog::kCardNum; ++i) {
                const CQuorNarButton* card = dialog->pcGetCard(i);
                now += card != nullptr ? " " + std::to_string(card->rcGetArea().x) : " -";
            }
            now += ", chosen " + std::to_string(dialog->nGetChosen()) + ", cost '" + dialog->strGetRowText(1, 1) +
                   "' left " + dialog->strGetRowText(1, 3);
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;
};

TEST_F(KensakuDialogTest, APlayersSessionChoosesACardAndCarriesOutThePlan) {
    CStrategyKensakuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(pcForce(kPlayer), static_cast<ECity>(kCity)));
    const SStrategyKensakuCmdParam offered = ctrl.rGetParam();
    ASSERT_GE(offered.nNum, 1);
    m_Screen.Start(kDialogGroups);
    const int32_t gold = pcDistrict(kPlayerDistrict)->nGetGold();
    const int32_t food = pcDistrict(kPlayerDistrict)->nGetFood();
    for (int32_t i = 0; i < offered.nNum; ++i) {
        m_Screen.Note("offered: officer " + std::to_string(offered.aePerson[i]) + " kind " +
                      std::to_string(offered.aeKind[i]) + " cost " + std::to_string(offered.anPoint[i]) + " chance " +
                      std::to_string(offered.anProb[i]));
    }
    m_Screen.EveryFrame([this] { NoteDialog(); });
    m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 1\npress A\nwait 4\n", [&] {
        ctrl.DoCommand(m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    const CForce* force = pcForce(kPlayer);
    m_Screen.Note("points " + std::to_string(kPoints) + " -> " + std::to_string(force->nGetHisakuPoint()) +
                  ", proposal made " + std::to_string(force->IsHisakuSearched() ? 1 : 0) + ", gold " +
                  std::to_string(gold) + " -> " + std::to_string(pcDistrict(kPlayerDistrict)->nGetGold()) +
                  ", food " + std::to_string(food) + " -> " + std::to_string(pcDistrict(kPlayerDistrict)->nGetFood()));
    EXPECT_TRUE(force->IsHisakuSearched()) << m_Screen.strLog();
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("kensaku_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Cancelling leaves the choice at -1: nothing is paid, the flag stays clear.
TEST_F(KensakuDialogTest, CancellingCommitsNothing) {
    CStrategyKensakuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(pcForce(kPlayer), static_cast<ECity>(kCity)));
    m_Screen.Start(kDialogGroups);
    m_Screen.Play("wait 2\npress B\nwait 4\n", [&] {
        ctrl.DoCommand(m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_FALSE(pcForce(kPlayer)->IsHisakuSearched());
    EXPECT_EQ(pcForce(kPlayer)->nGetHisakuPoint(), kPoints);
}

// The cards by their number, the dear card refused, Decide refused until a card is chosen, and the
// prospect symbols at their bounds.
TEST_F(KensakuDialogTest, CardsArePlacedByTheirNumberAndTheDearOnesCannotBePushed) {
    m_Screen.Start(kDialogGroups);
    struct SCase {
        int32_t num;
        std::vector<int32_t> xs;
    };
    for (const SCase& c : {SCase{1, {387}}, SCase{2, {247, 527}}, SCase{3, {107, 387, 677}}}) {
        SCOPED_TRACE(c.num);
        SStrategyKensakuCmdParam param;
        param.eCity = static_cast<ECity>(kCity);
        param.init();
        param.nNum = c.num;
        const int32_t officers[3] = {10, 12, 13};
        const int32_t probs[3] = {80, 79, 20};
        for (int32_t i = 0; i < c.num; ++i) {
            param.aePerson[i] = static_cast<EPerson>(officers[i]);
            param.aeKind[i] = static_cast<EKensakuKind>(i);
            param.anPoint[i] = i == 1 ? kPoints + 1 : 10;
            param.anProb[i] = probs[i];
            param.anPower[i] = i == 1 ? 3 : 0;
        }
        CKensakuCmdDialog dialog;
        ASSERT_TRUE(bOpenWithButtons(dialog, m_Screen.pHeap(), param));
        for (int32_t i = 0; i < c.num; ++i) {
            ASSERT_NE(dialog.pcGetCard(i), nullptr);
            EXPECT_EQ(dialog.pcGetCard(i)->rcGetArea().x, c.xs[static_cast<uint32_t>(i)]);
            EXPECT_EQ(dialog.pcGetCard(i)->isPushable() != 0, i != 1);
        }
        EXPECT_EQ(dialog.pcGetDecide()->isPushable(), 0);
        // The points row: "消費", no cost while no card is chosen, "残り" and every point left; the plan
        // row: the active plan and "期間" with its months.
        EXPECT_STREQ(dialog.strGetRowText(1, 0), "\x8f\xc1\x94\xef");
        EXPECT_STREQ(dialog.strGetRowText(1, 1), "");
        EXPECT_STREQ(dialog.strGetRowText(1, 2), "\x8e\x63\x82\xe8");
        EXPECT_EQ(dialog.strGetRowText(1, 3), std::to_string(kPoints));
        EXPECT_STREQ(dialog.strGetRowText(2, 0),
                     g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kPlan))->strGetName());
        EXPECT_STREQ(dialog.strGetRowText(2, 1), "\x8a\xfa\x8a\xd4\x35");
        // 80 reaches parameter 37; 79 only 38; 20 is parameter 39 itself, below 38.
        const char* const symbols[3] = {"\x81\x9d", "\x81\x9b", "\x81\xa2"};
        for (int32_t i = 0; i < c.num; ++i) {
            EXPECT_STREQ(dialog.strGetMikomi(i), symbols[i]);
        }
        ESkill skill;
        EXPECT_FALSE(dialog.bGetSkillByTokugi(KENSAKU_KIND_EXTRA, skill));
        SStrategyKensakuCmdParam out;
        dialog.GetParam(out);
        EXPECT_EQ(out.nSelect, -1);
        dialog.Close();
        dialog.bRemoveFromManager();
    }
}

TEST_F(KensakuDialogTest, TheCardsAsThePlayerSeesThem) {
    CStrategyKensakuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(pcForce(kPlayer), static_cast<ECity>(kCity)));
    CCommandGlScreen screen;
    screen.Start(KensakuGroups());
    {
        CKensakuCmdDialog dialog;
        ASSERT_TRUE(bOpenWithButtons(dialog, screen.pHeap(), ctrl.rGetParam()));
        EXPECT_TRUE(picture_golden::MatchesGolden("kensaku_dialog", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// A card the force cannot pay for stays in its place, darkened: its face (the id-coded face, a dark
// disc on a light ground) still shows under the dimming, where a dimming that drew nothing left the
// dialog's plain field.
TEST_F(KensakuDialogTest, ADearCardIsShownDarkenedInItsPlace) {
    CStrategyKensakuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(pcForce(kPlayer), static_cast<ECity>(kCity)));
    SStrategyKensakuCmdParam param = ctrl.rGetParam();
    ASSERT_EQ(param.nNum, 3);
    param.anPoint[1] = kPoints + 1;
    CCommandGlScreen screen;
    screen.Start(KensakuGroups());
    {
        CKensakuCmdDialog dialog;
        ASSERT_TRUE(bOpenWithButtons(dialog, screen.pHeap(), param));
        ASSERT_EQ(dialog.pcGetCard(1)->isPushable(), 0);
        const plat::SGx2Frame picture = screen.Picture();
        // The upper half of each card's face (half size: the dialog centred, its cards 62 below its
        // top at 121, the face inset by 3): the darkest and lightest grey in it.
        for (const int32_t x : {107, 387, 677}) {
            SCOPED_TRACE(x);
            int32_t darkest = 255 * 3;
            int32_t lightest = 0;
            for (uint32_t y = 93; y < 93 + 75; ++y) {
                for (uint32_t px = static_cast<uint32_t>(128 + x + 3) / 2; px < static_cast<uint32_t>(128 + x + 3) / 2 + 117;
                     ++px) {
                    const uint8_t* p = &picture.Pixels[(y * picture.uiWidth + px) * 4];
                    darkest = std::min(darkest, p[0] + p[1] + p[2]);
                    lightest = std::max(lightest, p[0] + p[1] + p[2]);
                }
            }
            EXPECT_GT(lightest - darkest, 120) << "the face shows on the card";
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// The points row (the cost, "残り" and the points left) and the plan row (the plan, then its months)
// over the player's parts: no text touches the divider before "残り" or before the months.
TEST_F(KensakuDialogTest, TheRowsTextsStandClearOfTheirDividers) {
    CStrategyKensakuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(pcForce(kPlayer), static_cast<ECity>(kCity)));
    CPlayerGlScreen screen;
    screen.Start();
    {
        SQuorDialogParam dialogParam = MakeParam(screen.pHeap(), 480, 417, 2);
        CKensakuCmdDialog dialog;
        dialog.Initialize(dialogParam);
        dialog.SetParam(ctrl.rGetParam());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        for (const int32_t r : {1, 2}) {
            SCOPED_TRACE("row " + std::to_string(r));
            ASSERT_NE(dialog.pcGetRow(r), nullptr);
            EXPECT_EQ(row_dividers::TextsTouchingDividers(*dialog.pcGetRow(r)), std::vector<std::string>{});
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace kensaku_dialog_test
