// What the army marches share besides the battle's look-ups (turn_battle_lookup.h): the game
// allocator the marches hand to the screens and the commands, the narration bar taken off the
// screen, and the fixed speakers.
#pragma once

#include "core/system/cafe_system.h"
#include "gamedata/realm/district.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/one_narration_view_manager.h"

namespace butai_ope {

// The district the player rules directly.
inline bool bUserDistrict(const CDistrict* d) { return d != nullptr && d->IsUserDistrict(); }
// The engine system's allocator; null without an engine system.
inline ovra::IMemoryAllocator* pGameAllocator() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// Takes the one-line narration bar off the screen when it is shown.
inline void RemoveNarrationBar() {
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar != nullptr && bar->isInManager()) {
        bar->bRemoveFromManager();
    }
}

// The fixed speakers: officer 1351 announces attacks on the player's cities, officer 1350 brings
// requests to the player.
inline constexpr EPerson kAttackSpeaker = static_cast<EPerson>(1351);
inline constexpr EPerson kRequestSpeaker = static_cast<EPerson>(1350);

}  // namespace butai_ope
