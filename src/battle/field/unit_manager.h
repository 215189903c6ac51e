// The battle unit manager: the troop units of a battle (least form until the subsystem exists: made
// at start-up, its construction recorded).
#pragma once

class CUnitManager {
public:
    // Recorded: "CUnitManager::CUnitManager".
    CUnitManager();
};

// The one unit manager of the program, made by start-up; null until then.
extern CUnitManager* g_pUnitManager;
