// Where an officer stands (city, action unit, army, foreign city and army) and whom he serves.
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

using S = SPersonSaveData;

// Resolves an officer's single location code into a city, action unit or army, and follows his
// district to the force and people he serves. Cities use the code as it is; the other kinds of
// place own a range of codes whose first value is subtracted to give an index. City lookups go on
// from unit or army to the city that record names, and the mayor tests build on them. Ruler and
// sovereign tests try the realm's records first and the foreign ones only when no realm record is
// found.
constexpr int32_t kCommandYusou = 11;  // transport
constexpr int32_t kCommandIdou = 12;   // move

// The range is half open: first 10 and count 5 accept 10 to 14 and refuse 15.
bool IsInRange(int32_t code, int32_t first, int32_t count) { return code >= first && code < first + count; }

// Folds every out-of-range city number into -1, so callers have one value to test for.
ECity eRealmCity(int32_t city) {
    return static_cast<ECity>(IsInRange(city, 0, CPerson::kLocationCityNum) ? city : -1);
}

// The foreign district's record, null when it cannot be looked up.
const SForeignerDistrictSaveData* pForeignerDistrictRecord(int32_t district) {
    const CForeignerDistrict* d = cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(district));
    return d != nullptr ? d->pGetRecord() : nullptr;
}

// The foreign force of a foreign district: -1 when the district is missing or empty.
EForeignerForce eForceOfForeignerDistrict(int32_t district) {
    const SForeignerDistrictSaveData* record = pForeignerDistrictRecord(district);
    return static_cast<EForeignerForce>(record != nullptr ? record->nGet<SForeignerDistrictSaveData::kForeignerForce>() : -1);
}

// Takes a null force and answers -1 for it. Whether the force's slot is in use is not tested here;
// eGetLocationForeignerCity tests that itself before calling.
EPerson eSovereignOfForeignerForce(const CForeignerForce* force) {
    return static_cast<EPerson>(force != nullptr ? force->pGetRecord()->nGet<SForeignerForceSaveData::kSovereign>() : -1);
}

// The home foreign city of tribe t, accepted when 0..5; else -1.
EForeignerCity eTribeHomeCity(int32_t tribe) {
    const CForeigner* t = cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(tribe));
    if (t == nullptr) {
        return static_cast<EForeignerCity>(-1);
    }
    const int32_t city = t->pGetRecord()->nGet<SForeignerSaveData::kForeignerCity>();
    return static_cast<EForeignerCity>(IsInRange(city, 0, CPerson::kForeignerNum) ? city : -1);
}

// The officer's district when it is in use (an empty slot counts as none); else null.
const CDistrict* pValidDistrict(EDistrict d) {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(d);
    return district != nullptr && district->IsDataValid() ? district : nullptr;
}

}  // namespace

// Answers for realm cities only: an officer in a foreign city or a foreign army gets -1, and
// eGetLocationForeignerCity covers him.
ECity CPerson::eGetLocationCity() const {
    const int32_t code = eGetLocation();
    if (IsInRange(code, 0, kLocationCityNum)) {
        return static_cast<ECity>(code);
    }
    if (const CActionUnit* unit = pGetLocationActionUnit()) {
        return eRealmCity(unit->eGetCity());
    }
    // An army under a foreign force gives no realm city, whatever city number it carries.
    if (const CGunzei* army = pGetLocationGunzei()) {
        if (army->pGetForeignerForce() == nullptr) {
            return eRealmCity(army->eGetCity());
        }
    }
    return static_cast<ECity>(-1);
}

// IsCityMayor reads a null result as "not in a realm city" and then tries the foreign city.
CCity* CPerson::pGetLocationCity() const { return cGetCityElement()->pcGetCity(eGetLocationCity()); }

CActionUnit* CPerson::pGetLocationActionUnit() const {
    const int32_t code = eGetLocation();
    if (!IsInRange(code, kLocationActionUnitFirst, kLocationActionUnitNum)) {
        return nullptr;
    }
    // The range's first code is unit 0, so the offset must come off before the lookup.
    return cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(code - kLocationActionUnitFirst));
}

// Goes from his unit to its first house and on to that house's design. A missing link anywhere, or
// a design kind outside 0 to 7, gives -1.
int32_t CPerson::nGetWorkplaceKind() const {
    const CActionUnit* unit = pGetLocationActionUnit();
    EHouse houses[12] = {};
    // A count of zero or less means no house was filled in, so houses[0] must not be used.
    if (unit == nullptr || unit->GetHouse(houses) <= 0) {
        return -1;
    }
    const CHouse* house = cGetHouseElement()->pcGetHouse(houses[0]);
    const CHouseDesign* design = house != nullptr ? house->pGetDesign() : nullptr;
    const int32_t kind = design != nullptr ? static_cast<int32_t>(design->eGetKind()) : -1;
    return kind >= 0 && kind <= 7 ? kind : -1;
}

CGunzei* CPerson::pGetLocationGunzei() const {
    const int32_t code = eGetLocation();
    if (!IsInRange(code, kLocationGunzeiFirst, kLocationGunzeiNum)) {
        return nullptr;
    }
    return cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(code - kLocationGunzeiFirst));
}

CForeignerCity* CPerson::pGetLocationForeignerCity() const {
    const int32_t code = eGetLocation();
    if (!IsInRange(code, kLocationForeignerCityFirst, kForeignerNum)) {
        return nullptr;
    }
    return cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(code - kLocationForeignerCityFirst));
}

EForeignerGunzei CPerson::eGetLocationForeignerGunzei() const {
    const int32_t code = eGetLocation();
    return static_cast<EForeignerGunzei>(
        IsInRange(code, kLocationForeignerGunzeiFirst, kForeignerNum) ? code - kLocationForeignerGunzeiFirst : -1);
}

CForeignerGunzei* CPerson::pGetLocationForeignerGunzei() const {
    const EForeignerGunzei army = eGetLocationForeignerGunzei();
    return army != -1 ? cGetForeignerGunzeiElement()->pcGetForeignerGunzei(army) : nullptr;
}

// Three cases in order: standing in the foreign city itself, being in an army under a foreign
// force, being in a foreign army. Both army cases answer with the tribe's home city, not with the
// army's position.
EForeignerCity CPerson::eGetLocationForeignerCity() const {
    const int32_t code = eGetLocation();
    if (IsInRange(code, kLocationForeignerCityFirst, kForeignerNum)) {
        return static_cast<EForeignerCity>(code - kLocationForeignerCityFirst);
    }
    if (const CGunzei* army = pGetLocationGunzei()) {
        const CForeignerForce* force = army->pGetForeignerForce();
        // The tests run left to right, so the force is known to be non-null before IsDataValid is
        // called on it. An army without a leader, or a force without a sovereign, has no home
        // city.
        if (army->eGetLeader() != -1 && force != nullptr && force->IsDataValid() &&
            eSovereignOfForeignerForce(force) != -1) {
            return eTribeHomeCity(force->pGetRecord2()->nGet<SForeignerForceSaveData2::kForeigner>());
        }
        // Being in such an army settles the answer; the foreign army case below is not tried.
        return static_cast<EForeignerCity>(-1);
    }
    if (const CForeignerGunzei* army = pGetLocationForeignerGunzei()) {
        const SForeignerGunzeiSaveData* record = army->pGetRecord();
        if (record->nGet<SForeignerGunzeiSaveData::kLeader>() != -1) {
            // The army record's own number serves as the tribe number here.
            return eTribeHomeCity(record->nGet<SForeignerGunzeiSaveData::kNumber>());
        }
    }
    return static_cast<EForeignerCity>(-1);
}

// Counts an officer under way as already at his goal: a move, or a transport still outbound, gives
// the unit's target. A transport on its way back, or another command, falls through to the
// ordinary location city.
ECity CPerson::eGetJissitsuLocationCity() const {
    if (const CActionUnit* unit = pGetLocationActionUnit()) {
        const int32_t command = unit->eGetCommand();
        if (command == kCommandIdou || (command == kCommandYusou && !unit->IsReturn())) {
            return static_cast<ECity>(unit->nGetTarget());
        }
    }
    return eGetLocationCity();
}

// Reads the district without asking whether its slot is in use, unlike eGetRuler and
// IsDistrictRuler, which go through pValidDistrict.
EForce CPerson::eGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(-1);
}

EForeignerForce CPerson::eGetForeignerForce() const { return eForceOfForeignerDistrict(eGetForeignerDistrict()); }

// Looks at realm forces only. IsSovereign makes the extra check for foreign ones.
EPerson CPerson::eGetSovereign() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    return force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
}

EPerson CPerson::eGetRuler() const {
    const CDistrict* district = pValidDistrict(eGetDistrict());
    return district != nullptr ? district->eGetRuler() : static_cast<EPerson>(-1);
}

// A realm force decides alone: if its sovereign is someone else the answer is false, and the
// foreign force is not consulted.
bool CPerson::IsSovereign() const {
    const EPerson self = eGetNumber();
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force != nullptr) {
        return force->eGetSovereign() == self;
    }
    const EForeignerForce foreign = eGetForeignerForce();
    if (foreign == -1) {
        return false;
    }
    const CForeignerForce* f = cGetForeignerForceElement()->pcGetForeignerForce(foreign);
    return f != nullptr && eSovereignOfForeignerForce(f) == self;
}

// A realm district in use decides alone, in the same way as the force in IsSovereign.
bool CPerson::IsDistrictRuler() const {
    const EPerson self = eGetNumber();
    if (const CDistrict* district = pValidDistrict(eGetDistrict())) {
        return district->eGetRuler() == self;
    }
    const SForeignerDistrictSaveData* foreign = pForeignerDistrictRecord(eGetForeignerDistrict());
    return foreign != nullptr && foreign->nGet<SForeignerDistrictSaveData::kRuler>() == self;
}

// The city comes through his unit or army too, so a mayor who is out with an army still counts
// while that army names his city.
bool CPerson::IsCityMayor() const {
    const EPerson self = eGetNumber();
    if (const CCity* city = pGetLocationCity()) {
        return city->eGetTaishu() == self;
    }
    // For an officer in a foreign army this is the tribe's home city, so its mayor is recognised
    // in the field as well.
    const CForeignerCity* foreign = cGetForeignerCityElement()->pcGetForeignerCity(eGetLocationForeignerCity());
    return foreign != nullptr && foreign->pGetRecord()->nGet<SForeignerCitySaveData::kTaishu>() == self;
}

bool CPerson::IsPlayers() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    return force != nullptr && force->IsPlayers();
}

// Asks the district, where IsPlayers asks the whole force, so the two can differ for one officer.
bool CPerson::IsUserDistrict() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    return district != nullptr && district->IsUserDistrict();
}
