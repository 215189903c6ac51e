// The strategy screens' one-time initialisation at start-up.
#pragma once

// Prepares the strategy screens once, at start-up. Least form until the strategy screens' turn
// engine exists: records the call ("TacsInit").
void TacsInit();
