// The making of a foreign army where its tribe comes out: the number of its units, its commanders
// (the tribe's own officers, willing free officers nearby, the tribe's stand-by commanders), the
// soldiers of each unit and the army's reserves by the years played and the strength of the city.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// Makes foreign force ff's army in city; nothing is made when a party is missing or no commander is
// found while more than one unit is wanted. Returns 0 in every case.
int32_t ForeignerMakeGunzeiProcess(EForeignerForce ff, ECity city);
// The number of units, the leader's included: 1 without the city or its force.
int32_t ForeignerMakeGunzeiProcess_CalcButaiNum(ECity city);
// Up to wanted commanders besides the leader into out (room for wanted entries); their number.
int32_t ForeignerMakeGunzeiProcess_ChoicePerson(EForeignerForce ff, ECity city, int32_t wanted, EPerson* out);
// The soldiers of officer's unit; 1 without the officer.
int32_t ForeignerMakeGunzeiProcess_CalcSoldier(EForeignerForce ff, ECity city, EPerson officer);
// The army's reserves; 1 without the city.
int32_t ForeignerMakeGunzeiProcess_CalcYobihei(EForeignerForce ff, ECity city);
// The city's force is weak, the city is strong, the city is of middle strength.
bool ForeignerMakeGunzeiProcess_ChechLesser(ECity city);
bool ForeignerMakeGunzeiProcess_ChechStronger(ECity city);
bool ForeignerMakeGunzeiProcess_CheckMiddle(ECity city);

// Shuffles the n entries of list by 2n swaps, swap i exchanging the entries at
// RandI(n - 1, ff, city, i, 0) and RandI(n - 1, ff, city, i + n, 0).
void ForeignerShufflePersons(EPerson* list, int32_t n, int32_t ff, int32_t city);
