// The frame both negotiation controllers open their dialogs in, and the negotiation dialog the dialogs
// of its contents: the whole width of the dialog area at the dialogs' window priority (or above the
// opener's), with the inner view's id and a caption.
#pragma once

#include <cstdint>

#include "ui/dialogs/quor_dialog.h"

// alloc null: the engine system's allocator. A dialog opened from another (opener not null) stands above
// it: its window 10 priorities higher and its inner view's id 8,192 on, so that nothing of the opener is
// drawn over it and the two inner views' ids stay apart.
SQuorDialogParam MakeGaikouDialogFrame(ovra::IMemoryAllocator* alloc, int32_t height, E_DLGCAPTION caption,
                                       const SQuorDialogParam* opener = nullptr);
