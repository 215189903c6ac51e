// The new-game screens' shared small helpers: item regions, message texts and a view's panel backdrop.
#include "startup/newgame/newgame_view_parts.h"

#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "startup/startup_util.h"

namespace newgame_parts {

// Turns an item's opening-screen position into the region to draw at. The new-game views place
// their items through this one call, so plate, frame, face and rows stay aligned with one another.
CREGION rgItem(const SItem& item)
{
    CREGION out;
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, nullptr, nullptr, &item, nullptr);
    return out;
}

// Never returns null: a missing message manager and an unknown text both give the empty string, so
// callers can pass the result straight on.
const char* pszMessage(int32_t id)
{
    CQuorMessageManager* messages = VQXMSGMGR();
    const char* text = messages != nullptr ? messages->strDoMessage(id) : nullptr;
    return text != nullptr ? text : "";
}

// The surface becomes the picture of the view's base sprite and is also returned. The caller has
// to keep it and clear it after destroying that sprite. A non-null result does not prove that the
// panel is shown, since the surface is returned even when its image or the base sprite could not
// be made.
CQuorSurface* pcCreatePanel(CView& view, int32_t group, const SItem& item, const int32_t (&parts)[2],
                            ovra::IMemoryAllocator* allocator)
{
    // The group is needed only while the parts are copied into the surface, so it is let go again
    // before returning, on the failing paths too.
    LoadDialogParts(group, 1);
    const CREGION panel = rgItem(item);
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr &&
        surface->bCreateEmptyImage(panel.width, panel.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(parts[0]), static_cast<ESurfaceParts>(parts[1]),
                                       surface, CREGION(0, 0, panel.width, panel.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(1), 0);
        if (view.CreateBaseSprite(panel)) {
            view.SetBaseSpriteSurface(surface);
            view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, panel.width, panel.height));
            view.pcGetBaseSprite()->SetVisible(1);
        }
    }
    LoadDialogParts(group, 0);
    return surface;
}

// Makes the sprite without any text; DrawText fills it afterwards.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             allocator)) {
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

void DrawText(CFontSprite* sprite, const char* text, ETextLocate locate, EFontColor colour)
{
    // Lets callers pass on the result of pMakeText without testing it.
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text, locate, colour, 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
}

// Unlike pcCreatePanel, this loads no part group: the caller must have the parts loaded during the
// call.
CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last)
{
    CImageSprite* sprite = STARTUP_UTIL::pMakeSprite(parent, allocator, CNPOINT(region.x, region.y),
                                                     CNPOINT(region.width, region.height), priority);
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return sprite;
    }
    const CREGION whole(0, 0, region.width, region.height);
    // A last part of 0 stands for "one part only". With 1254 and 0 part 1254 alone fills the
    // region; with 1390 and 1398 the region is composed from that run of parts.
    if (last == 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(first), sprite->pGetOwnSurface(), whole,
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    } else {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       whole, 1, allocator, static_cast<DRAW_TYPE>(1), 0);
    }
    return sprite;
}

CParamView2* pMakeRow(CView* parent, ovra::IMemoryAllocator* allocator, uint32_t id, uint32_t priority,
                      const CREGION& region, const CParamView2::SLayoutParam& layout, const char* left)
{
    auto* row = pNewWidgetObject<CParamView2>(allocator);
    // The parent is tested together with the row because Create and AddView both need it; without
    // one the new row is given back and nothing is left allocated.
    if (row == nullptr || parent == nullptr) {
        DeleteWidgetObject(row, allocator);
        return nullptr;
    }
    const SItem at{region.x, region.y, region.width, region.height};
    row->Create(id, priority, &at, &layout, parent, allocator, 20);
    if (left != nullptr) {
        row->set_left(left);
    }
    parent->AddView(row);
    return row;
}

// The reverse of pMakeRow. The parent is asked for and lets go of the row before the row is
// destroyed, so its list does not keep a row that is gone.
void DropRow(CParamView2*& row, ovra::IMemoryAllocator* allocator)
{
    if (row == nullptr) {
        return;
    }
    if (CView* parent = row->pcGetParentView()) {
        parent->DelView(row);
    }
    row->Destroy();
    DeleteWidgetObject(row, allocator);
}

void MakeStateSurfaces(CQuorSurface* (&surfaces)[6], const CNPOINT& size, ovra::IMemoryAllocator* allocator)
{
    for (CQuorSurface*& surface : surfaces) {
        // Filled slots are kept, so the call can be repeated cheaply, but it does not resize them:
        // for another size, DropStateSurfaces has to run first.
        if (surface != nullptr) {
            continue;
        }
        surface = CQuorSurface::pNewFromAllocator(allocator);
        if (surface != nullptr &&
            !surface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            // A surface without an image is dropped and its slot emptied, so a non-null slot
            // always has an image and the next call tries the empty one again.
            surface->Clear();
            surface = nullptr;
        }
    }
}

void DropStateSurfaces(CQuorSurface* (&surfaces)[6])
{
    for (CQuorSurface*& surface : surfaces) {
        if (surface != nullptr) {
            surface->Clear();
            // The null marks the slot as free, which is what makes MakeStateSurfaces build it
            // anew.
            surface = nullptr;
        }
    }
}

}  // namespace newgame_parts
