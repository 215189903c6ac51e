// The research command's dialogs driven by scripted pad input over the player's city: a technology
// chosen, the officer dialog's pair, cancel back to the technologies with the choice under the focus,
// and the decision committed (a transcript golden); the buttons' pictures, the officer cards, the
// panels and hints, and the officer lists' tabs.
#include "strategy/commands/dialogs/kenkyuu_bushou_dialog.h"
#include "strategy/commands/dialogs/kenkyuu_techno_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/heika.h"
#include "gamedata/technology.h"
#include "params/param_arms.h"
#include "rules/quorfunc_other.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "support/keeping_heap.h"
#include "support/screen/row_dividers.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/sprite_kinds.h"

namespace kenkyuu_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kCity = 0;
constexpr int32_t kAcademyKind = 5;

class KenkyuuDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        // A second academy in the player's city, technology 0 asking for intelligence, gold enough.
        Slots(kCity, 10);
        PutHouse(kCity, 9, kAcademyKind, 3);
        g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, 2);
        for (int32_t level = 0; level <= 4; ++level) {
            SetParam(604 + level, 1000 * (level + 1));
        }
        SetParam(404, 500);
        pcDistrict(kPlayerDistrict)->SetGold(20000);
        // Technologies 0 to 2 open to the player's force up to level 3; technology 1 at its maximum.
        for (int32_t t = 0; t < 3; ++t) {
            pcForce(kPlayer)->SetMaxTechnologyLevel(t, 3);
        }
        pcForce(kPlayer)->SetTechnologyLevel(1, 3);
    }
    // The officer dialog opened on the player's city for technology 0, with its decide and cancel
    // buttons.
    std::unique_ptr<CStrategyKenkyuuSelectBushouCmdDialog> pOpenOfficerDialog(CCommandGlScreen& screen) {
        auto dialog = pNewOfficers(screen.pHeap());
        dialog->Open();
        return dialog;
    }
    // A line whenever the modal dialog or what it shows changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* techno = dynamic_cast<const CStrategyKenkyuuCmdDialog*>(modal); techno != nullptr) {
            now += ": focus " + std::to_string(techno->nGetFocusIndex()) + ", refusals";
            for (int32_t t = 0; t < CStrategyKenkyuuCmdDialog::kTechnologyNum; ++t) {
                const CTechnoButton* button = techno->pcGetButton(t);
                now += " " + std::to_string(button != nullptr ? static_cast<int32_t>(button->uiGetRefusal()) : -1);
            }
        }
        if (const auto* officers = dynamic_cast<const CStrategyKenkyuuSelectBushouCmdDialog*>(modal);
            officers != nullptr) {
            const CPerson* first = officers->pcGetPlace(0);
            const CPerson* second = officers->pcGetPlace(1);
            now += ": pair " + std::to_string(first != nullptr ? first->eGetNumber() : -1) + " " +
                   std::to_string(second != nullptr ? second->eGetNumber() : -1) + ", turns " +
                   std::to_string(officers->nGetTurns()) + ", cost " + std::to_string(officers->nGetCost());
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;

    // The technology board over the player's city, made and initialised, not opened.
    static std::unique_ptr<CStrategyKenkyuuCmdDialog> pNewBoard(ovra::IMemoryAllocator* heap) {
        auto dialog = std::make_unique<CStrategyKenkyuuCmdDialog>();
        SQuorDialogParam param = MakeParam(heap, 434, 0, 13);
        dialog->Initialize(param);
        dialog->SetCity(pcCity(kCity));
        dialog->m_dwButtonFlags |= CQuorDialog::kCancel;
        return dialog;
    }
    // The officer dialog of technology 0 over the player's city, made and initialised, not opened.
    static std::unique_ptr<CStrategyKenkyuuSelectBushouCmdDialog> pNewOfficers(ovra::IMemoryAllocator* heap) {
        auto dialog = std::make_unique<CStrategyKenkyuuSelectBushouCmdDialog>();
        SQuorDialogParam param = MakeParam(heap, 480, 417, 13);
        dialog->Initialize(param);
        dialog->SetCity(pcCity(kCity));
        dialog->SetTechnology(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(0)));
        dialog->m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        return dialog;
    }
};

// Technology 2 (past technology 1 at its maximum, refused with 11041), the officers, back to the
// technologies with technology 2 under the focus, chosen again and the pair decided: one research
// unit, paid for, and the leader's line.
TEST_F(KenkyuuDialogTest, APlayersSessionCommitsTheResearch) {
    m_Screen.Start(kDialogGroups);
    const int32_t gold = pcDistrict(kPlayerDistrict)->nGetGold();
    m_Screen.EveryFrame([this] { NoteDialog(); });
    const std::string script =
        "wait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 4\npress B\nwait 4\npress A\nwait 4\n"
        "press X\nwait 4\n";
    m_Screen.Play(script, [&] {
        CStrategyKenkyuuCmdCtrl::DoCommand(m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    const CActionUnit* unit = pcUnit(pcForce(kPlayer)->eGetTechnologyUnit());
    ASSERT_NE(unit, nullptr) << m_Screen.strLog();
    m_Screen.Note("gold " + std::to_string(gold) + " -> " + std::to_string(pcDistrict(kPlayerDistrict)->nGetGold()) +
                  ", unit command " + std::to_string(unit->eGetCommand()) + " technology " +
                  std::to_string(unit->nGetTarget()) + " turns " + std::to_string(unit->nGetCounter()));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("kenkyuu_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Cancelling the technologies ends the command without a commit.
TEST_F(KenkyuuDialogTest, CancellingTheTechnologiesCommitsNothing) {
    m_Screen.Start(kDialogGroups);
    m_Screen.Play("wait 2\npress B\nwait 4\n", [&] {
        CStrategyKenkyuuCmdCtrl::DoCommand(m_Screen.pHeap(), static_cast<ECity>(kCity));
        return 0;
    });
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(pcForce(kPlayer)->eGetTechnologyUnit(), -1);
}

// The buttons draw their pictures once: a pip per level up to the maximum, filled up to the level; below
// the maximum a marker per requirement and one for the cost, at the maximum none of them; a darkened
// picture for the disabled states; closed technologies hidden.
TEST_F(KenkyuuDialogTest, TheButtonsDrawLevelsAndMarkers) {
    pcForce(kPlayer)->SetTechnologyLevel(0, 1);
    CCommandGlScreen screen;
    // The technology parts (frames, pips, markers, arrows) of group 95.
    CCommandGlScreen::OwnGroups own = CCommandGlScreen::DialogGroups();
    own.push_back({95, 1118, 1378, 1603, {}});
    screen.Start(own);
    std::vector<int32_t> seen;
    {
        auto dialog = pNewBoard(screen.pHeap());
        dialog->Open();
        for (int32_t t = 0; t < 2; ++t) {
            const CTechnoButton* button = dialog->pcGetButton(t);
            ASSERT_NE(button, nullptr);
            seen.insert(seen.end(), {button->nGetPipCount(), button->nGetFilledPipCount(), button->nGetMarkerCount(),
                                     button->pcGetPicture(0) != nullptr ? 1 : 0,
                                     button->pcGetPicture(1) != nullptr ? 1 : 0});
        }
        // A technology closed to the force stays hidden once the dialog is shown.
        ASSERT_NE(dialog->pcGetButton(3), nullptr);
        EXPECT_FALSE(dialog->pcGetButton(3)->isVisible());
        EXPECT_TRUE(dialog->pcGetButton(0)->isVisible());
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
    // Technology 0 (level 1 of 3) asks one ability and has no troop arm: that marker and the cost;
    // technology 1 at its maximum has every pip filled and no marker.
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 1, 2, 1, 1, 3, 3, 0, 1, 1}));
}

// The officer places draw their cards: each shows the technology's first ability with the officer's
// value, in colour 2 once it reaches the necessary value and parameter 34, else colour 0. For a
// technology that asks for no ability the value line stays empty (it read a bare "0").
TEST_F(KenkyuuDialogTest, TheOfficerCardsShowTheFirstAbility) {
    CCommandGlScreen screen;
    screen.Start();
    {
        auto dialog = pOpenOfficerDialog(screen);
        for (int32_t place = 0; place < 2; ++place) {
            const CBushouSelectionWidget* card = dialog->pcGetPlaceWidget(place);
            ASSERT_NE(card, nullptr);
            ASSERT_NE(card->pcGetBushou(), nullptr);
            EXPECT_NE(card->pcGetPicture(), nullptr);
            EXPECT_EQ(card->nGetValue(), card->pcGetBushou()->nGetChiryoku());
            const bool reached = card->nGetValue() >= dialog->nGetNecessary() + nAdjustParam(34);
            EXPECT_EQ(card->nGetValueColour(), reached ? 2 : 0);
            char line[64];
            // "知力 nnn".
            std::snprintf(line, sizeof(line), "\x92\x6d\x97\xcd %3d", card->nGetValue());
            EXPECT_STREQ(card->pszGetValueLine(), line);
        }
        dialog->EnterCancelButton();
        dialog->Close();
    }
    g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, -1);
    {
        auto dialog = pOpenOfficerDialog(screen);
        for (int32_t place = 0; place < 2; ++place) {
            const CBushouSelectionWidget* card = dialog->pcGetPlaceWidget(place);
            ASSERT_NE(card, nullptr);
            ASSERT_NE(card->pcGetBushou(), nullptr);
            EXPECT_STREQ(card->pszGetValueLine(), "") << "a technology asking no ability, place " << place;
        }
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
}

// Closing either dialog gives every button picture back once and touches none after: a picture handed
// to a button for its states is given back by the button once it has made it a state's image, by its
// owner otherwise.
TEST_F(KenkyuuDialogTest, ClosingGivesTheButtonPicturesBackOnceAndTouchesNoneAfter) {
    CCommandGlScreen screen;
    screen.Start();
    for (const bool officers : {false, true}) {
        SCOPED_TRACE(officers ? "officers" : "technologies");
        CKeepingHeap heap(*screen.pHeap());
        const uint32_t before = heap.GetUsedSize();
        {
            SQuorDialogParam param = MakeParam(&heap, officers ? 480 : 434, officers ? 417 : 0, 13);
            std::unique_ptr<CStrategyBaseCmdDialog2> dialog;
            const CQuorSurface* picture = nullptr;
            if (officers) {
                auto made = std::make_unique<CStrategyKenkyuuSelectBushouCmdDialog>();
                made->Initialize(param);
                made->SetCity(pcCity(kCity));
                made->SetTechnology(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(0)));
                made->m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
                made->Open();
                ASSERT_NE(made->pcGetPlaceWidget(0), nullptr);
                picture = made->pcGetPlaceWidget(0)->pcGetPicture();
                dialog = std::move(made);
            } else {
                auto made = std::make_unique<CStrategyKenkyuuCmdDialog>();
                made->Initialize(param);
                made->SetCity(pcCity(kCity));
                made->m_dwButtonFlags |= CQuorDialog::kCancel;
                made->Open();
                ASSERT_NE(made->pcGetButton(0), nullptr);
                picture = made->pcGetButton(0)->pcGetPicture(0);
                dialog = std::move(made);
            }
            ASSERT_NE(picture, nullptr);
            screen.Frame();
            dialog->EnterCancelButton();
            dialog->Close();
            EXPECT_GT(heap.uiKept(), 0u);
            EXPECT_EQ(heap.uiWrittenAfterFree(), 0u);
            EXPECT_EQ(heap.uiFreedTwice(), 0u);
        }
        EXPECT_EQ(heap.uiWrittenAfterFree(), 0u);
        EXPECT_EQ(heap.uiFreedTwice(), 0u);
        heap.ReleaseKept();
        EXPECT_EQ(heap.GetUsedSize(), before);
    }
    screen.Stop();
}

// The technology dialog lays its panels and divider on a background of its own, over the dialog's base
// and under the buttons, and shows the hint line; both hide and show with the dialog.
TEST_F(KenkyuuDialogTest, TheBoardHasItsBackgroundAndHint) {
    CCommandGlScreen screen;
    screen.Start();
    {
        auto dialog = pNewBoard(screen.pHeap());
        dialog->Open();
        ASSERT_NE(dialog->pcGetBackSprite(), nullptr);
        ASSERT_NE(dialog->pcGetHint(), nullptr);
        EXPECT_NE(dialog->pcGetBackSprite()->pGetOwnSurface(), nullptr);
        // Over the dialog's own base, not over the buttons.
        EXPECT_GT(dialog->pcGetBackSprite()->uiGetPriority(), MakeParam(screen.pHeap(), 434, 0, 13).uiPriority);
        EXPECT_LE(dialog->pcGetBackSprite()->uiGetPriority(), dialog->pcGetButton(0)->uiGetPriority());
        dialog->SetVisible(0);
        EXPECT_FALSE(dialog->pcGetBackSprite()->isVisible());
        EXPECT_FALSE(dialog->pcGetHint()->isVisible());
        dialog->SetVisible(1);
        EXPECT_TRUE(dialog->pcGetHint()->isVisible());
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
}

// The officer lists open on the tab that puts the technology's first ability first (intelligence for
// technology 0); a pair that reaches what the research needs leaves the hint 11046, one that does not
// shows none.
TEST_F(KenkyuuDialogTest, TheOfficerListsShowTheAbilityFirstAndTheHintFollowsThePair) {
    static std::vector<int32_t> s_First;
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        s_First.clear();
        for (const int32_t* c = call.pTabs != nullptr ? call.pTabs[0].pnColumns : nullptr; c != nullptr && *c >= 0;
             ++c) {
            s_First.push_back(*c);
        }
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    });
    // A period of several turns, so that a strong pair can shorten it.
    for (int32_t level = 0; level < 5; ++level) {
        SetParam(493 + level, 6);
    }
    CCommandGlScreen screen;
    screen.Start();
    std::vector<bool> hints;
    for (const int32_t margin : {-1000, 1000}) {
        SetParam(34, margin);
        auto dialog = pOpenOfficerDialog(screen);
        hints.push_back(dialog->isReachedHintShown());
        s_First.clear();
        dialog->ShowInfoList();
        EXPECT_EQ(s_First, (std::vector<int32_t>{0, 17, 99, 100, 101, 15, 16, 18, 29}));
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
    list_run_log::SetListAnswer(nullptr);
    EXPECT_EQ(hints, (std::vector<bool>{true, false}));
}

// The officer lists open with columns whatever the technology asks for: the ability tab for a
// technology asking for an ability, the city's officers' tab for one that asks only for a troop arm
// (no ability: requirement kind -1), never a list without a tab (the place lists take the same tabs).
TEST_F(KenkyuuDialogTest, TheOfficerListsHaveColumnsForATechnologyWithoutAnAbility) {
    static std::vector<std::vector<int32_t>> s_Columns;
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        std::vector<int32_t> columns;
        for (const int32_t* c = call.pTabs != nullptr ? call.pTabs[0].pnColumns : nullptr; c != nullptr && *c >= 0;
             ++c) {
            columns.push_back(*c);
        }
        s_Columns.push_back(columns);
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    });
    CCommandGlScreen screen;
    screen.Start();
    const struct {
        int32_t nAbility;  // the technology's first requirement kind
        int32_t nAbilityColumn;  // the column the list shows after the name first; -1: any
    } cases[] = {{2, 17}, {-1, -1}};
    for (const auto& c : cases) {
        g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, c.nAbility);
        auto dialog = pOpenOfficerDialog(screen);
        s_Columns.clear();
        dialog->ShowInfoList();
        ASSERT_EQ(s_Columns.size(), 1u) << "ability " << c.nAbility;
        for (const std::vector<int32_t>& columns : s_Columns) {
            ASSERT_GE(columns.size(), 2u) << "ability " << c.nAbility;
            EXPECT_EQ(columns[0], 0) << "the name first, ability " << c.nAbility;
            if (c.nAbilityColumn >= 0) {
                EXPECT_EQ(columns[1], c.nAbilityColumn) << "ability " << c.nAbility;
            }
        }
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
    list_run_log::SetListAnswer(nullptr);
}

// The officer dialog's rows of two values and its colours: the requirements row shows the first
// requirement and, in its appended field, the second where the technology has one, or with a troop arm
// the arm's line ("系統：" and its type) and then the first requirement, none where the technology
// asks for no ability; the officers row names both
// officers; the turns and the average stand out in colour 2 only while the pair shortens the research.
// The key guide of the list key stands over the cards.
TEST_F(KenkyuuDialogTest, TheRowsShowBothValuesAndTheShortenedPeriodStandsOut) {
    for (int32_t level = 0; level < 5; ++level) {
        SetParam(493 + level, 6);
    }
    for (int32_t level = 0; level < 5; ++level) {
        SetParam(CTechnology::kLeveledParamBase + level, 0);
    }
    auto* record = g_GameData.cGetTechnologyElement()->pGetRecord(0);
    const auto text = [](int32_t ability, int32_t value) {
        return std::string(quorfunc::strGetNouryokuName(static_cast<EParamPerson>(ability))) + std::to_string(value);
    };
    g_GameData.cGetHeikaElement()->SetLoadedCount(1);
    g_GameData.cGetHeikaElement()->pGetRecord(0)->Set<SHeikaSaveData::kEquipType>(2);
    const int32_t type = param_arms::nHeikaType(static_cast<EHeika>(0));
    ASSERT_EQ(type, 2);
    const std::string line = std::string("\x8c\x6e\x93\x9d\x81\x46") + str::strGetHeikaType(type);
    struct SCase {
        const char* pszName;
        int32_t nFirst;   // the first requirement's ability (-1 none)
        int32_t nSecond;  // the second requirement's ability (-1 none)
        int32_t nHeika;   // the troop arm (-1 none)
        int32_t nMargin;  // parameter 34: low enough for any pair to shorten the period, or too high
        std::string right;
        std::string append;
        int32_t nColour;
    };
    const SCase cases[] = {
        {"two requirements, shortened", 2, 1, -1, -1000, text(2, 30), text(1, 40), 2},
        {"one requirement, not shortened", 2, -1, -1, 1000, text(2, 30), "", 0},
        {"a troop arm", 2, 1, 0, 1000, line, text(2, 30), 0},
        {"a troop arm and no ability asked", -1, -1, 0, 1000, line, "", 0},
    };
    CCommandGlScreen screen;
    screen.Start();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        record->SetAt<STechnologySaveData::kParam>(0, c.nFirst);
        record->SetAt<STechnologySaveData::kParam>(1, c.nSecond);
        record->SetAt<STechnologySaveData::kParamVal>(0, 30);
        record->SetAt<STechnologySaveData::kParamVal>(1, 40);
        record->Set<STechnologySaveData::kHeika>(c.nHeika);
        SetParam(34, c.nMargin);
        auto dialog = pOpenOfficerDialog(screen);
        EXPECT_EQ(dialog->strGetRowText(3, 0), c.right);
        EXPECT_EQ(dialog->strGetRowText(3, 1), c.append);
        // A divider stands only before a second value: none after a troop arm's line alone.
        EXPECT_EQ(dialog->pcGetRow(3)->isSeparated(0), !c.append.empty());
        EXPECT_TRUE(dialog->pcGetRow(5)->isSeparated(0));
        ASSERT_NE(dialog->pcGetPlace(0), nullptr);
        ASSERT_NE(dialog->pcGetPlace(1), nullptr);
        EXPECT_STREQ(dialog->strGetRowText(5, 0), dialog->pcGetPlace(0)->strGetFullName());
        EXPECT_STREQ(dialog->strGetRowText(5, 1), dialog->pcGetPlace(1)->strGetFullName());
        EXPECT_EQ(dialog->strGetRowText(6, 0), std::to_string(dialog->nGetTurns()));
        EXPECT_EQ(dialog->nGetRowColour(6), c.nColour);
        EXPECT_EQ(dialog->nGetRowColour(7), c.nColour);
        ASSERT_NE(dialog->pcGetKeyGuide(), nullptr);
        EXPECT_TRUE(dialog->pcGetKeyGuide()->isVisible());
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
}

// Both research dialogs in the player's set: every plate and button holds a place of its own, none drawn
// under a neighbour's edge. On the board the technologies' plates (each button 216 x 72, 214 apart
// across and 70 down, its frame drawn at its own size three pixels in, so neighbours share only their
// see-through margins), the title rows and the hint, and a button's level boxes and marks readable; on
// the officer dialog its eight rows, the key guide and the two officer cards.
TEST_F(KenkyuuDialogTest, TheDialogsPlatesStandClearOfEachOther) {
    using meeting_areas::SNamedArea;
    // Two rows of the board open: technologies 0 to 5.
    for (int32_t t = 3; t < 6; ++t) {
        pcForce(kPlayer)->SetMaxTechnologyLevel(t, 3);
    }
    CPlayerGlScreen screen;
    screen.Start();
    {
        auto dialog = pNewBoard(screen.pHeap());
        ASSERT_TRUE(dialog->bAddToManager());
        dialog->Open();
        std::vector<SNamedArea> areas;
        for (int32_t t = 0; t < CStrategyKenkyuuCmdDialog::kTechnologyNum; ++t) {
            if (const CTechnoButton* button = dialog->pcGetButton(t); button != nullptr && button->isVisible()) {
                const CREGION area = rgOnScreen(*button);
                EXPECT_EQ(std::vector<int32_t>({area.width, area.height}), std::vector<int32_t>({216, 72})) << t;
                areas.push_back({"technology " + std::to_string(t),
                                 CREGION(area.x + 3, area.y + 3, area.width - 6, area.height - 6)});
            }
        }
        for (const int32_t part : {1489, 1490, 1491}) {
            CREGION from{};
            ASSERT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &from), nullptr) << part;
            EXPECT_EQ(std::vector<int32_t>({from.width, from.height}), std::vector<int32_t>({210, 66}))
                << "frame " << part << " drawn at its own size";
        }
        for (int32_t r = 0; r < 4; ++r) {
            if (const CParamView2* row = dialog->pcGetRow(r); row != nullptr && row->isVisible()) {
                areas.push_back({"row " + std::to_string(r), rgOnScreen(*row)});
            }
        }
        EXPECT_EQ(areas.size(), 9u) << "six buttons and three rows";
        EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
        // The first technology (below its maximum, one ability asked) shows its level boxes at 96, 9 and
        // its marks at 10, 27 (the ability asked and the cost, each with its value) in light ink on the button;
        // a mark drawn as a plate of the button's own fill shows none.
        const plat::SGx2Frame frame = screen.Frame();
        const auto light = [&frame](const CREGION& box) {
            int32_t n = 0;
            for (int32_t y = box.y; y < box.y + box.height; ++y) {
                for (int32_t x = box.x; x < box.x + box.width; ++x) {
                    const uint8_t* p =
                        &frame.Pixels[(static_cast<size_t>(y) * frame.uiWidth + static_cast<size_t>(x)) * 4];
                    n += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
                }
            }
            return n;
        };
        ASSERT_NE(dialog->pcGetButton(0), nullptr);
        const CREGION first = rgOnScreen(*dialog->pcGetButton(0));
        EXPECT_GT(light(CREGION(first.x + 96, first.y + 9, 60, 16)), 40) << "the level boxes";
        EXPECT_GT(light(CREGION(first.x + 10, first.y + 27, 190, 16)), 12) << "the marks";
        // The cost, the last mark, its value's ones digit 53 right of the mark (the digits' parts, 8 x 16,
        // drawn leftwards from there): a digit in light ink, not a plate.
        const int32_t cost = 10 + 66 * (dialog->pcGetButton(0)->nGetMarkerCount() - 1);
        EXPECT_GT(light(CREGION(first.x + cost + 53, first.y + 27, 8, 16)), 6) << "the cost's ones digit";
        EXPECT_TRUE(picture_golden::MatchesGolden("kenkyuu_board_player", screen.Picture()));
        dialog->EnterCancelButton();
        dialog->Close();
        dialog->bRemoveFromManager();
    }
    {
        auto dialog = pNewOfficers(screen.pHeap());
        ASSERT_TRUE(dialog->bAddToManager());
        dialog->Open();
        std::vector<SNamedArea> areas;
        for (int32_t r = 0; r < CStrategyKenkyuuSelectBushouCmdDialog::kRowNum; ++r) {
            ASSERT_NE(dialog->pcGetRow(r), nullptr) << r;
            areas.push_back({"row " + std::to_string(r), rgOnScreen(*dialog->pcGetRow(r))});
        }
        for (int32_t p = 0; p < 2; ++p) {
            ASSERT_NE(dialog->pcGetPlaceWidget(p), nullptr) << p;
            areas.push_back({"officer " + std::to_string(p), rgOnScreen(*dialog->pcGetPlaceWidget(p))});
        }
        ASSERT_NE(dialog->pcGetKeyGuide(), nullptr);
        const CREGION guide = dialog->pcGetKeyGuide()->rcGetArea();
        const CNPOINT base = dialog->ptGetAreaPosAbs();
        areas.push_back({"key guide", CREGION(base.x + guide.x, base.y + guide.y, guide.width, guide.height)});
        EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
        // Each row's label slot holds its label whole: "研究技法", "研究費用", "金残り", "研究武将条件",
        // "技法所効果", "研究武将", "研究期間" and the average's ("不明" here, four letters by ability).
        constexpr int32_t kLetters[CStrategyKenkyuuSelectBushouCmdDialog::kRowNum] = {4, 4, 3, 6, 5, 4, 4, 4};
        for (int32_t r = 0; r < CStrategyKenkyuuSelectBushouCmdDialog::kRowNum; ++r) {
            EXPECT_GE(dialog->pcGetRow(r)->rGetSlot(CParamView2::SPRITE_LEFT).nWidth, kLetters[r] * 20) << "row " << r;
        }
        // Each row's values end 8 pixels or more inside the plate's right edge, clear of its rim; the
        // requirements and the officers stand each centred in its half, and neither touches the
        // divider's stroke between the halves.
        for (int32_t r = 0; r < CStrategyKenkyuuSelectBushouCmdDialog::kRowNum; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const CParamView2& row = *dialog->pcGetRow(r);
            const bool twoValues = r == 3 || r == 5;
            const CParamView2::SSlot& last = row.rGetSlot(twoValues ? CParamView2::SPRITE_APPEND : CParamView2::SPRITE_RIGHT);
            EXPECT_LE(last.x + last.nWidth, row.rcGetArea().width - 8);
            if (twoValues) {
                EXPECT_EQ(row.rGetSlot(CParamView2::SPRITE_RIGHT).eLocate, TEXT_LOCATE_CENTER);
                EXPECT_EQ(last.eLocate, TEXT_LOCATE_CENTER);
                EXPECT_EQ(row_dividers::TextsTouchingDividers(row), std::vector<std::string>{});
            }
        }
        EXPECT_TRUE(picture_golden::MatchesGolden("kenkyuu_officers_player", screen.Picture()));
        dialog->EnterCancelButton();
        dialog->Close();
        dialog->bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace kenkyuu_dialog_test
