// The battle decision manager: the computer side's decisions in battle (least form until the
// subsystem exists: made at start-up, its construction recorded).
#pragma once

class CBtlAlgoManager {
public:
    // Recorded: "CBtlAlgoManager::CBtlAlgoManager".
    CBtlAlgoManager();
};

// The one battle decision manager of the program, made by start-up; null until then.
extern CBtlAlgoManager* g_pBtlAlgoManager;
