// The construction commit and its cancellation: the plot's work ends, the new design is placed
// (finished at once under the construction plan) and the district pays for it, or is paid back.
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_resource_flow.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/commit_fields.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

// The sound the player's directly ruled district hears when a construction starts.
constexpr int32_t kKensetsuSoundEffect = 34;
constexpr int32_t kKensetsuSeCancelType = 3;
constexpr uint32_t kKensetsuMsgCancel = 10272;
// Sizes the before and after arrays handed to GetHouseLevelSum, so it must not be smaller than the
// number of entries that function writes.
constexpr int32_t kKensetsuKindNum = 8;

// A negative design yields null without a table lookup, so -1 ends PostProcess early and makes
// IsEnableBuilding answer false.
const CHouseDesign* pcKensetsuDesign(int32_t design) {
    return design < 0 ? nullptr
                      : pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(design)));
}

}  // namespace

void CStrategyKensetsuCmdCtrl::PostProcess(SStrategyKensetsuCmdParam& param) {
    const CPerson* worker = pcBound(param.pPerson);
    // Journalled before the checks, so a commit that is turned down for a missing plot or design
    // still leaves its entry.
    g_CommitJournal.Append("CStrategyKensetsuCmdCtrl::PostProcess",
                           {nCommitNumberOf(worker), param.eHouse, param.nDesign});
    CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(param.eHouse));
    const CHouseDesign* design = pcKensetsuDesign(param.nDesign);
    if (house == nullptr || design == nullptr) {
        return;
    }
    const ECity city = house->eGetCity();
    int32_t before[kKensetsuKindNum] = {};
    // The sums must be taken before the status and design change below; taken later, they would
    // equal the second set and the comparison would show no loss.
    quorfunc::GetHouseLevelSum(city, before);
    house->SetConstructCounter(0);
    if (const CActionUnit* unit = house->pGetWorkActionUnit(); unit != nullptr) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetSlot()), 0);
    }
    const CForce* force = house->pGetForce();
    const bool planned = force != nullptr && force->eGetHisakuActive() == CHouseDesign::kHisakuConstruction;
    house->SetStatus(planned ? HOUSE_STATUS_COMPLETED : HOUSE_STATUS_BUILDING);
    house->SetDesign(static_cast<EHouseDesign>(param.nDesign));
    const EDistrict owner = house->eGetDistrict();
    // The kNoIndex test keeps a plot without a district from matching when there is no user
    // district either.
    if (owner != kNoIndex && owner == quorfunc::eGetUserDistrict()) {
        int32_t after[kKensetsuKindNum] = {};
        quorfunc::GetHouseLevelSum(city, after);
        quorfunc::CityTechInformationHouseBroken(CITY_TECH_GET_LOSE_CONSTRUCT, city, before, after);
    }
    // A positive amount charges for the plot; CancelCommand passes the same kind of cost negated
    // to give it back.
    quorfunc::PayCost(house->eGetNumber(), design->nGetKensetsuCost(force));
    const CDistrict* district = realm_lookup::pcValidDistrict(owner);
    if (district != nullptr && district->IsUserDistrict()) {
        sndmgrPlaySE(static_cast<eSE_ID>(kKensetsuSoundEffect), false,
                     static_cast<eSE_CANCEL_TYPE>(kKensetsuSeCancelType));
    }
}

// Uses the same cost function as the commit, with the district's force, which may be null when the
// lookup finds none.
bool CStrategyKensetsuCmdCtrl::IsEnableBuilding(const CDistrict* district, EHouseDesign number) {
    district = pcBound(district);
    const CHouseDesign* design = pcKensetsuDesign(number);
    if (district == nullptr || design == nullptr) {
        return false;
    }
    // Gold equal to the cost is enough: 500 gold covers a cost of 500, and 499 does not.
    return district->nGetGold() >= design->nGetKensetsuCost(realm_lookup::pcValidForce(district->eGetForce()));
}

// False comes back only when the player declines the question; having nothing to cancel counts as
// success.
bool CStrategyKensetsuCmdCtrl::CancelCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* house, int32_t silent) {
    house = pcBound(house);
    const CHouseDesign* design = house != nullptr ? pcBound(house->pGetDesign()) : nullptr;
    if (design == nullptr) {
        return true;
    }
    // Read while the plot still has its design, since SetEmptyPlot removes it and the cost could
    // no longer be worked out.
    const int32_t cost = design->nGetKensetsuCost(house->pGetForce());
    if (silent == 0) {
        CMsgArgs args(kKensetsuMsgCancel);
        args.SetNum(0, cost);
        // The copy writes no terminator, so the zeroed buffer with its one extra byte keeps even a
        // name of full length terminated.
        char name[SHouseDesignSaveData::kNameBytes + 1] = {};
        house->strGetDesignName().copy(name, SHouseDesignSaveData::kNameBytes);
        args.SetStr(0, name);
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            return false;
        }
    }
    // The negated cost is a refund: a cost of 500 is passed as -500. It comes after the question,
    // so declining leaves both gold and plot unchanged.
    quorfunc::PayCost(house->eGetNumber(), -cost);
    house->SetEmptyPlot();
    return true;
}
