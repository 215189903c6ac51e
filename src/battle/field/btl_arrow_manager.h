// The battle arrow manager: the movement and attack arrows drawn on the battle map (least form
// until the subsystem exists: made at start-up, its construction recorded).
#pragma once

class CBtlArrowManager {
public:
    // Recorded: "CBtlArrowManager::CBtlArrowManager".
    CBtlArrowManager();
};

// The one battle arrow manager of the program, made by start-up; null until then.
extern CBtlArrowManager* g_pBtlArrowManager;
