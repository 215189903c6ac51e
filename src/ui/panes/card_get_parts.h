// The card acquisition presentation's UI parts and the sizes its cards draw them at, shared by the
// presentation and the content builder that paints them.
#pragma once

#include <cstdint>

namespace card_get_parts {

// The parts' range: the rarity frames, the back, the glow, the bond plates and the shine.
inline constexpr int32_t kFirstPart = 6031;
inline constexpr int32_t kLastPart = 6039;
// The rarity frame of rarity 0, 1, 2 and 3 (the highest rarity's frame is the first part).
inline constexpr int32_t kaFramePart[4] = {6032, 6033, 6034, 6031};
inline constexpr int32_t kBackPart = 6035;
inline constexpr int32_t kGlowPart = 6036;
// The bond plate over an officer's face: the player holds the bond, or not.
inline constexpr int32_t kBondHeldPart = 6037;
inline constexpr int32_t kBondPart = 6038;
inline constexpr int32_t kShinePart = 6039;

// A card, and its face and shine inside an inset of 5 across and 6 down.
inline constexpr int32_t kCardWidth = 100;
inline constexpr int32_t kCardHeight = 140;
inline constexpr int32_t kInsetX = 5;
inline constexpr int32_t kInsetY = 6;
inline constexpr int32_t kFaceWidth = kCardWidth - 2 * kInsetX;
inline constexpr int32_t kFaceHeight = kCardHeight - 2 * kInsetY;
// The bond plate's place on the face.
inline constexpr int32_t kBondX = 35;
inline constexpr int32_t kBondY = 64;
inline constexpr int32_t kBondWidth = 68;
inline constexpr int32_t kBondHeight = 44;

}  // namespace card_get_parts
