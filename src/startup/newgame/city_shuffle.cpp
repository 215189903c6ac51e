// The city placement shuffle: blocks of forces (and of ownerless cities) in random key order, the first
// block small enough placed on the priority cities, the others on the remaining order, and each force's
// cities, in the order of its districts, made the sources of its destinations.
#include "startup/newgame/city_shuffle.h"

#include "core/lowlib/int_math.h"
#include "rules/realm_lookup.h"

namespace city_shuffle {

namespace {

// The priority cities of m = 1..20, each row m long.
constexpr int8_t kPriority[kPriorityMax][kPriorityMax] = {
    {0},
    {0, 1},
    {0, 1, 2},
    {0, 1, 2, 3},
    {0, 1, 2, 3, 5},
    {0, 1, 2, 3, 6, 7},
    {0, 1, 2, 3, 6, 7, 5},
    {0, 1, 2, 3, 6, 7, 5, 4},
    {0, 1, 2, 3, 6, 7, 5, 4, 10},
    {0, 1, 2, 3, 6, 7, 5, 4, 10, 14},
    {0, 1, 2, 3, 6, 7, 5, 4, 10, 14, 8},
    {0, 1, 2, 3, 6, 7, 5, 4, 14, 15, 17, 16},
    {0, 1, 2, 3, 6, 7, 5, 4, 14, 15, 17, 16, 10},
    {0, 1, 2, 3, 6, 7, 5, 4, 14, 15, 17, 16, 10, 8},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38, 24},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38, 37, 39},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38, 37, 39, 24},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38, 37, 39, 24, 34},
    {0, 1, 2, 3, 6, 5, 4, 14, 15, 17, 16, 28, 35, 36, 38, 37, 39, 24, 34, 31},
};

// The remaining order of m = 1..20, each row 40 - m long.
constexpr int8_t kRemaining[kPriorityMax][kCityNum - 1] = {
    {17, 16, 15, 14, 24, 12, 11, 10, 4,  5,  2,  1,  3,  6,  7,  8,  9,  18, 13, 25,
     27, 19, 20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 14, 24, 12, 11, 10, 4,  5,  2,  3,  6,  7,  8,  9,  18, 13, 25,
     27, 19, 20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 11, 14, 5,  4,  3,  6,  7,  10, 9,  8,  18, 13, 25, 27,
     19, 20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 11, 14, 5,  4,  6,  7,  10, 9,  8,  18, 13, 25, 27,
     19, 20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 14, 11, 4,  6,  7,  10, 9,  8,  18, 13, 25, 27, 19,
     20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 14, 5,  4,  10, 11, 9,  8,  18, 13, 25, 27, 19,
     20, 21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 14, 11, 4,  10, 9,  8,  18, 13, 25, 27, 19, 20,
     21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 14, 11, 10, 9,  8,  18, 13, 25, 27, 19, 20,
     21, 22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 14, 11, 9,  8,  18, 13, 25, 27, 19, 20, 21,
     22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 11, 9,  8,  18, 13, 25, 27, 19, 20, 21,
     22, 23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {17, 16, 15, 24, 12, 11, 9,  18, 13, 25, 27, 19, 20, 21, 22,
     23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {24, 12, 11, 10, 9,  8,  18, 13, 25, 27, 19, 20, 21, 22,
     23, 30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {24, 12, 11, 9,  8,  18, 13, 25, 27, 19, 20, 21, 22, 23,
     30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {24, 12, 11, 9,  18, 13, 25, 27, 19, 20, 21, 22, 23,
     30, 32, 33, 31, 34, 29, 26, 28, 35, 36, 38, 37, 39},
    {24, 12, 11, 10, 7,  8,  9,  18, 13, 25, 26, 27, 19,
     20, 21, 22, 23, 30, 32, 33, 31, 29, 34, 37, 39},
    {12, 11, 10, 7,  8,  9,  18, 13, 25, 26, 27, 19,
     20, 21, 22, 23, 30, 32, 33, 31, 29, 34, 37, 39},
    {24, 12, 11, 10, 7,  8,  9,  18, 13, 25, 26, 27,
     19, 20, 21, 22, 23, 30, 32, 33, 31, 29, 34},
    {34, 31, 33, 32, 30, 29, 26, 25, 13, 12, 11,
     10, 7,  8,  9,  18, 20, 21, 22, 23, 27, 19},
    {26, 29, 31, 33, 32, 30, 23, 22, 21, 20, 19,
     27, 25, 13, 18, 9,  8,  7,  10, 11, 12},
    {33, 32, 30, 23, 22, 21, 20, 19, 27, 29,
     26, 25, 13, 18, 9,  8,  7,  10, 11, 12},
};

// A first block of 1 to 20 cities has its own row in both tables. With m = 0, when no city went to
// a priority block, there is no row and both lookups return k itself, which is plain city order.
bool bTableRow(int32_t m) { return m >= 1 && m <= kPriorityMax; }

// One block: a force (its handle and city count) or an ownerless city (no force, one city).
struct SBlock {
    // A null handle marks an ownerless city; the priority choice and the source step both test it.
    CForce* pcForce = nullptr;
    int32_t nForce = -1;
    int32_t nCities = 1;
    uint16_t usKey = 0;
    // The destinations reserved for the block, in the order they were granted. The first nDestNum
    // entries are valid, and nDestNum does not pass nCities.
    int32_t anDest[kCityNum] = {};
    int32_t nDestNum = 0;
};

}  // namespace

int32_t nGetSaiyuusenCity(int32_t m, int32_t k)
{
    return bTableRow(m) && k >= 0 && k < m ? kPriority[m - 1][k] : k;
}

// The bound of 40 - m keeps the lookup off the zeros that pad the shorter rows. For m = 3 the row
// has 37 entries: k = 0 gives city 17, k = 36 gives city 39, and k = 37 is past the row and gives
// 37.
int32_t nGetNokoriCity(int32_t m, int32_t k)
{
    return bTableRow(m) && k >= 0 && k < kCityNum - m ? kRemaining[m - 1][k] : k;
}

}  // namespace city_shuffle

using namespace city_shuffle;

void CCityShuffle::Initialize()
{
    m_nNumber = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        m_anTable[c] = c;
    }
}

// Nothing but the number carries over from one shuffle to the next, so one shuffle is enough to
// get any table back. Restore(3) sets the number to 2, and Shuffle raises it to 3 and seeds with
// 3. The city owners must be the same as when the number was first drawn, because Shuffle reads
// them from the loaded data.
void CCityShuffle::Restore(int32_t number)
{
    Initialize();
    if (number > 0) {
        m_nNumber = number - 1;
        Shuffle();
    }
}

// Works in three stages: blocks are drawn and sorted by random key, each block reserves
// destinations, and the sources are then written into the table. The seed and the order of the
// random draws decide the result, so an added, dropped or moved draw changes the table that a
// known number stands for.
void CCityShuffle::Shuffle()
{
    ++m_nNumber;
    Srand(m_nNumber);

    // The blocks in city order, each with its random key.
    SBlock blocks[kCityNum];
    int32_t count = 0;
    bool forceSeen[kCityNum] = {};
    // A force enters at its lowest-numbered city and its other cities are skipped, so each city
    // adds at most one block and the array cannot overflow.
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        const int32_t owner = city != nullptr ? city->eGetForce() : -1;
        // The range test also protects forceSeen, which is indexed by owner. A city whose owner
        // gives no valid force is treated as ownerless and gets a block of its own.
        CForce* force = owner >= 0 && owner < kCityNum ? realm_lookup::pcValidForce(static_cast<EForce>(owner)) : nullptr;
        if (force != nullptr) {
            if (forceSeen[owner]) {
                continue;
            }
            forceSeen[owner] = true;
        }
        SBlock& block = blocks[count++];
        block.pcForce = force;
        block.nForce = force != nullptr ? owner : -1;
        block.nCities = force != nullptr ? force->CalcTotalCityNum() : 1;
        if (block.nCities < 0) {
            block.nCities = 0;
        }
        // One draw for each block, after the skip above, so a force of ten cities uses up one
        // random number just as an ownerless city does.
        block.usKey = ushRand();
    }

    // Largest key first; an exchange steps back one place, equal keys never exchange.
    for (int32_t i = 1; i < count;) {
        // Keys 3, 5, 9 become 5, 3, 9, then 5, 9, 3, then 9, 5, 3. When a step back reaches i = 0
        // there is nothing before it to compare, and the else branch moves on.
        if (i > 0 && blocks[i - 1].usKey < blocks[i].usKey) {
            const SBlock held = blocks[i - 1];
            blocks[i - 1] = blocks[i];
            blocks[i] = held;
            --i;
        } else {
            ++i;
        }
    }

    // Shared by all blocks, so no destination is granted twice; the filling of the table below
    // depends on that.
    bool taken[kCityNum] = {};
    int32_t m = 0;
    int32_t priority = -1;
    // The first fitting block in key order wins, not the largest. A force of more than 20 cities
    // is passed over because the priority table has no row for it.
    for (int32_t b = 0; b < count; ++b) {
        if (blocks[b].pcForce == nullptr || blocks[b].nCities <= kPriorityMax) {
            priority = b;
            break;
        }
    }
    if (priority >= 0) {
        SBlock& block = blocks[priority];
        m = block.pcForce == nullptr ? 1 : block.nCities;
        for (int32_t k = 0; k < m; ++k) {
            const int32_t dest = nGetSaiyuusenCity(m, k);
            if (!taken[dest]) {
                taken[dest] = true;
                block.anDest[block.nDestNum++] = dest;
            }
        }
    }
    for (int32_t b = 0; b < count; ++b) {
        if (b == priority) {
            continue;
        }
        SBlock& block = blocks[b];
        // Each block scans from the start and the taken flags skip what earlier blocks received.
        // If the first block has 3 cities it holds 0, 1 and 2; a following force of 2 gets 17 and
        // 16, and an ownerless city after it gets 15. Past the row's end k itself is tried, which
        // the same flags filter.
        for (int32_t k = 0; k < kCityNum && block.nDestNum < block.nCities; ++k) {
            const int32_t dest = nGetNokoriCity(m, k);
            if (!taken[dest]) {
                taken[dest] = true;
                block.anDest[block.nDestNum++] = dest;
            }
        }
    }

    // Each force's cities, district by district, are the sources of its destinations in turn; a city
    // met twice, or past the destinations the force has, stays for the free entries.
    bool source[kCityNum] = {};
    // -1 marks a destination that still has no source, which the last loop looks for.
    for (int32_t c = 0; c < kCityNum; ++c) {
        m_anTable[c] = -1;
    }
    for (int32_t b = 0; b < count; ++b) {
        const SBlock& block = blocks[b];
        if (block.pcForce == nullptr) {
            continue;
        }
        int32_t i = 0;
        CDistrict* const* districts = block.pcForce->pGetManagingDistrictsArray(nullptr);
        for (int32_t d = 0; districts != nullptr && districts[d] != nullptr; ++d) {
            for (int32_t k = 0; k < districts[d]->nGetManagingCityNum(); ++k) {
                const CCity* city = districts[d]->pcGetManagingCity(k);
                const int32_t from = city != nullptr ? city->eGetNumber() : -1;
                // Testing i here keeps anDest within its granted entries when the districts list
                // more cities than the force's count.
                if (from < 0 || from >= kCityNum || source[from] || i >= block.nDestNum) {
                    continue;
                }
                source[from] = true;
                m_anTable[block.anDest[i++]] = from;
            }
        }
    }
    // The cities that are no force's source fill the free destinations, both in city order.
    int32_t from = 0;
    // Each entry written so far used up one source and one destination, so as many cities as
    // destinations remain and the inner search ends before 40. An ownerless block has merely kept
    // its destination free: if cities 5 and 9 are left over and destinations 17 and 0 are free, 0
    // receives 5 and 17 receives 9.
    for (int32_t dest = 0; dest < kCityNum; ++dest) {
        if (m_anTable[dest] != -1) {
            continue;
        }
        while (source[from]) {
            ++from;
        }
        source[from] = true;
        m_anTable[dest] = from;
    }
}

// Owners are read from the loaded cities at the time of the call and are not stored with the
// table.
void CCityShuffle::GetShownOwners(int32_t (&owners)[kCityNum]) const
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(m_anTable[c]));
        owners[c] = city != nullptr ? city->eGetForce() : -1;
    }
}
