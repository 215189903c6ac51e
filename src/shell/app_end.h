// The program's orderly end (least body until the program entry exists): the exit flag that the
// frame pump and the platform services read, and AppNormalEnd, which sets it. The teardown and the
// end of the process come with the entry; until then AppNormalEnd only sets the flag and is counted.
#pragma once
#include <cstdint>

// Sets the exit flag; answers true. Safe from any thread.
bool AppNormalEnd();
// The exit flag: 1 once the program is ending.
int32_t isExitingGame();

// ---- the least body's journal, for tests ----
uint32_t uiGetAppNormalEndCount();
// Clears the flag and the count.
void ResetAppEnd();
