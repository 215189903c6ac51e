// Forces ending outside battle: one absorbed whole by another, or dissolved by an event.
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_force_life.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

using realm_lookup::pcValidForce;

using realm_lookup::pcValidDistrict;

// The prisoners of the absorbed force's sovereign district: freed into the service of to where to
// holds them, released where an ally of to holds them, else handed to to's sovereign district.
void SettlePrisoners(const CDistrict& sovereignDistrict, EForce to, EDistrict toDistrict) {
    const int32_t count = sovereignDistrict.nGetPrisonerNum();
    EPerson prisoners[CDistrict::kPrisonerMax];
    for (int32_t i = 0; i < count; ++i) {
        prisoners[i] = sovereignDistrict.eGetPrisoner(i);
    }
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(prisoners[i]));
        const CCity* city = person != nullptr ? pcBound(cGetCityElement()->pcGetCity(person->eGetLocationCity())) : nullptr;
        const CForce* holder = city != nullptr ? pcBound(cGetForceElement()->pcGetForce(city->eGetForce())) : nullptr;
        if (holder == nullptr) {
            continue;
        }
        const ELocation where = static_cast<ELocation>(city->eGetNumber());
        if (holder->eGetNumber() == to) {
            ChangeBushouDistrict(prisoners[i], city->eGetDistrict(), where, static_cast<EMibun>(kMibunGeneki), 0, 1, 0,
                                 static_cast<EForeignerDistrict>(kNoIndex));
        } else if (holder->nGetAliance(to) > 0) {
            ReleaseHoryo(prisoners[i], 1);
        } else {
            ChangeBushouDistrict(prisoners[i], toDistrict, where, static_cast<EMibun>(kMibunHoryo), 1, 1, 0,
                                 static_cast<EForeignerDistrict>(kNoIndex));
        }
    }
}

}  // namespace

void CombineForce(EForce from, EForce to, int32_t quiet, int32_t silent) {
    CForce* absorbed = pcValidForce(from);
    CForce* absorber = pcValidForce(to);
    // Both sovereign districts must exist before anything changes: without the receiving one the
    // cities would be handed to no district at all.
    if (absorbed == nullptr || absorber == nullptr || from == to ||
        pcValidDistrict(absorbed->eGetSovereignDistrict()) == nullptr ||
        pcValidDistrict(absorber->eGetSovereignDistrict()) == nullptr) {
        return;
    }
    while (absorbed->nGetManagingDistrictNum() > 1) {
        int32_t count = 0;
        CDistrict* const* list = absorbed->pGetManagingDistrictsArray(&count);
        if (list[0] == nullptr || list[1] == nullptr || !CombineGundan(list[0]->eGetNumber(), list[1]->eGetNumber())) {
            break;
        }
    }
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && item->IsDataValid() && item->eGetForce() == from) {
            item->SetForce(to);
        }
    }
    const CDistrict* sovereignDistrict = pcValidDistrict(absorbed->eGetSovereignDistrict());
    if (sovereignDistrict == nullptr) {
        return;
    }
    const EDistrict toDistrict = absorber->eGetSovereignDistrict();
    SettlePrisoners(*sovereignDistrict, to, toDistrict);

    ECity cities[CCity::kCityNum];
    const int32_t count = GatherForceManagingCity(from, cities);
    const int32_t q = quiet != 0 || silent != 0 ? 1 : 0;
    for (int32_t i = 0; i < count; ++i) {
        ChangeCityDistrict(cities[i], toDistrict, q, 1, silent, nullptr);
    }
}

void DisappearForceFromEvent(EForce force, EDistrict last) {
    CForce* handle = pcValidForce(force);
    const CDistrict* lastDistrict = pcValidDistrict(last);
    // A district of another force is not this force's to dissolve.
    if (handle == nullptr || lastDistrict == nullptr || lastDistrict->eGetForce() != force) {
        return;
    }
    int32_t count = 0;
    CDistrict* const* list = handle->pGetManagingDistrictsArray(&count);
    EDistrict districts[4];
    int32_t n = 0;
    for (int32_t i = 0; i < count && n < 4; ++i) {
        if (list[i] != nullptr) {
            districts[n++] = list[i]->eGetNumber();
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        if (districts[i] != last) {
            CombineGundan(districts[i], last);
        }
    }
    // When the sovereign ruled another district, that one was kept in last's place.
    EDistrict remaining = last;
    if (pcValidDistrict(last) == nullptr && handle->nGetManagingDistrictNum() > 0) {
        CDistrict* const* rest = handle->pGetManagingDistrictsArray(&count);
        remaining = rest[0] != nullptr ? rest[0]->eGetNumber() : last;
    }
    DisappearGundan(remaining, 1, nullptr);
    handle->RecreateManagingDistricts();
}

}  // namespace quorfunc
