// Forces appearing (an officer declares independence in a city) outside battle.
#include "rules/quorfunc_force_life.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_houshin.h"
#include "rules/sort_func.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

// Founds a new force around an officer who takes over a city. AppearForce tests its arguments,
// then runs the helpers in a fixed order: the old side is cleared first (corps merged, action
// units stopped, officers sent off) while city and rebel still carry their old force, and then the
// new force and district are filled and the city and its ruler moved in. The helpers pass almost
// nothing to one another; they work through the shared game records, so each sees what the earlier
// ones left, and changing the order changes what they find.
constexpr int32_t kNewForceFriendship = 50;
constexpr int32_t kNewRulerLoyalty = 100;

using realm_lookup::pcValidPerson;
using realm_lookup::pcBoundCity;
using realm_lookup::pcBoundDistrict;
using realm_lookup::pcBoundForce;

// The first district slot without a force; -1 when every slot is taken.
EDistrict eFreeDistrictSlot() {
    // A slot counts as free when its force field is kNoIndex, and the lowest one wins. AppearForce
    // asks twice: once as a guard, and again after the merges, which may have changed the answer.
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = pcBoundDistrict(static_cast<EDistrict>(d));
        if (district != nullptr && district->eGetForce() == kNoIndex) {
            return static_cast<EDistrict>(d);
        }
    }
    return static_cast<EDistrict>(kNoIndex);
}

// Step 2: the city's corps is merged into the district where its force's ruler stays.
void FreeCityFromCorps(const CCity& city) {
    const CForce* force = pcBoundForce(city.eGetForce());
    const CPerson* ruler = force != nullptr ? pcValidPerson(force->eGetSovereign()) : nullptr;
    const CCity* rulerCity = ruler != nullptr ? pcBoundCity(ruler->eGetLocationCity()) : nullptr;
    // A ruler who is in no city gives no district to merge into, so the corps stays as it is. A
    // ruler standing in this very city gives equal districts and is left to KeepOldRulerInCorps.
    if (city.eGetDistrict() != kNoIndex && rulerCity != nullptr && rulerCity->eGetDistrict() != city.eGetDistrict()) {
        CombineGundan(city.eGetDistrict(), rulerCity->eGetDistrict());
    }
}

// Step 3: a district ruled by the rebel is merged into his force's ruler's district.
void FreeRebelFromCorps(const CPerson& rebel) {
    const CDistrict* district = pcBoundDistrict(rebel.eGetDistrict());
    // An officer who merely serves in a district leaves it alone; only its ruler would otherwise
    // take the corps out of his old force.
    if (district == nullptr || district->eGetRuler() != rebel.eGetNumber()) {
        return;
    }
    const CForce* force = pcBoundForce(district->eGetForce());
    const CPerson* ruler = force != nullptr ? pcValidPerson(force->eGetSovereign()) : nullptr;
    // If the rebel is himself the force's ruler, both numbers are the same and nothing is merged.
    if (ruler != nullptr && ruler->eGetDistrict() != district->eGetNumber()) {
        CombineGundan(district->eGetNumber(), ruler->eGetDistrict());
    }
}

// Step 4: an old ruler standing in the city, whose corps holds only that city, is given a
// neighbouring corps of his force (else any corps but the sovereign's), so that he keeps cities.
void KeepOldRulerInCorps(const CPerson& rebel, const CCity& city) {
    const CForce* force = pcBoundForce(rebel.eGetForce());
    const CPerson* ruler = force != nullptr ? pcValidPerson(force->eGetSovereign()) : nullptr;
    const CDistrict* rulerDistrict = ruler != nullptr ? pcBoundDistrict(ruler->eGetDistrict()) : nullptr;
    // A non-null rulerDistrict implies that ruler and force were found too, so the tests after it
    // may dereference them; keep it first. With a single district in the force there is no other
    // corps to draw cities from.
    if (rulerDistrict == nullptr || ruler->eGetLocationCity() != city.eGetNumber() ||
        rulerDistrict->nGetManagingCityNum() != 1 || force->nGetManagingDistrictNum() <= 1) {
        return;
    }
    const EDistrict kept = rulerDistrict->eGetNumber();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* other = pcBoundCity(static_cast<ECity>(c));
        // The lowest-numbered neighbouring city of the force decides which corps is merged. The
        // function returns after one merge, because one more corps is enough to keep the ruler
        // supplied with a city.
        if (other != nullptr && city.IsNearbyCity(static_cast<ECity>(c)) && other->eGetForce() == force->eGetNumber() &&
            other->eGetDistrict() != kept) {
            CombineGundan(other->eGetDistrict(), kept);
            return;
        }
    }
    int32_t count = 0;
    CDistrict* const* list = force->pGetManagingDistrictsArray(&count);
    const EDistrict sovereignDistrict = force->eGetSovereignDistrict();
    for (int32_t i = 0; i < count; ++i) {
        // Reached only when no neighbouring city qualified. Returning right after the merge also
        // means that list is not read again once the force's districts have changed.
        if (list[i] != nullptr && list[i]->eGetNumber() != sovereignDistrict) {
            CombineGundan(list[i]->eGetNumber(), kept);
            return;
        }
    }
}

// Step 5: the action units of the city's serving officers, and the rebel's own, stop quietly.
void StopUnitsInCity(const CCity& city, const CPerson& rebel) {
    // The officers' numbers are copied before any unit is stopped, so the second loop does not
    // depend on a stayer list that may change under it.
    const int32_t count = city.nGetStayerNum(CCity::STAYERS_GENEKI);
    EPerson staying[CCity::kStayerMax];
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i);
        staying[i] = person != nullptr ? person->eGetNumber() : static_cast<EPerson>(kNoIndex);
    }
    auto stop = [](const CPerson* person) {
        if (person != nullptr && person->pGetLocationActionUnit() != nullptr) {
            // A location code inside the action unit range is turned into a unit index by
            // subtracting the first code: kLocationActionUnitFirst + 3 is unit 3.
            StopBushouUnit(static_cast<EActionUnit>(person->eGetLocation() - CPerson::kLocationActionUnitFirst), 1);
        }
    };
    for (int32_t i = 0; i < count; ++i) {
        stop(pcValidPerson(staying[i]));
    }
    // The rebel need not be on the city's list, hence the separate call. If he was on it and his
    // unit is already gone, the test in stop skips him.
    stop(&rebel);
}

// Step 6: where the old force's officers in the city go: their ruler's city, else the best other
// city of the force (own corps of the ruler first), else the city itself.
ECity eOldForceRefuge(const CForce& force, const CCity& city) {
    const CPerson* ruler = pcBound(cGetPersonElement()->pcGetPerson(force.eGetSovereign()));
    const ECity rulerCity =
        ruler != nullptr && ruler->IsDataValid() ? ruler->eGetLocationCity() : static_cast<ECity>(kNoIndex);
    // A ruler standing in the city being lost offers no refuge, so the search goes on through the
    // force's other cities.
    if (rulerCity != kNoIndex && rulerCity != city.eGetNumber()) {
        return rulerCity;
    }
    ECity cities[CCity::kCityNum];
    uint32_t count = 0;
    int32_t districtCount = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&districtCount);
    for (int32_t d = 0; d < districtCount; ++d) {
        for (int32_t i = 0; districts[d] != nullptr && i < districts[d]->nGetManagingCityNum(); ++i) {
            const CCity* other = districts[d]->pcGetManagingCity(i);
            // The city is told apart by address, so the caller must pass the live record and not a
            // copy.
            if (other != nullptr && other != &city && count < static_cast<uint32_t>(CCity::kCityNum)) {
                cities[count++] = other->eGetNumber();
            }
        }
    }
    if (count == 0) {
        return city.eGetNumber();
    }
    // The sort's reference district is shared state and has to be set before bCitySort, or the
    // first key would compare against whatever an earlier sort left there.
    sort_func::pcSortRefDistrict = ruler != nullptr ? cGetDistrictElement()->pcGetDistrict(ruler->eGetDistrict()) : nullptr;
    const E_CITYSORT keys[2] = {CITYSORT_IN_REF_DISTRICT, CITYSORT_NUMBER};
    // The first key is descending, so cities in the ruler's district lead; the second is ascending
    // and breaks ties. From cities 4, 9 and 12, with only 12 in that district, 12 is chosen; with
    // none in it, 4.
    const int32_t ascending[2] = {0, 1};
    sort_func::bCitySort(cities, count, keys, ascending, 2, city.eGetNumber());
    return cities[0];
}

// Officers keep their serving status and only change place. The refuge is worked out once, before
// anyone moves. The rebel is not exempt: if he is listed he is sent off too, and AppearForce puts
// him back in the city later.
void SendOldForceAway(const CCity& city) {
    const CForce* force = pcBoundForce(city.eGetForce());
    if (force == nullptr) {
        return;
    }
    const ECity refuge = eOldForceRefuge(*force, city);
    const int32_t count = city.nGetStayerNum(CCity::STAYERS_GENEKI);
    EPerson staying[CCity::kStayerMax];
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i);
        staying[i] = person != nullptr ? person->eGetNumber() : static_cast<EPerson>(kNoIndex);
    }
    for (int32_t i = 0; i < count; ++i) {
        ChangeMibun(staying[i], static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(refuge), 0);
    }
}

// Step 7: the new force's ruler and its fresh relations, both ways.
void FoundForce(CForce& force, EPerson ruler) {
    const EForce self = force.eGetNumber();
    force.SetSovereign(ruler);
    // Every slot is written, its own and unused ones included, so no relation from an earlier use
    // of the record survives.
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        force.SetFriendship(i, kNewForceFriendship);
        force.SetAliance(i, 0);
        force.SetNoWarfare(i, 0);
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (f == self || other == nullptr) {
            continue;
        }
        // Each force stores its own side of a relation. Without this half another force could
        // still count an alliance or truce that the new force does not have.
        other->SetFriendship(self, kNewForceFriendship);
        other->SetAliance(self, 0);
        other->SetNoWarfare(self, 0);
    }
}

// Step 9: the new district's whole record; the funds are stored as given.
void FoundDistrict(CDistrict& district, EForce force, EPerson ruler, int32_t gold, int32_t food) {
    SDistrictSaveData record{};
    record.Set<SDistrictSaveData::kForce>(force);
    record.Set<SDistrictSaveData::kRuler>(ruler);
    record.Set<SDistrictSaveData::kGold>(gold);
    record.Set<SDistrictSaveData::kFood>(food);
    record.Set<SDistrictSaveData::kPlan>(0);
    // The targets need kNoIndex explicitly: the record starts zeroed, and 0 is a real index.
    record.Set<SDistrictSaveData::kPlanTarget>(kNoIndex);
    record.Set<SDistrictSaveData::kTransPlan>(0);
    record.Set<SDistrictSaveData::kTransTarget>(kNoIndex);
    district.SetSaveData(record);
    // The lists are emptied before AppearForce adds the city, otherwise entries left in the slot
    // would belong to the new district.
    district.ResetAllManagingCities();
    district.ResetAllPrisoners();
}

}  // namespace

// Nothing is rolled back once the first helper has run, so a new condition that can refuse the
// whole action belongs in the guard above FreeCityFromCorps.
void AppearForce(EPerson ruler, ECity city, EForce force, int32_t gold, int32_t food, int32_t soldiers) {
    CPerson* rebel = pcValidPerson(ruler);
    CCity* seat = pcBoundCity(city);
    CForce* newForce = pcBoundForce(force);
    // Without a free district slot the new force could get neither district nor city: nothing is done.
    if (rebel == nullptr || seat == nullptr || newForce == nullptr || eFreeDistrictSlot() == kNoIndex) {
        return;
    }
    FreeCityFromCorps(*seat);
    FreeRebelFromCorps(*rebel);
    KeepOldRulerInCorps(*rebel, *seat);
    StopUnitsInCity(*seat, *rebel);
    SendOldForceAway(*seat);
    FoundForce(*newForce, ruler);

    CDistrict* district = pcBoundDistrict(eFreeDistrictSlot());
    if (district == nullptr) {
        return;
    }
    FoundDistrict(*district, force, ruler, gold, food);
    newForce->AddManagingDistricts(district->eGetNumber());

    // The old district is looked up before SetDistrict, since afterwards the city would name the
    // new one. City and district each record the link, so both sides are updated; a city without a
    // district has no old list to leave.
    if (CDistrict* old = pcBoundDistrict(seat->eGetDistrict())) {
        seat->SetDistrict(district->eGetNumber());
        old->RemoveManagingCities(city);
    } else {
        seat->SetDistrict(district->eGetNumber());
    }
    district->AddManagingCities(city);
    seat->SetSoldier(soldiers);

    // The rebel joins only after the district has its force, ruler and city. His loyalty is set
    // after this call, so the value written there is the one that stands.
    ChangeBushouDistrict(ruler, district->eGetNumber(), static_cast<ELocation>(city), static_cast<EMibun>(kMibunGeneki),
                         0, 1, 1, static_cast<EForeignerDistrict>(kNoIndex));
    rebel->SetChuusei(kNewRulerLoyalty);
    InitializeGundanHoushin(&city, 1, nullptr, 0, 0, 1);

    // The flags are recalculated last, when the city already lies in its new district.
    int32_t before[gundan_detail::kBundanCityNum];
    gundan_detail::RecalcBundanFlags(before);
}

}  // namespace quorfunc
