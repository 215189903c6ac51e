// The battle view manager: the views of the battle screen (least form until the subsystem exists:
// made at start-up, its construction recorded).
#pragma once

class CBtlViewManager {
public:
    // Recorded: "CBtlViewManager::CBtlViewManager".
    CBtlViewManager();
};

// The one battle view manager of the program, made by start-up; null until then.
extern CBtlViewManager* g_pBtlViewManager;
