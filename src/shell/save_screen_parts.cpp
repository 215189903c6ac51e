// The save and load screens' sprite helpers.
#include "shell/save_screen_parts.h"

#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace save_screen_parts {

// Makes picture and text sprites in two steps, allocation and then initialisation, and undoes the
// first when the second fails, so a caller gets either an initialised sprite or null. Text is put
// in afterwards by a separate call that accepts the null of a failed creation, so a screen can
// fill its sprites without checking each one. No state is kept between calls.
CImageSprite* pMakePicture(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                           uint32_t priority, int32_t firstPart, int32_t lastPart)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // The default arguments 0 and -1 fail this test and leave the picture without a frame; equal
    // numbers pass and give a run of one part.
    if (firstPart <= lastPart) {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        // The frame is placed in the sprite's own surface, so its area starts at 0, 0 and not at
        // region.x, region.y.
        LayoutHelper::bCreateFromParts(DialogPart(firstPart), DialogPart(lastPart), surface,
                                       CREGION(0, 0, region.width, region.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
    }
    return sprite;
}

CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             allocator)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    return sprite;
}

void SetText(CFontSprite* sprite, const char* text, int32_t colour, bool centre)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text != nullptr ? text : "", static_cast<ETextLocate>(centre ? 2 : 0),
                                       static_cast<EFontColor>(colour), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
}

}  // namespace save_screen_parts
