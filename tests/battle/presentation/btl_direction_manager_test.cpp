// The cut-in manager over a battle scene: the ring of 30 and what a full queue does with each kind,
// the Resumption shown only after the last request, a run of steps that end at once played in one
// frame and one presented cut-in started per frame, the map war's effect-only play, the held-A skip,
// the set-ups, and the effects of the plan, rout and officer cut-ins.
#include "battle/presentation/btl_direction_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_sound_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/cafe_pad_manager.h"

#include "core/system/system_test_support.h"

#include "battle/battle_fixture.h"

namespace btl_direction_manager_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;
using U = CUnitFormation;

constexpr uint32_t kGone = U::kStateKilled | U::kStateCaptured | U::kStateWithdrawn;

class BtlDirectionManagerTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Cutins.bCreate(m_Second.pGet()));
        m_Cutins.SetStartObserver(&OnStart, this);
        m_Units.SetUnit(4, &m_Unit);
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        HoldPad(0);
        StopPads();
        m_Cutins.SetStartObserver(nullptr, nullptr);
        m_Cutins.Destroy();
        m_Units.SetUnit(4, nullptr);
        CBattleTest::TearDown();
    }
    static void OnStart(void* context, const SBtlDirectionData& data, bool enabled)
    {
        auto* test = static_cast<BtlDirectionManagerTest*>(context);
        test->m_Started.push_back(data.eKind);
        test->m_StartedParam.push_back(data.anParam[0]);
        test->m_Enabled.push_back(enabled);
    }
    // The widget buttons of mask held in the pad snapshot (the pad manager made over an engine system
    // of the test's own when none is there).
    void HoldPad(uint32_t mask)
    {
        if (CCafePadManager::pGetInstance() == nullptr) {
            if (mask == 0) {
                return;
            }
            if (ovra::CCafeSystem::pGetSystem() == nullptr) {
                m_pSystemBlock = plat::pHeapAllocAligned(kSystemBlock, 64);
                const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
                ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pSystemBlock, kSystemBlock, &params), nullptr);
            }
            ASSERT_TRUE(CCafePadManager::bInitInstance());
        }
        CCafePadManager* pads = CCafePadManager::pGetInstance();
        pads->bValid = mask != 0 ? 1 : 0;
        pads->dwWidgetHold = mask;
    }
    void StopPads()
    {
        if (m_pSystemBlock == nullptr) {
            return;
        }
        CCafePadManager::TermInstance();
        systest::DropSystem();
        plat::HeapFree(m_pSystemBlock);
        m_pSystemBlock = nullptr;
    }
    static constexpr uint32_t kSystemBlock = 4u << 20;
    void* m_pSystemBlock = nullptr;
    uint32_t uiFlags() const { return m_Scene.uiGetStateFlags(); }

    U m_Unit;
    std::vector<int32_t> m_Started;
    std::vector<int32_t> m_StartedParam;
    std::vector<bool> m_Enabled;
};

// 31 appends keep the first 30. The 31st is applied at once when it changes the battle (a unit's
// fate, the result, the end reason, the gate: kinds 1..11) and dropped otherwise, each with a line in
// the error log; what plays is unchanged. Unknown kinds and nine parameters are refused; a negative
// count queues no parameters.
TEST_F(BtlDirectionManagerTest, AFullQueueKeepsThirtyAndAppliesTheBattlesChangesAtOnce)
{
    struct SCase {
        E_DIRECTION eKind;
        uint32_t uiUnitBits;   // the unit's fate bit
        uint32_t uiSceneBits;  // the scene's state bits after it
    };
    const SCase cases[] = {
        {DIRECTION_DEATH, U::kStateKilled, 0},
        {DIRECTION_ARREST, U::kStateCaptured, 0},
        {DIRECTION_TETTAI, U::kStateWithdrawn, 0},
        {DIRECTION_WIN, 0, CBtlDirectionResult::kStateOver},
        {DIRECTION_LOSE, 0, CBtlDirectionResult::kStateOver},
        {DIRECTION_DRAW, 0, CBtlDirectionResult::kStateOver},
        {DIRECTION_END_REASON, 0, 0},
        {DIRECTION_OPENING, 0, 0},
        {DIRECTION_CAMERA_MOVE, 0, 0},
        {DIRECTION_WAIT, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        const CErrLogCapture log;
        m_Cutins.Initialize();
        m_Unit.SetState(0);
        m_Scene.SetStateFlags(0);
        m_Started.clear();
        for (int32_t i = 0; i < CBtlDirectionManager::kQueueMax; ++i) {
            m_Cutins.SetDirectionData(DIRECTION_SOUND, i);
        }
        m_Cutins.SetDirectionData(c.eKind, 4);
        EXPECT_EQ(m_Cutins.nGetQueuedCount(), CBtlDirectionManager::kQueueMax);
        EXPECT_FALSE(m_Cutins.isActive());
        EXPECT_EQ(m_Unit.dwGetState() & kGone, c.uiUnitBits);
        EXPECT_EQ(uiFlags() & CBtlDirectionResult::kStateOver, c.uiSceneBits);
        EXPECT_EQ(log.Lines().size(), 1u);
        // The queue plays on unchanged, the whole run of sounds in one frame.
        m_Started.clear();
        m_Cutins.Update(16);
        EXPECT_EQ(m_Started, std::vector<int32_t>(CBtlDirectionManager::kQueueMax, DIRECTION_SOUND));
        EXPECT_EQ(m_StartedParam.size() > 0 ? m_StartedParam[m_StartedParam.size() - 30] : -1, 0);
        m_StartedParam.clear();
    }

    const CErrLogCapture log;
    m_Cutins.Initialize();
    const int32_t params[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    m_Cutins.SetDirectionData(static_cast<E_DIRECTION>(23), params, 1);
    m_Cutins.SetDirectionData(DIRECTION_NONE, params, 1);
    m_Cutins.SetDirectionData(DIRECTION_SOUND, params, 9);
    EXPECT_EQ(m_Cutins.nGetQueuedCount(), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, params, -1);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, params, 8);
    ASSERT_EQ(m_Cutins.nGetQueuedCount(), 2);
    m_Cutins.Update(0);  // a wait of 0 ms ends at once
    m_Cutins.Update(0);
    EXPECT_EQ(m_StartedParam, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(m_Cutins.pnGetActiveParams()[7], 8);
}

// A camera move, a sound, a wait and a Resumption: the Resumption is shown when it is the last
// request; with another request behind it when it starts it plays as a 500 ms wait. At most one
// presented cut-in starts per frame; the frame it ends in, nothing is active any more.
TEST_F(BtlDirectionManagerTest, TheResumptionIsShownOnlyAfterTheLastRequest)
{
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another);
        m_Started.clear();
        m_StartedParam.clear();
        m_Cutins.Initialize();
        m_Cutins.SetDirectionData(DIRECTION_SOUND, 21);
        m_Cutins.SetDirectionData(DIRECTION_WAIT, 200);
        m_Cutins.SetDirectionData(DIRECTION_RESUMPTION);
        if (another) {
            m_Cutins.SetDirectionData(DIRECTION_SOUND, 30);
        }
        m_Cutins.Update(16);  // the sound ends at once, the wait is presented: nothing more this frame
        EXPECT_EQ(m_Started, (std::vector<int32_t>{DIRECTION_SOUND, DIRECTION_WAIT}));
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);
        for (int32_t i = 0; i < 11; ++i) {
            m_Cutins.Update(16);
        }
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);  // 192 of 200 ms
        m_Cutins.Update(16);
        if (!another) {
            // The Resumption's picture: transparent in its first frame, opaque from 250 ms, fading
            // from 1,750 ms and gone at 2,000 ms.
            EXPECT_EQ(m_Started, (std::vector<int32_t>{DIRECTION_SOUND, DIRECTION_WAIT, DIRECTION_RESUMPTION}));
            ASSERT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_RESUMPTION);
            const auto* resumption = static_cast<const CBtlDirectionResumption*>(m_Cutins.pcGetDirection(DIRECTION_RESUMPTION));
            ASSERT_NE(resumption->pcGetSprite(), nullptr);
            EXPECT_EQ(resumption->pcGetSprite()->byGetAlpha(), 0);
            uint32_t ms = 0;
            while (m_Cutins.eGetActiveDirection() == DIRECTION_RESUMPTION && ms < 3000) {
                m_Cutins.Update(10);
                ms += 10;
                if (ms >= 250 && ms < 1750) {
                    ASSERT_NE(resumption->pcGetSprite(), nullptr);
                    EXPECT_EQ(resumption->pcGetSprite()->byGetAlpha(), 255) << ms;
                } else if (ms > 1750 && ms < 2000) {
                    EXPECT_LT(resumption->pcGetSprite()->byGetAlpha(), 255) << ms;
                }
            }
            EXPECT_EQ(ms, 2000u);
            EXPECT_EQ(resumption->pcGetSprite(), nullptr);
            continue;
        }
        EXPECT_EQ(m_Started, (std::vector<int32_t>{DIRECTION_SOUND, DIRECTION_WAIT, DIRECTION_WAIT}));
        EXPECT_EQ(m_StartedParam[2], CBtlDirectionManager::kResumptionWaitMs);
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);
        for (int32_t i = 0; i < 30; ++i) {
            m_Cutins.Update(16);
        }
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);  // 496 of 500 ms
        m_Cutins.Update(16);
        EXPECT_EQ(m_Started.back(), DIRECTION_SOUND);
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_NONE);
        EXPECT_EQ(m_Cutins.nGetQueuedCount(), 0);
    }
}

// In a map war every request ends in the frame it starts, its action applied when enabled and
// nothing built: the opening shows the UI, the officer's fate, the end reason's event, the result's
// battle-over bit.
TEST_F(BtlDirectionManagerTest, AMapWarAppliesEveryEffectInTheFrameItStarts)
{
    CBtlSceneManager::SInitParam param = Record(100, 100, {0});
    CreateScene(param, 1);
    m_Scene.SetMapWar(1);
    // An end-of-battle event that always fires and counts once.
    CBtlEvent events;
    events.rGetRecord(CBtlEvent::BLOCK_END_CONDITION, 0, 0).Set<CBtlEvent::SBtlEventRecord::kId>(3);
    events.rGetRecord(CBtlEvent::BLOCK_END_CONDITION, 0, 0).SetAt<CBtlEvent::SBtlEventRecord::kParam>(0, -1);
    events.rGetRecord(CBtlEvent::BLOCK_END_EFFECT, 0, 0).Set<CBtlEvent::SBtlEventRecord::kId>(18);
    events.rGetRecord(CBtlEvent::BLOCK_END_EFFECT, 0, 0).SetAt<CBtlEvent::SBtlEventRecord::kParam>(1, 1);
    m_Scene.SetBtlEvent(&events);
    m_Units.SetUnit(4, &m_Unit);
    m_Cutins.Initialize();
    m_Cutins.SetDirectionData(DIRECTION_OPENING, 4);
    m_Cutins.SetDirectionData(DIRECTION_DEATH, 4);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 500);
    m_Cutins.SetDirectionEndReason(BTL_END_REASON_TIME_UP);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 500);
    m_Cutins.SetDirectionWinOffline(nullptr, BTL_SIDE_ATTACK);
    m_Cutins.Update(100);
    EXPECT_EQ(m_Started, (std::vector<int32_t>{DIRECTION_OPENING, DIRECTION_DEATH, DIRECTION_WAIT, DIRECTION_END_REASON,
                                               DIRECTION_WAIT, DIRECTION_WIN}));
    EXPECT_FALSE(m_Cutins.isActive());
    EXPECT_EQ(m_Cutins.nGetQueuedCount(), 0);
    EXPECT_EQ(m_Unit.dwGetState() & kGone, U::kStateKilled);
    EXPECT_EQ(uiFlags() & (CBtlSceneManager::kStateOpening | CBtlDirectionResult::kStateWin |
                           CBtlDirectionResult::kStateOver),
              CBtlDirectionResult::kStateOver);
    EXPECT_TRUE(events.isFired(CBtlEvent::LIST_END, 0));
    EXPECT_EQ(events.nGetCounter(0), 1);
    m_Scene.SetBtlEvent(nullptr);
    const auto* win = static_cast<const CBtlDirectionWin*>(m_Cutins.pcGetDirection(DIRECTION_WIN));
    EXPECT_EQ(win->pcGetStill(), nullptr);
    EXPECT_EQ(win->pcGetFaceSprite(), nullptr);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrStopBGM"), 0u);
}

// When a cut-in ends inside Update the battle takes over in that same frame: no cut-in is active, the
// units' conditions and status are recomputed (here an arms record changed while the cut-in played),
// the battle clock restarts from the present (the next frame is 16 ms, not the cut-in's time), and
// the range selection is emptied unless the request was instant.
TEST_F(BtlDirectionManagerTest, EachCutInsEndHandsTheBattleBackInTheSameFrame)
{
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    heika->SetLoadedCount(std::max(heika->nGetLoadedCount(), 1));
    heika->Bind();
    for (const int32_t instant : {0, 1}) {
        SCOPED_TRACE(instant);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0});
        CreateScene(param, 0);
        m_Cutins.Initialize();
        const CUnitFormation* unit = m_Units.pcGetUnit(0);
        ASSERT_NE(unit, nullptr);
        const int32_t interval = 777 + instant;
        heika->pGetRecord(0)->Set<SHeikaSaveData::kPostAttackTime>(interval);
        ASSERT_NE(unit->nGetAttackInterval(), interval);
        m_Clock.uiNow = 1000;
        m_Scene.ResetBaseTime();
        const CREGION selecting(10, 10, 50, 50);
        m_Scene.rGetInput().rgSelect = selecting;
        // The presented wait ends in its second frame, 8 s on; the instant one at once, as late.
        m_Cutins.SetDirectionDataInstant(DIRECTION_WAIT, instant, 100);
        if (instant == 0) {
            m_Cutins.Update(16);
            EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);
        }
        m_Clock.uiNow = 9000;
        m_Cutins.Update(100);
        EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_NONE);
        EXPECT_EQ(unit->nGetAttackInterval(), interval);
        EXPECT_EQ(m_Scene.rGetInput().rgSelect, instant != 0 ? selecting : CREGION());
        m_Clock.uiNow += 16;
        ASSERT_TRUE(m_Scene.bUpdate(0));
        EXPECT_EQ(m_Scene.nGetFrameDelta(), 16);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// Held A in an offline battle ends a skippable cut-in (an opening, a death) in that frame with its
// action applied; online it has no effect; results and the end reason cannot be skipped.
TEST_F(BtlDirectionManagerTest, HeldAOfflineSkipsOpeningsAndFatesOnly)
{
    struct SCase {
        E_DIRECTION eKind;
        int32_t nOnline;
        bool bSkipped;
    };
    const SCase cases[] = {
        {DIRECTION_TETTAI, 0, true},   {DIRECTION_TETTAI, 1, false}, {DIRECTION_WIN, 0, false},
        {DIRECTION_LOSE, 0, false},    {DIRECTION_DRAW, 0, false},   {DIRECTION_END_REASON, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        m_Cutins.Initialize();
        m_Unit.SetState(0);
        m_Scene.SetStateFlags(0);
        m_Scene.SetOnlineType(c.nOnline);
        m_Scene.SetBattleStarted(0);
        m_Cutins.SetDirectionData(c.eKind, 4);
        // A long wait stands first so that the cut-in is running when the pad is held.
        m_Cutins.SetDirectionData(DIRECTION_WAIT, 10);
        m_Cutins.Update(16);
        m_Cutins.Update(16);
        ASSERT_EQ(m_Cutins.eGetActiveDirection() == c.eKind || !m_Cutins.isActive(), true);
        HoldPad(CBtlDirectionManager::kSkipPad);
        m_Cutins.Update(16);
        HoldPad(0);
        const bool ended = m_Cutins.eGetActiveDirection() != c.eKind;
        EXPECT_EQ(ended, c.bSkipped);
        EXPECT_EQ(m_Scene.isBattleStarted(), c.bSkipped ? 1 : 0);
        if (c.bSkipped) {
            EXPECT_EQ(m_Unit.dwGetState() & kGone, U::kStateWithdrawn);
        }
    }
    m_Scene.SetOnlineType(0);
}

// The win of a commander without a unit of his on the side still ends the battle: kind 5 with slot
// and face -1; the opening of such a commander on a side without units queues nothing.
TEST_F(BtlDirectionManagerTest, AWinWithoutTheCommandersUnitStillEndsTheBattle)
{
    const CPerson* commander = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(100)));
    ASSERT_NE(commander, nullptr);
    m_Cutins.SetDirectionOpeningOffline(commander, BTL_SIDE_ATTACK);
    EXPECT_EQ(m_Cutins.nGetQueuedCount(), 0);
    m_Cutins.SetDirectionWinOffline(commander, BTL_SIDE_DEFENCE);
    ASSERT_EQ(m_Cutins.nGetQueuedCount(), 1);
    m_Scene.SetMapWar(1);
    m_Cutins.Update(16);
    EXPECT_EQ(m_Started, std::vector<int32_t>{DIRECTION_WIN});
    EXPECT_EQ(m_StartedParam, std::vector<int32_t>{-1});
    EXPECT_NE(uiFlags() & CBtlDirectionResult::kStateOver, 0u);
    m_Scene.SetMapWar(0);
}

// A side whose commander leads no unit (a campaign stage whose first slot the player's formation
// filled) still opens its battle: with the side's first unit, so that the battle takes input.
TEST_F(BtlDirectionManagerTest, AnOpeningWithoutTheCommandersUnitIsTheSidesFirstUnits)
{
    const CPerson* commander = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(100)));
    ASSERT_NE(commander, nullptr);
    CUnitSrc source;
    source.ePerson = static_cast<EPerson>(200);
    U unit;
    ASSERT_TRUE(unit.bCreate(7, BTL_SIDE_ATTACK, 0, &source, m_Second.pGet(), 0));
    CFocusableObjNodePool pool;
    ASSERT_TRUE(pool.bCreate(m_Second.pGet()));
    CFocusableObjNodePool* saved = g_pFocusableObjNodePool;
    g_pFocusableObjNodePool = &pool;
    CFocusableObjList* side = m_Units.pcGetListSides(BTL_SIDE_ATTACK);
    side->Add(&unit, unit.nGetUnitID(), 0);
    m_Cutins.SetDirectionOpeningOffline(commander, BTL_SIDE_ATTACK);
    EXPECT_EQ(m_Cutins.nGetQueuedCount(), 1);
    m_Cutins.Update(16);
    EXPECT_EQ(m_Started, std::vector<int32_t>{DIRECTION_OPENING});
    EXPECT_EQ(m_StartedParam, std::vector<int32_t>{7});
    side->Delete(&unit, unit.nGetUnitID());
    unit.Destroy();
    pool.Destroy();
    g_pFocusableObjNodePool = saved;
}

// The plan's strength: the record's base, with the intelligence of the side's skilled officers times
// 1000 over P203 (1 when missing or below 1) when the base is above 0; a second plan of the side is
// not enabled, nor one against the other side's plan 10.
TEST_F(BtlDirectionManagerTest, ThePlansStrengthAndTheSecondPlan)
{
    EXPECT_EQ(CBtlDirectionHisaku::nGetStrength(0, -1), 0);
    m_Scene.SetHisaku(0, static_cast<EHisaku>(12));
    m_Scene.SetMapWar(1);
    m_Cutins.SetDirectionData(DIRECTION_HISAKU, 0, 12);
    m_Cutins.SetDirectionData(DIRECTION_HISAKU, 0, 12);
    m_Cutins.SetDirectionData(DIRECTION_HISAKU, 1, 13);
    m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(-1));
    m_Cutins.Update(16);
    EXPECT_EQ(m_Enabled, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(m_Scene.isHisakuUsed(0));
    EXPECT_TRUE(m_Scene.isHisakuUsed(1));
    EXPECT_EQ(m_Scene.eGetHisakuEffected(0), 12);
    // Plan 10 in effect for side 0 stops side 1's plans.
    m_Started.clear();
    m_Enabled.clear();
    m_Scene.Initialize();
    m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(10));
    m_Scene.SetMapWar(1);
    m_Cutins.SetDirectionData(DIRECTION_HISAKU, 1, 13);
    m_Cutins.Update(16);
    EXPECT_EQ(m_Enabled, std::vector<bool>{false});
    m_Scene.SetMapWar(0);

    // A plan applied at once while the battle catches up: the queue and what plays untouched.
    m_Scene.Initialize();
    g_StandInJournal.Clear();
    m_Scene.SetHisaku(1, static_cast<EHisaku>(13));
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 100);
    m_Cutins.Update(16);
    m_Cutins.ExecuteInstant(DIRECTION_HISAKU, 1, 13);
    EXPECT_TRUE(m_Scene.isHisakuUsed(1));
    EXPECT_EQ(m_Scene.eGetHisakuEffected(1), static_cast<EHisaku>(13));
    EXPECT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_WAIT);
}

// With a base above 0 the plan gains the intelligence of the side's units whose officer has skill 18
// and of its strategist with the skill, times 1000 over P203 (1 when 0); a base of 0 or less gains
// nothing, nor a side without such officers.
TEST_F(BtlDirectionManagerTest, ThePlansStrengthTakesItsSidesSkilledIntelligence)
{
    Person(100).Skill(18, 1);
    Person(105).Abilities(60, 60, 50, 60).Skill(18, 1);
    CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
    param.aeStrategist[0] = static_cast<EPerson>(105);
    CreateScene(param, 1);
    CHisakuElement* plans = g_GameData.cGetHisakuElement();
    plans->SetLoadedCount(std::max(plans->nGetLoadedCount(), 13));
    plans->Bind();
    const int32_t skilled = m_Units.pcGetUnit(0)->nGetChiryoku() +
                            g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(105))->nGetChiryoku();
    ASSERT_GT(skilled, 0);
    struct SCase {
        int32_t nBase, nDivisor, nSide, nStrength;
    };
    const SCase cases[] = {
        {100, 40, 0, 100 + skilled * 1000 / 40},
        {100, 0, 0, 100 + skilled * 1000},
        {100, 40, 1, 100},
        {0, 40, 0, 0},
        {-7, 40, 0, -7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nBase << " " << c.nDivisor << " " << c.nSide);
        SetParam(203, c.nDivisor);
        plans->pGetRecord(12)->Set<SHisakuSaveData::kTerm>(c.nBase);
        EXPECT_EQ(CBtlDirectionHisaku::nGetStrength(c.nSide, 12), c.nStrength);
    }
}

// A rout takes the siege machine from a unit of arms 3 or 4, which goes back to its officer's own
// arms; a rout of other arms changes nothing but the effect.
TEST_F(BtlDirectionManagerTest, ARoutTakesOnlyTheSiegeMachines)
{
    CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
    const int32_t arms[3] = {3, 4, 2};
    for (int32_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(arms[k]), 1000, 0));
    }
    CreateScene(param, 1);
    for (int32_t k = 0; k < 3; ++k) {
        m_Cutins.SetDirectionDataInstant(DIRECTION_KAISOU, 1, k);
    }
    m_Cutins.Update(16);
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(arms[k]);
        const CUnitFormation* unit = m_Units.pcGetUnit(k);
        ASSERT_NE(unit, nullptr);
        const bool siege = arms[k] != 2;
        EXPECT_EQ((unit->dwGetState() & U::kUnitSiegeLost) != 0, siege);
        EXPECT_EQ(unit->eGetHeika(), siege ? unit->pcGetSource()->eBushouHeika : static_cast<EHeika>(arms[k]));
    }
}

class BtlSceneCutInTest : public CBattleTest {};

// The opening, played to its end, opens the battle's input and shows the windows; a cut-in holds the
// battle while it plays and its pause is lifted after it; the end tests' cut-ins hold it again until the result's
// end marks the battle over.
TEST_F(BtlSceneCutInTest, CutInsHoldTheBattleAndTheResultEndsIt) {
    CBtlSceneManager::SInitParam param = Record(1, 0, {0});
    CreateScene(param);
    EXPECT_EQ(m_Scene.isCouncilView(), 1);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 0);
    m_Cutins.SetDirectionData(DIRECTION_OPENING, 0);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 120);
    ASSERT_TRUE(bFrame(100));  // the tick starts the opening: the battle is paused for it
    EXPECT_EQ(m_Scene.isPaused(), 1);
    EXPECT_EQ(m_Scene.isCutinRunning(), 1);
    // The opening's nine seconds; then the wait plays.
    for (int32_t f = 0; m_Cutins.eGetActiveDirection() == DIRECTION_OPENING; ++f) {
        ASSERT_LT(f, 1000);
        ASSERT_TRUE(bFrame(100));
    }
    EXPECT_EQ(m_Scene.isPaused(), 1);
    EXPECT_EQ(m_Scene.isCouncilView(), 0);
    EXPECT_EQ(m_Scene.isBattleInputOpen(), 1);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 1);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateOpening, 0u);
    for (int32_t f = 0; m_Scene.isCutinRunning() != 0; ++f) {  // paused: every frame is a tick frame
        ASSERT_LT(f, 100);
        ASSERT_TRUE(bFrame(16));
    }
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    EXPECT_EQ(m_Scene.isPaused(), 0);  // the wait ended: the pause it made is lifted
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000);  // no tick rule ran while it played

    // Side 1 has no soldiers: the next tick decides the battle for side 0.
    int32_t frames = 0;
    while (bFrame(16)) {
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(m_Scene.nGetWinner(0), 1);
    EXPECT_EQ(m_Scene.nGetWinner(1), 0);
    // The announcement starts at the next tick; from then on the battle is held until the result's
    // end marks the battle over.
    EXPECT_EQ(m_Scene.nGetTick(), 3);
    EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlDirectionResult::kStateOver, 0u);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000 - 100);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateRunning, 0u);
    EXPECT_FALSE(m_Scene.rGetMiniMapWindow().isGiveUpOpen());
    // The wait of 500 ms before the end reason, at 16 ms a frame.
    EXPECT_GT(frames, 500 / 16);
}

// The units' lists give their nodes back before the pool's block is freed: a teardown in the other
// order would walk released memory.
TEST_F(BtlSceneCutInTest, TeardownEmptiesTheListsBeforeThePoolGoes) {
    battle_test::CPoisoningHeap main(1024 * 1024);
    CBtlSceneManager::SInitParam param = Record(100, 100, {0});
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, &main, m_Second.pGet(), m_Third.pGet()));
    CUnitFormation units[3];
    for (int32_t i = 0; i < 3; ++i) {
        m_Units.SetUnit(i * 5, &units[i]);
    }
    // Each unit stands in the lists of all units, of its side, its force and its army.
    EXPECT_EQ(m_Pool.nGetUsedCount(), 3 * 4);
    m_Scene.Destroy();
    EXPECT_EQ(m_Units.pcGetListAll()->nGetCount(), 0);
    EXPECT_EQ(m_Units.pcGetUnit(0), nullptr);
    EXPECT_FALSE(m_Pool.isCreated());
    EXPECT_EQ(main.GetUsedSize(), 0u);
}

// Several routs queued together (the instant form, as the units queue them): each applies its
// effect, but only the last of the run, with no request left behind it, sounds.
TEST_F(BtlDirectionManagerTest, OnlyTheLastOfSeveralRoutsSounds)
{
    static std::vector<int32_t> s_Played;
    s_Played.clear();
    static const SBtlSoundOutput kOutput{
        [](int32_t /*slot*/, int32_t effect, int32_t, float, float, float) {
            s_Played.push_back(effect);
            return true;
        },
        [](int32_t, int32_t) {},
        [](int32_t) { return true; },
        [](int32_t, float, float, float) {},
        [](float* x, float* y, float* z) {
            *x = *y = *z = 0.0f;
            return true;
        },
        [](int32_t, int32_t) { return 0; },
    };
    SetBtlSoundOutput(&kOutput);
    m_Clock.uiNow += 1000;  // past the first time window of the busy sounds
    m_Cutins.SetDirectionDataInstant(DIRECTION_KAISOU, 1, 4);
    m_Cutins.SetDirectionDataInstant(DIRECTION_KAISOU, 1, 4);
    m_Cutins.SetDirectionDataInstant(DIRECTION_KAISOU, 1, 4);
    m_Cutins.Update(16);
    m_Scene.rGetSoundManager().Update(16);  // the reserved sounds take their channels
    SetBtlSoundOutput(nullptr);
    EXPECT_EQ(m_Started, std::vector<int32_t>(3, DIRECTION_KAISOU));
    EXPECT_EQ(s_Played, std::vector<int32_t>{153});
}

}  // namespace btl_direction_manager_test
