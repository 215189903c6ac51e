// The player's side of the realm (force, district, sovereign and his city), whether two forces are
// enemies, and the city in which an officer counts as staying.
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/zero_nin_mode.h"

namespace quorfunc {

// The lowest-numbered force flagged as the player's wins. In zero nin mode the answer is -1
// without looking at the forces, and the force and sovereign functions below inherit that because
// they all start here.
EForce eGetUserForce() {
    if (isZeroNinMode()) {
        return static_cast<EForce>(-1);
    }
    CForceElement* forces = cGetForceElement();
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = forces->pcGetForce(static_cast<EForce>(f));
        if (force != nullptr && force->IsPlayers()) {
            return static_cast<EForce>(f);
        }
    }
    return static_cast<EForce>(-1);
}

// Passes -1 on to the lookup when there is no player force; users of the result test it for null.
CForce* pGetUserForce() { return cGetForceElement()->pcGetForce(eGetUserForce()); }

// Scans the districts' own flag instead of starting from eGetUserForce, so the mode test there has
// no effect on this result.
EDistrict eGetUserDistrict() {
    CDistrictElement* districts = cGetDistrictElement();
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = districts->pcGetDistrict(static_cast<EDistrict>(d));
        if (district != nullptr && district->IsUserDistrict()) {
            return static_cast<EDistrict>(d);
        }
    }
    return static_cast<EDistrict>(-1);
}

CDistrict* pGetUserDistrict() { return cGetDistrictElement()->pcGetDistrict(eGetUserDistrict()); }

EPerson eGetUserSovereign() {
    const CForce* force = pGetUserForce();
    return force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
}

CPerson* pGetUserSovereign() { return cGetPersonElement()->pcGetPerson(eGetUserSovereign()); }

// Follows the chain force, sovereign, location; a missing link at any step ends in -1.
ECity eGetUserSovereignCity() {
    const CPerson* sovereign = pGetUserSovereign();
    return sovereign != nullptr ? sovereign->eGetLocationCity() : static_cast<ECity>(-1);
}

CCity* pGetUserSovereignCity() { return cGetCityElement()->pcGetCity(eGetUserSovereignCity()); }

// One side's view decides: a's force is asked if it is valid, and b's only when a's is not. With a
// = -1 and b = 3, force 3 is asked about -1; with neither valid the two are no enemies.
bool IsEnemy(EForce a, EForce b) {
    if (const CForce* first = realm_lookup::pcValidForce(a); first != nullptr) {
        return first->IsEnemy(b);
    }
    if (const CForce* second = realm_lookup::pcValidForce(b); second != nullptr) {
        return second->IsEnemy(a);
    }
    return false;
}

namespace {

// The officer, unless he is missing, dead or out of play.
const CPerson* pStayingPerson(EPerson p) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(p);
    // The null test has to come first, since the other two read the record. Both city functions
    // below share this filter, so they agree on who counts as staying.
    if (person == nullptr || person->IsShibou() || person->eGetMibun() == kMibunOutOfPlay) {
        return nullptr;
    }
    return person;
}

}  // namespace

ECity eGetPersonShozokuCity(EPerson p) {
    const CPerson* person = pStayingPerson(p);
    return person != nullptr ? person->eGetLocationCity() : static_cast<ECity>(-1);
}

// The counterpart of eGetPersonShozokuCity for foreign cities: same filter, but a separate
// location, so the two results are independent and each has its own -1.
EForeignerCity eGetPersonShozokuForeignerCity(EPerson p) {
    const CPerson* person = pStayingPerson(p);
    return person != nullptr ? person->eGetLocationForeignerCity() : static_cast<EForeignerCity>(-1);
}

// The emperor is out of play by status, so only death takes his city away.
ECity eGetEmperorShozokuCity() {
    // The emperor's number is read from the game block at each call, so a change of emperor shows
    // at once.
    const EPerson emperor = static_cast<EPerson>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>());
    const CPerson* person = cGetPersonElement()->pcGetPerson(emperor);
    if (person == nullptr || person->IsShibou()) {
        return static_cast<ECity>(-1);
    }
    return person->eGetLocationCity();
}

}  // namespace quorfunc
