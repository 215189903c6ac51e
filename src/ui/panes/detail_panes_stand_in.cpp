// Least bodies of the detail panes' controllers until the panes exist (the district, item, online
// card, result and foreign force panes): each records its call in the
// stand-in journal (the pane's name, the record's index and the pane mode) and is closed at once (exit
// choice 5), unless a test scripted the player's way out.
#include "gamedata/stand_in_journal.h"
#include "ui/panes/detail_panes.h"

namespace {

constexpr uint32_t kScriptMax = 16;

struct SExit {
    int32_t nExit;
    int32_t nCloseAll;
};
SExit s_aExit[kScriptMax];
uint32_t s_uiExitNum = 0;
uint32_t s_uiExitNext = 0;
int32_t s_nDefaultExit = kDetailPaneClosed;
bool s_bDefaultSet = false;

// Records the pane and gives its exit: the next scripted one, else closed.
int32_t nLeastPane(const char* name, int32_t index, int32_t mode, int32_t* exit, int32_t* closeAll)
{
    g_StandInJournal.Record(name, index, mode);
    SExit answer{s_nDefaultExit, 0};
    if (s_uiExitNext < s_uiExitNum) {
        answer = s_aExit[s_uiExitNext++];
    }
    if (exit != nullptr) {
        *exit = answer.nExit;
    }
    if (closeAll != nullptr) {
        *closeAll = answer.nCloseAll;
    }
    return index;
}

}  // namespace

int32_t CDetailsInfoDistrictCtrl::DoCommand(ovra::IMemoryAllocator*, CSelData*, uint32_t, CView*,
                                            EDistrict district, int32_t& exit, int32_t& closeAll, int32_t mode)
{
    return nLeastPane("CDetailsInfoDistrictCtrl::DoCommand", district, mode, &exit, &closeAll);
}

int32_t CDetailsInfoItemCtrl::DoCommand(ovra::IMemoryAllocator*, CSelData*, uint32_t, CView*, EItem item,
                                        int32_t& closeAll, int32_t mode)
{
    return nLeastPane("CDetailsInfoItemCtrl::DoCommand", item, mode, nullptr, &closeAll);
}

int32_t CDetailsInfoNetUserCardCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, int32_t serial,
                                               int32_t, int32_t, int32_t caption)
{
    return nLeastPane("CDetailsInfoNetUserCardCtrl::DoCommand", serial, caption, nullptr, nullptr);
}

int32_t CDetailsInfoResultCtrl::DoCommand(CView*, ovra::IMemoryAllocator*, ECity city, int32_t)
{
    return nLeastPane("CDetailsInfoResultCtrl::DoCommand", city, 0, nullptr, nullptr);
}

int32_t CDetailsInfoForeignerForceCtrl::DoCommand(ovra::IMemoryAllocator*, CSelData*, uint32_t, CView*,
                                                  EForeignerForce force, int32_t& exit, int32_t& closeAll,
                                                  int32_t paneMode, int32_t)
{
    return nLeastPane("CDetailsInfoForeignerForceCtrl::DoCommand", force, paneMode, &exit, &closeAll);
}

namespace detail_pane_script {

void PushExit(int32_t exit, int32_t closeAll)
{
    if (s_uiExitNum < kScriptMax) {
        s_aExit[s_uiExitNum++] = SExit{exit, closeAll};
    }
}

bool bTakeExit(int32_t* exit, int32_t* closeAll)
{
    if (s_uiExitNext >= s_uiExitNum) {
        if (!s_bDefaultSet) {
            return false;
        }
        *exit = s_nDefaultExit;
        *closeAll = 0;
        return true;
    }
    const SExit answer = s_aExit[s_uiExitNext++];
    *exit = answer.nExit;
    *closeAll = answer.nCloseAll;
    return true;
}

void SetDefaultExit(int32_t exit)
{
    s_nDefaultExit = exit;
    s_bDefaultSet = true;
}

void Clear()
{
    s_nDefaultExit = kDetailPaneClosed;
    s_bDefaultSet = false;
    s_uiExitNum = 0;
    s_uiExitNext = 0;
}

}  // namespace detail_pane_script
