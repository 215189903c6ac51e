// Least forms of the negotiations an arriving envoy opens: each records its call until the
// negotiation screens exist.
#include "strategy/diplomacy/gaikou_koushou.h"

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

namespace {

int32_t nKoushouUnitSlot(const CActionUnit* unit) { return unit != nullptr ? unit->nGetSlot() : kNoIndex; }
int32_t nKoushouForceNumber(const CForce* force) { return force != nullptr ? force->eGetNumber() : kNoIndex; }

}  // namespace

void BeginGaikouKoushou(CActionUnit* unit, CForce* force, CForce* target, ovra::IMemoryAllocator* /*a*/,
                        ovra::IMemoryAllocator* /*b*/, CTacMainBase* /*tac*/) {
    g_StandInJournal.Record("BeginGaikouKoushou", nKoushouUnitSlot(unit), nKoushouForceNumber(force),
                            nKoushouForceNumber(target));
}

void BeginForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe,
                                 ovra::IMemoryAllocator* /*a*/, ovra::IMemoryAllocator* /*b*/, CTacMainBase* /*tac*/) {
    g_StandInJournal.Record("BeginForeignerGaikouKoushou", nKoushouUnitSlot(unit), nKoushouForceNumber(force),
                            tribe != nullptr ? tribe->eGetNumber() : kNoIndex);
}
