// The shape shared by every sort of the family: the per-kind key state, the two comparator shapes
// (plain, and with the name key and last-placed missing values) and the sort entries over record
// numbers or record pointers. A kind is a traits type; its value function is the pluggable piece.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "rules/marge_sort.h"
#include "rules/packed_sort.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "rules/sort_func_value.h"

namespace sort_func {

// The keys, directions, key arguments and last flags of a kind's last sort of two or more entries.
template <uint32_t Slots>
struct TSortState {
    static constexpr uint32_t kSlots = Slots;

    int32_t aKey[Slots];
    int32_t aAscending[Slots];
    int32_t aKeyArg[Slots];
    int32_t aLast[Slots];
    uint32_t uiKeyCount = 0;
    int32_t nReference = -1;

    constexpr TSortState() : aKey{}, aAscending{}, aKeyArg{}, aLast{} {
        for (uint32_t i = 0; i < Slots; ++i) {
            aKeyArg[i] = -1;
        }
    }

    // Takes keyCount keys (held to the slots; none without a key table) with their directions (null:
    // all descending), key arguments (null: -1) and last flags (null: 0).
    void Store(const int32_t* keys, const int32_t* ascending, uint32_t keyCount, const uint32_t* keyArgs,
               const int32_t* lastFlags) {
        uiKeyCount = keys == nullptr ? 0 : (keyCount < Slots ? keyCount : Slots);
        for (uint32_t p = 0; p < uiKeyCount; ++p) {
            aKey[p] = keys[p];
            aAscending[p] = ascending != nullptr ? ascending[p] : 0;
            aKeyArg[p] = keyArgs != nullptr ? static_cast<int32_t>(keyArgs[p]) : -1;
            aLast[p] = lastFlags != nullptr ? lastFlags[p] : 0;
        }
    }
};

// A listed record: its handle (null when the number names no record) and its number.
template <class THandle, class ENumber>
struct TSortEntry {
    const THandle* pcHandle;
    ENumber eNumber;
};

// What a kind gives by default: no preparation before sorting, no name key, no key whose values are
// taken once per entry (bTakenOnce).
struct SSortKindBase {
    static constexpr bool kNameKey = false;
    template <class TEntry>
    static void Prepare(const TEntry* /*entries*/, uint32_t /*count*/) {}
    template <class EKey>
    static constexpr bool bTakenOnce(EKey /*key*/) {
        return false;
    }
};

// The sign that places a before b by one key (a != b): a three-way result, never a difference, so
// values of opposite sign near the 32-bit limits compare correctly.
constexpr int32_t nKeyOrder(int32_t a, int32_t b, int32_t ascending) {
    const int32_t order = a < b ? -1 : 1;
    return ascending != 0 ? order : -order;
}

// The order two values of the stored key p give (0 when they are equal and the next key decides):
// with its last flag (kinds with the name key) a missing value goes last.
template <class TKind, class TState>
int32_t nValueOrder(const TState& state, uint32_t p, int32_t va, int32_t vb) {
    if constexpr (TKind::kNameKey) {
        if (state.aLast[p] != 0) {
            if (va == kNoValue) {
                return 1;
            }
            if (vb == kNoValue) {
                return -1;
            }
        }
    }
    return va != vb ? nKeyOrder(va, vb, state.aAscending[p]) : 0;
}

// Compares two handles of a kind by the kind's stored keys.
template <class TKind>
int32_t nCompareHandles(const typename TKind::THandle* a, const typename TKind::THandle* b) {
    const auto& state = TKind::rState();
    for (uint32_t p = 0; p < state.uiKeyCount; ++p) {
        const auto key = static_cast<typename TKind::EKey>(state.aKey[p]);
        if constexpr (TKind::kNameKey) {
            if (state.aKey[p] == TKind::kNameKeyNumber) {
                const int32_t ascending = state.aAscending[p];
                const char* left = TKind::strGetRuby(a);
                const char* right = TKind::strGetRuby(b);
                if (left == nullptr || right == nullptr) {
                    continue;
                }
                const int r = nStrCmp(left, right);
                if (r != 0) {
                    return (r > 0) == (ascending != 0) ? 1 : -1;
                }
                continue;
            }
        }
        // a's value first: a value may leave something behind (a keyed random draw reseeds the game's).
        const int32_t va = TKind::nValue(a, key, static_cast<int32_t>(p));
        const int32_t vb = TKind::nValue(b, key, static_cast<int32_t>(p));
        const int32_t order = nValueOrder<TKind>(state, p, va, vb);
        if (order != 0) {
            return order;
        }
    }
    return 0;
}

// The merge sort's comparators over listed entries and over an array of record pointers. The sorts
// merge whole entries by the same steps as the byte sort, with these comparisons inlined.
template <class TKind>
int32_t nCompareEntries(void* /*array*/, const void* left, const void* right) {
    using TEntry = TSortEntry<typename TKind::THandle, typename TKind::ENumber>;
    return nCompareHandles<TKind>(static_cast<const TEntry*>(left)->pcHandle,
                                  static_cast<const TEntry*>(right)->pcHandle);
}
template <class TKind>
int32_t nComparePointers(void* /*array*/, const void* left, const void* right) {
    using THandle = typename TKind::THandle;
    return nCompareHandles<TKind>(*static_cast<THandle* const*>(left), *static_cast<THandle* const*>(right));
}

// A listed entry with the values of the sort's keys, taken before the sort: when every key is one
// whose value only reads the realm (the kind's bTakenOnce: no random draw, nothing written), nothing
// changes while the sort runs, so the values each comparison would work out again are worked out
// once per entry, and the comparisons and so the order are the same. Sorts of more keys compare the
// records. Seven keys: the wished prisoners' order has as many. The merge moves whole entries, so
// sorts of few keys take entries of room for four.
constexpr uint32_t kTakenKeysMax = 7;
constexpr uint32_t kTakenKeysFew = 4;

template <class TEntry, uint32_t Keys = kTakenKeysMax>
struct TTakenEntry {
    TEntry entry;
    int32_t anValue[Keys];
};

// The order of two entries by the values taken of the stored keys.
template <class TKind>
int32_t nTakenOrder(const int32_t* a, const int32_t* b) {
    const auto& state = TKind::rState();
    for (uint32_t p = 0; p < state.uiKeyCount; ++p) {
        const int32_t order = nValueOrder<TKind>(state, p, a[p], b[p]);
        if (order != 0) {
            return order;
        }
    }
    return 0;
}

// Whether the stored keys allow values taken once per entry for n entries.
template <class TKind>
bool bMayTake(uint32_t n) {
    const auto& state = TKind::rState();
    if (n > TKind::kRecords || state.uiKeyCount > kTakenKeysMax) {
        return false;
    }
    for (uint32_t p = 0; p < state.uiKeyCount; ++p) {
        if (!TKind::bTakenOnce(static_cast<typename TKind::EKey>(state.aKey[p]))) {
            return false;
        }
    }
    return true;
}

// The values of the stored keys for one entry, key by key.
template <class TKind, class TEntry>
void TakeValues(const TEntry& entry, int32_t* values) {
    const auto& state = TKind::rState();
    for (uint32_t p = 0; p < state.uiKeyCount; ++p) {
        const auto key = static_cast<typename TKind::EKey>(state.aKey[p]);
        values[p] = TKind::nValue(entry.pcHandle, key, static_cast<int32_t>(p));
    }
}

// Sorts the entries by values taken once (see TTakenEntry) into entries of room for Keys values.
template <class TKind, uint32_t Keys, class TEntry>
void SortTakenIn(TEntry* entries, uint32_t n) {
    using TTaken = TTakenEntry<TEntry, Keys>;
    TTaken taken[TKind::kRecords];
    for (uint32_t i = 0; i < n; ++i) {
        taken[i].entry = entries[i];
        TakeValues<TKind>(entries[i], taken[i].anValue);
    }
    const auto compare = [](const TTaken* left, const TTaken* right) {
        return nTakenOrder<TKind>(left->anValue, right->anValue);
    };
    quorfunc::bMargeSortTyped(taken, n, compare);
    for (uint32_t i = 0; i < n; ++i) {
        entries[i] = taken[i].entry;
    }
}

// Sorts the entries by values taken once; false, with nothing done, when a key or the count does not
// allow it.
template <class TKind, class TEntry>
bool bSortTaken(TEntry* entries, uint32_t n) {
    if (!bMayTake<TKind>(n)) {
        return false;
    }
    if (TKind::rState().uiKeyCount <= kTakenKeysFew) {
        SortTakenIn<TKind, kTakenKeysFew>(entries, n);
    } else {
        SortTakenIn<TKind, kTakenKeysMax>(entries, n);
    }
    return true;
}

// The values taken once packed into integers (quorfunc::TPackedKey): each value unsigned in its key's
// direction (quorfunc::uiPackedValue), two keys to a word, the earlier key in the high half, so that
// the words compare as nValueOrder compares the values key by key. Values a last flag places last do
// not (two of them compare as one after the other either way round), nor do more than four keys: those
// sorts take the values into TTakenEntry.
constexpr uint32_t kPackedKeysMax = 4;

// Whether the stored keys allow packed values for n entries.
template <class TKind>
bool bMayPack(uint32_t n) {
    const auto& state = TKind::rState();
    if (state.uiKeyCount > kPackedKeysMax || !bMayTake<TKind>(n)) {
        return false;
    }
    if constexpr (TKind::kNameKey) {
        for (uint32_t p = 0; p < state.uiKeyCount; ++p) {
            if (state.aLast[p] != 0) {
                return false;
            }
        }
    }
    return true;
}

// The stored keys of a sort by Keys packed values, each with the mask of its direction
// (quorfunc::uiPackedMask), read once for the sort.
template <class TKind, uint32_t Keys>
struct TPackPlan {
    static constexpr uint32_t kWords = (Keys + 1u) / 2u;
    using TPacked = quorfunc::TPackedKey<kWords>;

    typename TKind::EKey aeKey[Keys];
    uint32_t auiMask[Keys];

    TPackPlan() {
        const auto& state = TKind::rState();
        for (uint32_t p = 0; p < Keys; ++p) {
            aeKey[p] = static_cast<typename TKind::EKey>(state.aKey[p]);
            auiMask[p] = quorfunc::uiPackedMask(state.aAscending[p]);
        }
    }

    // The packed value of key p for the entry.
    template <class TEntry>
    uint64_t uiValue(const TEntry& entry, uint32_t p) const {
        return static_cast<uint32_t>(TKind::nValue(entry.pcHandle, aeKey[p], static_cast<int32_t>(p))) ^ auiMask[p];
    }

    // The packed values of the keys for the entry at index, key by key.
    template <class TEntry>
    TPacked Packed(const TEntry& entry, uint32_t index) const {
        TPacked packed;
        for (uint32_t w = 0; w < kWords; ++w) {
            const uint64_t high = uiValue(entry, 2u * w);
            const uint64_t low = 2u * w + 1u < Keys ? uiValue(entry, 2u * w + 1u) : 0;
            packed.auKey[w] = high << 32u | low;
        }
        packed.uiIndex = index;
        return packed;
    }
};

// Sorts the n (at most Capacity) items stably by the packed keys pack(i) gives (their index i in
// uiIndex), then calls place(k, i) for each position k with the item i that comes there.
template <uint32_t Words, uint32_t Capacity, class FPack, class FPlace>
void SortByPacked(uint32_t n, FPack pack, FPlace place) {
    quorfunc::TPackedKey<Words> packed[Capacity];
    quorfunc::TPackedKey<Words> scratch[Capacity];
    for (uint32_t i = 0; i < n; ++i) {
        packed[i] = pack(i);
    }
    quorfunc::StableSortPacked(packed, scratch, n);
    for (uint32_t k = 0; k < n; ++k) {
        place(k, packed[k].uiIndex);
    }
}

// The index of the item of the n (at least one) the stable sort by the packed keys pack(i) gives
// places last: the greatest, the latest of equals.
template <uint32_t Words, class FPack>
uint32_t nLastByPacked(uint32_t n, FPack pack) {
    quorfunc::TPackedKey<Words> last = pack(0);
    for (uint32_t i = 1; i < n; ++i) {
        const quorfunc::TPackedKey<Words> packed = pack(i);
        if (!quorfunc::bPackedBelow(packed, last)) {
            last = packed;
        }
    }
    return last.uiIndex;
}

// Sorts the n entries by their Keys packed values and writes their numbers in the new order.
template <class TKind, uint32_t Keys, class TEntry>
void SortPackedIn(typename TKind::ENumber* list, const TEntry* entries, uint32_t n) {
    using TPlan = TPackPlan<TKind, Keys>;
    const TPlan plan;
    SortByPacked<TPlan::kWords, TKind::kRecords>(
        n, [&](uint32_t i) { return plan.Packed(entries[i], i); },
        [&](uint32_t k, uint32_t i) { list[k] = entries[i].eNumber; });
}

// The index of the entry of the n (at least one) the stable sort by Keys packed values places last:
// the greatest, the latest of equals.
template <class TKind, uint32_t Keys, class TEntry>
uint32_t nLastPackedIndex(const TEntry* entries, uint32_t n) {
    using TPlan = TPackPlan<TKind, Keys>;
    const TPlan plan;
    return nLastByPacked<TPlan::kWords>(n, [&](uint32_t i) { return plan.Packed(entries[i], i); });
}

// Calls work(std::integral_constant<uint32_t, Keys>) for the stored count of Keys to kPackedKeysMax
// keys (no more than the kind's state has slots for); nothing for none.
template <class TKind, uint32_t Keys = 1, class FWork>
void ForPackedKeyCount(FWork work) {
    constexpr uint32_t kSlots = std::remove_reference_t<decltype(TKind::rState())>::kSlots;
    if (TKind::rState().uiKeyCount == Keys) {
        work(std::integral_constant<uint32_t, Keys>{});
    } else if constexpr (Keys < kPackedKeysMax && Keys < kSlots) {
        ForPackedKeyCount<TKind, Keys + 1>(work);
    }
}

// Sorts the entries by packed values into the list; false, with nothing done, when the keys or the
// count do not allow it. Without keys every entry is equal and the list stays as it is.
template <class TKind, class TEntry>
bool bSortPackedInto(typename TKind::ENumber* list, const TEntry* entries, uint32_t n) {
    if (!bMayPack<TKind>(n)) {
        return false;
    }
    ForPackedKeyCount<TKind>([&](auto keys) { SortPackedIn<TKind, decltype(keys)::value>(list, entries, n); });
    return true;
}

// What the entries over record numbers start with: the keys stored, the handles of the first n
// numbers (at most one per record of the kind) looked up into entries and prepared; returns n.
template <class TKind, class TEntry>
uint32_t nLookUpEntries(const typename TKind::ENumber* list, uint32_t count, const typename TKind::EKey* keys,
                        const int32_t* ascending, uint32_t keyCount, const uint32_t* keyArgs, const int32_t* lastFlags,
                        TEntry* entries) {
    const uint32_t n = count < TKind::kRecords ? count : TKind::kRecords;
    TKind::rState().Store(reinterpret_cast<const int32_t*>(keys), ascending, keyCount, keyArgs, lastFlags);
    for (uint32_t i = 0; i < n; ++i) {
        entries[i] = TEntry{TKind::pcLookup(list[i]), list[i]};
    }
    TKind::Prepare(entries, n);
    return n;
}

// Sorts the n looked-up entries and writes their numbers back in their new order: by packed values,
// else by values taken once, else merging the entries compared record by record.
template <class TKind, class TEntry>
void SortEntriesInto(typename TKind::ENumber* list, TEntry* entries, uint32_t n) {
    if (bSortPackedInto<TKind>(list, entries, n)) {
        return;
    }
    if (!bSortTaken<TKind>(entries, n)) {
        const auto compare = [](const TEntry* left, const TEntry* right) {
            return nCompareEntries<TKind>(nullptr, left, right);
        };
        quorfunc::bMargeSortTyped(entries, n, compare);
    }
    for (uint32_t i = 0; i < n; ++i) {
        list[i] = entries[i].eNumber;
    }
}

// Brings to the end of the list the one of the n looked-up entries the stable sort places last (the
// greatest by the keys, the latest of equals): it changes places with the last of them. False, with
// nothing done, when the keys' values cannot be packed.
template <class TKind, class TEntry>
bool bBringLastInto(typename TKind::ENumber* list, const TEntry* entries, uint32_t n) {
    if (!bMayPack<TKind>(n)) {
        return false;
    }
    uint32_t last = n - 1u;
    ForPackedKeyCount<TKind>([&](auto keys) { last = nLastPackedIndex<TKind, decltype(keys)::value>(entries, n); });
    const typename TKind::ENumber chosen = list[last];
    list[last] = list[n - 1];
    list[n - 1] = chosen;
    return true;
}

// The sort entry over record numbers: lists of 0 or 1 entries (or no list) change nothing; otherwise
// the keys are stored, each number's handle looked up, the handles merge-sorted and the numbers
// written back in their new order. At most one entry per record of the kind is sorted. With LastOnly
// the entry the sort would leave last is brought to the end in one pass and the
// others stay where they were, not in the sort's order; keys whose values cannot be packed sort the
// list all the same.
template <class TKind, bool LastOnly = false>
bool bSortNumbers(typename TKind::ENumber* list, uint32_t count, const typename TKind::EKey* keys,
                  const int32_t* ascending, uint32_t keyCount, const uint32_t* keyArgs, const int32_t* lastFlags) {
    using TEntry = TSortEntry<typename TKind::THandle, typename TKind::ENumber>;
    if (count < 2 || list == nullptr) {
        return true;
    }
    TEntry entries[TKind::kRecords];
    const uint32_t n = nLookUpEntries<TKind>(list, count, keys, ascending, keyCount, keyArgs, lastFlags, entries);
    if (!LastOnly || !bBringLastInto<TKind>(list, entries, n)) {
        SortEntriesInto<TKind>(list, entries, n);
    }
    return true;
}
// The sort entry over an array of record pointers, which it sorts itself.
template <class TKind>
bool bSortPointers(typename TKind::THandle** array, uint32_t count, const typename TKind::EKey* keys,
                   const int32_t* ascending, uint32_t keyCount, const uint32_t* keyArgs, const int32_t* lastFlags) {
    if (count < 2 || array == nullptr) {
        return true;
    }
    TKind::rState().Store(reinterpret_cast<const int32_t*>(keys), ascending, keyCount, keyArgs, lastFlags);
    using THandle = typename TKind::THandle;
    const auto compare = [](THandle* const* left, THandle* const* right) {
        return nComparePointers<TKind>(nullptr, left, right);
    };
    quorfunc::bMargeSortTyped(array, count, compare);
    return true;
}

// The kinds.
using SPersonSortState = TSortState<PERSONSORT_NUM>;
using SUnitSortState = TSortState<UNITSORT_NUM>;
SPersonSortState& rPersonSortState();
TSortState<CITYSORT_NUM>& rCitySortState();
TSortState<HISAKUSORT_NUM>& rHisakuSortState();
TSortState<ACTIONUNITSORT_NUM>& rActionUnitSortState();
TSortState<FORCESORT_NUM>& rForceSortState();
TSortState<FOREIGNERFORCESORT_NUM>& rForeignerForceSortState();
TSortState<HEIKASORT_NUM>& rHeikaSortState();
TSortState<HOUSESORT_NUM>& rHouseSortState();
TSortState<ITEMSORT_NUM>& rItemSortState();
TSortState<RANKSORT_NUM>& rRankSortState();
TSortState<CITYTECHSORT_NUM>& rCityTechSortState();
TSortState<CITYTECHENTITYSORT_NUM>& rCityTechEntitySortState();
SUnitSortState& rUnitSortState();

// Stores the relation values of the listed action units (the others read 0).
void RefreshActionUnitKanren(const TSortEntry<CActionUnit, EActionUnit>* entries, uint32_t count);

struct SPersonSortKind {
    using THandle = CPerson;
    using ENumber = EPerson;
    using EKey = E_PERSONSORT;
    static constexpr uint32_t kRecords = 1500;
    static constexpr bool kNameKey = true;
    static constexpr int32_t kNameKeyNumber = PERSONSORT_NAME;
    template <class TEntry>
    static void Prepare(const TEntry*, uint32_t) {}
    static SPersonSortState& rState() { return rPersonSortState(); }
    static const CPerson* pcLookup(EPerson n) { return cGetPersonElement()->pcGetPerson(n); }
    // The number and the temporary value, which the busiest sorts read, here; every other key
    // through nPersonValue, which gives the same for these two.
    static int32_t nValue(const CPerson* p, E_PERSONSORT key, int32_t position) {
        if (key != PERSONSORT_NUMBER && key != PERSONSORT_TMP_DATA) {
            return nPersonValue(p, key, position);
        }
        if (p == nullptr || p->pGetRecord() == nullptr) {
            return kNoValue;
        }
        const EPerson number = p->eGetNumber();
        return key == PERSONSORT_NUMBER ? number : nGetPersonTmpData(number);
    }
    static const char* strGetRuby(const CPerson* p) { return strGetPersonSortRuby(p); }
    // The keys whose values only read the officer, his items, rank and force and the tuning
    // parameters: his number, sex, abilities, loyalty, skills, soldiers, birth year and status, the
    // temporary values and the strategy's battle strength, staff and placement tests; and those that
    // read besides the sort's officer and district or the other officers: kin and favourite of the
    // sort's officer, of use to its district, holding an item, with children not of age.
    static constexpr bool bTakenOnce(E_PERSONSORT key) {
        switch (key) {
        case PERSONSORT_NUMBER:
        case PERSONSORT_SEX:
        case PERSONSORT_4PARAM_BG_MAX:
        case PERSONSORT_BURYOKU_CHIRYOKU_MAX:
        case PERSONSORT_TOUSOTSU:
        case PERSONSORT_CHIRYOKU:
        case PERSONSORT_SEIJI:
        case PERSONSORT_TOUSOTSU_BG:
        case PERSONSORT_CHUUSEI:
        case PERSONSORT_HAS_SKILL:
        case PERSONSORT_SHIKI_HEIRYOKU:
        case PERSONSORT_IS_SOVEREIGN:
        case PERSONSORT_BIRTH_YEAR:
        case PERSONSORT_TMP_DATA:
        case PERSONSORT_TMP_DATA2:
        case PERSONSORT_CHIRYOKU_REACHES_P313:
        case PERSONSORT_TOUSOTSU_CHIRYOKU_BG:
        case PERSONSORT_CHIRYOKU_SEIJI_BASE:
        case PERSONSORT_STAFF_CANDIDATE:
        case PERSONSORT_SENPOU_DECIDE:
        case PERSONSORT_SENTOURYOKU:
        case PERSONSORT_BLOOD_RELATION:
        case PERSONSORT_FAVORITE:
        case PERSONSORT_USEFULL_IN_REF_DISTRICT:
        case PERSONSORT_HAS_ITEM:
        case PERSONSORT_MITOUJOU_CHILDREN:
            return true;
        default:
            return false;
        }
    }
};

struct SUnitSortKind {
    using THandle = CUnitFormation;
    using EKey = E_UNITSORT;
    static constexpr bool kNameKey = true;
    static constexpr int32_t kNameKeyNumber = UNITSORT_NAME;
    static SUnitSortState& rState() { return rUnitSortState(); }
    static int32_t nValue(const CUnitFormation* u, E_UNITSORT key, int32_t position) {
        return nUnitValue(u, key, position);
    }
    static const char* strGetRuby(const CUnitFormation* u) { return strGetUnitSortRuby(u); }
};

// A plain kind: its handle, numbers, keys, record count, state, lookup and value function.
template <class THandleT, class ENumberT, class EKeyT, uint32_t Records, uint32_t Slots,
          TSortState<Slots>& (*State)(), const THandleT* (*Lookup)(ENumberT),
          int32_t (*Value)(const THandleT*, EKeyT)>
struct TPlainSortKind : SSortKindBase {
    using THandle = THandleT;
    using ENumber = ENumberT;
    using EKey = EKeyT;
    static constexpr uint32_t kRecords = Records;
    static TSortState<Slots>& rState() { return State(); }
    static const THandle* pcLookup(ENumber n) { return Lookup(n); }
    static int32_t nValue(const THandle* h, EKey key, int32_t /*position*/) { return Value(h, key); }
};

const CCity* pcLookupCity(ECity n);
const CHisaku* pcLookupHisaku(EHisaku n);
const CActionUnit* pcLookupActionUnit(EActionUnit n);
const CForce* pcLookupForce(EForce n);
const CForeignerForce* pcLookupForeignerForce(EForeignerForce n);
const CHeika* pcLookupHeika(EHeika n);
const CHouse* pcLookupHouse(EHouse n);
const CItem* pcLookupItem(EItem n);
const CRank* pcLookupRank(ERank n);
const CCityTech* pcLookupCityTech(ECityTech n);
const CCityTechEntity* pcLookupCityTechEntity(ECityTechEntity n);

using SCitySortKind =
    TPlainSortKind<CCity, ECity, E_CITYSORT, 40, CITYSORT_NUM, &rCitySortState, &pcLookupCity, &nCityValue>;
using SHisakuSortKind = TPlainSortKind<CHisaku, EHisaku, E_HISAKUSORT, 60, HISAKUSORT_NUM, &rHisakuSortState,
                                       &pcLookupHisaku, &nHisakuValue>;
struct SActionUnitSortKind
    : TPlainSortKind<CActionUnit, EActionUnit, E_ACTIONUNITSORT, 1300, ACTIONUNITSORT_NUM, &rActionUnitSortState,
                     &pcLookupActionUnit, &nActionUnitValue> {
    static void Prepare(const TSortEntry<CActionUnit, EActionUnit>* entries, uint32_t count) {
        RefreshActionUnitKanren(entries, count);
    }
};
using SForceSortKind = TPlainSortKind<CForce, EForce, E_FORCESORT, 40, FORCESORT_NUM, &rForceSortState,
                                      &pcLookupForce, &nForceValue>;
using SForeignerForceSortKind =
    TPlainSortKind<CForeignerForce, EForeignerForce, E_FOREIGNERFORCESORT, 6, FOREIGNERFORCESORT_NUM,
                   &rForeignerForceSortState, &pcLookupForeignerForce, &nForeignerForceValue>;
using SHeikaSortKind = TPlainSortKind<CHeika, EHeika, E_HEIKASORT, 18, HEIKASORT_NUM, &rHeikaSortState,
                                      &pcLookupHeika, &nHeikaValue>;
// Every building key only reads the building, its design, its force's plans, its work and the sort's
// reference and temporary values: all are taken once.
struct SHouseSortKind : TPlainSortKind<CHouse, EHouse, E_HOUSESORT, 480, HOUSESORT_NUM, &rHouseSortState,
                                       &pcLookupHouse, &nHouseValue> {
    static constexpr bool bTakenOnce(E_HOUSESORT /*key*/) { return true; }
};
using SItemSortKind =
    TPlainSortKind<CItem, EItem, E_ITEMSORT, 300, ITEMSORT_NUM, &rItemSortState, &pcLookupItem, &nItemValue>;
using SRankSortKind =
    TPlainSortKind<CRank, ERank, E_RANKSORT, 82, RANKSORT_NUM, &rRankSortState, &pcLookupRank, &nRankValue>;
using SCityTechSortKind = TPlainSortKind<CCityTech, ECityTech, E_CITYTECHSORT, 37, CITYTECHSORT_NUM,
                                         &rCityTechSortState, &pcLookupCityTech, &nCityTechValue>;
using SCityTechEntitySortKind =
    TPlainSortKind<CCityTechEntity, ECityTechEntity, E_CITYTECHENTITYSORT, 480, CITYTECHENTITYSORT_NUM,
                   &rCityTechEntitySortState, &pcLookupCityTechEntity, &nCityTechEntityValue>;

}  // namespace sort_func
