// The battle events' 30 effects: command points, reinforcements, conversations, reserves and troops,
// betrayal, retreat, agitation, provocation and ambush, gates and forts, side plans and tactics, still
// events of the event system, counters, achievements, timers, effects on screen, the battle AI's
// strategy, capture-only and the campaign waits. What an effect names and cannot find makes it do
// nothing; a parameter outside its range too, with a line in the error log.
#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_event_util.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "battle/ui/btl_battle_menus.h"
#include "events/event_situation.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/view.h"

using btl_event::bParam;

namespace {

// The value of eGetBtlEffectID that the three screen effects at the end take as "nothing to show"
// and refuse.
constexpr int32_t kEffectNone = 119;
constexpr int32_t kEffectAgitate = 6;
constexpr int32_t kTacticsProvoke = 27;
// BE_EffectChiryokuUp gives all three to each unit, in this order.
constexpr int32_t kTacticsWise[] = {222, 223, 224};
// Effect 5: a new unit stands in at its configured start when the old one stood within four squares
// of its headquarters; an emptied unit comes back with 500 troops.
constexpr int32_t kBetrayNearHome = 204'800;
constexpr int32_t kBetrayFreshTroops = 500;
// Strategies run from 0 to 12; BE_EffectSetAlgo refuses others.
constexpr int32_t kStrategyNum = 13;
// The highest plan kind of BE_EffectHisaku. Its table has one entry more than this, so the two
// must change together.
constexpr int32_t kPlanKindMax = 8;
// The grid type of the objects' screen points, and the lift of a headquarters' effect.
constexpr int32_t kObjectGrid = 3;
constexpr int32_t kObjectLift = 30;

CBtlSceneManager* pEvScene() { return g_pBtlSceneManager; }
// A missing scene counts as a map war, so the drawing code that asks here does nothing in either
// case.
bool bEvMapWar() { return pEvScene() == nullptr || pEvScene()->isMapWar() != 0; }

const CTactics* pcEvTactics(int32_t tactic)
{
    // A negative number means no tactic and is stopped before the cast and the table look-up.
    return tactic < 0 ? nullptr : cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(tactic));
}

// The tactic's effect on the unit from itself.
void EvGiveTactic(CUnitFormation& unit, int32_t tactic)
{
    if (const CTactics* t = pcEvTactics(tactic)) {
        unit.SetTacticsEffect(&unit, t);
    }
}

// An effect of kind at a screen point with a priority.
void EvStartEffect(int32_t kind, const CNPOINT& point, int32_t priority, int32_t zOffset)
{
    if (g_pEffectManager != nullptr) {
        // The priority is passed unsigned, so a negative one is raised to 0 first; otherwise it
        // would wrap round to a huge value.
        g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kind), point, static_cast<uint32_t>(std::max(priority, 0)), 0,
                                         static_cast<uint32_t>(zOffset), CEffectManager::BUFFER_AUTO);
    }
}

// The effect at the unit's commander: priority depth - 4,098 when depth - 2 is above 4,096, else 0.
void EvEffectAtCommander(const CUnitFormation& unit, int32_t kind)
{
    CNPOINT point;
    int32_t depth = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&point, &depth, unit.ptGetCommanderPos(), static_cast<EGridType>(kObjectGrid));
    // A depth of 5,000 gives priority 902. A depth of 4,098 leaves 4,096, which is not above the
    // limit, and gives 0.
    EvStartEffect(kind, point, depth - 2 > 4096 ? depth - 4098 : 0, 0);
}

// The effect on an object's position moved up; refused in a map war.
bool bEvEffectAtObject(const IBtlFocusableObj* object, int32_t kind, int32_t lift)
{
    if (object == nullptr || bEvMapWar()) {
        return false;
    }
    CNPOINT position;
    // The position is filled in through the reference, then turned into a screen point. The lift
    // is taken off after that, so it is in screen units and not in position units.
    object->ptGetTargetMilliMeterPos(position);
    CNPOINT point;
    int32_t depth = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&point, &depth, position, static_cast<EGridType>(kObjectGrid));
    point.y -= lift;
    EvStartEffect(kind, point, depth, 4096);
    return true;
}

// The unit leaves the field: withdrawn and waiting to reawake.
void EvWithdraw(CUnitFormation& unit)
{
    // Adds the two flags and keeps the rest of the state. The reinforcement flag is untouched
    // here; callers that want it gone clear it themselves.
    unit.SetState(unit.dwGetState() | CUnitFormation::kStateWithdrawn | CUnitFormation::kUnitReawake);
    unit.SetReawake(0);
}

// A fort is special when its effect kind is below 6. Its endurance and side play no part, so a
// fallen special fort still counts.
bool bEvSpecialFort(const CBtlObjFort* fort) { return fort != nullptr && fort->nGetEffectKind() < 6; }

bool bEvAnySpecialFort()
{
    for (int32_t n = 0; n < CBtlObjManager::kFortNum && g_pBtlObjManager != nullptr; ++n) {
        if (bEvSpecialFort(g_pBtlObjManager->pcGetFort(n))) {
            return true;
        }
    }
    return false;
}

// A fort flag of the events set when the field holds a special fort.
bool bEvSetFortFlag(uint32_t& flag)
{
    // Without a special fort the flag is left as it was and the effect reports false. Nothing here
    // sets a flag back to 0, so a second event of the same kind changes nothing.
    if (!bEvAnySpecialFort()) {
        return false;
    }
    flag = 1;
    return true;
}

}  // namespace

bool CBtlEvent::BE_EffectSaihaiCtrl(const SBtlEventEffect& r)
{
    const int32_t side = r.p(1);
    CBtlSceneManager* scene = pEvScene();
    if (!bParam(side, 0, 1, r.nId(), "side") || scene == nullptr) {
        return false;
    }
    // The side's armies are numbered side * 10 and side * 10 + 1: 10 and 11 for side 1. The second
    // takes part only when the side has reinforcements; -1 marks it absent and is skipped below.
    const int32_t armies[2] = {side * 10, g_pUnitManager != nullptr && g_pUnitManager->bIsReinforceSides(side) ? side * 10 + 1 : -1};
    const int32_t amount = r.p(2);
    for (int32_t army : armies) {
        if (army == -1) {
            continue;
        }
        // One unit of p2 is ten command points: p2 = 5 adds 50 to each army and p2 = -5 takes 50
        // away. The product, and the negation too, are done in 64 bits and capped, so extreme
        // values cannot overflow.
        if (amount >= 1) {
            scene->IncreaseSaihaiPoint(static_cast<int32_t>(std::min<int64_t>(int64_t{amount} * 10, INT32_MAX)), army);
        } else {
            scene->DecreaseSaihaiPoint(static_cast<int32_t>(std::min<int64_t>(-int64_t{amount} * 10, INT32_MAX)), army);
        }
    }
    return true;
}

// Brings up to four officers (p2..p5) of group p1 onto the field. Names that are -1, not found or
// already in the battle are passed over, and the result is true when at least one came.
bool CBtlEvent::BE_EffectReinForce(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    bool came = false;
    for (uint32_t n = 2; n <= 5; ++n) {
        if (r.p(n) == -1) {
            continue;
        }
        CUnitFormation* unit = pcSearchUnitFormation(r.p(n), r.p(1));
        if (unit == nullptr || btl_event::bInBattle(*unit)) {
            continue;
        }
        UnitLocate(r.p(1), unit);
        // Must be read before BringIn, which clears the reawake flag. Read afterwards, a returning
        // unit would look like a first arrival and lose its reinforcement flag below.
        const bool reawake = btl_event::bReawake(*unit);
        BringIn(*unit);
        // A unit arriving for the first time stops being a reinforcement; one that had left and
        // comes back keeps the flag.
        if (!reawake) {
            unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitReinforcement);
        }
        unit->SetAlpha(CUnitFormation::kAlphaOpaque);
        came = true;
    }
    return came;
}

bool CBtlEvent::BE_EffectConversation(const SBtlEventEffect& r)
{
    // Both speakers must be in the battle, since the banner gets both at once with their messages
    // (p3 for the first, p6 for the second). One missing speaker cancels the whole conversation.
    CUnitFormation* a = pcInBattle(r.p(1), r.p(2));
    CUnitFormation* b = pcInBattle(r.p(4), r.p(5));
    return a != nullptr && b != nullptr && pEvScene() != nullptr &&
           pEvScene()->rGetComboManager().rGetBanners().bSetEventMessage(a, r.p(3), b, r.p(6));
}

bool CBtlEvent::BE_EffectYobiHeiryokuCtrl(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side") || pEvScene() == nullptr) {
        return false;
    }
    // p2 is a change in percent: a reserve of 10,000 with p2 = -30 becomes 10,000 * 70 / 100 =
    // 7,000. Anything below -100 would turn negative and is held at 0.
    const int64_t reserve = int64_t{pEvScene()->nGetYobihei(r.p(1))} * (int64_t{r.p(2)} + 100) / 100;
    pEvScene()->SetYobihei(static_cast<int32_t>(std::clamp<int64_t>(reserve, 0, INT32_MAX)), r.p(1));
    return true;
}

bool CBtlEvent::BE_EffectButaiHeiryokuCtrl(const SBtlEventEffect& r)
{
    CUnitFormation* unit = pcInBattle(r.p(1), r.p(2));
    if (unit == nullptr) {
        return false;
    }
    const int64_t troops = unit->nGetHeiryoku();
    // p3 is a change in percent, handed on as a loss: 1,000 troops with p3 = -25 lose 250. With p3
    // = 20 the loss is -200, which is why the clamp below lets negative values through.
    const int64_t loss = troops - troops * (int64_t{r.p(3)} + 100) / 100;
    unit->nReduceHeiryoku(static_cast<int32_t>(std::clamp<int64_t>(loss, INT32_MIN, INT32_MAX)));
    return true;
}

// An officer changes armies by having a unit in both groups: the one in p2 is withdrawn and the
// one in p3 takes its place on the field. Both must exist and differ, and this is settled before
// anything is changed.
bool CBtlEvent::BE_EffectBetray(const SBtlEventEffect& r)
{
    if (!bParam(r.p(3), 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    CUnitFormation* old = pcSearchUnitFormation(r.p(1), r.p(2));
    CUnitFormation* fresh = pcSearchUnitFormation(r.p(1), r.p(3));
    if (old == nullptr || fresh == nullptr || old == fresh) {
        return false;
    }
    // Noted before the old unit is withdrawn, as the new unit's strength is set from it further
    // down.
    const int32_t troops = old->nGetHeiryoku();
    EvWithdraw(*old);
    old->SetState(old->dwGetState() & ~CUnitFormation::kUnitReinforcement);
    const int32_t side = old->eGetBattleSide();
    // The headquarters is that of the old unit's side. A side other than 0 or 1 has none, and then
    // only the unit's own state decides where the new one appears.
    const CBtlObjHeadQuarters* home =
        g_pBtlObjManager != nullptr && (side == 0 || side == 1) ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    // A unit inside its headquarters or a fort counts as at the start, whatever the distance.
    bool atStart = btl_event::bAtHeadQuarters(*old) || old->eGetState() == UNIT_STATE_AT_FORT;
    if (home != nullptr) {
        CNPOINT position;
        home->ptGetTargetMilliMeterPos(position);
        // Measured from the head of the old unit and strict: exactly 204,800 is already too far.
        atStart = atStart || CUnitManager::nPointNorm(position - old->ptGetHeadMilliMeterPos()) < kBetrayNearHome;
    }
    if (atStart) {
        UnitLocate(r.p(3), fresh);
    } else {
        // Out on the field the new unit appears where the old one stood, facing the same way.
        fresh->Warp(old->ptGetHeadMilliMeterPos(), old->ptGetDirection(), 0);
    }
    // Read after the placement, because UnitLocate restores the unit to full strength and would
    // undo a limit set earlier.
    const int32_t n = fresh->nGetHeiryoku();
    if (troops == 0) {
        fresh->SetHeiryoku(kBetrayFreshTroops);
    } else if (troops > 0 && n > troops) {
        // The new unit may not be stronger than the old one was: 3,000 against 1,200 is cut to
        // 1,200, while 800 stays 800.
        fresh->SetHeiryoku(troops);
    }
    // Done last, so the unit enters the field with its place and troops already settled.
    BringIn(*fresh);
    fresh->SetAlpha(CUnitFormation::kAlphaOpaque);
    return true;
}

bool CBtlEvent::BE_EffectRetreat(const SBtlEventEffect& r)
{
    CUnitFormation* unit = pcInBattle(r.p(1), r.p(2));
    if (unit == nullptr) {
        return false;
    }
    if (r.p(3) != 0 && g_pBtlDirectionManager != nullptr) {
        // A non-zero p3 also shows the retreat on screen. It is requested while the unit has not
        // yet been withdrawn.
        g_pBtlDirectionManager->SetDirectionDataInstant(DIRECTION_TETTAI, 0, unit->nGetUnitID());
    }
    EvWithdraw(*unit);
    if (btl_event::bReawake(*unit)) {
        unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitReinforcement);
    }
    return true;
}

bool CBtlEvent::BE_EffectAgitate(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    // p2 is in seconds: 30 gives 30,000 ms. A negative time becomes 0 and a huge one is capped.
    const int32_t ms = static_cast<int32_t>(std::clamp<int64_t>(int64_t{r.p(2)} * 1000, 0, INT32_MAX));
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [ms](CUnitFormation& unit) {
        // Units at home or in a fort are spared, so they get neither the flag nor the timer nor
        // the effect on screen.
        if (btl_event::bAtHomeOrFort(unit)) {
            return;
        }
        unit.SetState(unit.dwGetState() | CUnitFormation::kUnitAgitated);
        unit.SetAgitationTimer(ms);
        // The state change applies to all the units reached, but the effect is drawn only for
        // those the viewing side can see, so it gives no hidden unit away.
        if (!bEvMapWar() && g_pUnitManager->bIsVisibleFromViewSide(unit.nGetUnitID())) {
            CNPOINT point;
            int32_t depth = 0;
            CUnitManager::MilliMeterToScreenWithZAlpha(&point, &depth, unit.ptGetCommanderPos(),
                                                       static_cast<EGridType>(kObjectGrid));
            // Starts the effect directly instead of through EvEffectAtCommander, because here the
            // priority is depth - 2 and the offset 4,096.
            EvStartEffect(kEffectAgitate, point, depth - 2, 4096);
        }
    });
    return true;
}

// Makes the target (p3, p4) suffer the provoking tactic from another unit. The provoker is an
// officer when p1 is positive, otherwise the unit remembered in attacker slot p5.
bool CBtlEvent::BE_EffectProvoke(const SBtlEventEffect& r)
{
    CUnitFormation* provoker = nullptr;
    if (r.p(1) > 0) {
        provoker = pcSearchUnitFormation(r.p(1), r.p(2));
    } else if (bParam(r.p(5), 0, kAttackerSlotNum - 1, r.nId(), "attacker slot")) {
        // The slot is filled by BE_CheckInsertHQAttacker; before that test has held for this slot,
        // there may be no unit to find.
        provoker = pcGetSlotUnitFormation(r.p(5));
    }
    CUnitFormation* target = pcSearchUnitFormation(r.p(3), r.p(4));
    const CTactics* provoke = pcEvTactics(kTacticsProvoke);
    // Both units must be in the battle, but being at home or in a fort protects only the target.
    if (provoker == nullptr || target == nullptr || provoke == nullptr || !btl_event::bInBattle(*provoker) ||
        !btl_event::bInBattle(*target) || btl_event::bAtHomeOrFort(*target)) {
        return false;
    }
    target->SetTacticsEffect(provoker, provoke);
    return true;
}

bool CBtlEvent::BE_EffectAmbush(const SBtlEventEffect& r)
{
    CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2));
    if (unit == nullptr) {
        return false;
    }
    // Being in the battle is not required, so a unit can be put in ambush before it comes onto the
    // field.
    unit->SetState(unit->dwGetState() | CUnitFormation::kUnitInAmbush);
    return true;
}

bool CBtlEvent::BE_EffectGateEnduranceCtrl(const SBtlEventEffect& r)
{
    bool changed = false;
    for (int32_t n = 0; n < CBtlObjManager::kGateNum && g_pBtlObjManager != nullptr; ++n) {
        CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(n);
        // A fallen gate is left out, so this effect cannot raise one again.
        if (gate != nullptr && gate->nGetEndurance() > 0) {
            // Here p1 is the percentage kept, not a change as in the troop effects: 800 with p1 =
            // 50 becomes 400, and p1 = 150 gives 1,200. Fractions are dropped, so 1 at 50 percent
            // falls to 0.
            const int64_t endurance = int64_t{gate->nGetEndurance()} * r.p(1) / 100;
            gate->SetEndurance(static_cast<int32_t>(std::clamp<int64_t>(endurance, INT32_MIN, INT32_MAX)));
            changed = true;
        }
    }
    return changed;
}

bool CBtlEvent::BE_EffectFortSpeedUp(const SBtlEventEffect& /*r*/) { return bEvSetFortFlag(m_uiFortSpeedUp); }

bool CBtlEvent::BE_EffectFortPoisionUp(const SBtlEventEffect& /*r*/) { return bEvSetFortFlag(m_uiFortPoisonUp); }

bool CBtlEvent::BE_EffectFortRecoverUp(const SBtlEventEffect& /*r*/) { return bEvSetFortFlag(m_uiFortRecoveryUp); }

// The side is used as an index without a check: the caller must pass 0 or 1, as BE_EffectHisaku
// does after its own test.
void CBtlEvent::SetSidePlan(int32_t side, int32_t plan, int32_t ms)
{
    m_anSidePlan[side] = plan;
    m_anSidePlanTime[side] = ms;
}

bool CBtlEvent::BE_EffectHisaku(const SBtlEventEffect& r)
{
    const int32_t side = r.p(1);
    CBtlSceneManager* scene = pEvScene();
    if (!bParam(side, 0, 1, r.nId(), "side")) {
        return false;
    }
    // The old plan is dropped before the scene acts, so it is no longer in force while one of the
    // actions below runs.
    m_anSidePlan[side] = -1;
    // The plan each kind puts into force (-1: an action of the scene instead, or none).
    constexpr int32_t kPlans[kPlanKindMax + 1] = {17, 31, -1, 18, 12, -1, -1, 13, 34};
    const int32_t kind = r.p(2);
    // A kind outside the table gives -1: no plan and, by the switch below, no action either, which
    // simply ends the side's current plan.
    const int32_t plan = kind >= 0 && kind <= kPlanKindMax ? kPlans[kind] : -1;
    if (scene != nullptr) {
        // Kinds 2, 5 and 6 act at once and leave no plan. Kind 4 does both: it starts the ambush
        // and also puts plan 12 into force.
        switch (kind) {
        case 2:
            scene->ExecGihou(side);
            break;
        case 4:
            scene->ExecAmbush(side);
            break;
        case 5:
            scene->ExecChiyu(side);
            break;
        case 6:
            scene->ExecSaihai(side);
            break;
        default:
            break;
        }
    }
    // Kind 3 with p3 = 20 puts plan 18 into force for 20,000 ms. Without a plan, or with p3 at 0
    // or below, the time is 0.
    const int32_t ms =
        plan != -1 && r.p(3) > 0 ? static_cast<int32_t>(std::min<int64_t>(int64_t{r.p(3)} * 1000, INT32_MAX)) : 0;
    SetSidePlan(side, plan, ms);
    // Reports false even when a plan was put into force, so the result says nothing about success.
    return false;
}

bool CBtlEvent::BE_EffectSideTactics(const SBtlEventEffect& r)
{
    const int32_t tactic = eGetTactics(r.p(2));
    // The tactic is tested first, so a number with no tactic ends the effect before the side is
    // looked at.
    if (tactic == -1 || !bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [tactic](CUnitFormation& unit) {
        // Units at home or in a fort are passed over. The effect still reports true when that
        // leaves no unit to receive the tactic.
        if (!btl_event::bAtHomeOrFort(unit)) {
            EvGiveTactic(unit, tactic);
        }
    });
    return true;
}

bool CBtlEvent::BE_EffectButaiTactics(const SBtlEventEffect& r)
{
    const int32_t tactic = eGetTactics(r.p(3));
    CUnitFormation* unit = pcInBattle(r.p(1), r.p(2));
    if (tactic == -1 || unit == nullptr) {
        return false;
    }
    // Unlike the version for a whole side, this one does not spare a unit at home or in a fort;
    // being in the battle is enough.
    EvGiveTactic(*unit, tactic);
    return true;
}

bool CBtlEvent::BE_EffectStillEvent(const SBtlEventEffect& r)
{
    const int32_t stage = pcGetCampaignConfig()->nGetStage();
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    // Whether campaign slot 0 has cleared the stage is part of the situation, so the event system
    // can tell a first play from a repeat. Missing data counts as not cleared.
    const int32_t cleared = data != nullptr && data->IsGetClear(stage) ? 1 : 0;
    const CEventSituation situation = event_situation::BattleStill(stage, r.p(1), cleared);
    CBtlSceneManager* scene = pEvScene();
    if (scene != nullptr) {
        // The UI is refreshed and hidden before the event is triggered, and shown again afterwards
        // whether or not an event fired. An early return between the two would leave the battle
        // without its UI.
        scene->UpdateUI();
        scene->SetVisibleAllUI(0);
    }
    CBtlIninMenu::rGetMenu().Destroy();
    const bool fired = EventPullTrigger(situation);
    if (scene != nullptr) {
        scene->SetVisibleAllUI(1);
        // While the reason for the battle's end is on screen, the UI gets one more refresh after
        // it is shown again.
        if (g_pBtlDirectionManager != nullptr && g_pBtlDirectionManager->eGetActiveDirection() == DIRECTION_END_REASON) {
            scene->UpdateUI();
        }
    }
    CView::bNoStickEmulate = 1;
    if (fired) {
        // Set only when an event really fired; a trigger that found nothing leaves the pending
        // mark as it was.
        m_uiStillPending = 1;
    }
    return fired;
}

bool CBtlEvent::BE_EffectFortSideChange(const SBtlEventEffect& r)
{
    for (int32_t n = 0; n < CBtlObjManager::kFortNum && g_pBtlObjManager != nullptr; ++n) {
        CBtlObjFort* fort = g_pBtlObjManager->pcGetFort(n);
        // Only forts with endurance at exactly 0 that do not already belong to side p1 are
        // changed.
        if (fort == nullptr || fort->eGetObjType() != BTL_OBJ_FORT || fort->nGetEndurance() != 0 ||
            fort->eGetBattleSide() == r.p(1)) {
            continue;
        }
        const int32_t side = fort->eGetBattleSide();
        if (side == 0 || side == 1) {
            // Flips 0 to 1 and 1 to 0. A fort belonging to neither side has no opposite and is
            // left alone.
            fort->ForceSetBattleSide(static_cast<EBTL_SIDE>(side ^ 1));
        }
    }
    // True even when no fort changed hands.
    return true;
}

bool CBtlEvent::BE_EffectCounter(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, kCounterNum - 1, r.nId(), "counter")) {
        return false;
    }
    int32_t& counter = m_anCounter[r.p(1)];
    // A non-zero p2 counts up and stops at the largest value; 0 counts down and stops at 0, so the
    // counter never turns negative here.
    counter = r.p(2) != 0 ? (counter == INT32_MAX ? counter : counter + 1) : std::max(0, counter - 1);
    return true;
}

bool CBtlEvent::BE_EffectAchivement(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, CCampaignConfig::kMissionNum - 1, r.nId(), "achievement")) {
        return false;
    }
    // The achievement is written to the campaign configuration, not to this object, so emptying
    // the event state does not take it back.
    pcGetCampaignConfig()->SetMission(r.p(1), 1);
    return true;
}

bool CBtlEvent::BE_EffectMessanger(const SBtlEventEffect& r)
{
    return pEvScene() != nullptr && pEvScene()->rGetComboManager().rGetBanners().bSetMessangerMessage(r.p(1));
}

bool CBtlEvent::BE_EffectEvTimerStart(const SBtlEventEffect& r)
{
    if (bParam(r.p(1), 0, kTimerNum - 1, r.nId(), "timer")) {
        // 0 starts the timer, as BE_CheckEventTimer takes -1 for not started. Starting a running
        // timer sends it back to the beginning.
        m_anTimer[r.p(1)] = 0;
    }
    // False whether or not the timer was started, so the result cannot be used to tell.
    return false;
}

bool CBtlEvent::BE_EffectChiryokuUp(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    bool any = false;
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [&any](CUnitFormation& unit) {
        // Being in the battle is the one condition: units at home or in a fort are not singled out
        // as they are in BE_EffectSideTactics.
        if (!btl_event::bInBattle(unit)) {
            return;
        }
        for (int32_t tactic : kTacticsWise) {
            EvGiveTactic(unit, tactic);
        }
        // The result is true only if at least one unit was in the battle to receive the tactics.
        any = true;
    });
    return any;
}

// Shows effect p3 on one object of the kind in p2: 0 the headquarters of side p1, 1 a special
// fort, 3 a gate. Other kinds show nothing, and p1 is read only for the headquarters.
bool CBtlEvent::BE_EffectEFF_Object(const SBtlEventEffect& r)
{
    const int32_t kind = eGetBtlEffectID(r.p(3));
    if (kind == kEffectNone || g_pBtlObjManager == nullptr) {
        return false;
    }
    switch (r.p(2)) {
    case 0:
        return (r.p(1) == 0 || r.p(1) == 1) &&
               bEvEffectAtObject(g_pBtlObjManager->pcGetHeadQuartersBySide(r.p(1)), kind, kObjectLift);
    case 1:
        for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
            if (bEvSpecialFort(g_pBtlObjManager->pcGetFort(n))) {
                // Returns with the first special fort in slot order, so a field with several shows
                // the effect on one.
                return bEvEffectAtObject(g_pBtlObjManager->pcGetFort(n), kind, kObjectLift);
            }
        }
        return false;
    case 3:
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            const CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(n);
            // Takes the first gate still standing; fallen ones are passed over.
            if (gate != nullptr && gate->nGetEndurance() > 0) {
                return bEvEffectAtObject(gate, kind, kObjectLift);
            }
        }
        return false;
    default:
        return false;
    }
}

bool CBtlEvent::BE_EffectEFF_Side(const SBtlEventEffect& r)
{
    const int32_t kind = eGetBtlEffectID(r.p(2));
    // The map war is tested first, so in that case the side is not checked and nothing is logged.
    if (bEvMapWar() || kind == kEffectNone || !bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [kind](const CUnitFormation& unit) {
        // A unit that has not been spotted gets no effect, since drawing one would show where it
        // is.
        if (btl_event::bInBattle(unit) && btl_event::bSpotted(unit)) {
            EvEffectAtCommander(unit, kind);
        }
    });
    return true;
}

bool CBtlEvent::BE_EffectEFF_Unit(const SBtlEventEffect& r)
{
    const int32_t kind = eGetBtlEffectID(r.p(1));
    if (bEvMapWar() || kind == kEffectNone) {
        return false;
    }
    // Two officer and group pairs, (p2, p3) and (p4, p5). An officer of 0 or below leaves the pair
    // unused.
    const CUnitFormation* units[2] = {r.p(2) > 0 ? pcInBattle(r.p(2), r.p(3)) : nullptr,
                                      r.p(4) > 0 ? pcInBattle(r.p(4), r.p(5)) : nullptr};
    for (const CUnitFormation* unit : units) {
        if (unit != nullptr && btl_event::bSpotted(*unit)) {
            EvEffectAtCommander(*unit, kind);
        }
    }
    // True even when neither unit was found or spotted; false is kept for a map war or an unknown
    // effect.
    return true;
}

bool CBtlEvent::BE_EffectSetAlgo(const SBtlEventEffect& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side") || !bParam(r.p(2), 0, kStrategyNum - 1, r.nId(), "strategy")) {
        return false;
    }
    // The strategy is cast to unsigned only after the range test, so a negative number cannot get
    // through as a large one.
    return g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->bSetAlgoByEvent(r.p(1), static_cast<uint32_t>(r.p(2)));
}

bool CBtlEvent::BE_EffectOnlyCapture(const SBtlEventEffect& r)
{
    // The unit need not be in the battle, so a reinforcement can be marked before it arrives.
    if (CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2))) {
        unit->SetCaptureOnly(1);
    }
    return false;
}

// Makes up to two officers (p2, p3) of group p1 wait, or releases them when p4 is 0. True when at
// least one unit was changed.
bool CBtlEvent::BE_EffectWait(const SBtlEventEffect& r)
{
    const int32_t group = r.p(1);
    if (!bParam(group, 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    CCampaignConfig* config = pcGetCampaignConfig();
    bool changed = false;
    for (uint32_t n = 2; n <= 3; ++n) {
        CUnitFormation* unit = pcSearchUnitFormation(r.p(n), group);
        if (unit == nullptr) {
            continue;
        }
        if (r.p(4) == 0) {
            // A null point with 0 lifts the wait, so no placement entry has to be looked up.
            unit->SetWait(nullptr, 0);
            changed = true;
            continue;
        }
        // The unit waits at its placement entry's start point.
        for (int32_t k = 0; k < kGroupSlots; ++k) {
            const int32_t entry = CCampaignConfig::nEntryOf(group, k);
            // The entry is found by officer and not by the unit's slot. When none of the group's
            // six entries names the officer, the unit is left as it was and does not count as
            // changed.
            if (config->eGetOfficer(entry) == unit->pcGetSource()->ePerson) {
                unit->SetWait(config->pcGetStartPoint(entry), 1);
                changed = true;
                break;
            }
        }
    }
    return changed;
}
