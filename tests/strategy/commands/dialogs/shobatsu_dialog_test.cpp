// The judgement command's dialog driven by scripted pad input over the player's own city: the captives'
// tab first, a captive chosen, the release asked and declined, asked again and accepted, and the commit
// (a transcript golden); the tabs by what the force holds, the fame previews, the front-line question; the
// dialog's picture; the judgement taken from the strategy screen's command bar by a force without
// captives: no caption, the subordinates' tab pressed and the captives' greyed, the player's picture.
#include "strategy/commands/dialogs/shobatsu_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "content_builder/sample_caption_pictures.h"
#include "gamedata/realm/force.h"
#include "support/content_messages.h"
#include "support/part_picture.h"
#include "support/screen/screen_test_harness.h"
#include "strategy/screen/tac_main_sub_cmd_table.h"
#include "support/text_golden.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace shobatsu_dialog_test {

using namespace command_dialog_fixture;
using part_picture::CPartPicture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kCity = 0;
constexpr int32_t kCaptive = 53;

class ShobatsuDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        // A captive of force 1 held in the player's city 0; fame moves 7 per execution, 3 per release.
        Person(kCaptive).Mibun(kMibunHoryo).District(kNeighbourDistrict).Location(kCity).Born(175).Abilities(50, 50, 50,
                                                                                                               50);
        RebuildAll();
        SetParam(50, 7);
        SetParam(51, 3);
        pcForce(kPlayer)->SetFaith(100);
    }
    // The judgement as the strategy screen's command bar gives it: its sub-command 27.
    static const tac_sub_cmd::SSubCommand* pcJudgement() { return tac_sub_cmd::pcGetSubCommand(27); }
    // The dialog over the judging city, added to the manager and open; false when it cannot be added.
    bool bOpen(CShobatsuCmdDialog& dialog) {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 347, 284, 0);
        dialog.Initialize(param);
        dialog.SetCity(static_cast<ECity>(kCity));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        if (!dialog.bAddToManager()) {
            return false;
        }
        dialog.Open();
        return true;
    }
    static void Shut(CShobatsuCmdDialog& dialog) {
        SParamPerson::ResetTabSets();
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    // A line whenever the modal dialog or its choice changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* dialog = dynamic_cast<const CShobatsuCmdDialog*>(modal); dialog != nullptr) {
            now += ": tab " + std::to_string(dialog->nGetTab()) + ", chosen " + std::to_string(dialog->nGetChosen()) +
                   ", fame executed " + std::to_string(dialog->nGetFameExecuted()) + " released " +
                   std::to_string(dialog->nGetFameReleased());
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;
};

TEST_F(ShobatsuDialogTest, APlayersSessionReleasesACaptive) {
    CStrategyShobatsuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(kCity)));
    m_Screen.Start(kDialogGroups);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    m_Screen.EveryFrame([this] { NoteDialog(); });
    m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 1\npress A\nwait 2\npress A\nwait 4\n", [&] {
        CStrategyShobatsuCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<ECity>(kCity));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note("captive status " + std::to_string(pcPerson(kCaptive)->eGetMibun()) + ", fame base 100 -> " +
                  std::to_string(pcForce(kPlayer)->nGetFaith()));
    EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), 103) << m_Screen.strLog();
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("shobatsu_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The tabs follow what the force holds; the previews move with the choice; nobody chosen: neither
// decision.
TEST_F(ShobatsuDialogTest, TheTabsAndThePreviews) {
    m_Screen.Start(kDialogGroups);
    CShobatsuCmdDialog dialog;
    ASSERT_TRUE(bOpen(dialog));
    EXPECT_EQ(dialog.nGetTab(), CShobatsuCmdDialog::kTabCaptives);
    // Captive 53 in city 0 and prisoner 52 in city 2 (the weaker first).
    EXPECT_EQ(dialog.nGetCaptiveCount(), 2);
    // Officers 12 to 15 and 18 of the player's cities; governor 11 and the transport's 16 and 17 not.
    EXPECT_EQ(dialog.nGetSubordinateCount(), 5);
    EXPECT_EQ(dialog.pcGetExecute()->isPushable(), 0);
    EXPECT_EQ(dialog.pcGetDecide()->isPushable(), 0);
    const int32_t fame = pcForce(kPlayer)->CalcMeisei();
    // The after-rows' values are coloured by their change from the fame now: 2 up, 1 down, 0 the same.
    const auto colour = [&](int32_t row) {
        return static_cast<int32_t>(dialog.pcGetRow(row)->rGetSlot(CParamView2::SPRITE_RIGHT).eColour);
    };
    dialog.SelectRow(0, true);
    EXPECT_EQ(dialog.nGetFameExecuted(), fame);
    EXPECT_EQ(dialog.nGetFameReleased(), fame + 3);
    EXPECT_EQ(colour(2), 0);
    EXPECT_EQ(colour(3), 2);
    EXPECT_EQ(dialog.pcGetExecute()->isPushable(), 1);
    dialog.ShowTab(CShobatsuCmdDialog::kTabSubordinates);
    EXPECT_EQ(dialog.nGetChosen(), 0);
    dialog.SwitchAllSelect();
    EXPECT_EQ(dialog.nGetChosen(), 5);
    EXPECT_EQ(dialog.nGetFameExecuted(), fame + 5 * 7);
    EXPECT_EQ(dialog.nGetFameReleased(), fame);
    EXPECT_EQ(colour(2), 2);
    EXPECT_EQ(colour(3), 0);
    // A fame change per execution below 0: the row goes down.
    SetParam(50, -20);
    dialog.SwitchAllSelect();
    dialog.SwitchAllSelect();
    EXPECT_LT(dialog.nGetFameExecuted(), fame);
    EXPECT_EQ(colour(2), 1);
    EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), 100);
    // The shown tab's full list opens on the command set with that tab's related tab first.
    EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(officer_list_tabs::Seen([&] { dialog.ShowInfoList(); }), 26));
    dialog.ShowTab(CShobatsuCmdDialog::kTabCaptives);
    EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(officer_list_tabs::Seen([&] { dialog.ShowInfoList(); }), 25));
    Shut(dialog);
}

// The release question says in the player's English what befalls the chosen: captives are set free,
// subordinates banished (the program's own word for it, Japanese, stays beside it).
TEST_F(ShobatsuDialogTest, TheReleaseQuestionSaysWhatBefallsTheChosen) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    m_Screen.Start(kDialogGroups);
    CShobatsuCmdDialog dialog;
    ASSERT_TRUE(bOpen(dialog));
    struct SCase {
        int32_t nTab;
        bool bAll;  // every row chosen, else the first
        const char* pszShown;
    };
    const SCase cases[] = {
        {CShobatsuCmdDialog::kTabCaptives, false, "Set the chosen captive free?"},
        {CShobatsuCmdDialog::kTabCaptives, true, "Set the 2 chosen captives free?"},
        {CShobatsuCmdDialog::kTabSubordinates, false, "Banish the chosen officer?"},
        {CShobatsuCmdDialog::kTabSubordinates, true, "Banish the 5 chosen officers?"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszShown);
        dialog.ShowTab(c.nTab);
        if (c.bAll) {
            dialog.SwitchAllSelect();
        } else {
            dialog.SelectRow(0, true);
        }
        ClearCreatedMessages();
        yes_no_script::PushAnswer(false);
        dialog.EnterDecideButton();
        const SCreatedMessage* asked = pGetCreatedMessage(0);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->args.uiGetMessageNumber(), 10615u);
        EXPECT_EQ(content.strShown(asked), c.pszShown);
    }
    Shut(dialog);
}

// The judgement dialog as the player sees it over the player's city: its rows, the captives' tab, the
// officer list with a captive chosen, the explanation line under the list and the bottom line.
TEST_F(ShobatsuDialogTest, TheJudgementDialogPicture) {
    CCommandGlScreen::OwnGroups own = CCommandGlScreen::DialogGroups();
    own.push_back({50, 401, 577, 579, {}});
    CCommandGlScreen screen;
    screen.Start(own);
    {
        SQuorDialogParam param = MakeParam(screen.pHeap(), 347, 284, 0);
        CShobatsuCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetCity(static_cast<ECity>(kCity));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        dialog.SelectRow(0, true);
        EXPECT_TRUE(picture_golden::MatchesGolden("shobatsu_dialog", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// The judgement as the strategy screen's command bar gives it (its sub-command 27, on the seat city) to
// a force that holds no captives: the dialog is titled; it shows the subordinates, their tab
// pressed and the captives' tab greyed (neither pushable), and the execute button greyed while nobody
// is chosen. The player's golden shows it so.
TEST_F(ShobatsuDialogTest, WithoutCaptivesTheJudgementShowsThePressedSubordinatesTabUnderItsTitle) {
    for (const int32_t officer : {kCaptive, kPrisoner}) {
        Person(officer).Mibun(kMibunGeneki).District(kNeighbourDistrict);
    }
    RebuildAll();
    const tac_sub_cmd::SSubCommand* judge = pcJudgement();
    ASSERT_NE(judge, nullptr);
    const int32_t city = tac_sub_cmd::nSubCommandArgument(*judge, static_cast<ECity>(kCity));
    ASSERT_TRUE(judge->pfnIsDo(city));
    struct SSeen {
        bool bOpen = false;
        int32_t nCaption = 0;
        int32_t nTab = -1;
        int32_t nCaptives = -1;
        int32_t nSubordinates = -1;
        int32_t anTabPart[2] = {};
        int32_t anTabPushable[2] = {-1, -1};
        int32_t nExecutePart = 0;
    };
    static SSeen s_Seen;
    s_Seen = {};
    const auto shown = [](const CQuorStrButton* button) {
        return button != nullptr ? static_cast<int32_t>(button->eGetStatePart(button->eGetState())) : -1;
    };
    CPlayerGlScreen screen;
    screen.Start();
    const plat::SGx2Frame picture = screen.SteppedPicture(
        12, 11, [&] { judge->pfnDo(screen.pHeap(), nullptr, city); },
        [&] {
            const auto* dialog = dynamic_cast<const CShobatsuCmdDialog*>(g_WindowSystem.pGetModalView());
            if (dialog == nullptr) {
                return;
            }
            s_Seen.bOpen = true;
            s_Seen.nCaption = static_cast<int32_t>(dialog->eGetCaption());
            s_Seen.nTab = dialog->nGetTab();
            s_Seen.nCaptives = dialog->nGetCaptiveCount();
            s_Seen.nSubordinates = dialog->nGetSubordinateCount();
            for (int32_t tab = 0; tab < 2; ++tab) {
                s_Seen.anTabPart[tab] = shown(dialog->pcGetTab(tab));
                s_Seen.anTabPushable[tab] = dialog->pcGetTab(tab) != nullptr ? dialog->pcGetTab(tab)->isPushable() : -1;
            }
            s_Seen.nExecutePart = shown(dialog->pcGetExecute());
        });
    screen.Stop();
    ASSERT_TRUE(s_Seen.bOpen) << "the judgement dialog never opened";
    // The caption plate is titled: the caption is one the player's set letters.
    EXPECT_NE(content_builder::pcSampleCaptionTitle(s_Seen.nCaption, content_builder::EPartLook::PLAYER), nullptr)
        << s_Seen.nCaption;
    EXPECT_EQ(s_Seen.nTab, CShobatsuCmdDialog::kTabSubordinates);
    EXPECT_EQ(s_Seen.nCaptives, 0);
    EXPECT_GT(s_Seen.nSubordinates, 0);
    // The tabs' families begin at 315 (captives) and 339 (subordinates), the execute button's at 739:
    // each normal, focused, pushed and off three parts apart.
    EXPECT_EQ(s_Seen.anTabPushable[CShobatsuCmdDialog::kTabCaptives], 0);
    EXPECT_EQ(s_Seen.anTabPart[CShobatsuCmdDialog::kTabCaptives], 315 + 9) << "the captives' tab is not greyed";
    EXPECT_EQ(s_Seen.anTabPart[CShobatsuCmdDialog::kTabSubordinates], 339 + 6) << "the subordinates' tab is not pressed";
    EXPECT_EQ(s_Seen.nExecutePart, 739 + 9) << "the execute button is not greyed";
    EXPECT_TRUE(picture_golden::MatchesGolden("judgement_without_captives_player", picture));
}

// The judgement opened through the strategy screen's sub-command draws the standard dialogs' usual
// background (the sample's group 153 under the program's table) over its whole window: the screen's
// corners and its sides beside the dialog show that picture, opaque, not what lies behind the dialog.
TEST_F(ShobatsuDialogTest, TheJudgementsWindowIsTheDialogsBackgroundPicture) {
    RebuildAll();
    const tac_sub_cmd::SSubCommand* judge = pcJudgement();
    ASSERT_NE(judge, nullptr);
    const int32_t city = tac_sub_cmd::nSubCommandArgument(*judge, static_cast<ECity>(kCity));
    ASSERT_TRUE(judge->pfnIsDo(city));
    static bool s_bOpen;
    s_bOpen = false;
    CCommandGlScreen screen;
    screen.Start();
    const plat::SGx2Frame picture = screen.SteppedPicture(
        12, 11, [&] { judge->pfnDo(screen.pHeap(), nullptr, city); },
        [] { s_bOpen = dynamic_cast<const CShobatsuCmdDialog*>(g_WindowSystem.pGetModalView()) != nullptr; });
    screen.Stop();
    ASSERT_TRUE(s_bOpen) << "the judgement dialog never opened";
    // Half size: the window is the whole 1280 x 720 screen, the dialog's contents 1,024 wide in its
    // middle.
    const CPartPicture parts = CPartPicture::FromFrame(picture, CREGION(0, 0, 640, 360));
    const struct {
        int32_t x;
        int32_t y;
    } places[] = {{6, 6}, {633, 6}, {6, 180}, {633, 180}, {6, 353}, {633, 353}, {40, 300}};
    for (const auto& at : places) {
        EXPECT_TRUE(parts.bShows(at.x, at.y, 3044)) << at.x << "," << at.y << " shows " << parts.nAt(at.x, at.y);
    }
}

}  // namespace shobatsu_dialog_test
