// The reward command's run: one reward dialog after another for the city, each committing the reward
// decided in it, until the player cancels.
#include <cstdint>

#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/houbi_cmd_dialog.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"

namespace houbi_cmd_run_cpp {

constexpr int32_t kHeight = 528;
constexpr int32_t kDecideY = 465;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(485);
// The reward's caption, between the stipends' (17) and the ranks' (19) as the commands stand in the menu.
constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(18);

}  // namespace houbi_cmd_run_cpp

void CStrategyHoubiCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*work*/,
                                      ECity city) {
    using namespace houbi_cmd_run_cpp;
    int32_t balloons = 0;
    for (;;) {
        SQuorDialogParam param =
            cmd_dialog_frame::MakeParam(allocator, kHeight, kDecideY, kCaption);
        CHoubiCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetCity(city);
        dialog.SetBalloonSwitch(balloons);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_eHelpId = kHelpTopic;
        // A decided dialog has committed its reward already; the next one is for the same city.
        const bool decided = param.pAllocator != nullptr && dialog.DoModal(nullptr) != 0;
        balloons = dialog.nGetBalloonSwitch();
        if (!decided) {
            return;
        }
    }
}
