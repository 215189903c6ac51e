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
    // Runs the editor of tactic modally (null allocators: the default one); result: 1 after a decide,
    // else 0; returns tactic. The rows, count, parent and last argument are not used.
    static ETactics DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CSelData* rows, uint32_t count,
                              CView* parent, ETactics tactic, int32_t& result, int32_t unused);
};

// The editor's script, for tests: the next opening runs the editor without its screen.
namespace tactics_edit_ctrl_script {

using PFN_APPLY = void (*)(CTactics& working);
// apply changes the tactic's working record as the player's sliders would; the editor then applies
// (result 0, as after the apply button).
void PushApply(PFN_APPLY apply);
// The editor is left at once without an apply.
void PushLeave();
// Drops a pushed script and the counts.
void Clear();
// The openings since Clear and the last opened tactic (-1 for none).
uint32_t uiGetRunCount();
ETactics eGetLastTactic();

}  // namespace tactics_edit_ctrl_script
