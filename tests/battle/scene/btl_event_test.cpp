// The campaign battle's scripted events: the event file's four blocks at their offsets and short files
// refused; the walk (an event without conditions ends the list, events of one tick fire in order and
// see each other's effects, each fires once); the side plans' and event timers' clocks; each condition
// true and false on a constructed battle; the effects' changes; the end-of-battle list, run by the
// end-reason cut-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_state_stack.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"

#include "battle/battle_fixture.h"

namespace btl_event_test {

using battle_test::CBattleTest;
using R = CBtlEvent::SBtlEventRecord;
using U = CUnitFormation;

// A record of an id and its parameters p1...
R Rec(int32_t id, std::vector<int32_t> params = {})
{
    R r;
    r.Set<R::kId>(id);
    for (uint32_t n = 0; n < params.size(); ++n) {
        r.SetAt<R::kParam>(n, params[n]);
    }
    return r;
}

class BtlEventTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        CBtlRecord::Initialize();
        pcGetCampaignConfig()->Reset();
        // Officer 100 + army leads one unit of each army: slots 0 (group 0), 8 (group 1), 16 (group 2) and
        // 24 (group 3).
        m_Param = Record(1000, 1000, {0, 1, 10, 11});
        CreateScene(m_Param, 0, 0);
        m_Scene.SetCampaign(1);
        m_Scene.SetBtlEvent(&m_Event);
        for (int32_t side = 0; side < 2; ++side) {
            m_Scene.SetHisakuEffected(side, static_cast<EHisaku>(-1));
        }
        CBtlEvent::SetFireObserver(
            [](void* context, int32_t list, int32_t e) {
                static_cast<std::vector<std::string>*>(context)->push_back((list == 0 ? "" : "end ") + std::to_string(e));
            },
            &m_Fired);
    }
    void TearDown() override
    {
        CBtlEvent::SetFireObserver(nullptr, nullptr);
        m_Scene.SetBtlEvent(nullptr);
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
        m_Objects.SetHeadQuartersBySide(0, nullptr);
        pcGetCampaignConfig()->Reset();
        CBtlRecord::Initialize();
        CBattleTest::TearDown();
    }

    U& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    void Put(int32_t block, int32_t e, int32_t k, const R& record) { m_Event.rGetRecord(block, e, k) = record; }

    CBtlSceneManager::SInitParam m_Param;
    CBtlEvent m_Event;
    std::vector<std::string> m_Fired;
};

// The file is four blocks of 16 events x 2 records of 32 bytes, read big-endian in file order; a file
// short of 4,096 bytes gives no events.
TEST_F(BtlEventTest, TheFileHoldsFourBlocksAndAShortFileNone)
{
    std::vector<uint8_t> file(CBtlEvent::kFileBytes, 0);
    // Record k of event e in block b: id b x 100 + e x 2 + k, p7 = its offset.
    for (int32_t b = 0; b < 4; ++b) {
        for (int32_t e = 0; e < CBtlEvent::kEventNum; ++e) {
            for (int32_t k = 0; k < 2; ++k) {
                const uint32_t at = static_cast<uint32_t>(b * 1024 + e * 64 + k * 32);
                const int32_t id = b * 100 + e * 2 + k;
                file[at + 2] = static_cast<uint8_t>(id >> 8);
                file[at + 3] = static_cast<uint8_t>(id);
                file[at + 30] = static_cast<uint8_t>(at >> 8);
                file[at + 31] = static_cast<uint8_t>(at);
            }
        }
    }
    ASSERT_TRUE(m_Event.bLoad(file.data(), static_cast<uint32_t>(file.size())));
    for (int32_t b = 0; b < 4; ++b) {
        for (int32_t e = 0; e < CBtlEvent::kEventNum; ++e) {
            for (int32_t k = 0; k < 2; ++k) {
                SCOPED_TRACE(b * 100 + e * 2 + k);
                EXPECT_EQ(m_Event.rGetRecord(b, e, k).nId(), b * 100 + e * 2 + k);
                EXPECT_EQ(m_Event.rGetRecord(b, e, k).p(7), b * 1024 + e * 64 + k * 32);
            }
        }
    }
    for (uint32_t size : {0u, 1024u, CBtlEvent::kFileBytes - 1}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(m_Event.bLoad(file.data(), size));
        EXPECT_EQ(m_Event.rGetRecord(0, 0, 0).nId(), -1);
        EXPECT_EQ(m_Event.rGetRecord(3, 15, 1).nId(), -1);
    }
    EXPECT_FALSE(m_Event.bLoad(nullptr, CBtlEvent::kFileBytes));
    // No stage's resource: no events.
    pcGetCampaignConfig()->SetStage(-1);
    EXPECT_FALSE(m_Event.bInitialize());
    EXPECT_EQ(m_Event.rGetRecord(0, 0, 0).nId(), -1);
}

// Event 0 without a usable condition (empty, or an id outside the table) ends the list; events after
// it never fire. Effects with ids outside their table are skipped.
TEST_F(BtlEventTest, AnEventWithoutConditionsEndsTheList)
{
    for (int32_t id : {-1, 34, 1000, -7}) {
        SCOPED_TRACE(id);
        m_Event.Clear();
        m_Fired.clear();
        Put(CBtlEvent::BLOCK_CONDITION, 0, 0, Rec(id));
        Put(CBtlEvent::BLOCK_CONDITION, 1, 0, Rec(3, {-1}));
        m_Event.Update();
        EXPECT_EQ(m_Fired, std::vector<std::string>{});
    }
    m_Event.Clear();
    Put(CBtlEvent::BLOCK_CONDITION, 0, 1, Rec(3, {-1}));
    Put(CBtlEvent::BLOCK_EFFECT, 0, 0, Rec(30));
    Put(CBtlEvent::BLOCK_EFFECT, 0, 1, Rec(18, {2, 1}));
    m_Event.Update();
    EXPECT_EQ(m_Fired, std::vector<std::string>{"0"}) << "the second record alone is a condition";
    EXPECT_EQ(m_Event.nGetCounter(2), 1);
}

// Events that hold in one tick fire in index order, the later seeing the earlier's effects; each fires
// once; an event whose first condition fails waits.
TEST_F(BtlEventTest, EventsFireOnceInOrderSeeingEarlierEffects)
{
    // Event 0: five seconds in, counter 0 up. Event 1: event 0 has fired, counter 1 up. Event 2: two
    // seconds in and event 3 has fired: never in this tick order until event 3 fires.
    Put(CBtlEvent::BLOCK_CONDITION, 0, 0, Rec(3, {5}));
    Put(CBtlEvent::BLOCK_EFFECT, 0, 0, Rec(18, {0, 1}));
    Put(CBtlEvent::BLOCK_CONDITION, 1, 0, Rec(12, {0, 0, 1}));
    Put(CBtlEvent::BLOCK_EFFECT, 1, 0, Rec(18, {1, 1}));
    Put(CBtlEvent::BLOCK_CONDITION, 2, 0, Rec(12, {0, 3, 1}));
    Put(CBtlEvent::BLOCK_CONDITION, 2, 1, Rec(3, {2}));
    Put(CBtlEvent::BLOCK_EFFECT, 2, 0, Rec(18, {2, 1}));
    Put(CBtlEvent::BLOCK_CONDITION, 3, 0, Rec(3, {8}));
    for (int32_t tick = 1; tick <= 100; ++tick) {
        m_Scene.SetTick(tick);
        m_Event.Update();
    }
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"0", "1", "3", "2"}));
    EXPECT_EQ(m_Event.nGetCounter(0), 1);
    EXPECT_EQ(m_Event.nGetCounter(1), 1);
    EXPECT_EQ(m_Event.nGetCounter(2), 1);
    EXPECT_EQ(m_Event.nGetEffectResult(CBtlEvent::LIST_BATTLE, 0, 0), 1);
}

// A side plan set for 30 s is in force 300 ticks; the ambush plan clears the side's ambush when it
// ends. An event timer started by an effect reads 0 in the same tick and 100 ms a tick later.
TEST_F(BtlEventTest, SidePlansAndEventTimersRunWithTheTicks)
{
    Put(CBtlEvent::BLOCK_CONDITION, 0, 0, Rec(3, {-1}));
    Put(CBtlEvent::BLOCK_EFFECT, 0, 0, Rec(13, {0, 4, 30}));
    Put(CBtlEvent::BLOCK_EFFECT, 0, 1, Rec(22, {1}));
    // Event 1 needs timer 1 at 0 s, event 2 at 0.1 s (answer 1).
    Put(CBtlEvent::BLOCK_CONDITION, 1, 0, Rec(32, {1, 0, 1}));
    Put(CBtlEvent::BLOCK_CONDITION, 2, 0, Rec(32, {1, 1, 0}));
    Put(CBtlEvent::BLOCK_CONDITION, 2, 1, Rec(12, {0, 1, 1}));
    m_Event.Update();
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"0", "1", "2"})) << "timer 1 reads 0 < 1 s in the tick it starts";
    EXPECT_EQ(m_Event.nGetTimer(1), 100);
    EXPECT_EQ(m_Event.nGetSidePlan(0), 12);
    EXPECT_NE(Unit(0).dwGetState() & U::kUnitInAmbush, 0u);
    EXPECT_TRUE(m_Scene.isPlanInForce(0, 12));
    for (int32_t tick = 1; tick < 300; ++tick) {
        m_Event.Update();
    }
    EXPECT_EQ(m_Event.nGetSidePlan(0), 12);
    EXPECT_EQ(m_Event.nGetSidePlanTime(0), 100);
    m_Event.Update();
    EXPECT_EQ(m_Event.nGetSidePlan(0), -1);
    EXPECT_EQ(Unit(0).dwGetState() & U::kUnitInAmbush, 0u);
    EXPECT_EQ(m_Event.nGetTimer(1), 30'100);
    EXPECT_EQ(m_Event.nGetTimer(0), -1);
    // Outside a campaign battle no side plan is seen.
    m_Event.Clear();
    m_Event.bEffect(Rec(13, {1, 0, 10}));
    EXPECT_TRUE(m_Scene.isPlanInForce(1, 17));
    m_Scene.SetCampaign(0);
    EXPECT_FALSE(m_Scene.isPlanInForce(1, 17));
}

// Every condition, true and false (and false for its parameters out of range).
TEST_F(BtlEventTest, EachConditionIsTrueAndFalse)
{
    CBtlObjHeadQuarters hq;
    CBtlObjDoor gate;
    struct SCase {
        const char* pszName;
        R record;
        std::function<void()> setup;
        bool bExpected;
    };
    const auto nothing = [] {};
    const auto setTroops = [this](int32_t slot, int32_t troops) { Unit(slot).SetHeiryoku(troops); };
    const auto flags = [this](int32_t slot, uint32_t set) { Unit(slot).SetState(Unit(slot).dwGetState() | set); };
    const auto at = [this](int32_t slot, int32_t x, int32_t y) {
        Unit(slot).SetMilliMeterPos(CNPOINT(x * CBtlEvent::kSquare, y * CBtlEvent::kSquare));
    };
    const auto row = [](int32_t slot) { return CBtlRecord::psGetUnitRecord(slot); };
    const std::vector<SCase> cases = {
        {"0 unit defeated", Rec(0, {100, 0, -1, 0, 1}), [&] { flags(0, U::kStateWithdrawn); }, true},
        {"0 unit fighting", Rec(0, {100, 0, -1, 0, 1}), nothing, false},
        {"0 second unit fighting", Rec(0, {100, 0, 110, 2, 1}), [&] { flags(0, U::kStateKilled); }, false},
        {"0 flag 0", Rec(0, {100, 0, -1, 0, 0}), nothing, true},
        {"1 fort fallen", Rec(1, {0}), [&] { SetFort(0, 1, 0, 0); }, true},
        {"1 fort standing", Rec(1, {0}), [&] { SetFort(0, 1, 5, 0); }, false},
        {"1 slot 6", Rec(1, {6}), nothing, false},
        {"2 losses above", Rec(2, {0, 500, 0, 1}), [&] { setTroops(0, 400); }, true},
        {"2 losses below", Rec(2, {0, 700, 0, 1}), [&] { setTroops(0, 400); }, false},
        {"2 percent", Rec(2, {0, 0, 20, 1}), [&] { setTroops(0, 400); }, true},
        {"2 side 2", Rec(2, {2, 0, 0, 0}), nothing, false},
        {"3 timer passed", Rec(3, {3}), [&] { m_Scene.SetTick(31); }, true},
        {"3 timer not yet", Rec(3, {3}), [&] { m_Scene.SetTick(30); }, false},
        {"4 reached", Rec(4, {100, 0, 70, 80, -1, 0, 1}), [&] { at(0, 70, 80); }, true},
        {"4 far", Rec(4, {100, 0, 70, 90, -1, 0, 1}), [&] { at(0, 70, 80); }, false},
        {"4 both needed", Rec(4, {100, 0, 70, 80, 110, 2, 1}), [&] { at(0, 70, 80); }, false},
        {"4 either", Rec(4, {100, 0, 70, 80, 110, 2, 0}), [&] { at(0, 70, 80); }, true},
        {"5 met", Rec(5, {100, 0, 110, 2}), [&] { at(0, 70, 80); at(16, 71, 80); flags(0, U::kUnitSpotted); flags(16, U::kUnitSpotted); }, true},
        {"5 unseen", Rec(5, {100, 0, 110, 2}), [&] { at(0, 70, 80); at(16, 71, 80); flags(0, U::kUnitSpotted); }, false},
        {"6 last line fallen", Rec(6, {1}), [] { CBtlRecord::SetLastLineFallen(); }, true},
        {"6 standing", Rec(6, {1}), nothing, false},
        {"7 annihilated once", Rec(7, {100, 0, 1}), [&] { row(0)->byAnnihilated = 1; }, true},
        {"7 not twice", Rec(7, {100, 0, 2}), [&] { row(0)->byAnnihilated = 1; }, false},
        {"8 normal", Rec(8, {100, 0}), nothing, true},
        {"8 routed", Rec(8, {100, 0}), [&] { flags(0, U::kUnitRouted); }, false},
        {"9 routed", Rec(9, {100, 0, 1}), [&] { flags(0, U::kUnitRouted); }, true},
        {"9 out of battle", Rec(9, {100, 0, 0}), [&] { flags(0, U::kStateCaptured); }, false},
        {"10 short", Rec(10, {100, 0}), [&] { setTroops(0, 499); }, true},
        {"10 half", Rec(10, {100, 0}), [&] { setTroops(0, 500); }, false},
        {"11 side reached", Rec(11, {0, 70, 80}), [&] { at(8, 70, 80); flags(8, U::kUnitSpotted); }, true},
        {"11 unseen", Rec(11, {0, 70, 80}), [&] { at(8, 70, 80); }, false},
        {"12 not fired, answer 0", Rec(12, {0, 0, 0}), nothing, true},
        {"12 index 16", Rec(12, {0, 16, 0}), nothing, false},
        {"13 gate attacked", Rec(13, {0, 3, 1}), [] { CBtlRecord::SetGateAttacked(); }, true},
        {"13 kind 4", Rec(13, {0, 4, 1}), [] { CBtlRecord::SetGateAttacked(); }, false},
        {"14 annihilated two", Rec(14, {100, 0, 2}), [&] { row(0)->byAnnihilate = 2; }, true},
        {"14 not three", Rec(14, {100, 0, 3}), [&] { row(0)->byAnnihilate = 2; }, false},
        {"15 routed two", Rec(15, {100, 0, 2}), [&] { row(0)->byDebacle = 2; }, true},
        {"15 not three", Rec(15, {100, 0, 3}), [&] { row(0)->byDebacle = 2; }, false},
        {"16 annihilated B", Rec(16, {100, 0, 110}), [] { CBtlRecord::SetAnnihilateBushouID(0, static_cast<EPerson>(110)); }, true},
        {"16 not B", Rec(16, {100, 0, 111}), [] { CBtlRecord::SetAnnihilateBushouID(0, static_cast<EPerson>(110)); }, false},
        {"17 one routed, at least 1", Rec(17, {0, 1, 1}), [&] { row(0)->byDebacled = 1; }, true},
        {"17 at most 0", Rec(17, {0, 0, 0}), [&] { row(0)->byDebacled = 1; }, false},
        {"18 annihilated", Rec(18, {100, 0, 1}), [&] { row(0)->byAnnihilated = 1; }, true},
        {"18 not found", Rec(18, {999, 0, 0}), nothing, false},
        {"19 arms 0 only", Rec(19, {0, 0}), nothing, true},
        {"19 not arms 1", Rec(19, {0, 1}), nothing, false},
        {"20 at most 1", Rec(20, {0, 1}), nothing, true},
        {"20 not 0", Rec(20, {0, 0}), nothing, false},
        {"21 time left", Rec(21, {10}), [&] { m_Scene.SetRemainingTime(10'999 + 1); }, true},
        {"21 not enough", Rec(21, {11}), [&] { m_Scene.SetRemainingTime(11'999); }, false},
        {"22 a tactic used", Rec(22, {0, 1}), [&] { row(0)->byTactics = 1; }, true},
        {"22 not in group 1", Rec(22, {1, 1}), [&] { row(0)->byTactics = 1; }, false},
        {"23 not found", Rec(23, {999, 0}), nothing, true},
        {"23 used", Rec(23, {100, 0}), [&] { row(0)->byTactics = 1; }, false},
        {"24 no duel", Rec(24, {110, 2}), nothing, false},
        {"25 leadership at least", Rec(25, {0, 0, 1, 1}), nothing, true},
        {"25 leadership at most", Rec(25, {0, 0, 1, 0}), nothing, false},
        {"26 won", Rec(26, {0, 1}), [&] { m_Scene.SetWinner(0, 1); }, true},
        {"26 not won", Rec(26, {1, 1}), [&] { m_Scene.SetWinner(0, 1); }, false},
        {"27 no barrier", Rec(27), nothing, true},
        {"27 barrier standing", Rec(27), [&] { gate.SetBarrier(true); gate.SetEndurance(10); m_Objects.SetGate(0, &gate); }, false},
        {"28 forts of side 0", Rec(28, {0}), [&] { SetFort(0, 0, 5, 0); }, true},
        {"28 not side 1", Rec(28, {1}), [&] { SetFort(0, 0, 5, 0); }, false},
        {"29 attacking the headquarters", Rec(29, {0, 4}),
         [&] { Unit(8).rGetStateStack().Push(static_cast<EUnitState>(1), nullptr, &hq, nullptr, 0); }, true},
        // The state's target is the object it attacks, else the one it approaches.
        {"29 battering the headquarters, approaching nothing", Rec(29, {0, 4}),
         [&] { Unit(8).rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, &hq, 0); }, true},
        {"29 battering the headquarters on the way to a unit", Rec(29, {0, 4}),
         [&] { Unit(8).rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, &Unit(16), &hq, 0); }, true},
        {"29 fighting a unit on the way to the headquarters", Rec(29, {0, 4}),
         [&] { Unit(8).rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &hq, &Unit(16), 0); }, false},
        {"29 nobody", Rec(29, {0, 4}), nothing, false},
        {"29 slot 5", Rec(29, {0, 5}), nothing, false},
        {"30 none named", Rec(30, {0, 1, -1, -1, -1, -1}), nothing, true},
        {"30 not fired", Rec(30, {0, 1, 0, -1, -1, -1}), nothing, false},
        {"31 not at headquarters, answer 0", Rec(31, {100, 0, 0}), nothing, true},
        {"31 answer 1", Rec(31, {100, 0, 1}), nothing, false},
        {"32 timer 3", Rec(32, {3, 0, 0}), nothing, false},
        {"32 not running", Rec(32, {0, 0, 0}), nothing, false},
        {"33 at least 0", Rec(33, {0, 0}), nothing, true},
        {"33 not 2", Rec(33, {0, 2}), [&] { SetFort(0, 0, 5, 0); }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Event.Clear();
        CBtlRecord::Initialize();
        ClearForts();
        m_Objects.SetGate(0, nullptr);
        m_Scene.SetTick(0);
        m_Scene.SetWinner(0, 0);
        m_Scene.SetRemainingTime(900'000);
        for (int32_t slot : {0, 8, 16, 24}) {
            Unit(slot).SetState(0);
            Unit(slot).SetHeiryoku(1000);
            Unit(slot).rGetStateStack().Reset();
            at(slot, slot, 0);
        }
        // The configuration's side 0: reserve 1,000 and 1,000 troops at entries 0 and 6.
        pcGetCampaignConfig()->rGetSetting().SetAt<SCampaignBattleSetting::kYobihei>(0, 1000);
        pcGetCampaignConfig()->rGetEntry(0).Set<SCampaignUnitEntry::kTroops>(1000);
        pcGetCampaignConfig()->rGetEntry(6).Set<SCampaignUnitEntry::kTroops>(1000);
        c.setup();
        EXPECT_EQ(m_Event.bCheck(c.record), c.bExpected);
    }
}

// The effects change the battle once each; those that need the display do nothing in a map war.
TEST_F(BtlEventTest, EffectsChangeTheBattle)
{
    // 0: command points of side 0's main army (no reinforcement army in the battle... army 1 is).
    m_Scene.SetSaihaiPoint(0, 10);
    EXPECT_TRUE(m_Event.bEffect(Rec(0, {0, 3})));
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), 40);
    EXPECT_TRUE(m_Event.bEffect(Rec(0, {0, -2})));
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), 20);
    EXPECT_FALSE(m_Event.bEffect(Rec(0, {2, 3}))) << "side 2";
    // 1: a withdrawn unit comes in at its configured start, at full strength.
    pcGetCampaignConfig()->rGetEntry(CCampaignConfig::nEntryOf(3, 0)).Set<SCampaignUnitEntry::kOfficer>(111);
    pcGetCampaignConfig()->rGetEntry(CCampaignConfig::nEntryOf(3, 0)).Set<SCampaignUnitEntry::kStartColumn>(70);
    pcGetCampaignConfig()->rGetEntry(CCampaignConfig::nEntryOf(3, 0)).Set<SCampaignUnitEntry::kStartRow>(80);
    Unit(24).SetState(U::kStateWithdrawn | U::kUnitReawake);
    Unit(24).SetHeiryoku(300);
    EXPECT_TRUE(m_Event.bEffect(Rec(1, {3, 111, -1, -1, -1})));
    EXPECT_EQ(Unit(24).dwGetState() & (U::kStateWithdrawn | U::kUnitReawake), 0u);
    EXPECT_EQ(Unit(24).ptGetHeadMilliMeterPos(), CNPOINT(70 * CBtlEvent::kSquare, 80 * CBtlEvent::kSquare));
    EXPECT_EQ(Unit(24).nGetHeiryoku(), Unit(24).nGetHeiryokuMax());
    EXPECT_TRUE(m_Event.isUnitsChanged());
    EXPECT_FALSE(m_Event.bEffect(Rec(1, {3, 111, -1, -1, -1}))) << "in the battle already";
    // 3, 4: reserves and troops.
    EXPECT_TRUE(m_Event.bEffect(Rec(3, {1, 50})));
    EXPECT_EQ(m_Scene.nGetYobihei(1), 1500);
    Unit(0).SetHeiryoku(1000);
    EXPECT_TRUE(m_Event.bEffect(Rec(4, {100, 0, -30})));
    EXPECT_EQ(Unit(0).nGetHeiryoku(), 700);
    // 6: the unit withdraws.
    EXPECT_TRUE(m_Event.bEffect(Rec(6, {110, 2, 0})));
    EXPECT_NE(Unit(16).dwGetState() & U::kStateWithdrawn, 0u);
    EXPECT_FALSE(m_Event.bEffect(Rec(6, {110, 2, 0}))) << "out of the battle";
    // 9, 28: ambush and capture only.
    EXPECT_TRUE(m_Event.bEffect(Rec(9, {101, 1})));
    EXPECT_NE(Unit(8).dwGetState() & U::kUnitInAmbush, 0u);
    EXPECT_FALSE(m_Event.bEffect(Rec(28, {101, 1})));
    EXPECT_EQ(Unit(8).isCaptureOnly(), 1);
    // 10: gates standing lose endurance.
    CBtlObjDoor gate;
    gate.SetEndurance(801);
    m_Objects.SetGate(1, &gate);
    EXPECT_TRUE(m_Event.bEffect(Rec(10, {50})));
    EXPECT_EQ(gate.nGetEndurance(), 400);
    // 11, 12, 20: only with a special fort.
    EXPECT_FALSE(m_Event.bEffect(Rec(11)));
    SetFort(2, 0, 10, 0);
    m_aForts[2].SetEffectKind(3);
    EXPECT_TRUE(m_Event.bEffect(Rec(11)) && m_Event.bEffect(Rec(12)) && m_Event.bEffect(Rec(20)));
    EXPECT_TRUE(m_Event.isFortSpeedUp() && m_Event.isFortPoisonUp() && m_Event.isFortRecoveryUp());
    // 13: plan kinds 0..8 and beyond; kind 6 acts at once and leaves no plan.
    const int32_t plans[] = {17, 31, -1, 18, 12, -1, -1, 13, 34, -1};
    for (int32_t kind = 0; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(m_Event.bEffect(Rec(13, {1, kind, 5})));
        EXPECT_EQ(m_Event.nGetSidePlan(1), plans[kind]);
        EXPECT_EQ(m_Event.nGetSidePlanTime(1), plans[kind] == -1 ? 0 : 5'000);
    }
    // 17: fallen forts of another side change side; a neutral fort stays neutral.
    SetFort(0, 1, 0, 0);
    SetFort(1, 2, 0, 0);
    SetFort(3, 1, 5, 0);
    EXPECT_TRUE(m_Event.bEffect(Rec(17, {0})));
    EXPECT_EQ(m_aForts[0].eGetBattleSide(), 0);
    EXPECT_EQ(m_aForts[1].eGetBattleSide(), 2);
    EXPECT_EQ(m_aForts[3].eGetBattleSide(), 1);
    // 18: counters never below 0; 19: achievements; 22: a timer, false.
    EXPECT_TRUE(m_Event.bEffect(Rec(18, {4, 0})));
    EXPECT_EQ(m_Event.nGetCounter(4), 0);
    EXPECT_FALSE(m_Event.bEffect(Rec(18, {16, 1})));
    EXPECT_TRUE(m_Event.bEffect(Rec(19, {2})));
    EXPECT_EQ(pcGetCampaignConfig()->nGetMission(2), 1);
    EXPECT_FALSE(m_Event.bEffect(Rec(19, {3})));
    EXPECT_FALSE(m_Event.bEffect(Rec(22, {2})));
    EXPECT_EQ(m_Event.nGetTimer(2), 0);
    // 29: the officer's unit waits, held, at its placement entry's start point; 0 clears it.
    pcGetCampaignConfig()->rGetEntry(CCampaignConfig::nEntryOf(0, 3)).Set<SCampaignUnitEntry::kOfficer>(100);
    EXPECT_TRUE(m_Event.bEffect(Rec(29, {0, 100, 999, 1})));
    EXPECT_EQ(Unit(0).pcGetWaitObj(), pcGetCampaignConfig()->pcGetStartPoint(CCampaignConfig::nEntryOf(0, 3)));
    EXPECT_EQ(Unit(0).isWaiting(), 1);
    EXPECT_TRUE(m_Event.bEffect(Rec(29, {0, 100, 999, 0})));
    EXPECT_EQ(Unit(0).pcGetWaitObj(), nullptr);
    EXPECT_EQ(Unit(0).isWaiting(), 0);
    EXPECT_FALSE(m_Event.bEffect(Rec(29, {0, 998, 999, 1})));
    // 25, 26: nothing in a map war, nor for an effect code without an effect.
    EXPECT_FALSE(m_Event.bEffect(Rec(25, {0, 7})));
    m_Scene.SetMapWar(1);
    EXPECT_FALSE(m_Event.bEffect(Rec(25, {0, 1})));
    EXPECT_FALSE(m_Event.bEffect(Rec(26, {1, 100, 0, -1, 0})));
    EXPECT_FALSE(m_Event.bEffect(Rec(24, {0, 0, 1})));
    m_Scene.SetMapWar(0);
    // Ids outside the table.
    EXPECT_FALSE(m_Event.bEffect(Rec(30)));
    EXPECT_FALSE(m_Event.bEffect(Rec(-1)));
    m_Objects.SetGate(1, nullptr);
}

// Effect 5: the officer leaves his old unit for the new one, which comes in where the old stood (far
// from its headquarters) with the old troops at most, or with 500 when the old had none.
TEST_F(BtlEventTest, ABetrayalBringsTheNewUnitInWhereTheOldStood)
{
    for (int32_t old : {300, 0}) {
        SCOPED_TRACE(old);
        // The new unit: officer 100's unit of group 3 (slot 24).
        Unit(24).SetState(U::kStateWithdrawn | U::kUnitReawake);
        const_cast<CUnitSrc*>(Unit(24).pcGetSource())->ePerson = static_cast<EPerson>(100);
        Unit(24).SetHeiryoku(1000);
        Unit(0).SetState(0);
        Unit(0).SetHeiryoku(old);
        Unit(0).SetMilliMeterPos(CNPOINT(3'000'000, 4'000'000));
        EXPECT_TRUE(m_Event.bEffect(Rec(5, {100, 0, 3})));
        EXPECT_NE(Unit(0).dwGetState() & U::kStateWithdrawn, 0u);
        EXPECT_EQ(Unit(24).dwGetState() & U::kStateWithdrawn, 0u);
        EXPECT_NE(Unit(24).dwGetState() & U::kUnitReinforcement, 0u);
        EXPECT_EQ(Unit(24).ptGetHeadMilliMeterPos(), CNPOINT(3'000'000, 4'000'000));
        EXPECT_EQ(Unit(24).nGetHeiryoku(), old == 0 ? 500 : old);
    }
    EXPECT_FALSE(m_Event.bEffect(Rec(5, {999, 0, 3}))) << "no unit of the officer";
}

// The end-of-battle list runs when the end-reason cut-in asks for it, once, and writes the
// achievements; the battle list is not walked then.
TEST_F(BtlEventTest, TheEndEventsRunOnceAtTheEnd)
{
    Put(CBtlEvent::BLOCK_END_CONDITION, 0, 0, Rec(26, {0, 1}));
    Put(CBtlEvent::BLOCK_END_EFFECT, 0, 0, Rec(19, {1}));
    Put(CBtlEvent::BLOCK_CONDITION, 0, 0, Rec(3, {-1}));
    m_Scene.SetWinner(0, 1);
    // The end-reason cut-in runs them as it ends, played out here twice at 100 ms a frame.
    ASSERT_TRUE(m_Cutins.bCreate(m_Second.pGet()));
    for (int32_t play = 0; play < 2; ++play) {
        m_Cutins.Initialize();
        m_Cutins.SetDirectionEndReason(BTL_END_REASON_TIME_UP);
        int32_t frame = 0;
        for (; frame < 200 && (frame == 0 || m_Cutins.isActive()); ++frame) {
            m_Cutins.Update(frame == 0 ? 0u : 100u);
            if (play == 0 && m_Cutins.isActive()) {
                EXPECT_EQ(m_Fired, std::vector<std::string>{}) << "not before the cut-in's end";
            }
        }
        ASSERT_LT(frame, 200) << "the end-reason cut-in never ended";
    }
    m_Cutins.Destroy();
    EXPECT_EQ(m_Fired, std::vector<std::string>{"end 0"});
    EXPECT_EQ(pcGetCampaignConfig()->nGetMission(1), 1);
    EXPECT_FALSE(m_Event.isFired(CBtlEvent::LIST_BATTLE, 0));
}

}  // namespace btl_event_test
