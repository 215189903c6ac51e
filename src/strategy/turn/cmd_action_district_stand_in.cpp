// Least bodies of the district commands' turn work (production, plot, plan development, research,
// search, recruitment): each records the call and does nothing, and production's removal of stopped
// units records the call.
#include "gamedata/action_unit.h"
#include "gamedata/record_table.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/cmd_action_district.h"

namespace {

int32_t nDistrictStandInUnit(const CActionUnit* unit) {
    return pcBound(unit) != nullptr ? unit->nGetSlot() : kNoIndex;
}

}  // namespace

int32_t CStraegySeizouCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegySeizouCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}

void CStraegySeizouCmdAction::DisappearTargetInvalid(EForce force) {
    g_StandInJournal.Record("CStraegySeizouCmdAction::DisappearTargetInvalid", force);
}

int32_t CStraegyKeiryakuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegyKeiryakuCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}

int32_t CStraegyHisakuKaihatsuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegyHisakuKaihatsuCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}

int32_t CStraegyKenkyuuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegyKenkyuuCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}

int32_t CStraegyTansakuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegyTansakuCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}

int32_t CStraegyTouyouCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    g_StandInJournal.Record("CStraegyTouyouCmdAction::Action", nDistrictStandInUnit(unit));
    return kCmdResultNothing;
}
