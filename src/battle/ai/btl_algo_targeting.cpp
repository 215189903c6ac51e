// The strategy frame's side-wide steps: the capacity of each map point, the sharing of the active
// units among the target points, the rout of weakened units, the restart of units waiting at the
// headquarters and the call back to defend it.
#include <algorithm>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

// 300 x 1024, in the same path distance scale as the watch reach computed from kWatchParam.
constexpr int32_t kMemberReach = 307'200;
constexpr int32_t kGateFactor = 6;
// The three times are in milliseconds; kRestartSteps, by contrast, counts AI steps.
constexpr int32_t kRestartWaitMs = 30'000;
constexpr int32_t kRoutMs = 8'000;
constexpr int32_t kCallBackMs = 20'000;
constexpr int32_t kRestartSteps = 15;
// A parameter number. The value read through it is multiplied by 1024 to become a path distance.
constexpr int32_t kWatchParam = 213;
// Skills of the unit source that change the rout factor.
constexpr int32_t kSkillSteady = 17;
// This skill and the next one change just the second sum in nRoutFactor, while kSkillSteady lowers
// both.
constexpr int32_t kSkillStubborn = 19;
constexpr int32_t kSkillTimid = 18;

// The node's point index, target index and the point record (null for 255 and outside the ten).
uint32_t uiPointOf(const SFocusableObjNode& node) { return static_cast<uint32_t>(node.nValue) & 0xFFu; }
// A node value packs the point index in the lowest byte, the target index in the next and the
// score in the top byte. 0x40000305 is point 5, target 3, score 64. 255 in either index means
// none.
uint32_t uiTargetOf(const SFocusableObjNode& node) { return static_cast<uint32_t>(node.nValue) >> 8 & 0xFFu; }

// A divisor that is never 0: the tuning parameter, or 1 when it is missing or not positive.
int32_t nDivisor(int32_t param)
{
    const int32_t value = nAdjustParam(param);
    return value > 0 ? value : 1;
}

// The damage figure of a number of AI steps: damage x steps x 10 x 100 / P174, in 64 bits.
int64_t nDamageNeed(int64_t damage, int32_t steps)
{
    // The products come before the division to keep precision: damage 10 over 15 steps with a
    // divisor of 100 gives 150000 / 100 = 1500.
    return damage * steps * 10 * 100 / nDivisor(kDamageDivisorParam);
}

// The detected enemies holding the headquarters in their attack-range lists, strongest first.
void CollectThreats(int32_t side, const IBtlFocusableObj* home, CFocusableObjList& out)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr ? units->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    // Without a headquarters the list stays empty, which ExecRestart then treats as no damage
    // expected.
    for (int32_t i = 0; i < enemies.n && home != nullptr; ++i) {
        const CFocusableObjList* reach = enemies.ap[i]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        if (btl_algo::bDetected(*enemies.ap[i]) && reach != nullptr && reach->psSearchObj(home) != nullptr) {
            out.Add(enemies.ap[i], CBtlAlgoManager::nGetPowerRate(enemies.ap[i]), 0);
        }
    }
    out.MergeSort(0);
}

}  // namespace

void CBtlAlgoCommon::UpdateCapacity(EBTL_SIDE side)
{
    // -1 means that no point is favoured, which also switches on the extra demand for gates and
    // the wall test for enemies.
    CapacityRule(side, -1, uiAlgoOf(side) == kWaitAlgo);
}

// Shares the active units among the reference points. Each point collects a demand from its
// weight, a favoured place, gate strength and enemies; the capacity is its part of the total
// demand, and units lost to rounding are handed out by priority.
void CBtlAlgoCommon::CapacityRule(EBTL_SIDE side, int32_t favoured, bool waitLine)
{
    // Cleared before the early return, so a missing map leaves zero capacities and not those of
    // the last step.
    for (SAlgoPointTemp& point : m_aPoint) {
        point = SAlgoPointTemp{};
    }
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || m_pReference == nullptr) {
        return;
    }
    const bool converged = favoured >= 0;
    // The line selects the column of weights and priorities in the point records. The limit keeps
    // it inside those arrays whatever the map reports.
    const int32_t line = std::clamp(waitLine ? map->nGetWaitLine() : map->nGetCurrentLine(side), 0, SAlgoPoint::kLineNum - 1);
    const int32_t units = m_pActive->nGetCount();
    int64_t total = 0;
    int64_t endurance = 0;
    struct SGate {
        const CBtlObjDoor* pGate;
        uint32_t uiPoint;
    } gates[kPointNum];
    int32_t gateNum = 0;
    int32_t position = 0;
    const int32_t referenceNum = m_pReference->nGetCount();
    const int32_t favouredAt = converged && referenceNum > 0 ? favoured % referenceNum - 1 : -1;
    for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext, ++position) {
        const uint32_t i = uiPointOf(*node);
        const SAlgoPoint* point = map->psGetPoint(static_cast<int32_t>(i));
        if (point == nullptr) {
            continue;
        }
        m_aPoint[i].nDemand = point->abyWeight[line];
        total += point->abyWeight[line];
        // Whatever is added to a point's demand must be added to the total too, here and below, or
        // the shares no longer fit the number of units.
        if (position == favouredAt) {
            m_aPoint[i].nDemand += units / 2;
            total += units / 2;
        }
        if (!converged && node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_DOOR && gateNum < kPointNum) {
            const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(node->pObj);
            endurance += gate->nGetEndurance();
            gates[gateNum++] = {gate, i};
        }
    }
    // With two or more gates, the weaker one draws more units, since each gets 6 times the others'
    // part of the endurance. Gates of 1000 and 3000 get 3000 * 6 / 4000 = 4 and 1000 * 6 / 4000 =
    // 1. The lower limit of 1 avoids a division by zero when all endurance is gone.
    for (int32_t g = 0; gateNum >= 2 && g < gateNum; ++g) {
        const int64_t extra = (endurance - gates[g].pGate->nGetEndurance()) * kGateFactor / std::max<int64_t>(endurance, 1);
        m_aPoint[gates[g].uiPoint].nDemand += static_cast<int32_t>(extra);
        total += extra;
    }
    CUnitManager* manager = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(manager != nullptr ? manager->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    for (int32_t e = 0; e < enemies.n; ++e) {
        const CUnitFormation& enemy = *enemies.ap[e];
        // Undetected enemies raise no demand. Those standing on a wall square are ignored too,
        // unless a point is favoured.
        if (!btl_algo::bDetected(enemy) ||
            (!converged && btl_algo::bSquareFlag(enemy.ptGetCommanderPos(), btl_algo::kWallFlag))) {
            continue;
        }
        // There is no break on a match: one enemy can raise the demand of several points, and the
        // total grows each time.
        for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const uint32_t i = uiPointOf(*node);
            if (i >= static_cast<uint32_t>(kPointNum) || node->pObj == nullptr) {
                continue;
            }
            if (btl_algo::bDemandsPoint(enemy, *node->pObj)) {
                ++m_aPoint[i].nDemand;
                ++total;
            }
        }
    }
    // No demand at all leaves each capacity at 0 and protects the division below.
    if (total <= 0) {
        return;
    }
    CFocusableObjList order;
    int32_t assigned = 0;
    bool key = false;
    for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const uint32_t i = uiPointOf(*node);
        const SAlgoPoint* point = map->psGetPoint(static_cast<int32_t>(i));
        if (point == nullptr || m_aPoint[i].nDemand <= 0) {
            continue;
        }
        // Rounded down, so units can be left over. Five units on demands of 3 and 1 give 15 / 4 =
        // 3 and 5 / 4 = 1, and one unit remains.
        m_aPoint[i].nCapacity = static_cast<int32_t>(int64_t{units} * m_aPoint[i].nDemand / total);
        assigned += m_aPoint[i].nCapacity;
        // The priority ranks the points and the low byte carries the index, which the last loop
        // reads back.
        order.Add(node->pObj, static_cast<int32_t>(point->abyPriority[line]) * 256 + static_cast<int32_t>(i), 1);
        key = key || (point->dwFlags & SAlgoPoint::kKey) != 0;
    }
    // A key point with demand stops the handing out of the remainder; those units are then not
    // covered by any capacity.
    if (key || assigned >= units) {
        return;
    }
    order.MergeSort(1);
    // A single pass, so no entry gets more than one extra unit, even if some are still left at the
    // end.
    for (SFocusableObjNode* node = order.psGetNodeAt(0); node != nullptr && assigned < units; node = node->pNext) {
        const uint32_t i = static_cast<uint32_t>(node->nValue) & 0xFFu;
        if (i != SAlgoPoint::kNone && i < static_cast<uint32_t>(kPointNum)) {
            ++m_aPoint[i].nCapacity;
            ++assigned;
        }
    }
}

// Gives active units a target in four stages: capacities, the units already bound for each point,
// a sort key for each possible pair of unit and target, and then a greedy choice that takes the
// best pair and scores the targets again. Units that get no pair keep the target they had.
void CBtlAlgoCommon::ExecUnitTargeting(EBTL_SIDE side)
{
    if (m_pTargets == nullptr || m_pTargets->nGetCount() == 0) {
        return;
    }
    UpdateCapacity(side);
    const CBtlAlgoMapInfo* map = pMap();
    // Member tables.
    CUnitManager* manager = g_pUnitManager;
    const SUnitArray own = sUnitsOf(manager != nullptr ? manager->pcGetListSides(side) : nullptr);
    for (int32_t u = 0; u < own.n; ++u) {
        CUnitFormation& unit = *own.ap[u];
        if ((unit.dwGetState() & CUnitFormation::kUnitReawake) != 0) {
            continue;
        }
        // Membership goes by where the unit is heading, not where it stands. A destination close
        // to two points makes it a member of both, and a full table drops further units.
        for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const uint32_t i = uiPointOf(*node);
            if (i >= static_cast<uint32_t>(kPointNum) || node->pObj == nullptr) {
                continue;
            }
            SAlgoPointTemp& point = m_aPoint[i];
            if (btl_algo::nPathDistance(unit.ptGetDestination(), btl_algo::ptTargetOf(*node->pObj)) <= kMemberReach &&
                point.nMemberNum < SAlgoPointTemp::kMemberNum) {
                point.apMember[point.nMemberNum++] = &unit;
            }
        }
    }
    // The lists outlive the call, so entries from the last step must go before new keys are added.
    for (uint32_t t = 0; t < m_uiPerTargetNum; ++t) {
        m_pPerTarget[t].ClearAll();
    }
    const auto member = [this](uint32_t i, const CUnitFormation* unit) {
        const SAlgoPointTemp& point = m_aPoint[i];
        return std::find(point.apMember, point.apMember + point.nMemberNum, unit) != point.apMember + point.nMemberNum;
    };
    // Keys.
    int32_t left = 0;
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t w = 0; w < active.n; ++w) {
        CUnitFormation& unit = *active.ap[w];
        const Algo& ai = unit.rGetAlgo();
        // Guards take no part. They must stay out of the count as well, since it controls how long
        // the assignment runs.
        if ((ai.dwFlags & Algo::kGuard) != 0) {
            continue;
        }
        ++left;
        const CNPOINT at = unit.ptGetCommanderPos();
        for (SFocusableObjNode* c = m_pTargets->psGetNodeAt(0); c != nullptr; c = c->pNext) {
            IBtlFocusableObj* obj = c->pObj;
            const uint32_t i = uiPointOf(*c);
            const uint32_t t = uiTargetOf(*c);
            if (obj == nullptr) {
                continue;
            }
            const EBtlObjType kind = obj->eGetObjType();
            // For the defence, doors and headquarters are exempt from the capacity tests below and
            // count as near for every unit.
            const bool free = side == BTL_SIDE_DEFENCE && (kind == BTL_OBJ_DOOR || kind == BTL_OBJ_HEADQUARTERS);
            // A point index of 255 names no point record: it is never looked up.
            const SAlgoPoint* point = i < static_cast<uint32_t>(kPointNum) && map != nullptr ? map->psGetPoint(static_cast<int32_t>(i)) : nullptr;
            if (i != SAlgoPoint::kNone && i < static_cast<uint32_t>(kPointNum) && !free) {
                if (m_aPoint[i].nCapacity == 0) {
                    continue;
                }
                // A point that already has enough members is closed to newcomers, while its
                // members may still compete for it and so keep their course.
                if (m_aPoint[i].nMemberNum >= m_aPoint[i].nCapacity && !member(i, &unit)) {
                    continue;
                }
            }
            if (ai.pDefencePoint == nullptr) {
                continue;
            }
            const CNPOINT objAt = btl_algo::ptTargetOf(*obj);
            // Measured from the unit's defence point, not from the unit. A distance of 100 gives
            // 127 - 25 = 102; from 508 on the result is 0 and the pair is dropped, so each listed
            // pair has at least 1 here.
            const int32_t a = std::max(0, 127 - btl_algo::nSquareDistance(btl_algo::ptTargetOf(*ai.pDefencePoint), objAt) / 4);
            if (a == 0 || t == 255 || t >= m_uiPerTargetNum) {
                continue;
            }
            // Bits that rank units equal in the first part of the key. A point flag that fits the
            // unit's troop type gives 1, and type 2 at a fort with flag 0x100 gives 4, which
            // outweighs it.
            int32_t f = 0;
            if (point != nullptr) {
                const uint32_t flags = point->dwFlags;
                const int32_t type = btl_algo::nTroopType(unit);
                if ((flags & 0x2) != 0 && type == 0) {
                    f = 1;
                }
                if ((flags & 0x8) != 0 && type == 2) {
                    f |= 1;
                }
                if ((flags & 0x4) != 0 && type == 1) {
                    f |= 1;
                }
                if ((flags & 0x100) != 0) {
                    if (kind == BTL_OBJ_FORT) {
                        f |= type == 2 ? 4 : 0;
                    } else if (unit.eGetHeika() != 2) {
                        continue;
                    }
                }
            }
            // Nearness of the unit itself, the last tie-break: a distance of 400 gives 255 - 25 =
            // 230, and from 4080 on it is 0.
            const int32_t b = free && kind != BTL_OBJ_FORT ? 255 : std::max(0, 255 - btl_algo::nSquareDistance(at, objAt) / 16);
            // Closeness to the defence point outweighs the troop bits, which outweigh nearness:
            // 102, 1 and 230 give 102 * 65536 + 256 + 230 = 6685158.
            m_pPerTarget[t].Add(&unit, a * 65'536 + f * 256 + b, 1);
            const int32_t score = static_cast<int32_t>(static_cast<uint32_t>(c->nValue) >> 24);
            // Lifts the target's score to that of its best unit. With 127 as the limit the sign
            // bit stays clear, so the signed values sort correctly.
            if (std::min(a, 127) > score) {
                c->nValue = static_cast<int32_t>((static_cast<uint32_t>(c->nValue) & 0x00FFFFFFu) | static_cast<uint32_t>(std::min(a, 127)) << 24);
            }
        }
    }
    // The assignment takes the head of a list as its best unit, so the lists must be sorted first.
    for (uint32_t t = 0; t < m_uiPerTargetNum; ++t) {
        m_pPerTarget[t].MergeSort(0);
    }
    // Assignment.
    while (left > 0) {
        m_pTargets->MergeSort(0);
        SFocusableObjNode* c = m_pTargets->psGetNodeAt(0);
        const uint32_t t = c != nullptr ? uiTargetOf(*c) : 255u;
        if (c == nullptr || t == 255 || t >= m_uiPerTargetNum || m_pPerTarget[t].nGetCount() == 0) {
            break;
        }
        CUnitFormation* unit = btl_algo::pcUnitOf(m_pPerTarget[t].psGetNodeAt(0)->pObj);
        if (unit == nullptr) {
            break;
        }
        unit->rGetAlgo().pTarget = c->pObj;
        unit->rGetAlgo().uiPointIndex = uiPointOf(*c);
        // The unit leaves all lists, not just this one, or it could be given a second target in a
        // later round.
        for (uint32_t n = 0; n < m_uiPerTargetNum; ++n) {
            m_pPerTarget[n].Delete(unit, -2);
        }
        --left;
        const uint32_t i = uiPointOf(*c);
        if (i < static_cast<uint32_t>(kPointNum)) {
            ++m_aPoint[i].nSent;
            // A full point closes its list. The count is at least 1 here, so an exempt door or
            // headquarters with capacity 0 never matches and goes on taking units.
            if (m_aPoint[i].nSent == m_aPoint[i].nCapacity) {
                m_pPerTarget[t].ClearAll();
            }
        }
        // Rebuilds each score from the best unit still listed. An emptied list drops to 0 and
        // sinks below those with units, whose first part is at least 1.
        for (SFocusableObjNode* node = m_pTargets->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            uint32_t value = static_cast<uint32_t>(node->nValue) & 0x00FFFFFFu;
            const uint32_t n = uiTargetOf(*node);
            if (n != 255 && n < m_uiPerTargetNum && m_pPerTarget[n].nGetCount() > 0) {
                const SFocusableObjNode* best = m_pPerTarget[n].psSearchMaxValue();
                value |= static_cast<uint32_t>(std::min(best->nValue / 65'536, 127)) << 24;
            }
            node->nValue = static_cast<int32_t>(value);
        }
    }
}

// Returns 4 to 8, the divisor of full strength below which ExecRout lets a unit rout. A higher
// value makes it hold out longer: 4 means under a quarter, 8 under an eighth.
int32_t CBtlAlgoCommon::nRoutFactor(const CUnitFormation& unit)
{
    const CUnitSrc* source = unit.pcGetSource();
    // A condition of 0 gives 3 and one of 7 gives 7. For example, condition 4 gives 5,
    // intelligence 50 makes it 6 and a buryoku of 70 makes it 7; with no other change the unit
    // routs below one seventh.
    int32_t a = ((source != nullptr ? source->nCondition & 7 : 0) + 1) / 2 + 3;
    int32_t b = 0;
    const int32_t intelligence = unit.nGetChiryoku();
    a += intelligence < 40 ? 2 : intelligence < 60 ? 1 : 0;
    if (unit.nGetBuryoku() >= 60) {
        ++a;
        ++b;
    }
    if (unit.nGetTousotsu() >= 70) {
        ++a;
        ++b;
    }
    const auto skill = [source](int32_t n) { return source != nullptr && source->auiSkill[n] != 0; };
    if (skill(kSkillSteady)) {
        --a;
        --b;
    }
    b += skill(kSkillStubborn) ? 1 : 0;
    b -= skill(kSkillTimid) ? 1 : 0;
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(unit.eGetHeika()));
    // The low byte is read as signed, so stored values from 128 up count as negative and fall
    // under the limit too.
    if (heika != nullptr && static_cast<int8_t>(heika->pGetRecord()->uiGet<SHeikaSaveData::kMobile>() & 0xFFu) < 16) {
        --a;
        --b;
    }
    a = std::clamp(a, 4, 8);
    // The second sum reaches 3 at most, so b + 4 cannot exceed 7 and the result stays within the
    // range of a.
    return std::max({b + 4, 4, a});
}

// Marks weakened units for rout, points them at the headquarters and takes them off the active
// list, so that steps working on that list no longer direct them.
void CBtlAlgoCommon::ExecRout(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* manager = g_pUnitManager;
    CBtlObjHeadQuarters* home = pcHome(side);
    if (manager == nullptr) {
        return;
    }
    const int32_t reserve = scene != nullptr ? scene->nGetYobihei(side) : 0;
    const SUnitArray main = sUnitsOf(manager->pcGetListForces(side * 2));
    int64_t sum = 0;
    int32_t n = 0;
    for (int32_t k = 0; k < main.n; ++k) {
        const int32_t state = main.ap[k]->eGetState();
        if (state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT) {
            ++n;
            sum += main.ap[k]->nGetHeiryoku();
        }
    }
    // Strength per main unit in the field with the reserve counted in; the lower limit of 1 covers
    // a side with no such unit.
    const int64_t average = (sum + reserve) / std::max(n, 1);
    const CFocusableObjList* watch = manager->pcGetHeadQuartersThreat(side);
    const bool threatened = watch != nullptr && watch->nGetCount() > 0;
    const int32_t reach = nAdjustParam(kWatchParam) * 1'024;
    CFocusableObjList routed;
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t k = 0; k < active.n; ++k) {
        CUnitFormation& unit = *active.ap[k];
        Algo& ai = unit.rGetAlgo();
        const int32_t troops = unit.nGetHeiryoku();
        // A reserve smaller than the unit's present troops excludes it from this pass, and its
        // flags stay as they are.
        if (unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS || reserve < troops) {
            continue;
        }
        int64_t full = unit.nGetHeiryokuMax();
        // Units with ID bit 0x8 are not main units. They are measured against the average if that
        // is below their own maximum, and so rout later.
        if ((unit.unGetUnitID() & 0x8u) != 0) {
            full = std::min(full, average);
        }
        // Near a threatened headquarters the unit holds out the longest. With a full strength of
        // 8000 it routs below 1000 here, while a factor of 4 would already do so below 2000.
        int32_t factor = 8;
        if (!threatened || home == nullptr ||
            btl_algo::nPathDistance(btl_algo::ptTargetOf(*home), unit.ptGetCommanderPos()) > reach) {
            factor = nRoutFactor(unit);
        }
        if (int64_t{troops} * factor < full) {
            if (side == BTL_SIDE_ATTACK) {
                ai.dwFlags |= Algo::kRout;
            } else {
                const SAlgoPoint* point = pMap() != nullptr ? pMap()->psGetPoint(static_cast<int32_t>(ai.uiDefencePointIndex)) : nullptr;
                // A defender may rout just while its target is its defence point and that point
                // does not carry flag 0x400.
                if (ai.pDefencePoint != nullptr && ai.pDefencePoint == ai.pTarget && (point == nullptr || (point->dwFlags & 0x400) == 0)) {
                    ai.dwFlags |= Algo::kRout;
                }
            }
        }
        // An attack on the headquarters overrides the rout, including a mark set in an earlier
        // step.
        if (home != nullptr && home->isUnderAttack()) {
            ai.dwFlags &= ~Algo::kRout;
        }
        // The mark lasts between steps, so a unit marked before is handled again even if the
        // strength test fails this time.
        if ((ai.dwFlags & Algo::kRout) != 0) {
            routed.Add(&unit, 0, 0);
        }
    }
    const SUnitArray list = sUnitsOf(&routed);
    for (int32_t k = list.n - 1; k >= 0; --k) {
        CUnitFormation& unit = *list.ap[k];
        Algo& ai = unit.rGetAlgo();
        ai.pTarget = home;
        // The order goes out when no timer is running, so it is not repeated in each AI step; the
        // target above is set regardless.
        if ((ai.dwFlags & Algo::kTimerRunning) == 0 && home != nullptr) {
            ai.nCancelTimer = kRoutMs;
            if ((unit.unGetUnitID() & 0x8u) != 0) {
                EnqueueCommand(btl_algo::uiBit(unit), home, side, 0);
            } else {
                EnqueueMoveCommand(btl_algo::uiBit(unit), btl_algo::ptTargetOf(*home), side);
            }
        }
    }
    m_pActive->Delete(&routed);
}

// Decides which units waiting at the headquarters may leave. Whoever stays is removed from the
// active list on each way out past the first test, so it gets no target there.
void CBtlAlgoCommon::ExecRestart(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* manager = g_pUnitManager;
    CBtlObjHeadQuarters* home = pcHome(side);
    if (manager == nullptr) {
        return;
    }
    const bool planBlock = scene != nullptr && scene->eGetHisakuEffected(btl_algo::nOther(side)) == 16;
    const SUnitArray all = sUnitsOf(manager->pcGetListSides(side));
    int32_t onField = 0;
    int32_t mainOnField = 0;
    int32_t pending = 0;
    for (int32_t k = 0; k < all.n; ++k) {
        const CUnitFormation& unit = *all.ap[k];
        const bool field = !unit.isOutOfPlay();
        const bool main = (unit.unGetUnitID() & 0x8u) == 0;
        onField += field ? 1 : 0;
        mainOnField += field && main ? 1 : 0;
        // Main units on their way back or still reawakening. While there are any, an attacker
        // normally waits for them.
        if (main && ((unit.rGetAlgo().dwFlags & Algo::kRout) != 0 || unit.nGetReawakeCountdown() > 0)) {
            ++pending;
        }
    }
    CFocusableObjList waiting;
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t k = 0; k < active.n; ++k) {
        if (active.ap[k]->eGetState() == UNIT_STATE_AT_HEADQUARTERS && (active.ap[k]->rGetAlgo().dwFlags & Algo::kGuard) == 0) {
            waiting.Add(active.ap[k], active.ap[k]->nGetTousotsu(), 0);
        }
    }
    // If all fielded units are waiting, the one with the highest value stays behind as guard and
    // is taken off both lists.
    if (waiting.nGetCount() > 0 && waiting.nGetCount() == onField) {
        const SFocusableObjNode* guard = waiting.psSearchMaxValue();
        m_pActive->Delete(guard->pObj, -2);
        waiting.Delete(guard->pObj, -2);
    }
    CFocusableObjList threats;
    CollectThreats(side, home, threats);
    int64_t damage = 0;
    // From four threats on, the strongest are left out of the damage sum: one of 4, two of 6 or 7.
    // This relies on the sorted order of CollectThreats.
    const int32_t skip = threats.nGetCount() >= 4 ? threats.nGetCount() / 2 - 1 : 0;
    int32_t position = 0;
    for (SFocusableObjNode* node = threats.psGetNodeAt(0); node != nullptr; node = node->pNext, ++position) {
        if (position >= skip) {
            damage += static_cast<CUnitFormation*>(node->pObj)->nGetDamageForHeadQuarters();
        }
    }
    const int32_t total = scene != nullptr ? scene->nGetSideTotal(side) : 0;
    const int32_t created = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetReserveAtCreate(side) : 0;
    // The reserve share wanted per departure: with a total of 30000 and 8000 at creation it is
    // min(10000, 8000) = 8000, unless the expected damage needs more.
    const int64_t threshold = std::max<int64_t>(std::min(total / 3, created), nDamageNeed(damage, kRestartSteps));
    if (planBlock || waiting.nGetCount() == 0) {
        m_pActive->Delete(&waiting);
        return;
    }
    const CFocusableObjList* watch = manager->pcGetHeadQuartersThreat(side);
    // The defence and a waiting strategy may always send units. Otherwise more than one must be
    // waiting when three or more main units are fielded, or at least one when there are two, with
    // nobody pending; a watched headquarters also suffices.
    const bool go = side == BTL_SIDE_DEFENCE || uiAlgoOf(side) == kWaitAlgo ||
                    (waiting.nGetCount() > std::min(mainOnField - 2, 1) && pending == 0) ||
                    (watch != nullptr && watch->nGetCount() > 0);
    if (!go) {
        m_pActive->Delete(&waiting);
        return;
    }
    waiting.MergeSort(1);
    const int32_t reserve = scene != nullptr ? scene->nGetYobihei(side) : 0;
    // Each unit held back halves the divisor. With a reserve of 16000, a threshold of 5000 and
    // four waiting, the shares are 1000, 2000, 4000 and 8000, so one unit leaves. If even a single
    // unit falls short, nobody does. Sizes from 31 count as a share of 0.
    while (waiting.nGetCount() > 0) {
        const int32_t size = waiting.nGetCount();
        const int64_t share = size >= 31 ? 0 : int64_t{reserve} >> size;
        if (share >= threshold) {
            break;
        }
        IBtlFocusableObj* first = waiting.psGetNodeAt(0)->pObj;
        waiting.Delete(first, -2);
        m_pActive->Delete(first, -2);
    }
    const SUnitArray sent = sUnitsOf(&waiting);
    for (int32_t k = 0; k < sent.n && home != nullptr; ++k) {
        // While this timer runs, ExecReturnToHeadQuarters does not pick the unit as a new
        // candidate, so it is not called back right after leaving.
        sent.ap[k]->SetAiRestartTimer(kRestartWaitMs);
        EnqueueMoveCommand(btl_algo::uiBit(*sent.ap[k]), home->ptGetWaitPoint(0), side);
    }
    m_pActive->Delete(&waiting);
}

// Calls active units back until the defence has twice the power of the enemies near the
// headquarters, and lifts the call once that threat is gone.
void CBtlAlgoCommon::ExecReturnToHeadQuarters(EBTL_SIDE side)
{
    CUnitManager* manager = g_pUnitManager;
    CBtlObjHeadQuarters* home = pcHome(side);
    const CBtlAlgoMapInfo* map = pMap();
    if (manager == nullptr || home == nullptr) {
        return;
    }
    const CNPOINT at = btl_algo::ptTargetOf(*home);
    const int32_t reach = nAdjustParam(kWatchParam) * 1'024;
    CFocusableObjList near;
    const SUnitArray watch = sUnitsOf(manager->pcGetHeadQuartersThreat(side));
    for (int32_t k = watch.n - 1; k >= 0; --k) {
        if (btl_algo::nPathDistance(watch.ap[k]->ptGetCommanderPos(), at) <= reach) {
            near.Add(watch.ap[k], 0, 0);
        }
    }
    const int32_t threat = CBtlAlgoManager::nGetPowerRateFromList(&near);
    const SUnitArray active = sUnitsOf(m_pActive);
    if (threat == 0) {
        // With no threat left the marks are removed, or the units would be sent home again in the
        // next step.
        for (int32_t k = 0; k < active.n; ++k) {
            active.ap[k]->rGetAlgo().dwFlags &= ~Algo::kCalledBack;
        }
        return;
    }
    CFocusableObjList defenders;
    // Starts from the power already counted for the defence and collects those units, so that the
    // loop below does not count them twice.
    int32_t own = map != nullptr ? map->nEvaluateHeadQuartersPowerRate(side, 0, &defenders) : 0;
    CFocusableObjList candidates;
    for (int32_t k = 0; k < active.n; ++k) {
        CUnitFormation& unit = *active.ap[k];
        Algo& ai = unit.rGetAlgo();
        // Units called back earlier have their target and route set again in each step and are not
        // entered as new candidates.
        if ((ai.dwFlags & Algo::kCalledBack) != 0) {
            ai.psRoute = nullptr;
            ai.pTarget = home;
        } else if (ai.pDestination == nullptr && (ai.dwFlags & (Algo::kAtHeadQuarters | Algo::kGuard)) == 0 &&
                   unit.nGetAiRestartTimer() <= 0) {
            // The factor is close to one tenth, so the distance falls into bands of ten squares,
            // and speed decides within a band. Distance 57 with speed 55 gives band 5 and the key
            // 5 * 256 + 200 = 1480.
            const int32_t band = btl_algo::nSquareDistance(at, unit.ptGetCommanderPos()) * 26'215 / 262'144;
            candidates.Add(&unit, band * 256 + std::max(0, 255 - unit.nGetMinSpeed()), 0);
        }
    }
    candidates.MergeSort(1);
    while (own < 2 * threat && candidates.nGetCount() > 0) {
        CUnitFormation& unit = *static_cast<CUnitFormation*>(candidates.psGetNodeAt(0)->pObj);
        Algo& ai = unit.rGetAlgo();
        ai.pTarget = home;
        ai.psRoute = nullptr;
        // A unit already among the defenders is marked and aimed at the headquarters, but its
        // power is not added and its destination and timer stay unchanged.
        if (defenders.psSearchObj(&unit) == nullptr) {
            ai.pDestination = home;
            if ((ai.dwFlags & Algo::kTimerRunning) == 0) {
                ai.nCancelTimer = kCallBackMs;
            }
            own += CBtlAlgoManager::nGetPowerRate(&unit);
        }
        ai.dwFlags |= Algo::kCalledBack | Algo::kAlone;
        // Removing the unit moves the loop on to the next candidate and ends it when nobody is
        // left.
        candidates.Delete(&unit, -2);
    }
}
