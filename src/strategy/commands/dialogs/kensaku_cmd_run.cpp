// The proposal command's run: the proposers' offers, the proposal dialog and the commit of the card
// decided.
#include <cstdint>

#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/kensaku_cmd_dialog.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

namespace kensaku_cmd_run_cpp {

// Shows the gathered proposals for one city and, when the player decides, passes the resulting
// record to PostProcess. The dialog is seeded from m_cParam, while the result comes back in a
// separate record.
constexpr int32_t kCaption = 2;
constexpr int32_t kHeight = 480;
constexpr int32_t kDecideY = 417;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(130);

}  // namespace kensaku_cmd_run_cpp

void CStrategyKensakuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ECity city) {
    using namespace kensaku_cmd_run_cpp;
    // A command for a city other than the one the proposals belong to ends here, before anything
    // is shown.
    if (city != m_cParam.eCity) {
        return;
    }
    DisplayKensakuDialog();
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    CKensakuCmdDialog dialog;
    // The run works on a copy, so a cancelled dialog leaves m_cParam as it was.
    SStrategyKensakuCmdParam record = m_cParam;
    const bool decided = cmd_dialog_frame::bRun(
        dialog, param, kHelpTopic, [this](CKensakuCmdDialog& d) { d.SetParam(m_cParam); }, record);
    if (decided) {
        PostProcess(record);
    }
}
