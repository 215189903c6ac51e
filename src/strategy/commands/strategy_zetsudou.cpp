// The military commands' supply cut-off test: an army formed for a sortie or its reinforcement
// marches under its own city's cut supply lines; the reinforcement of an interception under those
// of either city it stands between (none when either is unknown).
#include "gamedata/game_data.h"
#include "strategy/commands/strategy_zetsudou.h"

namespace strategy_zetsudou {

namespace {

bool bCityCut(const CCity* city) { return city != nullptr && city->pGetRecord() != nullptr && city->bZetsudouKouka(); }

}  // namespace

}  // namespace strategy_zetsudou

bool bZetsudouEnabled(const CCity* from, const CCity* target, ETypeShutsuzin type) {
    using strategy_zetsudou::bCityCut;
    switch (type) {
    case SHUTSUZIN_SHUTSUJIN:
    case SHUTSUZIN_ENGUN:
        return bCityCut(from);
    case SHUTSUZIN_GEIGEKI_ENGUN:
        // Between two cities: both must be known.
        return from != nullptr && target != nullptr && (bCityCut(from) || bCityCut(target));
    default:
        return false;
    }
}
