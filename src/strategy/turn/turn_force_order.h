// The rebuild of the force order: the order in which the forces act in a month.
#pragma once

// Rebuilds the game data's force order from the forces that exist: forces whose ruler is gone drop
// out (later positions move forward), then every existing force not listed yet is appended in
// ascending force number. Afterwards the listed forces form one run from position 0 and the rest
// of the 40 positions hold -1 (empty positions and numbers that name no force are left as they were).
void TurnDecideForceOrder();
