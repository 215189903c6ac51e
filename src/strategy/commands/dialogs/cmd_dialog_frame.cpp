// The command dialogs' creation parameters.
#include "strategy/commands/dialogs/cmd_dialog_frame.h"

#include "core/system/cafe_system.h"

namespace cmd_dialog_frame {

// Fills a dialog's creation parameters from the fixed frame values and the few that differ between
// commands. The allocator falls back to the engine system's and stays null when there is no system
// either, so a caller can get a null pAllocator back.
SQuorDialogParam MakeParam(ovra::IMemoryAllocator* allocator, int32_t height, int32_t decideY, E_DLGCAPTION caption,
                           uint32_t innerId) {
    SQuorDialogParam param;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    param.pAllocator = allocator != nullptr ? allocator : (system != nullptr ? system->pGetAllocator() : nullptr);
    param.uiWindowId = 0;
    param.uiPriority = kPriority;
    param.rgRequest = CREGION(0, 0, 1024, height);
    param.uiDialogId = innerId;
    param.eCaption = caption;
    param.nPreferSecond = 0;
    param.ptDecideOffset = CNPOINT(kDecideX, decideY);
    param.rgBase = CREGION(0, 0, 1024, 576);
    param.nUseBase = 0;
    return param;
}

}  // namespace cmd_dialog_frame
