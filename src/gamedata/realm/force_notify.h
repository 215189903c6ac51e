// The announcements of the force records: sound effects and narrated messages.
#pragma once

#include <cstdint>

namespace force_notify {

// Sound effects (played with cancel type 3).
inline constexpr int32_t kSeForce = 21;     // a computer force's fame change; a plan ends
inline constexpr int32_t kSeFameUp = 22;    // the player's fame rises
inline constexpr int32_t kSeFameDown = 24;  // the player's fame falls

// Messages shown as narrations.
inline constexpr int32_t kMsgFameUp = 5043;
inline constexpr int32_t kMsgFameDown = 5044;
inline constexpr int32_t kMsgHisakuEnd = 10114;
inline constexpr int32_t kMsgHisakuLastMonth = 10115;

void PlaySE(int32_t id);
// Message id with the force as force 0 (-1 none), the plan as plan 0 (-1 none) and number 0, shown
// as a narration; each request is also noted in the journal ("message::Narration": id, force, plan,
// number).
void Narration(int32_t id, int32_t force, int32_t plan, int32_t number);

}  // namespace force_notify
