// The information balloon of a shown battle: made from the battle's UI heap with its windows and given
// back at its teardown, only when the battle made it.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

namespace btl_ui_balloon {

void Create(ovra::IMemoryAllocator* ui);
// Nothing when the battle made no balloon.
void Destroy();

}  // namespace btl_ui_balloon
