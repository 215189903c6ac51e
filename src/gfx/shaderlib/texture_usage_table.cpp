// The texture usage table: reset and the recording of colour and alpha uses.
#include "gfx/shaderlib/texture_usage_table.h"

#include <algorithm>

namespace ovra {

// Maps a texture usage number to the sampler and coordinate set that serve it, in separate grids
// for colour and alpha. Reset marks all slots unused, and the two setters fill them through
// Record.
void CTextureUsageTable::Reset()
{
    m_usCoordinateCount = 0;
    m_usEmpty = 1;
    for (auto* grid : {&m_aColour, &m_aAlpha}) {
        for (auto& row : *grid) {
            for (S_SLOT& slot : row) {
                slot.uiSampler = kNoSampler;
                slot.uiCoordinate = kNoCoordinate;
                slot.uiStage = 0;
            }
        }
    }
}

// Usage 128 falls in row 1 · 4 + 0 = 4. Null means the row is outside the grid; a slot that is
// returned may still be unused, so callers check its sampler or coordinate.
CTextureUsageTable::S_SLOT* CTextureUsageTable::pGetSlot(uint32_t usage, bool alpha)
{
    const uint32_t row = (usage >> 7) * 4u + ((usage >> 3) & 15u);
    if (row >= kRows) {
        return nullptr;
    }
    return alpha ? &m_aAlpha[row][usage % kSlots] : &m_aColour[row][usage % kSlots];
}

// The count is the highest coordinate index plus one: 2 gives 3, and a later 0 leaves it at 3. A
// coordinate of -1 adds nothing.
void CTextureUsageTable::Record(uint32_t usage, bool alpha, int32_t sampler, int32_t coordinate, const char* name)
{
    m_usCoordinateCount = static_cast<uint16_t>(std::max<int32_t>(m_usCoordinateCount, coordinate + 1));
    m_usEmpty = 0;
    if (S_SLOT* slot = pGetSlot(usage, alpha)) {
        slot->uiSampler = sampler < 0 ? kNoSampler : static_cast<uint32_t>(sampler);
        slot->uiCoordinate = coordinate < 0 ? kNoCoordinate : static_cast<uint32_t>(coordinate);
        slot->pcName = name;
    }
}

void CTextureUsageTable::SetUsage(uint32_t usage, int32_t sampler, int32_t coordinate, const char* name)
{
    Record(usage, false, sampler, coordinate, name);
}

void CTextureUsageTable::SetAlphaUsage(uint32_t usage, int32_t sampler, int32_t coordinate, const char* name)
{
    Record(usage, true, sampler, coordinate, name);
}

}  // namespace ovra
