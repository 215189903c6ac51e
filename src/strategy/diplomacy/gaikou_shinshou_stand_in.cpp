// Least form of the trust arithmetic: no amount moves trust until the negotiation rules exist.
#include "strategy/diplomacy/gaikou_shinshou.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

void CalcShinshouHendouReverse(CForce* a, CForce* b, CPerson* /*envoy*/, EGaikouNaiyou /*demandKind*/,
                               int32_t /*demandAmount*/, EGaikouNaiyou offerKind, int32_t& offerAmount,
                               int32_t trustTarget, int32_t /*towardOther*/) {
    g_StandInJournal.Record("CalcShinshouHendouReverse", a != nullptr ? a->eGetNumber() : kNoIndex,
                            b != nullptr ? b->eGetNumber() : kNoIndex, static_cast<int32_t>(offerKind), trustTarget);
    offerAmount = 0;
}
