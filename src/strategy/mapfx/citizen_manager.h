// The citizen manager: the townsfolk walking a city's own map in the city view (least form until the
// map presentation exists: made at start-up; the town's making, clicks and ending recorded and its
// frames counted).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CHouse;
struct EVENT_DATA;
namespace ovra {
class IMemoryAllocator;
}

class CCitizenManager {
public:
    // Recorded: "CCitizenManager::CCitizenManager".
    CCitizenManager();
    // Makes the town of a city with its houses (recorded: "CCitizenManager::bCreate", city, slot
    // count); false when a scripted failure is taken.
    bool bCreate(ECity city, CHouse* const* houses, int32_t slotNum, ovra::IMemoryAllocator* allocator);
    // Moves the town one frame (counted).
    void Update();
    // A left click the city view did not take for a house (recorded: "CCitizenManager::OnMouseLeftUp").
    void OnMouseLeftUp(EVENT_DATA* event);
    // Ends the town (recorded: "CCitizenManager::Destroy"); nothing when none was made.
    void Destroy();

    bool isCreated() const { return m_bCreated; }
    int32_t nGetUpdateCount() const { return m_nUpdates; }

private:
    bool m_bCreated = false;
    int32_t m_nUpdates = 0;
};

// The one citizen manager of the program, made by start-up; null until then.
extern CCitizenManager* g_pCitizenManager;
