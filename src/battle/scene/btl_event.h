// The scripted events of a campaign battle: the stage's event file (16 battle events and 16
// end-of-battle events, each two conditions and two effects), walked once per tick and once at the
// battle's end; the side plans and fort flags the events put into force, the event timers and
// counters, and the unit look-ups the conditions and effects share.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "core/lowlib/raw_field.h"

class CUnitFormation;
enum ETactics : int32_t;

class CBtlEvent {
public:
    // One condition or effect record of the file: its id and seven parameter words.
    struct SBtlEventRecord : TRawRecord<32> {
        static constexpr SRawField kId = RawI32(0);
        static constexpr SRawArray kParam = RawArray(RawI32(4), 7);
        int32_t nId() const { return nGet<kId>(); }
        // Parameter p1..p7 (0 for any other n).
        int32_t p(uint32_t n) const { return n >= 1 ? nGetAt<kParam>(n - 1) : 0; }
    };
    using SBtlEventCondition = SBtlEventRecord;
    using SBtlEventEffect = SBtlEventRecord;

    static constexpr int32_t kEventNum = 16;
    static constexpr int32_t kRecordsPerEvent = 2;
    static constexpr int32_t kConditionNum = 34;
    static constexpr int32_t kEffectNum = 30;
    static constexpr uint32_t kResourceBase = 1716;
    static constexpr uint32_t kBlockBytes = kEventNum * kRecordsPerEvent * SBtlEventRecord::kBytes;
    static constexpr uint32_t kFileBytes = 4 * kBlockBytes;
    static constexpr int32_t kTimerNum = 3;
    static constexpr int32_t kAttackerSlotNum = 5;
    static constexpr int32_t kCounterNum = 16;
    static constexpr int32_t kGroupNum = 4;
    static constexpr int32_t kGroupSlots = 6;
    // The four blocks of the file, in file order.
    enum EBlock : int32_t { BLOCK_CONDITION = 0, BLOCK_EFFECT = 1, BLOCK_END_CONDITION = 2, BLOCK_END_EFFECT = 3 };
    // The two lists the walk runs over.
    enum EList : int32_t { LIST_BATTLE = 0, LIST_END = 1 };
    // "Near": a distance below this many position units; one grid square.
    static constexpr int32_t kNear = 260'000;
    static constexpr int32_t kSquare = 51'200;
    // Told of each event that fires: the list and the event's index.
    using FireObserver = void (*)(void* context, int32_t list, int32_t event);

    CBtlEvent();

    // Empties the object and reads the stage's event resource (1716 + the campaign stage); false when
    // it cannot be opened or is not a whole file (the object then stays empty and no event fires).
    bool bInitialize();
    // Empties the object and takes the four blocks from bytes; false (and empty) unless size is at
    // least the file's 4,096 bytes.
    bool bLoad(const uint8_t* bytes, uint32_t size);
    void Clear();

    // One game tick of the battle events; the end-of-battle events, once.
    void Update();
    void ExecBtlEndEvent();

    // The unit of the officer among the first six slots of army group 0..3; null when none.
    CUnitFormation* pcSearchUnitFormation(int32_t officer, int32_t group) const;
    // The unit whose id attacker slot 0..4 holds; null otherwise.
    CUnitFormation* pcGetSlotUnitFormation(int32_t slot) const;
    // Places a campaign unit of group 0..3 at its configured start, restored to full strength.
    void UnitLocate(int32_t group, CUnitFormation* unit);
    static ETactics eGetTactics(int32_t n);
    static int32_t eGetBtlEffectID(int32_t n);

    // What the units and the scene read.
    int32_t nGetSidePlan(int32_t side) const { return side == 0 || side == 1 ? m_anSidePlan[side] : -1; }
    int32_t nGetSidePlanTime(int32_t side) const { return side == 0 || side == 1 ? m_anSidePlanTime[side] : 0; }
    bool isFortSpeedUp() const { return m_uiFortSpeedUp != 0; }
    bool isFortPoisonUp() const { return m_uiFortPoisonUp != 0; }
    bool isFortRecoveryUp() const { return m_uiFortRecoveryUp != 0; }
    bool isStillShown() const { return m_uiStillShown != 0; }
    bool isUnitsChanged() const { return m_uiUnitsChanged != 0; }

    // The state the tests read and set.
    void SetStillShown(bool shown) { m_uiStillShown = shown ? 1u : 0u; }
    // The plan the events give a side for ms (effect 13's work).
    void SetSidePlan(int32_t side, int32_t plan, int32_t ms);
    bool isFired(int32_t list, int32_t e) const;
    int32_t nGetEffectResult(int32_t list, int32_t e, int32_t k) const;
    int32_t nGetTimer(int32_t t) const { return t >= 0 && t < kTimerNum ? m_anTimer[t] : -1; }
    int32_t nGetCounter(int32_t c) const { return c >= 0 && c < kCounterNum ? m_anCounter[c] : 0; }
    int32_t nGetAttackerSlot(int32_t s) const { return s >= 0 && s < kAttackerSlotNum ? m_anAttacker[s] : -1; }
    SBtlEventRecord& rGetRecord(int32_t block, int32_t e, int32_t k);
    // Runs one condition or effect record now: the walk runs each of its records through these (false
    // for an id outside its table).
    bool bCheck(const SBtlEventCondition& record);
    bool bEffect(const SBtlEventEffect& record);
    static void SetFireObserver(FireObserver observer, void* context);

private:
    using Check = bool (CBtlEvent::*)(const SBtlEventCondition&);
    using Effect = bool (CBtlEvent::*)(const SBtlEventEffect&);
    static const Check s_apfnCheck[kConditionNum];
    static const Effect s_apfnEffect[kEffectNum];

    void Walk(int32_t list);
    // A unit found (officer, group) and in the battle; null otherwise.
    CUnitFormation* pcInBattle(int32_t officer, int32_t group) const;
    // The unit comes onto the field (withdrawn and reawake flags cleared, arrival flag set, the UI
    // shown, units changed).
    void BringIn(CUnitFormation& unit);

    // Conditions (btl_event_conditions.cpp).
    bool BE_CheckDefeatUnit(const SBtlEventCondition& r);
    bool BE_CheckDefeatFort(const SBtlEventCondition& r);
    bool BE_CheckDamagedSide(const SBtlEventCondition& r);
    bool BE_CheckTimer(const SBtlEventCondition& r);
    bool BE_CheckGeneralReached(const SBtlEventCondition& r);
    bool BE_CheckGeneralMeet(const SBtlEventCondition& r);
    bool BE_CheckDefeatGate(const SBtlEventCondition& r);
    bool BE_CheckDefeatNum(const SBtlEventCondition& r);
    bool BE_CheckStateNormal(const SBtlEventCondition& r);
    bool BE_CheckDebacle(const SBtlEventCondition& r);
    bool BE_CheckHeiryokuShort(const SBtlEventCondition& r);
    bool BE_CheckSideReached(const SBtlEventCondition& r);
    bool BE_CheckEventFlag(const SBtlEventCondition& r);
    bool BE_CheckObjAttacked(const SBtlEventCondition& r);
    bool BE_CheckLetAnnihilateNum(const SBtlEventCondition& r);
    bool BE_CheckLetDebacleNum(const SBtlEventCondition& r);
    bool BE_CheckAnnihilateAtoB(const SBtlEventCondition& r);
    bool BE_CheckDebacleTotal(const SBtlEventCondition& r);
    bool BE_CheckAnnihilated(const SBtlEventCondition& r);
    bool BE_CheckHeikaOnly(const SBtlEventCondition& r);
    bool BE_CheckSortieNum(const SBtlEventCondition& r);
    bool BE_CheckRestCount(const SBtlEventCondition& r);
    bool BE_CheckForceTactics(const SBtlEventCondition& r);
    bool BE_CheckBushouTactics(const SBtlEventCondition& r);
    bool BE_CheckSingleCombat(const SBtlEventCondition& r);
    bool BE_CheckAbility(const SBtlEventCondition& r);
    bool BE_CheckResult(const SBtlEventCondition& r);
    bool BE_CheckBarriorBreak(const SBtlEventCondition& r);
    bool BE_CheckFortOccupy(const SBtlEventCondition& r);
    bool BE_CheckInsertHQAttacker(const SBtlEventCondition& r);
    bool BE_CheckSeveralFlag(const SBtlEventCondition& r);
    bool BE_CheckStateAtHQ(const SBtlEventCondition& r);
    bool BE_CheckEventTimer(const SBtlEventCondition& r);
    bool BE_CheckFortCount(const SBtlEventCondition& r);

    // Effects (btl_event_effects.cpp).
    bool BE_EffectSaihaiCtrl(const SBtlEventEffect& r);
    bool BE_EffectReinForce(const SBtlEventEffect& r);
    bool BE_EffectConversation(const SBtlEventEffect& r);
    bool BE_EffectYobiHeiryokuCtrl(const SBtlEventEffect& r);
    bool BE_EffectButaiHeiryokuCtrl(const SBtlEventEffect& r);
    bool BE_EffectBetray(const SBtlEventEffect& r);
    bool BE_EffectRetreat(const SBtlEventEffect& r);
    bool BE_EffectAgitate(const SBtlEventEffect& r);
    bool BE_EffectProvoke(const SBtlEventEffect& r);
    bool BE_EffectAmbush(const SBtlEventEffect& r);
    bool BE_EffectGateEnduranceCtrl(const SBtlEventEffect& r);
    bool BE_EffectFortSpeedUp(const SBtlEventEffect& r);
    bool BE_EffectFortPoisionUp(const SBtlEventEffect& r);
    bool BE_EffectHisaku(const SBtlEventEffect& r);
    bool BE_EffectSideTactics(const SBtlEventEffect& r);
    bool BE_EffectButaiTactics(const SBtlEventEffect& r);
    bool BE_EffectStillEvent(const SBtlEventEffect& r);
    bool BE_EffectFortSideChange(const SBtlEventEffect& r);
    bool BE_EffectCounter(const SBtlEventEffect& r);
    bool BE_EffectAchivement(const SBtlEventEffect& r);
    bool BE_EffectFortRecoverUp(const SBtlEventEffect& r);
    bool BE_EffectMessanger(const SBtlEventEffect& r);
    bool BE_EffectEvTimerStart(const SBtlEventEffect& r);
    bool BE_EffectChiryokuUp(const SBtlEventEffect& r);
    bool BE_EffectEFF_Object(const SBtlEventEffect& r);
    bool BE_EffectEFF_Side(const SBtlEventEffect& r);
    bool BE_EffectEFF_Unit(const SBtlEventEffect& r);
    bool BE_EffectSetAlgo(const SBtlEventEffect& r);
    bool BE_EffectOnlyCapture(const SBtlEventEffect& r);
    bool BE_EffectWait(const SBtlEventEffect& r);

    uint32_t m_auiFired[kEventNum];
    uint32_t m_auiEndFired[kEventNum];
    int32_t m_aanResult[kEventNum][kRecordsPerEvent];
    int32_t m_aanEndResult[kEventNum][kRecordsPerEvent];
    // The four blocks as stored: [block][event][record].
    SBtlEventRecord m_aaaRecord[4][kEventNum][kRecordsPerEvent];
    int32_t m_anSidePlan[2];
    int32_t m_anSidePlanTime[2];
    uint32_t m_uiFortSpeedUp;
    uint32_t m_uiFortPoisonUp;
    uint32_t m_uiFortRecoveryUp;
    int32_t m_anAttacker[kAttackerSlotNum];
    uint32_t m_uiUnitsChanged;
    uint32_t m_uiStillPending;
    int32_t m_anTimer[kTimerNum];
    uint32_t m_uiStillShown;
    int32_t m_anCounter[kCounterNum];
};
static_assert(sizeof(CBtlEvent::SBtlEventRecord) == 32, "the records are read as blocks");
