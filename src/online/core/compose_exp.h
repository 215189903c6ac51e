// The experience rules of card reinforcement: what a material gives a base card, and the preview
// the compose screen shows before the player confirms (experience, levels, abilities, the gauge and
// whether composing can be pushed). The one source of the gain: the preview, the reinforcement
// animation and the stored composition all read it.
#pragma once

#include <cstdint>

class CNetUserCard;

namespace compose_exp {

// The experience the material gives the base: the training table value of their rarities times
// configuration entry 22 / 100 for the same card kind, else times the material's level and entry 23
// / 100, in single-precision steps truncated toward zero and held within the int range; 0 when
// either is null.
int32_t nGetAddExp(const CNetUserCard* base, const CNetUserCard* material);

// The width of a gauge width wide filled numerator / span, within 0..width; a span of 0 or less
// (thresholds configured equal or falling) shows the gauge full.
int32_t nGaugeFill(int64_t numerator, int64_t span, int32_t width);

// The compose screen's preview of a base card with its materials.
struct SComposePreview {
    int32_t nGain = 0;          // the sum of the materials' gains
    int32_t nExpBefore = 0;     // e
    int32_t nExpAfter = 0;      // e': at most the maximum
    int32_t nMaxExp = 0;        // X
    int32_t nLevelBefore = 1;
    int32_t nLevelAfter = 1;
    int32_t anAbilityBefore[3] = {};  // leadership, war, intelligence
    int32_t anAbilityAfter[3] = {};
    int32_t nGaugeNumerator = 0;      // N of the new state's gauge
    int32_t nGaugeSpan = 1;           // S, at least 1
    int32_t nGaugeWidth = 0;          // 256 x N / S pixels
    bool bAtMaxAfter = false;         // e' reaches X: the current-experience gauge is hidden
    bool bShowExpText = false;        // e' lies above the start of the current level
};

// The preview of base with materials (null entries skipped). A fusion previews no experience.
SComposePreview Preview(const CNetUserCard* base, const CNetUserCard* const* materials, int32_t count, bool fusion);

// Whether the compose button can be pushed, and the message a focused button that cannot be pushed
// shows (0 when it can): 6588 for a base card at its maximum, 6759 for a base card without
// material, else 6758.
struct SComposeButton {
    bool bPushable = false;
    uint32_t uiMessage = 0;
};
SComposeButton ComposeButton(const CNetUserCard* base, bool firstMaterialChosen, bool fusion);

}  // namespace compose_exp
