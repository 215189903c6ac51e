// The judgement command's run: the judgement dialog for the city and, when decided, its commit.
#include <cstdint>

#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/shobatsu_cmd_dialog.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

namespace shobatsu_cmd_run_cpp {

constexpr int32_t kHeight = 347;
constexpr int32_t kDecideX = 363;
constexpr int32_t kDecideY = 284;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(220);
constexpr int32_t kDecideKind = 7;
constexpr int32_t kCancelKind = 3;
// The judgement's caption, after the ranks' and their lists' (19 to 21) as the commands stand in the
// menu.
constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(22);

}  // namespace shobatsu_cmd_run_cpp

void CStrategyShobatsuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                         ECity city) {
    using namespace shobatsu_cmd_run_cpp;
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(allocator, kHeight, kDecideY, kCaption);
    param.ptDecideOffset = CNPOINT(kDecideX, kDecideY);
    CShobatsuCmdDialog dialog;
    dialog.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(kDecideKind);
    dialog.m_nCancelKind = kCancelKind;
    static SStrategyShobatsuCmdParam s_Record;
    s_Record.Clear();
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, [city](CShobatsuCmdDialog& d) { d.SetCity(city); },
                               s_Record)) {
        PostProcess(s_Record);
    }
}
