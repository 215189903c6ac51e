// The checks of the player's turn: the delegated districts' designated targets, the weak front-line
// cities, the recruitment units whose officer has joined, and the officers' done flags.
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/turn/turn_tacs.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace {

constexpr int32_t kMsgPlanTargetLost = 10099;
constexpr int32_t kMsgTransTargetLost = 10100;
constexpr int32_t kMsgWeakFrontLine = 10105;
constexpr int32_t kParamDefenceAlert = 618;
// Only the Shitei plans carry a designated target that is checked here; the Kinshi plans are what
// a district falls back to. Conquest and transport use the same numbers but are separate fields
// with separate enums.
constexpr int32_t kDistrictPlanShitei = 1;
constexpr int32_t kDistrictPlanKinshi = 2;
constexpr int32_t kTransPlanShitei = 1;
constexpr int32_t kTransPlanKinshi = 2;
constexpr int32_t kStrategyPersonNum = 1300;
constexpr int32_t kChecksCityNum = 40;

// City look-ups by number in this file go through here, so callers have one null test to make for
// a city that cannot be used.
CCity* pcChecksCity(ECity c) { return pcValid(cGetCityElement()->pcGetCity(c)); }

// The narration of a designated target that fell back: the district and the target city (a target
// that does not exist leaves its argument empty).
void NarrateTargetLost(int32_t message, const CDistrict* district, ECity target) {
    CMsgArgs args(static_cast<uint32_t>(message));
    // Both calls use index 0 without clashing: SetBase is overloaded on the argument's type, and
    // districts and cities are numbered separately.
    args.SetBase(0, district);
    args.SetBase(0, pcChecksCity(target));
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// The designated conquest target stays while it is an enemy's city next to one of the district's.
bool IsPlanTargetKept(const CForce& force, const CDistrict& district) {
    // A missing target and one that is no longer an enemy's end the same way: the caller drops the
    // plan.
    const CCity* target = pcChecksCity(district.eGetPlanTarget());
    if (target == nullptr || !force.IsTeki(target->eGetForce())) {
        return false;
    }
    // The list ends at the first null city. A district with no city therefore never enters the
    // loop and loses its target.
    for (int32_t i = 0; const CCity* city = district.pcGetManagingCity(i); ++i) {
        if (city->IsNearbyCity(target->eGetNumber())) {
            return true;
        }
    }
    return false;
}

// The designated transport target stays while it is the force's and one of the district's cities
// has a route to it.
bool IsTransTargetKept(const CForce& force, const CDistrict& district) {
    const CCity* target = pcChecksCity(district.eGetTransTarget());
    if (target == nullptr || target->eGetForce() != force.eGetNumber()) {
        return false;
    }
    for (int32_t i = 0; const CCity* city = district.pcGetManagingCity(i); ++i) {
        const int32_t from = city->eGetNumber();
        // The cost table belongs to the target and is indexed by the district's city, so the
        // number must be within 0..39 before it is used. A cost of 0 or less counts as no route:
        // with costs 0, 0 and 3 from three cities, the third keeps the target.
        if (from >= 0 && from < kChecksCityNum && target->GetCityCostData().anCost[from] > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CheckDistrictPlan(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return;
    }
    int32_t count = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        CDistrict* district = districts[i];
        // The array may hold null entries. A district ruled by the force's sovereign is skipped,
        // so its plans stay as they are even when a target is lost.
        if (district == nullptr || district->eGetRuler() == force->eGetSovereign()) {
            continue;
        }
        if (district->eGetPlan() == kDistrictPlanShitei && !IsPlanTargetKept(*force, *district)) {
            // The narration must come before the setters, since it reads the target that
            // SetPlanTarget then clears. Changing the plan as well as the target keeps the next
            // call from announcing the same loss again.
            NarrateTargetLost(kMsgPlanTargetLost, district, district->eGetPlanTarget());
            district->SetPlan(static_cast<EDistrictPlan>(kDistrictPlanKinshi));
            district->SetPlanTarget(static_cast<ECity>(-1));
        }
        // Tested independently of the conquest plan, so one district can lose both targets and
        // give two narrations in the same call.
        if (district->eGetTransPlan() == kTransPlanShitei && !IsTransTargetKept(*force, *district)) {
            NarrateTargetLost(kMsgTransTargetLost, district, district->eGetTransTarget());
            district->SetTransPlan(static_cast<ETransPlan>(kTransPlanKinshi));
            district->SetTransTarget(static_cast<ECity>(-1));
        }
    }
}

void AttentionCityDefence(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return;
    }
    ECity gathered[kChecksCityNum];
    const int32_t n = quorfunc::GatherForceManagingCity(force->eGetNumber(), gathered);
    const int32_t threshold = nGetAdjustParam(static_cast<EAdjustParam>(kParamDefenceAlert));
    ECity weak[kChecksCityNum];
    uint32_t count = 0;
    // The second bound keeps the loop inside the 40-entry array whatever count is returned; weak
    // has the same size, so count cannot run past it either.
    for (int32_t i = 0; i < n && i < kChecksCityNum; ++i) {
        const CCity* city = pcChecksCity(gathered[i]);
        if (city == nullptr || !city->IsPlayers()) {
            continue;
        }
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        // The answer is taken from the out parameter enemyNear, not from a return value.
        city->IsFrontLine(enemyNear, exposed);
        // The comparison is strict: with a threshold of 500, a city at 499 is listed and one at
        // exactly 500 is not.
        if (enemyNear != 0 && city->nCalcDefense() < threshold) {
            weak[count++] = gathered[i];
        }
    }
    if (count == 0) {
        return;
    }
    // The two arrays are read in pairs, key by key, so they must keep the same length and order.
    // Defence ascending puts the weakest city in weak[0], the one the advisor names. Ties prefer
    // the sovereign's city, then his district, then the lower number: if cities 12 and 7 both have
    // defence 300 and are otherwise equal, 7 comes first.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_DEFENSE, CITYSORT_SOVEREIGN_CITY, CITYSORT_SOVEREIGN_DISTRICT,
                                           CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0, 0, 1};
    sort_func::bCitySort(weak, count, kKeys, kAscending, 4, static_cast<ECity>(-1));
    const CPerson* advisor = realm_lookup::pcValidPerson(quorfunc::eGetAdviserPerson(force->eGetNumber()));
    const CPerson* sovereign = realm_lookup::pcValidPerson(force->eGetSovereign());
    const CCity* first = pcChecksCity(weak[0]);
    // Without an advisor to speak or a sovereign to address, the warning is left out altogether;
    // no other officer takes over.
    if (advisor == nullptr || sovereign == nullptr || first == nullptr) {
        return;
    }
    CMsgArgs args(kMsgWeakFrontLine);
    args.SetBase(0, advisor);
    args.SetBase(1, sovereign);
    args.SetBase(0, first);
    // The number covers all the weak cities, including the one named: three weak cities give 3,
    // not 2.
    args.SetNum(0, static_cast<int32_t>(count));
    PersonMes(advisor, CreateMessage(args), 1, 0);
}

void UpdateActionUnit(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    CActionUnitElement* units = g_GameData.cGetActionUnitElement();
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        CActionUnit* unit = units->pcGetActionUnit(static_cast<EActionUnit>(u));
        // The command is tested before the target is read, because the target is a plain number
        // that is taken as an officer only for this command.
        if (unit == nullptr || unit->pGetRecord() == nullptr || unit->eGetCommand() != kQuorCmdTouyou ||
            unit->eGetForce() != force->eGetNumber()) {
            continue;
        }
        const CPerson* sought = realm_lookup::pcValidPerson(static_cast<EPerson>(unit->nGetTarget()));
        // An officer who cannot be found leaves the unit unchanged; only one who is now in this
        // same force clears it. The unit itself stays, with its command and force untouched.
        if (sought != nullptr && sought->eGetForce() == force->eGetNumber()) {
            unit->pGetRecord()->Set<SActionUnitSaveData::kTarget>(-1);
            unit->pGetRecord()->Set<SActionUnitSaveData::kFlagA>(0);
        }
    }
}

void ClearDoneFlag(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    // The whole officer range is walked and filtered by force, so no list of the force's members
    // is needed.
    for (int32_t p = 0; p < kStrategyPersonNum; ++p) {
        CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        // The flag first: an officer with nothing to clear needs neither the test of his slot nor
        // the look-up of his force.
        if (person != nullptr && person->IsDone() && person->IsDataValid() &&
            person->eGetForce() == force->eGetNumber()) {
            person->pGetRecord()->Set<SPersonSaveData::kDoneFlag>(0);
        }
    }
}
