// The city placement shuffle of the new game's sovereign selection: a table that gives each destination
// city the source city whose holdings it receives, fully determined by the shuffle number (the n-th
// shuffle of a scenario always gives the same table), and the two constant tables of priority cities
// and remaining order it is drawn from.
#pragma once

#include <cstdint>

namespace city_shuffle {

inline constexpr int32_t kCityNum = 40;
// The largest force that can take the priority cities.
inline constexpr int32_t kPriorityMax = 20;

// Entry k of the priority cities for a first block of m cities (k itself for m outside 1..20).
int32_t nGetSaiyuusenCity(int32_t m, int32_t k);
// Entry k of the remaining order after m priority cities (k itself for m outside 1..20).
int32_t nGetNokoriCity(int32_t m, int32_t k);

}  // namespace city_shuffle

// The placement and its number: number 0 with the identity table is the scenario's own placement.
class CCityShuffle {
public:
    CCityShuffle() { Initialize(); }

    // Number 0 and the identity table.
    void Initialize();
    // The next shuffle of the loaded scenario: the number raised by one and the game's shared random
    // generator seeded with it. The table is always a permutation of the cities.
    void Shuffle();
    // Shuffle number n made again (n - 1, then one shuffle); the identity for n of 0 or less.
    void Restore(int32_t number);

    int32_t nGetNumber() const { return m_nNumber; }
    const int32_t* pcGetTable() const { return m_anTable; }
    // The owner each destination city shows: the owner of its source city (-1 for none).
    void GetShownOwners(int32_t (&owners)[city_shuffle::kCityNum]) const;

private:
    int32_t m_anTable[city_shuffle::kCityNum] = {};
    int32_t m_nNumber = 0;
};
