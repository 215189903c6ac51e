// The battle object manager: the objects placed on the battle map (least form until the subsystem
// exists: made at start-up, its construction and the calls start-up and shutdown make recorded).
#pragma once

class CBtlObjManager {
public:
    // Recorded: "CBtlObjManager::CBtlObjManager".
    CBtlObjManager();

    // Prepares the object manager once at start-up (recorded: "CBtlObjManager::Init").
    void Init();
};

// The one battle object manager of the program, made by start-up; null until then.
extern CBtlObjManager* g_pBtlObjManager;
