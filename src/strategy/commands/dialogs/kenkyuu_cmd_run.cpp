// The research command's run: the technology dialog, then the officer dialog, whose cancel goes back
// to the technologies with the earlier choice under the focus, then the commit.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/kenkyuu_bushou_dialog.h"
#include "strategy/commands/dialogs/kenkyuu_techno_dialog.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"

namespace kenkyuu_cmd_run_cpp {

constexpr int32_t kCaption = 13;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(83);
constexpr int32_t kTechnologyHeight = 434;
constexpr int32_t kOfficerHeight = 480;
constexpr int32_t kOfficerDecideY = 417;
// Caption 13 shifted up by sixteen bits gives 0xD0000, which leaves the low sixteen bits of the id
// at zero.
constexpr uint32_t kInnerId = static_cast<uint32_t>(kCaption) << 16;

enum class EState { kTechnology, kOfficers, kCommit, kEnd };

}  // namespace kenkyuu_cmd_run_cpp

// Runs the command as a small state machine. Each dialog is a local of its own branch, so it is
// destroyed before the next state builds another, and only param carries the choices from one to
// the next.
void CStrategyKenkyuuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ECity city) {
    using namespace kenkyuu_cmd_run_cpp;
    SStrategyKenkyuuCmdParam param{};
    // The value initialisation above would leave both houses at number 0, so they are set to -1
    // until the technology dialog's bGetParam writes them.
    param.aeHouse[0] = param.aeHouse[1] = static_cast<EHouse>(-1);
    CCity* handle = realm_lookup::pcBoundCity(city);
    EState state = EState::kTechnology;
    while (state != EState::kEnd) {
        if (state == EState::kTechnology) {
            // No decide button: choosing a technology is the decision.
            SQuorDialogParam dialogParam = cmd_dialog_frame::MakeParam(allocator, kTechnologyHeight, 0,
                                                                       static_cast<E_DLGCAPTION>(kCaption), kInnerId);
            dialogParam.ptDecideOffset = CNPOINT(0, 0);
            CStrategyKenkyuuCmdDialog dialog;
            dialog.Initialize(dialogParam);
            dialog.SetCity(handle);
            // Null on the first pass. After a cancel in the officer dialog it is still the
            // technology chosen before, which the new dialog matches against its buttons to place
            // the focus.
            dialog.SetTechnology(param.pTechnology);
            dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
            dialog.m_eHelpId = kHelpTopic;
            if (dialog.DoModal(nullptr) != 0) {
                dialog.bGetParam(param);
                state = EState::kOfficers;
            } else {
                // A cancel here ends the command without PostProcess, so nothing is committed.
                state = EState::kEnd;
            }
        } else if (state == EState::kOfficers) {
            SQuorDialogParam dialogParam = cmd_dialog_frame::MakeParam(
                allocator, kOfficerHeight, kOfficerDecideY, static_cast<E_DLGCAPTION>(kCaption), kInnerId);
            CStrategyKenkyuuSelectBushouCmdDialog dialog;
            dialog.Initialize(dialogParam);
            dialog.SetCity(param.pCity);
            dialog.SetTechnology(param.pTechnology);
            dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
            dialog.m_eHelpId = kHelpTopic;
            if (dialog.DoModal(nullptr) != 0) {
                // Fills the officers and the turns, which the technology dialog's bGetParam left
                // at 0.
                dialog.bGetParam(param.apPerson, param.nTurn);
                state = EState::kCommit;
            } else {
                state = EState::kTechnology;
            }
        } else {
            // Reached only after both dialogs have returned non-zero, one after the other.
            PostProcess(param);
            state = EState::kEnd;
        }
    }
}
