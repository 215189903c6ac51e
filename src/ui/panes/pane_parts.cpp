// The pieces the one-page panes build the same way (sprites, plates, captions, faces, rows, labels).
#include "ui/panes/pane_parts.h"

#include <cstdio>

#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace pane_parts {

// The region's corner becomes the position under parent and its width and height become the
// surface size. The caller owns the sprite and must release it with the same allocator.
CImageSprite* pcOwnSprite(ovra::IMemoryAllocator* allocator, CField* parent, const CREGION& at, uint32_t priority)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr || !sprite->bInitialize(CNPOINT(at.x, at.y), priority, CNPOINT(at.width, at.height), parent,
                                                  nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        // Also reached with a null sprite when the allocation itself failed, so DeleteWidgetObject
        // has to accept null.
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    return sprite;
}

// region is in the surface's own coordinates. The parts are drawn into the surface, so the plate
// does not need the group once this returns.
void ComposePlate(CQuorSurface* surface, const CREGION& region, int32_t first, int32_t last, int32_t group,
                  ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    // The group has to be loaded before DialogPart looks up its parts, and the call with 0 below
    // gives it back. The null test comes before this, so the two calls stay paired.
    LoadDialogParts(group, 1);
    LayoutHelper::bCreateFromParts(DialogPart(first), DialogPart(last), surface, region, 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(group, 0);
}

CImageSprite* pcPlateSprite(ovra::IMemoryAllocator* allocator, CField* parent, const CREGION& at, uint32_t priority,
                            int32_t first, int32_t last, int32_t group)
{
    CImageSprite* sprite = pcOwnSprite(allocator, parent, at, priority);
    if (sprite != nullptr) {
        // The region starts at (0, 0) because the sprite's place is already in its position: a
        // plate at (82, 92) of 460 x 348 is composed into (0, 0, 460, 348).
        ComposePlate(sprite->pGetOwnSurface(), CREGION(0, 0, at.width, at.height), first, last, group, allocator);
    }
    return sprite;
}

// The sprite shows the part directly instead of a copy, so unlike a composed plate it needs the
// group for as long as it lives.
CImageSprite* pcPartSprite(ovra::IMemoryAllocator* allocator, CField* parent, CNPOINT at, uint32_t priority,
                           int32_t id, int32_t group)
{
    LoadDialogParts(group, 1);
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr && sprite->bInitialize(at, priority, DialogPart(id), parent, 0, allocator)) {
        // The group goes back below while the sprite goes on showing its part.
        sprite->HoldPartGroup();
    } else if (sprite != nullptr) {
        // A sprite whose initialization failed is terminated before its memory is freed; if the
        // allocation failed, neither branch runs.
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
    // Gives back only this call's hold on the group, and is reached on success and failure alike.
    LoadDialogParts(group, 0);
    return sprite;
}

void RenderSprite(CQuorSurface* target, const CQuorSprite* sprite, CNPOINT offset)
{
    if (target == nullptr || sprite == nullptr || sprite->pGetSurface() == nullptr) {
        return;
    }
    const CREGION& area = sprite->rcGetArea();
    // Only the target moves, the sprite itself keeps its area: an area at (42, -18) with offset
    // (100, 50) is drawn at (142, 32) in its own size.
    LayoutHelper::DrawSurface(target, sprite->pGetSurface(), sprite->rcGetSrcRegion(),
                              CREGION(area.x + offset.x, area.y + offset.y, area.width, area.height),
                              sprite->dwGetColour(), 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
}

// Null text is shown as an empty string, which clears the sprite. locate and colour are cast to
// their enums without a range test, so callers must pass valid values.
void SetSpriteText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text != nullptr ? text : "", static_cast<ETextLocate>(locate),
                                       static_cast<EFontColor>(colour), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
}

CFontSprite* pcTextSprite(ovra::IMemoryAllocator* allocator, CField* parent, CNPOINT at, CNPOINT size,
                          uint32_t priority, const char* text, int32_t locate, int32_t colour)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite == nullptr || !sprite->bInitialize(at, priority, size, parent, allocator)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // The text is set only after bInitialize has succeeded, since it is written into the
    // initialized sprite.
    SetSpriteText(sprite, text, locate, colour);
    return sprite;
}

void DrawFace(CImageSprite* sprite, int32_t person, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* face = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (face == nullptr) {
        return;
    }
    // Clearing first removes the previous officer's picture where the new one is transparent or
    // does not reach.
    face->DrawFillClear(0);
    LayoutHelper::CopyKaoSurface(face, person, static_cast<enDiffSize>(1), CREGION(3, 3, 90, 128));
    // Comes last so that the frame lies over the face. Across, 3 + 90 + 3 = 96 leaves a border of
    // 3 units on both sides.
    LayoutHelper::AddCursorAndAlphaTest(face, CREGION(0, 0, 96, 122), allocator, 0, 1);
}

// Uses the same places and sizes as DrawFace, so a slot keeps its look when an officer is put in
// or taken out.
void DrawEmptyFace(CImageSprite* sprite, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* face = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (face == nullptr) {
        return;
    }
    face->DrawFillClear(0);
    LayoutHelper::CopyEmptyKaoSurface(face, CREGION(3, 3, 90, 128));
    LayoutHelper::AddCursorAndAlphaTest(face, CREGION(0, 0, 96, 122), allocator, 0, 1);
}

void DrawItemStill(CImageSprite* sprite, int32_t still, ovra::IMemoryAllocator* allocator)
{
    // The preview size of the item stills.
    constexpr int32_t kItemStillSize = 4;
    CQuorSurface* picture = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (picture == nullptr) {
        return;
    }
    picture->DrawFillClear(0);
    quorframebuffer* cache = GetQuorFrameBuffer();
    CQuorSurface* image = nullptr;
    int texture = 0;
    tagRECT rect{0, 0, 0, 0};
    // With no cache or a negative still, image stays null: the picture is skipped, but the cleared
    // surface still gets its frame below.
    if (cache != nullptr && still >= 0) {
        cache->create(still, static_cast<enDiffSize>(kItemStillSize), image, texture, rect);
    }
    if (image != nullptr) {
        // The cache returns edges, while a region needs a width and height, hence the subtraction.
        // The picture is drawn unscaled: one 240 units wide covers 3 to 243, which leaves 3 units
        // free on the right of the 246.
        const CREGION from(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        LayoutHelper::DrawSurface(picture, image, from, CREGION(3, 3, from.width, from.height), 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
    LayoutHelper::AddCursorAndAlphaTest(picture, CREGION(0, 0, 246, 246), allocator, 0, 1);
}

// The result of Create is not looked at, so null comes back only when the allocation fails.
CParamView2* pcMakeRow(ovra::IMemoryAllocator* allocator, CField* parent, const SRow& row, uint32_t id,
                       uint32_t priority)
{
    CParamView2* view = pNewWidgetObject<CParamView2>(allocator);
    if (view != nullptr) {
        view->Create(id, priority, &row.region, &row.layout, parent, allocator, 20);
        view->set_left(row.strTitle);
    }
    return view;
}

// rows must have space for count entries, and a row that could not be made is stored as null. The
// id base itself is left out, so a parent may use it: base 1000 with three rows gives 1001, 1002
// and 1003.
void MakeRows(ovra::IMemoryAllocator* allocator, CField* parent, const SRow* table, int32_t count, uint32_t base,
              uint32_t priority, CParamView2** rows)
{
    for (int32_t r = 0; r < count; ++r) {
        rows[r] = pcMakeRow(allocator, parent, table[r], base + 1 + static_cast<uint32_t>(r), priority);
    }
}

CImageSprite* pcTitlePlate(ovra::IMemoryAllocator* allocator, CField* parent, int32_t width, uint32_t priority)
{
    // The plate runs from 24 units above the pane's top edge to 8 below it, as -24 + 32 = 8.
    return pcPlateSprite(allocator, parent, CREGION(0, -24, width, 32), priority, 694, 696, 73);
}

CFontSprite* pcTitleCaption(ovra::IMemoryAllocator* allocator, CField* parent, uint32_t priority, const char* text)
{
    // The caption runs from -18 to 2 in height, which lies inside the plate's -24 to 8.
    return pcTextSprite(allocator, parent, CNPOINT(42, -18), CNPOINT(80, 20), priority, text, TEXT_LOCATE_CENTER, 7);
}

// Rows without a text column are left as they are, for the pane to fill itself. record is passed
// on untyped and untested, so it must be the kind of record that the table's column functions
// expect.
void FillRows(CParamView2* const* rows, const SRow* table, int32_t count, void* record)
{
    for (int32_t r = 0; r < count; ++r) {
        if (rows[r] != nullptr && table[r].pfnText != nullptr) {
            rows[r]->set_right(table[r].pfnText(record));
        }
    }
}

void NameAndReading(const char* name, int32_t nameBytes, const char* reading, int32_t readingBytes, char* out,
                    uint32_t size)
{
    // Using the same number as width and precision gives each field an exact length. With
    // nameBytes 15, a 12-byte name gets three blanks and a 20-byte one is cut to 15, so the
    // reading starts at byte 17 either way and the readings line up. out needs nameBytes + 2 +
    // readingBytes + 1 bytes for the full label; a smaller size shortens it.
    std::snprintf(out, size, "%-*.*s  %-*.*s", static_cast<int>(nameBytes), static_cast<int>(nameBytes),
                  name != nullptr ? name : "", static_cast<int>(readingBytes), static_cast<int>(readingBytes),
                  reading != nullptr ? reading : "");
}

}  // namespace pane_parts
