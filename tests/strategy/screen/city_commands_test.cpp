// The city view's commands through their windows: the assignment window's yields before and after
// with their colours, pips and skill texts; the house selection's map order, rows and selectable rule,
// its header and panel; the scripted rounds to the commit journal (an assignment, a construction on a
// vacant plot, the replacement of the force's last technique institute under every pair of answers,
// the extension of several houses from a list); and the officer gathering held to its array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "city_view_fixture.h"
#include "rules/city_tech_records.h"
#include "rules/domestic_fixture.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "strategy/screen/marker_pin_manager.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_house_select_win.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "strategy/screen/picker_parts.h"
#include "support/recording_text.h"
#include "shell/frame_pump.h"
#include "support/lists/list_script.h"
#include "support/screen/screen_test_harness.h"
#include "support/test_heap.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/event_record.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/system_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_run_log.h"

namespace city_commands_test {
namespace {

using city_view_test::nRowOfHouse;
using city_view_test::Push;

constexpr int32_t kForce = 0;
constexpr int32_t kDistrict = 0;
constexpr int32_t kCity = 5;
constexpr int32_t kSovereign = 10;
constexpr int32_t kOfficers[4] = {11, 12, 13, 14};
constexpr int32_t kSlots = 6;
constexpr int32_t kGold = 100000;
// The recruit share of facilities without a worker at realm stages 1-3.
constexpr int32_t kRecruitShare[3] = {50, 70, 90};
constexpr int32_t kFamePerLevel = 3;

using View = CTacDomainCity;

// ---- rules without a realm ----

TEST(CityCommandsRules, MapOrderIsLeftToRightThenTopToBottom)
{
    // Slots 0-4: x 300, 100, 100, 200, 100 with slot 1 below slot 2 and slot 4 at the top.
    const CNPOINT positions[5] = {{300, 10}, {100, 50}, {100, 20}, {200, 0}, {100, 5}};
    int32_t order[CTacHouseSelectWin::kSlotMax] = {};
    CTacHouseSelectWin::SortMapOrder(positions, 5, order);
    const std::vector<int32_t> expected = {4, 2, 1, 3, 0, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(std::vector<int32_t>(order, order + 12), expected);
}

TEST(CityCommandsRules, KeyColumnsSkillTextsAndRelatedTabs)
{
    const int32_t keys[9][2] = {{0, 15}, {1, 16}, {2, 17}, {3, 18}, {4, 56}, {5, -1}, {6, 23}, {7, 24}, {8, -1}};
    for (const auto& k : keys) {
        EXPECT_EQ(CTacHaizokuWin::nKeyColumn(k[0]), k[1]) << k[0];
    }
    EXPECT_EQ(CTacHaizokuWin::nSkillColumn(3), 119);
    EXPECT_EQ(CTacHaizokuWin::nSkillColumn(-1), -1);
    const int32_t skills[8][2] = {{10563, 10564}, {10561, 10562}, {10565, 10566}, {-1, -1},
                                  {10567, 10568}, {-1, -1},       {-1, -1},       {10569, 10570}};
    const int32_t tabs[8] = {2, 3, 4, 5, 6, 7, 11, 13};
    for (int32_t kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(CTacHaizokuWin::nSkillMessage(kind, 0), skills[kind][0]) << kind;
        EXPECT_EQ(CTacHaizokuWin::nSkillMessage(kind, 1), skills[kind][1]) << kind;
        EXPECT_EQ(CTacHaizokuWin::nRelatedTab(kind), tabs[kind]) << kind;
    }
    EXPECT_EQ(CTacHaizokuWin::nRelatedTab(8), -1);
}

// ---- over a realm ----

class CityCommandsTest : public domestic_test::CDomesticTest {
protected:
    void SetUp() override
    {
        CDomesticTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        city_view_test::ResetCityTechEntities();
        for (int32_t kind = 0; kind < 8; ++kind) {
            for (int32_t level = 1; level <= 5; ++level) {
                SHouseDesignSaveData* r = pDesignRecord(kind, level);
                r->Set<SHouseDesignSaveData::kKensetsuCost>(100);
                r->Set<SHouseDesignSaveData::kProductValue>(40 * level);
                r->Set<SHouseDesignSaveData::kProductionType>(kind == 7 ? 3 : (kind < 3 ? kind : -1));
                r->SetAt<SHouseDesignSaveData::kSkill>(0, kind == 0 ? 3 : -1);
                r->SetAt<SHouseDesignSaveData::kSkill>(1, kind == 0 ? 5 : -1);
            }
        }
        AddRealm(kForce, kDistrict, kCity, kSovereign, true).Abilities(60, 60, 60, 60);
        const int32_t abilities[4] = {90, 20, 70, 40};
        for (int32_t i = 0; i < 4; ++i) {
            Officer(kOfficers[i], kDistrict, kCity).Abilities(abilities[i], abilities[i], abilities[i], abilities[i]);
        }
        Slots(kCity, kSlots);
        // Slots: 0 market, 1 fields, 2 recruiting office, 3 plot office, 4 patrol station (all level 2),
        // 5 vacant.
        for (int32_t slot = 0; slot < 5; ++slot) {
            SetHouse(slot, slot == 3 ? 4 : (slot == 4 ? 7 : slot), 2, 1, 0);
        }
        SetParam(281, kRecruitShare[0]);
        SetParam(282, kRecruitShare[1]);
        SetParam(283, kRecruitShare[2]);
        SetParam(391, kFamePerLevel);
        // Research savings: 1 turn from a level sum of 1, 2 from 10.
        const int32_t thresholds[5] = {1, 10, 20, 30, 40};
        for (int32_t i = 0; i < 5; ++i) {
            SetParam(498 + i, thresholds[i]);
            SetParam(503 + i, i + 1);
        }
        Rebuild();
        pcDistrict(kDistrict)->SetGold(kGold);
        pGetGame()->SetStrategyInfoTab(0);
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        list_ctrl_script::Clear();
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        list_ctrl_script::Stop();
        yes_no_script::Clear();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kRealmStage>(0);
        m_PickerParts.Stop();
        CDomesticTest::TearDown();
    }
    picker_parts::CPickerParts m_PickerParts;

    static void SetHouse(int32_t slot, int32_t kind, int32_t level, int32_t status, int32_t counter)
    {
        CHouse* house = pcHouse(kCity, slot);
        if (kind < 0) {
            house->SetEmptyPlot();
            return;
        }
        house->SetDesign(Design(kind, level));
        house->SetStatus(static_cast<EHouseStatus>(status));
        house->SetConstructCounter(counter);
    }
    static CCity* pcTheCity() { return pcCity(kCity); }

    // The messages of the questions asked since the script was cleared.
    static std::vector<int32_t> Questions()
    {
        std::vector<int32_t> asked;
        for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
            asked.push_back(yes_no_script::pGetQuestion(i)->message.nMessage);
        }
        return asked;
    }
    static const SCommitEntry* pcCommit(uint32_t i) { return g_CommitJournal.pGetEntry(i); }

    CTestHeap m_Heap{32u << 20};
};

// Before: the worker's yield, or the force's upgrade bonus without one (the recruit bonus scaled by the
// realm stage's share); after: the candidate's. Kind 4 shows "－", kind 7 "0" without an officer and
// "%d/月 +%2d" with one; the after value's colour compares the two.
TEST_F(CityCommandsTest, TheYieldsBeforeAndAfterPerKind)
{
    struct SCase {
        const char* pszName;
        int32_t nSlot;
        int32_t nWorker;     // -1 none
        int32_t nCandidate;  // -1 none
        int32_t nStage;
    };
    const SCase cases[] = {
        {"market, no worker, a candidate", 0, -1, 11, 0},
        {"market, a worker, a weaker candidate", 0, 11, 12, 0},
        {"market, a worker, a stronger candidate", 0, 12, 11, 0},
        {"fields, no worker, no candidate", 1, -1, -1, 0},
        {"recruiting office, no worker, stage 0", 2, -1, -1, 0},
        {"recruiting office, no worker, stage 1", 2, -1, -1, 1},
        {"recruiting office, no worker, stage 2", 2, -1, 13, 2},
        {"recruiting office, no worker, stage 3", 2, -1, -1, 3},
        {"plot office, a worker, a candidate", 3, 11, 12, 0},
        {"patrol station, no worker, no candidate", 4, -1, -1, 0},
        {"patrol station, no worker, a candidate", 4, -1, 11, 0},
    };
    CForce* force = pcForce(kForce);
    int32_t bonus[3] = {};
    force->GetRevenueUpgradeBonus(bonus[0], bonus[1], bonus[2]);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kRealmStage>(c.nStage);
        CHouse* house = pcHouse(kCity, c.nSlot);
        house->SetWorker(static_cast<EPerson>(c.nWorker));
        const int32_t kind = house->eGetKind();
        const auto yield = [&](int32_t officer) {
            if (officer != -1) {
                return house->CalcOneHouseIncome(static_cast<EProductionType>(kind == 7 ? 3 : kind), pcPerson(officer),
                                                 nullptr);
            }
            const int32_t share = c.nStage >= 1 ? kRecruitShare[c.nStage - 1] : 100;
            return kind == 0 ? bonus[0] : (kind == 1 ? bonus[1] : (kind == 2 ? bonus[2] * share / 100 : 0));
        };
        const auto text = [&](int32_t officer) {
            const int32_t y = kind == 4 ? 0 : yield(officer);
            char out[32];
            if (kind == 4) {
                return std::string("\x81\x7c");
            }
            if (kind == 7) {
                if (officer == -1) {
                    return std::string("0");
                }
                std::snprintf(out, sizeof(out), "%d/\x8c\x8e +%2d", y > 0 ? y : 0, 2 * kFamePerLevel);
                return std::string(out);
            }
            std::snprintf(out, sizeof(out), "%8d", y > 0 ? y : 0);
            return std::string(out);
        };
        CTacHaizokuWin win;
        ASSERT_TRUE(win.Create(104, 2158, house, pcTheCity(), nullptr, m_Heap.pGet(), nullptr));
        win.DrawSubInfoSprite(pcTheCity(), house, static_cast<EPerson>(c.nCandidate));
        const CTacHaizokuWin::SPanel& panel = win.rGetPanel();
        EXPECT_EQ(panel.nKind, kind);
        EXPECT_EQ(std::string(panel.szBefore), text(c.nWorker));
        EXPECT_EQ(std::string(panel.szAfter), text(c.nCandidate));
        const int32_t before = kind == 4 || (kind == 7 && c.nWorker == -1) ? 0 : yield(c.nWorker);
        const int32_t after = kind == 4 || (kind == 7 && c.nCandidate == -1) ? 0 : yield(c.nCandidate);
        const int32_t colour = after < before ? 22 : (after > before ? 23 : 21);
        EXPECT_EQ(panel.nAfterColour, kind == 7 && c.nCandidate == -1 ? 21 : colour);
        EXPECT_EQ(panel.pszCaption == nullptr, kind == 4);
        win.Destroy();
        house->SetWorker(static_cast<EPerson>(-1));
    }
    // The comparisons the table must have reached.
    EXPECT_GT(bonus[0], 0);
}

// The pips: parts 4913 + i up to the design level, every pip 4917 at level 5; the skills' plates and
// the kind's explanations.
TEST_F(CityCommandsTest, PipsAndSkillTexts)
{
    struct SCase {
        int32_t nLevel;
        std::vector<int32_t> pips;
    };
    const SCase cases[] = {{1, {4913}}, {3, {4913, 4914, 4915}}, {5, {4917, 4917, 4917, 4917, 4917}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nLevel);
        SetHouse(0, 0, c.nLevel, 1, 0);
        CTacHaizokuWin win;
        ASSERT_TRUE(win.Create(104, 2158, pcHouse(kCity, 0), pcTheCity(), nullptr, m_Heap.pGet(), nullptr));
        const CTacHaizokuWin::SPanel& panel = win.rGetPanel();
        EXPECT_EQ(std::vector<int32_t>(panel.anPip, panel.anPip + panel.nPipNum), c.pips);
        EXPECT_EQ(panel.anSkillMsg[0], 10563);
        EXPECT_EQ(panel.anSkillMsg[1], 10564);
        win.Destroy();
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The faces: the city's officers who can take an order, the worker first and marked; deciding on the
// worker's face takes him out (changed, the worker the result); on another officer chooses him.
TEST_F(CityCommandsTest, TheFacesAndTheirDecisions)
{
    CHouse* house = pcHouse(kCity, 0);
    house->SetWorker(static_cast<EPerson>(kOfficers[2]));
    CTacHaizokuWin win;
    ASSERT_TRUE(win.Create(104, 2158, house, pcTheCity(), nullptr, m_Heap.pGet(), nullptr));
    ASSERT_EQ(win.nGetRowNum(), 5);
    EXPECT_EQ(win.eGetPerson(0), kOfficers[2]);
    EXPECT_TRUE(win.rRow(0).isSelected());
    ASSERT_NE(win.pcGetImageList(), nullptr);
    // The worker's face deselected: the window closes with him as the result.
    win.pcGetImageList()->SetSelect(0U, 0);
    SEventRecord push{SEventRecord::kTypePush, CImageListBase::kButtonIdBase};
    win.EventHandle(push);
    EXPECT_FALSE(win.bUpdate());
    EXPECT_EQ(win.isChanged(), 1);
    EXPECT_EQ(win.eGetSelected(), kOfficers[2]);
    // Kept open: the worker selected again; another face chooses its officer.
    win.KeepOpen();
    EXPECT_TRUE(win.bUpdate());
    EXPECT_TRUE(win.rRow(0).isSelected());
    Push(win, win.pcGetImageList(), 3);
    EXPECT_FALSE(win.bUpdate());
    EXPECT_EQ(win.isChanged(), 1);
    EXPECT_EQ(win.eGetSelected(), win.eGetPerson(3));
    // The cancel button of command 120.
    win.KeepOpen();
    win.on_rd_up(nullptr);
    EXPECT_FALSE(win.bUpdate());
    EXPECT_EQ(win.isChanged(), 0);
    EXPECT_EQ(win.eGetSelected(), -1);
    win.Destroy();
    house->SetWorker(static_cast<EPerson>(-1));
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// Re-targeted to another house: the new house's worker is the result again, nothing changed; the
// automatic assignment commits the city's assignments itself through the AI's bracket and closes with
// the changed flag and no officer, so the view commits nothing more.
TEST_F(CityCommandsTest, ReTargetAndTheAutomaticAssignment)
{
    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    pcHouse(kCity, 1)->SetWorker(static_cast<EPerson>(kOfficers[1]));
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.EnterHaizokuCmd(pcHouse(kCity, 0));
    CTacHaizokuWin* win = view.pcGetHaizokuWin();
    ASSERT_NE(win, nullptr);
    Push(*win, win->pcGetImageList(), 2);
    EXPECT_EQ(win->isChanged(), 1);
    view.EnterHaizokuCmd(pcHouse(kCity, 1));
    ASSERT_EQ(view.pcGetHaizokuWin(), win);
    EXPECT_TRUE(win->bUpdate());
    EXPECT_EQ(win->isChanged(), 0);
    EXPECT_EQ(win->pcGetHouse(), pcHouse(kCity, 1));
    EXPECT_EQ(win->eGetSelected(), kOfficers[1]);
    EXPECT_EQ(win->eGetPerson(0), kOfficers[1]);
    // The automatic assignment.
    SEventRecord automatic{SEventRecord::kTypePush,
                           cmdctrl_util::GetButtonEventID(CTacHaizokuWin::kCmdButtons, CTacHaizokuWin::BUTTON_AUTO)};
    win->EventHandle(automatic);
    EXPECT_FALSE(win->bUpdate());
    EXPECT_EQ(win->isChanged(), 1);
    EXPECT_EQ(win->eGetSelected(), -1);
    const uint32_t automaticCommits = g_CommitJournal.uiCountOf("CStrategyHaizokuCmdCtrl::PostProcess");
    EXPECT_GT(automaticCommits, 0u);
    view.Update();
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuCmdCtrl::PostProcess"), automaticCommits);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    view.Destroy();
    g_pStrategyAlgoManager = saved;
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// An extension chosen in the house selection asks the extension's own question and commits on yes;
// a house whose extension runs asks 10483 and gives it back. Either way the house selection of
// extension comes back.
TEST_F(CityCommandsTest, AnExtensionFromTheHouseSelection)
{
    struct SCase {
        const char* pszName;
        int32_t nCounter;
        uint32_t uiCommits;
        int32_t nCounterAfter;
    };
    const SCase cases[] = {{"an extension started", 0, 1, -1}, {"a running extension given back", 3, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetHouse(0, 0, 2, 1, c.nCounter);
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        View view;
        ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        view.SetActive(1);
        view.EnterHouseSelectCmd(HOUSE_SELECT_ZOUCHIKU, -1);
        CTacHouseSelectWin* select = view.pcGetHouseSelectWin();
        ASSERT_NE(select, nullptr);
        const int32_t row = nRowOfHouse(*select, pcHouse(kCity, 0));
        ASSERT_NE(row, -1);
        Push(*select, select->pcGetImageList(), row);
        view.Update();
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyZouchikuCmdCtrl::PostProcess"), c.uiCommits);
        if (c.nCounterAfter != -1) {
            EXPECT_EQ(Questions(), std::vector<int32_t>{10483});
            EXPECT_EQ(pcHouse(kCity, 0)->nGetConstructCounter(), c.nCounterAfter);
        }
        EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
        ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
        EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_ZOUCHIKU);
        view.Destroy();
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The gathering stops at the capacity it is given; without one it counts every officer.
TEST_F(CityCommandsTest, TheOfficerGatheringStopsAtItsCapacity)
{
    EPerson out[6] = {};
    for (EPerson& e : out) {
        e = static_cast<EPerson>(-7);
    }
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(pcTheCity(), out, 3, count, 0, 0, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(out[3], -7);
    quorfunc::GetEnableOrderPersonArray(pcTheCity(), nullptr, count, 0, 0, 0);
    EXPECT_EQ(count, 5);
}

// Rows per type in map order, the selectable rule per type and district, the header of extension and
// the plot-office line with parameter 704 at 0.
TEST_F(CityCommandsTest, TheHouseSelectionRowsAndRules)
{
    SetHouse(1, 1, 5, 1, 0);  // at its maximum level
    SetHouse(2, 2, 2, 0, 0);  // under construction
    SetParam(704, 0);
    SetParam(705, 12);
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    CHouse* houses[kSlots];
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        houses[slot] = pcHouse(kCity, slot);
    }
    struct SCase {
        int32_t nType;
        std::vector<int32_t> slots;
    };
    const SCase cases[] = {
        {HOUSE_SELECT_HAIZOKU, {0, 1, 3, 4}},
        {HOUSE_SELECT_KENSETSU, {0, 1, 2, 3, 4, 5}},
        {HOUSE_SELECT_ZOUCHIKU, {0, 3, 4}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType);
        CTacHouseSelectWin win;
        ASSERT_TRUE(win.Create(105, 2158, c.nType, -1, kSlots, houses, pcTheCity(), &view, m_Heap.pGet()));
        std::vector<int32_t> slots;
        for (int32_t r = 0; r < win.nGetRowNum(); ++r) {
            slots.push_back(static_cast<int32_t>(static_cast<CHouse*>(win.rRow(r).pGetData())->eGetNumber()) - kCity * 12);
            EXPECT_TRUE(win.rRow(r).isSelectable()) << r;
        }
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(win.nGetHeaderMsg(), c.nType == 0 ? 7238 : (c.nType == 1 ? 7259 : 7260));
        EXPECT_EQ(win.rGetPanel().nKeiryakufuCap, 12);
        win.Destroy();
    }
    // No gold: nothing can be extended; the header of extension reads as construction's, the list
    // extension only refuses.
    pcDistrict(kDistrict)->SetGold(0);
    {
        CTacHouseSelectWin win;
        ASSERT_TRUE(win.Create(105, 2158, HOUSE_SELECT_ZOUCHIKU, -1, kSlots, houses, pcTheCity(), &view, m_Heap.pGet()));
        EXPECT_FALSE(win.IsAbleToZouchiku());
        EXPECT_EQ(win.nGetHeaderMsg(), 7259);
        for (int32_t r = 0; r < win.nGetRowNum(); ++r) {
            EXPECT_FALSE(win.rRow(r).isSelectable()) << r;
        }
        // Focusing a row that cannot be chosen narrates the extension controller's refusal.
        ClearCreatedMessages();
        SEventRecord focus{SEventRecord::kTypeFocus, CImageListBase::kButtonIdBase};
        win.EventHandle(focus);
        bool noGold = false;
        for (uint32_t i = 0; i < uiGetCreatedMessageCount(); ++i) {
            noGold = noGold || pGetCreatedMessage(i)->args.uiGetMessageNumber() == 10246;
        }
        EXPECT_TRUE(noGold);
        EXPECT_STREQ(win.strGetNarration(), rGetZouchikuCmdCtrl().strGetDisableMsg());
        win.ZouchikuByListCommand();
        EXPECT_TRUE(win.bUpdate());
        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
        win.Destroy();
    }
    // Another force's district: listed, none selectable.
    pcDistrict(kDistrict)->SetGold(kGold);
    pcForce(kForce)->SetPlayers(false);
    {
        CTacHouseSelectWin win;
        ASSERT_TRUE(win.Create(105, 2158, HOUSE_SELECT_KENSETSU, -1, kSlots, houses, pcTheCity(), &view, m_Heap.pGet()));
        EXPECT_EQ(win.nGetRowNum(), kSlots);
        for (int32_t r = 0; r < win.nGetRowNum(); ++r) {
            EXPECT_FALSE(win.rRow(r).isSelectable()) << r;
        }
        win.Destroy();
    }
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// House selection, the window on the market, face 3, the commit {house, officer, unit, 1}, back to
// the house selection of assignment.
// The sub-information panel's texts: every label (the figures', the technique institutes' and the
// secret-plan points') centred in its cell in colour 20, the figures right-aligned in colour 21.
TEST_F(CityCommandsTest, TheSubInformationPanelsLabelsAreCentred)
{
    CRecordingText text;
    CTacHouseSelectWin win;
    win.DrawSubInfoText(text, pcTheCity());
    struct SCase {
        int32_t nX;
        int32_t nY;
        int32_t nLocate;
        int32_t nColour;
    };
    // Cells of the panel at (56, 38): fame, gold, food, soldiers, the institutes and the secret-plan
    // points, each label and its value.
    const SCase cases[] = {
        {67, 278, TEXT_LOCATE_CENTER, 20},  {148, 278, TEXT_LOCATE_RIGHT, 21}, {67, 303, TEXT_LOCATE_CENTER, 20},
        {67, 328, TEXT_LOCATE_CENTER, 20},  {67, 353, TEXT_LOCATE_CENTER, 20}, {67, 378, TEXT_LOCATE_CENTER, 20},
        {128, 378, TEXT_LOCATE_RIGHT, 21},  {67, 438, TEXT_LOCATE_CENTER, 20}, {188, 438, TEXT_LOCATE_RIGHT, 21},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nX) + "," + std::to_string(c.nY));
        const CRecordingText::SLine* line = text.pcAt(c.nX, c.nY);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->nLocate, c.nLocate);
        EXPECT_EQ(line->nColour, c.nColour);
    }
}

TEST_F(CityCommandsTest, AnAssignmentRoundTrip)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, -1);
    CTacHouseSelectWin* select = view.pcGetHouseSelectWin();
    ASSERT_NE(select, nullptr);
    const int32_t row = nRowOfHouse(*select, pcHouse(kCity, 0));
    ASSERT_NE(row, -1);
    Push(*select, select->pcGetImageList(), row);
    view.Update();
    ASSERT_EQ(view.nGetCmdMode(), View::CMD_HAIZOKU);
    CTacHaizokuWin* win = view.pcGetHaizokuWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->pcGetHouse(), pcHouse(kCity, 0));
    const EPerson chosen = win->eGetPerson(3);
    Push(*win, win->pcGetImageList(), 3);
    view.Update();
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuCmdCtrl::PostProcess"), 1u);
    const SCommitEntry* entry = pcCommit(0);
    ASSERT_EQ(entry->uiFieldNum, 4u);
    EXPECT_EQ(entry->anField[0], kCity * 12);
    EXPECT_EQ(entry->anField[1], chosen);
    EXPECT_EQ(entry->anField[3], 1);
    EXPECT_EQ(pcHouse(kCity, 0)->eGetWorker(), chosen);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_HAIZOKU);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A chosen design of the construction window for a house of the city, after house selection of
// construction; the view's confirmations answered from the script.
class CityConstructionTest : public CityCommandsTest {
protected:
    // Opens the construction on slot and decides for a design of kind.
    void Construct(View& view, int32_t slot, int32_t kind)
    {
        view.EnterHouseSelectCmd(HOUSE_SELECT_KENSETSU, -1);
        CTacHouseSelectWin* select = view.pcGetHouseSelectWin();
        ASSERT_NE(select, nullptr);
        const int32_t row = nRowOfHouse(*select, pcHouse(kCity, slot));
        ASSERT_NE(row, -1);
        Push(*select, select->pcGetImageList(), row);
        view.Update();
        ASSERT_EQ(view.nGetCmdMode(), View::CMD_KENSETSU);
        CTacKensetsuWin* win = view.pcGetKensetsuWin();
        ASSERT_NE(win, nullptr);
        int32_t design = -1;
        for (int32_t r = 0; r < win->nGetRowNum(); ++r) {
            const auto* d = static_cast<const CHouseDesign*>(win->rGetRow(r).pGetData());
            design = d != nullptr && d->eGetKind() == kind ? r : design;
        }
        ASSERT_NE(design, -1);
        Push(*win, win->pcGetImageList(), design);
        view.Update();
    }
    // A fresh view with the journal cleared and the answers scripted: the construction on slot for a
    // design of kind, then check looks at the view before it goes.
    void RunConstruction(int32_t slot, int32_t kind, const std::vector<bool>& answers,
                         const std::function<void(View&)>& check)
    {
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        for (bool yes : answers) {
            yes_no_script::PushAnswer(yes);
        }
        View view;
        ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        view.SetActive(1);
        Construct(view, slot, kind);
        check(view);
        view.Destroy();
    }
};

// A vacant plot with a chosen design is committed at once, without a question of the view.
TEST_F(CityConstructionTest, AVacantPlotIsBuiltWithoutAQuestion)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    Construct(view, 5, 2);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), 1u);
    EXPECT_EQ(pcCommit(0)->anField[1], kCity * 12 + 5);
    EXPECT_EQ(pcCommit(0)->anField[2], Design(2, 1));
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_KENSETSU);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The force's last technique institute replaced: 10491, then 10478 for the research saving it costs;
// any no ends without a commit, yes and yes commits once, and a running extension is given back
// (10483) before that one commit. Neither 5186 nor 10480 is asked.
TEST_F(CityConstructionTest, TheLastTechniqueInstituteUnderEveryPairOfAnswers)
{
    struct SCase {
        const char* pszName;
        std::vector<bool> answers;
        int32_t nCounter;
        std::vector<int32_t> questions;
        uint32_t uiCommits;
    };
    const SCase cases[] = {
        {"no", {false}, 0, {10491}, 0},
        {"no, then a yes left over", {false, true}, 0, {10491}, 0},
        {"yes, no", {true, false}, 0, {10491, 10478}, 0},
        {"yes, yes", {true, true}, 0, {10491, 10478}, 1},
        {"yes, yes, an extension running given back", {true, true, true}, 2, {10491, 10478, 10483}, 1},
        {"yes, yes, the extension kept", {true, true, false}, 2, {10491, 10478, 10483}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetHouse(1, 5, 3, 1, c.nCounter);
        pcDistrict(kDistrict)->SetGold(kGold);
        Rebuild();
        RunConstruction(1, 0, c.answers, [&](View& view) {
            EXPECT_EQ(Questions(), c.questions);
            EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), c.uiCommits);
            if (c.nCounter > 0) {
                EXPECT_EQ(pcHouse(kCity, 1)->nGetConstructCounter() == 0, c.uiCommits == 1);
            }
            EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
        });
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A standing market: another design is confirmed with 10480 (the new design's name as argument 1);
// its own kind while its extension runs gives the extension back (10483) and builds nothing. A no
// keeps everything as it was.
TEST_F(CityConstructionTest, AReplacementOrTheOwnKindIsConfirmed)
{
    struct SCase {
        const char* pszName;
        int32_t nCounter;
        int32_t nKind;
        bool bYes;
        int32_t nQuestion;
        uint32_t uiCommits;
        int32_t nCounterAfter;
    };
    const SCase cases[] = {
        {"fields over the market, yes", 0, 1, true, 10480, 1, 0},
        {"fields over the market, no", 0, 1, false, 10480, 0, 0},
        {"the market again while extending, yes", 3, 0, true, 10483, 0, 0},
        {"the market again while extending, no", 3, 0, false, 10483, 0, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetHouse(0, 0, 2, 1, c.nCounter);
        RunConstruction(0, c.nKind, {c.bYes}, [&](View& view) {
            EXPECT_EQ(Questions(), std::vector<int32_t>{c.nQuestion});
            if (c.nQuestion == 10480 && yes_no_script::uiGetQuestionCount() == 1) {
                EXPECT_STREQ(yes_no_script::pGetQuestion(0)->message.aArg[1].szText, "D11");
            }
            EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), c.uiCommits);
            EXPECT_EQ(pcHouse(kCity, 0)->nGetConstructCounter(), c.nCounterAfter);
            EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
            EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_KENSETSU);
        });
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A standing market whose level a city technology of the city needs: its loss is confirmed (5186)
// in place of the replacement's own question; a no builds nothing.
TEST_F(CityConstructionTest, ALostCityTechnologyIsConfirmedInsteadOfTheReplacement)
{
    city_tech_records::LayOutTechnologies();
    city_tech_records::Needs(0, {{0, 2}});
    city_tech_records::Offer(kCity, 0, 0);
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        SetHouse(0, 0, 2, 1, 0);
        ASSERT_TRUE(View().bCheckLoseCityTech(pcHouse(kCity, 0)));
        RunConstruction(0, 1, {yes}, [&](View&) {
            EXPECT_EQ(Questions(), std::vector<int32_t>{5186});
            EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), yes ? 1u : 0u);
        });
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The list extension: the candidates within the gold, a no to 10493 opens the list again with the
// choice kept, a yes commits each chosen house once; the window closes without a further step.
TEST_F(CityCommandsTest, TheExtensionOfSeveralHousesFromAList)
{
    struct SRun {
        int32_t nRun = 0;
        std::vector<uint32_t> counts;
        std::vector<int32_t> kept;
    };
    static SRun s_Run;
    s_Run = SRun{};
    // Each run: the first takes rows 0 and 2; the second only reads what it was given.
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        s_Run.counts.push_back(call.uiCount);
        int32_t selected = 0;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            selected += call.pRows[i].isSelected() ? 1 : 0;
        }
        s_Run.kept.push_back(selected);
        if (s_Run.nRun++ == 0) {
            call.pRows[0].SetSelected(true);
            call.pRows[2].SetSelected(true);
        }
        if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
            ctrl->SetListCmd(LISTCMD_DECIDE);
        }
        *result = 0;
        return true;
    });
    const int32_t gold = pcDistrict(kDistrict)->nGetGold();
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.EnterHouseSelectCmd(HOUSE_SELECT_ZOUCHIKU, -1);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    CHouse* candidates[480] = {};
    const int32_t count = CTacHouseSelectWin::nZouchikuCandidates(pcTheCity(), gold, candidates);
    ASSERT_GE(count, 3);
    view.pcGetHouseSelectWin()->on_r2_up(nullptr);
    EXPECT_EQ(s_Run.counts, (std::vector<uint32_t>{static_cast<uint32_t>(count), static_cast<uint32_t>(count)}));
    EXPECT_EQ(s_Run.kept, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Questions(), (std::vector<int32_t>{10493, 10493}));
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyZouchikuCmdCtrl::PostProcess"), 2u);
    EXPECT_EQ(pcCommit(0)->anField[0], candidates[0]->eGetNumber());
    EXPECT_EQ(pcCommit(1)->anField[0], candidates[2]->eGetNumber());
    EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), gold - candidates[0]->nGetToushiCost() - candidates[2]->nGetToushiCost());
    EXPECT_FALSE(view.pcGetHouseSelectWin()->bUpdate());
    EXPECT_EQ(view.pcGetHouseSelectWin()->isClose(), 1);
    EXPECT_EQ(view.pcGetHouseSelectWin()->isDecided(), 0);
    view.Update();
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_NONE);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// An idle technique institute picked for assignment opens the research command with the screen's
// panels hidden but its side panel, and returns to the house selection on that house.
TEST_F(CityCommandsTest, AnIdleTechniqueInstituteOpensTheResearch)
{
    SetHouse(3, HOUSE_DESIGN_KIND_GAKUSHA, 2, 1, 0);
    SetHouse(5, HOUSE_DESIGN_KIND_GAKUSHA, 2, 1, 0);
    pcForce(kForce)->SetMaxTechnologyLevel(0, 3);
    Rebuild();
    pcDistrict(kDistrict)->SetGold(kGold);
    ASSERT_TRUE(bKenkyuuPossible(pcTheCity()));
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, -1);
    // The first frame of a modal wait looks at what is open and cancels it.
    struct SSeen {
        std::string strModal;
        bool bCityPanelShown = true;
        bool bSidePanelShown = false;
        View* pView = nullptr;
    } seen;
    seen.pView = &view;
    SetRenderSceneHook(
        [](void* context) {
            SSeen& s = *static_cast<SSeen*>(context);
            screen_test::CSteppedClock::AdvanceMs(screen_test::kFrameMs);
            if (s.strModal.empty()) {
                const CView* modal = g_WindowSystem.pGetModalView();
                s.strModal = modal != nullptr ? screen_test::strClassOf(*modal) : "none";
                const CQuorSprite* panel = s.pView->pcGetPanelSprite(CTacMainBase::kSlotCity);
                s.bCityPanelShown = panel != nullptr && panel->isVisible();
                const CQuorSprite* side = s.pView->pcGetPanelSprite(CTacMainBase::kSlotSide);
                s.bSidePanelShown = side != nullptr && side->isVisible();
            }
            CInpEvent::s_bCancel = 1;
        },
        &seen);
    view.HaizokuSubFunc(pcHouse(kCity, 5));
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_NE(seen.strModal.find("Kenkyuu"), std::string::npos) << seen.strModal;
    EXPECT_FALSE(seen.bCityPanelShown);
    EXPECT_TRUE(seen.bSidePanelShown);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_HAIZOKU);
    EXPECT_TRUE(Questions().empty());
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A house selection closed without a choice gives the focus back to the main command that had it
// last, not to the domestic button.
TEST_F(CityCommandsTest, AClosedHouseSelectionFocusesTheRememberedMainCommand)
{
    g_SystemManager.AddWindow(nullptr, 1280, 720);
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    SEventRecord focus{SEventRecord::kTypeFocus, cmdctrl_util::GetButtonEventID(CTacMainBase::kButtonCommand,
                                                                                CTacMainBase::kButtonGunji)};
    view.EventHandle(focus);
    ASSERT_EQ(view.nGetMainCmdFocus(), CTacMainBase::kButtonGunji);
    view.EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, -1);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    view.pcGetHouseSelectWin()->on_rd_up(nullptr);
    view.Update();
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_NONE);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), view.pcGetButton(CTacMainBase::kButtonGunji));
    g_WindowSystem.SetFocusView(nullptr, 0);
    view.Destroy();
    g_SystemManager.bDelWindow();
}

// The sub-command buttons over a house are that house's: the assignment button's image and test by
// its facility kind (a technique institute asks the research command, which nothing can be studied
// for here, though the city has officers and finished buildings), the extension button's image while
// an extension runs and its test on that house alone.
TEST_F(CityCommandsTest, TheSubCommandButtonsOverEachHouseKind)
{
    SetHouse(0, HOUSE_DESIGN_KIND_KOUBOU, 2, 1, 0);
    SetHouse(1, HOUSE_DESIGN_KIND_GAKUSHA, 2, 1, 0);
    SetHouse(2, HOUSE_DESIGN_KIND_TANSAKU, 2, 1, 0);
    SetHouse(3, 4, 2, 1, 1);
    Rebuild();
    pcDistrict(kDistrict)->SetGold(kGold);
    ASSERT_FALSE(bKenkyuuPossible(pcTheCity()));
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    struct SCase {
        int32_t nSlot;
        int32_t nAssignImage;
        int32_t nExtendImage;
        std::function<bool(const CHouse&)> assignable;
    };
    const SCase cases[] = {
        {0, 40, 64, [](const CHouse& h) { return rGetHaizokuSeizouCmdCtrl().IsDoCommand(h.eGetNumber()); }},
        {1, 44, 64, [](const CHouse&) { return false; }},
        {2, 48, 64, [&](const CHouse&) { return rGetHaizokuZinzaiCmdCtrl().IsDoCommand(pcTheCity()); }},
        {3, 56, 4729, [](const CHouse& h) { return rGetHaizokuCmdCtrl().IsDoCommand(h.eGetNumber()); }},
        {4, 56, 64, [](const CHouse& h) { return rGetHaizokuCmdCtrl().IsDoCommand(h.eGetNumber()); }},
    };
    for (const SCase& c : cases) {
        SEventRecord focus{SEventRecord::kTypeFocus, CMarkerPinManager::kPinIdFirst + static_cast<uint32_t>(c.nSlot)};
        view.EventHandle(focus);
        const CHouse& house = *pcHouse(kCity, c.nSlot);
        EXPECT_EQ(view.nGetSubCmdImageSet(11), c.nAssignImage) << "slot " << c.nSlot;
        EXPECT_EQ(view.nGetSubCmdImageSet(13), c.nExtendImage) << "slot " << c.nSlot;
        EXPECT_EQ(view.pcGetButton(11)->isPushable() != 0, c.assignable(house)) << "slot " << c.nSlot;
        EXPECT_EQ(view.pcGetButton(13)->isPushable() != 0, rGetZouchikuCmdCtrl().IsDoCommand(&house))
            << "slot " << c.nSlot;
    }
    view.Destroy();
}

}  // namespace
}  // namespace city_commands_test
