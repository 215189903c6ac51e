// The panes' scripted answers for tests: the exit choices a test pushes, taken by the controllers in
// place of their modal runs.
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

}  // namespace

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
