// The battle map manager: its recorded construction and calls, the global pointer, and the
// program-wide cell-depth table with its index rule.
#include "battle/field/btl_map_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlMapManager* g_pBtlMapManager = nullptr;

namespace {

int32_t s_anCellDepth[CBtlMapManager::kCellDepthNum] = {};

}  // namespace

CBtlMapManager::CBtlMapManager() { g_StandInJournal.Record("CBtlMapManager::CBtlMapManager"); }

void CBtlMapManager::Init(int32_t width, int32_t height)
{
    g_StandInJournal.Record("CBtlMapManager::Init", width, height);
    m_nScreenWidth = width;
    m_nScreenHeight = height;
}

void CBtlMapManager::Term()
{
    g_StandInJournal.Record("CBtlMapManager::Term");
    m_nScreenWidth = 0;
    m_nScreenHeight = 0;
}

int32_t (&CBtlMapManager::GetCellDepthTable())[kCellDepthNum] { return s_anCellDepth; }

int32_t CBtlMapManager::nGetCellDepthIndex(int32_t x, int32_t y)
{
    // Each coordinate may reach 256, so the sum can pass the table; 64 bits keep a negative or large
    // coordinate from wrapping back into it.
    const int64_t cx = x < kCellSide ? x : kCellSide;
    const int64_t cy = y < kCellSide ? y : kCellSide;
    const int64_t index = cx + static_cast<int64_t>(kCellSide) * cy;
    return index >= 0 && index < kCellDepthNum ? static_cast<int32_t>(index) : 0;
}

int32_t CBtlMapManager::nGetCellDepth(int32_t x, int32_t y) { return s_anCellDepth[nGetCellDepthIndex(x, y)]; }
