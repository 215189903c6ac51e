// The contents panel's stock before and after a goods content.
#include "strategy/diplomacy/gaikou_rules_contents.h"

#include <algorithm>

#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"

namespace gaikou_rules_contents {
// Previews one force's stock before and after a single goods content. The kind selects the source
// and the record limit, then the direction selects the sign, the clamp and the font colour.
// Nothing is changed in the game data.
constexpr int32_t kColourGive = 1;
constexpr int32_t kColourReceive = 2;
}  // namespace gaikou_rules_contents

bool bCalcGaikouContentsStock(EGaikouNaiyou kind, int32_t value, const CForce* force, int32_t receives,
                              SGaikouContentsStock& out) {
    using namespace gaikou_rules_contents;
    if (force == nullptr) {
        return false;
    }
    int32_t stock = 0;
    int32_t limit = kGaikouStockLimitGoods;
    if (kind == GAIKOU_NAIYOU_GOLD || kind == GAIKOU_NAIYOU_HYOUROU) {
        const CDistrict* district = realm_lookup::pcValidDistrict(force->eGetSovereignDistrict());
        if (district == nullptr) {
            return false;
        }
        stock = kind == GAIKOU_NAIYOU_GOLD ? district->nGetGold() : district->nGetFood();
    } else if (kind == GAIKOU_NAIYOU_HEIRYOKU) {
        const CCity* city = pcGetGaikouRulerCity(force);
        if (city == nullptr) {
            return false;
        }
        // Soldiers need their own lower limit, since the default set above is the one for gold and
        // food.
        stock = city->nGetSoldier();
        limit = kGaikouStockLimitSoldier;
    } else {
        return false;
    }
    // The record is written only from here on, after every failing return. Receiving 1,000 on a
    // gold stock of 9,999,500 stops at 10,000,000; giving 800 from 500 stops at 0.
    out.nBefore = stock;
    if (receives != 0) {
        out.nAfter = std::min(limit, stock + value);
        out.nAfterColour = kColourReceive;
    } else {
        out.nAfter = std::max(0, stock - value);
        out.nAfterColour = kColourGive;
    }
    return true;
}
