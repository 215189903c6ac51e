// The help command's least body: records the call.
#include "gamedata/stand_in_journal.h"
#include "text/help_ctrl.h"

void CHelpCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, EHelpId topic, CView* /*dialog*/, int32_t background)
{
    g_StandInJournal.Record("CHelpCtrl::DoCommand", static_cast<int32_t>(topic), background);
}
