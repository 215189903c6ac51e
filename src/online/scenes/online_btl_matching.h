// The matching's entry, run when the player has chosen an online battle: the matching screen, then
// the battle's start record from the match, or the room left and the player told why not.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;

namespace ovra {
class IMemoryAllocator;
}

// 1 when a match was made and the battle's start record, the own side and the match record are
// filled (the card data's match-in-progress flag then set and written); 0 when there is no battle,
// after the room has been left and the player told why (the flag may then be set: the caller clears
// it and writes the card data). The caller passes a fresh start record and a match record cleared to
// zero.
bool doMatching(CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history,
                ovra::IMemoryAllocator* heap);

// Renders frames until the room asked to be left (RequestLeaveRoom) has been left.
void AwaitRoomLeft();

// Messages and sound of the outcome.
namespace online_matching_text {
inline constexpr uint32_t kMsgMatched = 6538;    // the opponent is found (2 seconds)
inline constexpr uint32_t kMsgFailed = 6527;     // no opponent could be found or connected
inline constexpr uint32_t kMsgCancelled = 6699;  // the player stopped the search
inline constexpr int32_t kSeFailed = 25;
inline constexpr uint32_t kMatchedMs = 2000;
}  // namespace online_matching_text
