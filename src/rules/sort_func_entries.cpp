// The sort family's entries: one per record kind, each the shared number sort with the kind's
// lookup and value function; the officer and unit forms with their short forms, and the officer sort
// by temporary values its caller holds.
#include <cstdint>

#include "rules/sort_func_frame.h"

namespace sort_func {

// Looks up records by number and sorts caller-owned lists of numbers, or of unit pointers, in
// place by a table of keys. An entry stores the reference where its kind takes one, then the
// shared sort stores the keys and directions in the kind's state, looks up each number's handle
// and writes the numbers back in order. Comparisons read that state rather than arguments, so a
// second sort of the same kind started midway would replace the keys of the first. Every bool
// entry returns true, even when there is nothing to sort.
const CCity* pcLookupCity(ECity n) { return cGetCityElement()->pcGetCity(n); }
const CHisaku* pcLookupHisaku(EHisaku n) { return cGetHisakuElement()->pcGetHisaku(n); }
const CActionUnit* pcLookupActionUnit(EActionUnit n) { return cGetActionUnitElement()->pcGetActionUnit(n); }
const CForce* pcLookupForce(EForce n) { return cGetForceElement()->pcGetForce(n); }
const CForeignerForce* pcLookupForeignerForce(EForeignerForce n) {
    return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(n);
}
const CHeika* pcLookupHeika(EHeika n) { return cGetHeikaElement()->pcGetHeika(n); }
const CHouse* pcLookupHouse(EHouse n) { return cGetHouseElement()->pcGetHouse(n); }
const CItem* pcLookupItem(EItem n) { return cGetItemElement()->pcGetItem(n); }
const CRank* pcLookupRank(ERank n) { return cGetRankElement()->pcGetRank(n); }
const CCityTech* pcLookupCityTech(ECityTech n) { return g_GameData.cGetCityTechElement()->pcGetCityTech(n); }
const CCityTechEntity* pcLookupCityTechEntity(ECityTechEntity n) {
    return g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(n);
}

namespace {

// A plain kind's entry: the reference number is stored (for the kinds whose keys read it).
template <class TKind>
bool bSortWithReference(typename TKind::ENumber* list, uint32_t count, const typename TKind::EKey* keys,
                        const int32_t* ascending, uint32_t keyCount, int32_t reference) {
    // Returning before the store leaves the reference and keys of the last real sort in place.
    if (count < 2 || list == nullptr) {
        return true;
    }
    // Must precede the sort, whose value functions take only a record and a key; Store leaves
    // nReference alone.
    TKind::rState().nReference = reference;
    return bSortNumbers<TKind>(list, count, keys, ascending, keyCount, nullptr, nullptr);
}

}  // namespace

namespace {

// The officer sorts' reference, stored before a sort of two or more entries.
void StorePersonReference(EPerson reference) {
    // The reference is kept in two places, so both must change together.
    eSortRefPerson = reference;
    rPersonSortState().nReference = reference;
}

}  // namespace

// Only the first 1500 entries are sorted; any beyond keep their places.
bool bPersonSort(EPerson* list, uint32_t count, const E_PERSONSORT* keys, const int32_t* ascending,
                 uint32_t keyCount, EPerson reference, const uint32_t* keyArgs, const int32_t* lastFlags) {
    if (count < 2 || list == nullptr) {
        return true;
    }
    StorePersonReference(reference);
    return bSortNumbers<SPersonSortKind>(list, count, keys, ascending, keyCount, keyArgs, lastFlags);
}

// Only the final position is certain afterwards. With packable keys the chosen entry swaps with
// the last: ascending values 5, 9, 7 become 5, 7, 9, but 9, 5, 7 become 7, 5, 9. Other keys sort
// the whole list.
bool bPersonSortLast(EPerson* list, uint32_t count, const E_PERSONSORT* keys, const int32_t* ascending,
                     uint32_t keyCount, EPerson reference) {
    if (count < 2 || list == nullptr) {
        return true;
    }
    StorePersonReference(reference);
    return bSortNumbers<SPersonSortKind, true>(list, count, keys, ascending, keyCount, nullptr, nullptr);
}

// values[i] belongs to list[i] on entry. The values are not moved along, so the two arrays no
// longer match once the list is reordered. A non-null ascending needs two directions, for the
// value and then the number.
bool bPersonSortByHeldTmpData(EPerson* list, const int32_t* values, uint32_t count, const int32_t* ascending,
                              EPerson reference, bool lastOnly) {
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TMP_DATA, PERSONSORT_NUMBER};
    // Without held values the sort reads each officer's stored temporary value instead.
    if (values == nullptr) {
        return lastOnly ? bPersonSortLast(list, count, kKeys, ascending, 2, reference)
                        : bPersonSort(list, count, kKeys, ascending, 2, reference, nullptr, nullptr);
    }
    if (count < 2 || list == nullptr) {
        return true;
    }
    // What bSortNumbers stores and sorts, the two values packed as its packed sort packs them: each
    // listed record's temporary value is values[i] and its number the listed one.
    StorePersonReference(reference);
    // The packing below uses its own copies of the directions; this leaves the state as the
    // ordinary sort would.
    rPersonSortState().Store(reinterpret_cast<const int32_t*>(kKeys), ascending, 2, nullptr, nullptr);
    // Null directions mean descending for both keys, as in Store.
    const int32_t valueUp = ascending != nullptr ? ascending[0] : 0;
    const int32_t numberUp = ascending != nullptr ? ascending[1] : 0;
    const uint32_t n = count < SPersonSortKind::kRecords ? count : SPersonSortKind::kRecords;
    const auto pack = [&](uint32_t i) {
        // The value fills the high 32 bits and the number the low 32, so the number decides only
        // between equal values. With values descending and numbers ascending, officers 12 and 7 at
        // 50 and officer 3 at 60 come out as 3, 7, 12.
        const uint64_t high = quorfunc::uiPackedValue(values[i], valueUp);
        const uint64_t low = quorfunc::uiPackedValue(list[i], numberUp);
        return quorfunc::TPackedKey<1>{{high << 32u | low}, i};
    };
    if (lastOnly) {
        // The count check above guarantees n is at least 2, and nLastByPacked needs at least one
        // item.
        const uint32_t last = nLastByPacked<1>(n, pack);
        const EPerson chosen = list[last];
        list[last] = list[n - 1];
        list[n - 1] = chosen;
        return true;
    }
    // The numbers are copied first because list is overwritten from the front: for the order 2, 0,
    // 1, list[0] is replaced before its old number is needed for list[1].
    EPerson listed[SPersonSortKind::kRecords];
    for (uint32_t i = 0; i < n; ++i) {
        listed[i] = list[i];
    }
    SortByPacked<1, SPersonSortKind::kRecords>(n, pack, [&](uint32_t k, uint32_t i) { list[k] = listed[i]; });
    return true;
}

// Null directions make every key descending, and -1 stands for no reference officer.
bool bPersonSort(EPerson* list, uint32_t count, const E_PERSONSORT* keys, uint32_t keyCount) {
    return bPersonSort(list, count, keys, nullptr, keyCount, static_cast<EPerson>(-1), nullptr, nullptr);
}

// City keys are not marked as taken once, so each comparison works out its values anew through
// nCityValue.
bool bCitySort(ECity* list, uint32_t count, const E_CITYSORT* keys, const int32_t* ascending, uint32_t keyCount,
               ECity reference) {
    return bSortWithReference<SCitySortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bHisakuSort(EHisaku* list, uint32_t count, const E_HISAKUSORT* keys, const int32_t* ascending,
                 uint32_t keyCount, EHisaku reference) {
    return bSortWithReference<SHisakuSortKind>(list, count, keys, ascending, keyCount, reference);
}

// Stores no reference. The kind's Prepare refreshes the relation values of the listed units after
// lookup and before any comparison.
bool bActionUnitSort(EActionUnit* list, uint32_t count, const E_ACTIONUNITSORT* keys, const int32_t* ascending,
                     uint32_t keyCount) {
    return bSortNumbers<SActionUnitSortKind>(list, count, keys, ascending, keyCount, nullptr, nullptr);
}

bool bForceSort(EForce* list, uint32_t count, const E_FORCESORT* keys, const int32_t* ascending, uint32_t keyCount,
                EForce reference) {
    return bSortWithReference<SForceSortKind>(list, count, keys, ascending, keyCount, reference);
}

// At most six entries are sorted, one per record of the kind.
bool bForeignerForceSort(EForeignerForce* list, uint32_t count, const E_FOREIGNERFORCESORT* keys,
                         const int32_t* ascending, uint32_t keyCount, EForeignerForce reference) {
    return bSortWithReference<SForeignerForceSortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bHeikaSort(EHeika* list, uint32_t count, const E_HEIKASORT* keys, const int32_t* ascending, uint32_t keyCount,
                EHeika reference) {
    return bSortWithReference<SHeikaSortKind>(list, count, keys, ascending, keyCount, reference);
}

// Every key here may be taken once, so up to four keys are packed, five to seven are held per
// entry, and more compare record by record.
bool bHouseSort(EHouse* list, uint32_t count, const E_HOUSESORT* keys, const int32_t* ascending, uint32_t keyCount,
                EHouse reference) {
    return bSortWithReference<SHouseSortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bItemSort(EItem* list, uint32_t count, const E_ITEMSORT* keys, const int32_t* ascending, uint32_t keyCount,
               EItem reference) {
    return bSortWithReference<SItemSortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bRankSort(ERank* list, uint32_t count, const E_RANKSORT* keys, const int32_t* ascending, uint32_t keyCount,
               ERank reference) {
    return bSortWithReference<SRankSortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bCityTechSort(ECityTech* list, uint32_t count, const E_CITYTECHSORT* keys, const int32_t* ascending,
                   uint32_t keyCount, ECityTech reference) {
    return bSortWithReference<SCityTechSortKind>(list, count, keys, ascending, keyCount, reference);
}

bool bCityTechEntitySort(ECityTechEntity* list, uint32_t count, const E_CITYTECHENTITYSORT* keys,
                         const int32_t* ascending, uint32_t keyCount, ECityTechEntity reference) {
    return bSortWithReference<SCityTechEntitySortKind>(list, count, keys, ascending, keyCount, reference);
}

// Sorts the pointers themselves, so there is no lookup and no cap on the count.
bool bUnitSort(CUnitFormation** units, uint32_t count, const E_UNITSORT* keys, const int32_t* ascending,
               uint32_t keyCount, const uint32_t* keyArgs, const int32_t* lastFlags) {
    // Last flags count only together with key arguments. Without them Store sets each flag to 0,
    // and a missing value is compared as an ordinary number.
    return bSortPointers<SUnitSortKind>(units, count, keys, ascending, keyCount, keyArgs,
                                        keyArgs != nullptr ? lastFlags : nullptr);
}

bool bUnitSort(CUnitFormation** units, uint32_t count, const E_UNITSORT* keys, uint32_t keyCount) {
    return bUnitSort(units, count, keys, nullptr, keyCount, nullptr, nullptr);
}

// The parameters' addresses serve as tables of one element. Store copies them, so nothing points
// at them after the call, and keyArg being non-null lets lastFlag take effect.
bool bUnitSort(CUnitFormation** units, uint32_t count, E_UNITSORT key, int32_t ascending, uint32_t keyArg,
               int32_t lastFlag) {
    return bUnitSort(units, count, &key, &ascending, 1, &keyArg, &lastFlag);
}

}  // namespace sort_func
