// The birds flying over a city's own map in the city view (least form until the map presentation
// exists: the making and ending recorded, the map position of each frame kept).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

namespace ovra {
class IMemoryAllocator;
}

class CBirdManager {
public:
    // The birds a city map has.
    static constexpr int32_t kBirdNum = 15;

    // Makes the birds (recorded: "CBirdManager::bCreate"); false when a scripted failure is taken.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Moves the birds one frame over the map seen from a position; the position is kept.
    void Update(const CNPOINT& mapPos);
    // Ends the birds (recorded: "CBirdManager::Destroy"); nothing when they were not made.
    void Destroy();

    bool isCreated() const { return m_bCreated; }
    const CNPOINT& ptGetMapPos() const { return m_ptMapPos; }

private:
    bool m_bCreated = false;
    CNPOINT m_ptMapPos;
};
