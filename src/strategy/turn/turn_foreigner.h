// The settlement's hooks of the foreign tribes: the month's foreign-tribe step, the reset of the
// foreign armies' map effects, and the monthly security recovery of the cities held by forces.
#pragma once

// Resets the foreign armies' map effects, then runs the ten steps of the foreign tribes' month in
// their fixed order.
void TurnForeigner();

// Every foreign army 0..5 whose record exists loses its effect city (-1), and the force map, when
// there is one, takes the army's effect off.
void ClearForeignerEffect();

// Every city 0..39 held by an existing force regains its monthly security recovery, up to 1,000;
// cities without a force keep their security.
void TurnForeignerRecoverSecurity();
