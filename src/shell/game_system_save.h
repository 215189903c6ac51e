// Saving the system data when the settings changed, and loading it (own file, else the base
// edition's, else the defaults) with the settings applied to sound and screen.
#pragma once

#include <cstdint>

// Saves the system data when the settings block differs from its last-saved copy; nothing otherwise.
// Holds one HOME-menu lock throughout. Unless silent is nonzero or the loading screen is up, narrates
// the save and, on a failed write, says so and keeps the old copy, so the next call tries again.
void GameSystemSave(int32_t silent);
// Loads the system data, falling back to the base edition's; true when one was read. Applies the
// volumes, the output ratio and the battle-direction settings, and makes the loaded settings the
// last-saved copy. False, the settings untouched, when neither is read or there is no service.
bool bGameSystemLoad();
