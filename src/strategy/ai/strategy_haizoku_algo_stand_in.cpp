// Least body of the automatic officer assignment: the call is recorded in the stand-in journal.
#include "strategy/ai/strategy_haizoku_algo.h"

#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"

void CStrategyHaizokuAlgo::ExecuteAutoHaizoku(CCity* city, int32_t production) {
    const int32_t number = pcBound(city) != nullptr ? city->eGetNumber() : -1;
    g_StandInJournal.Record("CStrategyHaizokuAlgo::ExecuteAutoHaizoku", number, production);
}
