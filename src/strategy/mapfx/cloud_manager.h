// The cloud manager: the clouds drifting over the strategy map (least form until the subsystem
// exists: made at start-up, its construction recorded).
#pragma once

class CCloudManager {
public:
    // Recorded: "CCloudManager::CCloudManager".
    CCloudManager();
};

// The one cloud manager of the program, made by start-up; null until then.
extern CCloudManager* g_pCloudManager;
