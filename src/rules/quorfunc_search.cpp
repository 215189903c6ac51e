// Searches: the cities and items a search reaches, the discovery chances, the items a force may
// bestow and the talent-search area of a district.
#include "rules/quorfunc_search.h"

#include <algorithm>
#include <cstdlib>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

// The item kind of the imperial seal, which is never bestowed.
constexpr int32_t kItemKindGyokuji = 22;
// The skill that widens a city's talent search to its neighbours.
constexpr int32_t kSkillKyuuken = 6;

using realm_lookup::pcBoundCity;

}  // namespace

// The first entry is c itself, written before any check, so even a missing c yields one entry. The
// caller must provide room for kTansakuTargetCityMax entries, as no bound is tested here.
int32_t nGetTansakuTargetCityArray(ECity* out, ECity c, int32_t wide) {
    out[0] = c;
    int32_t count = 1;
    const CCity* city = pcBoundCity(c);
    if (wide == 0 || city == nullptr) {
        return count;
    }
    const EForce force = city->eGetForce();
    for (uint32_t i = 0; i < CCity::kNearbyNum; ++i) {
        const CCity* near = pcBoundCity(city->eGetNearbyCity(i));
        if (near == nullptr) {
            continue;
        }
        const EForce nearForce = near->eGetForce();
        // A neighbour counts when c's own force holds it or when its force is -1, meaning none. If
        // c has no force either, only neighbours without one qualify.
        if (nearForce == force || nearForce == -1) {
            out[count++] = near->eGetNumber();
        }
    }
    return count;
}

// Builds the city list first and then tests each item's city against it, so the result follows
// item numbers and not the order of the cities.
int32_t nGetTansakuTargetItemArray(EItem* out, ECity c, int32_t wide) {
    ECity cities[kTansakuTargetCityMax];
    const int32_t cityCount = nGetTansakuTargetCityArray(cities, c, wide);
    int32_t count = 0;
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        if (item == nullptr || !item->IsDataValid() || item->eGetStatus() != 0 || item->eGetOwner() != -1) {
            continue;
        }
        if (std::find(cities, cities + cityCount, item->eGetCity()) != cities + cityCount) {
            out[count++] = static_cast<EItem>(n);
        }
    }
    return count;
}

int32_t CalcItemHakkenRate(const CPerson* officer, EItem item) {
    const CItem* found = pcBound(cGetItemElement()->pcGetItem(item));
    if (officer == nullptr || officer->pGetRecord() == nullptr || found == nullptr) {
        return 0;
    }
    // The rank counts by its size without sign and only up to 50, so the root below is at most
    // SqrtI(500) = 22.
    const int32_t rank = std::min(std::abs(found->nGetRank()), 50);
    const int32_t intelligence = officer->nGetChiryoku();
    // Each division truncates, so the order of steps matters: intelligence 80 and rank 20 give
    // 6400 / 50 = 128, times SqrtI(200) = 14 is 1792, and / 70 gives 25.
    const int32_t rate = ((intelligence * intelligence / 50) * SqrtI(rank * 10)) / 70;
    return std::clamp(rate, 0, 100);
}

int32_t nGetPersonFind(const CPerson* officer, int32_t level) {
    if (officer == nullptr || officer->pGetRecord() == nullptr) {
        return 0;
    }
    const int32_t value = std::max(design_util::nGetKanrenValue(officer), 50);
    const int32_t lv = std::max(level, 5);
    // For example, value 60 at level 5 gives 3600 / 50 = 72, times 22 is 1584, and / 30 gives 52.
    // High values pass 100, hence the clamp.
    const int32_t rate = ((value * value / 50) * (3 * lv + 7)) / 30;
    return std::clamp(rate, 0, 100);
}

int32_t nGetJuyoItemKouhoArray(EForce f, EItem* out) {
    int32_t count = 0;
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        // The item's force alone decides who holds it; unlike the search list, neither status nor
        // owner is looked at.
        if (item != nullptr && item->eGetKind() != kItemKindGyokuji && item->eGetForce() == f) {
            out[count++] = static_cast<EItem>(n);
        }
    }
    return count;
}

// The flags are cleared before the null test, so a missing district leaves all zeros and not old
// contents. The caller must provide CCity::kCityNum entries.
void CalcCityList(CDistrict* d, int32_t* flags) {
    std::fill(flags, flags + CCity::kCityNum, 0);
    if (d == nullptr || d->pGetRecord() == nullptr) {
        return;
    }
    const EDistrict district = d->eGetNumber();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr || city->eGetDistrict() != district) {
            continue;
        }
        flags[c] = 1;
        bool searcher = false;
        // One officer on active duty with the skill is enough, so the walk stops at the first.
        for (int32_t i = 0; i < city->nGetStayerNum(CCity::STAYERS_GENEKI) && !searcher; ++i) {
            const CPerson* p = city->pcGetStayer(CCity::STAYERS_GENEKI, i);
            searcher = p != nullptr && p->IsGetSkills(static_cast<ESkill>(kSkillKyuuken));
        }
        if (!searcher) {
            continue;
        }
        for (uint32_t i = 0; i < CCity::kNearbyNum; ++i) {
            const ECity near = city->eGetNearbyCity(i);
            // The unsigned comparison also rejects -1, which would otherwise write before the
            // array. Neighbours are flagged whoever holds them, unlike in
            // nGetTansakuTargetCityArray.
            if (static_cast<uint32_t>(near) < static_cast<uint32_t>(CCity::kCityNum)) {
                flags[near] = 1;
            }
        }
    }
}

}  // namespace quorfunc
