// The pool of focus nodes of the battle map's focusable objects (least form until the subsystem
// exists: made at start-up, its construction recorded).
#pragma once

class CFocusableObjNodePool {
public:
    // Recorded: "CFocusableObjNodePool::CFocusableObjNodePool".
    CFocusableObjNodePool();
};

// The one focus node pool of the program, made by start-up; null until then.
extern CFocusableObjNodePool* g_pFocusableObjNodePool;
