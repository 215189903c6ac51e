// The force handle's view of its realm: totals over its districts, neighbouring cities, envoys and
// the cut-off flags of its cities.
#include <climits>

#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "rules/actionunit_util.h"

namespace {

// Answers questions about the realm by walking live data tables, keeping no cached result. Totals
// add up the force's managed districts, or scan the army or action unit table. Neighbour queries
// read a city's owner first and test adjacency after it. Envoy queries start from the officers,
// turn a location into an action unit, and feed the lists of diplomacy targets. The cut-off update
// picks a base city from the sovereign's location and marks each managed city by its cost from
// there.
constexpr int32_t kLocationActionUnit = 256;  // location 256 + n: in action unit n

// The force of city c; -1 when c is not a city of the realm.
EForce eGetCityForce(ECity c) {
    // The -1 lets callers compare the result with a force number directly, with no separate test
    // for a missing city.
    const CCity* city = cGetCityElement()->pcGetCity(c);
    return city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
}

// Whether city c, of the realm, has a neighbour owned by force f.
bool isCityNextToForce(int32_t c, EForce f) {
    // The city pointer is used without a test, so the caller has to know that c exists. Both
    // callers check eGetCityForce first and reach this call only when it gave a real owner.
    return cGetCityElement()->pcGetCity(static_cast<ECity>(c))->IsNearByForce(f);
}

// The city an officer belongs to, judged by the location field: a city location is the city;
// -1 elsewhere.
ECity eGetOfficerCity(EPerson p) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(p);
    if (person == nullptr) {
        return static_cast<ECity>(-1);
    }
    // The unsigned comparison rejects negative locations together with those past the last city:
    // -1 turns into 4294967295, fails the test and comes back as -1.
    const int32_t where = person->eGetLocation();
    return static_cast<ECity>(static_cast<uint32_t>(where) < static_cast<uint32_t>(CCity::kCityNum) ? where : -1);
}

}  // namespace

// Totals.

#define FORCE_DISTRICT_TOTAL(Name)                                    \
    int32_t CForce::Name() const {                                    \
        int32_t total = 0;                                            \
        for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {        \
            if (m_apManagingDistrict[i] != nullptr) {                 \
                total += m_apManagingDistrict[i]->Name();             \
            }                                                         \
        }                                                             \
        return total;                                                 \
    }
// Each line defines a CForce method that sums the CDistrict method of the same name, so a new
// total needs that name declared in both classes. Null district entries are skipped and a force
// without districts gets 0.
FORCE_DISTRICT_TOTAL(CalcTotalPersonNum)
FORCE_DISTRICT_TOTAL(CalcTotalHoryoNum)
FORCE_DISTRICT_TOTAL(CalcTotalZaiyaNum)
FORCE_DISTRICT_TOTAL(CalcTotalMihakkenNum)
FORCE_DISTRICT_TOTAL(CalcTotalSoldier)
FORCE_DISTRICT_TOTAL(CalcTotalWoundSoldier)
FORCE_DISTRICT_TOTAL(CalcTotalShoushaNum)
FORCE_DISTRICT_TOTAL(CalcTotalTousekiNum)
#undef FORCE_DISTRICT_TOTAL

int32_t CForce::CalcTotalMoneyBalance() const {
    int32_t total = 0;
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr) {
            // Written out instead of using the macro because the district's method has a different
            // name.
            total += m_apManagingDistrict[i]->CalcMoneyIncomeAndExpenditure();
        }
    }
    return total;
}

int32_t CForce::CalcTotalIncome(EProductionType type) const {
    int32_t total = 0;
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr) {
            total += m_apManagingDistrict[i]->CalcDistrictIncome(type);
        }
    }
    return total;
}

int32_t CForce::CalcTotalAllSoldier() const {
    int32_t total = 0;
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr) {
            // The district method takes an argument here, fixed at 0, which the macro cannot pass.
            // CForce::bIsDefense compares this total between forces, so a change here shifts that
            // decision too.
            total += m_apManagingDistrict[i]->CalcTotalAllSoldier(0);
        }
    }
    return total;
}

// Only passes the request on to the districts. UpdateBundanFlag does not call it; it works with
// whatever GetCityCostData returns at that moment.
void CForce::CalcCityCostData() const {
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr) {
            m_apManagingDistrict[i]->CalcCityCostData();
        }
    }
}

// Runs over every slot of the army table with no filter by force, so the sum does not depend on
// which force it is asked of. The two totals after it work the same way.
int32_t CForce::CalcTotalGunzeiYobihei() {
    int32_t total = 0;
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        total += cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->nGetYobihei();
    }
    return total;
}

int32_t CForce::CalcTotalButaiSoldier() {
    int32_t total = 0;
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        total += cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->CalcTotalSoldier();
    }
    return total;
}

int32_t CForce::CalcTotalButaiWoundSoldier() {
    int32_t total = 0;
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        total += cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->CalcTotalWoundSoldier();
    }
    return total;
}

int32_t CForce::CalcTotalActionUnitSoldier() const {
    int32_t total = 0;
    const CActionUnitElement* table = cGetActionUnitElement();
    for (uint32_t n = 0; n < CActionUnitElement::kCapacity; ++n) {
        const CActionUnit* unit = table->pcGetActionUnit(static_cast<EActionUnit>(n));
        // A unit whose command is -1 is left out before the ally test. The test receives this
        // force's number, so the sum depends on the force, unlike the army totals above.
        if (unit != nullptr && unit->eGetCommand() != -1 && actionunit_util::IsAllyActionUnit(unit, eGetNumber())) {
            total += unit->nGetSoldier();
        }
    }
    return total;
}

// Also decides, in CGunzei::AfterBattle_ShouheiToubou, which of several forces not run by players
// is preferred.
int32_t CForce::CalcTotalCityNum() const {
    int32_t total = 0;
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr) {
            total += m_apManagingDistrict[i]->nGetManagingCityNum();
        }
    }
    return total;
}

int32_t CForce::nGetGoldTotal() const {
    int32_t total = 0;
    // The first null entry ends this walk, whereas the totals above step over null entries and
    // stop at m_nManagingDistrictNum. The entry after the last district therefore has to be null;
    // nGetFoodTotal depends on the same rule.
    for (int32_t i = 0; m_apManagingDistrict[i] != nullptr; ++i) {
        total += m_apManagingDistrict[i]->nGetGold();
    }
    return total;
}

int32_t CForce::nGetFoodTotal() const {
    int32_t total = 0;
    for (int32_t i = 0; m_apManagingDistrict[i] != nullptr; ++i) {
        total += m_apManagingDistrict[i]->nGetFood();
    }
    return total;
}

// Neighbours.

bool CForce::IsNearByForce(EForce f) const {
    // Turns away -1 and other numbers outside the force table before any city is asked.
    if (static_cast<uint32_t>(f) >= static_cast<uint32_t>(kForceNum)) {
        return false;
    }
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        const CDistrict* district = m_apManagingDistrict[i];
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            if (city != nullptr && city->IsNearByForce(f)) {
                return true;
            }
        }
    }
    return false;
}

// Returns the number of matching cities and, when out is given, writes them in ascending city
// order. With a null out it merely counts. The caller's array needs room for up to kCityNum
// entries, as no size is passed.
int32_t CForce::GatherNearbyCities(ECity* out, int32_t enemiesOnly) const {
    const EForce self = eGetNumber();
    int32_t count = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const EForce owner = eGetCityForce(static_cast<ECity>(c));
        // The order matters: the test for -1 must come before isCityNextToForce, which needs an
        // existing city. IsTeki is asked only when enemiesOnly is set.
        if (owner == -1 || owner == self || (enemiesOnly != 0 && !IsTeki(owner)) || !isCityNextToForce(c, self)) {
            continue;
        }
        if (out != nullptr) {
            out[count] = static_cast<ECity>(c);
        }
        ++count;
    }
    return count;
}

int32_t CForce::nCalcTargetHisaku(int32_t* isTarget) const {
    const EForce self = eGetNumber();
    int32_t count = 0;
    for (int32_t n = 0; n < kForceNum; ++n) {
        // All kForceNum entries are cleared first, so the caller need not initialise the array and
        // forces skipped below read 0.
        isTarget[n] = 0;
    }
    for (int32_t n = 0; n < kForceNum; ++n) {
        if (n == self || !IsTeki(static_cast<EForce>(n))) {
            continue;
        }
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            if (eGetCityForce(static_cast<ECity>(c)) == n && isCityNextToForce(c, self)) {
                isTarget[n] = 1;
                ++count;
                // One bordering city is enough. Without the break, an enemy with three cities next
                // to this force would add 3 to the count instead of 1.
                break;
            }
        }
    }
    return count;
}

// Envoys.

namespace {

// Whether some serving officer of force self stands in an occupied diplomacy unit that accepts.
template <class TAccept>
bool bExistEnvoy(EForce self, TAccept accept) {
    const CPersonElement* persons = cGetPersonElement();
    for (int32_t p = 0; p < static_cast<int32_t>(CPersonElement::kCapacity); ++p) {
        const CPerson* person = persons->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsGeneki() || person->eGetForce() != self) {
            continue;
        }
        // Location 259 gives unit 3. A city location such as 12 gives -244, which becomes a huge
        // unsigned value and fails the range test below, so officers in cities drop out here.
        const int32_t unitNumber = person->eGetLocation() - kLocationActionUnit;
        if (static_cast<uint32_t>(unitNumber) >= static_cast<uint32_t>(CActionUnit::kActionUnitNum)) {
            continue;
        }
        const CActionUnit* unit = cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(unitNumber));
        // The command is checked before accept runs, so the callbacks may read the unit's target
        // as that of a diplomacy mission.
        if (unit->eGetCommand() == kQuorCmdGaikou && accept(*unit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A null target accepts any diplomacy unit, which answers whether the force has an envoy out at
// all. The overload below does the same for foreigner forces but reads a different target field.
bool CForce::bExistShishaUnit(const CForce* target) const {
    return bExistEnvoy(eGetNumber(), [target](const CActionUnit& unit) {
        return target == nullptr || unit.pGetRecord()->nGet<SActionUnitSaveData::kTarget>() == target->eGetNumber();
    });
}

bool CForce::bExistShishaUnit(const CForeignerForce* target) const {
    return bExistEnvoy(eGetNumber(), [target](const CActionUnit& unit) {
        return target == nullptr || unit.eGetTargetForeignerForce() == target->eGetNumber();
    });
}

int32_t CForce::nCalcForeignerGaikouTarget(EForeignerForce* out) const {
    int32_t count = 0;
    const CForeignerForceElement* table = cGetForeignerForceElement();
    for (uint32_t n = 0; n < CForeignerForceElement::kCapacity; ++n) {
        const CForeignerForce* other = table->pcGetForeignerForce(static_cast<EForeignerForce>(n));
        // Number 0 is never offered as a target. The envoy test stands last because it may scan
        // the whole officer table, and it drops forces to which an envoy is already on the way.
        if (other == nullptr || !other->IsDataValid() || other->eGetNumber() == 0 || bExistShishaUnit(other)) {
            continue;
        }
        if (out != nullptr) {
            out[count] = static_cast<EForeignerForce>(n);
        }
        ++count;
    }
    return count;
}

int32_t CForce::nCalcGaikouTarget(EForce* out) const {
    int32_t count = 0;
    for (int32_t n = 0; n < kForceNum; ++n) {
        const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(n));
        // Comparing handles keeps the force itself out of its own list. As above, out may be null
        // for a mere count; otherwise it needs room for up to kForceNum entries.
        if (other == this || !other->IsDataValid() || bExistShishaUnit(other)) {
            continue;
        }
        if (out != nullptr) {
            out[count] = static_cast<EForce>(n);
        }
        ++count;
    }
    return count;
}

// Cut-off flags.

void CForce::UpdateBundanFlag() {
    // The game data's rebuild is traced through the journal; the flags below are the real work.
    g_StandInJournal.Record("CForce::UpdateBundanFlag", eGetNumber());
    // A handle not yet bound to its record (a game-data object other than the global one being
    // initialised) counts as a missing sovereign.
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(eGetSovereign());
    // Leaving here, or at a later early return, keeps the cities' flags from the previous update;
    // nothing is cleared beforehand.
    if (sovereign == nullptr || sovereign->pGetRecord() == nullptr || !sovereign->IsDataValid()) {
        return;
    }
    // For a captive this is the place where he is held, from which the search below measures.
    // Otherwise it is the seat itself.
    const CCity* base = cGetCityElement()->pcGetCity(eGetOfficerCity(sovereign->eGetNumber()));
    if (base == nullptr) {
        return;
    }
    if (sovereign->IsHoryo()) {
        // A captive sovereign: the seat moves to the own city nearest to the place of captivity
        // (more neighbours of its own force first on a tie, then the lower city number).
        const CCity* best = nullptr;
        // The zeros are never compared: while best is null, the first city found is taken whatever
        // its key.
        int64_t bestKey[3] = {};
        for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
            const CDistrict* district = m_apManagingDistrict[i];
            for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
                const CCity* city = district->pcGetManagingCity(c);
                if (city == nullptr) {
                    continue;
                }
                const uint32_t number = static_cast<uint32_t>(city->eGetNumber());
                const int32_t cost =
                    number < static_cast<uint32_t>(CCity::kCityNum) ? base->GetCityCostData().anCost[number] : -1;
                int32_t ownNeighbours = 0;
                for (uint32_t n = 0; n < CCity::kNearbyNum; ++n) {
                    ownNeighbours += eGetCityForce(city->eGetNearbyCity(n)) == city->eGetForce() ? 1 : 0;
                }
                // The smallest key wins. INT32_MAX puts cities without a known cost last, and the
                // minus sign makes more own neighbours sort first. With costs 3 and 3 and own
                // neighbours 2 and 4, the keys start {3, -2} and {3, -4}, so the second city wins.
                const int64_t key[3] = {cost == -1 ? INT32_MAX : cost, -ownNeighbours, city->eGetNumber()};
                if (best == nullptr || key[0] < bestKey[0] || (key[0] == bestKey[0] && key[1] < bestKey[1]) ||
                    (key[0] == bestKey[0] && key[1] == bestKey[1] && key[2] < bestKey[2])) {
                    best = city;
                    bestKey[0] = key[0];
                    bestKey[1] = key[1];
                    bestKey[2] = key[2];
                }
            }
        }
        if (best == nullptr) {
            return;
        }
        base = best;
    }
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        const CDistrict* district = m_apManagingDistrict[i];
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            CCity* city = district->pcGetManagingCity(c);
            if (city != nullptr) {
                const uint32_t number = static_cast<uint32_t>(city->eGetNumber());
                const int32_t cost =
                    number < static_cast<uint32_t>(CCity::kCityNum) ? base->GetCityCostData().anCost[number] : -1;
                // The flag is written for each managed city, so it is also taken back once a city
                // can be reached again: cost 5 gives 0, cost -1 gives 1. A city number outside the
                // table counts as -1 and is flagged.
                city->SetBundanFlag(cost < 0 ? 1 : 0);
            }
        }
    }
}
