// The battle camera manager: the view onto the battle map (least form until the subsystem exists:
// made at start-up, its construction recorded).
#pragma once

class CBtlCameraManager {
public:
    // Recorded: "CBtlCameraManager::CBtlCameraManager".
    CBtlCameraManager();
};

// The one battle camera manager of the program, made by start-up; null until then.
extern CBtlCameraManager* g_pBtlCameraManager;
