// A parameter row's text slots and the strokes of its dividers as named areas, for the tests that no
// text of a row touches a divider: each divider's stroke (the inked columns of its part) widened by two
// pixels on either side, a text that near reading as touching it, in the row's own coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/screen/meeting_areas.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace row_dividers {

// The first and last columns of the surface with a pixel that is not see-through; first > last when
// it has none.
inline std::pair<int32_t, int32_t> InkedColumns(const CQuorSurface& surface, const CREGION& within)
{
    int32_t first = within.width;
    int32_t last = -1;
    for (int32_t x = 0; x < within.width; ++x) {
        for (int32_t y = 0; y < within.height; ++y) {
            if ((surface.dwGetPixel(within.x + x, within.y + y) >> 24) != 0u) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
        }
    }
    return {first, last};
}

// "text s2 ... meets divider 0 ..." for each divider of the row whose stroke touches the text slot it
// stands before (the appended column) or the one it follows (of the slots that begin further left, the
// one that reaches furthest right). The divider's part (890, or 891 on the alternative plate) is read
// from its loaded group; a divider whose part shows no stroke is reported too.
inline std::vector<std::string> TextsTouchingDividers(const CParamView2& row, int32_t part)
{
    using meeting_areas::SNamedArea;
    // A text this near the stroke reads as touching it.
    constexpr int32_t kNear = 2;
    const int32_t height = row.rcGetArea().height;
    const auto slotArea = [&row, height](int32_t slot) {
        const CParamView2::SSlot& s = row.rGetSlot(slot);
        return SNamedArea{"text s" + std::to_string(slot), CREGION(s.x, 0, s.nWidth, height)};
    };
    std::vector<std::string> out;
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 1);
    CREGION region;
    const CQuorSurface* sheet = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &region);
    const auto [first, last] =
        sheet != nullptr ? InkedColumns(*sheet, region) : std::pair<int32_t, int32_t>{0, -1};
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 0);
    for (int32_t n = 0; n < CParamView2::kAppendMax; ++n) {
        const int32_t slot = CParamView2::SPRITE_APPEND + n;
        const CParamView2::SSlot& s = row.rGetSlot(slot);
        if (!row.isSeparated(n) || s.pSprite == nullptr) {
            continue;
        }
        if (first > last) {
            out.push_back("divider " + std::to_string(n) + ": part " + std::to_string(part) + " shows no stroke");
            continue;
        }
        const SNamedArea stroke{"divider " + std::to_string(n),
                                CREGION(s.x - 20 + first - kNear, 0, last - first + 1 + 2 * kNear, height)};
        std::vector<SNamedArea> areas{slotArea(slot)};
        int32_t before = -1;
        for (int32_t k = CParamView2::SPRITE_LEFT; k < CParamView2::SPRITE_NUM; ++k) {
            const CParamView2::SSlot& other = row.rGetSlot(k);
            if (k != slot && other.pSprite != nullptr && other.x < s.x &&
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
