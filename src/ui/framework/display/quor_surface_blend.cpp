// The draw types' blend look-up and its set-up on the graphics device.
#include "ui/framework/display/quor_surface_blend.h"

#include "gfx/device/cafe_graphics_device.h"

namespace quor_surface_blend {

// Looks up a draw type's constant blend entry and passes it to the device; out-of-range types
// share this fallback entry, so the look-up never answers null.
constexpr SDrawTypeBlend kNoBlend = Off(false);

}  // namespace quor_surface_blend

const SDrawTypeBlend* pcGetDrawTypeBlend(int32_t drawType)
{
    // Both bounds are tested because the type is signed and indexes the table directly.
    if (drawType < 0 || drawType >= quor_surface_blend::kDrawTypeCount) {
        return &quor_surface_blend::kNoBlend;
    }
    return &quor_surface_blend::kDrawTypeBlends[drawType];
}

void SetupDrawTypeBlend(ovra::CCafeGraphicsDevice* device, int32_t drawType)
{
    if (device == nullptr) {
        return;
    }
    const SDrawTypeBlend* blend = pcGetDrawTypeBlend(drawType);
    device->SetAlphaBlendEnable(0, blend->bBlend);
    if (blend->bBlend) {
        device->SetAlphaBlendWord(blend->uiBlendWord);
    }
}
