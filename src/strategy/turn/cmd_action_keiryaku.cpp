// The plot action: the enemy neighbours an officer with skill 18 may sabotage, the foiling by their
// plot offices, the cuts to the sixteen defences of each city left, and the plot office's result,
// with the estrangement manager's handshake that lets the first plot unit of a turn spend it on the
// estrangement.
#include "strategy/turn/cmd_action_keiryaku.h"

#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_produce.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kKeiryakuCmd = 4;
constexpr ESkill kKeiryakuSkillSabotage = static_cast<ESkill>(18);
constexpr ESkill kKeiryakuSkillGuard = static_cast<ESkill>(19);

constexpr int32_t kKeiryakuDrawMax = 99;
constexpr int32_t kKeiryakuDrawFails = 25;  // a draw at or below this gives up the turn's sabotage
constexpr int32_t kKeiryakuGuardPerLevel = 10;
constexpr int32_t kKeiryakuFactorPerLevel = 20;

constexpr int32_t kKeiryakuParamMargin = 10;
constexpr int32_t kKeiryakuParamFactor = 394;
constexpr int32_t kKeiryakuParamHeihouShare = 623;
constexpr int32_t kKeiryakuParamKyoukaShare = 624;
constexpr int32_t kKeiryakuParamRewardBonus = 1385;

constexpr uint32_t kKeiryakuMsgFoiled = 10168;
constexpr uint32_t kKeiryakuMsgSabotage = 10169;

// The plot office's result kinds.
constexpr int32_t kKeiryakuResultPlain = 3;
constexpr int32_t kKeiryakuResultRikan = 4;
constexpr int32_t kKeiryakuResultSabotage = 7;
constexpr int32_t kKeiryakuResultGuard = 10;

// The sixteen defences of a city: three gates, the barrier, the tactics formation and five
// reinforcement formations, then the same of the second set.
enum EKeiryakuDefenceKind : int32_t {
    KEIRYAKU_DEFENCE_WALL = 0,      // gates and barriers: the cut in full, the margin near the top
    KEIRYAKU_DEFENCE_HEIHOU = 1,    // tactics formations: a share of the cut, the margin near the top
    KEIRYAKU_DEFENCE_KYOUKA = 2,    // reinforcement formations: a share of the cut, no margin
};
constexpr int32_t kKeiryakuDefenceNum = 2 * (CCity::kGateNum + 2 + CCity::kKyoukaJinNum);

struct SKeiryakuDefence {
    EKeiryakuDefenceKind eKind;
    int32_t nValue;
    int32_t nMax;
};

// Defence k (0..15) of the city as its kind, value (-1 when the city lacks it) and maximum.
SKeiryakuDefence GetKeiryakuDefence(const CCity& city, int32_t k) {
    constexpr int32_t kSet = kKeiryakuDefenceNum / 2;
    const bool second = k >= kSet;
    const int32_t i = second ? k - kSet : k;
    if (i < CCity::kGateNum) {
        const uint32_t n = static_cast<uint32_t>(i);
        return {KEIRYAKU_DEFENCE_WALL, second ? city.nGetGateDefense2(n) : city.nGetGateDefense(n), city.CalcMaxGateDef()};
    }
    if (i == CCity::kGateNum) {
        return {KEIRYAKU_DEFENCE_WALL, second ? city.nGetBarrierDefense2() : city.nGetBarrierDefense(),
                city.CalcMaxBarrierDef()};
    }
    if (i == CCity::kGateNum + 1) {
        return {KEIRYAKU_DEFENCE_HEIHOU, second ? city.nGetHeihouJinDef2() : city.nGetHeihouJinDef(),
                city.CalcMaxHeihouJinDef()};
    }
    const uint32_t n = static_cast<uint32_t>(i - CCity::kGateNum - 2);
    return {KEIRYAKU_DEFENCE_KYOUKA, second ? city.nGetKyoukaJinDef2(n) : city.nGetKyoukaJinDef(n),
            city.CalcMaxKyoukaJinDef()};
}

void SetKeiryakuDefence(CCity& city, int32_t k, int32_t value) {
    constexpr int32_t kSet = kKeiryakuDefenceNum / 2;
    const bool second = k >= kSet;
    const int32_t i = second ? k - kSet : k;
    if (i < CCity::kGateNum) {
        const uint32_t n = static_cast<uint32_t>(i);
        second ? city.SetGateDefense2(n, value) : city.SetGateDefense(n, value);
    } else if (i == CCity::kGateNum) {
        second ? city.SetBarrierDefense2(value) : city.SetBarrierDefense(value);
    } else if (i == CCity::kGateNum + 1) {
        second ? city.SetHeihouJinDef2(value) : city.SetHeihouJinDef(value);
    } else {
        const uint32_t n = static_cast<uint32_t>(i - CCity::kGateNum - 2);
        second ? city.SetKyoukaJinDef2(n, value) : city.SetKyoukaJinDef(n, value);
    }
}

bool bKeiryakuHasDefence(const CCity& city) {
    for (int32_t k = 0; k < kKeiryakuDefenceNum; ++k) {
        if (GetKeiryakuDefence(city, k).nValue > 0) {
            return true;
        }
    }
    return false;
}

// What a sabotage by factor leaves of one defence d of maximum M (d above 0): the cut, shared out for
// the formations, taken off but never below 1; walls and tactics formations near their top lose the
// margin besides. The integer divisions run in this order.
int32_t nKeiryakuDamaged(const SKeiryakuDefence& d, int32_t factor, int32_t margin) {
    int32_t cut = factor * d.nValue / std::max(1, d.nMax);
    if (d.eKind == KEIRYAKU_DEFENCE_HEIHOU) {
        cut = cut * nAdjustParam(kKeiryakuParamHeihouShare) / 100;
    } else if (d.eKind == KEIRYAKU_DEFENCE_KYOUKA) {
        cut = cut * nAdjustParam(kKeiryakuParamKyoukaShare) / 100;
    }
    if (d.eKind != KEIRYAKU_DEFENCE_KYOUKA && d.nValue >= d.nMax - margin) {
        cut += margin;
    }
    return std::max(1, d.nValue - std::min(d.nValue, cut));
}

// The enemy neighbours of the city that have a defence above 0, in neighbour order; their number.
int32_t nGatherKeiryakuTargets(const CCity& city, const CForce& force, CCity** targets) {
    int32_t count = 0;
    for (int32_t n = 0; n < CCity::kNearbyNum; ++n) {
        CCity* near = pcBoundCity(city.eGetNearbyCity(static_cast<uint32_t>(n)));
        const CForce* owner = near != nullptr ? pcValidForce(near->eGetForce()) : nullptr;
        if (owner != nullptr && force.IsEnemy(owner->eGetNumber()) && bKeiryakuHasDefence(*near)) {
            targets[count++] = near;
        }
    }
    return count;
}

// Drops, from the last to the first, the targets whose plot offices foil the officer; returns how
// many are left, in their order.
int32_t nFoilKeiryakuTargets(const CPerson& officer, int32_t aptitude, int32_t level, CCity** targets, int32_t count) {
    for (int32_t t = count - 1; t >= 0; --t) {
        int32_t points = 0;
        int32_t guard = 0;
        quorfunc::CalcKeiryakuPoint(targets[t]->eGetNumber(), points, guard);
        const int32_t chance = std::max(0, std::max(0, guard) - (aptitude / 2 + kKeiryakuGuardPerLevel * level));
        if (chance > quorfunc::RandI(kKeiryakuDrawMax, officer.eGetNumber(), targets[t]->eGetNumber(), 0, 0)) {
            std::copy(targets + t + 1, targets + count, targets + t);
            --count;
        }
    }
    return count;
}

// The plot's speech to the player's directly ruled district.
void TellKeiryaku(uint32_t message, const CPerson& officer, const CPerson* ruler, const CCity* city,
                  const CCity* target, int32_t count) {
    CMsgArgs args(message);
    args.SetBase(0, &officer);
    args.SetBase(1, ruler);
    if (message == kKeiryakuMsgSabotage) {
        args.SetBase(0, city);
        args.SetBase(1, target);
        args.SetNum(0, count);
    }
    turn_realm::Speak(&officer, args);
}

// One turn's sabotage; whether a city was damaged.
bool bKeiryakuSabotage(const CPerson& officer, const CHouse& office, const CCity& city, const CForce& force,
                       const CPerson* ruler, bool user) {
    CCity* targets[CCity::kNearbyNum] = {};
    int32_t count = nGatherKeiryakuTargets(city, force, targets);
    if (count == 0 ||
        quorfunc::RandI(kKeiryakuDrawMax, officer.eGetNumber(), targets[0]->eGetNumber(), 0, 0) <= kKeiryakuDrawFails) {
        return false;
    }
    const int32_t aptitude = design_util::nGetKanrenValue(&officer);
    const int32_t level = office.nGetLevel();
    count = nFoilKeiryakuTargets(officer, aptitude, level, targets, count);
    if (count == 0) {
        if (user) {
            TellKeiryaku(kKeiryakuMsgFoiled, officer, ruler, nullptr, nullptr, 0);
        }
        return false;
    }

    const int32_t bonus = officer.IsGetShinsan() ? nAdjustParam(kKeiryakuParamRewardBonus) : 0;
    const int32_t factor = (aptitude + level * kKeiryakuFactorPerLevel + bonus) * nAdjustParam(kKeiryakuParamFactor) / 100;
    const int32_t margin = nAdjustParam(kKeiryakuParamMargin);
    for (int32_t t = 0; t < count; ++t) {
        for (int32_t k = 0; k < kKeiryakuDefenceNum; ++k) {
            const SKeiryakuDefence defence = GetKeiryakuDefence(*targets[t], k);
            if (defence.nValue > 0) {
                SetKeiryakuDefence(*targets[t], k, nKeiryakuDamaged(defence, factor, margin));
            }
        }
    }
    if (user) {
        TellKeiryaku(kKeiryakuMsgSabotage, officer, ruler, &city, targets[0], count);
    }
    return true;
}

}  // namespace

CActionUnit* CStraegyKeiryakuCmdAction::ExecuteCommand(const SStrategyKeiryakuCmdParam& param) {
    if (pcBound(cGetPersonElement()->pcGetPerson(param.ePerson)) == nullptr) {
        return nullptr;
    }
    const EPerson persons[CActionUnit::kPersonSlots] = {param.ePerson, kNoPerson, kNoPerson, kNoPerson, kNoPerson};
    constexpr EHouse kNoHouse = static_cast<EHouse>(kNoIndex);
    const EHouse houses[CActionUnit::kPersonSlots] = {param.eHouse, kNoHouse, kNoHouse, kNoHouse, kNoHouse};
    const cmd_unit_fill::SUnitFill fill{static_cast<EQuorCmd>(kKeiryakuCmd), param.eDistrict, param.eCity, kNoIndex, 0,
                                        0};
    return cmd_unit_fill::pMakeUnit(fill, persons, houses);
}

int32_t CStraegyKeiryakuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    const CPerson* officer = unit->pGetTopPerson();
    const CHouse* office = officer != nullptr ? pcBound(cGetHouseElement()->pcGetHouse(officer->eGetHouse())) : nullptr;
    if (office == nullptr) {
        Clear(unit);
        return kCmdResultNothing;
    }
    const CDistrict* district = pcValidDistrict(unit->eGetDistrict());
    const CForce* force = district != nullptr ? pcValidForce(district->eGetForce()) : nullptr;
    if (force == nullptr) {
        return kCmdResultNothing;
    }
    const CPerson* ruler = pcValidPerson(force->eGetSovereign());
    const CCity* city = pcBoundCity(unit->eGetCity());
    const bool user = district->IsUserDistrict();

    CStrategyRikanManager& rikan = g_CmdManager.GetRikanManager();
    if (!rikan.IsRikanActive() && officer->IsGetSkills(kKeiryakuSkillSabotage) && city != nullptr &&
        bKeiryakuSabotage(*officer, *office, *city, *force, ruler, user)) {
        rikan.SetKeiryakuDone();
    }

    int32_t kind = kKeiryakuResultPlain;
    int32_t value = kNoIndex;
    if (rikan.IsRikanActive()) {
        kind = kKeiryakuResultRikan;
        value = force->eGetHisakuActive();
    } else if (rikan.IsKeiryakuDone()) {
        kind = kKeiryakuResultSabotage;
    } else if (officer->IsGetSkills(kKeiryakuSkillGuard)) {
        kind = kKeiryakuResultGuard;
    }
    quorfunc::SetResult(office->eGetNumber(), static_cast<EResultKind>(kind), value, kNoIndex);
    rikan.ResetStateWords();
    return kCmdResultDone;
}
