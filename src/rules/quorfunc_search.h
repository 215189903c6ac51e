// Searches (quorfunc): the cities and items a search reaches, the chances of finding an item or a
// hidden officer, the items a force may bestow and the area a district looks for talent in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CDistrict;
class CPerson;

namespace quorfunc {

// Room the lists need.
inline constexpr int32_t kTansakuTargetCityMax = 7;
inline constexpr int32_t kTansakuTargetItemMax = 300;
inline constexpr int32_t kJuyoItemMax = 300;

// The search target cities of c: c itself, and with wide the neighbours held by c's force or by
// none. Returns the count (1 for a missing c).
int32_t nGetTansakuTargetCityArray(ECity* out, ECity c, int32_t wide);
// The valid, unowned items of status 0 lying in those cities, in number order; returns the count.
int32_t nGetTansakuTargetItemArray(EItem* out, ECity c, int32_t wide);
// The chance, 0..100, that the officer finds the item (0 for a missing officer or item).
int32_t CalcItemHakkenRate(const CPerson* officer, EItem item);
// The chance, 0..100, that the officer finds a hidden officer at a search level (0 for null).
int32_t nGetPersonFind(const CPerson* officer, int32_t level);
// The items force f may bestow (its items other than the imperial seal), in number order; returns
// the count.
int32_t nGetJuyoItemKouhoArray(EForce f, EItem* out);
// flags[0..39]: 1 for every city district d can look for talent in, else 0.
void CalcCityList(CDistrict* d, int32_t* flags);

}  // namespace quorfunc
