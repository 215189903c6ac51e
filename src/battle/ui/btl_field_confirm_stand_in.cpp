// Least body of the battlefield preview: it records the call and closes at once.
#include "battle/ui/btl_field_confirm.h"

#include "gamedata/stand_in_journal.h"

bool bDoBtlFieldConfirm(int32_t battlefield, int32_t notPlayers, ovra::IMemoryAllocator* allocator, int32_t strengthened)
{
    static_cast<void>(allocator);
    g_StandInJournal.Record("bDoBtlFieldConfirm", battlefield, notPlayers, strengthened);
    return true;
}
