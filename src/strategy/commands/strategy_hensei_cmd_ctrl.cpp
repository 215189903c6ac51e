// The corps-reorganisation command's refusal and its commit: facility results, city moves and corps
// merges applied from the assignment record once every record they need is known to exist.
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_gundan.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/turn_tacs.h"
#include "text/msg_args.h"

namespace {

// Applies a reorganisation record in which each city has an initial and a current slot, and each
// slot a district and a seat city. A city whose two slots differ is moved, unless it was its
// slot's seat, in which case the whole corps is merged. PostProcess journals the record, checks
// all of it, and only then writes: results first, then single cities, then merges, then the
// force's rebuilt district list. That order matters, because the later steps change the districts
// the earlier ones compare against.
constexpr uint32_t kHenseiMsgOneCorps = 11031;
constexpr int32_t kCityNum = SDistHenseiData::kCityNum;
constexpr int32_t kSlotNum = SDistHenseiData::kSlotNum;

// A number that is no slot gives district -1 instead of reading outside the array.
EDistrict eSlotDistrict(const SDistHenseiData& data, int32_t slot) {
    return SDistHenseiData::isSlot(slot) ? data.aeDistrict[slot] : static_cast<EDistrict>(-1);
}

bool isSlotChanged(const SDistHenseiData& data, int32_t city) {
    return data.anCurrentSlot[city] != data.anInitialSlot[city];
}

// The city is the seat of the slot it started in.
bool isOpeningSeat(const SDistHenseiData& data, int32_t city) {
    // The slot is tested before it indexes aeSeat, as a city may have started in no slot. A
    // changed city for which this is true is exactly the one that makes isMergedSlot true for its
    // slot, so each such city is handled by a merge and not by a move.
    const int32_t slot = data.anInitialSlot[city];
    return SDistHenseiData::isSlot(slot) && data.aeSeat[slot] == city;
}

// The slots whose seat city went to another slot: the corps merged away.
bool isMergedSlot(const SDistHenseiData& data, int32_t slot) {
    // The seat's range is checked first because it indexes the city arrays. Example: slot 1 has
    // seat 7, and city 7 goes from slot 1 to slot 2, so slot 1 counts as merged; had city 7
    // started in slot 0, it would not.
    const ECity seat = data.aeSeat[slot];
    return seat >= 0 && seat < kCityNum && data.anInitialSlot[seat] == slot && isSlotChanged(data, seat);
}

// Every record the commit touches exists: each moved city and the district of its new slot, and for
// each merge the seat city, its district and the receiving district, and the force they belong to.
bool isApplicable(const SDistHenseiData& data) {
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (!SDistHenseiData::isSlot(data.anInitialSlot[c]) || !isSlotChanged(data, c)) {
            continue;
        }
        if (realm_lookup::pcBoundCity(static_cast<ECity>(c)) == nullptr) {
            return false;
        }
        // Seat cities skip this test because their receiving district is checked with the merges
        // below.
        if (!isOpeningSeat(data, c) &&
            realm_lookup::pcValidDistrict(eSlotDistrict(data, data.anCurrentSlot[c])) == nullptr) {
            return false;
        }
    }
    // isMergedSlot has already bounded aeSeat[slot], so it can index anCurrentSlot here without
    // another check.
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        if (!isMergedSlot(data, slot)) {
            continue;
        }
        const CCity* seat = realm_lookup::pcBoundCity(data.aeSeat[slot]);
        const CDistrict* from = seat != nullptr ? realm_lookup::pcValidDistrict(seat->eGetDistrict()) : nullptr;
        const CDistrict* into =
            realm_lookup::pcValidDistrict(eSlotDistrict(data, data.anCurrentSlot[data.aeSeat[slot]]));
        if (from == nullptr || into == nullptr || realm_lookup::pcValidForce(from->eGetForce()) == nullptr) {
            return false;
        }
    }
    return true;
}

void Journal(const SDistHenseiData& data) {
    // The active slot and the slot districts take the first 1 + kSlotNum fields, then each changed
    // city adds three. With four slots, two changed cities give 5 + 6 = 11 fields. The loop stops
    // when a whole triple no longer fits, so an entry never holds part of one, but later changes
    // are then left out.
    int32_t fields[SCommitEntry::kFieldCapacity] = {data.nActiveSlot};
    uint32_t n = 1;
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        fields[n++] = data.aeDistrict[slot];
    }
    for (int32_t c = 0; c < kCityNum && n + 3 <= SCommitEntry::kFieldCapacity; ++c) {
        if (isSlotChanged(data, c)) {
            fields[n++] = c;
            fields[n++] = data.anInitialSlot[c];
            fields[n++] = data.anCurrentSlot[c];
        }
    }
    g_CommitJournal.Append("CStrategyHenseiCmdCtrl::PostProcess", fields, n);
}

}  // namespace

bool CStrategyHenseiCmdCtrl::IsDoCommand(ECity number) {
    const CCity* city = realm_lookup::pcBoundCity(number);
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    if (force == nullptr) {
        return false;
    }
    // Only a count of exactly one is refused with the text.
    if (force->nGetManagingDistrictNum() == 1) {
        SetDisableMsg(CreateMessage(CMsgArgs(kHenseiMsgOneCorps)));
        return false;
    }
    return true;
}

bool CStrategyHenseiCmdCtrl::isChanged(const SStrategyHenseiCmdParam& param) {
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (isSlotChanged(param, c)) {
            return true;
        }
    }
    return false;
}

void CStrategyHenseiCmdCtrl::UpdateResult(SStrategyHenseiCmdParam& param) {
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr || !isSlotChanged(param, c)) {
            continue;
        }
        const EDistrict to = eSlotDistrict(param, param.anCurrentSlot[c]);
        const int32_t slots = city->nGetHouseSlotNum();
        // Results lie in blocks of kHouseSlotMax per city, so slot 3 of city 2 is entry 2 *
        // kHouseSlotMax + 3. The second bound keeps k from running into the next city's block.
        for (int32_t k = 0; k < slots && k < CCity::kHouseSlotMax; ++k) {
            CResult* result = g_GameData.cGetResultElement()->pcGetResult(
                static_cast<EResult>(c * CCity::kHouseSlotMax + k));
            // Compares with the district the city has now, so this must run before the city is
            // moved; afterwards the results still in the old district would no longer match.
            // Results held by another district stay as they are.
            if (result != nullptr && result->eGetDistrict() == city->eGetDistrict()) {
                result->SetDistrict(to);
            }
        }
    }
}

bool CStrategyHenseiCmdCtrl::PostProcess(SStrategyHenseiCmdParam& param) {
    // Comes before the check, so a refused record is journalled as well.
    Journal(param);
    if (!isApplicable(param)) {
        return false;
    }
    UpdateResult(param);
    for (int32_t c = 0; c < kCityNum; ++c) {
        // Moves run before the merges, so a city leaving a merged corps for a third one is already
        // out of it. If slot 0's seat goes to slot 1 and another of its cities to slot 2, that
        // city is moved first and the merge then takes the rest to slot 1.
        if (SDistHenseiData::isSlot(param.anInitialSlot[c]) && !isOpeningSeat(param, c) && isSlotChanged(param, c)) {
            quorfunc::ChangeCityDistrict(static_cast<ECity>(c), eSlotDistrict(param, param.anCurrentSlot[c]), 1, 0, 0,
                                         nullptr);
        }
    }
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        if (!isMergedSlot(param, slot)) {
            continue;
        }
        // No null test is needed, as isApplicable found this city before anything was changed.
        const CCity* seat = realm_lookup::pcBoundCity(param.aeSeat[slot]);
        quorfunc::CombineGundan(seat->eGetDistrict(), eSlotDistrict(param, param.anCurrentSlot[param.aeSeat[slot]]));
    }
    // One force owns the slots, so the first slot that still leads to a force is enough and the
    // loop ends there. A slot whose district is no longer valid is passed over. The rebuild comes
    // last so that the list reflects the moves and merges.
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        const CDistrict* district = realm_lookup::pcValidDistrict(param.aeDistrict[slot]);
        CForce* force = district != nullptr ? district->pGetForce() : nullptr;
        if (force != nullptr) {
            force->RecreateManagingDistricts();
            CheckDistrictPlan(force);
            break;
        }
    }
    return true;
}
