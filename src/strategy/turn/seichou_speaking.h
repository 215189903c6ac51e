// The officers' conversations in a city: each talk the player holds in one of his cities gives one
// spoken line to his ruler, by an officer at work in a facility, an unassigned officer or one of the
// city's resident characters; from the third talk on the residents speak of the secret plans and the
// ancient officers still to be found. Nothing in the realm changes; only the city's talk count.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CPerson;

// One talk in city, the talkCount-th of this pass of the game loop (a negative count speaks no
// line); raises the city's talk count and returns the city number held to 0..39.
ECity DoSeichouSpeaking(ECity city, int32_t talkCount);
// The worker of house tells listener about his work; nothing without house or worker.
void ShowBushouKaiwa(const CCity* city, const CPerson* listener, EHouse house);
// Resident speaks his line to listener; nothing for an officer who is not a resident.
void ShowJuuninKaiwa(const CCity* city, const CPerson* listener, EPerson resident);
// An unassigned officer who is able (best base ability at least 85 or their sum at least 320), or
// incompetent (best below 70 or sum below 220); false for null.
bool isMihaizokuYuunouBushou(const CPerson* person);
bool isMihaizokuMunouBushou(const CPerson* person);
