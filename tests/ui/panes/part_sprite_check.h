// What the pane picture tests read of a pane's part sprites while the pane is open: whether each shows
// the live picture of its part (the picture its loaded group holds now), and the parts manager's
// references of the groups the sprites draw from.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/framework/parts_mgr.h"
#include "ui/widgets/sprite_kinds.h"

namespace part_sprite_check {

// A sprite slot of a pane and the UI part the sprite shows.
struct SSlotPart {
    int32_t nSlot;
    int32_t nPart;
};

// Each slot's part where sprite(slot) shows the picture the part's loaded group holds now, the part
// negated where it shows anything else (no sprite, or a picture given back under it).
inline std::vector<int32_t> LiveParts(const std::function<const CImageSprite*(int32_t)>& sprite,
                                      std::initializer_list<SSlotPart> slots)
{
    CPartsMgr* parts = pGetPartsMgr();
    std::vector<int32_t> shown;
    for (const SSlotPart& s : slots) {
        const CImageSprite* shower = sprite(s.nSlot);
        const CQuorSurface* live =
            parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(s.nPart), nullptr) : nullptr;
        shown.push_back(shower != nullptr && live != nullptr && shower->pGetSurface() == live ? s.nPart : -s.nPart);
    }
    return shown;
}

// LiveParts of the sprites of view taken as a TPane (its pcGetSprite); every part negated when view is
// no TPane.
template <class TPane, class TView>
std::vector<int32_t> LivePartsOf(const TView* view, std::initializer_list<SSlotPart> slots)
{
    const auto* pane = dynamic_cast<const TPane*>(view);
    return LiveParts([pane](int32_t i) { return pane != nullptr ? pane->pcGetSprite(i) : nullptr; }, slots);
}

// The parts of slots as LiveParts answers them when every sprite shows its live picture.
inline std::vector<int32_t> Parts(std::initializer_list<SSlotPart> slots)
{
    std::vector<int32_t> parts;
    for (const SSlotPart& s : slots) {
        parts.push_back(s.nPart);
    }
    return parts;
}

// The parts manager's reference count of each group.
inline std::vector<int32_t> References(std::initializer_list<int32_t> groups)
{
    CPartsMgr* parts = pGetPartsMgr();
    std::vector<int32_t> counts;
    for (const int32_t group : groups) {
        counts.push_back(parts != nullptr ? parts->nGetRefCount(static_cast<EG1T>(group)) : 0);
    }
    return counts;
}

}  // namespace part_sprite_check
