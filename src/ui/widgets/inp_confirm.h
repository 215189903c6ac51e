// The notice box that shows a text and waits for the player's confirmation. Least form until the
// widget layer draws it: the call is recorded ("InpConfirm") with its text kept, and it returns at once.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

void InpConfirm(const char* text, ovra::IMemoryAllocator* allocator);

// ---- the record of notices, for tests ----
namespace inp_confirm_record {

static constexpr uint32_t kTextMax = 255;
// Notices since the last Clear.
uint32_t uiGetCount();
// The last notice's text (cut to kTextMax bytes); empty with none.
const char* pcGetLastText();
void Clear();

}  // namespace inp_confirm_record
