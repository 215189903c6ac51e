// The strategy screens' resources: loaded while the strategy game runs, released around battles and
// when the game loop ends.
#pragma once

#include <cstdint>

// Loads the strategy screens' resources once: the event manager's second allocator (a 256 KB block
// of the strategy screens' allocator), the city view's animations, the city view's battle objects
// (prepared in a 256 KB work area of that allocator, which goes back afterwards; without that block
// they are skipped and the error log says so), the UI-part groups, the screens' caches, the
// information balloon and the pointer cursor. Nothing while they are loaded. Each call is recorded
// ("LoadTacsParts": 1 when it loaded, 0 when they were loaded already), so that the game loop's
// order can be read.
void LoadTacsParts();
// Releases them in the opposite order; nothing while they are not loaded. With nobody watching (the
// no-player mode, nothing drawn) the UI-part groups keep their pictures for the next LoadTacsParts,
// which still reads their archives as a fresh load does; a load that is seen drops every kept
// picture first. Recorded likewise ("UnloadTacsParts": 1 when it released, 0 otherwise).
void UnloadTacsParts();
// Whether the resources are loaded.
bool isTacsPartsLoaded();
// Forgets the loaded flag without releasing anything (tests).
void ResetTacsParts();
