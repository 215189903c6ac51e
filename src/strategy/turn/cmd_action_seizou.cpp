// The production action: a workshop's batches of one troop arm for its city, the hindrance of secret
// plan 23, the end when the city's stock is full (with the stop of the sibling units) and the
// officer's growth.
#include "strategy/turn/cmd_action_seizou.h"

#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/record_walk.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/actionunit_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "rules/quorfunc_produce.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kSeizouCmd = 3;
// A unit is stopped by writing -1 over its arm. It keeps its command, city and officer and does
// nothing on its turns until DisappearTargetInvalid removes it.
constexpr int32_t kSeizouStopped = -1;  // the target of a stopped unit
constexpr int32_t kSeizouResultUnderWay = 3;
constexpr int32_t kSeizouResultDone = 4;

// Secret plan 23 lowers the force's technology 9; arms 0 and 1 need it above these levels.
constexpr int32_t kSeizouHindrancePlan = 23;
constexpr int32_t kSeizouHindranceTechnology = 9;
constexpr int32_t kSeizouLevelArm0 = 0;
constexpr int32_t kSeizouLevelArm1 = 2;

constexpr int32_t kSeizouSeHindered = 25;
constexpr int32_t kSeizouSeStockFull = 21;
constexpr uint32_t kSeizouMsgHindered = 11009;
constexpr uint32_t kSeizouMsgStockFull = 11010;

constexpr int32_t kSeizouParamGrowChance = 473;
constexpr int32_t kSeizouParamGrowChanceArm1 = 474;
constexpr int32_t kSeizouGrowAbility = 2;  // intellect
constexpr int32_t kSeizouGrowTrigger = 2;

bool bSeizouArm(int32_t arm) { return arm >= 0 && arm < CCity::kHeisouNum; }

// Whether secret plan 23 against the force stops the production of the arm.
bool bSeizouHindered(const CForce& force, int32_t arm) {
    if (!force.bHisakuTarget(static_cast<EHisaku>(kSeizouHindrancePlan))) {
        return false;
    }
    const int32_t level = force.nGetTechnologyLevel(kSeizouHindranceTechnology);
    // While the plan is on the force, the level must be above the arm's limit: arm 0 goes on from
    // level 1 and arm 1 from level 3, so at level 2 arm 0 is still made and arm 1 is not. The
    // other arms ignore the plan.
    return (arm == 0 && level <= kSeizouLevelArm0) || (arm == 1 && level <= kSeizouLevelArm1);
}

// The officer leaves the unit for its city and the unit is removed.
void EndSeizouUnit(CActionUnit& unit, CPerson& officer) {
    // The officer is placed first because his city is read from the unit, which the next line
    // removes.
    officer.SetLocationCity(unit.eGetCity());
    unit.DisappearUnit();
}

void TellSeizouHindered(const CActionUnit& unit, const CPerson& officer, int32_t arm) {
    turn_realm::PlaySE(kSeizouSeHindered);
    CMsgArgs args(kSeizouMsgHindered);
    args.SetBase(0, &officer);
    args.SetBase(0, pcBoundCity(unit.eGetCity()));
    args.SetBase(0, pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kSeizouHindrancePlan))));
    args.SetNum(0, arm);  // the arm, for a text that names it in its own words
    args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(arm)));
    turn_realm::Narrate(args);
}

void TellSeizouStockFull(const CPerson& officer, int32_t arm) {
    turn_realm::PlaySE(kSeizouSeStockFull);
    CMsgArgs args(kSeizouMsgStockFull);
    args.SetBase(0, &officer);
    args.SetBase(1, pcValidPerson(officer.eGetSovereign()));
    args.SetNum(0, arm);  // the arm, for a text that names it in its own words
    args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(arm)));
    turn_realm::Speak(&officer, args);
}

// Every other unit producing the same arm in the same city and district stops (target -1).
void StopSeizouSiblings(const CActionUnit& unit) {
    CActionUnitElement* units = cGetActionUnitElement();
    for (int32_t n = 0; n < CActionUnit::kActionUnitNum; ++n) {
        CActionUnit* other = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(n)));
        // The acting unit is skipped because Action removes it itself right afterwards. The
        // district is compared as well as the city, so a unit of another district keeps working
        // even on the same arm.
        if (other == nullptr || other == &unit || other->eGetCommand() == kNoIndex ||
            other->eGetCommand() != unit.eGetCommand() || other->eGetCity() != unit.eGetCity() ||
            other->eGetDistrict() != unit.eGetDistrict() || other->nGetTarget() != unit.nGetTarget()) {
            continue;
        }
        // Only the target changes and the sibling's officer stays with his unit. If its turn comes
        // later, Action returns before the countdown, so the batch it had under way is not
        // delivered.
        other->SetTarget(kSeizouStopped);
    }
}

}  // namespace

CActionUnit* CStraegySeizouCmdAction::ExecuteCommand(const SStrategySeizouCmdParam& param) {
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kSeizouCmd), param.pPerson, param.eHouse, param.eHeisou,
                                         0, 0);
}

int32_t CStraegySeizouCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    CPerson* officer = unit->pGetTopPerson();
    const int32_t arm = unit->nGetTarget();
    // Target -1 is let through because stopped is a regular state, answered below. Any other
    // number outside 0 to kHeisouNum - 1 would index the officer's spans further down, so such a
    // unit is cancelled here.
    if (officer == nullptr || (arm != kSeizouStopped && !bSeizouArm(arm))) {
        Clear(unit);
        return kCmdResultNothing;
    }
    if (arm == kSeizouStopped) {
        return kCmdResultDone;
    }
    const CForce* force = pcValidForce(unit->eGetForce());
    // The unit is neither cleared nor counted down here, so its batch stands still while the city
    // or the force is missing.
    if (pcBoundCity(unit->eGetCity()) == nullptr || force == nullptr) {
        return kCmdResultDone;
    }
    // The plan is tested before the countdown on every working turn, so a batch one turn from its
    // end is lost together with the unit.
    if (bSeizouHindered(*force, arm)) {
        if (force->IsPlayers()) {
            TellSeizouHindered(*unit, *officer, arm);
        }
        EndSeizouUnit(*unit, *officer);
        return kCmdResultDone;
    }

    // The counter stops at 0. A span of 3 runs 2, 1, 0 and finishes on the third run; a counter of
    // 0 or 1 finishes on the next one.
    unit->SetCounter(std::max(0, unit->nGetCounter() - 1));
    EHouse houses[3];
    unit->GetHouse(houses);
    const CHouse* workshop = pcBound(cGetHouseElement()->pcGetHouse(houses[0]));
    if (workshop == nullptr) {
        return kCmdResultDone;
    }
    const int32_t counter = unit->nGetCounter();
    // The output is worked out only on the finishing turn, with the officer as he is then. Earlier
    // turns record 0 with the under-way kind, so the workshop gets a result on each of them.
    const int32_t output = counter > 0 ? 0 : workshop->CalcSeizouHeisou(static_cast<EHeisou>(arm), officer->eGetNumber());
    quorfunc::SetResult(workshop->eGetNumber(),
                        static_cast<EResultKind>(counter > 0 ? kSeizouResultUnderWay : kSeizouResultDone), arm, output);
    if (counter > 0) {
        return kCmdResultDone;
    }

    // The batch is done.
    CCity* city = pcBoundCity(workshop->eGetCity());
    if (city != nullptr) {
        city->AddHeisouNum(static_cast<EHeisou>(arm), output);
    }
    CPerson* worker = unit->pGetPerson(0);
    const CDistrict* district = worker != nullptr ? pcValidDistrict(worker->eGetDistrict()) : nullptr;
    // The stock has already been raised at this point. Without the worker's district the turn ends
    // with no report and no growth, and the counter stays 0.
    if (city == nullptr || district == nullptr) {
        return kCmdResultDone;
    }
    int32_t maximum = 0;
    const bool full = city->nGetHeisouNum(static_cast<EHeisou>(arm), nullptr, nullptr, &maximum) >= maximum;
    if (full && district->IsUserDistrict()) {
        TellSeizouStockFull(*worker, arm);
    }
    // Growth comes before the unit can end, since ExecuteGrow reads the officer, force, district
    // and target from the unit. A batch that yielded nothing gives no chance to grow.
    if (output > 0) {
        ExecuteGrow(unit);
    }
    if (full) {
        // The siblings are matched against this unit's command, city, district and target, so they
        // are stopped while it still holds them; its removal comes last.
        StopSeizouSiblings(*unit);
        EndSeizouUnit(*unit, *officer);
        return kCmdResultDone;
    }
    int32_t spans[quorfunc::kProduceArmNum];
    quorfunc::CalcSpanToProduce(spans, officer->eGetNumber());
    // The span is calculated anew for each batch, after any growth, and kept within 0 to 31, so a
    // span of 40 would count down from 31.
    unit->SetCounter(std::clamp(spans[arm], 0, 31));
    return kCmdResultDone;
}

void CStraegySeizouCmdAction::ExecuteGrow(CActionUnit* unit) {
    const CPerson* officer = pcBound(unit) != nullptr ? unit->pGetTopPerson() : nullptr;
    if (officer == nullptr || !officer->IsEnableGrow(static_cast<EParamPerson>(kSeizouGrowAbility))) {
        return;
    }
    const CForce* force = pcValidForce(unit->eGetForce());
    if (pcValidDistrict(unit->eGetDistrict()) == nullptr || force == nullptr) {
        return;
    }
    const int32_t draw = quorfunc::RandI(99, force->eGetNumber(), force->nGetFaith(), officer->eGetNumber(), 0);
    int32_t chance = nAdjustParam(kSeizouParamGrowChance);
    if (unit->nGetTarget() == 1) {
        chance += nAdjustParam(kSeizouParamGrowChanceArm1);
    }
    // The chance must be above the draw. If the two tuning values were 10 and 5, arm 1 would have
    // 15 and the officer would grow on a draw of 14 but not on 15.
    if (chance <= draw) {
        return;
    }
    const int32_t announce = force->IsPlayers() ? 1 : 0;
    quorfunc::DoBushouGrowUp(officer->eGetNumber(), static_cast<EParamPerson>(kSeizouGrowAbility), 1,
                             static_cast<ESkill>(kNoIndex), static_cast<EGrowUpTrigger>(kSeizouGrowTrigger), announce,
                             announce);
}

void CStraegySeizouCmdAction::DisappearTargetInvalid(EForce force) {
    CActionUnitElement* units = cGetActionUnitElement();
    // The command and the target tested in every record's own bytes (each record as it stands when
    // its turn comes); only a stopped production unit is looked up through its handle.
    ForEachRecord(*units, static_cast<uint32_t>(CActionUnit::kActionUnitNum), [&](uint32_t n, const SActionUnitSaveData& record) {
        if (!isFieldEqualInPlace<SActionUnitSaveData::kCommand, kSeizouCmd>(record) ||
            !isFieldEqualInPlace<SActionUnitSaveData::kTarget, kSeizouStopped>(record)) {
            return;
        }
        CActionUnit* unit = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(n)));
        if (unit == nullptr || !actionunit_util::IsAllyActionUnit(unit, force)) {
            return;
        }
        // A unit without an officer is left alone, since ending it means placing one; Action
        // cancels such a unit on its next turn.
        if (CPerson* officer = unit->pGetTopPerson(); officer != nullptr) {
            EndSeizouUnit(*unit, *officer);
        }
    });
}
