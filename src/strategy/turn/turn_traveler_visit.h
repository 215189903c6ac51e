// Travellers visiting the player's cities.
#pragma once

// Once a month: a traveller may visit a city of the player's force. Least form until it is built:
// records the call ("TurnTravelerVisit") and changes nothing.
void TurnTravelerVisit();
