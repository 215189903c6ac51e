// The player's battle actions: the secret plan asked for once per side (not while the opponent's plan
// 10 runs), stamped immediate while paused; every battle plan taking effect once with its immediate
// effects (ambush, reserve refill, reserve call, command-point swing, healing); the command points held
// within 0..120; the tactic's order and state bits; the delegation dialog for the player's armies only;
// the function menu's buttons; the sides' technology factors.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "modes/campaign/campaign_data.h"
#include "shell/zero_nin_mode.h"
#include "text/yes_no_narration.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

#include "battle/battle_fixture.h"

namespace btl_scene_actions_test {

using battle_test::CBattleTest;

class BtlActionsTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
    }
    void TearDown() override
    {
        SetBtlQuitGame(false);
        SetZeroNinMode(false);
        CBattleTest::TearDown();
    }

    // A battle the player commands side 0's first army in: army 0 with two units, army 10 with one.
    void Create(int32_t reserve0 = 1000, int32_t reserve1 = 1000)
    {
        m_Param = Record(reserve0, reserve1, {0, 10});
        ASSERT_TRUE(m_Param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000, 0));
        CreateScene(m_Param, 0, 0);
    }

    struct SOrder {
        bool bImmediate;
        int32_t nType;
        int32_t nSide;
        std::vector<int32_t> params;
        bool operator==(const SOrder&) const = default;
    };
    // The orders waiting in the queues (run now), side by side, the immediate queue's first.
    std::vector<SOrder> Pending()
    {
        struct SSeen {
            std::vector<SOrder> orders;
            bool bImmediate = true;
        } seen;
        m_Units.SetOrderObserver(
            [](void* context, const CBtlCommand& order, int32_t side, char) {
                auto& s = *static_cast<SSeen*>(context);
                s.orders.push_back(SOrder{s.bImmediate, order.eCommand, side, {order.anParam[0], order.anParam[1]}});
            },
            &seen);
        for (int32_t side = 0; side < 2; ++side) {
            seen.bImmediate = true;
            m_Units.rGetImmediateQueue().Execute(0x7FFFFFFF, side, 1);
            seen.bImmediate = false;
            m_Units.rGetMainQueue().Execute(0x7FFFFFFF, side, 1);
        }
        m_Units.SetOrderObserver(nullptr, nullptr);
        return seen.orders;
    }

    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    // Paused as a frame leaves it (every frame of a pause is a step boundary).
    void Pause(int32_t paused)
    {
        m_Scene.SetPaused(paused);
        bFrame(0);
    }

    CBtlSceneManager::SInitParam m_Param;
};

// The plan is asked for while it is unused, chosen and not blocked by the opponent's plan 10; while
// paused the order is immediate.
TEST_F(BtlActionsTest, ThePlanIsAskedForOncePerSide)
{
    struct SCase {
        const char* pszName;
        int32_t nPlan;
        bool bUsed;
        int32_t nOpponentPlan;
        int32_t nPaused;
        std::vector<SOrder> expected;
    };
    const std::vector<SCase> cases = {
        {"asked", 11, false, -1, 0, {{false, BTL_COMMAND_HISAKU, 0, {0, 11}}}},
        {"paused: immediate", 30, false, 13, 1, {{true, BTL_COMMAND_HISAKU, 0, {0, 30}}}},
        {"used", 11, true, -1, 0, {}},
        {"no plan", -1, false, -1, 0, {}},
        {"the opponent's plan 10", 11, false, 10, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Create();
        m_Scene.SetHisaku(0, static_cast<EHisaku>(c.nPlan));
        m_Scene.SetHisakuEffected(1, static_cast<EHisaku>(c.nOpponentPlan));
        if (c.bUsed) {
            m_Scene.SetEffectedHisaku(0, 0);
        }
        Pause(c.nPaused);
        m_Scene.InvocatePlayerHisaku();
        EXPECT_EQ(Pending(), c.expected);
        m_Scene.SetPaused(0);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// Every battle plan takes effect once: used, in effect with its time, written into the battle record;
// the opponent's plan is shown on its bar. Plans without an immediate effect (11 sight, 13
// headquarters, 34 the endurance blow among them) leave troops and points as they are.
TEST_F(BtlActionsTest, EachPlanTakesEffectOnce)
{
    std::vector<int32_t> plans;
    for (int32_t plan = 10; plan <= 19; ++plan) {
        plans.push_back(plan);
    }
    for (int32_t plan = 30; plan <= 34; ++plan) {
        plans.push_back(plan);
    }
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t plan : plans) {
            SCOPED_TRACE(testing::Message() << "side " << side << " plan " << plan);
            Create();
            m_Scene.SetHisaku(side, static_cast<EHisaku>(plan));
            m_Scene.SetEffectedHisaku(side, 4000);
            EXPECT_TRUE(m_Scene.isHisakuUsed(side));
            EXPECT_FALSE(m_Scene.isHisakuUsed(1 - side));
            EXPECT_EQ(m_Scene.eGetHisakuEffected(side), plan);
            EXPECT_EQ(CBtlRecord::eGetEffectedHisaku(side), plan);
            EXPECT_EQ(m_Scene.nGetHisakuTime(side), 4000);
            EXPECT_EQ(m_Scene.rGetCommandWindow(1).eGetHisakuButton(), side == 1 && m_Scene.isFullUI() ? plan : -1);
            if (plan == 11 || plan == 13 || plan == 34) {
                EXPECT_EQ(Unit(side * 16).nGetHeiryoku(), 1000);
                EXPECT_EQ(m_Scene.nGetYobihei(side), 1000);
                EXPECT_EQ(m_Scene.nGetYobihei(1 - side), 1000);
            }
            // Asked again, nothing is queued.
            m_Scene.SetPlayerSide(side);
            m_Scene.InvocatePlayerHisaku();
            EXPECT_TRUE(Pending().empty());
            m_Scene.Destroy();
            m_Scene.Initialize();
        }
    }
}

// Plan 12 hides every unit of the side still in play; plan 33 heals the side's wounded and returns a
// share of its headquarters' wounded to its reserve; plan 30 sends the opponent's first army's wounded
// to its headquarters and a share of its troops to its reserve (the side totals stay); plan 32 swings
// the command points within 0..120.
TEST_F(BtlActionsTest, ThePlansImmediateEffects)
{
    SetParam(728, 10);
    SetParam(731, 50);
    SetParam(732, 25);
    SetParam(1156, 30);
    SetParam(1157, 40);
    Create();
    Unit(1).SetState(Unit(1).dwGetState() | CUnitFormation::kStateKilled);
    m_Scene.SetHisaku(0, static_cast<EHisaku>(12));
    m_Scene.SetEffectedHisaku(0, 1000);
    EXPECT_NE(Unit(0).dwGetState() & CUnitFormation::kUnitInAmbush, 0u);
    EXPECT_EQ(Unit(1).dwGetState() & CUnitFormation::kUnitInAmbush, 0u);
    EXPECT_EQ(Unit(16).dwGetState() & CUnitFormation::kUnitInAmbush, 0u);

    Unit(0).SetHeiryoku(600);
    Unit(0).SetShouhei(300);
    m_Scene.IncreaseHeadQuartersDamagedHeiryoku(400, 0);
    m_Scene.ExecChiyu(0);
    EXPECT_EQ(Unit(0).nGetHeiryoku(), 750);
    EXPECT_EQ(Unit(0).nGetShouhei(), 150);
    EXPECT_EQ(m_Scene.nGetYobihei(0), 1100);
    EXPECT_EQ(m_Scene.nGetHeadQuartersDamagedHeiryoku(0), 300);

    Unit(16).SetShouhei(200);
    const int64_t before = int64_t{Unit(16).nGetHeiryoku()} + m_Scene.nGetYobihei(1);
    m_Scene.ExecGihou(0);
    EXPECT_EQ(Unit(16).nGetHeiryoku(), 900);
    EXPECT_EQ(Unit(16).nGetShouhei(), 0);
    EXPECT_EQ(m_Scene.nGetYobihei(1), 1100);
    EXPECT_EQ(m_Scene.nGetHeadQuartersDamagedHeiryoku(1), 200);
    EXPECT_EQ(int64_t{Unit(16).nGetHeiryoku()} + m_Scene.nGetYobihei(1), before);

    m_Scene.SetSaihaiPoint(0, 100);
    m_Scene.SetSaihaiPoint(1, 10);
    m_Scene.SetSaihaiPoint(10, 30);
    m_Scene.SetSaihaiPoint(11, 60);
    m_Scene.ExecSaihai(0);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), 120);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(1), 40);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(10), 0);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(11), 20);
}

// Plan 14 refills the first army's units from nine tenths of the reserve: wholly when it holds enough,
// else evenly from the bottom (100 reserve, shortfalls 30 and 80: 30 each, then the last 30 to the
// second; 10 left); a unit waiting at the headquarters takes nothing.
TEST_F(BtlActionsTest, TheReserveRefill)
{
    struct SCase {
        const char* pszName;
        int32_t nReserve;
        int32_t anTroops[2];
        bool bFirstAtHome;
        int32_t anAfter[2];
        int32_t nReserveAfter;
    };
    const SCase cases[] = {
        {"evenly from the bottom", 100, {970, 920}, false, {1000, 980}, 10},
        {"enough for all", 1000, {970, 920}, false, {1000, 1000}, 890},
        {"one at the headquarters", 1000, {970, 920}, true, {970, 1000}, 920},
        {"three left over split", 37, {990, 990}, false, {1000, 1000}, 17},
        {"none left", 0, {970, 920}, false, {970, 920}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Create(c.nReserve);
        for (int32_t n = 0; n < 2; ++n) {
            Unit(n).SetHeiryokuMax(1000);
            Unit(n).SetHeiryoku(c.anTroops[n]);
        }
        if (c.bFirstAtHome) {
            Unit(0).rGetStateStack().Reset();
            Unit(0).rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
        }
        m_Scene.SetHisaku(0, static_cast<EHisaku>(14));
        m_Scene.SetEffectedHisaku(0, 1000);
        EXPECT_EQ(Unit(0).nGetHeiryoku(), c.anAfter[0]);
        EXPECT_EQ(Unit(1).nGetHeiryoku(), c.anAfter[1]);
        EXPECT_EQ(m_Scene.nGetYobihei(0), c.nReserveAfter);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The command points never leave 0..120: a cost above the points leaves 0, never a negative count.
TEST_F(BtlActionsTest, CommandPointsStayWithinTheirRange)
{
    Create();
    struct SCase {
        int32_t nStart;
        int32_t nChange;
        int32_t nAfter;
    };
    for (const SCase& c : {SCase{100, 30, 120}, SCase{20, -50, 0}, SCase{50, -50, 0}, SCase{0, 0x7FFFFFFF, 120},
                           SCase{40, static_cast<int32_t>(0x80000001), 0}}) {
        m_Scene.SetSaihaiPoint(3, c.nStart);
        if (c.nChange >= 0) {
            m_Scene.IncreaseSaihaiPoint(c.nChange, 3);
        } else {
            m_Scene.DecreaseSaihaiPoint(-c.nChange, 3);
        }
        EXPECT_EQ(m_Scene.nGetSaihaiPoint(3), c.nAfter) << c.nStart << " " << c.nChange;
    }
    m_Scene.IncreaseSaihaiPoint(10, 20);
    m_Scene.DecreaseSaihaiPoint(10, -1);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(20), 0);
}

// A side's technology factor: the record's value at level 1 raised by its step for each further level
// of the set-up record, never below 0; nothing at level 0, for technology -1 or past the table; sides
// other than 0 and 1 read side 0's levels.
TEST_F(BtlActionsTest, TheSidesTechnologyFactors)
{
    Create();
    g_GameData.cGetTechnologyElement()->Bind();
    struct STech {
        int32_t nTechnology;
        int32_t nBase;
        int32_t nStep;
    };
    for (const STech& t : {STech{17, 10, 5}, STech{19, -20, 5}}) {
        STechnologySaveData* record = g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t.nTechnology));
        record->Set<STechnologySaveData::kNumber>(t.nTechnology);
        record->Set<STechnologySaveData::kBattleBase>(t.nBase);
        record->Set<STechnologySaveData::kEmbedParam>(t.nStep);
    }
    m_Param.anTechnologyLevel[0][17] = 3;
    m_Param.anTechnologyLevel[1][17] = 1;
    m_Param.anTechnologyLevel[0][19] = 2;
    m_Param.anTechnologyLevel[1][19] = 6;
    struct SCase {
        int32_t nSide;
        int32_t nTechnology;
        int32_t nFactor;
    };
    for (const SCase& c : {SCase{0, 17, 20}, SCase{1, 17, 10}, SCase{2, 17, 20}, SCase{-1, 17, 20}, SCase{0, 19, 0},
                           SCase{1, 19, 5}, SCase{0, 18, 0}, SCase{0, -1, 0}, SCase{0, 22, 0}}) {
        EXPECT_EQ(m_Scene.nGetTechnoFuctor(c.nSide, c.nTechnology), c.nFactor) << c.nSide << " " << c.nTechnology;
    }
}

// A unit's tactic is queued for its side (immediate while paused) with the tactic-used bit set; the
// standard schemes' Y asks for nothing without exactly one selected unit.
TEST_F(BtlActionsTest, TheTacticIsQueuedForTheUnitsSide)
{
    Create();
    m_Scene.InvocatePlayerSenpou(nullptr);
    EXPECT_TRUE(Pending().empty());
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | 0x10);
    m_Scene.InvocatePlayerSenpou(&Unit(1));
    EXPECT_EQ(Pending(), (std::vector<SOrder>{{false, BTL_COMMAND_SENPOU, 0, {1, 0}}}));
    EXPECT_EQ(m_Scene.uiGetStateFlags() & 0x30, 0x20u);
    Pause(1);
    m_Scene.InvocatePlayerSenpou(&Unit(16));
    EXPECT_EQ(Pending(), (std::vector<SOrder>{{true, BTL_COMMAND_SENPOU, 1, {16, 0}}}));
    m_Scene.SetPaused(0);
    EXPECT_FALSE(m_Scene.isTutorialFlag(45)) << "not a tutorial battle";
    // The siege tutorial explains the first tactic.
    m_Scene.SetTutorial(1, 1, 0);
    m_Scene.SetTutorialType(1);
    m_Scene.InvocatePlayerSenpou(&Unit(1));
    EXPECT_TRUE(m_Scene.isTutorialFlag(45));
    Pending();
    m_Scene.SetTutorial(0, 0, 0);

    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(0));
    m_Scene.SetBattleInputOpen(1);
    m_Scene.rGetCommandWindow(0).ClearAllUnit();
    m_Scene.on_rl_down(nullptr);
    EXPECT_TRUE(Pending().empty());
}

// The delegation dialog opens on the states of the player's army on his bar; for another army nothing.
TEST_F(BtlActionsTest, TheDelegationDialogIsForThePlayersArmies)
{
    Create();
    CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(0);
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        m_Scene.SetIninFlag(0, kind, kind == 0 || kind == 3 ? 1 : 0);
    }
    CBtlIninMenu& menu = CBtlIninMenu::rGetMenu();
    struct SCase {
        int32_t nShown;
        bool bOpens;
    };
    for (const SCase& c : {SCase{1, false}, SCase{0, true}}) {
        bar.SetCurrentGunzei(c.nShown);
        m_Scene.DoTrustDialog();
        ASSERT_EQ(menu.isOpen() != 0, c.bOpens) << c.nShown;
        if (c.bOpens) {
            EXPECT_EQ(menu.nGetCurrentGunzei(), 0);
            for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
                EXPECT_EQ(menu.nGetChoice(kind), kind == 0 || kind == 3 ? 1 : 0) << kind;
            }
        }
    }
    menu.Destroy();
}

// The function menu's wait: each frame the next step acts on the open menu, a button pushed (its
// index) or B (-1); with no step left, B.
std::vector<int32_t> s_MenuSteps;
size_t s_uMenuStep = 0;
int32_t s_nMenuFrames = 0;

int32_t nMenuFrame()
{
    ++s_nMenuFrames;
    CView* modal = g_WindowSystem.pGetModalView();
    if (modal == nullptr || modal->uiGetId() != 4096) {
        CInpEvent::s_bCancel = 1;
        return 0;
    }
    auto* menu = static_cast<CBtlKinouWin*>(modal);
    const int32_t step = s_uMenuStep < s_MenuSteps.size() ? s_MenuSteps[s_uMenuStep++] : -1;
    if (step < 0 || menu->pcGetButton(step) == nullptr) {
        menu->on_rd_up(nullptr);
        return 0;
    }
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = menu->pcGetButton(step)->uiGetId();
    menu->EventHandle(record);
    return 0;
}

// The function menu's buttons: B returns to the battle with the pause indicator as the pause; the
// arms toggle flips the face buttons' display and closes the menu; the retreat queues the general
// retreat of the player's army; the start menu, answered yes, ends the battle, sets the quit flag and
// ends the zero-officer mode, answered no, leaves the menu open and the mode as it was.
TEST_F(BtlActionsTest, TheFunctionMenusButtons)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> steps;
        int32_t nYes;  // the start menu's answer: 1 yes, 0 no, -1 not asked
        int32_t nPaused;
        bool bEnds;
        int32_t nKeitou;
        std::vector<SOrder> orders;
    };
    const SCase cases[] = {
        {"B", {-1}, -1, 1, false, 0, {}},
        {"arms toggle", {CBtlKinouWin::BUTTON_TOGGLE_HEIKA}, -1, 0, false, 1, {}},
        {"retreat", {CBtlKinouWin::BUTTON_SKIP_AND_RETREAT}, -1, 0, false, 0,
         {SOrder{true, BTL_COMMAND_ALL_UNIT_RETREAT, 0, {0, 0}}}},
        {"start menu, yes", {CBtlKinouWin::BUTTON_MENU}, 1, 0, true, 0, {}},
        {"start menu, no", {CBtlKinouWin::BUTTON_MENU, -1}, 0, 0, false, 0, {}},
    };
    CInpEvent::SetFrame(&nMenuFrame);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Create();
        m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
        m_Scene.SetPaused(c.nPaused);
        m_Scene.SetShownPause(c.nPaused);
        SetZeroNinMode(true);
        yes_no_script::Clear();
        if (c.nYes >= 0) {
            yes_no_script::PushAnswer(c.nYes != 0);
        }
        s_MenuSteps = c.steps;
        s_uMenuStep = 0;
        s_nMenuFrames = 0;
        m_Scene.FunctionSubCmd();
        EXPECT_EQ(s_uMenuStep, c.steps.size());
        EXPECT_EQ(s_nMenuFrames, static_cast<int32_t>(c.steps.size()));
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.nYes >= 0 ? 1u : 0u);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_EQ((m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateEndRequested) != 0, c.bEnds);
        EXPECT_EQ(m_Scene.isRunning(), !c.bEnds);
        EXPECT_EQ(isBtlQuitGame(), c.bEnds);
        EXPECT_EQ(isZeroNinMode(), !c.bEnds);
        EXPECT_EQ(m_Scene.isKeitouDisp(), c.nKeitou);
        EXPECT_EQ(m_Scene.uiGetUIFlags() & CBtlSceneManager::kUIFlagPause, c.nPaused != 0 ? 1u : 0u);
        EXPECT_EQ(Pending(), c.orders);
        SetBtlQuitGame(false);
        m_Scene.SetPaused(0);
        m_Scene.SetKeitouDisp(0);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    CInpEvent::SetFrame(nullptr);
    yes_no_script::Clear();
}

// A campaign battle left through the start menu tells the campaign so (its record's result word 4, which
// the campaign takes as the battle abandoned); refused, or in any other battle, the record keeps its word.
TEST_F(BtlActionsTest, LeavingACampaignBattleThroughTheMenuMarksTheCampaignRecord)
{
    battle_test::CTestHeap heap{1u << 20};
    CCampaignDataManager::CreateCampaignData(heap.pGet());
    CCampaignData* record = CCampaignDataManager::pcGetCampaignData(0);
    ASSERT_NE(record, nullptr);
    struct SCase {
        const char* pszName;
        int32_t nCampaign;
        bool bYes;
        int32_t nResult;
    };
    const SCase cases[] = {
        {"a campaign battle, yes", 1, true, 4},
        {"a campaign battle, no", 1, false, 0},
        {"another battle, yes", 0, true, 0},
    };
    CInpEvent::SetFrame(&nMenuFrame);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Create();
        m_Scene.SetCampaign(c.nCampaign);
        record->SetBattleResult(0);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.bYes);
        s_MenuSteps = c.bYes ? std::vector<int32_t>{CBtlKinouWin::BUTTON_MENU} : std::vector<int32_t>{CBtlKinouWin::BUTTON_MENU, -1};
        s_uMenuStep = 0;
        s_nMenuFrames = 0;
        m_Scene.FunctionSubCmd();
        EXPECT_EQ(record->nGetBattleResult(), c.nResult);
        SetBtlQuitGame(false);
        m_Scene.SetCampaign(0);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    CInpEvent::SetFrame(nullptr);
    yes_no_script::Clear();
    CCampaignDataManager::DeleteCampaignData(heap.pGet());
}

// Without a player army the sixth button reads "skip" and runs the rest of the battle without display.
TEST_F(BtlActionsTest, TheFunctionMenusSkipWithoutAPlayerArmy)
{
    Create();
    m_Scene.SetUserArmies(-1, -1);
    EXPECT_STREQ(CBtlKinouWin::pszCaption(CBtlKinouWin::BUTTON_SKIP_AND_RETREAT, false), "\x83\x58\x83\x4c\x83\x62\x83\x76");
    EXPECT_STREQ(CBtlKinouWin::pszCaption(CBtlKinouWin::BUTTON_SKIP_AND_RETREAT, true), "\x91\x8d\x91\xde\x8b\x70");
    CInpEvent::SetFrame(&nMenuFrame);
    s_MenuSteps = {CBtlKinouWin::BUTTON_SKIP_AND_RETREAT};
    s_uMenuStep = 0;
    m_Scene.FunctionSubCmd();
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(m_Scene.isMapWar(), 1);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace btl_scene_actions_test
