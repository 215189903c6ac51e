// The animation manager: the city animations of the strategy screens (least body: keeps whether the
// city animations exist).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CQuorAnimeManager {
public:
    CQuorAnimeManager();

    // Makes the city animations from allocator; true.
    bool bCreateCity(ovra::IMemoryAllocator* allocator);
    // Releases the city animations.
    void Destroy();
    bool isCityCreated() const { return m_bCityCreated; }

private:
    bool m_bCityCreated = false;
};

// The one animation manager, made by the start-up; null before.
extern CQuorAnimeManager* g_pQuorAnimeManager;
