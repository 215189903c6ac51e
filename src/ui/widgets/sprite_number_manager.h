// The sprite-number manager: the numbers drawn as sprites over the battle and strategy screens (least
// body: keeps whether it is initialised).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CSpriteNumberManager {
public:
    CSpriteNumberManager();

    // Sets the manager up with allocator; true.
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    void Terminate();
    bool isInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

// The one sprite-number manager, made by the start-up; null before.
extern CSpriteNumberManager* g_pSpriteNumberManager;
