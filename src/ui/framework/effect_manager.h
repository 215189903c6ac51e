// The effect manager: the particle and sprite effects of the battles and the strategy screens (least
// body: keeps whether it is created and the scene it was set up for).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CEffectManager {
public:
    CEffectManager();

    // Creates the effect work memory from heap (the start-up's effect heap); false when it cannot.
    bool bCreate(ovra::IMemoryAllocator* heap);
    // Releases it.
    void Destroy();
    bool isCreated() const { return m_bCreated; }
    // Sets the effects up for scene; false when not created.
    bool bInitEffect4Scene(int32_t scene);
    int32_t nGetScene() const { return m_nScene; }

private:
    bool m_bCreated = false;
    ovra::IMemoryAllocator* m_pHeap = nullptr;
    int32_t m_nScene = -1;
};

// The one effect manager, made by the start-up; null before.
extern CEffectManager* g_pEffectManager;
