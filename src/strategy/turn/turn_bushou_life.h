// The settlement steps of the calendar's limit and of officers' lives: the time limit, officers
// entering the realm each January, and officers dying of age.
#pragma once

#include <cstdint>

// Whether the calendar has passed its limit in year: 350 or later, or -100..150.
bool IsJikangireYear(int32_t year);

// Ends the game (game over) with its announcement when the current year has passed the limit.
void TurnJikangire();

// In January: every officer 0..1,299 not yet appeared whose year has come enters the realm, joining
// a relative's force (the last spouse serving a force, else the father, the mother, else the closest
// sovereign of his blood), or, without one or in a virtual scenario, undiscovered. A relative whose
// city is neither a city 0..39 nor an existing foreign city 0..5 leaves him as he is. The player
// hears of those who join his force, and confirms each appointment.
void TurnBushouToujou();

// From the twelfth month on, unless lifespans are switched off: officers past their death year who
// are wounded or ill die by the chance of tuning parameter 444, sovereigns last, each death presented
// by who he was. Stops at once when a death ends the game.
void TurnBushouShibou();
