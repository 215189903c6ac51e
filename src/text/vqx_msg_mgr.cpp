// The message manager's least body: started or not, each call recorded.
#include "text/vqx_msg_mgr.h"

#include "gamedata/stand_in_journal.h"

namespace {

bool s_bStarted = false;

}  // namespace

bool InitVQXMSGMGR(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("InitVQXMSGMGR");
    s_bStarted = true;
    return true;
}

void TermVQXMSGMGR() {
    g_StandInJournal.Record("TermVQXMSGMGR");
    s_bStarted = false;
}

bool isVQXMSGMGRInit() { return s_bStarted; }
