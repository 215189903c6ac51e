// The player's pictures of the online card scenes' marks: the empty card place of the compose scene
// and the deck, the tray under a stack of materials, the collection's unknown card, the compose
// scene's reinforcement and fusion signs and the frame of the fusion's result card.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The parts (the player's table gives each the size its scene draws it at).
inline constexpr int32_t kEmptyCardPlacePart = 1609;    // a place no card is chosen for (144 x 220)
inline constexpr int32_t kMaterialTrayPart = 1611;      // the ground under the material stack (144 x 220)
inline constexpr int32_t kUnknownCardPart = 1612;       // a card kind never obtained (90 x 128)
inline constexpr int32_t kFusionSignLeftPart = 1757;    // beside the result, pointing to it (64 x 120)
inline constexpr int32_t kFusionSignRightPart = 1758;
inline constexpr int32_t kReinforceSignPart = 1759;     // between the two panels (200 x 144)
inline constexpr int32_t kFusionResultFramePart = 1761; // round the card a fusion makes (128 x 180)

// Whether part is one of them.
bool bIsOnlineCardMark(int32_t part);

// The pixel x, y of part at size: the empty place a dark well in a dashed rim round a plus, lettered
// "Empty"; the tray a rimmed dark well; the unknown card a card's back with a question mark; the
// fusion signs gold chevrons pointing to the middle; the reinforcement sign a gold arrow pointing to
// the base card on the left, lettered "Reinforce"; the result's frame a gold-rimmed card round a light
// burst and a star. See-through beyond each shape.
SPartColour OnlineCardMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
