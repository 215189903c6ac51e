// The field objects' effects and their ring of fires.
#include "battle/field/btl_obj_fire.h"

#include "battle/field/btl_map_grid.h"
#include "battle/field/unit_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"

namespace btl_field {

namespace {

constexpr EGridType kEffectGrid = static_cast<EGridType>(3);

// A negative depth is raised to 0 before the cast, which would otherwise turn it into a huge
// unsigned value.
CEffectAnime* pcStart(int32_t kind, const CNPOINT& screen, int32_t depth)
{
    CEffectManager* effects = g_pEffectManager;
    return effects != nullptr ? effects->pcCreateEffect(static_cast<EEffect>(kind), screen,
                                                        static_cast<uint32_t>(depth > 0 ? depth : 0), 0, 0,
                                                        CEffectManager::BUFFER_AUTO)
                              : nullptr;
}

}  // namespace

CEffectAnime* pcCreateEffect(int32_t kind, const CNPOINT& position)
{
    CNPOINT screen;
    int32_t depth = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, position, kEffectGrid);
    return pcStart(kind, screen, depth);
}

CEffectAnime* pcCreateEffectAtScreen(int32_t kind, const CNPOINT& screen, int32_t depth)
{
    return pcStart(kind, screen, depth);
}

}  // namespace btl_field

void CBtlObjFire::Update(const CNPOINT& centre, bool underAttack, int32_t tick)
{
    // Starting from slot 0 the order is 0, 5, 4, 3, 2, 1. With ticks counted one by one, slot 0
    // matches at tick 0, slot 5 at 5, slot 4 at 14, and slot 0 again at 50, so the fires appear
    // staggered.
    if (tick % 10 == m_nSlot) {
        if (underAttack && m_apFire[m_nSlot] == nullptr) {
            const CNPOINT& offset = kOffsets[m_nSlot];
            m_apFire[m_nSlot] = btl_field::pcCreateEffect(kFireEffect, CNPOINT(centre.x + offset.x, centre.y + offset.y));
        }
        // The slot advances even when no fire was started, so the rotation keeps its pace while
        // the object is not attacked or the slot is taken.
        m_nSlot = (m_nSlot + 5) % kFireNum;
    }
    for (int32_t k = 0; k < kFireNum; ++k) {
        CEffectAnime* fire = m_apFire[k];
        if (fire == nullptr) {
            continue;
        }
        // Dropping an ended effect here frees its slot for a new fire on a later round.
        if (!fire->isActive()) {
            m_apFire[k] = nullptr;
            continue;
        }
        CNPOINT screen;
        CUnitManager::MilliMeterToScreen(&screen, CNPOINT(centre.x + kOffsets[k].x, centre.y + kOffsets[k].y));
        fire->SetCenterPos(screen);
    }
}

void CBtlObjFire::EndAll()
{
    for (CEffectAnime*& fire : m_apFire) {
        if (fire != nullptr) {
            // Clearing the pointer makes a repeated call harmless, including the one from the
            // destructor.
            fire->Inactive();
            fire = nullptr;
        }
    }
}
