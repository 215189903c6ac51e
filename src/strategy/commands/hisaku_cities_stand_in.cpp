// Least body of the secret plans' reach until the secret-plan command computes it: no city is reached.
// Records ("nCalcHisakuCities": plan, the two forces, -1 for none).
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/hisaku_cities.h"

int32_t nCalcHisakuCities(EHisaku plan, const CForce* by, const CForce* target, int32_t a, int32_t b, uint32_t* out)
{
    static_cast<void>(a);
    static_cast<void>(b);
    g_StandInJournal.Record("nCalcHisakuCities", plan, by != nullptr ? by->eGetNumber() : -1,
                            target != nullptr ? target->eGetNumber() : -1);
    for (int32_t c = 0; out != nullptr && c < 40; ++c) {
        out[c] = kHisakuCityNotReached;
    }
    return 0;
}
