// The battle presentations' manager: the staged sequences and duels of a battle (least form until
// the subsystem exists: made at start-up, its construction recorded).
#pragma once

class CBtlDirectionManager {
public:
    // Recorded: "CBtlDirectionManager::CBtlDirectionManager".
    CBtlDirectionManager();
};

// The one battle presentation manager of the program, made by start-up; null until then.
extern CBtlDirectionManager* g_pBtlDirectionManager;
