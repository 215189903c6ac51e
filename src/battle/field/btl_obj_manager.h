// The battle object manager: the objects placed on the battle map (least form until the subsystem
// exists: made at start-up, its construction and the calls start-up and shutdown make recorded).
#pragma once

namespace ovra {
class IMemoryAllocator;
}

class CBtlObjManager {
public:
    // Recorded: "CBtlObjManager::CBtlObjManager".
    CBtlObjManager();

    // Prepares the object manager once at start-up (recorded: "CBtlObjManager::Init").
    void Init();

    // Loads the battle objects the city view uses, from allocator, working in work (null: no work
    // area) / releases them. Least forms: record the call ("CBtlObjManager::PreLoadForCity": 1 when a
    // work area was given; "CBtlObjManager::UnLoadForCity").
    void PreLoadForCity(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work);
    void UnLoadForCity();
};

// The one battle object manager of the program, made by start-up; null until then.
extern CBtlObjManager* g_pBtlObjManager;
