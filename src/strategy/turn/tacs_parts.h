// The strategy screens' resources: loaded while the strategy game runs, released around battles and
// when the game loop ends.
#pragma once

#include <cstdint>

// Loads the strategy screens' resources; nothing while they are loaded. Least form until the
// strategy screens are built: keeps the loaded flag and records every call ("LoadTacsParts": 1 when
// it loaded, 0 when they were loaded already).
void LoadTacsParts();
// Releases them; nothing while they are not loaded. Recorded likewise ("UnloadTacsParts": 1 when it
// released, 0 otherwise).
void UnloadTacsParts();
// Whether the resources are loaded.
bool isTacsPartsLoaded();
// Forgets the loaded flag (tests).
void ResetTacsParts();
