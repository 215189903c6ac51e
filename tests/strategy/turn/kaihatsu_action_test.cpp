// Secret-plan development: the countdown and the seal of plan 8; the plan gained by a computer force
// and by the player's (the presentation, the discard dialog and its bounded repetition, the progress
// flags and the reward of all 60 plans); a developer's growth; the making of a unit (the plan checked
// before anything is taken, five officers at most, earlier units stopped only for those who join);
// unit records that could never end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/diplomacy/gaikou_screen_fixture.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "strategy/turn/cmd_action_kaihatsu.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/window_system.h"

namespace kaihatsu_action_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kUnitNo = 30;
constexpr int32_t kPlan = 12;
constexpr int32_t kPlanFuuin = 8;
constexpr int32_t kParamGrowChance = 478;
constexpr int32_t kParamGrowMax = 449;
// Officers of the computer force (district 3, city 5) and of the player's (district 0, city 0).
constexpr int32_t kCompDev = kOfficerBase + 3;
constexpr int32_t kUserDev = kOfficerBase + 0;
constexpr int32_t kCompCity = 5;
constexpr int32_t kRewardFirst = 1159;

class KaihatsuActionTest : public gaikou_screen_fixture::TGaikouScreenTest<CCmdCoreTest> {
protected:
    using TBase = gaikou_screen_fixture::TGaikouScreenTest<CCmdCoreTest>;
    void SetUp() override {
        TBase::SetUp();
        pGetMesWin()->ResetRecord();
        for (uint32_t h = 0; h < static_cast<uint32_t>(CForce::kHisakuNum); ++h) {
            SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(h);
            plan->Set<SHisakuSaveData::kNumber>(static_cast<int32_t>(h));
            plan->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
        }
        BuildRealm();
    }
    void TearDown() override {
        pGetMesWin()->ResetRecord();
        TBase::TearDown();
    }

    // The development unit kUnitNo of the first officer's force, which names it as its development.
    static CActionUnit* DevUnit(std::initializer_list<int32_t> persons, int32_t city, int32_t plan, int32_t counter) {
        CActionUnit* unit = Unit(kUnitNo, kQuorCmdHisakuKaihatsu, persons, city, plan, counter);
        if (CForce* force = unit->pGetForce(); force != nullptr) {
            force->SetHisakuUnit(static_cast<EActionUnit>(kUnitNo));
        }
        return unit;
    }
    int32_t Run() { return m_Action.Action(pcUnit(kUnitNo), nullptr); }

    static void SetPlans(int32_t f, std::initializer_list<int32_t> plans) {
        uint32_t i = 0;
        for (const int32_t h : plans) {
            pcForce(f)->SetHisaku(i++, static_cast<EHisaku>(h));
        }
        for (; i < static_cast<uint32_t>(CForce::kHisakuSlots); ++i) {
            pcForce(f)->SetHisaku(i, static_cast<EHisaku>(kNone));
        }
    }
    // The force's plans in ascending order.
    static std::vector<int32_t> Plans(int32_t f) {
        std::vector<int32_t> plans;
        for (uint32_t i = 0; i < static_cast<uint32_t>(CForce::kHisakuSlots); ++i) {
            if (const int32_t h = pcForce(f)->eGetHisaku(i); h != kNone) {
                plans.push_back(h);
            }
        }
        std::sort(plans.begin(), plans.end());
        return plans;
    }
    // Force `by` runs plan 8 against force `target`.
    static void Seal(int32_t by, int32_t target) {
        pcForce(by)->SetHisakuActive(static_cast<EHisaku>(kPlanFuuin));
        pcForce(by)->SetHisakuTargetForce(F(target));
    }
    // How many messages of the number were built.
    static int32_t nMessages(uint32_t number) {
        int32_t n = 0;
        for (uint32_t i = 0; pGetCreatedMessage(i) != nullptr; ++i) {
            n += uiMessage(i) == number ? 1 : 0;
        }
        return n;
    }
    // The index of the first built message of the number; -1 when none.
    static int32_t nFirstMessage(uint32_t number) {
        for (uint32_t i = 0; pGetCreatedMessage(i) != nullptr; ++i) {
            if (uiMessage(i) == number) {
                return static_cast<int32_t>(i);
            }
        }
        return kNone;
    }
    static void SetRecordsOff(bool off) {
        SGameBlock* block = g_GameData.pGetGameBlock();
        const uint32_t flags = block->uiGet<SGameBlock::kGameFlags>();
        block->Set<SGameBlock::kGameFlags>(
            static_cast<int32_t>(off ? flags | SGameBlock::kGameFlagNoCount : flags & ~SGameBlock::kGameFlagNoCount));
    }
    static bool IsRewardGiven() {
        for (int32_t p = kRewardFirst; p < kRewardFirst + 3; ++p) {
            if (!pGetGame()->IsFlagInishie(P(p))) {
                return false;
            }
        }
        return true;
    }
    // The argument of the journal's call named `name`, first of that name.
    static int32_t nCallArg(const char* name, uint32_t arg) {
        const int32_t at = g_StandInJournal.nFind(name);
        return at >= 0 ? g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[arg] : kNone - 1;
    }

    CStraegyHisakuKaihatsuCmdAction m_Action;
};

// The counter goes down by one a turn unless another force's plan 8 seals the force; the development
// ends once it is 0, whether it got there this turn or came so from a save.
TEST_F(KaihatsuActionTest, CountdownAndTheSealOfPlan8) {
    struct SCase {
        const char* pszName;
        int32_t nCounter;
        bool bSealed;
        int32_t nResult;
        int32_t nCounterAfter;  // while under way
    };
    const SCase cases[] = {
        {"counts down", 3, false, 1, 2},
        {"sealed: no progress", 1, true, 1, 1},
        {"last turn", 1, false, 0, 0},
        {"at 0 from a save", 0, false, 0, 0},
        {"at 0 while sealed", 0, true, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        if (c.bSealed) {
            Seal(kPlayer, kComputer);
        }
        DevUnit({kCompDev}, kCompCity, kPlan, c.nCounter);
        EXPECT_EQ(Run(), c.nResult);
        if (c.nResult == 1) {
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), c.nCounterAfter);
            EXPECT_EQ(Plans(kComputer), std::vector<int32_t>{});
        } else {
            EXPECT_TRUE(IsFree(kUnitNo));
            EXPECT_EQ(Plans(kComputer), std::vector<int32_t>{kPlan});
        }
    }

    // A force's own plan 8, or one run against another force, does not seal it; once the seal ends
    // the development finishes on its next run.
    TearDown();
    SetUp();
    Seal(kComputer, kPlayer);
    DevUnit({kCompDev}, kCompCity, kPlan, 2);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 1);
    pcForce(kComputer)->SetHisakuActive(static_cast<EHisaku>(kNone));
    Seal(kPlayer, kComputer);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 1);
    pcForce(kPlayer)->SetHisakuActive(static_cast<EHisaku>(kNone));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Plans(kComputer), std::vector<int32_t>{kPlan});
}

// A computer force adds the plan to a free slot and loses it with three plans; either way there is
// no presentation or dialog, the officers stand in the unit's city again and the force's
// development slot is free.
TEST_F(KaihatsuActionTest, AComputerForceGainsThePlanOrLosesItWhenFull) {
    struct SCase {
        const char* pszName;
        std::initializer_list<int32_t> before;
        std::vector<int32_t> after;
    };
    const SCase cases[] = {
        {"no plan yet", {}, {kPlan}},
        {"a slot free", {3, 40}, {3, kPlan, 40}},
        {"slots full", {1, 2, 3}, {1, 2, 3}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetPlans(kComputer, c.before);
        DevUnit({kCompDev, kCompSovereign}, kCompCity, kPlan, 1);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Plans(kComputer), c.after);
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_EQ(pcPerson(kCompDev)->eGetLocation(), kCompCity);
        EXPECT_EQ(pcPerson(kCompSovereign)->eGetLocation(), kCompCity);
        EXPECT_EQ(pcForce(kComputer)->eGetHisakuUnit(), kNone);
        EXPECT_EQ(nMessages(10312), 0) << "the computer is asked nothing";
        EXPECT_EQ(g_StandInJournal.uiCountOf("CMesWin::Open"), 0u);
        EXPECT_FALSE(pGetGame()->IsFlagHisaku(static_cast<EHisaku>(kPlan)));
    }
}

// The player's force sees the presentation (the music silenced under sound effect 128, the
// developer's words with the plan's number) and records the plan's progress flag unless the records
// are switched off.
TEST_F(KaihatsuActionTest, ThePlayersForceSeesThePresentationAndRecordsTheFlag) {
    for (const bool recordsOff : {false, true}) {
        SCOPED_TRACE(recordsOff ? "records off" : "records on");
        TearDown();
        SetUp();
        SetRecordsOff(recordsOff);
        DevUnit({kUserDev}, 0, kPlan, 1);
        const int32_t volume = sndmgrGetVolumeBGM();
        ASSERT_NE(volume, 0);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Plans(kPlayer), std::vector<int32_t>{kPlan});
        EXPECT_EQ(pGetGame()->IsFlagHisaku(static_cast<EHisaku>(kPlan)), !recordsOff);

        const int32_t words = nFirstMessage(10125);
        ASSERT_GE(words, 0);
        EXPECT_EQ(nMessageNum(static_cast<uint32_t>(words), 0), kPlan);
        ASSERT_NE(pGetMesWin()->pGetLastShown(), nullptr);
        EXPECT_EQ(pGetMesWin()->pGetLastShown()->ePerson, kUserDev);
        EXPECT_EQ(pGetMesWin()->uiGetOpenCount(), 1u);
        EXPECT_EQ(pGetMesWin()->uiGetCloseCount(), 1u);
        EXPECT_FALSE(pGetMesWin()->IsOpen());
        EXPECT_EQ(nCallArg("sndmgrPlaySE", 0), 128);
        EXPECT_EQ(nCallArg("sndmgrStopSE", 1), 500);
        const int32_t silenced = g_StandInJournal.nFind("sndmgrSetVolumeBGM");
        ASSERT_GE(silenced, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(silenced))->anArg[0], 0);
        EXPECT_EQ(sndmgrGetVolumeBGM(), volume);
    }
}

// With three plans the player is asked which to give up, again after a cancel, at most a bounded
// number of times: a dialog that never decides (no player to choose, or cancelled every time) lets the
// new plan go and keeps the old ones, and the development ends all the same.
TEST_F(KaihatsuActionTest, TheDiscardDialogIsAskedABoundedNumberOfTimes) {
    struct SCase {
        const char* pszName;
        std::string script;  // empty: a run without a player
        int32_t nOpenings;
        bool bDecided;
        std::vector<int32_t> after;
    };
    const int32_t tries = CStraegyHisakuKaihatsuCmdAction::kHaikiDlgTries;
    const std::string pick = "press A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n";
    const std::string cancel = "wait 2\npress B\nwait 2\n";
    std::string cancels;
    for (int32_t i = 0; i < tries; ++i) {
        cancels += cancel;
    }
    const SCase cases[] = {
        {"a held plan given up", "wait 2\npress RIGHT\nwait 2\n" + pick, 1, true, {3, kPlan, 41}},
        {"asked again after cancels", cancel + cancel + "wait 2\n" + pick, 3, true, {kPlan, 20, 41}},
        {"never decided", "", tries, false, {3, 20, 41}},
        {"cancelled every time", cancels, tries, false, {3, 20, 41}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetPlans(kPlayer, {3, 20, 41});
        DevUnit({kUserDev}, 0, kPlan, 1);
        // The give-up dialog shown over the player's plans.
        int32_t shown = 0;
        if (c.script.empty()) {
            mes_win_reader::SetActive(true);
            EXPECT_EQ(Run(), 0);
            mes_win_reader::SetActive(false);
        } else {
            m_Screen.Start({53, 276});
            bool open = false;
            m_Screen.EveryFrame([&] {
                const auto* dialog = dynamic_cast<const CHisakuCmdDialog*>(g_WindowSystem.pGetModalView());
                if (dialog != nullptr && !open) {
                    ++shown;
                    EXPECT_EQ(dialog->pcGetForce(), pcForce(kPlayer));
                }
                open = dialog != nullptr;
            });
            EXPECT_EQ(m_Screen.Play(c.script, [&] { return Run(); }), 0) << m_Screen.strLog();
            m_Screen.EveryFrame(nullptr);
        }
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_EQ(Plans(kPlayer), c.after);
        // A dialog following another shows on without a frame between them: the openings are counted by
        // their questions.
        EXPECT_EQ(shown, c.script.empty() ? 0 : 1);
        EXPECT_EQ(nMessages(10312), c.nOpenings);
        EXPECT_EQ(nMessages(10314), c.bDecided ? 1 : 0);
    }
    // Without a force nothing is asked.
    const int32_t asked = nMessages(10312);
    EXPECT_FALSE(bHisakuHaikiDlg(static_cast<EHisaku>(kPlan), nullptr));
    EXPECT_EQ(nMessages(10312), asked);
}

// The 60th plan whose flag is set makes the ancient officers 1159 to 1161 available, once; with the
// records switched off the flag is not recorded and the reward goes by the flags already recorded.
TEST_F(KaihatsuActionTest, AllSixtyPlansMakeTheAncientOfficersAvailable) {
    struct SCase {
        const char* pszName;
        bool bAllBefore;       // all 60 flags set before, else all but kPlan
        int32_t nUnlocked;     // of the three, how many were available before (from 1159 up)
        bool bRecordsOff;
        bool bReward;
    };
    const SCase cases[] = {
        {"the 60th plan", false, 0, false, true},
        {"one of the three missing", true, 2, false, true},
        {"already given", true, 3, false, false},
        {"records off: the 60th not recorded", false, 0, true, false},
        {"records off: all recorded before", true, 0, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
            pGetGame()->SetFlagHisaku(static_cast<EHisaku>(h), c.bAllBefore || h != kPlan ? 1 : 0);
        }
        for (int32_t i = 0; i < c.nUnlocked; ++i) {
            pGetGame()->SetFlagInishie(P(kRewardFirst + i), 1);
        }
        SetRecordsOff(c.bRecordsOff);
        DevUnit({kUserDev}, 0, kPlan, 1);
        ClearCreatedMessages();
        g_StandInJournal.Clear();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(IsRewardGiven(), c.bReward || c.nUnlocked == 3);
        EXPECT_EQ(nMessages(10127), c.bReward ? 1 : 0);
        bool rewardSound = false;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            rewardSound = rewardSound || (std::string(call->pszName) == "sndmgrPlaySE" && call->anArg[0] == 23);
        }
        EXPECT_EQ(rewardSound, c.bReward);
    }
}

// A chance of parameter 478 in 100 that one developer who can still grow in intelligence grows by one.
TEST_F(KaihatsuActionTest, ADeveloperMayGrowInIntelligence) {
    struct SCase {
        const char* pszName;
        int32_t nChance;
        int32_t anGrowBefore[2];
        int32_t nGrown;  // growth points added in all
        int32_t nOnly;   // the only officer who may grow, or -1
    };
    const SCase cases[] = {
        {"certain, two candidates", 100, {0, 0}, 1, kNone},
        {"certain, one at his cap", 100, {0, 10}, 1, kCompDev},
        {"certain, both at their cap", 100, {10, 10}, 0, kNone},
        {"never", 0, {0, 0}, 0, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(kParamGrowChance, c.nChance);
        SetParam(kParamGrowMax, 10);
        Officer(kCompDev, 3, kCompCity).Grow(0, 0, c.anGrowBefore[0], 0);
        Officer(kCompSovereign, 3, kCompCity).Grow(0, 0, c.anGrowBefore[1], 0);
        DevUnit({kCompDev, kCompSovereign}, kCompCity, kPlan, 1);
        EXPECT_EQ(Run(), 0);
        const int32_t grown = pcPerson(kCompDev)->nGetChiryokuGrow() - c.anGrowBefore[0] +
                              pcPerson(kCompSovereign)->nGetChiryokuGrow() - c.anGrowBefore[1];
        EXPECT_EQ(grown, c.nGrown);
        if (c.nOnly != kNone) {
            EXPECT_EQ(pcPerson(c.nOnly)->nGetChiryokuGrow(), c.anGrowBefore[0] + 1);
        }
    }
}

// The plan is checked before anything is taken: a plan outside the catalogue, or no free unit, makes
// nothing, and the officers' earlier units go on.
TEST_F(KaihatsuActionTest, ExecuteCommandChecksThePlanBeforeTakingAnything) {
    struct SCase {
        const char* pszName;
        int32_t nPlan;
        bool bTableFull;
    };
    const SCase cases[] = {
        {"plan 60", 60, false},
        {"plan -1", kNone, false},
        {"plan 127", 127, false},
        {"no unit free", kPlan, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Officer(100, 0, 0);
        Unit(40, kQuorCmdKenkyuu, {100}, 0, 2, 3);
        if (c.bTableFull) {
            for (int32_t u = 0; u < CCmdManager::kActionUnitNum; ++u) {
                if (u != 40) {
                    Unit(u, 14, {}, 0);
                }
            }
        }
        const int32_t gold = pcDistrict(0)->nGetGold();
        g_StandInJournal.Clear();
        ClearNarrationJournal();
        SStrategyHisakuKaihatsuCmdParam param{};
        param.eHisaku = static_cast<EHisaku>(c.nPlan);
        param.apPerson[0] = pcPerson(100);
        param.nPersonNum = 1;
        param.nTurn = 4;
        EXPECT_EQ(CStraegyHisakuKaihatsuCmdAction::ExecuteCommand(param), nullptr);
        EXPECT_EQ(pcUnit(40)->eGetCommand(), kQuorCmdKenkyuu);
        EXPECT_EQ(pcPerson(100)->eGetLocation(), 256 + 40);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), gold);
        EXPECT_EQ(uiGetNarrationCount(), 0u);
        EXPECT_EQ(pcForce(kPlayer)->eGetHisakuUnit(), kNone);
        if (!c.bTableFull) {
            EXPECT_TRUE(IsFree(0));
        }
    }
}

// At most five officers join, null and repeated entries passed over; only those who join leave their
// earlier units, which are stopped; the others keep theirs. The counter is held to 0..31 and the
// first officer's force names the unit as its development.
TEST_F(KaihatsuActionTest, ExecuteCommandTakesAtMostFiveOfficers) {
    struct SCase {
        const char* pszName;
        int32_t nTurn;
        int32_t nCounter;
    };
    const SCase cases[] = {{"six turns", 6, 6}, {"too many turns", 40, 31}, {"negative turns", -3, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // Officers 100 to 106, each in unit 40 + i.
        for (int32_t i = 0; i < 7; ++i) {
            Officer(100 + i, 0, 0);
            Unit(40 + i, kQuorCmdTansaku, {100 + i}, 0);
        }
        SStrategyHisakuKaihatsuCmdParam param{};
        param.eHisaku = static_cast<EHisaku>(kPlan);
        const int32_t listed[] = {100, kNone, 101, 100, 102, 103, 104, 105, 106};
        for (const int32_t p : listed) {
            param.apPerson[param.nPersonNum++] = p == kNone ? nullptr : pcPerson(p);
        }
        param.nTurn = c.nTurn;
        const CActionUnit* unit = CStraegyHisakuKaihatsuCmdAction::ExecuteCommand(param);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdHisakuKaihatsu);
        EXPECT_EQ(unit->nGetTarget(), kPlan);
        EXPECT_EQ(unit->nGetCounter(), c.nCounter);
        EXPECT_EQ(unit->eGetDistrict(), 0);
        EXPECT_EQ(unit->eGetCity(), 0);
        const int32_t self = unit->nGetSlot();
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(unit->eGetPerson(static_cast<uint32_t>(i)), 100 + i);
            EXPECT_EQ(pcPerson(100 + i)->eGetLocation(), 256 + self);
            EXPECT_TRUE(IsFree(40 + i));
        }
        for (int32_t i = 5; i < 7; ++i) {
            EXPECT_EQ(pcUnit(40 + i)->eGetCommand(), kQuorCmdTansaku);
            EXPECT_EQ(pcPerson(100 + i)->eGetLocation(), 256 + 40 + i);
        }
        EXPECT_EQ(pcForce(kPlayer)->eGetHisakuUnit(), self);
    }

    // A record of count 0, or a count beyond its twelve slots, reads only its slots.
    TearDown();
    SetUp();
    SStrategyHisakuKaihatsuCmdParam param{};
    param.eHisaku = static_cast<EHisaku>(kPlan);
    param.apPerson[0] = pcPerson(kUserDev);
    param.nPersonNum = -5;
    const CActionUnit* empty = CStraegyHisakuKaihatsuCmdAction::ExecuteCommand(param);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->pGetTopPerson(), nullptr);
    EXPECT_EQ(pcPerson(kUserDev)->eGetLocation(), 0);
    param.nPersonNum = 1000;
    const CActionUnit* one = CStraegyHisakuKaihatsuCmdAction::ExecuteCommand(param);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->eGetPerson(0), kUserDev);
    EXPECT_EQ(one->eGetPerson(1), kNone);
}

// A unit record that could never end (a plan outside the catalogue, no officer, officers outside the
// table, a top officer of no force) gives 3 and is cleared, its officers back in its city.
TEST_F(KaihatsuActionTest, UnitRecordsThatCouldNeverEndAreCleared) {
    struct SCase {
        const char* pszName;
        int32_t nPlan;
        std::initializer_list<int32_t> persons;
        int32_t nRawPerson;  // stored in slot 0 as it is, or -1
    };
    const SCase cases[] = {
        {"plan 60", 60, {kCompDev}, kNone},
        {"plan -1", kNone, {kCompDev}, kNone},
        {"plan 2047", 2047, {kCompDev}, kNone},
        {"no officer", kPlan, {}, kNone},
        {"an officer outside the table", kPlan, {}, 1500},
        {"a top officer of no force", kPlan, {200, kCompDev}, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Person(200).Mibun(kMibunZaiya).Location(kCompCity);
        DevUnit(c.persons, kCompCity, c.nPlan, 1);
        if (c.nRawPerson != kNone) {
            SActionUnitSaveData* record = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
            record->SetAt<SActionUnitSaveData::kPerson>(0, c.nRawPerson);
        }
        EXPECT_EQ(Run(), 3);
        EXPECT_TRUE(IsFree(kUnitNo));
        for (const int32_t p : c.persons) {
            EXPECT_EQ(pcPerson(p)->eGetLocation(), kCompCity) << p;
        }
        EXPECT_EQ(Plans(kComputer), std::vector<int32_t>{});
    }
    EXPECT_EQ(m_Action.Action(nullptr, nullptr), 3);
}

}  // namespace kaihatsu_action_test
