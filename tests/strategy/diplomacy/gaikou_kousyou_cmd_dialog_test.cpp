// The negotiation dialog between forces played from input scripts over the AI realm: the content
// buttons enabled or refused as the rules say, whole negotiations of the player's envoy (an alliance
// asked for and granted, a gift of gold set with the slider and Y), an item and a prisoner chosen, a
// refused request with its reason, and the transcript of one negotiation against its golden.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../ai/ai_item_support.h"
#include "gaikou_screen_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "params/param_force.h"
#include "params/param_technology.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_koushou.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "strategy/screen/info_win.h"
#include "rules/quorfunc.h"
#include "support/lists/list_script.h"
#include "support/text_golden.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace gaikou_kousyou_cmd_dialog_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kPlayerEnvoy = 12;
constexpr int32_t kGaikouCmd = 10;
constexpr int32_t kUnitSlot = 5;
constexpr int32_t kItem = 7;
constexpr int32_t kHeldOfficer = 22;  // a neighbour's officer held in the player's seat
// The needed impressions of the contents (tuning parameters 524-535).
constexpr int32_t kNeedFirst = 524;
constexpr int32_t kNeedLast = 535;

// The player as the target of an alliance request: nothing asked in return, the final offer accepted.
constexpr char kAllianceScript[] = "wait 3\npress DOWN\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\n"
                                   "wait 3\npress X\nwait 6\npress X\nwait 6\n";

class GaikouKousyouCmdDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({293, 22, 23, 24, 26, 53, 295});
        mes_transcript::Clear();
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(true);
        list_ctrl_script::Clear();
    }
    void TearDown() override {
        m_Screen.EveryFrame({});
        list_ctrl_script::Stop();
        yes_no_script::SetUnscriptedAnswer(false);
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }

    // The negotiation dialog that has the focus; null without one.
    static CGaikouKousyouCmdDialog* pcOpenDialog() {
        for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr; v = v->pcGetParentView()) {
            if (auto* dialog = dynamic_cast<CGaikouKousyouCmdDialog*>(v); dialog != nullptr) {
                return dialog;
            }
        }
        return nullptr;
    }
    // The six contents of one step, in and out.
    struct SContents {
        EGaikouNaiyou eDemand = GAIKOU_NAIYOU_NONE;
        int32_t nDemand = 0;
        EGaikouNaiyou eAsk = GAIKOU_NAIYOU_NONE;
        int32_t nAsk = 0;
        EGaikouNaiyou eOffer = GAIKOU_NAIYOU_NONE;
        int32_t nOffer = 0;
    };
    // Runs the player's choice at one step through the controller with the script.
    int32_t Choose(E_GAIKOUSTATE step, E_GAIKOUSIDE side, SContents& c, const std::string& script) {
        int32_t result = -1;
        m_Screen.Play(script, [&] {
            CStrategyGaikouKousyouCmdCtrl::DoCommand(pcForce(kNeighbour), pcPerson(kPlayerEnvoy), 1, c.eDemand,
                                                     c.nDemand, c.eAsk, c.nAsk, c.eOffer, c.nOffer, side, nullptr,
                                                     step, result, m_Screen.pHeap(), nullptr);
            return 0;
        });
        return result;
    }
    // The player's envoy sent to the neighbour for a whole negotiation.
    void Negotiate(const std::string& script) {
        CActionUnit* unit =
            Unit(kUnitSlot, kGaikouCmd, static_cast<int32_t>(pcPerson(kPlayerEnvoy)->eGetLocationCity()), kNeighbour,
                 {kPlayerEnvoy});
        m_Screen.Play(script, [&] {
            BeginGaikouKoushou(unit, pcForce(kPlayer), pcForce(kNeighbour), nullptr, nullptr, nullptr);
            return 0;
        });
    }
    // A trusting neighbour: every content needs no impression and its friendship is full.
    void Trusting() {
        for (int32_t p = kNeedFirst; p <= kNeedLast; ++p) {
            SetParam(p, 0);
        }
        pcForce(kNeighbour)->SetFriendship(kPlayer, 100);
        pcForce(kPlayer)->SetFriendship(kNeighbour, 100);
        Alliance(kNeighbour, kAlly, 0);  // no third force's ally
    }
    // Every frame: the page of the open dialog noted in the transcript when it changes.
    void NotePages() {
        m_Screen.EveryFrame([this] {
            const CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
            const int32_t page = dialog != nullptr ? dialog->nGetPage() : -1;
            if (page != m_nPageNoted) {
                m_Screen.Note(page >= 0 ? "page " + std::to_string(page) : "dialog closed");
                m_nPageNoted = page;
            }
        });
    }

    // The messages shown, one a line: number, speaker, kind.
    static std::string strShown() {
        std::string out;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += std::to_string(e->message.nMessage) + " P" + std::to_string(e->nSpeaker) +
                   (e->eKind == MES_KIND_YES_NO ? (e->nAnswer != 0 ? " yes" : " no") : "") + "\n";
        }
        return out;
    }

    // The last text drawn into a slot of a row of the dialog since the draw record was cleared; "?"
    // when none was.
    static std::string strRowText(const CGaikouKousyouCmdDialog& dialog, int32_t row, int32_t slot) {
        const CParamView2* view = dialog.pcGetRow(row);
        if (view == nullptr) {
            return "?";
        }
        const void* surface = view->rGetSlot(slot).pSurface;
        std::string text = "?";
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                text = call->szText;
            }
        }
        return text;
    }

    int32_t m_nPageNoted = -1;
};

// The content buttons of the demand page and of the tribute page are enabled or refused exactly as
// the rules say, on three realms: as laid out, with the two forces allied and with the neighbour's
// treasury empty; a few refusals are named where the realm calls for them.
TEST_F(GaikouKousyouCmdDialogTest, TheContentButtonsFollowTheRules) {
    struct SCase {
        const char* pszName;
        std::function<void()> arrange;
        E_GAIKOUSTATE eStep;
        EGaikouNaiyou eDemand;
        std::vector<std::pair<int32_t, int32_t>> named;  // button, message
    };
    const SCase cases[] = {
        {"as laid out, the demand page", [] {}, GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_NONE,
         {{MARKERBTN_YOUKYUU_DOUMEI, 0}, {MARKERBTN_YOUKYUU_YOUSEI, 10912}, {MARKERBTN_YOUKYUU_DOUMEIENCHOU, 10912},
          {MARKERBTN_YOUKYUU_TEISENENCHOU, 10949}, {MARKERBTN_YOUKYUU_MITSUGIMONO, 0}}},
        {"allied, the demand page", [] { Alliance(kPlayer, kNeighbour, 6); }, GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_NONE,
         {{MARKERBTN_YOUKYUU_DOUMEI, 10911}, {MARKERBTN_YOUKYUU_TEISEN, 10911}, {MARKERBTN_YOUKYUU_KANKOKU, 10911}}},
        {"an empty treasury, the demand page", [] { pcDistrict(kNeighbourDistrict)->SetGold(0); },
         GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_NONE, {{MARKERBTN_YOUKYUU_GOLD, 10897}}},
        {"a gold demand, the tribute page", [] {}, GAIKOUSTATE_MITSUGIMONO, GAIKOU_NAIYOU_GOLD,
         {{MARKERBTN_TEIJI_GOLD, 10934}, {MARKERBTN_TEIJI_NONE, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        c.arrange();
        bool checked = false;
        m_Screen.EveryFrame([&] {
            CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
            if (checked || dialog == nullptr) {
                return;
            }
            checked = true;
            const bool demandPage = c.eStep == GAIKOUSTATE_YOUKYUU;
            EXPECT_EQ(dialog->nGetPage(), demandPage ? 4 : 5);
            for (int32_t b = demandPage ? 0 : 13; b < (demandPage ? 13 : 20); ++b) {
                SCOPED_TRACE(b);
                const SGaikouDisable why = CalcGaikouMarkerDisable(static_cast<E_MARKERBTN>(b), pcForce(kNeighbour),
                                                                   dialog->rGetParties(),
                                                                   dialog->rGetRecord().eYoukyuuNaiyou);
                ASSERT_NE(dialog->pcGetMarkerButton(b), nullptr);
                EXPECT_EQ(dialog->pcGetMarkerButton(b)->isPushable() != 0, why.nMessage == 0);
                EXPECT_EQ(dialog->nGetDisableMessage(b), why.nMessage);
            }
            for (const auto& [button, message] : c.named) {
                EXPECT_EQ(dialog->nGetDisableMessage(button), message) << button;
            }
        });
        SContents contents;
        contents.eDemand = c.eDemand;
        contents.nDemand = c.eDemand == GAIKOU_NAIYOU_GOLD ? 100 : 0;
        EXPECT_EQ(Choose(c.eStep, GAIKOUSIDE_SHISHA, contents,
                         "wait 3\npress B\nwait 2\npress B\nwait 3\n"),
                  0);
        m_Screen.EveryFrame({});
        EXPECT_TRUE(checked);
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    }
}

// The pages as they open and change: step 0 opens on the demand page with the tribute demand preset
// and its prospect row empty, and the decide key there only sounds its refusal; "貢物" asks 10945 and
// ends the dialog as decided. Step 2 without a demand opens on the tribute page; back on its main
// page "内容選択" stands where "変更" would and the answer button reads "提示". With a demand "要求条件"
// copies the asked tribute into the answer and then refuses itself (10982). Page 3 without a demand
// shows the current impression and no expected one.
TEST_F(GaikouKousyouCmdDialogTest, ThePagesOpenAndChangeAsTheStepsSay) {
    using Slot = CParamView2::E_SPRITE;
    // Step 0.
    std::string prospect = "?";
    int32_t firstPage = -1;
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
        if (dialog != nullptr && firstPage == -1) {
            firstPage = dialog->nGetPage();
            EXPECT_EQ(dialog->rGetRecord().eYoukyuuNaiyou, GAIKOU_NAIYOU_MITSUGIMONO);
            ClearDrawCalls();
            dialog->UpdateParamView();
            prospect = strRowText(*dialog, 2, Slot::SPRITE_RIGHT);
        }
    });
    SContents c;
    EXPECT_EQ(Choose(GAIKOUSTATE_YOUKYUU, GAIKOUSIDE_SHISHA, c, "wait 3\npress X\nwait 2\npress A\nwait 3\n"), 1);
    m_Screen.EveryFrame({});
    EXPECT_EQ(firstPage, kGaikouPageYoukyuuDetail);
    EXPECT_EQ(prospect, "");
    EXPECT_EQ(c.eDemand, GAIKOU_NAIYOU_MITSUGIMONO);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10945);
    m_Screen.Note("step 0 done");  // the sounds played so far into the transcript
    EXPECT_NE(m_Screen.strLog().find("sound 5"), std::string::npos);

    // Step 2 without a demand: back from the tribute page to page 2.
    std::string choose;
    std::string present;
    CREGION chooseArea;
    CREGION dialogArea;
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
        if (dialog != nullptr && dialog->nGetPage() == 2 && choose.empty()) {
            choose = dialog->pcGetTextButton(6)->pszGetString();
            present = dialog->pcGetTextButton(8)->pszGetString();
            chooseArea = dialog->pcGetTextButton(6)->rcGetArea();
            dialogArea = dialog->rcGetDialogRegion();
        }
    });
    SContents gift;
    gift.eAsk = GAIKOU_NAIYOU_GOLD;
    gift.nAsk = 300;
    EXPECT_EQ(Choose(GAIKOUSTATE_TEIJI, GAIKOUSIDE_SHISHA, gift, "wait 3\npress B\nwait 2\npress B\nwait 3\n"), 0);
    m_Screen.EveryFrame({});
    EXPECT_EQ(choose, "\x93\xE0\x97\x65\x91\x49\x91\xF0");
    EXPECT_EQ(present, "\x92\xF1\x8E\xA6");
    // At (452, 176) of the dialog, which the screen centres.
    EXPECT_EQ(chooseArea.x - dialogArea.x, 452);
    EXPECT_EQ(chooseArea.y - dialogArea.y, 176);

    // Step 2 with a demand: "要求条件" takes the asked tribute and refuses itself after.
    bool refused = false;
    int32_t answerKind = -1;
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
        if (dialog != nullptr && dialog->rGetRecord().eKaitouNaiyou == GAIKOU_NAIYOU_GOLD) {
            answerKind = dialog->rGetRecord().eKaitouNaiyou;
            refused = dialog->pcGetTextButton(7)->isPushable() == 0;
        }
    });
    SContents asked;
    asked.eDemand = GAIKOU_NAIYOU_DOUMEI;
    asked.eAsk = GAIKOU_NAIYOU_GOLD;
    asked.nAsk = 300;
    asked.eOffer = GAIKOU_NAIYOU_HYOUROU;
    asked.nOffer = 10;
    EXPECT_EQ(Choose(GAIKOUSTATE_TEIJI, GAIKOUSIDE_SHISHA, asked,
                     "wait 3\npress RIGHT\nwait 1\npress A\nwait 3\npress B\nwait 3\n"),
              0);
    m_Screen.EveryFrame({});
    EXPECT_EQ(answerKind, GAIKOU_NAIYOU_GOLD);
    EXPECT_TRUE(refused);

    // Page 3 without a demand: the current impression, the arrow, no expected value.
    std::string current = "?";
    std::string expected = "?";
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
        if (dialog != nullptr && current == "?") {
            ClearDrawCalls();
            dialog->UpdateParamView();
            current = strRowText(*dialog, 9, Slot::SPRITE_RIGHT);
            expected = strRowText(*dialog, 9, Slot::SPRITE_APPEND + 1);
        }
    });
    SContents last;
    last.eOffer = GAIKOU_NAIYOU_GOLD;
    last.nOffer = 100;
    EXPECT_EQ(Choose(GAIKOUSTATE_SAISHUU, GAIKOUSIDE_UKEIRE, last, "wait 3\npress B\nwait 3\n"), 0);
    m_Screen.EveryFrame({});
    EXPECT_EQ(current, std::to_string(pcForce(kPlayer)->nGetFriendship(kNeighbour)));
    EXPECT_EQ(expected, "");
}

// Only the choice pages show content buttons: the tribute page its tribute buttons; back on page 2
// none shows (their faces would cover the contents panels there), and the pad never lands on one.
TEST_F(GaikouKousyouCmdDialogTest, OnlyTheChoicePagesShowContentButtons) {
    std::string seen;
    bool focusOnContent = false;
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
        if (dialog == nullptr) {
            return;
        }
        std::string line = "page " + std::to_string(dialog->nGetPage()) + ":";
        for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
            const CQuorNarButton* button = dialog->pcGetMarkerButton(b);
            if (button != nullptr && button->isVisible()) {
                line += " " + std::to_string(b) + (button->isEnable() ? "" : "-");
            }
            focusOnContent = focusOnContent || (button != nullptr && g_WindowSystem.pGetFocusView() == button &&
                                                dialog->nGetPage() == 2);
        }
        if (seen.find(line) == std::string::npos) {
            seen += line + "\n";
        }
    });
    SContents gift;
    gift.eAsk = GAIKOU_NAIYOU_GOLD;
    gift.nAsk = 300;
    EXPECT_EQ(Choose(GAIKOUSTATE_TEIJI, GAIKOUSIDE_SHISHA, gift,
                     "wait 3\npress B\nwait 2\npress UP\nwait 1\npress UP\nwait 1\npress LEFT\nwait 1\n"
                     "press RIGHT\nwait 1\npress B\nwait 3\n"),
              0);
    m_Screen.EveryFrame({});
    EXPECT_EQ(seen, "page 5: 13 14 15 16 17 18 19\npage 2:\n");
    EXPECT_FALSE(focusOnContent);
}

// L2 opens the information window on the player's ruler's city above the dialog, over the screen
// darkened to 178 before it opens and faded back to 0 after it closes (an effect over the dialog's
// own fog), with the force relation columns
// seen from the player's force of the negotiation (the envoy's on the envoy's side, the target on the
// receiving side); when it closes the focus is back on the content button it was on.
TEST_F(GaikouKousyouCmdDialogTest, L2ShowsTheInformationWindowAndKeepsTheFocus) {
    g_GameData.cGetResultElement()->Bind();  // the window's enabling reads the production results
    const auto level = [] {
        CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        return screen != nullptr ? screen->pGetScreenEffect(1)->nGetLevel() : -1;
    };
    for (const E_GAIKOUSIDE side : {GAIKOUSIDE_SHISHA, GAIKOUSIDE_UKEIRE}) {
        SCOPED_TRACE(static_cast<int32_t>(side));
        const int32_t player = side == GAIKOUSIDE_SHISHA ? kPlayer : kNeighbour;
        const int32_t listed = side == GAIKOUSIDE_SHISHA ? kNeighbour : kPlayer;
        SParamForce::pcForce = nullptr;
        std::vector<ECity> cities;
        std::vector<int32_t> levelsOpen;
        std::vector<int32_t> levelsAfter;
        const CForce* reference = nullptr;
        std::string affinity = "?";
        std::string captives = "?";
        CView* focusAfter = nullptr;
        CView* extension = nullptr;
        m_Screen.EveryFrame([&] {
            for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr; v = v->pcGetParentView()) {
                if (const CInfoWin* win = dynamic_cast<const CInfoWin*>(v); win != nullptr) {
                    cities.push_back(win->pcGetHomeCity() != nullptr ? win->pcGetHomeCity()->eGetNumber()
                                                                     : static_cast<ECity>(-1));
                    levelsOpen.push_back(level());
                    reference = SParamForce::pcForce;
                    affinity = SParamForce::GetListParam(65)->pfnText(pcForce(listed));
                    captives = SParamForce::GetListParam(67)->pfnText(pcForce(listed));
                    return;
                }
            }
            if (CGaikouKousyouCmdDialog* dialog = pcOpenDialog(); dialog != nullptr) {
                extension = dialog->pcGetMarkerButton(MARKERBTN_YOUKYUU_DOUMEIENCHOU);
                if (!cities.empty() && focusAfter == nullptr) {
                    focusAfter = g_WindowSystem.pGetFocusView();
                }
                if (!cities.empty()) {
                    levelsAfter.push_back(level());
                }
            }
        });
        SContents c;
        EXPECT_EQ(Choose(GAIKOUSTATE_YOUKYUU, side, c,
                         "wait 3\npress DOWN\nwait 2\npress ZL\nwait 3\npress B\nwait 20\npress B\nwait 2\n"
                         "press B\nwait 3\n"),
                  0);
        m_Screen.EveryFrame({});
        ASSERT_FALSE(cities.empty());
        EXPECT_EQ(cities.front(), quorfunc::eGetUserSovereignCity());
        EXPECT_EQ(levelsOpen.front(), 178);
        // The fade back only falls, to 0.
        ASSERT_FALSE(levelsAfter.empty());
        EXPECT_TRUE(std::is_sorted(levelsAfter.rbegin(), levelsAfter.rend()));
        EXPECT_EQ(levelsAfter.back(), 0);
        EXPECT_EQ(reference, pcForce(player));
        EXPECT_NE(affinity, "");
        EXPECT_EQ(captives, "0");
        EXPECT_EQ(focusAfter, extension);
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    }
    SParamForce::pcForce = nullptr;
}

// A refused request: on the demand page the request ("要請") is refused with its reason while the
// forces are not allied; A on it does nothing and the page stays, then the player breaks off.
TEST_F(GaikouKousyouCmdDialogTest, ARefusedRequestShowsItsReasonAndDoesNothing) {
    std::vector<int32_t> pages;
    int32_t reason = -1;
    m_Screen.EveryFrame([&] {
        if (const CGaikouKousyouCmdDialog* dialog = pcOpenDialog(); dialog != nullptr) {
            pages.push_back(dialog->nGetPage());
            reason = dialog->nGetDisableMessage(MARKERBTN_YOUKYUU_YOUSEI);
        }
    });
    SContents c;
    // From the tribute button right along the upper row to the request (right, down, right, right).
    EXPECT_EQ(Choose(GAIKOUSTATE_YOUKYUU, GAIKOUSIDE_SHISHA, c,
                     "wait 3\npress DOWN\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\n"
                     "press A\nwait 3\npress B\nwait 2\npress B\nwait 3\n"),
              0);
    m_Screen.EveryFrame({});
    EXPECT_EQ(reason, 10912);
    EXPECT_EQ(c.eDemand, GAIKOU_NAIYOU_NONE);
    ASSERT_GE(pages.size(), 12u);
    EXPECT_EQ(pages[10], 4);  // still the demand page after A on the request
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
}

// What the technology list showed when it opened: its tab's title and columns, every row's cell
// texts, and whether a force was named for the level columns.
struct STechListSeen {
    bool bOpened = false;
    std::string strTitle;
    std::vector<int32_t> anColumns;
    std::vector<std::vector<std::string>> rows;
    std::vector<void*> objects;
};
STechListSeen& TechListSeen() {
    static STechListSeen seen;
    return seen;
}
bool bSeeTechList(const list_run_log::SListCall& call, int32_t* result) {
    STechListSeen& seen = TechListSeen();
    seen = STechListSeen{};
    seen.bOpened = true;
    if (call.pTabs != nullptr && call.pTabs->pnColumns != nullptr) {
        seen.strTitle = call.pTabs->strTitle;
        for (const int32_t* c = call.pTabs->pnColumns; *c >= 0; ++c) {
            seen.anColumns.push_back(*c);
        }
    }
    for (uint32_t r = 0; r < call.uiCount; ++r) {
        std::vector<std::string> cells;
        for (const int32_t c : seen.anColumns) {
            cells.emplace_back(SParamTechnology::GetListParam(c)->pfnText(call.pRows[r].pGetData()));
        }
        seen.rows.push_back(cells);
        seen.objects.push_back(call.pRows[r].pGetData());
    }
    *result = list_run_log::nAnswerList(call, -1);
    return true;
}

// The technology list of a demand and of an offer opens on its own tab set with the deal in the
// technology columns' context, so that its lines show the name, the level the receiver would reach,
// and for an offer the impression and outlook of the deal; the context is forgotten when it closes.
TEST_F(GaikouKousyouCmdDialogTest, TheTechnologyListsShowTheDealsColumns) {
    constexpr int32_t kDemanded = 3;
    constexpr int32_t kOffered = 4;
    // The neighbour knows technology 3 better than the player, the player technology 4.
    pcForce(kNeighbour)->SetTechnologyLevel(kDemanded, 2);
    pcForce(kPlayer)->SetTechnologyLevel(kDemanded, 1);
    pcForce(kPlayer)->SetMaxTechnologyLevel(kDemanded, 5);
    pcForce(kPlayer)->SetTechnologyLevel(kOffered, 3);
    pcForce(kNeighbour)->SetTechnologyLevel(kOffered, 0);
    pcForce(kNeighbour)->SetMaxTechnologyLevel(kOffered, 5);
    pcForce(kNeighbour)->SetFriendship(kPlayer, 37);
    pcForce(kPlayer)->SetFriendship(kNeighbour, 64);
    CTechnology* demanded = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(kDemanded));
    CTechnology* offered = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(kOffered));

    struct SCase {
        E_GAIKOUSTATE eStep;
        E_GAIKOUSIDE eSide;
        EGaikouNaiyou eDemand;
        bool bOffer;
        int32_t nSet;
        CTechnology* pcTech;
        const char* pszLevel;    // the level the receiver would reach
        const char* pszBefore;   // the impression's current friendship
    };
    const SCase cases[] = {
        // A demand: the envoy's force would receive the technology, at level 2.
        {GAIKOUSTATE_YOUKYUU, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_NONE, false, SParamTechnology::kTabSetDemand,
         demanded, "2", nullptr},
        // An offer without a demand: the neighbour would receive it, at level 1, seen by the neighbour.
        {GAIKOUSTATE_TEIJI, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_NONE, true, SParamTechnology::kTabSetShinshou, offered,
         "1", "37"},
        // An offer beside a demand: the outlook too, still seen by the neighbour.
        {GAIKOUSTATE_TEIJI, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_DOUMEI, true, SParamTechnology::kTabSetMikomi, offered,
         "1", "37"},
        // The player answering a request: the player's view.
        {GAIKOUSTATE_MITSUGIMONO, GAIKOUSIDE_UKEIRE, GAIKOU_NAIYOU_DOUMEI, true, SParamTechnology::kTabSetMikomi,
         offered, "1", "64"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.eStep));
        TechListSeen() = STechListSeen{};
        SParamTechnologyGaikouParam deal{};
        bool called = false;
        m_Screen.EveryFrame([&] {
            CGaikouKousyouCmdDialog* dialog = pcOpenDialog();
            if (dialog == nullptr || called) {
                return;
            }
            called = true;
            // The deal as the columns' contract asks the dialog to store it.
            const SStrategyGaikouKousyouCmdParam& r = dialog->rGetRecord();
            deal.pcForce = pcForce(c.bOffer ? kNeighbour : kPlayer);
            if (c.bOffer) {
                const bool sideB = c.eSide == GAIKOUSIDE_SHISHA;
                deal.nFriendship = sideB ? 37 : 64;
                deal.pcForceA = pcForce(kPlayer);
                deal.pcForceB = pcForce(kNeighbour);
                deal.pcEnvoy = pcPerson(kPlayerEnvoy);
                deal.eKind1 = r.eYoukyuuNaiyou;
                deal.nValue1 = r.nYoukyuuValue;
                deal.bSideB = sideB ? 1 : 0;
                deal.bPlain = r.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE ? 1 : 0;
                deal.eKind2 = r.eTeijiNaiyou;
                deal.nValue2 = r.nTeijiValue;
            }
            list_run_log::SetListAnswer(&bSeeTechList);
            EXPECT_FALSE(c.bOffer ? dialog->bCmdTeijiTECH() : dialog->bCmdYoukyuuTECH());
            list_ctrl_script::Clear();
            // Nothing of the dialog's records stays in the context.
            EXPECT_EQ(SParamTechnology::GaikouParam.pcForce, nullptr);
            EXPECT_EQ(SParamTechnology::GaikouParam.pcForceA, nullptr);
            EXPECT_EQ(SParamTechnology::GaikouParam.peListKinds, nullptr);
        });
        SContents contents;
        contents.eDemand = c.eDemand;
        Choose(c.eStep, c.eSide, contents, "wait 3\npress B\nwait 2\npress B\nwait 2\npress B\nwait 3\n");
        m_Screen.EveryFrame({});
        const STechListSeen& seen = TechListSeen();
        ASSERT_TRUE(seen.bOpened);
        const LIST_TAB_PARAM* set = SParamTechnology::pGetTabSet(c.nSet);
        ASSERT_NE(set, nullptr);
        std::vector<int32_t> columns;
        for (const int32_t* k = set->pnColumns; *k >= 0; ++k) {
            columns.push_back(*k);
        }
        EXPECT_EQ(seen.anColumns, columns);
        EXPECT_EQ(seen.strTitle, "\x93\xc1\x92\xa5");  // "特徴"
        const auto at = std::find(seen.objects.begin(), seen.objects.end(), static_cast<void*>(c.pcTech));
        ASSERT_NE(at, seen.objects.end());
        const std::vector<std::string>& line = seen.rows[static_cast<size_t>(at - seen.objects.begin())];
        EXPECT_EQ(line[0], SParamTechnology::str_name(c.pcTech));
        EXPECT_EQ(line[1], c.pszLevel);
        if (c.pszBefore != nullptr) {
            // "before→after" with the viewing side's friendship first.
            EXPECT_EQ(line[2].rfind(std::string(c.pszBefore) + "\x81\xa8", 0), 0u) << line[2];
        }
        if (c.bOffer && c.eSide == GAIKOUSIDE_SHISHA) {
            // Every text as the columns give it for the deal stored by hand.
            SParamTechnology::GaikouParam = deal;
            for (size_t k = 0; k < columns.size(); ++k) {
                EXPECT_EQ(line[k], SParamTechnology::GetListParam(columns[k])->pfnText(c.pcTech)) << columns[k];
            }
            SParamTechnology::ClearGaikouParam();
        }
    }
}

// An item demanded and a prisoner offered: each chosen in its dialog lands in the term's value.
TEST_F(GaikouKousyouCmdDialogTest, AnItemAndAPrisonerAreChosen) {
    ai_item_support::ClearItems();
    ai_item_support::PlaceItem(kItem, -1, -1, 1, kNeighbour, -1);
    Person(kHeldOfficer).Mibun(kMibunHoryo).Location(0);
    pcCity(0)->AddStayer(CCity::STAYERS_HORYO, static_cast<EPerson>(kHeldOfficer));

    SContents c;
    // The item button (down three rows from the tribute), A in the item dialog, then present.
    EXPECT_EQ(Choose(GAIKOUSTATE_YOUKYUU, GAIKOUSIDE_SHISHA, c,
                     "wait 3\npress DOWN\nwait 1\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 4\n"
                     "press A\nwait 4\npress X\nwait 3\n"),
              1);
    EXPECT_EQ(c.eDemand, GAIKOU_NAIYOU_MEIHIN);
    EXPECT_EQ(c.nDemand, kItem);

    // The tribute asked in return for an alliance: the prisoner button (down from gold) is refused
    // beside an alliance (10903), so A does nothing and the player breaks off; beside a truce the
    // prisoner is chosen in its dialog and presented.
    c.eDemand = GAIKOU_NAIYOU_DOUMEI;
    c.nDemand = 0;
    EXPECT_EQ(Choose(GAIKOUSTATE_MITSUGIMONO, GAIKOUSIDE_UKEIRE, c,
                     "wait 3\npress DOWN\nwait 1\npress A\nwait 4\npress B\nwait 2\npress B\nwait 3\n"),
              0);
    EXPECT_EQ(c.eAsk, GAIKOU_NAIYOU_NONE);
    c.eDemand = GAIKOU_NAIYOU_TEISEN;
    EXPECT_EQ(Choose(GAIKOUSTATE_MITSUGIMONO, GAIKOUSIDE_UKEIRE, c,
                     "wait 3\npress DOWN\nwait 1\npress A\nwait 4\npress A\nwait 4\npress X\nwait 3\n"),
              1);
    EXPECT_EQ(c.eAsk, GAIKOU_NAIYOU_HORYO);
    EXPECT_EQ(c.nAsk, kHeldOfficer);
    EXPECT_EQ(c.eOffer, GAIKOU_NAIYOU_HORYO);
    EXPECT_EQ(c.nOffer, kHeldOfficer);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The neighbour's envoy has asked the player for an alliance and offers a tribute of food: the
// player takes up the request with the tribute at the final answer ("承諾" by the decide key, the
// question answered yes), and the settlement allies both forces and moves the food.
TEST_F(GaikouKousyouCmdDialogTest, AnAllianceRequestIsAccepted) {
    constexpr int32_t kComputerEnvoy = 21;
    CActionUnit* unit = Unit(kUnitSlot, kGaikouCmd, static_cast<int32_t>(pcPerson(kComputerEnvoy)->eGetLocationCity()),
                             kPlayer, {kComputerEnvoy});
    SBeginGaikouKoushou c{};
    c.pUnit = unit;
    c.pForce = pcForce(kNeighbour);
    c.pTarget = pcForce(kPlayer);
    c.pEnvoy = pcPerson(kComputerEnvoy);
    c.pRuler = pcPerson(kNeighbourSovereign);
    c.pTargetRuler = pcPerson(kPlayerSovereign);
    CGaikouBg bg;
    c.pBg = &bg;
    c.nAttemptsLeft = c.nAttemptsMax = 1;
    c.eDemandKind = GAIKOU_NAIYOU_DOUMEI;
    c.eOfferKind = GAIKOU_NAIYOU_HYOUROU;
    c.nOfferValue = 500;
    const int32_t food = pcDistrict(kPlayerDistrict)->nGetFood();
    NotePages();
    m_Screen.Play("wait 3\npress X\nwait 3\n", [&] {
        BeginGaikouKoushouSaishuuHentou(c);
        return 0;
    });
    m_Screen.EveryFrame({});
    ASSERT_TRUE(c.bSuccess) << m_Screen.strLog();
    BeginGaikouKoushouKoushouSeiritsu(c);
    EXPECT_GT(pcForce(kPlayer)->nGetAliance(kNeighbour), 0) << strShown();
    EXPECT_GT(pcForce(kNeighbour)->nGetAliance(kPlayer), 0);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetFood(), food + 500);
    EXPECT_EQ(m_Screen.strLog(), "page 3\n");
}

// A gift of gold without a demand, as the player sees it against its transcript: the tribute
// demand ("貢物") asked and confirmed, then on the tribute page the gold button, the slider moved and Y
// for the amount that brings the impression to 100, and the gift presented: the pages, sounds,
// lines and questions shown, and the gold that leaves the player's district for the neighbour's
// friendship.
TEST_F(GaikouKousyouCmdDialogTest, TheTranscriptOfAGiftOfGold) {
    pcForce(kNeighbour)->SetFriendship(kPlayer, 40);
    const int32_t gold = pcDistrict(kPlayerDistrict)->nGetGold();
    const int32_t neighbourGold = pcDistrict(kNeighbourDistrict)->nGetGold();
    const std::string script =
        "wait 3\npress A\nwait 4\npress A\nwait 3\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress Y\nwait 2\n"
        "press A\nwait 3\npress X\nwait 4\n";
    m_Screen.Note("== the script\n" + script + "== the pages and sounds");
    NotePages();
    Negotiate(script);
    m_Screen.EveryFrame({});
    EXPECT_LT(pcDistrict(kPlayerDistrict)->nGetGold(), gold);
    EXPECT_EQ(pcDistrict(kNeighbourDistrict)->nGetGold() - neighbourGold, gold - pcDistrict(kPlayerDistrict)->nGetGold());
    EXPECT_GT(pcForce(kNeighbour)->nGetFriendship(kPlayer), 40);
    const std::string log = m_Screen.strLog() + "== shown (message, speaker, answer)\n" + strShown() +
                            "== the realm\nthe player's gold " + std::to_string(gold) + " -> " +
                            std::to_string(pcDistrict(kPlayerDistrict)->nGetGold()) + "\nthe neighbour's friendship 40 -> " +
                            std::to_string(pcForce(kNeighbour)->nGetFriendship(kPlayer)) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIPLOMACY_GOLDEN_DIR) + "/negotiation_gift.txt", log));
}

}  // namespace gaikou_kousyou_cmd_dialog_test
