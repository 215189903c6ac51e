// The secret-plan command's advice flags: whether the strategist has given his advice on a plan yet.
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace strategy_hisaku_cmd_ctrl_jogen_cpp {

constexpr int32_t kEntryNum = 60;
bool g_abFinished[kEntryNum] = {};

bool isEntry(int32_t entry) { return entry >= 0 && entry < kEntryNum; }

}  // namespace strategy_hisaku_cmd_ctrl_jogen_cpp

bool CStrategyHisakuCmdCtrl::IsFinishedJogen(int32_t entry)
{
    using namespace strategy_hisaku_cmd_ctrl_jogen_cpp;
    return isEntry(entry) && g_abFinished[entry];
}

void CStrategyHisakuCmdCtrl::SetFinishedJogen(int32_t entry, int32_t finished)
{
    using namespace strategy_hisaku_cmd_ctrl_jogen_cpp;
    if (isEntry(entry)) {
        g_abFinished[entry] = finished != 0;
    }
}

void CStrategyHisakuCmdCtrl::ResetFinishedJogen()
{
    for (bool& finished : strategy_hisaku_cmd_ctrl_jogen_cpp::g_abFinished) {
        finished = false;
    }
}
