// The citizen manager: the townsfolk walking the strategy map (least form until the subsystem
// exists: made at start-up, its construction recorded).
#pragma once

class CCitizenManager {
public:
    // Recorded: "CCitizenManager::CCitizenManager".
    CCitizenManager();
};

// The one citizen manager of the program, made by start-up; null until then.
extern CCitizenManager* g_pCitizenManager;
