// The production dialog driven by scripted pad input over the realm, opened through the command's own
// run as the city screen starts it: the tab of the first arm that can be produced, an officer picked
// from the image list, the decision and its commit (a transcript golden); a cancel commits nothing; the
// decide button stays disabled for the production already running; a production broken off early asks
// first, and "no" keeps the dialog open; and the dialog's picture on the gl backend.
#include "strategy/commands/dialogs/haizoku_seizou_cmd_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_person.h"
#include "rules/quorfunc_produce.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/cmd_action_seizou.h"
#include "strategy/turn/cmd_manager.h"
#include "support/content_messages.h"
#include "support/text_golden.h"
#include "text/str_enum_text.h"
#include "ui/framework/text_area_base.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/group_button.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_kinds.h"
#include "text/one_narration_view_manager.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace seizou_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kWorkshopSlot = 3;
constexpr int32_t kWorkshopKind = 3;
constexpr int32_t kHeavy = 2;
constexpr int32_t kWorker = 12;

class SeizouDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        SetParam(147, 0);
        SetParam(909, 0);
        // The arms' spans (3 to 9 months) and the intelligence that takes a month off.
        const int32_t spans[][2] = {{311, 4}, {312, 5}, {780, 3}, {781, 6}, {782, 7}, {783, 8}, {784, 9}, {313, 70}};
        for (const auto& s : spans) {
            SetParam(s[0], s[1]);
        }
        Slots(0, kWorkshopSlot + 1);
        PutHouse(0, kWorkshopSlot, kWorkshopKind, 2);
    }
    static CHouse* pcWorkshop() { return pcHouse(0, kWorkshopSlot); }
    static EHouse eWorkshop() { return pcWorkshop()->eGetNumber(); }
    // Officer p produces the arm at the workshop, his counter at counter.
    static CActionUnit* Producing(int32_t p, int32_t arm, int32_t counter) {
        CActionUnit* unit = CStraegySeizouCmdAction::ExecuteCommand(
            SStrategySeizouCmdParam{pcPerson(p), static_cast<EHeisou>(arm), eWorkshop()});
        EXPECT_NE(unit, nullptr);
        if (unit != nullptr) {
            unit->SetCounter(counter);
        }
        return unit;
    }
    // The dialog made as the command makes it over the workshop, with its decide and cancel buttons,
    // ready to open.
    static void Prepare(CHaizokuSeizouCmdDialog& dialog, ovra::IMemoryAllocator* heap) {
        SQuorDialogParam param = MakeParam(heap, 418, 355, 0);
        dialog.Initialize(param);
        dialog.SetHouse(eWorkshop());
        dialog.SetSpecialHeisou(CStrategyHaizokuSeizouCmdCtrl::eGetSpecialHeisou(static_cast<ECity>(0)));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    }
    // The dialog while it is the modal view.
    static CHaizokuSeizouCmdDialog* pcOpen() {
        return dynamic_cast<CHaizokuSeizouCmdDialog*>(g_WindowSystem.pGetModalView());
    }
    void RunCommand(const std::string& script) {
        m_Screen.EveryFrame([this] { NoteDialog(); });
        m_Screen.Play(script, [&] {
            CStrategyHaizokuSeizouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), eWorkshop());
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
    }
    // A line whenever the open dialog's tab or chosen officer changes.
    void NoteDialog() {
        const CHaizokuSeizouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        const std::string line = "dialog: tab " + std::to_string(dialog->nGetTab()) + " of " +
                                 std::to_string(dialog->nGetTabCount()) + ", chosen " +
                                 std::to_string(dialog->eGetChosen()) + ", producing " +
                                 dialog->strGetPaneValue(14) + " in " + dialog->strGetPaneValue(15) + " months";
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    std::string m_strLast;
};

// The player's session: the heavy-armour tab opens first, the first candidate is picked and the
// decision commits his production with his span; the transcript ends with the journal entry and the
// workshop's new unit.
TEST_F(SeizouDialogTest, APlayersSessionCommitsTheChosenProduction) {
    m_Screen.Start(kDialogGroups);
    const int32_t gold = pcDistrict(kPlayerDistrict)->nGetGold();
    RunCommand("wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 4\n");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuSeizouCmdCtrl::PostProcess"), 1u);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    const CActionUnit* unit = pcWorkshop()->pGetWorkActionUnit();
    ASSERT_NE(unit, nullptr);
    int32_t spans[quorfunc::kProduceArmNum] = {};
    quorfunc::CalcSpanToProduce(spans, pcWorkshop()->eGetWorker());
    EXPECT_EQ(unit->nGetTarget(), kHeavy);
    EXPECT_EQ(unit->nGetCounter(), spans[kHeavy]);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), gold);
    m_Screen.Note("workshop " + std::to_string(eWorkshop()) + ": worker " +
                  std::to_string(pcWorkshop()->eGetWorker()) + ", unit command " +
                  std::to_string(unit->eGetCommand()) + " arm " + std::to_string(unit->nGetTarget()) + " counter " +
                  std::to_string(unit->nGetCounter()) + "; gold " +
                  std::to_string(pcDistrict(kPlayerDistrict)->nGetGold() - gold));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("seizou_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// B, and a pick followed by B, commit nothing and leave the workshop as it was.
TEST_F(SeizouDialogTest, ACancelCommitsNothing) {
    m_Screen.Start(kDialogGroups);
    for (const char* script : {"wait 2\npress B\nwait 2\n", "wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress B\nwait 2\n"}) {
        SCOPED_TRACE(script);
        RunCommand(script);
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
        EXPECT_EQ(pcWorkshop()->pGetWorkActionUnit(), nullptr);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The worker already producing heavy armour: his tab opens, he is chosen, and the decide button is
// disabled; choosing nobody else and deciding is impossible until something changes. Another officer
// picked while the batch is young asks 10509 first: "no" keeps the dialog, "yes" commits.
TEST_F(SeizouDialogTest, TheRunningProductionAndItsEarlyChange) {
    m_Screen.Start(kDialogGroups);
    Producing(kWorker, kHeavy, 0);
    bool disabled = false;
    m_Screen.EveryFrame([&] {
        if (const CHaizokuSeizouCmdDialog* dialog = pcOpen(); dialog != nullptr && dialog->pcGetDecide() != nullptr) {
            disabled = disabled || (dialog->eGetChosen() == kWorker && !dialog->pcGetDecide()->isPushable());
        }
    });
    m_Screen.Play("wait 3\npress B\nwait 2\n", [&] {
        CStrategyHaizokuSeizouCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, eWorkshop());
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);

    // The worker's batch has only begun (counter 0): another officer asks 10509.
    yes_no_script::Clear();
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    RunCommand(
        "wait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n"
        "press A\nwait 4\n");
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    ASSERT_EQ(g_CommitJournal.uiGetCount(), 1u);
    EXPECT_NE(pcWorkshop()->eGetWorker(), kWorker);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The candidates' list (L2) opens on the command set with the production's related tab first.
TEST_F(SeizouDialogTest, TheCandidatesListOpensWithTheProductionsColumns) {
    m_Screen.Start(kDialogGroups);
    {
        CHaizokuSeizouCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 418, 355, 0);
        dialog.Initialize(param);
        dialog.SetHouse(eWorkshop());
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen([&] { dialog.ShowInfoList(); });
        EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(seen, 5));
        dialog.Close();
    }
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A city without a special arm shows three tabs in a 490-pixel group; with one, four in 650 pixels,
// the fourth named after the arm and standing for it.
TEST_F(SeizouDialogTest, TheSpecialArmAddsAFourthTab) {
    m_Screen.Start(kDialogGroups);
    for (const int32_t special : {-1, 4}) {
        SCOPED_TRACE(special);
        CHaizokuSeizouCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 418, 355, 0);
        dialog.Initialize(param);
        dialog.SetHouse(eWorkshop());
        dialog.SetSpecialHeisou(static_cast<EHeisou>(special));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        const int32_t tabs = special < 0 ? 3 : 4;
        EXPECT_EQ(dialog.nGetTabCount(), tabs);
        ASSERT_NE(dialog.pcGetTabGroup(), nullptr);
        EXPECT_EQ(dialog.pcGetTabGroup()->rcGetArea().width, special < 0 ? 490 : 650);
        EXPECT_EQ(dialog.pcGetTab(3) != nullptr, special >= 0);
        EXPECT_EQ(dialog.eGetSelectHeisou(3), special);
        if (special >= 0) {
            EXPECT_STREQ(dialog.pcGetTab(3)->pszGetString(), str::strGetHeisou(static_cast<EHeisou>(special)));
        }
        dialog.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A tab whose arm's stores are full says so in the player's English, naming the arm by its number
// beside the program's own word for it.
TEST_F(SeizouDialogTest, AFullStoreNamesItsArmInEnglish) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    m_Screen.Start(kDialogGroups);
    // The siege engines open with their technology (rams from level 1, catapults from 3).
    pcForce(kPlayer)->SetTechnologyLevel(9, 3);
    const char* const kEnglish[] = {"battering rams", "catapults", "heavy armour", "large shields",
                                    "tiger armour", "chariots", "repeating crossbows"};
    std::vector<int32_t> arms;
    {
        CHaizokuSeizouCmdDialog probe;
        SQuorDialogParam probeParam = MakeParam(m_Screen.pHeap(), 418, 355, 0);
        probe.Initialize(probeParam);
        probe.SetHouse(eWorkshop());
        probe.Open();
        for (int32_t i = 0; i < probe.nGetTabCount(); ++i) {
            arms.push_back(probe.eGetSelectHeisou(i));
        }
        probe.Close();
    }
    for (const int32_t arm : arms) {
        SCOPED_TRACE(arm);
        ASSERT_TRUE(arm >= 0 && arm < 7);
        CCity* city = pcCity(0);
        int32_t capacity = 0;
        const int32_t before = city->nGetHeisouNum(static_cast<EHeisou>(arm), nullptr, nullptr, &capacity);
        city->SetHeisouNum(static_cast<EHeisou>(arm), capacity);
        ClearCreatedMessages();
        CHaizokuSeizouCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 418, 355, 0);
        dialog.Initialize(param);
        dialog.SetHouse(eWorkshop());
        dialog.Open();
        std::vector<std::string> told;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == 10508u) {
                told.push_back(content.strShown(m));
            }
        }
        EXPECT_EQ(told, std::vector<std::string>{"The stores of " + std::string(kEnglish[arm]) + " are full."});
        dialog.Close();
        city->SetHeisouNum(static_cast<EHeisou>(arm), before);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The worker's young batch released with nobody chosen asks 10510: "no" keeps the dialog open, "yes"
// commits the release, which leaves the workshop without work.
TEST_F(SeizouDialogTest, ReleasingAYoungBatchAsksFirst) {
    m_Screen.Start(kDialogGroups);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Producing(kWorker, kHeavy, 0);
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(yes);
        RunCommand(yes ? "wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\n"
                       : "wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\npress B\nwait 2\n");
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u) << m_Screen.strLog();
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10510);
        EXPECT_EQ(g_CommitJournal.uiGetCount(), yes ? 1u : 0u);
        EXPECT_EQ(pcWorkshop()->pGetWorkActionUnit() == nullptr, yes);
        if (!yes) {
            g_CmdManager.Clear(pcPerson(kWorker));
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// After the command's dialog, decided or cancelled, the pointer cursor, the focus view and the
// narration bar are as they were: a shown cursor at its place, a hidden one hidden, and a bar out of the
// sprite manager stays out although the dialog drew its key guide.
TEST_F(SeizouDialogTest, TheScreenIsGivenBackAsItWas) {
    m_Screen.Start(kDialogGroups);
    CView focused(77, 10, CREGION(0, 0, 10, 10), nullptr, m_Screen.pHeap());
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(m_Screen.pHeap()));
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->Create(m_Screen.pHeap()));
    const CNPOINT at(300, 200);
    const CREGION range(0, 0, 1024, 576);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        g_WindowSystem.SetFocusView(&focused, 0);
        g_CommitJournal.Clear();
        bar->SetKeyGuide("guide");
        bar->SetOneNarration("narration");
        if (shown) {
            bar->bAddToManager(0x12345, 0);
            cursor->InitializeMouseCursor(&at, &range);
        } else {
            bar->bRemoveFromManager();
            cursor->Destroy();
        }
        RunCommand(!shown ? "wait 2\npress B\nwait 2\n"
                          : "wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 4\n");
        EXPECT_EQ(g_CommitJournal.uiGetCount(), shown ? 1u : 0u);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focused);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
        EXPECT_STREQ(bar->pszGetOneNarration(), "narration");
        EXPECT_EQ(bar->isInManager(), shown);
        EXPECT_EQ(cursor->isShown(), shown);
        if (shown) {
            EXPECT_EQ(cursor->ptGetCursorPos().x, at.x);
            EXPECT_EQ(cursor->ptGetCursorPos().y, at.y);
        }
    }
    cursor->Destroy();
    g_WindowSystem.SetFocusView(nullptr, 1);
    bar->Destroy();
    focused.Destroy();
}

// The dialog as a new player sees it, through the gl backend with the synthetic font: three tabs on
// their base, the stocks, the production heading, the worker producing heavy armour on his card (face
// frame, face, name plate) with his block, the candidates' image list and the divider.
TEST_F(SeizouDialogTest, ThePicture) {
    CCommandGlScreen screen;
    // The dialogs' groups, the divider's and the name plate's.
    CCommandGlScreen::OwnGroups groups = CCommandGlScreen::DialogGroups();
    groups.push_back({50, 401, 577, 579, {}});
    groups.push_back({52, 391, 583, 591, {}});
    screen.Start(groups);
    Producing(kWorker, kHeavy, 1);
    {
        CHaizokuSeizouCmdDialog dialog;
        Prepare(dialog, screen.pHeap());
        dialog.Open();
        EXPECT_EQ(dialog.nGetTabCount(), 3);
        EXPECT_GT(dialog.nGetCandidateCount(), 0);
        EXPECT_NE(dialog.pcGetWorkerCard(), nullptr);
        EXPECT_STREQ(dialog.strGetPaneValue(9), str::strGetHeisou(static_cast<EHeisou>(kHeavy)));
        // The candidates show the design's related ability and the markers of its skills below 20.
        const CHouseDesign* design = pcWorkshop()->pGetDesign();
        ASSERT_NE(design, nullptr);
        ASSERT_NE(dialog.pcGetImageList(), nullptr);
        EXPECT_EQ(dialog.pcGetImageList()->pnGetColumnsA()[0],
                  SParamPerson::eGetParamType(static_cast<EParamPerson>(design->nGetKanrenParam())));
        std::vector<int32_t> markers;
        for (const int32_t skill : {design->eGetSkill(0), design->eGetSkill(1)}) {
            if (skill >= 0 && skill < 20) {
                markers.push_back(116 + skill);
            }
        }
        markers.resize(2, -1);
        EXPECT_EQ(std::vector<int32_t>(dialog.pcGetImageList()->pnGetColumnsB(),
                                       dialog.pcGetImageList()->pnGetColumnsB() + 2),
                  markers);
        EXPECT_TRUE(picture_golden::MatchesGolden("seizou_dialog", screen.Picture()));
        dialog.Close();
    }
    screen.Stop();
}

}  // namespace seizou_dialog_test

namespace seizou_dialog_test {

// The dialog as the player's set and the built content's letters draw it, for an idle workshop (the
// city's soldiers five digits) and for one whose worker produces heavy armour: every shown plate, tab,
// the key guide, the image list, the worker's card and its caption stand apart; each shown pane holds
// its caption and its value whole (the letters' feet inside the plate, neither cut at the side); no
// plate shows with nothing on it; the caption "現配属" always stands over the card's frame, so that it
// never floats over an empty place.
class PlayersSeizouScreen : public CPlayerGlScreen {
public:
    PlayersSeizouScreen() { m_FontContent = QUOR_BUILT_CONTENT_DIR; }
};

TEST_F(SeizouDialogTest, ThePlayersDialogHoldsEveryTextOnAPlateOfItsOwn) {
    using meeting_areas::SNamedArea;
    constexpr int32_t kFont = 20;
    constexpr int32_t kCell = 10;  // a half-width letter of the 20-dot font
    pcCity(0)->SetSoldier(20000);
    struct SCase {
        const char* pszName;
        bool bWorker;
        const char* pszGolden;
    };
    const SCase cases[] = {{"an idle workshop", false, "seizou_idle_player"},
                           {"heavy armour in production", true, "seizou_producing_player"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bWorker) {
            Producing(kWorker, kHeavy, 1);
        }
        PlayersSeizouScreen screen;
        screen.Start();
        {
            CHaizokuSeizouCmdDialog dialog;
            Prepare(dialog, screen.pHeap());
            ASSERT_TRUE(dialog.bAddToManager());
            dialog.Open();
            const CREGION& base = dialog.rcGetBaseRegion();
            const auto inDialog = [&base](const CREGION& r) {
                return CREGION(base.x + r.x, base.y + r.y, r.width, r.height);
            };
            std::vector<SNamedArea> areas;
            for (int32_t i = 0; i < CHaizokuSeizouCmdDialog::kPaneNum; ++i) {
                const CParamView2* pane = dialog.pcGetPane(i);
                ASSERT_NE(pane, nullptr) << i;
                const std::string name = "pane " + std::to_string(i);
                const std::string label = dialog.strGetPaneLabel(i);
                const std::string value = dialog.strGetPaneValue(i);
                if (label.empty() && value.empty()) {
                    EXPECT_FALSE(pane->isVisible()) << name << ": an empty plate is shown";
                    continue;
                }
                ASSERT_TRUE(pane->isVisible()) << name;
                const CREGION area = rgOnScreen(*pane);
                areas.push_back({name, area});
                const CParamView2::SLayoutParam& layout = pane->rGetLayout();
                EXPECT_GE(area.height, pane->nGetTextOffsetY() + kFont + 2) << name << ": the letters' feet are cut";
                EXPECT_GE(layout.nCaptionWidth, CTextAreaBase::nStrLen(label.c_str()) * kCell)
                    << name << ": caption \"" << label << "\" cut";
                EXPECT_GE(layout.nValueWidth, CTextAreaBase::nStrLen(value.c_str()) * kCell)
                    << name << ": value \"" << value << "\" cut";
                EXPECT_LE(layout.nValueX + layout.nValueWidth, area.width) << name;
            }
            for (int32_t t = 0; t < dialog.nGetTabCount(); ++t) {
                areas.push_back({"tab " + std::to_string(t), rgOnScreen(*dialog.pcGetTab(t))});
            }
            ASSERT_NE(dialog.pcGetImageList(), nullptr);
            areas.push_back({"image list", rgOnScreen(*dialog.pcGetImageList())});
            areas.push_back({"key guide", inDialog(CREGION(892, 173, 108, 36))});
            const CImageSprite* card = dialog.pcGetWorkerCard();
            ASSERT_NE(card, nullptr) << "no card under the caption";
            EXPECT_TRUE(card->isInManager());
            const CREGION frame = inDialog(CREGION(65, 210, 110, 125));
            EXPECT_EQ(rgOnScreen(*card).x, frame.x);
            EXPECT_EQ(rgOnScreen(*card).y, frame.y);
            // The caption's three letters, centred over the frame and just above it.
            const CREGION caption(frame.x + (frame.width - 3 * 2 * kCell) / 2, frame.y - 21, 3 * 2 * kCell, kFont);
            areas.push_back({"caption", caption});
            areas.push_back({"card", frame});
            EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
            EXPECT_EQ(std::string(dialog.strGetPaneValue(5)), "20000");
            EXPECT_EQ(std::string(dialog.strGetPaneValue(7)).empty(), !c.bWorker);
            EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, screen.Picture()));
            dialog.Close();
            dialog.bRemoveFromManager();
        }
        screen.Stop();
    }
}

}  // namespace seizou_dialog_test
