// What the field objects show and play: effects started at a battle position (recorded for the tests'
// transcripts, then handed to the effect manager), and the ring of six fires that burns around a gate
// or a headquarters while it is under attack.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CEffectAnime;

namespace btl_field {

// Starts effect kind at the screen point and depth of a battle position (grid type 3). Null when the
// effect manager is missing or starts nothing.
CEffectAnime* pcCreateEffect(int32_t kind, const CNPOINT& position);
// Starts effect kind at a screen point with a depth.
CEffectAnime* pcCreateEffectAtScreen(int32_t kind, const CNPOINT& screen, int32_t depth);

}  // namespace btl_field

class CBtlObjFire {
public:
    static constexpr int32_t kFireNum = 6;
    // The fire effect, and the fires' places around the centre (millimetres).
    static constexpr int32_t kFireEffect = 16;
    static constexpr CNPOINT kOffsets[kFireNum] = {{61440, 40960},   {61440, -40960},  {-40960, 61440},
                                                   {-40960, -61440}, {-61440, -81920}, {-61440, 61440}};

    CBtlObjFire() = default;
    ~CBtlObjFire() { EndAll(); }
    CBtlObjFire(const CBtlObjFire&) = delete;
    CBtlObjFire& operator=(const CBtlObjFire&) = delete;

    // The tick's fire: when tick mod 10 is the next slot, a fire starts in that slot if the object is
    // under attack and the slot is free, and the next slot becomes (slot + 5) mod 6; fires that ended
    // are released and the others follow the centre on the screen.
    void Update(const CNPOINT& centre, bool underAttack, int32_t tick);
    // Ends every fire held.
    void EndAll();
    int32_t nGetSlot() const { return m_nSlot; }
    CEffectAnime* pcGetFire(int32_t k) const { return k >= 0 && k < kFireNum ? m_apFire[k] : nullptr; }

private:
    CEffectAnime* m_apFire[kFireNum] = {};
    int32_t m_nSlot = 0;
};
