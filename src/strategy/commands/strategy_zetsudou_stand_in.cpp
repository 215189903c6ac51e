// Least body of the military commands' supply cut-off test: answers from the cities' cut-off state
// and records each call ("bZetsudouEnabled": from, target, sortie kind; -1 for a null city).
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_zetsudou.h"

namespace {

bool bZetsudouCityCut(const CCity* city) {
    return city != nullptr && city->pGetRecord() != nullptr && city->bZetsudouKouka();
}
int32_t nZetsudouCityNumber(const CCity* city) {
    return city != nullptr && city->pGetRecord() != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

}  // namespace

bool bZetsudouEnabled(const CCity* from, const CCity* target, ETypeShutsuzin type) {
    g_StandInJournal.Record("bZetsudouEnabled", nZetsudouCityNumber(from), nZetsudouCityNumber(target),
                            static_cast<int32_t>(type));
    switch (type) {
    case SHUTSUZIN_SHUTSUJIN:
    case SHUTSUZIN_ENGUN:
        return bZetsudouCityCut(from);
    case SHUTSUZIN_GEIGEKI_ENGUN:
        return bZetsudouCityCut(from) || bZetsudouCityCut(target);
    default:
        return false;
    }
}
