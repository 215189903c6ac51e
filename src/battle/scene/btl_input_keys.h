// The pad buttons and sounds the battle's input handlers share.
#pragma once

#include <cstdint>

#include "battle/scene/btl_input_state.h"
#include "ui/framework/event_record.h"

namespace btl_input {

inline constexpr uint32_t kL = WIDGET_PADFLAG_L1;
inline constexpr uint32_t kR = WIDGET_PADFLAG_R1;
inline constexpr uint32_t kZL = WIDGET_PADFLAG_L2;
inline constexpr uint32_t kZR = WIDGET_PADFLAG_R2;
inline constexpr uint32_t kA = WIDGET_PADFLAG_RR;
// The sounds: decide, the opponent's name, the battle map closed, a selection, a move of focus or
// speed, a press on an empty headquarters.
inline constexpr int32_t kSeDecide = 1;
inline constexpr int32_t kSeNameToggle = 2;
inline constexpr int32_t kSeMapClose = 3;
inline constexpr int32_t kSeSelect = 4;
inline constexpr int32_t kSeEmptyHeadQuarters = 5;
inline constexpr int32_t kSeMove = 6;
// The fort and headquarters highlight after a selection in them.
inline constexpr uint32_t kHighlightMs = 600;
// Forts whose kind lies below this count as forts of the focus and the cursor.
inline constexpr int32_t kFortKindEnd = 6;


}  // namespace btl_input
