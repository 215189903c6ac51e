// Army policy rules: officers able to sortie, attackable and targeted cities, the sortie tests, whether
// two forces touch, and the withdrawal of district plans that lost their ground.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The kind of a sortie.
enum ETypeShutsuzin : int32_t {
    SHUTSUZIN_SHUTSUJIN = 0,      // a sortie
    SHUTSUZIN_ENGUN = 1,          // reinforcing an attack
    SHUTSUZIN_GEIGEKI = 2,        // an interception
    SHUTSUZIN_GEIGEKI_ENGUN = 3,  // reinforcing an interception
    SHUTSUZIN_ALL_CITIES = 4,     // a sortie gathering officers from every city of the force
};

namespace quorfunc {

// Why a sortie test refused.
enum EAtackDenyReason : int32_t {
    ATACK_DENY_NO_DISTRICT = 0,   // the city has no district
    ATACK_DENY_NO_TARGET = 1,     // no attackable neighbour / no foreign army to meet
    ATACK_DENY_NO_PERSON = 2,     // no officer can go
    ATACK_DENY_FOOD = 3,          // the district has too little food
    ATACK_DENY_SOLDIER = 4,       // the city has too few soldiers
    ATACK_DENY_NOT_ENEMY = 5,     // not an enemy, or a main army already heads for the city
};

// The officers who can go out of city for a sortie of type (type 4: from every city of the force), in
// list order; types 1, 3 and 4 leave out officers who already acted this turn. Returns the count; 0
// for a missing city. out (null: only count) holds 1,500.
int32_t CalcShutsuzinKanouBushou(ETypeShutsuzin type, ECity city, EPerson* out);
// The neighbours of city, ascending, that are free of districts or held by an enemy of city's force,
// without those the force's armies already head for. out holds 40.
int32_t CalcAtackableCities(ECity city, ECity* out);
// The union, in the order of the force's cities, of their attackable cities. out holds 40.
int32_t CalcAtackableCities(EForce force, ECity* out);
// The cities, ascending, that the armies of city's force head for (city itself left out). out holds 40.
int32_t CalcTargetedCities(ECity city, ECity* out);
// Whether a sortie of type from city against force may start; on refusal reason holds why
// (EAtackDenyReason). unused is not read.
bool IsAtackable(ECity city, int32_t& reason, EForce force, ETypeShutsuzin type, int32_t unused);
// The food the least force (tuning parameter 31's soldiers) of force eats in a month on a sortie of
// type (at the interception rate for types 2 and 3): a district holding less refuses the sortie
// tests with reason 3.
int32_t nCalcShutsuzinLeastFood(EForce force, ETypeShutsuzin type);
// Whether a subjugation of foreign force ff from city may start; on refusal reason holds why.
// own is not read.
bool IsToubatsuAtackable(ECity city, int32_t& reason, EForeignerForce ff, ETypeShutsuzin type, EForce own);
// Whether some city of force a's districts has a neighbour held by force b.
bool IsRinsetsu(EForce a, EForce b);
// Withdraws the district plans that lost their ground after cities (the city list) changed hands or
// the diplomatic situation of the forces (the force list; empty: every force) changed. reason is the
// message number shown (0: 3 when the ground was lost); silent suppresses sound and narration.
void InitializeGundanHoushin(const ECity* cities, int32_t cityCount, const EForce* forces, int32_t forceCount,
                             int32_t reason, int32_t silent);

}  // namespace quorfunc
