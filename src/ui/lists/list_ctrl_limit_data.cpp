// The sub-lists of related records a list run walks to: a force's districts, cities, officers, ranks and
// items, a district's cities and officers, a city's officers and city-technology entities, an
// officer's items, a foreign force's officers and items, and the city of the city-technology button;
// each gathered from the realm, ordered by the game's sorts and made into rows from the run allocator.
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "params/param_city_tech_entity.h"
#include "params/param_rank.h"
#include "rules/sort_func.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The officers one sub-list gathers at most (the lists it walks may name an officer more than once);
// the items and ranks there are.
constexpr uint32_t kPersonGatherMax = 1500;
constexpr uint32_t kItemNum = CItem::kItemNum;
constexpr int32_t kRankNum = 82;
// City-technology entities of technologies from this one on are neither listed nor given a status.
constexpr uint32_t kCityTechListed = 37;
// The secret plan that seals a force's city technologies.
constexpr int32_t kHisakuSealCityTech = 24;

// A bounded list of record numbers: entries past its room are dropped.
template <class T, uint32_t N>
struct TGather {
    T ae[N];
    uint32_t un = 0;

    void Add(T value) {
        if (un < N) {
            ae[un++] = value;
        }
    }
};
using CPersonGather = TGather<EPerson, kPersonGatherMax>;

// Rows for the count records (the record of row i given by record(i)) from the allocator: none
// without records or when the allocation fails, rows then left as they were.
template <class Record>
uint32_t unMakeRows(CSelData*& rows, ovra::IMemoryAllocator* allocator, uint32_t count, Record record) {
    if (count == 0) {
        return 0;
    }
    allocator = pWidgetAllocator(allocator);
    void* block = allocator != nullptr
                      ? allocator->Alloc(count * static_cast<uint32_t>(sizeof(CSelData)),
                                         ovra::MakeAllocInfo(ovra::kAllocTagGame))
                      : nullptr;
    if (block == nullptr) {
        return 0;
    }
    CSelData* made = static_cast<CSelData*>(block);
    for (uint32_t i = 0; i < count; ++i) {
        new (&made[i]) CSelData(record(i), 1, 0);
    }
    rows = made;
    return count;
}

template <class Gather>
uint32_t unMakePersonRows(CSelData*& rows, ovra::IMemoryAllocator* allocator, const Gather& gather) {
    return unMakeRows(rows, allocator, gather.un,
                      [&](uint32_t i) { return static_cast<void*>(cGetPersonElement()->pcGetPerson(gather.ae[i])); });
}

template <class Gather>
uint32_t unMakeItemRows(CSelData*& rows, ovra::IMemoryAllocator* allocator, Gather& gather) {
    static constexpr E_ITEMSORT kKeys[] = {ITEMSORT_KIND, ITEMSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 1};
    sort_func::bItemSort(gather.ae, gather.un, kKeys, kAscending, 2, static_cast<EItem>(-1));
    return unMakeRows(rows, allocator, gather.un,
                      [&](uint32_t i) { return static_cast<void*>(cGetItemElement()->pcGetItem(gather.ae[i])); });
}

template <class Gather>
uint32_t unMakeCityRows(CSelData*& rows, ovra::IMemoryAllocator* allocator, Gather& gather) {
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1};
    sort_func::bCitySort(gather.ae, gather.un, kKeys, kAscending, 1, static_cast<ECity>(-1));
    return unMakeRows(rows, allocator, gather.un,
                      [&](uint32_t i) { return static_cast<void*>(cGetCityElement()->pcGetCity(gather.ae[i])); });
}

// Each entry of a null-ended list of handles, through get(i).
template <class Get, class Visit>
void ForEachListed(Get get, Visit visit) {
    for (int32_t i = 0;; ++i) {
        auto* entry = get(i);
        if (entry == nullptr) {
            return;
        }
        visit(*entry);
    }
}

template <class Visit>
void ForEachDistrictOf(const CForce& force, Visit visit) {
    CDistrict* const* districts = force.pGetManagingDistrictsArray(nullptr);
    ForEachListed([districts](int32_t i) { return districts[i]; }, visit);
}

template <class Visit>
void ForEachCityOf(const CDistrict& district, Visit visit) {
    ForEachListed([&district](int32_t i) { return district.pcGetManagingCity(i); }, visit);
}

// The officers of a city's staying list.
void GatherStayers(const CCity& city, CCity::ESTAYERSTYPE type, CPersonGather& gather) {
    ForEachListed([&](int32_t i) { return city.pcGetStayer(type, i); },
                  [&](const CPerson& person) { gather.Add(person.eGetNumber()); });
}

// A district's cities' serving officers and prisoners, then the district's own prisoners.
void GatherDistrictPersons(const CDistrict& district, CPersonGather& gather) {
    ForEachCityOf(district, [&](const CCity& city) {
        GatherStayers(city, CCity::STAYERS_GENEKI, gather);
        GatherStayers(city, CCity::STAYERS_HORYO, gather);
    });
    for (int32_t i = 0; i < district.nGetPrisonerNum(); ++i) {
        gather.Add(district.eGetPrisoner(i));
    }
}

// The officers of a force's (or district's) list: the context force's own first, then by the other
// forces' order, force-less last; within that by standing, then by name reading.
void SortForcePersons(CPersonGather& gather, CForce* context) {
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_REF_FORCE_FIRST, PERSONSORT_MIBUN_WEIGHT, PERSONSORT_NAME};
    static constexpr int32_t kAscending[] = {1, 0, 1};
    sort_func::pcSortRefForce = context;
    sort_func::bPersonSort(gather.ae, gather.un, kKeys, kAscending, 3, static_cast<EPerson>(-1), nullptr, nullptr);
}

// One group of a city's officers, the mayor first, then by name reading, appended to the whole list.
void AppendCityGroup(const CCity& city, CCity::ESTAYERSTYPE type, CPersonGather& whole) {
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_IS_CITY_MAYOR, PERSONSORT_NAME};
    static constexpr int32_t kAscending[] = {0, 1};
    CPersonGather group;
    GatherStayers(city, type, group);
    sort_func::bPersonSort(group.ae, group.un, kKeys, kAscending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
    for (uint32_t i = 0; i < group.un; ++i) {
        whole.Add(group.ae[i]);
    }
}

// The items of the 300 that the test takes.
template <class Take>
void GatherItems(TGather<EItem, kItemNum>& gather, Take take) {
    for (uint32_t i = 0; i < kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && take(*item)) {
            gather.Add(static_cast<EItem>(i));
        }
    }
}

const CPerson* pcOwnerOf(const CItem& item) {
    return pcBound(cGetPersonElement()->pcGetPerson(item.eGetOwner()));
}

// ---- the builders, each over its parent record ----

uint32_t unForceDistricts(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CForce& force) {
    TGather<CDistrict*, 40> gather;
    ForEachDistrictOf(force, [&](CDistrict& district) { gather.Add(&district); });
    return unMakeRows(rows, allocator, gather.un, [&](uint32_t i) { return static_cast<void*>(gather.ae[i]); });
}

uint32_t unForceCities(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CForce& force) {
    TGather<ECity, 40> gather;
    ForEachDistrictOf(force, [&](const CDistrict& district) {
        ForEachCityOf(district, [&](const CCity& city) { gather.Add(city.eGetNumber()); });
    });
    return unMakeCityRows(rows, allocator, gather);
}

uint32_t unForcePersons(CSelData*& rows, ovra::IMemoryAllocator* allocator, CForce& force) {
    CPersonGather gather;
    ForEachDistrictOf(force, [&](const CDistrict& district) { GatherDistrictPersons(district, gather); });
    SortForcePersons(gather, &force);
    return unMakePersonRows(rows, allocator, gather);
}

// The ranks the force may still confer or has conferred, and its sovereign's own, each with a valid
// rank record, by rank index. The force becomes the rank columns' force.
uint32_t unForceRanks(CSelData*& rows, ovra::IMemoryAllocator* allocator, CForce& force) {
    SParamRank::pcForce = &force;
    int32_t flags[kRankNum] = {};
    force.nCalcJuyoRank(flags, 1);
    const CPerson* sovereign = pcBound(cGetPersonElement()->pcGetPerson(force.eGetSovereign()));
    if (sovereign != nullptr && static_cast<uint32_t>(sovereign->eGetRank()) < static_cast<uint32_t>(kRankNum)) {
        flags[sovereign->eGetRank()] = 1;
    }
    TGather<ERank, kRankNum> gather;
    for (int32_t r = 0; r < kRankNum; ++r) {
        if (flags[r] != 0 && pcValid(cGetRankElement()->pcGetRank(static_cast<ERank>(r))) != nullptr) {
            gather.Add(static_cast<ERank>(r));
        }
    }
    static constexpr E_RANKSORT kKeys[] = {RANKSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1};
    sort_func::bRankSort(gather.ae, gather.un, kKeys, kAscending, 1, static_cast<ERank>(-1));
    return unMakeRows(rows, allocator, gather.un,
                      [&](uint32_t i) { return static_cast<void*>(cGetRankElement()->pcGetRank(gather.ae[i])); });
}

uint32_t unForceItems(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CForce& force) {
    const EForce number = force.eGetNumber();
    TGather<EItem, kItemNum> gather;
    GatherItems(gather, [number](const CItem& item) {
        const CPerson* owner = pcOwnerOf(item);
        return (owner != nullptr && owner->eGetForce() == number) || item.eGetForce() == number;
    });
    return unMakeItemRows(rows, allocator, gather);
}

uint32_t unDistrictCities(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CDistrict& district) {
    TGather<ECity, 40> gather;
    ForEachCityOf(district, [&](const CCity& city) { gather.Add(city.eGetNumber()); });
    return unMakeCityRows(rows, allocator, gather);
}

uint32_t unDistrictPersons(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CDistrict& district) {
    CPersonGather gather;
    GatherDistrictPersons(district, gather);
    SortForcePersons(gather, pcBound(cGetForceElement()->pcGetForce(district.eGetForce())));
    return unMakePersonRows(rows, allocator, gather);
}

uint32_t unCityPersons(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CCity& city) {
    CPersonGather gather;
    AppendCityGroup(city, CCity::STAYERS_GENEKI, gather);
    AppendCityGroup(city, CCity::STAYERS_HORYO, gather);
    AppendCityGroup(city, CCity::STAYERS_ZAIYA, gather);
    return unMakePersonRows(rows, allocator, gather);
}

// The city's entities of listed technologies in slot order, each given its status: 1 without the
// buildings its technology needs, 2 with them while the city's force is sealed by secret plan 24, else 0.
uint32_t unCityTechEntities(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CCity& city) {
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(city.eGetForce()));
    const bool sealed = force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(kHisakuSealCityTech));
    TGather<CCityTechEntity*, CCity::kCityTechSlotNum> gather;
    for (int32_t slot = 0; slot < CCity::kCityTechSlotNum; ++slot) {
        CCityTechEntity* entity = pcBound(cGetCityTechEntityElement()->pcGetCityTechEntity(city.eGetCityTechEntity(slot)));
        if (entity == nullptr || static_cast<uint32_t>(entity->eGetCityTech()) >= kCityTechListed) {
            continue;
        }
        int32_t status = 0;
        if (!city.IsEnoughHouseForCityTech(entity->eGetCityTech())) {
            status = 1;
        } else if (sealed) {
            status = 2;
        }
        SParamCityTechEntity::SetStatus(entity->eGetIndex(), status);
        gather.Add(entity);
    }
    return unMakeRows(rows, allocator, gather.un, [&](uint32_t i) { return static_cast<void*>(gather.ae[i]); });
}

uint32_t unPersonItems(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CPerson& person) {
    const EPerson number = person.eGetNumber();
    TGather<EItem, kItemNum> gather;
    GatherItems(gather, [number](const CItem& item) { return item.eGetOwner() == number; });
    return unMakeItemRows(rows, allocator, gather);
}

uint32_t unForeignerForcePersons(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CForeignerForce& force) {
    CPersonGather gather;
    CForeignerDistrict* const* districts = force.pGetManagingDistrictsArray(nullptr);
    ForEachListed([districts](int32_t i) { return districts[i]; }, [&](const CForeignerDistrict& district) {
        ForEachListed([&district](int32_t i) { return district.pcGetManagingCity(i); },
                      [&](const CForeignerCity& city) {
                          ForEachListed([&city](int32_t i) { return city.pcGetStayer(i); },
                                        [&](const CPerson& person) { gather.Add(person.eGetNumber()); });
                      });
    });
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_NAME};
    static constexpr int32_t kAscending[] = {1};
    sort_func::bPersonSort(gather.ae, gather.un, kKeys, kAscending, 1, static_cast<EPerson>(-1), nullptr, nullptr);
    return unMakePersonRows(rows, allocator, gather);
}

uint32_t unForeignerForceItems(CSelData*& rows, ovra::IMemoryAllocator* allocator, const CForeignerForce& force) {
    const EForeignerForce number = force.eGetNumber();
    TGather<EItem, kItemNum> gather;
    GatherItems(gather, [number](const CItem& item) {
        const CPerson* owner = pcOwnerOf(item);
        return owner != nullptr && owner->IsGeneki() && owner->eGetForeignerForce() == number;
    });
    return unMakeItemRows(rows, allocator, gather);
}

}  // namespace

uint32_t CListCtrl::unCreateLimitData(CSelData*& rows, void* parent, EDataKind from, EDataKind to) {
    if (parent == nullptr) {
        return 0;
    }
    ovra::IMemoryAllocator* allocator = m_pRunAllocator;
    switch (static_cast<uint32_t>(from)) {
    case kListDataForce: {
        CForce& force = *static_cast<CForce*>(parent);
        switch (static_cast<uint32_t>(to)) {
        case kListDataDistrict:
            return unForceDistricts(rows, allocator, force);
        case kListDataCity:
            return unForceCities(rows, allocator, force);
        case kListDataPerson:
            return unForcePersons(rows, allocator, force);
        case kListDataRank:
            return unForceRanks(rows, allocator, force);
        case kListDataItem:
            return unForceItems(rows, allocator, force);
        default:
            return 0;
        }
    }
    case kListDataDistrict: {
        const CDistrict& district = *static_cast<const CDistrict*>(parent);
        switch (static_cast<uint32_t>(to)) {
        case kListDataCity:
            return unDistrictCities(rows, allocator, district);
        case kListDataPerson:
            return unDistrictPersons(rows, allocator, district);
        default:
            return 0;
        }
    }
    case kListDataCity: {
        const CCity& city = *static_cast<const CCity*>(parent);
        switch (static_cast<uint32_t>(to)) {
        case kListDataPerson:
            return unCityPersons(rows, allocator, city);
        case kListDataCityTechEntity:
            return unCityTechEntities(rows, allocator, city);
        default:
            return 0;
        }
    }
    case kListDataPerson:
        return to == kListDataItem ? unPersonItems(rows, allocator, *static_cast<const CPerson*>(parent)) : 0;
    case kListDataForeignerForce: {
        const CForeignerForce& force = *static_cast<const CForeignerForce*>(parent);
        switch (static_cast<uint32_t>(to)) {
        case kListDataPerson:
            return unForeignerForcePersons(rows, allocator, force);
        case kListDataItem:
            return unForeignerForceItems(rows, allocator, force);
        default:
            return 0;
        }
    }
    default:
        return 0;
    }
}

uint32_t CListCtrl::unCreateLimitDataCityTech(CSelData*& rows, void* /*unused*/) {
    CCity* city = pcBound(cGetCityElement()->pcGetCity(m_eCityTechButton));
    return unMakeRows(rows, m_pRunAllocator, city != nullptr ? 1u : 0u, [city](uint32_t) { return static_cast<void*>(city); });
}
