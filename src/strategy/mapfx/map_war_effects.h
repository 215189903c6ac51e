// The clash shown on the strategy map while a battle runs as a map war: both commanders with their
// strengths, refreshed as the battle's ticks run. Least form until the map presentation exists (the
// map presentation piece replaces it): it checks its officers, counts its updates and draws nothing.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CField;
namespace ovra {
class IMemoryAllocator;
}

class CMapWarEffects {
public:
    CMapWarEffects() = default;

    // The clash of commander 0 (strength 0) against commander 1 on stage, seen from side (0, 1, -1
    // neither). Recorded ("CMapWarEffects::bCreate": commander 0, commander 1, stage, side); false when
    // either officer does not exist. Switches the asynchronous reading off (SetAsyncRead(0)).
    bool bCreate(EPerson commander0, int32_t strength0, int32_t reserved0, EPerson commander1, int32_t strength1,
                 int32_t reserved1, int32_t stage, int32_t side, CField* parent, int32_t priority,
                 ovra::IMemoryAllocator* allocator);
    // One refresh with the winner (-1 none yet) and the troops of both sides in two shares each;
    // false once a winner is shown (the clash has finished).
    bool bUpdate(int32_t winner, int32_t side0Even, int32_t side0Odd, int32_t side1Even, int32_t side1Odd);
    // Recorded ("CMapWarEffects::Destroy": updates counted).
    void Destroy();
    bool isCreated() const { return m_bCreated; }
    uint32_t uiGetUpdateCount() const { return m_uiUpdates; }

    // The end reason the end tests store for a map war (-1 none; shown when below 7).
    int32_t nEndReason = -1;

private:
    bool m_bCreated = false;
    uint32_t m_uiUpdates = 0;
};
