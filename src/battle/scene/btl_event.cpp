// The campaign battle's event object: the event file read with its size checked, the walk of the
// battle events each tick and of the end-of-battle events once, the side plans' countdown, the event
// timers, the unit look-ups and the placing of a unit at its configured start.
#include "battle/scene/btl_event.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_event_util.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "core/file/err_log_file.h"
#include "core/file/file_res_man_stream.h"
#include "gamedata/data_index.h"

namespace {

// Loads a stage's event table and plays it out: an event whose conditions all hold fires once and
// runs its effects. bInitialize or bLoad fills the four record blocks, Update walks the battle
// events each tick, and ExecBtlEndEvent walks the end events. Record ids index two tables of
// member functions at the end of the file. Those checks and effects share the object's timers,
// counters, attacker slots and side plans, and use the look-ups and unit placing defined here.
CBtlEvent::FireObserver s_pfnFireObserver = nullptr;
// Handed back to the observer as it was given. Both pointers are file-wide, so they serve every
// CBtlEvent object and outlast Clear.
void* s_pFireObserverContext = nullptr;

constexpr ETactics kTacticsTable[] = {static_cast<ETactics>(14), static_cast<ETactics>(38), static_cast<ETactics>(35),
                                      static_cast<ETactics>(0),  static_cast<ETactics>(51), static_cast<ETactics>(54),
                                      static_cast<ETactics>(62)};
constexpr int32_t kEffectIdTable[] = {28, 1, 3, 29, 6, 58, 30};
constexpr int32_t kEffectIdNone = 119;
constexpr int32_t kEventPlanAmbush = 12;

}  // namespace

namespace btl_event {

// Tests an inclusive range and logs a miss; the caller decides what to do with the false. With
// limits 0..33 a value of 33 passes and 34 is logged.
bool bParam(int32_t value, int32_t lo, int32_t hi, int32_t id, const char* what)
{
    if (value >= lo && value <= hi) {
        return true;
    }
    char line[128];
    std::snprintf(line, sizeof line, "battle event %d: %s %d outside %d..%d\n", id, what, value, lo, hi);
    g_ErrLogFile.Write(line);
    return false;
}

CFocusableObjList* pcSideList(int32_t side)
{
    return g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr;
}

bool bAtHeadQuarters(const CUnitFormation& unit) { return unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS; }

bool bReawake(const CUnitFormation& unit) { return unit.eGetState() == UNIT_STATE_REAWAKE; }

bool bAtHomeOrFort(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT;
}

bool bValidSource(const CUnitFormation& unit) { return unit.pcGetSource() != nullptr && unit.pcGetSource()->isValid(); }

// Measured from the unit's head position, and a distance of exactly kNear is not near.
bool bNear(const CUnitFormation& unit, const CNPOINT& point)
{
    return CUnitManager::nPointNorm(point - unit.ptGetHeadMilliMeterPos()) < CBtlEvent::kNear;
}

}  // namespace btl_event

CBtlEvent::CBtlEvent() { Clear(); }

void CBtlEvent::Clear()
{
    for (int32_t e = 0; e < kEventNum; ++e) {
        m_auiFired[e] = 0;
        m_auiEndFired[e] = 0;
        for (int32_t k = 0; k < kRecordsPerEvent; ++k) {
            m_aanResult[e][k] = 0;
            m_aanEndResult[e][k] = 0;
            for (auto& block : m_aaaRecord) {
                block[e][k] = SBtlEventRecord{};
                // An empty record must carry -1, because id 0 names a real condition and a real
                // effect.
                block[e][k].Set<SBtlEventRecord::kId>(-1);
            }
        }
    }
    for (int32_t side = 0; side < 2; ++side) {
        m_anSidePlan[side] = -1;
        m_anSidePlanTime[side] = 0;
    }
    m_uiFortSpeedUp = 0;
    m_uiFortPoisonUp = 0;
    m_uiFortRecoveryUp = 0;
    std::fill(std::begin(m_anAttacker), std::end(m_anAttacker), -1);
    m_uiUnitsChanged = 0;
    m_uiStillPending = 0;
    // -1 marks a stopped timer. 0 would be a running one, which Update would start to advance.
    std::fill(std::begin(m_anTimer), std::end(m_anTimer), -1);
    m_uiStillShown = 0;
    std::fill(std::begin(m_anCounter), std::end(m_anCounter), 0);
}

bool CBtlEvent::bLoad(const uint8_t* bytes, uint32_t size)
{
    // Clearing first means a refused buffer leaves an object without events, not the previous
    // stage's.
    Clear();
    if (bytes == nullptr || size < kFileBytes) {
        return false;
    }
    static_assert(sizeof m_aaaRecord == kFileBytes, "the four blocks are one copy");
    // The bytes go straight over the records, so the record layout and block order are the file
    // format. The assertion catches a change of size but not a reordering of fields. Bytes past
    // kFileBytes are ignored.
    std::memcpy(m_aaaRecord, bytes, kFileBytes);
    return true;
}

// Opens the resource numbered kResourceBase plus the campaign stage. On any failure it returns
// false with the table empty, and Walk then stops at its first event.
bool CBtlEvent::bInitialize()
{
    Clear();
    const int32_t stage = pcGetCampaignConfig()->nGetStage();
    CResManFileInputStream stream;
    if (stage < 0 || !stream.Open(kResourceBase + static_cast<uint32_t>(stage), 0)) {
        return false;
    }
    // A file shorter than the four blocks gives no events.
    static uint8_t s_abyFile[kFileBytes];
    const bool read = stream.GetFileSize() >= kFileBytes &&
                      stream.Read(reinterpret_cast<char*>(s_abyFile), 0, kFileBytes) == kFileBytes;
    // Closed before the result is judged, so a short read closes the stream too.
    stream.Close();
    return read && bLoad(s_abyFile, kFileBytes);
}

CBtlEvent::SBtlEventRecord& CBtlEvent::rGetRecord(int32_t block, int32_t e, int32_t k)
{
    // Indices wrap instead of failing: block 5 gives block 1, and block -1, taken as unsigned,
    // gives block 3.
    return m_aaaRecord[static_cast<uint32_t>(block) % 4][static_cast<uint32_t>(e) % kEventNum]
                      [static_cast<uint32_t>(k) % kRecordsPerEvent];
}

bool CBtlEvent::isFired(int32_t list, int32_t e) const
{
    if (e < 0 || e >= kEventNum) {
        return false;
    }
    // Any list other than LIST_BATTLE is read as the end list.
    return (list == LIST_BATTLE ? m_auiFired[e] : m_auiEndFired[e]) != 0;
}

int32_t CBtlEvent::nGetEffectResult(int32_t list, int32_t e, int32_t k) const
{
    if (e < 0 || e >= kEventNum || k < 0 || k >= kRecordsPerEvent) {
        return 0;
    }
    return list == LIST_BATTLE ? m_aanResult[e][k] : m_aanEndResult[e][k];
}

void CBtlEvent::SetFireObserver(FireObserver observer, void* context)
{
    s_pfnFireObserver = observer;
    s_pFireObserverContext = context;
}

bool CBtlEvent::bCheck(const SBtlEventCondition& record)
{
    const int32_t id = record.nId();
    // The id is checked before it indexes the table, so an unknown condition does not hold.
    return id >= 0 && id < kConditionNum && (this->*s_apfnCheck[id])(record);
}

bool CBtlEvent::bEffect(const SBtlEventEffect& record)
{
    const int32_t id = record.nId();
    return id >= 0 && id < kEffectNum && (this->*s_apfnEffect[id])(record);
}

// Goes through one list in order. Conditions are joined by "and", and the first that fails ends
// the checking of its event. An event's effects run before the next event's conditions are
// checked, so a later event can react in the same walk to what an earlier one changed.
void CBtlEvent::Walk(int32_t list)
{
    const int32_t conditions = list == LIST_BATTLE ? BLOCK_CONDITION : BLOCK_END_CONDITION;
    const int32_t effects = list == LIST_BATTLE ? BLOCK_EFFECT : BLOCK_END_EFFECT;
    uint32_t* fired = list == LIST_BATTLE ? m_auiFired : m_auiEndFired;
    int32_t(*results)[kRecordsPerEvent] = list == LIST_BATTLE ? m_aanResult : m_aanEndResult;
    for (int32_t e = 0; e < kEventNum; ++e) {
        // Skipped before its conditions are looked at, so a fired event neither fires again nor
        // ends the list.
        if (fired[e] != 0) {
            continue;
        }
        bool present = false;
        bool holds = true;
        for (int32_t k = 0; k < kRecordsPerEvent && holds; ++k) {
            const SBtlEventCondition& record = m_aaaRecord[conditions][e][k];
            const int32_t id = record.nId();
            if (id < 0 || id >= kConditionNum) {
                // A stray id is an empty slot, noted unless it is the empty mark.
                if (id != -1) {
                    btl_event::bParam(id, 0, kConditionNum - 1, id, "condition id");
                }
                continue;
            }
            present = true;
            holds = bCheck(record);
        }
        // The first event without a condition ends the list.
        if (!present) {
            // Events must therefore be packed from the front: with events 0 and 1 filled and 2
            // empty, event 3 is never reached. An event with only stray condition ids counts as
            // empty too.
            return;
        }
        if (!holds) {
            continue;
        }
        // Marked before the observer and the effects run, so both already see the event as fired.
        fired[e] = 1;
        if (s_pfnFireObserver != nullptr) {
            s_pfnFireObserver(s_pFireObserverContext, list, e);
        }
        for (int32_t k = 0; k < kRecordsPerEvent; ++k) {
            const SBtlEventEffect& record = m_aaaRecord[effects][e][k];
            const int32_t id = record.nId();
            if (id >= 0 && id < kEffectNum) {
                // One failed effect does not stop the others; each result is kept for
                // nGetEffectResult.
                results[e][k] = bEffect(record) ? 1 : 0;
            } else if (id != -1) {
                btl_event::bParam(id, 0, kEffectNum - 1, id, "effect id");
            }
        }
    }
}

void CBtlEvent::Update()
{
    // These flags describe a single tick and must be reset before Walk, whose effects may set them
    // again.
    m_uiUnitsChanged = 0;
    m_uiStillPending = 0;
    m_uiStillShown = 0;
    for (int32_t side = 0; side < 2; ++side) {
        int32_t& time = m_anSidePlanTime[side];
        // A negative time marks a plan that does not run out.
        if (time < 0) {
            continue;
        }
        if (time > 0) {
            // A plan ends in the tick that brings its time to 0: one with exactly kTickMs left is
            // dropped now, before the events are walked. A plan whose time is already 0 falls
            // through and is dropped as well.
            time = std::max(0, time - CBtlSceneManager::kTickMs);
            if (time > 0) {
                continue;
            }
        }
        if (m_anSidePlan[side] == kEventPlanAmbush && g_pBtlSceneManager != nullptr) {
            g_pBtlSceneManager->ClearAmbush(side);
        }
        m_anSidePlan[side] = -1;
    }
    Walk(LIST_BATTLE);
    // Advanced after the walk, so conditions see the times of the previous tick, and a timer
    // running when the walk ends gains kTickMs at once.
    for (int32_t& timer : m_anTimer) {
        if (timer != -1) {
            timer += CBtlSceneManager::kTickMs;
        }
    }
    if (m_uiStillPending != 0) {
        m_uiStillShown = 1;
        if (g_pBtlDirectionManager != nullptr) {
            g_pBtlDirectionManager->SetDirectionData(DIRECTION_RESUMPTION);
        }
    }
}

void CBtlEvent::ExecBtlEndEvent() { Walk(LIST_END); }

// Returns the first unit of the group led by the officer, or null. A unit's slot is group *
// kSlotsPerGroup + k, and slots without a unit or source are passed over.
CUnitFormation* CBtlEvent::pcSearchUnitFormation(int32_t officer, int32_t group) const
{
    if (g_pUnitManager == nullptr || group < 0 || group >= kGroupNum) {
        return nullptr;
    }
    for (int32_t k = 0; k < kGroupSlots; ++k) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit(group * CBtlSceneManager::kSlotsPerGroup + k);
        if (unit != nullptr && unit->pcGetSource() != nullptr && unit->pcGetSource()->ePerson == officer) {
            return unit;
        }
    }
    return nullptr;
}

CUnitFormation* CBtlEvent::pcGetSlotUnitFormation(int32_t slot) const
{
    // The array holds unit slot numbers, with -1 for an unused entry.
    if (slot < 0 || slot >= kAttackerSlotNum || m_anAttacker[slot] == -1 || g_pUnitManager == nullptr) {
        return nullptr;
    }
    return g_pUnitManager->pcGetUnit(m_anAttacker[slot]);
}

CUnitFormation* CBtlEvent::pcInBattle(int32_t officer, int32_t group) const
{
    CUnitFormation* unit = pcSearchUnitFormation(officer, group);
    return unit != nullptr && btl_event::bInBattle(*unit) ? unit : nullptr;
}

// Puts a unit at the start square configured for its officer and refills its troops. A unit whose
// officer has no entry in the group is left where it is.
void CBtlEvent::UnitLocate(int32_t group, CUnitFormation* unit)
{
    if (unit == nullptr || group < 0 || group >= kGroupNum || unit->pcGetSource() == nullptr) {
        return;
    }
    const CCampaignConfig* config = pcGetCampaignConfig();
    int32_t entry = -1;
    for (int32_t k = 0; k < kGroupSlots && entry == -1; ++k) {
        const int32_t e = CCampaignConfig::nEntryOf(group, k);
        if (config->eGetOfficer(e) == unit->pcGetSource()->ePerson) {
            entry = e;
        }
    }
    if (entry == -1) {
        return;
    }
    const int32_t side = unit->eGetBattleSide();
    const CBtlObjHeadQuarters* home =
        g_pBtlObjManager != nullptr && (side == 0 || side == 1) ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    // The configuration counts in squares, and kSquare turns them into field positions.
    const CNPOINT target(config->nGetStartColumn(entry) * kSquare, config->nGetStartRow(entry) * kSquare);
    const CNPOINT facing = home != nullptr ? home->ptGetWaitFacing(0) : CNPOINT(0, 0);
    unit->Warp(target, facing, 0);
    // Only odd-numbered armies fall back to the headquarters' wait point when the start lies on
    // ground they cannot enter. Army 11 would be moved; army 10 stays.
    if (home != nullptr && unit->nGetGunzei() % 2 == 1 && unit->bInsideUnenterable()) {
        unit->Warp(home->ptGetWaitPoint(0), facing, 0);
    }
    const int32_t max = unit->nGetHeiryokuMax();
    // Added in 64 bits so the sum cannot overflow, then capped: 300 of 5000 gives 5300 and is set
    // to 5000.
    unit->SetHeiryoku(static_cast<int32_t>(std::min<int64_t>(int64_t{unit->nGetHeiryoku()} + max, max)));
    if (g_pBtlSceneManager != nullptr && (side == 0 || side == 1)) {
        g_pBtlSceneManager->rGetCommandWindow(side).UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
    }
}

void CBtlEvent::BringIn(CUnitFormation& unit)
{
    // Clears the withdrawn and reawake bits and sets the reinforcement bit in one step; the other
    // state bits are kept.
    unit.SetState((unit.dwGetState() & ~(CUnitFormation::kStateWithdrawn | CUnitFormation::kUnitReawake)) |
                  CUnitFormation::kUnitReinforcement);
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->SetVisibleAllUI(1);
    }
    m_uiUnitsChanged = 1;
}

ETactics CBtlEvent::eGetTactics(int32_t n)
{
    // Turns an index into a tactic, so 0 gives 14 and 6 gives 62; anything outside the table gives
    // -1.
    return n >= 0 && n < static_cast<int32_t>(std::size(kTacticsTable)) ? kTacticsTable[n] : static_cast<ETactics>(-1);
}

int32_t CBtlEvent::eGetBtlEffectID(int32_t n)
{
    // An index outside the table gives 119, the mark for no effect, so 2 gives 3 and 7 gives 119.
    return n >= 0 && n < static_cast<int32_t>(std::size(kEffectIdTable)) ? kEffectIdTable[n] : kEffectIdNone;
}

// The position is the condition id stored in the event file, so id 12 is BE_CheckEventFlag. Moving
// a row changes what existing files mean. If kConditionNum grows without a new row, the added
// entry is a null member pointer that bCheck would call.
const CBtlEvent::Check CBtlEvent::s_apfnCheck[kConditionNum] = {
    &CBtlEvent::BE_CheckDefeatUnit,       &CBtlEvent::BE_CheckDefeatFort,     &CBtlEvent::BE_CheckDamagedSide,
    &CBtlEvent::BE_CheckTimer,            &CBtlEvent::BE_CheckGeneralReached, &CBtlEvent::BE_CheckGeneralMeet,
    &CBtlEvent::BE_CheckDefeatGate,       &CBtlEvent::BE_CheckDefeatNum,      &CBtlEvent::BE_CheckStateNormal,
    &CBtlEvent::BE_CheckDebacle,          &CBtlEvent::BE_CheckHeiryokuShort,  &CBtlEvent::BE_CheckSideReached,
    &CBtlEvent::BE_CheckEventFlag,        &CBtlEvent::BE_CheckObjAttacked,    &CBtlEvent::BE_CheckLetAnnihilateNum,
    &CBtlEvent::BE_CheckLetDebacleNum,    &CBtlEvent::BE_CheckAnnihilateAtoB, &CBtlEvent::BE_CheckDebacleTotal,
    &CBtlEvent::BE_CheckAnnihilated,      &CBtlEvent::BE_CheckHeikaOnly,      &CBtlEvent::BE_CheckSortieNum,
    &CBtlEvent::BE_CheckRestCount,        &CBtlEvent::BE_CheckForceTactics,   &CBtlEvent::BE_CheckBushouTactics,
    &CBtlEvent::BE_CheckSingleCombat,     &CBtlEvent::BE_CheckAbility,        &CBtlEvent::BE_CheckResult,
    &CBtlEvent::BE_CheckBarriorBreak,     &CBtlEvent::BE_CheckFortOccupy,     &CBtlEvent::BE_CheckInsertHQAttacker,
    &CBtlEvent::BE_CheckSeveralFlag,      &CBtlEvent::BE_CheckStateAtHQ,      &CBtlEvent::BE_CheckEventTimer,
    &CBtlEvent::BE_CheckFortCount,
};

// Ordered by effect id in the same way: id 9 is BE_EffectAmbush. New effects belong at the end,
// with kEffectNum raised to match.
const CBtlEvent::Effect CBtlEvent::s_apfnEffect[kEffectNum] = {
    &CBtlEvent::BE_EffectSaihaiCtrl,        &CBtlEvent::BE_EffectReinForce,      &CBtlEvent::BE_EffectConversation,
    &CBtlEvent::BE_EffectYobiHeiryokuCtrl,  &CBtlEvent::BE_EffectButaiHeiryokuCtrl, &CBtlEvent::BE_EffectBetray,
    &CBtlEvent::BE_EffectRetreat,           &CBtlEvent::BE_EffectAgitate,        &CBtlEvent::BE_EffectProvoke,
    &CBtlEvent::BE_EffectAmbush,            &CBtlEvent::BE_EffectGateEnduranceCtrl, &CBtlEvent::BE_EffectFortSpeedUp,
    &CBtlEvent::BE_EffectFortPoisionUp,     &CBtlEvent::BE_EffectHisaku,         &CBtlEvent::BE_EffectSideTactics,
    &CBtlEvent::BE_EffectButaiTactics,      &CBtlEvent::BE_EffectStillEvent,     &CBtlEvent::BE_EffectFortSideChange,
    &CBtlEvent::BE_EffectCounter,           &CBtlEvent::BE_EffectAchivement,     &CBtlEvent::BE_EffectFortRecoverUp,
    &CBtlEvent::BE_EffectMessanger,         &CBtlEvent::BE_EffectEvTimerStart,   &CBtlEvent::BE_EffectChiryokuUp,
    &CBtlEvent::BE_EffectEFF_Object,        &CBtlEvent::BE_EffectEFF_Side,       &CBtlEvent::BE_EffectEFF_Unit,
    &CBtlEvent::BE_EffectSetAlgo,           &CBtlEvent::BE_EffectOnlyCapture,    &CBtlEvent::BE_EffectWait,
};
