// The unit manager: its recorded construction, its units and sight masks, the vector helpers, and the
// global pointer.
#include "battle/field/unit_manager.h"

#include <cstdlib>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

CUnitManager* g_pUnitManager = nullptr;

CUnitManager::CUnitManager() { g_StandInJournal.Record("CUnitManager::CUnitManager"); }

uint32_t CUnitManager::dwGetSeenMask(int32_t side) const { return side == 0 || side == 1 ? m_adwSeenMask[side] : 0; }

void CUnitManager::SetSeenMask(int32_t side, uint32_t mask)
{
    if (side == 0 || side == 1) {
        m_adwSeenMask[side] = mask;
    }
}

CUnitFormation* CUnitManager::pcGetUnit(int32_t id) const { return id >= 0 && id < kUnitNum ? m_apUnits[id] : nullptr; }

void CUnitManager::SetUnit(int32_t id, CUnitFormation* unit)
{
    if (id >= 0 && id < kUnitNum) {
        m_apUnits[id] = unit;
    }
}

bool CUnitManager::bIsVisibleFromViewSide(int32_t id) const
{
    return id >= 0 && id < kUnitNum && (m_dwVisibleFromViewSide >> id & 1u) != 0;
}

int32_t CUnitManager::nPointNorm(const CNPOINT& vector)
{
    constexpr int64_t kHalvingLimit = 32767;
    int64_t x = std::llabs(vector.x);
    int64_t y = std::llabs(vector.y);
    int32_t halvings = 0;
    while (x >= kHalvingLimit || y >= kHalvingLimit) {
        x >>= 1;
        y >>= 1;
        ++halvings;
    }
    return static_cast<int32_t>(int64_t{quorfunc::SqrtI(static_cast<int32_t>(x * x + y * y))} << halvings);
}

int32_t CUnitManager::nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length)
{
    return nPointScale(out, vector, length, nPointNorm(vector));
}

int32_t CUnitManager::nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length, int32_t divisor)
{
    if (divisor == 0) {
        *out = vector;
        return divisor;
    }
    *out = CNPOINT(static_cast<int32_t>(int64_t{vector.x} * length / divisor),
                   static_cast<int32_t>(int64_t{vector.y} * length / divisor));
    return divisor;
}

void CUnitManager::MilliMeterToScreen(CNPOINT* out, const CNPOINT& position)
{
    int32_t depth = 0;
    MilliMeterToScreenWithZAlpha(out, &depth, position, static_cast<EGridType>(2));
}

void CUnitManager::MilliMeterToScreenWithZAlpha(CNPOINT* out, int32_t* depth, const CNPOINT& position,
                                                EGridType type)
{
    *out = CNPOINT();
    *depth = 0;
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return;
    }
    map->MeterToMapBmpWithZAlpha(map->eGetZoomMode(), out, depth, CNPOINT(position.x >> 10, position.y >> 10), type);
    out->x += map->ptGetScreenOffset().x;
    out->y += map->ptGetScreenOffset().y;
}

void CUnitManager::ScreenToMilliMeter(CNPOINT* out, const CNPOINT& screen)
{
    *out = CNPOINT();
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return;
    }
    CNPOINT metres;
    map->MapBmpToMeter(map->eGetZoomMode(), &metres,
                       CNPOINT(screen.x - map->ptGetScreenOffset().x, screen.y - map->ptGetScreenOffset().y));
    *out = CNPOINT(metres.x << 10, metres.y << 10);
}
