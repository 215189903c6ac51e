// The negotiation dialogs' frame.
#include "strategy/diplomacy/gaikou_dialog_frame.h"

#include "core/system/cafe_system.h"

namespace {

// Fills a dialog's parameter record, either from fixed defaults or, for a dialog opened from
// another, from the opener's priority and id plus a fixed step, so nested dialogs keep climbing.
constexpr int32_t kWidth = 1024;
constexpr int32_t kBaseHeight = 576;
constexpr uint32_t kPriority = 0x50000;
constexpr uint32_t kDialogId = 4096;
constexpr uint32_t kOpenedPriorityStep = 10;
constexpr uint32_t kOpenedIdStep = 8192;

}  // namespace

SQuorDialogParam MakeGaikouDialogFrame(ovra::IMemoryAllocator* alloc, int32_t height, E_DLGCAPTION caption,
                                       const SQuorDialogParam* opener) {
    SQuorDialogParam frame;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    // Stays null when neither an allocator nor the engine system exists.
    frame.pAllocator = alloc != nullptr ? alloc : (system != nullptr ? system->pGetAllocator() : nullptr);
    frame.uiWindowId = 0;
    frame.uiPriority = opener != nullptr ? opener->uiPriority + kOpenedPriorityStep : kPriority;
    frame.rgRequest = CREGION(0, 0, kWidth, height);
    // A first dialog has id 4096, one opened from it 12288, and one opened from that 20480.
    frame.uiDialogId = opener != nullptr ? opener->uiDialogId + kOpenedIdStep : kDialogId;
    frame.eCaption = caption;
    frame.rgBase = CREGION(0, 0, kWidth, kBaseHeight);
    frame.nUseBase = 0;
    return frame;
}
