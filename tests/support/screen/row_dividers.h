// A parameter row's text slots and the stroke of each of its dividers as named areas, for the tests
// that no text of a row touches a divider: the stroke where the player's divider part draws it (its
// middle columns, the part's own test holds it there), widened by two pixels on either side, a text
// that near reading as touching it, in the row's own coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/player_control_marks.h"
#include "support/screen/meeting_areas.h"
#include "ui/dialogs/param_view2.h"

namespace row_dividers {

// "text s2 ... meets divider 0 ..." for each divider of the row whose stroke touches the text slot it
// stands before (the appended column) or the one it follows (of the slots that end at or before the
// appended column, the one that reaches furthest right; a slot reaching past it lies under the appended
// columns, as the value of a row of appended cells only, and holds no text there).
inline std::vector<std::string> TextsTouchingDividers(const CParamView2& row)
{
    using meeting_areas::SNamedArea;
    // A text this near the stroke reads as touching it.
    constexpr int32_t kNear = 2;
    // The part stands its width before the appended column, the stroke in its middle.
    constexpr int32_t kStrokeFrom = content_builder::kSlashClear - content_builder::kSlashLead - kNear;
    constexpr int32_t kStrokeWidth = content_builder::kSlashReach + 2 * kNear;
    const int32_t height = row.rcGetArea().height;
    const auto slotArea = [&row, height](int32_t slot) {
        const CParamView2::SSlot& s = row.rGetSlot(slot);
        return SNamedArea{"text s" + std::to_string(slot), CREGION(s.x, 0, s.nWidth, height)};
    };
    std::vector<std::string> out;
    for (int32_t n = 0; n < CParamView2::kAppendMax; ++n) {
        const int32_t slot = CParamView2::SPRITE_APPEND + n;
        const CParamView2::SSlot& s = row.rGetSlot(slot);
        if (!row.isSeparated(n) || s.pSprite == nullptr) {
            continue;
        }
        const SNamedArea stroke{"divider " + std::to_string(n), CREGION(s.x + kStrokeFrom, 0, kStrokeWidth, height)};
        std::vector<SNamedArea> areas{slotArea(slot)};
        int32_t before = -1;
        for (int32_t k = CParamView2::SPRITE_LEFT; k < CParamView2::SPRITE_NUM; ++k) {
            const CParamView2::SSlot& other = row.rGetSlot(k);
            if (k != slot && other.pSprite != nullptr && other.x < s.x && other.x + other.nWidth <= s.x &&
                (before < 0 || other.x + other.nWidth > row.rGetSlot(before).x + row.rGetSlot(before).nWidth)) {
                before = k;
            }
        }
        if (before >= 0) {
            areas.push_back(slotArea(before));
        }
        for (const SNamedArea& text : areas) {
            for (const std::string& pair : meeting_areas::MeetingPairs({text, stroke})) {
                out.push_back(pair);
            }
        }
    }
    return out;
}

}  // namespace row_dividers
