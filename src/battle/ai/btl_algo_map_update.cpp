// The battle AI's map analysis at each AI step: who holds each point, how near the attacker is to
// the walls, the weakest gate and its rate, each unit's defence point, the sides' current lines and
// the last line's fall; and the strength around a headquarters or a place.
#include <algorithm>
#include <cstdio>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/err_log_file.h"
#include "gamedata/adjust_param.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;

namespace {

constexpr int32_t kHoldRange = 409'600;
constexpr int32_t kGateRateParam = 174;

// Whether a detected unit of the side other than side holds obj in its attack-range list.
bool bThreatenedBy(const IBtlFocusableObj* obj, int32_t side)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr ? units->pcGetListSides(side == 0 ? 1 : 0) : nullptr);
    for (int32_t i = 0; i < enemies.n; ++i) {
        const CFocusableObjList* reach = enemies.ap[i]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        // Reach alone is not enough: an undetected unit that has obj in its list does not count,
        // so a point does not turn contested because of a unit that is still hidden.
        if (btl_algo::bDetected(*enemies.ap[i]) && reach != nullptr && reach->psSearchObj(obj) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CBtlAlgoMapInfo::ManagedUpdate()
{
    // The updates below index m_psPoints directly, so this test is what keeps them from running
    // before the points exist.
    if (m_psPoints == nullptr) {
        return;
    }
    UpdatePointControl();
    UpdatePointsOnWall();
    UpdateVisibleUnitNum();
    UpdateMinEndurance();
    UpdateCurrentDefenceTarget();
}

// Walks the objects bound to points, where a node's nValue is the point's index. Flags are changed
// in place, not rebuilt, so a bit that a case leaves alone keeps its value from the step before.
void CBtlAlgoMapInfo::UpdatePointControl()
{
    const auto holder = [](int32_t side) { return side == 0 ? SAlgoPoint::kHeld0 : SAlgoPoint::kHeld1; };
    CUnitManager* units = g_pUnitManager;
    for (SFocusableObjNode* node = m_pPointObjects->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        SAlgoPoint* point = psGetPoint(node->nValue);
        IBtlFocusableObj* obj = node->pObj;
        if (point == nullptr || obj == nullptr) {
            continue;
        }
        const int32_t side = obj->eGetBattleSide();
        switch (obj->eGetObjType()) {
        case BTL_OBJ_HEADQUARTERS:
            // The contested flag is cleared first and set again below while the cause lasts;
            // otherwise one attack would mark the headquarters for good.
            point->dwFlags = (point->dwFlags | holder(side)) & ~SAlgoPoint::kContested;
            if (static_cast<CBtlObjHeadQuarters*>(obj)->isUnderAttack() || bThreatenedBy(obj, side)) {
                point->dwFlags |= SAlgoPoint::kContested;
            }
            break;
        case BTL_OBJ_FORT: {
            const CBtlObjFort* fort = static_cast<const CBtlObjFort*>(obj);
            if (side == BTL_SIDE_NONE) {
                point->dwFlags &= ~(SAlgoPoint::kHeld0 | SAlgoPoint::kHeld1);
            } else {
                // Setting one hold flag and clearing the other in the same step keeps a fort from
                // counting for both sides: when side 1 takes it, kHeld1 goes in and kHeld0 comes
                // out.
                point->dwFlags = (point->dwFlags | holder(side)) & ~holder(1 - side);
            }
            // Once the special fort has no endurance left its slot is given up, which also ends
            // the special targeting in CBtlAlgoOffenceAllRound::UpdateActiveList, since that asks
            // for a slot below kNoFort.
            if (m_nSpecialFort == fort->nGetIndex() && fort->nGetEndurance() <= 0) {
                m_nSpecialFort = kNoFort;
            }
            break;
        }
        case BTL_OBJ_DOOR: {
            CBtlObjDoor* gate = static_cast<CBtlObjDoor*>(obj);
            if (gate->nGetEndurance() > 0) {
                const int32_t own = side == 1 ? 1 : 0;
                point->dwFlags = (point->dwFlags | holder(own)) & ~SAlgoPoint::kContested;
                if (gate->isUnderAttack() || bThreatenedBy(obj, side)) {
                    point->dwFlags |= SAlgoPoint::kContested;
                }
            } else {
                // A broken gate counts for the opponent of the side it belongs to: a gate of side
                // 1 at endurance 0 is held by side 0, which lets UpdateCurrentLine treat its line
                // as lost.
                const int32_t taker = side == 1 ? 0 : 1;
                point->dwFlags = (point->dwFlags | holder(taker)) & ~holder(1 - taker);
                // This latches: once a barrier gate has been found broken, later passes leave the
                // flag true whatever the other gates show.
                m_bBarrierFallen = m_bBarrierFallen || gate->isBarrier();
            }
            break;
        }
        case BTL_OBJ_POINT: {
            const CNPOINT at = btl_algo::ptTargetOf(*obj);
            // The holder is judged twice, from what side 0 sees and then from what side 1 sees.
            // Where the two views disagree, side 1's is written last and stands.
            for (int32_t s = 0; s < 2 && units != nullptr; ++s) {
                const uint32_t seen = units->dwGetSeenMask(s);
                bool noted[2] = {false, false};
                for (int32_t id = 0; id < btl::kUnitSlotNum; ++id) {
                    const CUnitFormation* unit = (seen >> id & 1u) != 0 ? units->pcGetUnit(id) : nullptr;
                    if (unit == nullptr || !btl::bSide(unit->eGetBattleSide())) {
                        continue;
                    }
                    // Either the head of the formation or its commander within kHoldRange is
                    // enough, so a long column counts as soon as one of the two is near. A
                    // distance equal to the range does not count.
                    if (btl_algo::nPathDistance(unit->ptGetHeadMilliMeterPos(), at) < kHoldRange ||
                        btl_algo::nPathDistance(unit->ptGetCommanderPos(), at) < kHoldRange) {
                        noted[unit->eGetBattleSide()] = true;
                    }
                }
                // The point changes hands only when one side alone is near. With both sides there,
                // or neither, the earlier holder stays, so a place once taken remains held after
                // the units move on.
                if (noted[0] != noted[1]) {
                    const int32_t held = noted[0] ? 0 : 1;
                    point->dwFlags = (point->dwFlags | holder(held)) & ~holder(1 - held);
                }
            }
            break;
        }
        default:
            break;
        }
    }
}

void CBtlAlgoMapInfo::UpdatePointsOnWall()
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray attackers = sUnitsOf(units != nullptr ? units->pcGetListSides(0) : nullptr);
    for (int32_t n = 0; n < m_nWallPointNum; ++n) {
        const CNPOINT at = btl_algo::ptTargetOf(m_pWallObjects[n]);
        // kNoGate, the largest 32-bit value, stands for "no detected attacker", so a test for
        // nearness fails by itself when nobody is in sight.
        int32_t best = kNoGate;
        for (int32_t i = 0; i < attackers.n; ++i) {
            if (btl_algo::bDetected(*attackers.ap[i])) {
                const CNPOINT target = btl_algo::ptTargetOf(*attackers.ap[i]);
                best = std::min(best, CUnitManager::nPointNorm(CNPOINT(target.x - at.x, target.y - at.y)));
            }
        }
        m_psWall[n].nDistance = best;
    }
}

void CBtlAlgoMapInfo::UpdateVisibleUnitNum()
{
    // The last step's counts are saved before the new count starts from zero; the other way round
    // they would be lost.
    m_anVisiblePrev[0] = m_anVisible[0];
    m_anVisiblePrev[1] = m_anVisible[1];
    m_anVisible[0] = m_anVisible[1] = 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    for (int32_t i = 0; i < all.n; ++i) {
        if (btl_algo::bDetected(*all.ap[i]) && btl::bSide(all.ap[i]->eGetBattleSide())) {
            ++m_anVisible[all.ap[i]->eGetBattleSide()];
        }
    }
}

// A low rate means the gate is weak against the damage it faces. With damage 3 and divisor 10 the
// term is 60000 / 10 = 6000, so a gate with 1500 left gives 1500 x 100 / 6000 = 25. With no damage
// the floor of 50 applies: the same gate gives 100, and one with 20 left gives 40. The floor also
// keeps the last division from dividing by zero.
int32_t CBtlAlgoMapInfo::nGateRate(int64_t damage, int32_t weakest, int32_t divisor)
{
    const int64_t term = damage * 20 * 10 * 100 / (divisor > 0 ? divisor : 1);
    const int64_t x = std::max<int64_t>(term, 50);
    return static_cast<int32_t>(std::min<int64_t>(weakest, x) * 100 / x);
}

void CBtlAlgoMapInfo::UpdateMinEndurance()
{
    const CBtlObjDoor* weakest = nullptr;
    for (int32_t i = 0; i < 9; ++i) {
        const SAlgoPoint& point = m_psPoints[i];
        if (point.abyWeight[1] == 0 || point.pObj == nullptr || point.pObj->eGetObjType() != BTL_OBJ_DOOR) {
            continue;
        }
        const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(point.pObj);
        // With <= the later point wins a tie. Broken gates are not skipped, so one at endurance 0
        // becomes the weakest and brings the rate to 0.
        if (weakest == nullptr || gate->nGetEndurance() <= weakest->nGetEndurance()) {
            weakest = gate;
        }
    }
    m_nMinEndurance = weakest != nullptr ? weakest->nGetEndurance() : kNoGate;
    if (weakest == nullptr) {
        // The rate is 0 here as well as for a broken gate; m_nMinEndurance tells the two apart,
        // being kNoGate when there is no gate.
        m_nGateRate = 0;
        return;
    }
    int64_t damage = 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray attackers = sUnitsOf(units != nullptr ? units->pcGetListSides(0) : nullptr);
    for (int32_t i = 0; i < attackers.n; ++i) {
        const CFocusableObjList* reach = attackers.ap[i]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        // Damage is summed over side 0's units that have this very gate in attack range, whether
        // they are detected or not. The barrier flag is passed on because the damage is asked for
        // separately for barrier gates.
        if (reach != nullptr && reach->psSearchObj(weakest) != nullptr) {
            damage += attackers.ap[i]->nGetDamageForDoor(weakest->isBarrier() ? 1 : 0);
        }
    }
    const int32_t divisor = nAdjustParam(kGateRateParam);
    // The flag keeps this message from being written at every AI step while the parameter stays
    // bad; nGateRate itself puts 1 in place of such a divisor.
    if (divisor <= 0 && !m_bDivisorLogged) {
        m_bDivisorLogged = true;
        char line[120];
        std::snprintf(line, sizeof(line), "battle AI: tuning parameter %d is %d; the gate rate divides by 1\n",
                      kGateRateParam, static_cast<int>(divisor));
        g_ErrLogFile.Write(line);
    }
    m_nGateRate = nGateRate(damage, m_nMinEndurance, divisor);
}

// Gives each unit the nearest suitable point as its defence point, or its own headquarters when no
// point fits, and marks the point as pressed when the unit is in contact there. Points are
// compared by path distance from the commander, and the earlier node wins a tie.
void CBtlAlgoMapInfo::UpdateCurrentDefenceTarget()
{
    CUnitManager* units = g_pUnitManager;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    for (int32_t u = 0; u < all.n; ++u) {
        CUnitFormation& unit = *all.ap[u];
        const int32_t state = unit.eGetState();
        // Units in these three states are passed over whole, so their algorithm block keeps the
        // defence point it had before.
        if (state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT) {
            continue;
        }
        const CNPOINT commander = unit.ptGetCommanderPos();
        const SBtlPathNode* own = btl_algo::psNodeAt(commander);
        const bool onWall = own != nullptr && own->isFlag(btl_algo::kWallFlag);
        IBtlFocusableObj* best = nullptr;
        uint32_t bestIndex = SAlgoPoint::kNone;
        int32_t bestDistance = 0;
        for (SFocusableObjNode* node = m_pPointObjects->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const SAlgoPoint* point = psGetPoint(node->nValue);
            if (point == nullptr || (point->dwFlags & SAlgoPoint::kNoLine) != 0) {
                continue;
            }
            const SBtlPathNode* at = btl_algo::psNodeAt(btl_algo::ptTargetOf(*node->pObj));
            // A point counts only when its object stands outside the castle or on a wall; one
            // whose position has no path node is dropped too.
            if (at == nullptr || !(at->isFlag(SBtlPathNode::kFlagOutsideCastle) || at->isFlag(btl_algo::kWallFlag))) {
                continue;
            }
            if (onWall) {
                // For a unit on the wall the choice narrows to points whose own square is a gate
                // square. This looks at the point's nX and nY, while the test above looks at where
                // the object stands.
                const SBtlPathNode* square = btl_algo::psNodeOfSquare(point->nX, point->nY);
                if (square == nullptr || !square->isFlag(SBtlPathNode::kFlagGate)) {
                    continue;
                }
            }
            const int32_t distance = btl_algo::nPathDistance(btl_algo::ptTargetOf(*node->pObj), commander);
            if (best == nullptr || distance < bestDistance) {
                best = node->pObj;
                bestIndex = static_cast<uint32_t>(node->nValue);
                bestDistance = distance;
            }
        }
        const int32_t side = unit.eGetBattleSide() == 1 ? 1 : 0;
        if (best == nullptr) {
            best = objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr;
            // The fallback keeps object and index in step: index 9 for side 0 and 0 for side 1,
            // the headquarters' points.
            bestIndex = kHomePoint[side];
        }
        CUnitFormation::SAlgoBlock& ai = unit.rGetAlgo();
        ai.pDefencePoint = best;
        ai.uiDefencePointIndex = bestIndex;
        // A unit that is in contact but has no aim target marks its point as pressed. Units of
        // both sides do this, and nothing in this step takes the flag back; ClearAlgoPointTempFlag
        // does.
        if (bestIndex != SAlgoPoint::kNone && btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_CONTACT) &&
            unit.rGetStateStack().pcGetAimTarget() == nullptr) {
            if (SAlgoPoint* point = psGetPoint(static_cast<int32_t>(bestIndex))) {
                point->dwFlags |= SAlgoPoint::kPressed;
            }
        }
    }
}

void CBtlAlgoMapInfo::ManagedUpdateAfterChangeAlgo()
{
    if (m_psPoints == nullptr) {
        return;
    }
    // The line comes first, because CheckLastLineFallen reads the value that is worked out here.
    UpdateCurrentLine();
    CheckLastLineFallen();
}

void CBtlAlgoMapInfo::UpdateCurrentLine()
{
    const CBtlAlgoManager* manager = g_pBtlAlgoManager;
    // Without a manager the index reads as 13. That takes the one-line advance for side 1 below
    // and the ordinary search for side 0.
    const auto algo = [manager](int32_t side) { return manager != nullptr ? manager->uiGetAlgoIndex(side) : 13u; };
    // Side 1.
    {
        const uint32_t g = algo(1);
        int32_t limit = g == 4 || g == 7 ? m_nSiegeLine + 1 : m_nLineNum;
        int32_t current = 0;
        bool stop = false;
        for (int32_t l = 0; l < limit && l < SAlgoPoint::kLineNum && !stop; ++l) {
            bool any = false;
            for (int32_t i = 0; i < kPointNum && !stop; ++i) {
                const SAlgoPoint& point = m_psPoints[i];
                if (point.abyWeight[l] == 0) {
                    continue;
                }
                any = true;
                if ((point.dwFlags & SAlgoPoint::kContested) != 0) {
                    int32_t m = l + 1;
                    while (m < SAlgoPoint::kLineNum && point.abyWeight[m] != 0) {
                        ++m;
                    }
                    limit = m;
                }
                if ((point.dwFlags & SAlgoPoint::kHeld0) != 0 && (point.dwFlags & SAlgoPoint::kNoLineFallBack) == 0) {
                    stop = true;
                }
            }
            // A line without points does not become current, but it does not end the search
            // either.
            if (any && !stop) {
                current = l;
            }
        }
        if (g >= 9 && g != 12) {
            current = std::min(current + 1, m_nLineNum - 1);
        }
        m_anCurrentLine[1] = current;
    }
    // Side 0.
    {
        const uint32_t g = algo(0);
        // Side 0 works inward from the highest line and takes the first one with points where it
        // holds none. If it finds no such line, this starting value stays.
        m_anCurrentLine[0] = m_nLineNum - 1;
        int32_t lowest = 0;
        if (g == 12) {
            int32_t w = m_nWaitLine;
            if (w >= m_nSiegeLine + 1 && w >= 0 && w < SAlgoPoint::kLineNum) {
                bool pressed = true;
                for (int32_t i = 0; i < kPointNum; ++i) {
                    const SAlgoPoint& point = m_psPoints[i];
                    const EBtlObjType kind = point.pObj != nullptr ? point.pObj->eGetObjType() : BTL_OBJ_POINT;
                    // Headquarters and gates are ignored here, and a point without an object
                    // counts as a plain point. The line is given up when all the points that
                    // remain are pressed or out of the lines; a line with no such point is given
                    // up as well.
                    if (point.abyWeight[w] != 0 && kind != BTL_OBJ_HEADQUARTERS && kind != BTL_OBJ_DOOR &&
                        (point.dwFlags & (SAlgoPoint::kPressed | SAlgoPoint::kOutOfLines)) == 0) {
                        pressed = false;
                    }
                }
                if (pressed) {
                    ++w;
                }
            }
            // The waiting line moves outward by at most one line a step and never lies at or below
            // the siege line. The search below then begins above it, so the waiting side is not
            // drawn further in.
            m_nWaitLine = std::max(w, m_nSiegeLine + 1);
            if (CBtlMapManager::uiStageIDToMapID(m_uiStage) == 11) {
                m_nWaitLine = m_nLineNum - 1;
            }
            lowest = m_nWaitLine + 1;
        }
        for (int32_t l = m_nLineNum - 1; l >= lowest && l >= 0; --l) {
            bool any = false;
            bool held = false;
            for (int32_t i = 0; i < kPointNum && l < SAlgoPoint::kLineNum; ++i) {
                const SAlgoPoint& point = m_psPoints[i];
                if (point.abyWeight[l] != 0 && (point.dwFlags & SAlgoPoint::kOutOfLines) == 0) {
                    any = true;
                    held = held || (point.dwFlags & SAlgoPoint::kHeld0) != 0;
                }
            }
            if (any && !held) {
                m_anCurrentLine[0] = l;
                break;
            }
        }
    }
}

void CBtlAlgoMapInfo::CheckLastLineFallen()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // A map without lines has line 0 current from the start and no line to lose: never "fallen".
    if (CBtlRecord::IsLastLineFallen() || m_anCurrentLine[1] != 0 || m_uiStage == 39 ||
        (scene != nullptr && scene->isOnline(0)) || m_nLineNum == 0) {
        // The record keeps the event to one time per battle. Side 1's line must be exactly 0, and
        // stage 39, online play and maps without lines are left out.
        return;
    }
    CBtlRecord::SetLastLineFallen();
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->SetDirectionData(static_cast<E_DIRECTION>(11));
    }
    // Old holds and presses are dropped, so the next UpdatePointControl sets the holds again from
    // the state of the objects. Contested flags stay.
    ClearAlgoPointTempFlag();
}

void CBtlAlgoMapInfo::ClearAlgoPointTempFlag()
{
    for (int32_t i = 0; i < kPointNum && m_psPoints != nullptr; ++i) {
        m_psPoints[i].dwFlags &= ~(SAlgoPoint::kHeld0 | SAlgoPoint::kHeld1 | SAlgoPoint::kPressed);
    }
}

// Detected units add their own power, while the reserve and the undetected units are summed into
// one pool that is rated once, at its average leadership.
int32_t CBtlAlgoMapInfo::nEvaluateHeadQuartersPowerRate(int32_t side, int32_t detectedOnly, CFocusableObjList* out) const
{
    constexpr int32_t kHomeReach = 1'228'800;
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlObjHeadQuarters* home = btl_algo::pcHome(side);
    int64_t pool = scene != nullptr ? scene->nGetYobihei(side) : 0;
    // The reserve enters the average as one member with leadership 25, so poolNum is never 0. With
    // one undetected unit of 75 the pool is rated at (25 + 75) / 2 = 50.
    int64_t poolLead = 25;
    int32_t poolNum = 1;
    int32_t power = 0;
    const SUnitArray list = sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(side) : nullptr);
    const CNPOINT at = home != nullptr ? btl_algo::ptTargetOf(*home) : CNPOINT();
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        if (unit.isOutOfPlay()) {
            continue;
        }
        const bool detected = btl_algo::bDetected(unit);
        if ((home != nullptr && home->nGetAlertTimer() != 0) || detectedOnly == 0 || detected) {
            const SBtlPathNode* node = btl_algo::psNodeAt(unit.ptGetCommanderPos());
            const bool outside = node != nullptr && node->isFlag(SBtlPathNode::kFlagOutsideCastle);
            const int32_t distance = btl_algo::nPathDistance(unit.ptGetCommanderPos(), at);
            // Side 1 with an armed headquarters counts whoever is not outside the castle, at
            // whatever distance. In the other cases the reach around the headquarters decides.
            if (side == 1 && !isUnarmedHeadQuarters(1) ? outside : distance > kHomeReach) {
                continue;
            }
            if (out != nullptr) {
                out->Add(&unit, distance, 0);
            }
        } else if (out != nullptr) {
            // An undetected unit, when only detected ones are asked for and no alert runs, is
            // counted wherever it stands and listed at distance 0. The result therefore does not
            // reveal its position.
            out->Add(&unit, 0, 0);
        }
        if (detected) {
            power += CBtlAlgoManager::nGetPowerRate(&unit);
        } else {
            pool += unit.nGetHeiryoku();
            poolLead += unit.nGetTousotsu();
            ++poolNum;
        }
    }
    power += CBtlAlgoManager::nGetPowerRate(static_cast<int32_t>(std::min<int64_t>(pool, INT32_MAX)),
                                            static_cast<int32_t>(poolLead / poolNum));
    if (out != nullptr && out->nGetCount() >= 2) {
        out->MergeSort(1);
    }
    return power;
}

// Stricter than the headquarters version: with detectedOnly set, undetected units are left out
// altogether instead of pooled, the reserve plays no part, and out stays in unit order because it
// is not sorted.
int32_t CBtlAlgoMapInfo::nEvaluatePowerRate(int32_t side, const CNPOINT& centre, int32_t radius, int32_t detectedOnly,
                                            CFocusableObjList* out) const
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray list = sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(side) : nullptr);
    int32_t power = 0;
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        if (unit.isOutOfPlay() || (detectedOnly != 0 && !btl_algo::bDetected(unit))) {
            continue;
        }
        const int32_t distance = btl_algo::nPathDistance(unit.ptGetCommanderPos(), centre);
        if (distance < radius) {
            power += CBtlAlgoManager::nGetPowerRate(&unit);
            if (out != nullptr) {
                out->Add(&unit, distance, 0);
            }
        }
    }
    return power;
}
