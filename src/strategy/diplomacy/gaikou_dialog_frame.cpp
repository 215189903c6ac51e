// The negotiation dialogs' frame.
#include "strategy/diplomacy/gaikou_dialog_frame.h"

#include "core/system/cafe_system.h"

namespace {

constexpr int32_t kWidth = 1024;
constexpr int32_t kBaseHeight = 576;
constexpr uint32_t kPriority = 0x50000;
constexpr uint32_t kDialogId = 4096;

}  // namespace

SQuorDialogParam MakeGaikouDialogFrame(ovra::IMemoryAllocator* alloc, int32_t height, E_DLGCAPTION caption) {
    SQuorDialogParam frame;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    frame.pAllocator = alloc != nullptr ? alloc : (system != nullptr ? system->pGetAllocator() : nullptr);
    frame.uiWindowId = 0;
    frame.uiPriority = kPriority;
    frame.rgRequest = CREGION(0, 0, kWidth, height);
    frame.uiDialogId = kDialogId;
    frame.eCaption = caption;
    frame.rgBase = CREGION(0, 0, kWidth, kBaseHeight);
    frame.nUseBase = 0;
    return frame;
}
