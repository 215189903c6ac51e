// The campaign screens' sprite helpers: picture sprites and surfaces composed from UI parts, the
// viewport's clipped drawing, text sprites.
#include "modes/campaign/campaign_sprites.h"

#include "shell/work_resource_stream.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_sprites {

// The edge mask's colour: every channel unchanged.
constexpr uint32_t kMaskColour = 0x40404040u;

// The group of a part held loaded while it is composed, when no one has loaded it.
class CHeldGroup {
public:
    // A null from pGetParts is taken to mean the part isn't loaded; region is only there to
    // receive the call's output. When the part is already loaded, m_eGroup keeps EG1T_COUNT, so
    // the destructor won't unload a group that someone else holds.
    explicit CHeldGroup(int32_t part)
    {
        CPartsMgr* parts = pGetPartsMgr();
        CREGION region;
        if (part >= 0 && parts != nullptr && parts->pGetParts(static_cast<ESurfaceParts>(part), &region) == nullptr) {
            m_eGroup = parts->GetG1TID(static_cast<ESurfaceParts>(part));
            if (m_eGroup != EG1T_COUNT) {
                LayoutHelper::LoadParts(m_eGroup, 1);
            }
        }
    }
    ~CHeldGroup()
    {
        if (m_eGroup != EG1T_COUNT) {
            LayoutHelper::LoadParts(m_eGroup, 0);
        }
    }
    // A copy would carry the same m_eGroup, and its destructor would unload the group a second
    // time.
    CHeldGroup(const CHeldGroup&) = delete;
    CHeldGroup& operator=(const CHeldGroup&) = delete;

private:
    EG1T m_eGroup = EG1T_COUNT;
};

// Part first stretched over surface's region, or the frame first..last.
void Compose(CQuorSurface* surface, const CREGION& whole, int32_t first, int32_t last,
             ovra::IMemoryAllocator* allocator)
{
    // A negative first means no picture: the surface keeps what it had and nothing is loaded.
    if (first < 0) {
        return;
    }
    // Must outlive both branches below, since they draw from the group. Only first's group is
    // looked up, so the rest of a frame must share it or be loaded already.
    const CHeldGroup held(first);
    // A last of 0 selects the single-part form, so part 0 can't serve as the end of a frame.
    if (last == 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(first), surface, whole,
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    } else {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       whole, 1, allocator, static_cast<DRAW_TYPE>(1), 0);
    }
}

CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    // After a failed bInitialize the test below reads sprite again, so this path counts on
    // DeleteWidgetObject leaving it null.
    if (sprite != nullptr &&
        !sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
    }
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return sprite;
    }
    // The region's origin places the sprite, while its surface has coordinates of its own: a
    // region of (300, 40, 180, 180) is composed at (0, 0, 180, 180).
    Compose(sprite->pGetOwnSurface(), CREGION(0, 0, region.width, region.height), first, last, allocator);
    return sprite;
}

CQuorSurface* pMakePartSurface(ovra::IMemoryAllocator* allocator, int32_t width, int32_t height, int32_t first,
                               int32_t last)
{
    CQuorSurface* surface = pNewWidgetSurface(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    if (!surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    // Cleared first because Compose may draw nothing: with a negative first the caller gets a
    // blank surface, not null.
    surface->DrawFillClear(0);
    Compose(surface, CREGION(0, 0, width, height), first, last, allocator);
    return surface;
}

// Redraws the sprite's surface with the columns of source that fall inside the viewport when the
// sprite stands at at, and returns how many there are. The sprite itself isn't moved.
int32_t nDrawClipped(CImageSprite* sprite, CQuorSurface* source, CQuorSurface* mask, const CNPOINT& at)
{
    CQuorSurface* own = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (own == nullptr) {
        return 0;
    }
    // Cleared and flagged before the early return, so a sprite that has left the viewport goes
    // blank and doesn't keep its last picture.
    own->DrawFillClear(0);
    own->SetFlag(CQuorSurface::kFlagUpdate);
    const int32_t w = own->nGetWidth();
    const int32_t h = own->nGetHeight();
    // The visible columns run from left up to right, in the sprite's own coordinates. A sprite 180
    // wide at x = -50 has left 50 and right 180, so 130 show; at kViewportWidth - 54 it has left 0
    // and right 54.
    const int32_t left = at.x < 0 ? -at.x : 0;
    const int32_t right = at.x + w > kViewportWidth ? kViewportWidth - at.x : w;
    if (source == nullptr || right <= left) {
        return 0;
    }
    // Each column lands where it came from, unscaled, so source must be laid out like the sprite.
    // Rows aren't cut here; top and bottom only limit the mask.
    own->DrawSurfaceCopy(source, CREGION(left, 0, right - left, h), CNPOINT(left, 0), 0);
    const int32_t top = at.y < 0 ? -at.y : 0;
    const int32_t bottom = at.y + h > kViewportHeight ? kViewportHeight - at.y : h;
    if (mask != nullptr && bottom > top) {
        // The mask is read in viewport coordinates and drawn in the sprite's: at (-50, -20) the
        // reading starts at (0, 0) and the drawing at (50, 20).
        const CREGION from(at.x + left, at.y + top, right - left, bottom - top);
        own->DrawSurface(mask, from, CREGION(left, top, from.width, from.height), 255, kMaskColour, 0,
                         0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(10), 0);
    }
    return right - left;
}

// Stretches the resource's picture over the sprite's whole surface. On failure it returns false
// and the surface keeps its earlier content.
bool bDrawPicture(CImageSprite* sprite, uint32_t resource, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* own = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (own == nullptr) {
        return false;
    }
    CQuorSurface* picture = nullptr;
    uint32_t count = 0;
    const bool read = bWithWorkResourceStream(resource, [&](ovra::IInputStream* stream) {
        return CQuorSurface::bCreateFromStream(stream, picture, count, allocator);
    });
    const bool drawn = read && count != 0 && picture != nullptr && picture->nGetWidth() > 0 && picture->nGetHeight() > 0;
    if (drawn) {
        own->DrawSurfaceCopy(picture, CREGION(0, 0, picture->nGetWidth(), picture->nGetHeight()),
                             CREGION(0, 0, own->nGetWidth(), own->nGetHeight()), 0);
        own->SetFlag(CQuorSurface::kFlagUpdate);
    }
    // Reached after a failed read too, so whatever the stream did create is handed back. It must
    // follow the copy, which reads from picture.
    CQuorSurface::DestroyFromStream(picture, count);
    return drawn;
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

// Any non-zero locate centres the text and zero aligns it left; colour is cast to EFontColor
// without a range check.
void DrawText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text, locate != 0 ? TEXT_LOCATE_CENTER : TEXT_LOCATE_LEFT,
                                       static_cast<EFontColor>(colour), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
}

// Does nothing for null; otherwise Terminate has to run while the object still exists. The
// allocator should be the one the sprite was made with.
void Drop(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

// A separate overload is needed because a CFontSprite pointer can't bind to a CImageSprite*&
// parameter.
void Drop(CFontSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

}  // namespace campaign_sprites
