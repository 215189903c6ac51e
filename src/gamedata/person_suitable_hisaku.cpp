// Least form of the choice of an officer's suitable secret plans, until the AI's officer valuation
// exists: the call is recorded and no plan is chosen.
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"

int32_t CPerson::nCalcSuitableHisaku(int32_t tousotsu, int32_t chiryoku, EHisaku* /*plans*/, int32_t buryokuSeiji) {
    g_StandInJournal.Record("CPerson::nCalcSuitableHisaku", tousotsu, chiryoku, buryokuSeiji);
    return 0;
}
