// The fallen city and its officers: the retreat city of a city taken with or without a battle, the
// officers serving there moved to it (or captured when there is none), and the transports escaping.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;

// The retreat city of the fallen city: among the cities its movement costs reach (cost above 0), the
// first by a stable sort on: the fallen city's district first, nearer first, more garrison soldiers
// first, the ruler's own city first, not cut off first, principal cities first, lower number first.
// -1 without a candidate or a city.
ECity AffterBattle_GetTaikyakuCity(CCity* city);

// The fallen city's officers: its prisoners released, its transports escaping to the retreat city,
// its serving officers' tasks stopped; those then standing in the city who command no unit of the
// battle's armies move to the retreat city, or without one become prisoners in the city (a captured
// ruler is recorded in entry 10 of the rulers and captors lists). captor: the force taking the city
// (may be null); armies: the battle's 20-entry list (may be null); the last four may each be null.
void AfterBattle_ProcessCityPerson(ECity retreat, CCity* city, CForce* captor, EGunzei* armies, int32_t withNotice,
                                   int32_t narrate, EPerson* capturedList, int32_t* capturedCount,
                                   EPerson* capturedRulers, EPerson* captors);

// The fallen city's transports and in-transport soldiers escape to destination (when it is no city,
// another city of the city's force, drawn); a district left with only this city merges into the
// destination's. Nothing without a city or district.
void EscapeYusouUnits(ECity destination, CCity* city);
