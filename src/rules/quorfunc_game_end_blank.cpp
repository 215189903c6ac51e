// Emptying cities that lost their owner: prisoners freed, officers released, troops and unfinished
// work gone, the city out of its district.
#include "rules/quorfunc_game_end.h"

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"

namespace quorfunc {

namespace {

using S = SPersonSaveData;

// A copy of one of the city's officer lists, taken before its officers are moved.
struct SStayerCopy {
    EPerson ae[CCity::kStayerMax];
    int32_t n = 0;
};

void CopyStayers(const CCity& city, CCity::ESTAYERSTYPE type, SStayerCopy& out) {
    out.n = 0;
    const int32_t count = city.nGetStayerNum(type);
    for (int32_t i = 0; i < count && out.n < CCity::kStayerMax; ++i) {
        if (const CPerson* person = city.pcGetStayer(type, i)) {
            out.ae[out.n++] = person->eGetNumber();
        }
    }
}

// A serving officer of the emptied city becomes a free man where he stands, with nothing left of
// his service.
void DischargeOfficer(EPerson p) {
    CPerson* person = cGetPersonElement()->pcGetPerson(p);
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return;
    }
    const int32_t location = person->eGetLocation();
    if (location >= CPerson::kLocationActionUnitFirst &&
        location < CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) {
        StopBushouUnit(static_cast<EActionUnit>(location - CPerson::kLocationActionUnitFirst), 1);
    }
    ChangeMibun(p, static_cast<EMibun>(kMibunZaiya), static_cast<ELocation>(kNoIndex), 1);
    person->ChangeRank(static_cast<ERank>(kNoIndex), 0);
    person->SetChuusei(0);
    S* record = person->pGetRecord();
    record->Set<S::kShikanNen>(0);
    record->Set<S::kDistrict>(kNoIndex);
    record->Set<S::kDoneFlag>(0);
}

// Running extensions are abandoned (the building keeps its level) and buildings under construction
// disappear, leaving an empty slot.
void StopUnfinishedHouses(const CCity& city) {
    // pcGetHouseSlot holds the slot index to the city's own twelve slots (a slot count above 12, or
    // negative, never reaches another city's buildings).
    for (int32_t k = 0; CHouse* house = city.pcGetHouseSlot(k); ++k) {
        if (house->nGetConstructCounter() > 0) {
            house->SetStatus(HOUSE_STATUS_COMPLETED);
            house->SetConstructCounter(0);
        }
        if (!house->IsAkichi() && house->nGetStatus() == HOUSE_STATUS_BUILDING) {
            house->SetDesign(static_cast<EHouseDesign>(kNoIndex));
            house->SetStatus(HOUSE_STATUS_COMPLETED);
        }
    }
}

bool IsCityNumber(ECity c) { return static_cast<uint32_t>(c) < static_cast<uint32_t>(CCity::kCityNum); }

}  // namespace

void BlankCity(ECity c) {
    CCity* city = cGetCityElement()->pcGetCity(c);
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return;
    }
    // The lists change under each release, so both are walked from copies.
    SStayerCopy list;
    CopyStayers(*city, CCity::STAYERS_HORYO, list);
    for (int32_t i = 0; i < list.n; ++i) {
        ReleaseHoryo(list.ae[i], 0);
    }
    CopyStayers(*city, CCity::STAYERS_GENEKI, list);
    for (int32_t i = 0; i < list.n; ++i) {
        DischargeOfficer(list.ae[i]);
    }

    city->SetSoldier(0);
    city->SetWoundSoldier(0);
    city->SetShousha(0);
    city->SetTouseki(0);
    city->SetBundanFlag(0);

    CDistrict* district = cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    if (district != nullptr && district->pGetRecord() != nullptr) {
        district->RemoveManagingCities(c);
    }
    city->SetDistrict(static_cast<EDistrict>(kNoIndex));
    city->SetTaishu(static_cast<EPerson>(kNoIndex));

    StopUnfinishedHouses(*city);
}

void BlankCities(const ECity* cities, int32_t count) {
    if (cities == nullptr || count <= 0) {
        return;
    }
    // Where the district rulers stand, and the cities governed by a sovereign, before any is emptied.
    bool rulerStands[CCity::kCityNum] = {};
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr || district->pGetRecord() == nullptr) {
            continue;
        }
        const CPerson* ruler = cGetPersonElement()->pcGetPerson(district->eGetRuler());
        if (ruler == nullptr || !ruler->IsDataValid() || ruler->IsShibou()) {
            continue;
        }
        const ECity where = eGetPersonShozokuCity(ruler->eGetNumber());
        if (IsCityNumber(where)) {
            rulerStands[where] = true;
        }
    }
    bool sovereignCity[CCity::kCityNum] = {};
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        const CPerson* mayor = city != nullptr ? cGetPersonElement()->pcGetPerson(city->eGetTaishu()) : nullptr;
        sovereignCity[c] = mayor != nullptr && mayor->IsDataValid() && mayor->IsSovereign();
    }

    // First the cities without a district ruler, then those no sovereign governs, then the rest.
    bool done[CCity::kCityNum] = {};
    for (int32_t pass = 0; pass < 3; ++pass) {
        for (int32_t i = 0; i < count; ++i) {
            const ECity c = cities[i];
            if (!IsCityNumber(c) || done[c] || (pass == 0 && rulerStands[c]) || (pass == 1 && sovereignCity[c])) {
                continue;
            }
            done[c] = true;
            BlankCity(c);
        }
    }
}

}  // namespace quorfunc
