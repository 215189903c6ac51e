// The keeper of the player's made and edited items.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

class CItemEditManager {
public:
    // Applies the player's edited items to the game data, with working memory from heap. Least form
    // until the item editor exists: records the call ("CItemEditManager::StartupEditItem").
    static void StartupEditItem(ovra::IMemoryAllocator* heap);
};
