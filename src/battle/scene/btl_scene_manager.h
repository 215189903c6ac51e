// The battle scene manager: runs a battle scene from its start to its result (least form until the
// subsystem exists: made at start-up, its construction recorded).
#pragma once

class CBtlSceneManager {
public:
    // Recorded: "CBtlSceneManager::CBtlSceneManager".
    CBtlSceneManager();

    // The set-up record of one battle (btl_init_param.h).
    struct SInitParam;
};

// The one battle scene manager of the program, made by start-up; null until then.
extern CBtlSceneManager* g_pBtlSceneManager;
