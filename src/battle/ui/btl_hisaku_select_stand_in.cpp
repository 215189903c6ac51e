// The least battle-plan choice: recorded, and no plan is used.
#include "battle/ui/btl_hisaku_select.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

EHisaku SelectBtlHisaku(const CForce* force, EHisaku plan, ovra::IMemoryAllocator* /*allocator*/, int32_t flag) {
    const int32_t number = force != nullptr && force->pGetRecord() != nullptr ? force->eGetNumber() : -1;
    g_StandInJournal.Record("SelectBtlHisaku", number, plan, flag);
    return static_cast<EHisaku>(-1);
}
