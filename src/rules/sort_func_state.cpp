// The sort family's static state: each kind's last keys, the temporary value tables, the action-unit
// relation table and the reference objects that callers set.
#include <cstdint>

#include "rules/sort_func_frame.h"

namespace sort_func {

namespace {

// These objects last for the whole program and are handed out by reference below, so what a sort
// leaves in one stays readable until it is written again. Sorts of the same kind share one object.
SPersonSortState s_PersonState;
TSortState<CITYSORT_NUM> s_CityState;
TSortState<HISAKUSORT_NUM> s_HisakuState;
TSortState<ACTIONUNITSORT_NUM> s_ActionUnitState;
TSortState<FORCESORT_NUM> s_ForceState;
TSortState<FOREIGNERFORCESORT_NUM> s_ForeignerForceState;
TSortState<HEIKASORT_NUM> s_HeikaState;
TSortState<HOUSESORT_NUM> s_HouseState;
TSortState<ITEMSORT_NUM> s_ItemState;
TSortState<RANKSORT_NUM> s_RankState;
TSortState<CITYTECHSORT_NUM> s_CityTechState;
TSortState<CITYTECHENTITYSORT_NUM> s_CityTechEntityState;
SUnitSortState s_UnitState;

// A kind's temporary values by record number, zero at start; never cleared.
template <uint32_t N>
struct TTmpTable {
    int32_t an[N]{};

    void Set(int32_t number, int32_t value) {
        // The cast turns a negative number into a huge one, so a single comparison rejects both
        // ends: with N = 40, -1 becomes 4294967295 and is dropped silently, as is 40, while 39 is
        // stored.
        if (static_cast<uint32_t>(number) < N) {
            an[number] = value;
        }
    }
    // An unset record, a stored 0 and a number outside the table all read 0, so a caller cannot
    // tell them apart.
    int32_t nGet(int32_t number) const { return static_cast<uint32_t>(number) < N ? an[number] : 0; }
    void Clear() {
        for (int32_t& value : an) {
            value = 0;
        }
    }
};

TTmpTable<1500> s_PersonTmp;
// This ties the table's literal size to the officer count at compile time. The second officer
// table has no such check, so its size must be changed along with this one.
static_assert(sizeof(s_PersonTmp.an) / sizeof(int32_t) == CPerson::kPersonNum, "one value per officer");
TTmpTable<1500> s_PersonTmp2;
TTmpTable<40> s_CityTmp;
TTmpTable<40> s_ForceTmp;
TTmpTable<40> s_ForceTmp2;
TTmpTable<6> s_ForeignerForceTmp;
TTmpTable<6> s_ForeignerForceTmp2;
TTmpTable<480> s_HouseTmp;
TTmpTable<480> s_HouseTmp2;
TTmpTable<60> s_HisakuTmp;

// The relation values of the last action-unit sort's units.
uint16_t s_ausActionUnitKanren[1300];

// Slots is deduced from the state passed in, so the bound follows that state's own size. A
// negative position wraps to a large unsigned value and gives -1 too.
template <uint32_t Slots>
int32_t nKeyArgAt(const TSortState<Slots>& state, int32_t position) {
    return static_cast<uint32_t>(position) < Slots ? state.aKeyArg[position] : -1;
}

}  // namespace

// Callers write these variables directly. They are plain pointers that nothing here frees, so an
// object set here must outlive the sorts that read it.
CCity* pcSortRefCity = nullptr;
CForce* pcSortRefForce = nullptr;
CDistrict* pcSortRefDistrict = nullptr;
CTechnology* pcSortRefTechnology = nullptr;
int32_t (*pfnSortPersonHook)(const void* person) = nullptr;
// -1 lies outside the officer tables, whereas 0 is a number they accept.
EPerson eSortRefPerson = static_cast<EPerson>(-1);
CPerson* pcSortTmpPerson = nullptr;

SPersonSortState& rPersonSortState() { return s_PersonState; }
TSortState<CITYSORT_NUM>& rCitySortState() { return s_CityState; }
TSortState<HISAKUSORT_NUM>& rHisakuSortState() { return s_HisakuState; }
TSortState<ACTIONUNITSORT_NUM>& rActionUnitSortState() { return s_ActionUnitState; }
TSortState<FORCESORT_NUM>& rForceSortState() { return s_ForceState; }
TSortState<FOREIGNERFORCESORT_NUM>& rForeignerForceSortState() { return s_ForeignerForceState; }
TSortState<HEIKASORT_NUM>& rHeikaSortState() { return s_HeikaState; }
TSortState<HOUSESORT_NUM>& rHouseSortState() { return s_HouseState; }
TSortState<ITEMSORT_NUM>& rItemSortState() { return s_ItemState; }
TSortState<RANKSORT_NUM>& rRankSortState() { return s_RankState; }
TSortState<CITYTECHSORT_NUM>& rCityTechSortState() { return s_CityTechState; }
TSortState<CITYTECHENTITYSORT_NUM>& rCityTechEntitySortState() { return s_CityTechEntityState; }
SUnitSortState& rUnitSortState() { return s_UnitState; }

void SetPersonTmpData(EPerson person, int32_t value) { s_PersonTmp.Set(person, value); }
void SetPersonTmpData2(EPerson person, int32_t value) { s_PersonTmp2.Set(person, value); }
// Empties the first officer table only. Values in the second one and in the other kinds' tables
// stay until overwritten, so a record not set again keeps its value from an earlier use.
void ClearPersonTmpData() { s_PersonTmp.Clear(); }
void SetCityTmpData(ECity city, int32_t value) { s_CityTmp.Set(city, value); }
void SetForceTmpData(EForce force, int32_t value) { s_ForceTmp.Set(force, value); }
void SetForceTmpData2(EForce force, int32_t value) { s_ForceTmp2.Set(force, value); }
void SetForeignerForceTmpData(EForeignerForce force, int32_t value) { s_ForeignerForceTmp.Set(force, value); }
void SetForeignerForceTmpData2(EForeignerForce force, int32_t value) { s_ForeignerForceTmp2.Set(force, value); }
void SetHouseTmpData(EHouse house, int32_t value) { s_HouseTmp.Set(house, value); }
void SetHouseTmpData2(EHouse house, int32_t value) { s_HouseTmp2.Set(house, value); }
void SetHisakuTmpData(EHisaku hisaku, int32_t value) { s_HisakuTmp.Set(hisaku, value); }
// Stores the pointer without copying the officer; null puts back the initial state.
void SetTmpPerson(CPerson* person) { pcSortTmpPerson = person; }

int32_t nGetPersonTmpData(EPerson person) { return s_PersonTmp.nGet(person); }
int32_t nGetPersonTmpData2(EPerson person) { return s_PersonTmp2.nGet(person); }
int32_t nGetCityTmpData(ECity city) { return s_CityTmp.nGet(city); }
int32_t nGetForceTmpData(EForce force) { return s_ForceTmp.nGet(force); }
int32_t nGetForceTmpData2(EForce force) { return s_ForceTmp2.nGet(force); }
int32_t nGetForeignerForceTmpData(EForeignerForce force) { return s_ForeignerForceTmp.nGet(force); }
int32_t nGetForeignerForceTmpData2(EForeignerForce force) { return s_ForeignerForceTmp2.nGet(force); }
int32_t nGetHouseTmpData(EHouse house) { return s_HouseTmp.nGet(house); }
int32_t nGetHouseTmpData2(EHouse house) { return s_HouseTmp2.nGet(house); }
int32_t nGetHisakuTmpData(EHisaku hisaku) { return s_HisakuTmp.nGet(hisaku); }

uint16_t usGetActionUnitKanren(EActionUnit unit) {
    // Also 0 for a unit that was not in the list of the last refresh.
    return static_cast<uint32_t>(unit) < 1300u ? s_ausActionUnitKanren[unit] : 0;
}

// Works out each listed unit's value once, so that comparisons can look it up by number. It must
// therefore run before the sort compares anything.
void RefreshActionUnitKanren(const TSortEntry<CActionUnit, EActionUnit>* entries, uint32_t count) {
    // The whole table is zeroed first, even when count is 0; otherwise units from an earlier list
    // would keep their old values.
    for (uint16_t& value : s_ausActionUnitKanren) {
        value = 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t number = static_cast<uint32_t>(entries[i].eNumber);
        // Entries without a handle or with a number outside the table are skipped and leave no
        // value behind.
        if (entries[i].pcHandle != nullptr && number < 1300u) {
            // Only the low 16 bits are kept: 65537 is stored as 1 and -1 as 65535, which changes
            // how such values rank.
            s_ausActionUnitKanren[number] = static_cast<uint16_t>(nCalcActionUnitKanren(entries[i].pcHandle));
        }
    }
}

int32_t nGetPersonKeyArg(int32_t position) { return nKeyArgAt(s_PersonState, position); }
int32_t nGetUnitKeyArg(int32_t position) { return nKeyArgAt(s_UnitState, position); }
// The stored integer is cast without a range check, so whatever the building sort's state holds
// comes back unchanged.
EHouse eGetHouseSortReference() { return static_cast<EHouse>(s_HouseState.nReference); }

}  // namespace sort_func
