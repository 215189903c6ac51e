// The cloud manager: the clouds drifting over the strategy map and the title (least form until the
// subsystem exists: made at start-up, its construction and the clouds' making and ending recorded).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// The kinds of drifting clouds; the title's are 3.
enum ECloudType : int32_t {};

class CCloudManager {
public:
    // Recorded: "CCloudManager::CCloudManager".
    CCloudManager();
    // Makes the clouds of a type (recorded: "CCloudManager::bCreate", the type); false when a scripted
    // failure is taken.
    bool bCreate(ovra::IMemoryAllocator* allocator, ECloudType type);
    // Moves the clouds one frame at a view offset (nothing yet).
    void Update(int32_t dx, int32_t dy);
    // Ends the clouds (recorded: "CCloudManager::Destroy").
    void Destroy();
};

// The one cloud manager of the program, made by start-up; null until then.
extern CCloudManager* g_pCloudManager;
