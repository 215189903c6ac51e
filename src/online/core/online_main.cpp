// Least form of the online layer's entry points: a started flag and a count of polls; nothing goes
// on the network.
#include "online/core/online_main.h"

#include "gamedata/stand_in_journal.h"

namespace {

constinit bool s_bInitialized = false;
constinit uint32_t s_uiPollCount = 0;

}  // namespace

bool Online_Init(ovra::CSafeMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("Online_Init");
    if (s_bInitialized) {
        return true;
    }
    if (g_StandInJournal.bTakeFailure("Online_Init")) {
        return false;
    }
    s_bInitialized = true;
    s_uiPollCount = 0;
    return true;
}

void Online_Term() {
    g_StandInJournal.Record("Online_Term");
    s_bInitialized = false;
    s_uiPollCount = 0;
}

bool isOnlineInitialized() { return s_bInitialized; }

int32_t Online_Update() {
    g_StandInJournal.Record("Online_Update");
    if (s_bInitialized) {
        ++s_uiPollCount;
    }
    return 0;
}

uint32_t uiGetOnlinePollCount() { return s_uiPollCount; }
