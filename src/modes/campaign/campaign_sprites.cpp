// The campaign screens' sprite helpers: picture sprites composed from UI parts, text sprites.
#include "modes/campaign/campaign_sprites.h"

#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_sprites {

CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
    }
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return sprite;
    }
    CQuorSurface* surface = sprite->pGetOwnSurface();
    const CREGION whole(0, 0, region.width, region.height);
    if (last == 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(first), surface, whole,
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    } else {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       whole, 1, allocator, static_cast<DRAW_TYPE>(1), 0);
    }
    return sprite;
}

CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite != nullptr && !sprite->bInitialize(CNPOINT(region.x, region.y), priority,
                                                  CNPOINT(region.width, region.height), parent, allocator)) {
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

void DrawText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text, locate != 0 ? TEXT_LOCATE_CENTER : TEXT_LOCATE_LEFT,
                                       static_cast<EFontColor>(colour), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
}

void Drop(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

void Drop(CFontSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

}  // namespace campaign_sprites
