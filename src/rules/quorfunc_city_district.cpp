// A city passing to another district or force with every consequence in a fixed order, and the
// founding of a district with a list of cities.
#include "rules/quorfunc_city_district.h"

#include <iterator>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_emperor.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_houshin.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/screen/tac_main_base.h"

namespace quorfunc {

namespace {

constexpr int32_t kNaiseiPlanNum = 13;

// Reminiscences: the fall of a force (its ruler of natural rank S, or any other), a province taken
// whole (by province 0..5), the 21st city.
constexpr int32_t kKaisouFallS = 10;
constexpr int32_t kKaisouFall = 11;
// The index is the province and the value is the kind, and the two do not run in step: province 2
// gives kind 5, province 3 gives kind 3.
constexpr int32_t kKaisouProvince[] = {1, 2, 5, 3, 4, 6};
constexpr int32_t kKaisouCities = 7;
constexpr int32_t kKaisouCityCount = 21;

using realm_lookup::pcBoundDistrict;
using realm_lookup::pcBoundForce;
using realm_lookup::pcBoundPerson;

// The serving officers of the city, as they stand now.
std::vector<EPerson> GenekiOf(const CCity& city) {
    // Returns a copy of the numbers, so ChangeCityDistrict can update each officer without walking
    // the city's live list meanwhile. Empty entries are left out.
    std::vector<EPerson> out;
    for (int32_t i = 0; i < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
        if (const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i)) {
            out.push_back(person->eGetNumber());
        }
    }
    return out;
}

// Whether p serves in one of the district's cities.
bool IsGenekiInDistrict(const CDistrict& district, EPerson p) {
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        if (city != nullptr && city->IsInGenekiList(p)) {
            return true;
        }
    }
    return false;
}

// Applies (gain) or removes (lose) the effect of every enabled technology of the city.
void ApplyCityTechs(CCity& city, bool gain) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++i) {
        const ECityTech t = city.eGetCityTech(i);
        // The unsigned cast lets one comparison reject both negative codes and codes past the end.
        if (static_cast<uint32_t>(t) >= static_cast<uint32_t>(CCityTech::kCityTechNum) || !city.IsCityTechEnabled(t)) {
            continue;
        }
        // ChangeCityDistrict calls this with gain false before the city's district is set and with
        // gain true afterwards, so effects are removed under the old owner and applied under the
        // new one.
        if (gain) {
            SetAfterGetCityTech(&city, t);
        } else {
            ResetAfterLoseCityTech(&city, t);
        }
    }
}

// Step 11: the old district dissolved when it has no city left (the force's fall remembered when it
// was its last), or given a new ruler when its ruler no longer serves in it.
void OldDistrictFollowUp(CDistrict& oldDistrict, CForce* oldForce, EPerson oldRuler, EPerson fallenRuler,
                         CDistrict* newDistrict, EForce newForce, int32_t noFollowUp, CTacMainBase* screen) {
    // The city count is meaningful because the caller has already taken the lost city off this
    // district's list.
    if (oldForce != nullptr && oldDistrict.nGetManagingCityNum() == 0) {
        int32_t count = 0;
        CDistrict* const* districts = oldForce->pGetManagingDistrictsArray(&count);
        // The force falls when its single remaining district is this one. Its district list is
        // rebuilt at the end of ChangeCityDistrict, after this test.
        if (count == 1 && districts[0] == &oldDistrict && noFollowUp == 0) {
            const CPerson* ruler = pcBoundPerson(fallenRuler);
            const CForce* winner = newDistrict != nullptr ? pcBoundForce(newDistrict->eGetForce()) : nullptr;
            const CPerson* winnerRuler = winner != nullptr ? pcBoundPerson(winner->eGetSovereign()) : nullptr;
            // An unknown ruler is remembered with the ordinary kind.
            const int32_t kind =
                ruler != nullptr && ruler->nGetNatureRank() == CPerson::kNatureRankS ? kKaisouFallS : kKaisouFall;
            // Registered before DisappearGundan, while the fallen ruler's city and the district's
            // data can still be read as they were.
            RegistKaisou(static_cast<EKaisouDataKind>(kind), newForce,
                         ruler != nullptr ? ruler->eGetLocationCity() : static_cast<ECity>(kNoIndex), fallenRuler,
                         winner != nullptr && winner->IsPlayers() ? 1 : 0, 0,
                         winnerRuler != nullptr ? winnerRuler->strGetFullName() : "", nullptr, nullptr);
        }
        DisappearGundan(oldDistrict.eGetNumber(), noFollowUp, nullptr);
        return;
    }
    // Reached when cities remain. A district without a ruler, or whose ruler serves in none of its
    // remaining cities, chooses again.
    if (oldRuler == kNoIndex || !IsGenekiInDistrict(oldDistrict, oldRuler)) {
        oldDistrict.ChangeRuler(screen, noFollowUp);
    }
}

// Step 15: the new force's reminiscences of a province taken whole and of its 21st city.
void NewForceKaisou(const CCity& city, const CForce& force) {
    const EForce f = force.eGetNumber();
    const int32_t province = city.nGetProvince();
    bool whole = true;
    // The loop stops at the first city of the province held by another force. City slots that
    // yield no object do not count against the province being whole.
    for (int32_t c = 0; c < CCity::kCityNum && whole; ++c) {
        const CCity* other = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        whole = other == nullptr || other->nGetProvince() != province || other->eGetForce() == f;
    }
    const int32_t important = force.IsPlayers() ? 1 : 0;
    // The unsigned cast also shuts out a negative province before it is used as a table index.
    if (whole && static_cast<uint32_t>(province) < std::size(kKaisouProvince)) {
        RegistKaisou(static_cast<EKaisouDataKind>(kKaisouProvince[province]), f, city.eGetNumber(), force.eGetSovereign(),
                     important, 0, nullptr, nullptr, nullptr);
    }
    ECity cities[CCity::kCityNum];
    // The array has a place for every city, though just the returned count is used. The test is
    // for equality: 20 or 22 cities register nothing.
    if (GatherForceManagingCity(f, cities) == kKaisouCityCount) {
        RegistKaisou(static_cast<EKaisouDataKind>(kKaisouCities), f, city.eGetNumber(), force.eGetSovereign(), important,
                     0, nullptr, nullptr, nullptr);
    }
}

}  // namespace

// Moves a city in an order that matters: the old owners are noted, the change of force is applied,
// officers, units and armies follow, the city's own district and both city lists are switched, and
// then the old district, the rulers and the force-wide consequences are dealt with. An unknown
// city changes nothing. A district that does not exist leaves the city without a new force.
void ChangeCityDistrict(ECity c, EDistrict district, int32_t quiet, int32_t keepOfficers, int32_t noFollowUp,
                        CTacMainBase* screen) {
    CCity* city = pcBound(cGetCityElement()->pcGetCity(c));
    if (city == nullptr) {
        return;
    }
    CDistrict* oldDistrict = pcBoundDistrict(city->eGetDistrict());
    const EForce oldForceNo = city->eGetForce();
    CForce* oldForce = pcBoundForce(oldForceNo);
    CDistrict* newDistrict = pcBoundDistrict(district);
    const EForce newForceNo = newDistrict != nullptr ? newDistrict->eGetForce() : static_cast<EForce>(kNoIndex);
    CForce* newForce = pcBoundForce(newForceNo);
    // Both rulers are noted now because the officer updates below may replace them, and the
    // follow-up needs to know who ruled before the move.
    const EPerson oldRuler = oldDistrict != nullptr ? oldDistrict->eGetRuler() : static_cast<EPerson>(kNoIndex);
    const EPerson fallenRuler = oldForce != nullptr ? oldForce->eGetSovereign() : static_cast<EPerson>(kNoIndex);
    // Two missing forces count as no change, and so does a move between two districts of one
    // force; the steps guarded by this flag are then skipped.
    const bool forceChanges = oldForce != newForce;

    if (forceChanges) {
        city_district_detail::ChangeCityForce(*city, newForce != nullptr ? newForceNo : static_cast<EForce>(kNoIndex),
                                              quiet, keepOfficers);
    }
    // Each officer's old district comes from his own record, not from the city. keepOfficers is
    // passed on as keepRulers, so a nonzero value leaves the rulers alone during this loop.
    for (const EPerson p : GenekiOf(*city)) {
        UpdateDataOnChangingBushouDistrict(p, district, keepOfficers, noFollowUp,
                                           static_cast<EForeignerDistrict>(kNoIndex));
    }
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // A unit slot without a command is free and is passed over, whatever city it still names.
        if (unit != nullptr && unit->eGetCommand() != kNoIndex && unit->eGetCity() == c) {
            unit->pGetRecord()->SetMinMaxKeepNone<SActionUnitSaveData::kDistrict, 0, CDistrict::kDistrictNum - 1>(
                district);
        }
    }
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        // An army slot is in use when it has a leader, so slots without one are skipped.
        if (army != nullptr && army->eGetLeader() != kNoIndex && army->eGetCity() == c) {
            army->SetDistrict(district);
        }
    }
    ApplyCityTechs(*city, false);
    // The city's field and the lists of both districts must agree. They are changed together here,
    // before the map is redrawn and before OldDistrictFollowUp counts the cities left.
    city->SetDistrict(district);
    if (oldDistrict != nullptr) {
        oldDistrict->RemoveManagingCities(c);
    }
    if (newDistrict != nullptr) {
        newDistrict->AddManagingCities(c);
    }
    if (screen != nullptr) {
        screen->RedrawMap(static_cast<EForce>(kNoIndex));
    }
    ApplyCityTechs(*city, true);

    if (oldDistrict != nullptr) {
        OldDistrictFollowUp(*oldDistrict, oldForce, oldRuler, fallenRuler, newDistrict, newForceNo, noFollowUp, screen);
    }
    if (newDistrict != nullptr && newForce != nullptr) {
        const EPerson sovereign = newForce->eGetSovereign();
        // A sovereign serving in the gaining district without ruling it makes that district choose
        // again. This waits until the city is on the district's list, since IsGenekiInDistrict
        // looks through those cities.
        if (sovereign != newDistrict->eGetRuler() && IsGenekiInDistrict(*newDistrict, sovereign)) {
            newDistrict->ChangeRuler(nullptr, noFollowUp);
        }
    }
    // Whether the old force no longer exists (it fell with this city).
    const auto oldForceFell = [oldForce] { return oldForce != nullptr && pcValid(oldForce) == nullptr; };
    if (forceChanges) {
        // With keepOfficers set, this step is held back unless the old force fell. If a force with
        // five cities loses one that way, DoEmperorOpe is skipped but InitializeGundanHoushin
        // still runs.
        if (keepOfficers == 0 || oldForceFell()) {
            DoEmperorOpe(c, quiet);
        }
        // The single city is passed as an array of length 1.
        InitializeGundanHoushin(&c, 1, nullptr, 0, 0, quiet);
    }
    if (forceChanges && noFollowUp == 0 && (keepOfficers == 0 || oldForceFell())) {
        const CPerson* ruler = pcBoundPerson(fallenRuler);
        // For a city that belonged to no force, CalcExsistBundan is skipped while
        // CheckHisakuMukouka still runs. If the old force survives, its former sovereign must
        // exist and not be a prisoner.
        if (oldForce != nullptr && (oldForceFell() || (ruler != nullptr && !ruler->IsHoryo()))) {
            CalcExsistBundan();
        }
        CHisaku::CheckHisakuMukouka();
    }
    if (newForce != nullptr) {
        NewForceKaisou(*city, *newForce);
    }
    // Both forces rebuild their district lists last, once districts have been dissolved and rulers
    // replaced.
    if (oldForce != nullptr) {
        oldForce->RecreateManagingDistricts();
    }
    if (newForce != nullptr) {
        newForce->RecreateManagingDistricts();
    }
}

// Takes the first slot without a force and returns its number, or kNoIndex with nothing changed
// when every slot is taken. The cities are moved one by one through ChangeCityDistrict, so each
// brings its full consequences, including the end of a district that loses its last city.
EDistrict CreateDistrictData(EPerson ruler, EForce force, const ECity* cities, int32_t count) {
    CDistrict* district = nullptr;
    for (int32_t d = 0; d < CDistrict::kDistrictNum && district == nullptr; ++d) {
        CDistrict* slot = pcBoundDistrict(static_cast<EDistrict>(d));
        if (slot != nullptr && slot->eGetForce() == kNoIndex) {
            district = slot;
        }
    }
    if (district == nullptr) {
        return static_cast<EDistrict>(kNoIndex);
    }
    // The force must be set before any city is moved, because ChangeCityDistrict takes the new
    // force from the district. It also marks the slot as taken.
    district->SetForce(force);
    district->SetRuler(ruler);
    // The slot may hold values from an earlier district, so stores, plans, targets and lists are
    // all reset.
    district->SetGold(0);
    district->SetFood(0);
    district->SetPlan(static_cast<EDistrictPlan>(0));
    district->SetPlanTarget(static_cast<ECity>(kNoIndex));
    district->SetTransPlan(static_cast<ETransPlan>(0));
    district->SetTransTarget(static_cast<ECity>(kNoIndex));
    district->ResetAllManagingCities();
    district->ResetAllPrisoners();
    for (uint32_t i = 0; i < static_cast<uint32_t>(kNaiseiPlanNum); ++i) {
        district->SetNaiseiPlan(i, 1);
    }
    const EDistrict number = district->eGetNumber();
    // The owner lists the district before the first city arrives. A force number that yields no
    // force skips this step.
    if (CForce* owner = pcBoundForce(force)) {
        owner->AddManagingDistricts(number);
    }
    // A null array or a count of 0 founds the district without cities. The zero arguments keep
    // every follow-up switched on, and the null screen means no map redraw.
    for (int32_t i = 0; cities != nullptr && i < count; ++i) {
        ChangeCityDistrict(cities[i], number, 0, 0, 0, nullptr);
    }
    return number;
}

}  // namespace quorfunc
