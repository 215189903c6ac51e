// The middle-map selections a list run or the information window opens: the caller's rows brought to
// the map's rows of 40 records by index (6 foreign forces), the dialog run in the kind's mode, and the
// flags brought back to the caller's rows; the result is the caller's index of the first chosen row.
#include "strategy/commands/middle_map_select.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "ui/lists/sel_data.h"

namespace middle_map_select_cpp {

constexpr int32_t kMapRowMax = CMiddleMap::kCityNum;

// The record of index i of a kind; null past the table or for a missing record.
template <class TLookup>
void FillMapRows(CSelData (&map)[kMapRowMax], int32_t count, TLookup lookup)
{
    for (int32_t i = 0; i < count; ++i) {
        void* record = lookup(i);
        if (record == nullptr) {
            break;
        }
        map[i] = CSelData(record, 0, 0);
    }
}

// The caller's rows onto the map's rows at each object's own index. An index outside the map's rows
// names no map row: the caller's row is left out.
template <class TIndex>
void ListToMap(const CSelData* rows, uint32_t count, CSelData (&map)[kMapRowMax], int32_t mapCount, TIndex index)
{
    for (uint32_t r = 0; rows != nullptr && r < count && rows[r].pGetData() != nullptr; ++r) {
        const int32_t i = index(rows[r].pGetData());
        if (i < 0 || i >= mapCount) {
            continue;
        }
        map[i].SetSelectable(rows[r].isSelectable());
        map[i].SetSelected(rows[r].isSelected());
    }
}

template <class TIndex>
void MapToList(CSelData* rows, uint32_t count, const CSelData (&map)[kMapRowMax], int32_t mapCount, TIndex index)
{
    for (uint32_t r = 0; rows != nullptr && r < count && rows[r].pGetData() != nullptr; ++r) {
        const int32_t i = index(rows[r].pGetData());
        if (i < 0 || i >= mapCount) {
            continue;
        }
        rows[r].SetSelectable(map[i].isSelectable());
        rows[r].SetSelected(map[i].isSelected());
    }
}

// The caller's index of the first chosen row; count when none is.
int32_t nFirstSelected(const CSelData* rows, uint32_t count)
{
    for (uint32_t r = 0; rows != nullptr && r < count; ++r) {
        if (rows[r].isSelected()) {
            return static_cast<int32_t>(r);
        }
    }
    return static_cast<int32_t>(count);
}

// One pick entry: the map rows of the kind, the dialog, the flags back and the caller's index.
template <class TLookup, class TIndex>
int32_t nPick(EMiddleMapMode mode, int32_t mapCount, int32_t firstCity, TLookup lookup, TIndex index, CSelData* rows,
              uint32_t count, int32_t minimum, int32_t maximum, ELBMode lbMode, uint32_t style,
              ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b)
{
    CSelData map[kMapRowMax];
    for (CSelData& row : map) {
        row = CSelData(nullptr, 0, 0);
    }
    FillMapRows(map, mapCount, lookup);
    ListToMap(rows, count, map, mapCount, index);
    const SStrategyMiddleMapParam param =
        MakeMiddleMapParam(mode, map, mapCount, minimum, maximum, lbMode, style, firstCity);
    if (CStrategyMiddleMapCtrl::DoCommand(a, b, nullptr, param) == 0) {
        return -1;
    }
    MapToList(rows, count, map, mapCount, index);
    return nFirstSelected(rows, count);
}

}  // namespace middle_map_select_cpp

using namespace middle_map_select_cpp;

int32_t nSelectForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                  CView* /*parent*/, uint32_t style, ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                  ovra::IMemoryAllocator* b)
{
    if (a == nullptr) {
        return -1;
    }
    return nPick(
        MIDDLEMAP_FORCE, kMapRowMax, 14,
        [](int32_t i) -> void* { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(i)); },
        [](void* record) { return static_cast<int32_t>(static_cast<CForce*>(record)->eGetNumber()); }, rows, count,
        minimum, maximum, mode, style, a, b);
}

int32_t nSelectDistrictMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* /*parent*/, uint32_t style, ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                     ovra::IMemoryAllocator* b)
{
    if (a == nullptr || b == nullptr) {
        return -1;
    }
    return nPick(
        MIDDLEMAP_DISTRICT, kMapRowMax, 14,
        [](int32_t i) -> void* { return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(i)); },
        [](void* record) { return static_cast<int32_t>(static_cast<CDistrict*>(record)->eGetNumber()); }, rows, count,
        minimum, maximum, mode, style, a, b);
}

int32_t nSelectCityMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                 CView* /*parent*/, uint32_t style, ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                 ovra::IMemoryAllocator* b)
{
    if (a == nullptr) {
        return -1;
    }
    return nPick(
        MIDDLEMAP_CITY, kMapRowMax, 14,
        [](int32_t i) -> void* { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(i)); },
        [](void* record) { return static_cast<int32_t>(static_cast<CCity*>(record)->eGetNumber()); }, rows, count,
        minimum, maximum, mode, style, a, b);
}

int32_t nSelectForeignerForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum,
                                           ELBMode mode, CView* /*parent*/, uint32_t style, ECancel /*cancel*/,
                                           ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b)
{
    if (a == nullptr) {
        return -1;
    }
    return nPick(
        MIDDLEMAP_FOREIGNER, CMiddleMap::kForeignerNum, 0,
        [](int32_t i) -> void* {
            return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(i));
        },
        [](void* record) { return static_cast<int32_t>(static_cast<CForeignerForce*>(record)->eGetNumber()); }, rows,
        count, minimum, maximum, mode, style, a, b);
}

int32_t nShowDiplomacyMiddleMapBase(CSelData* rows, uint32_t count, int32_t minSel, int32_t maxSel, ELBMode mode,
                                    CView* /*parent*/, uint32_t style, ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                    ovra::IMemoryAllocator* b)
{
    if (a == nullptr) {
        return -1;
    }
    const SStrategyMiddleMapParam param =
        MakeMiddleMapParam(MIDDLEMAP_DIPLOMACY, rows, static_cast<int32_t>(count), minSel, maxSel, mode, style, 14);
    if (CStrategyMiddleMapCtrl::DoCommand(a, b, nullptr, param) == 0) {
        return -1;
    }
    return nFirstSelected(rows, count);
}

SStrategyMiddleMapParam MakeMiddleMapParam(EMiddleMapMode mode, CSelData* rows, int32_t count, int32_t minimum,
                                           int32_t maximum, ELBMode lbMode, uint32_t style, int32_t firstCity)
{
    SStrategyMiddleMapParam param;
    param.nPriority = static_cast<int32_t>(style);
    param.eMode = mode;
    param.pRows = rows;
    param.nRowNum = count;
    param.nMinSel = minimum;
    param.nMaxSel = maximum;
    param.eSelMode = lbMode;
    param.eStartCity = static_cast<ECity>(firstCity);
    return param;
}
