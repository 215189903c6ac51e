// The tactic editor's entry: the dialog that changes the battle values of one tactic, opened from the
// tactic menu's list.
#pragma once
#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}
class CSelData;
class CView;
class CTactics;

class CTacticsEditCtrl {
public:
    // Runs the editor of tactic modally; result: 1 after a decide, else 0; returns tactic. Least form
    // until the editor exists: records the call ("CTacticsEditCtrl::DoCommand", tactic) and changes
    // nothing, unless a test scripted an apply (tactics_edit_ctrl_script), which is then carried out
    // as the editor's apply does it: the edited tactic is changed, reflected into the game's tactic
    // and the save request of the active list control is set.
    static ETactics DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CSelData* rows, uint32_t count,
                              CView* parent, ETactics tactic, int32_t& result, int32_t unused);
};

// The least editor's script, for tests.
namespace tactics_edit_ctrl_script {

using PFN_APPLY = void (*)(CTactics& edited);
// The next opening applies: apply changes the edited tactic as the player would.
void PushApply(PFN_APPLY apply);
void Clear();

}  // namespace tactics_edit_ctrl_script
