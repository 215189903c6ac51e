// Which texture samplers a shader reads for which purpose: a colour grid and an alpha grid of
// 5 rows x 8 slots, with the number of texture-coordinate slots in use.
#pragma once
#include <cstdint>

namespace ovra {

class CTextureUsageTable {
public:
    static constexpr uint32_t kRows = 5;
    static constexpr uint32_t kSlots = 8;
    static constexpr uint32_t kNoSampler = 16;
    static constexpr uint32_t kNoCoordinate = 8;

    struct S_SLOT {
        uint32_t uiSampler;     // kNoSampler for none
        uint32_t uiCoordinate;  // kNoCoordinate for none
        uint32_t uiStage;       // written by the shader
        const char* pcName;
    };

    // Every slot of both grids empty, no coordinate slot, the empty flag set.
    void Reset();
    // Records a use: negative sampler or coordinate slots become none. A usage whose row lies
    // outside the grid is not recorded.
    void SetUsage(uint32_t usage, int32_t sampler, int32_t coordinate, const char* name);
    void SetAlphaUsage(uint32_t usage, int32_t sampler, int32_t coordinate, const char* name);

    // The slot of a usage (row (u >> 7)*4 + ((u >> 3) & 15), slot u mod 8); null outside the grid.
    S_SLOT* pGetSlot(uint32_t usage, bool alpha);
    const S_SLOT* pGetSlot(uint32_t usage, bool alpha) const
    {
        return const_cast<CTextureUsageTable*>(this)->pGetSlot(usage, alpha);
    }
    uint16_t usGetCoordinateCount() const { return m_usCoordinateCount; }
    bool isEmpty() const { return m_usEmpty != 0; }

private:
    void Record(uint32_t usage, bool alpha, int32_t sampler, int32_t coordinate, const char* name);

    S_SLOT m_aColour[kRows][kSlots];
    S_SLOT m_aAlpha[kRows][kSlots];
    uint16_t m_usCoordinateCount;
    uint16_t m_usEmpty;
};

}  // namespace ovra
