// Rebuilding the realm's derived lists from the records: forces' districts, districts' cities and
// prisoners, and the officers staying in each city and foreign city.
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

// Membership lists are rebuilt here from what each member's own record says about its owner. Each
// rebuild works in two passes: it first empties the lists of all owners, then walks the members in
// number order and adds each to the owner it names. A member whose owner cannot be resolved ends
// up in no list. This bound limits the prisoner walk only; the walk over stayers covers all
// persons.
constexpr int32_t kCandidatePersonNum = 1300;

using realm_lookup::pcValidForce;

using realm_lookup::pcValidDistrict;

// Gives null for a district that is missing or whose data is not valid, so callers need a single
// null test before adding to it.
CForeignerDistrict* pExistingForeignerDistrict(EForeignerDistrict d) {
    CForeignerDistrict* district = pcBound(cGetForeignerDistrictElement()->pcGetForeignerDistrict(d));
    return district != nullptr && district->IsDataValid() ? district : nullptr;
}

}  // namespace

// Emptying comes first for both kinds of force, because the later loops only add; without it a
// district that changed hands would stay listed under its former force. The emptying loops do not
// ask whether a force is valid, so lists of unused records are cleared too.
void RestForceManagingDistricts() {
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(f))) {
            force->ResetAllManagingDistricts();
        }
    }
    for (int32_t f = 0; f < CPerson::kForeignerNum; ++f) {
        if (CForeignerForce* force = cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(f))) {
            force->ResetAllManagingDistricts();
        }
    }
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = pcValidDistrict(static_cast<EDistrict>(d));
        // The district's record decides: one that is not valid, or that names no valid force, is
        // left out.
        CForce* force = district != nullptr ? pcValidForce(district->eGetForce()) : nullptr;
        if (force != nullptr) {
            force->AddManagingDistricts(static_cast<EDistrict>(d));
        }
    }
    for (int32_t d = 0; d < CPerson::kForeignerNum; ++d) {
        const CForeignerDistrict* district = pExistingForeignerDistrict(static_cast<EForeignerDistrict>(d));
        if (district == nullptr) {
            continue;
        }
        CForeignerForce* force = pcBound(cGetForeignerForceElement()->pcGetForeignerForce(district->eGetForeignerForce()));
        // The foreign side asks for valid data at both ends, the district above and its force
        // here.
        if (force != nullptr && force->IsDataValid()) {
            force->AddManagingDistricts(static_cast<EForeignerDistrict>(d));
        }
    }
}

// Works like the rebuild of the forces' lists, one level lower: the cities name their districts.
// The lists end up in ascending city number, which is the order in which callers walking them by
// index meet the cities.
void ResetDistrictManagingCities() {
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        if (CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d))) {
            district->ResetAllManagingCities();
        }
    }
    for (int32_t d = 0; d < CPerson::kForeignerNum; ++d) {
        if (CForeignerDistrict* district =
                cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(d))) {
            district->ResetAllManagingCities();
        }
    }
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Only the district is tested for validity here; the city needs just a bound record.
        CDistrict* district = city != nullptr ? pcValidDistrict(city->eGetDistrict()) : nullptr;
        if (district != nullptr) {
            district->AddManagingCities(static_cast<ECity>(c));
        }
    }
    for (int32_t c = 0; c < CPerson::kForeignerNum; ++c) {
        const CForeignerCity* city = pcBound(cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(c)));
        // A foreign city goes to a foreign district only, so the two kinds of list are filled by
        // separate loops.
        CForeignerDistrict* district = city != nullptr ? pExistingForeignerDistrict(city->eGetForeignerDistrict()) : nullptr;
        if (district != nullptr) {
            district->AddManagingCities(static_cast<EForeignerCity>(c));
        }
    }
}

// Files each prisoner under the district his own record names, not under the city where he is
// held. Foreign districts take no part.
void ResetDistrictPrisoners() {
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        if (CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d))) {
            district->ResetAllPrisoners();
        }
    }
    // Tribe chiefs and the other late slots are never anybody's prisoners of record.
    for (int32_t p = 0; p < kCandidatePersonNum; ++p) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        // Status alone makes a prisoner of record; officers of any other status are passed over
        // even when they name a district.
        if (person == nullptr || person->eGetMibun() != kMibunHoryo) {
            continue;
        }
        if (CDistrict* district = pcValidDistrict(person->eGetDistrict())) {
            district->AddPrisoners(static_cast<EPerson>(p));
        }
    }
}

// Places each valid person in at most one list: his location picks the city and his status picks
// the list within it. Both kinds of city are emptied before anyone is added, since the single walk
// over persons below fills both.
void ResetCityStayers() {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        if (CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c))) {
            city->ResetAllStayers();
        }
    }
    for (int32_t c = 0; c < CPerson::kForeignerNum; ++c) {
        if (CForeignerCity* city = cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(c))) {
            city->ResetAllStayers();
        }
    }
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr || !person->IsDataValid()) {
            continue;
        }
        const EPerson number = static_cast<EPerson>(p);
        // A home city takes precedence; the foreign location is asked for only when there is none.
        if (CCity* city = person->pGetLocationCity()) {
            switch (person->eGetMibun()) {
                case kMibunZaiya: city->AddStayer(CCity::STAYERS_ZAIYA, number); break;
                case kMibunMihakken: city->AddStayer(CCity::STAYERS_MIHAKKEN, number); break;
                case kMibunHoryo: city->AddStayer(CCity::STAYERS_HORYO, number); break;
                case kMibunGeneki: city->AddStayer(CCity::STAYERS_GENEKI, number); break;
                // Persons of any other status are listed nowhere, even though they have a
                // location.
                default: break;
            }
        } else if (person->eGetMibun() == kMibunGeneki) {
            // Foreign cities receive officers on active duty only; their other stayer lists stay
            // as the reset left them.
            if (CForeignerCity* city = person->pGetLocationForeignerCity()) {
                city->AddStayer(CCity::STAYERS_GENEKI, number);
            }
        }
    }
}

}  // namespace quorfunc
