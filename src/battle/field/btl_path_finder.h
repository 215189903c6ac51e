// The battle path finder: routes over the battle path grid (least form until the subsystem exists:
// made at start-up, its construction recorded).
#pragma once

class CBtlPathFinder {
public:
    // Recorded: "CBtlPathFinder::CBtlPathFinder".
    CBtlPathFinder();
};

// The one battle path finder of the program, made by start-up; null until then.
extern CBtlPathFinder* g_pBtlPathFinder;
