// The foreign tribes' start of a game: the table of their appearance chances.
#pragma once

// Fills the foreign tribes' appearance table; called once by the strategy game loop before the first
// turn. Least form until the foreign tribes' turns are built: records the call
// ("ForeignerInitialise").
void ForeignerInitialise();
