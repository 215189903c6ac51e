// Where the defending side's units stand when the battle starts: the deployment codes the battle AI's
// defence strategy gives them (dealt out over the forts by quota for the all-round defence, one target
// list for the others), and the units placed on the unit slots of the headquarters or fort each code
// names.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_unit_slots.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Defence strategies that place the units.
constexpr int32_t kDefenceAssault = 0;
constexpr int32_t kDefenceCounter = 1;
constexpr int32_t kDefenceConverged = 2;
constexpr int32_t kDefenceAllRound = 3;
constexpr int32_t kDefenceBarrier = 5;
constexpr int32_t kDefenceFort = 6;
// The all-round defence deals units over the forts from this many units on.
constexpr int32_t kAllRoundMinUnits = 4;
// Fort kinds that take units (0..5 forts, 6..8 strengthening camps), and the fort "none".
constexpr int32_t kPlacedKindEnd = 9;
// Camp kinds start here. The all-round defence serves a kind of 6 or more before the plain forts,
// and only these kinds can fit a troop category.
constexpr int32_t kPlacedCampKindFirst = 6;
// Doubles as the upper bound for valid fort slots where the counter plan's list is read.
constexpr int32_t kPlacedNoFort = CBtlSceneManager::kNoDefenceFort;

// Gives null when there is no object manager, no fort in the slot or a kind outside 0..8, so
// callers need only one null test before they use the fort.
const CBtlObjFort* pcPlacedFort(int32_t slot)
{
    const CBtlObjFort* fort = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFort(slot) : nullptr;
    const int32_t kind = fort != nullptr ? fort->nGetEffectKind() : -1;
    return kind >= 0 && kind < kPlacedKindEnd ? fort : nullptr;
}

// Camp kinds 6, 7, 8 take troop categories 0 (spears), 2 (bows), 1 (cavalry).
bool bPlacedFitsCamp(int32_t kind, int32_t category)
{
    // Kind 7 with category 2 fits, kind 7 with category 0 does not. Fort kinds 0..5 never fit, nor
    // does category -1, which stands for a missing unit.
    return (kind == 6 && category == 0) || (kind == 7 && category == 2) || (kind == 8 && category == 1);
}

// A unit of side 1 that takes part: its army slot, its source index, its unit slot and the unit.
struct SPlacedUnit {
    // nArmy and nSource index the deployment codes, while nSlot is the unit manager's number. The
    // two numberings differ because invalid sources take no unit slot. pUnit may be null.
    int32_t nArmy;
    int32_t nSource;
    int32_t nSlot;
    CUnitFormation* pUnit;
};

// The all-round defence: the units dealt out over the forts by quota, camps first with the units that
// fit them, the strongest units first.
void LocateAllRound(CBtlSceneManager::SInitParam& param, const SPlacedUnit* units, int32_t count)
{
    struct SFort {
        int32_t nSlot;
        int32_t nKind;
        // Units this fort still has to receive. It is counted down as units are assigned, and a
        // fort at 0 leaves the list.
        int32_t nQuota;
        // Capacity x 2^16 + slot x 2^8: the capacity is the deployment priority the battle AI's map
        // analysis gave the fort; a fort of 0 takes no unit.
        int64_t nKey;
    };
    std::vector<SFort> forts;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        if (const CBtlObjFort* fort = pcPlacedFort(n); fort != nullptr && fort->byGetDeployPriority() != 0) {
            // A priority of 3 in slot 5 gives 3 x 65536 + 5 x 256 = 197888, so priority decides
            // first and the higher slot breaks a tie.
            forts.push_back({n, fort->nGetEffectKind(), 0, (int64_t{fort->byGetDeployPriority()} << 16) + (n << 8)});
        }
    }
    // Without a usable fort everyone goes to the headquarters. The early return also keeps the
    // quota step below from dividing by a size of zero.
    if (forts.empty()) {
        for (int32_t i = 0; i < count; ++i) {
            param.anLocateCode[units[i].nArmy][units[i].nSource] = CBtlSceneManager::SInitParam::kLocateHeadQuarters;
        }
        return;
    }
    // The candidates in key order: forts by capacity and slot, units by soldiers, slot and index.
    std::stable_sort(forts.begin(), forts.end(), [](const SFort& a, const SFort& b) { return a.nKey > b.nKey; });
    for (int32_t i = 0; i < count; ++i) {
        // Round robin over the sorted forts, so the front ones get the remainder: 7 units over 3
        // forts give quotas 3, 2 and 2. The quotas add up to the number of units.
        ++forts[static_cast<size_t>(i) % forts.size()].nQuota;
    }
    const auto unitKey = [](const SPlacedUnit& u) {
        const int32_t soldiers = u.pUnit != nullptr ? u.pUnit->nGetHeiryoku() : 0;
        // Soldiers count in hundreds, capped at 255. A unit of 4250 soldiers in slot 3 with source
        // 1 gets 42 x 65536 + 3 x 256 + 1 = 2753281. Units in the same hundred are ordered by the
        // higher slot.
        return (std::min(soldiers / 100, 255) << 16) + (u.nSlot << 8) + u.nSource;
    };
    std::vector<const SPlacedUnit*> left;
    for (int32_t i = 0; i < count; ++i) {
        left.push_back(&units[i]);
    }
    const auto category = [](const SPlacedUnit* u) { return u->pUnit != nullptr ? u->pUnit->nGetHeikaCategory() : -1; };
    // Each pass picks one fort, then one unit for it, and uses up one quota and one unit, so the
    // loop ends.
    while (!left.empty()) {
        forts.erase(std::remove_if(forts.begin(), forts.end(), [](const SFort& f) { return f.nQuota == 0; }),
                    forts.end());
        if (forts.empty()) {
            break;
        }
        SFort* chosen = nullptr;
        int64_t chosenKey = -1;
        for (SFort& fort : forts) {
            const bool camp = fort.nKind >= kPlacedCampKindFirst;
            // Worked out anew on each pass, because a camp stops matching once the last unit of
            // its category has been dealt out.
            const bool match = camp && std::any_of(left.begin(), left.end(), [&](const SPlacedUnit* u) {
                                   return bPlacedFitsCamp(fort.nKind, category(u));
                               });
            // The fort's key with camp as bit 30, match as bit 29 and its slot as bits 20..27.
            const int64_t key = (fort.nKey & ~(int64_t{0xFF} << 20)) | (camp ? (1LL << 30) : 0) |
                                (match ? (1LL << 29) : 0) | (static_cast<int64_t>(fort.nSlot & 0xFF) << 20);
            // The camp and match bits outweigh the rest of the key: camps with a fitting unit left
            // come first, then other camps, then plain forts.
            if (key > chosenKey) {
                chosen = &fort;
                chosenKey = key;
            }
        }
        auto best = left.begin();
        int64_t bestKey = -1;
        for (auto it = left.begin(); it != left.end(); ++it) {
            // The bonus of 2^30 is far above the soldiers part, which ends below 2^24, so a weak
            // fitting unit beats a strong one that does not fit. If none fits, the strongest
            // remaining unit is taken.
            const int64_t key = (bPlacedFitsCamp(chosen->nKind, category(*it)) ? (1LL << 30) : 0) + unitKey(**it);
            if (key > bestKey) {
                best = it;
                bestKey = key;
            }
        }
        // The chosen pointer is still valid here, since forts are erased only at the top of the
        // next pass. The code must be written before the unit's entry is erased, as that
        // invalidates best.
        --chosen->nQuota;
        param.anLocateCode[(*best)->nArmy][(*best)->nSource] = chosen->nSlot + CBtlSceneManager::SInitParam::kLocateFortFirst;
        left.erase(best);
    }
}

}  // namespace

// Scans the fort slots for the one closest to the point and returns the "none" value if no slot
// holds a fort of a placed kind. Callers must test for that before turning the result into a
// deployment code.
int32_t CBtlSceneManager::GetNearestSPDFFortID(const CNPOINT& point) const
{
    int32_t best = kPlacedNoFort;
    uint32_t bestDistance = 0;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = pcPlacedFort(n);
        if (fort == nullptr) {
            continue;
        }
        CNPOINT position;
        fort->ptGetTargetMilliMeterPos(position);
        const uint32_t distance =
            static_cast<uint32_t>(CUnitManager::nPointNorm(CNPOINT(position.x - point.x, position.y - point.y)));
        // The first fort found is taken whatever its distance. The strict comparison then keeps
        // the lower slot when two are equally far.
        if (best == kPlacedNoFort || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    return best;
}

// Writes only deployment codes and moves nobody; RelocateUnitFormation later turns the codes into
// positions. Armies that are filtered out keep the codes they had.
void CBtlSceneManager::AutoRelocateUnitFormation(SInitParam& param, int32_t includeUserArmies,
                                                 int32_t includeOtherArmies)
{
    g_StandInJournal.Record("CBtlSceneManager::AutoRelocateUnitFormation", includeUserArmies, includeOtherArmies);
    std::vector<SPlacedUnit> units;
    btl::SUnitSlots slots;
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        // A first user army of -1 means there is no user army, whatever the second one holds.
        const bool user = m_nUserArmy1 != -1 && (army == m_nUserArmy1 || army == m_nUserArmy2);
        // An army counts only if its first source is valid. The two flags then choose between the
        // user's armies and the others.
        const bool takesPart = btl::nSideOfArmy(army) == 1 && param.aUnitSrc[army][0].isValid() &&
                               (user ? includeUserArmies != 0 : includeOtherArmies != 0);
        for (int32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
            if (!param.aUnitSrc[army][k].isValid()) {
                continue;
            }
            // The slot is drawn before the takesPart test, so units of skipped armies use up their
            // numbers too. RelocateUnitFormation counts the same way, and both must stay in step
            // or codes and units would no longer match.
            const int32_t slot = slots.nNext(army);
            if (takesPart) {
                units.push_back({army, k, slot, g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr});
            }
        }
    }
    const SDefencePlan& plan = m_DefencePlan;
    // With three units or fewer the all-round defence falls through to the switch and sends
    // everyone to the plan's single fort.
    if (plan.nStrategy == kDefenceAllRound && units.size() >= static_cast<size_t>(kAllRoundMinUnits)) {
        LocateAllRound(param, units.data(), static_cast<int32_t>(units.size()));
        return;
    }
    std::vector<int32_t> targets;
    const auto nearestTo = [this](const CNPOINT& point) {
        const int32_t fort = GetNearestSPDFFortID(point);
        return fort == kPlacedNoFort ? SInitParam::kLocateHeadQuarters : fort + SInitParam::kLocateFortFirst;
    };
    switch (plan.nStrategy) {
    case kDefenceFort:
    case kDefenceAllRound:
        targets.push_back(plan.nFort + SInitParam::kLocateFortFirst);
        break;
    case kDefenceBarrier: {
        CNPOINT barrier;
        bool found = false;
        // There is no break, so with several barrier gates the last one in slot order sets the
        // position.
        for (int32_t n = 0; g_pBtlObjManager != nullptr && n < CBtlObjManager::kGateNum; ++n) {
            const CBtlObjDoor* door = g_pBtlObjManager->pcGetGate(n);
            if (door != nullptr && door->isBarrier()) {
                door->ptGetTargetMilliMeterPos(barrier);
                found = true;
            }
        }
        targets.push_back(found ? nearestTo(barrier) : SInitParam::kLocateHeadQuarters);
        break;
    }
    case kDefenceAssault:
    case kDefenceConverged: {
        // Side 0 is the opposing side here: these two strategies gather at the fort nearest to its
        // headquarters.
        const CBtlObjHeadQuarters* hq =
            g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(0) : nullptr;
        CNPOINT centre;
        if (hq != nullptr) {
            hq->ptGetTargetMilliMeterPos(centre);
        }
        targets.push_back(hq != nullptr ? nearestTo(centre) : SInitParam::kLocateHeadQuarters);
        break;
    }
    case kDefenceCounter:
        for (const int32_t fort : plan.anCounterFort) {
            // Entries outside the fort range are dropped. A fort listed twice stays twice and so
            // draws a double share of the units.
            if (fort >= 0 && fort < kPlacedNoFort) {
                targets.push_back(fort + SInitParam::kLocateFortFirst);
            }
        }
        break;
    default:
        break;
    }
    // Reached by strategies without a case and by a counter plan with no usable fort. It also
    // keeps the modulo below from dividing by zero.
    if (targets.empty()) {
        targets.push_back(SInitParam::kLocateHeadQuarters);
    }
    for (const SPlacedUnit& unit : units) {
        // The target follows the unit slot, not the position in the list: with 3 targets, slots 0
        // to 4 get targets 0, 1, 2, 0, 1. A negative slot counts as 0, since the cast would make
        // it a huge number.
        const uint32_t slot = static_cast<uint32_t>(std::max(unit.nSlot, 0));
        param.anLocateCode[unit.nArmy][unit.nSource] = targets[slot % targets.size()];
    }
}

// Carries out the deployment codes in param, so they must be filled in before this runs. Only
// units of side 1 are moved.
void CBtlSceneManager::RelocateUnitFormation(SInitParam& param)
{
    g_StandInJournal.Record("CBtlSceneManager::RelocateUnitFormation");
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    const CBtlObjHeadQuarters* home = objects->pcGetHeadQuartersBySide(1);
    // Units already sent to each place: entry 0 is the headquarters, entry 1 + n is fort n. The
    // count picks the next wait point.
    int32_t sent[1 + CBtlObjManager::kFortNum] = {};
    btl::SUnitSlots slots;
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        const bool placed = btl::nSideOfArmy(army) == 1 && param.aUnitSrc[army][0].isValid();
        for (int32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
            if (!param.aUnitSrc[army][k].isValid()) {
                continue;
            }
            // The slot is drawn for every valid source, even in armies that are not placed, so
            // that the numbering agrees with the one used when the codes were dealt.
            CUnitFormation* unit = g_pUnitManager->pcGetUnit(slots.nNext(army));
            const int32_t code = param.anLocateCode[army][k];
            // A code outside the headquarters and fort range leaves the unit where it stands.
            if (!placed || unit == nullptr || code < SInitParam::kLocateHeadQuarters ||
                code >= SInitParam::kLocateFortFirst + CBtlObjManager::kFortNum) {
                continue;
            }
            if (code == SInitParam::kLocateHeadQuarters) {
                if (home == nullptr) {
                    continue;
                }
                // Arrivals take wait points in order, and those beyond the last point share it.
                // With 4 points, the sixth arrival would get min(5, 3) = 3.
                const int32_t n = std::min(sent[0]++, CBtlObjHeadQuarters::kWaitPointNum - 1);
                WarpToPlace(*unit, home->ptGetWaitPoint(n), home->ptGetWaitFacing(n), home);
                continue;
            }
            const int32_t fortSlot = code - SInitParam::kLocateFortFirst;
            const CBtlObjFort* fort = objects->pcGetFort(fortSlot);
            if (fort == nullptr) {
                continue;
            }
            // Same rule as at the headquarters, but counted per fort, so each fort fills from its
            // own first wait point.
            const int32_t n = std::min(sent[1 + fortSlot]++, CBtlObjFort::kWaitPointNum - 1);
            WarpToPlace(*unit, fort->ptGetWaitPoint(n), fort->ptGetWaitFacing(n), fort);
        }
    }
}
