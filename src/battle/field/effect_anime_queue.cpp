// A unit's queue of effect animations: one plays at a time, in the order queued, at the unit and
// only while the viewing side sees it.
#include "battle/field/effect_anime_queue.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "ui/framework/effect_anime.h"

void CEffectAnimeQueue::Enqueue(CEffectAnime* effect)
{
    if (effect == nullptr) {
        return;
    }
    // A ring whose write slot still holds a pending effect is full: the new effect is let go rather
    // than overwriting one that would then never be stopped.
    if (m_apRing[m_nWrite] != nullptr) {
        effect->Inactive();
        return;
    }
    effect->ResetTime();
    effect->SetVisible(0);
    m_apRing[m_nWrite] = effect;
    m_nWrite = (m_nWrite + 1) % kRingNum;
}

void CEffectAnimeQueue::Update(const CNPOINT& pos, uint32_t frameTime)
{
    if (m_pCurrent == nullptr) {
        m_pCurrent = m_apRing[m_nRead];
        if (m_pCurrent == nullptr) {
            return;
        }
        m_apRing[m_nRead] = nullptr;
        m_nRead = (m_nRead + 1) % kRingNum;
    }
    m_pCurrent->SetCenterPos(pos);
    m_pCurrent->Update(static_cast<int32_t>(frameTime), CNPOINT());
    if (!m_pCurrent->isActive()) {
        m_pCurrent->Inactive();
        m_pCurrent = nullptr;
        return;
    }
    const bool seen = m_pOwner == nullptr ||
                      (g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_pOwner->nGetUnitID()));
    m_pCurrent->SetVisible(seen ? 1 : 0);
}

void CEffectAnimeQueue::Clean()
{
    if (m_pCurrent != nullptr) {
        m_pCurrent->Inactive();
        m_pCurrent = nullptr;
    }
    // The queued effects are the run of filled slots from the read slot on (the whole ring when full):
    // Enqueue fills only the write slot while empty, Update empties only the read slot.
    for (int32_t n = 0, at = m_nRead; n < kRingNum && m_apRing[at] != nullptr; ++n, at = (at + 1) % kRingNum) {
        m_apRing[at]->Inactive();
        m_apRing[at] = nullptr;
    }
    m_nRead = 0;
    m_nWrite = 0;
}
