// The notice box that shows a text and waits until the player confirms it (the box itself, and the
// yes/no box beside it, are in yn_window.h). Every notice is also noted in a small record.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Shows text (null: none) in a temporary message window with a notice box beside it and waits until
// the box is confirmed; allocator null takes the engine system's default allocator.
void InpConfirm(const char* text, ovra::IMemoryAllocator* allocator);

// ---- the record of notices ----
namespace inp_confirm_record {

static constexpr uint32_t kTextMax = 255;
// Notices since the last Clear.
uint32_t uiGetCount();
// The last notice's text (cut to kTextMax bytes); empty with none.
const char* pcGetLastText();
void Clear();

}  // namespace inp_confirm_record
