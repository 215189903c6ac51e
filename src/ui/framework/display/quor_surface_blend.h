// The blend of each surface draw type: for the seventeen draw types, whether render target 0
// blends, its colour and alpha equations as the device's blend word, and whether the draw folds its
// alpha byte into the vertex colour; and the set-up that hands a type's blend to the device.
#pragma once
#include <cstdint>

#include "gfx/device/cafe_render_state.h"

namespace ovra {
class CCafeGraphicsDevice;
}

struct SDrawTypeBlend {
    bool bBlend;           // blending of render target 0 on; off writes the pixel as it comes
    uint32_t uiBlendWord;  // colour and alpha operations and factors (S_GD_BLEND); 0 when off
    bool bFoldAlpha;       // the draw's alpha byte is multiplied into the vertex colour
};

namespace quor_surface_blend {

using B = ovra::S_GD_BLEND;

constexpr int32_t kOne = ovra::OVRA_GD_BLEND_ONE;
constexpr int32_t kZero = ovra::OVRA_GD_BLEND_ZERO;
constexpr int32_t kSrcAlpha = ovra::OVRA_GD_BLEND_SRCALPHA;
constexpr int32_t kInvSrcAlpha = ovra::OVRA_GD_BLEND_INVSRCALPHA;
constexpr int32_t kDestAlpha = ovra::OVRA_GD_BLEND_DESTALPHA;
constexpr int32_t kAdd = ovra::OVRA_GD_BLENDOP_ADD;
constexpr int32_t kSubtract = ovra::OVRA_GD_BLENDOP_SUBTRACT;        // source minus destination
constexpr int32_t kRevSubtract = ovra::OVRA_GD_BLENDOP_REVSUBTRACT;  // destination minus source
constexpr int32_t kMax = ovra::OVRA_GD_BLENDOP_MAX;

// A blending entry: colour source factor, destination factor and operation, then the same for alpha.
constexpr SDrawTypeBlend On(int32_t colourSrc, int32_t colourDst, int32_t colourOp, int32_t alphaSrc,
                            int32_t alphaDst, int32_t alphaOp, bool foldAlpha)
{
    return {true,
            B::uiPack(static_cast<uint32_t>(colourOp), static_cast<uint32_t>(alphaOp),
                      static_cast<uint32_t>(colourSrc), static_cast<uint32_t>(alphaSrc),
                      static_cast<uint32_t>(colourDst), static_cast<uint32_t>(alphaDst)),
            foldAlpha};
}

constexpr SDrawTypeBlend Off(bool foldAlpha) { return {false, 0, foldAlpha}; }

constexpr bool kFold = true;
constexpr bool kKeep = false;

constexpr int32_t kDrawTypeCount = 17;

// Indexed by draw type. MAX takes no factors on the GPU; the factors are kept as the engine stores
// them.
inline constexpr SDrawTypeBlend kDrawTypeBlends[kDrawTypeCount] = {
    // clang-format off
    // colour: source, destination, operation; alpha: source, destination, operation; alpha folding
    On(kOne,        kZero,        kAdd,         kOne,        kZero,        kAdd,         kKeep),  // 0
    On(kOne,        kZero,        kMax,         kSrcAlpha,   kDestAlpha,   kMax,         kKeep),  // 1
    On(kSrcAlpha,   kInvSrcAlpha, kAdd,         kSrcAlpha,   kInvSrcAlpha, kAdd,         kFold),  // 2
    On(kSrcAlpha,   kInvSrcAlpha, kAdd,         kSrcAlpha,   kDestAlpha,   kMax,         kFold),  // 3
    On(kOne,        kOne,         kAdd,         kOne,        kOne,         kAdd,         kKeep),  // 4
    Off(kKeep),                                                                                   // 5
    On(kDestAlpha,  kOne,         kAdd,         kDestAlpha,  kOne,         kAdd,         kFold),  // 6
    On(kDestAlpha,  kOne,         kAdd,         kSrcAlpha,   kDestAlpha,   kMax,         kFold),  // 7
    On(kOne,        kOne,         kRevSubtract, kOne,        kOne,         kRevSubtract, kKeep),  // 8
    On(kOne,        kOne,         kSubtract,    kSrcAlpha,   kDestAlpha,   kMax,         kKeep),  // 9
    On(kDestAlpha,  kOne,         kRevSubtract, kDestAlpha,  kOne,         kRevSubtract, kFold),  // 10
    Off(kFold),                                                                                   // 11
    Off(kKeep),                                                                                   // 12
    Off(kKeep),                                                                                   // 13
    Off(kKeep),                                                                                   // 14
    Off(kKeep),                                                                                   // 15
    On(kSrcAlpha,   kInvSrcAlpha, kAdd,         kSrcAlpha,   kInvSrcAlpha, kAdd,         kKeep),  // 16
    // clang-format on
};

}  // namespace quor_surface_blend

// The entry of a draw type; types outside 0-16 (a sprite keeps 17 when it has no type) draw with
// blending off and no alpha folding.
const SDrawTypeBlend* pcGetDrawTypeBlend(int32_t drawType);

// Blend set-up of a draw: blend enable of render target 0 and, when it blends, the blend word of
// the type's entry. A blend-off type leaves the word as it is (it has no effect then, and a change
// would flush the 2-D batch for nothing). Each real change flushes the batch queued so far.
void SetupDrawTypeBlend(ovra::CCafeGraphicsDevice* device, int32_t drawType);
