// A unit's queue of effect animations: the effects shown at the unit play one after another, centred
// on it, and are hidden while the viewing side cannot see it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CEffectAnime;
class CUnitFormation;

class CEffectAnimeQueue {
public:
    static constexpr int32_t kRingNum = 128;

    CEffectAnimeQueue() = default;
    ~CEffectAnimeQueue() { Clean(); }
    CEffectAnimeQueue(const CEffectAnimeQueue&) = delete;
    CEffectAnimeQueue& operator=(const CEffectAnimeQueue&) = delete;

    // The unit whose visibility hides the effects (null: always shown).
    void SetOwner(const CUnitFormation* owner) { m_pOwner = owner; }
    // Queues an effect: restarted, hidden until its turn (a null one is ignored).
    void Enqueue(CEffectAnime* effect);
    // One drawn frame at the owner's position: the next effect starts when none plays; the one playing
    // is centred on pos and advanced, and deactivated once it has finished.
    void Update(const CNPOINT& pos, uint32_t frameTime);
    // Deactivates the effect playing and every queued one; empty.
    void Clean();

    CEffectAnime* pcGetCurrent() const { return m_pCurrent; }
    int32_t nGetPending() const
    {
        return m_nWrite == m_nRead && m_apRing[m_nRead] != nullptr ? kRingNum
                                                                    : (m_nWrite - m_nRead + kRingNum) % kRingNum;
    }

private:
    CEffectAnime* m_pCurrent = nullptr;
    CEffectAnime* m_apRing[kRingNum] = {};
    int32_t m_nRead = 0;
    int32_t m_nWrite = 0;
    const CUnitFormation* m_pOwner = nullptr;
};
