// The frame both negotiation controllers open their dialogs in: the whole width of the dialog area at
// the dialogs' window priority, with the inner view's id and a caption.
#pragma once

#include <cstdint>

#include "ui/dialogs/quor_dialog.h"

// alloc null: the engine system's allocator.
SQuorDialogParam MakeGaikouDialogFrame(ovra::IMemoryAllocator* alloc, int32_t height, E_DLGCAPTION caption);
