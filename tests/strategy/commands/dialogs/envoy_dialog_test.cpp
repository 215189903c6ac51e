// The two envoy dialogs driven by scripted pad input over the realm: a diplomacy session and a
// foreign-tribe session from city 0 that choose the first target and the first envoy and decide
// (transcript goldens with the commit and the envoy's unit; the tribes' explanation once a game); the
// decide button's refusals 5001 and 5004; and the question 10297 before an envoy leaves a front-line
// city with its last officer, "no" keeping the dialog open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "ui/lists/image_list_kinds.h"
#include "officer_list_tabs.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/gaikou_cmd_dialog.h"
#include "strategy/commands/dialogs/iminzoku_cmd_dialog.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/text_golden.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

namespace envoy_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// The two envoy commands, each opened from the player's city 0.
struct SEnvoyCommand {
    const char* pszName;
    void (*pfnRun)(ovra::IMemoryAllocator*);
};
const SEnvoyCommand kEnvoyCommands[] = {
    {"diplomacy",
     [](ovra::IMemoryAllocator* heap) { CStrategyGaikouCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); }},
    {"tribes",
     [](ovra::IMemoryAllocator* heap) { CStrategyIminzokuCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); }},
};

class EnvoyDialogTest : public CCommandDialogTest {
protected:
    // The command run on the screen and left with B; the frame hook set before it is cleared after.
    void PlayLeftWithB(const SEnvoyCommand& command) {
        m_Screen.Play("wait 4\npress B\nwait 4\n", [&] {
            command.pfnRun(m_Screen.pHeap());
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
    }
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
    }
    static CEnvoyCmdDialog* pcOpen() { return dynamic_cast<CEnvoyCmdDialog*>(g_WindowSystem.pGetModalView()); }
    // The open dialog's targets (by leader) and candidates with their choices, the turns view and the
    // decide button, when they changed.
    void NoteDialog() {
        CEnvoyCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        std::string line = "dialog: targets";
        for (int32_t i = 0; i < dialog->nGetTargetNum(); ++i) {
            line += " " + std::to_string(dialog->eGetTargetLeader(i)) +
                    (dialog->pGetTargetRows()[i].isSelected() ? "+" : "");
        }
        line += ", envoys";
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            line += " " + std::to_string(dialog->eGetCandidate(i)) +
                    (dialog->pGetPersonRows()[i].isSelected() ? "+" : "");
        }
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        line += std::string(", decide ") + (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    // The envoy's diplomacy unit: command, city, target, turns, purpose, supply kind and second city.
    static std::string strUnit(int32_t envoy) {
        const CActionUnit* unit = pcPerson(envoy)->pGetLocationActionUnit();
        if (unit == nullptr) {
            return "unit of " + std::to_string(envoy) + ": none";
        }
        return "unit of " + std::to_string(envoy) + ": command " + std::to_string(unit->eGetCommand()) + ", city " +
               std::to_string(unit->eGetCity()) + " -> " + std::to_string(unit->nGetTarget()) + " in " +
               std::to_string(unit->nGetCounter()) + ", purpose " + std::to_string(unit->eGetGaikouPurpose()) +
               ", supply " + std::to_string(unit->eGetSupplyKind()) + ", second city " +
               std::to_string(unit->eGetSecondCity());
    }
    // Runs command's dialog from city with script, noting each frame; the envoy chosen last.
    template <class FRun>
    int32_t nSession(const char* script, FRun run) {
        int32_t envoy = -1;
        m_Screen.EveryFrame([&] {
            NoteDialog();
            if (const CEnvoyCmdDialog* dialog = pcOpen(); dialog != nullptr && dialog->pcGetEnvoy() != nullptr) {
                envoy = dialog->pcGetEnvoy()->eGetNumber();
            }
        });
        m_Screen.Play(script, [&] {
            run();
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
        return envoy;
    }
    std::string m_strLast;
};

constexpr const char* kChooseAndDecide = "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\n";

TEST_F(EnvoyDialogTest, ADiplomacySessionSendsTheEnvoy) {
    m_Screen.Start(kDialogGroups);
    const int32_t envoy = nSession(kChooseAndDecide, [&] {
        CStrategyGaikouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
    });
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyGaikouCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    EXPECT_EQ(entry->anField[0], envoy);
    EXPECT_EQ(entry->anField[1], 0);
    EXPECT_GE(entry->anField[3], 1);
    EXPECT_EQ(pcPerson(envoy)->pGetLocationActionUnit()->eGetGaikouPurpose(), -1);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note(strUnit(envoy));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("gaikou_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The tribes' explanation comes with the first dialog only; the envoy leaves for the tribe chosen.
TEST_F(EnvoyDialogTest, AForeignTribeSessionSendsTheEnvoyAndExplainsOnce) {
    m_Screen.Start(kDialogGroups);
    g_GameData.SetSenryakuKaisetsu2(2, 0);
    const int32_t envoy = nSession(kChooseAndDecide, [&] {
        CStrategyIminzokuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
    });
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyIminzokuCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    EXPECT_NE(g_GameData.IsSenryakuKaisetsu2(2), 0);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note(strUnit(envoy));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("iminzoku_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());

    mes_transcript::Clear();
    nSession("wait 2\npress B\nwait 4\n", [&] {
        CStrategyIminzokuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
    });
    EXPECT_EQ(strTold().find("11439"), std::string::npos) << strTold();
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyIminzokuCmdCtrl::PostProcess"), 1u);
}

// The value plates stand clear of the decide button: in each dialog, every frame it is open, no
// parameter view's area on the screen meets the button's.
TEST_F(EnvoyDialogTest, NoValuePlateStandsOverTheDecideButton) {
    m_Screen.Start(kDialogGroups);
    g_GameData.SetSenryakuKaisetsu2(2, 0);
    for (const SEnvoyCommand& c : kEnvoyCommands) {
        SCOPED_TRACE(c.pszName);
        int32_t frames = 0;
        std::vector<std::string> overlaps;
        m_Screen.EveryFrame([&] {
            const CEnvoyCmdDialog* dialog = pcOpen();
            const CQuorStrNarButton* decide = dialog != nullptr ? dialog->pcGetDecide() : nullptr;
            if (decide == nullptr) {
                return;
            }
            ++frames;
            std::vector<const CParamView2*> rows;
            for (int32_t i = 0; dialog->pcGetView(i) != nullptr; ++i) {
                rows.push_back(dialog->pcGetView(i));
            }
            const CREGION button = rgOnScreen(*decide);
            for (const CParamView2* row : rows) {
                const CREGION plate = rgOnScreen(*row);
                if (plate.x < button.x + button.width && button.x < plate.x + plate.width &&
                    plate.y < button.y + button.height && button.y < plate.y + plate.height) {
                    overlaps.push_back(std::to_string(plate.x) + "," + std::to_string(plate.y) + " " +
                                       std::to_string(plate.width) + "x" + std::to_string(plate.height));
                }
            }
            EXPECT_GE(rows.size(), 6u);
        });
        PlayLeftWithB(c);
        EXPECT_GT(frames, 0);
        EXPECT_TRUE(overlaps.empty()) << overlaps.front();
    }
}

// The focus frame of each image list lies on the list's panel: the focus piece's layout is the list's
// own area (the list sizes its panel by the cards it shows, not by the place it was given).
TEST_F(EnvoyDialogTest, TheListsFocusFrameLiesOnTheirPanels) {
    m_Screen.Start(kDialogGroups);
    g_GameData.SetSenryakuKaisetsu2(2, 0);
    for (const SEnvoyCommand& c : kEnvoyCommands) {
        SCOPED_TRACE(c.pszName);
        int32_t checked = 0;
        std::vector<std::string> misplaced;
        m_Screen.EveryFrame([&] {
            const CEnvoyCmdDialog* dialog = pcOpen();
            if (dialog == nullptr) {
                return;
            }
            for (const CView* list : {static_cast<const CView*>(dialog->pcGetTargetList()),
                                      static_cast<const CView*>(dialog->pcGetPersonList())}) {
                if (list == nullptr) {
                    continue;
                }
                for (int32_t i = 0; i < dialog->nGetFocusCount(); ++i) {
                    const S_FOCUSDATA& piece = dialog->rGetFocusData(i);
                    if (piece.pView != list || piece.pLayout == nullptr) {
                        continue;
                    }
                    ++checked;
                    const CREGION& area = list->rcGetArea();
                    const LayoutHelper::SLayout& frame = *piece.pLayout;
                    if (frame.x != area.x || frame.y != area.y || frame.width != area.width ||
                        frame.height != area.height) {
                        misplaced.push_back("frame " + std::to_string(frame.width) + "x" +
                                            std::to_string(frame.height) + " over a panel of " +
                                            std::to_string(area.width) + "x" + std::to_string(area.height));
                    }
                }
            }
        });
        PlayLeftWithB(c);
        EXPECT_GT(checked, 0);
        EXPECT_TRUE(misplaced.empty()) << misplaced.front();
    }
}

// The diplomacy dialog as it opens: the targets and the candidates, the target's and the own
// force's values, and the envoy's name and politics on the bottom row beside the decide button.
TEST_F(EnvoyDialogTest, TheDiplomacyDialogAsItOpens) {
    CCommandGlScreen screen;
    screen.Start();
    {
        SQuorDialogParam param =
            cmd_dialog_frame::MakeParam(screen.pHeap(), 486, 423, static_cast<E_DLGCAPTION>(14));
        CGaikouCmdDialog dialog;
        dialog.SetListAllocator(screen.pHeap());
        dialog.Initialize(param);
        dialog.SetCity(static_cast<ECity>(0));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_TRUE(picture_golden::MatchesGolden("gaikou_dialog", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// Nothing chosen: 5001; a target without an envoy: 5001; an envoy without a target: 5004.
TEST_F(EnvoyDialogTest, TheDecideButtonNamesWhatIsMissing) {
    m_Screen.Start(kDialogGroups);
    std::vector<std::string> why;
    int32_t frame = 0;
    m_Screen.EveryFrame([&] {
        CEnvoyCmdDialog* dialog = pcOpen();
        if (dialog == nullptr || dialog->pcGetDecide() == nullptr) {
            return;
        }
        ++frame;
        if (frame == 1 || frame == 3 || frame == 5) {
            const CQuorStrNarButton* decide = dialog->pcGetDecide();
            why.push_back(decide->isPushable() ? std::string("on") : std::string(decide->GetNarrationMsg()));
        }
        if (frame == 2) {
            dialog->pGetTargetRows()[0].SetSelected(true);
            dialog->UpdateAll(1);
        } else if (frame == 4) {
            dialog->pGetTargetRows()[0].SetSelected(false);
            dialog->pGetPersonRows()[0].SetSelected(true);
            dialog->UpdateAll(1);
        }
    });
    m_Screen.Play("wait 8\npress B\nwait 4\n", [&] {
        CStrategyGaikouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(why, (std::vector<std::string>{strDialogMessage(5001), strDialogMessage(5001), strDialogMessage(5004)}));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The neighbour's ruler hates the envoy: deciding asks 10296 (the envoy, his ruler, the target's
// ruler, the refusal reason); "no" keeps the dialog, "yes" sends him all the same.
TEST_F(EnvoyDialogTest, AnEnvoyTheTargetWillNotReceiveAsksFirst) {
    m_Screen.Start(kDialogGroups);
    pcPerson(kNeighbourSovereign)->SetHates(0, static_cast<EPerson>(kPlayerSovereign));
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    nSession("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\npress X\nwait 4\n",
             [&] { CStrategyGaikouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0)); });
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u) << m_Screen.strLog();
    const yes_no_script::SQuestion* question = yes_no_script::pGetQuestion(0);
    EXPECT_EQ(question->message.nMessage, 10296);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyGaikouCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    EXPECT_EQ(g_CommitJournal.pGetEntry(0)->anField[0], kPlayerSovereign);
    EXPECT_EQ(g_CommitJournal.pGetEntry(0)->anField[2], kNeighbour);
}

// City 1 faces force 1's city 3 and holds one officer: sending him asks 10297; "no" keeps the dialog
// with nothing committed, "yes" on the second decide commits.
TEST_F(EnvoyDialogTest, TheLastOfficerOfAFrontLineCityAsksFirst) {
    m_Screen.Start(kDialogGroups);
    Link(1, 3);
    quorfunc::CalcCityCostData();
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    nSession("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\npress X\nwait 4\n",
             [&] { CStrategyIminzokuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(1)); });
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u) << m_Screen.strLog();
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10297);
    EXPECT_EQ(yes_no_script::pGetQuestion(1)->message.nMessage, 10297);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyIminzokuCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    EXPECT_NE(pcPerson(14)->pGetLocationActionUnit(), nullptr);
}

// What a list run of the envoy dialogs saw: its type and kind, and whether the kind's columns named the
// command's city and the own force (for the candidates: whether they opened on the command set with
// the envoys' related tab first; for the targets' list: whether it opened on the command's set, its
// first tab the command's related one).
struct SListSeen {
    static inline std::string s_strLog;
    static inline const CCity* s_pcCity = nullptr;
    static inline const CForce* s_pcForce = nullptr;
    static inline bool s_bForeign = false;
    static bool bOnCommandTabs(int32_t kind, const LIST_TAB_PARAM* tabs) {
        const LIST_TAB_PARAM* set = kind == 186 ? SParamForeignerForce::pGetTabSet(2) : SParamForce::pGetTabSet(1);
        const LIST_TAB_PARAM* related = kind == 186 ? SParamForeignerForce::pGetTabSet(3) : SParamForce::pGetTabSet(4);
        return tabs != nullptr && tabs == set && related != nullptr && tabs[0].pnColumns == related->pnColumns;
    }
    static void Note(int32_t type, int32_t kind, const LIST_TAB_PARAM* tabs = nullptr, bool list = false) {
        const bool foreign = kind == 186;
        const CCity* city = foreign ? SParamForeignerForce::pcCity : SParamForce::pcCity;
        const CForce* force = foreign ? SParamForeignerForce::pcForce : SParamForce::pcForce;
        // The envoys' list also orders the politics column by the diplomatic politics while it is open.
        const bool told = kind == 78 ? officer_list_tabs::bOnRelatedTab({1, tabs, tabs != nullptr ? tabs[0].pnColumns : nullptr}, 19) &&
                                           SParamPerson::bGaikouSeiji == 1
                                     : city == s_pcCity && force == s_pcForce && (!list || bOnCommandTabs(kind, tabs));
        s_strLog += " " + std::to_string(type) + "/" + std::to_string(kind) + (told ? "" : "!");
    }
    // A list answered with its first row.
    static bool bAnswer(const list_run_log::SListCall& call, int32_t* result) {
        Note(call.eType, call.eKind, call.pTabs, true);
        *result = list_run_log::nAnswerList(call, 0);
        return true;
    }
    // The map: its mode noted, then cancelled.
    static int32_t Frame() {
        auto* map = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView());
        if (map == nullptr) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        s_strLog += " map" + std::to_string(map->rGetMapParam().eMode);
        Note(1, s_bForeign ? 186 : 43);
        map->on_rd_up(nullptr);
        return 0;
    }
};

// The three list buttons stand where the layout puts them: the first opens the targets on their map
// (force map, mode 0; tribe map, mode 11), the second the targets' list, the third the candidates'
// list, each with the kind's columns told the command's city and the own force; a row answered there
// becomes the choice. Closing clears the columns' force and hides the shared balloon.
TEST_F(EnvoyDialogTest, TheListButtonsOpenTheTargetsAndCandidatesAndCloseClearsTheColumns) {
    struct SCase {
        bool bForeign;
        const char* pszLog;
    };
    const SCase cases[] = {{false, " map0 1/43 0/43 0/78"}, {true, " map11 1/186 0/186 0/78"}};
    m_Screen.Start(kDialogGroups);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bForeign);
        SListSeen::s_strLog.clear();
        SListSeen::s_bForeign = c.bForeign;
        SListSeen::s_pcCity = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(0));
        SListSeen::s_pcForce = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayer));
        list_run_log::SetListAnswer(SListSeen::bAnswer);
        CInpEvent::SetFrame(SListSeen::Frame);
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 486, 423, c.bForeign ? 147 : 14);
        {
            CGaikouCmdDialog gaikou;
            CIminzokuCmdDialog iminzoku;
            CEnvoyCmdDialog& dialog = c.bForeign ? static_cast<CEnvoyCmdDialog&>(iminzoku) : gaikou;
            dialog.Initialize(param);
            if (c.bForeign) {
                g_GameData.SetSenryakuKaisetsu2(2, 1);
                iminzoku.SetCity(static_cast<ECity>(0));
            } else {
                gaikou.SetCity(static_cast<ECity>(0));
        }
        ASSERT_GT(dialog.nGetTargetNum(), 0);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const CREGION places[3] = {{868, 35, 64, 36}, {936, 35, 64, 36}, {936, 236, 64, 36}};
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_NE(dialog.pcGetListButton(i), nullptr);
            const CREGION& at = dialog.pcGetListButton(i)->rcGetArea();
            EXPECT_EQ(at.x, places[i].x);
            EXPECT_EQ(at.y, places[i].y);
        }
        // The diplomacy list reads every listed force's plans: the whole table is built first.
        constexpr int32_t kUnbuilt = -12345;
        for (SForceHisakuData& record : SParamForce::ForceHisakuData) {
            record.nRecovery = kUnbuilt;
        }
        for (uint32_t id = 1; id <= 3; ++id) {
            SEventRecord push{SEventRecord::kTypePush, param.uiDialogId + id};
            dialog.EventHandle(push);
        }
        if (!c.bForeign) {
            for (int32_t f = 0; f < SParamForce::kForceNum; ++f) {
                EXPECT_NE(SParamForce::ForceHisakuData[f].nRecovery, kUnbuilt) << "force " << f;
            }
        }
        CInpEvent::SetFrame(nullptr);
        list_run_log::SetListAnswer(nullptr);
        EXPECT_EQ(SListSeen::s_strLog, c.pszLog);
        EXPECT_EQ(SParamPerson::bGaikouSeiji, 0) << "the diplomatic politics only while the list is open";
        EXPECT_TRUE(dialog.pGetTargetRows()[0].isSelected());
        ASSERT_NE(dialog.pcGetEnvoy(), nullptr);
        EXPECT_EQ(dialog.pcGetEnvoy()->eGetNumber(), dialog.eGetCandidate(0));
        EXPECT_EQ(dialog.pcGetDecide()->isPushable(), 1);

        pGetBalloonInfo()->SetVisible(1);
        dialog.Close();
        dialog.bRemoveFromManager();
        EXPECT_FALSE(pGetBalloonInfo()->isVisible());
        EXPECT_EQ(c.bForeign ? SParamForeignerForce::pcForce : SParamForce::pcForce, nullptr);
        }
        // The list controls give their rows back with the dialog.
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    }
}

}  // namespace envoy_dialog_test
