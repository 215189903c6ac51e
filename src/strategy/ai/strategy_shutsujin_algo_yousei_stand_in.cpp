// The joint-attack request to an ally: until diplomacy's envoys are chosen, nobody is asked and the call is recorded.
#include "strategy/ai/strategy_shutsujin_algo.h"

#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"

void CStrategyShutsujinAlgo::ExecuteYouseinDecideShutsujinLoopCity(CCity* source, CCity* target) {
    g_StandInJournal.Record("CStrategyShutsujinAlgo::ExecuteYouseinDecideShutsujinLoopCity",
                            source != nullptr ? static_cast<int32_t>(source->eGetNumber()) : -1,
                            target != nullptr ? static_cast<int32_t>(target->eGetNumber()) : -1);
}
