// The pieces the one-page panes build the same way: the own-surface and part sprites, the plates
// composed from frame parts, the title caption, the officer's face with its frame, the parameter rows
// from a table, and the name-and-reading label of a pane's first row.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/param_view2.h"

namespace ovra {
class IMemoryAllocator;
}
class CField;
class CFontSprite;
class CImageSprite;
class CQuorSprite;
class CQuorSurface;

namespace pane_parts {

// A sprite over an own surface of the region's size at its corner; null when it cannot be made.
CImageSprite* pcOwnSprite(ovra::IMemoryAllocator* allocator, CField* parent, const CREGION& at, uint32_t priority);
// The same with the frame parts first..last of group composed over the whole surface.
CImageSprite* pcPlateSprite(ovra::IMemoryAllocator* allocator, CField* parent, const CREGION& at, uint32_t priority,
                            int32_t first, int32_t last, int32_t group);
// A sprite showing UI part id of group (loaded for the call); it holds the part's group for as long as
// it shows the part. Null when it cannot be made.
CImageSprite* pcPartSprite(ovra::IMemoryAllocator* allocator, CField* parent, CNPOINT at, uint32_t priority,
                           int32_t id, int32_t group);
// The frame parts first..last of group composed into region of surface (draw type 2).
void ComposePlate(CQuorSurface* surface, const CREGION& region, int32_t first, int32_t last, int32_t group,
                  ovra::IMemoryAllocator* allocator);
// A sprite's surface drawn into target (a page slide's surface) at the sprite's place moved by
// offset, in its colour, draw type 2; nothing for a null target, sprite or surface.
void RenderSprite(CQuorSurface* target, const CQuorSprite* sprite, CNPOINT offset);
// A text sprite of size at pos showing text placed by locate in font colour; null when it cannot be
// made.
CFontSprite* pcTextSprite(ovra::IMemoryAllocator* allocator, CField* parent, CNPOINT at, CNPOINT size,
                          uint32_t priority, const char* text, int32_t locate, int32_t colour);
// A text sprite's text replaced (shown as its bytes stand, never read as a format).
void SetSpriteText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour);
// The officer's face (size variant 1) at (3, 3), 90 x 128, in the sprite's own surface, cleared
// first, with the cursor frame and alpha test over the whole sprite; nothing without a surface.
void DrawFace(CImageSprite* sprite, int32_t person, ovra::IMemoryAllocator* allocator);
// The no-officer picture drawn the same way, for an empty slot.
void DrawEmptyFace(CImageSprite* sprite, ovra::IMemoryAllocator* allocator);
// An item's still (its preview size from the image cache; none for a negative still) 3 units in, in the
// sprite's own surface, cleared first, with the cursor frame and alpha test over 246 by 246; nothing
// without a surface.
void DrawItemStill(CImageSprite* sprite, int32_t still, ovra::IMemoryAllocator* allocator);

// One parameter row: its text column (null: none), its label, its place and its layout.
struct SRow {
    const char* (*pfnText)(void*);
    const char* strTitle;
    CParamView2::SLayoutParamBase region;
    CParamView2::SLayoutParam layout;
};
// Row r of the table made under parent with id base + r + 1 at priority, labelled with its title;
// null when it cannot be made.
CParamView2* pcMakeRow(ovra::IMemoryAllocator* allocator, CField* parent, const SRow& row, uint32_t id,
                       uint32_t priority);
// Every row of a table of count rows made so, row r with id base + r + 1, into rows.
void MakeRows(ovra::IMemoryAllocator* allocator, CField* parent, const SRow* table, int32_t count, uint32_t base,
              uint32_t priority, CParamView2** rows);
// A pane's title: the plate of width at (0, -24) at priority, and the caption text over it at
// (42, -18) at captionPriority.
CImageSprite* pcTitlePlate(ovra::IMemoryAllocator* allocator, CField* parent, int32_t width, uint32_t priority);
CFontSprite* pcTitleCaption(ovra::IMemoryAllocator* allocator, CField* parent, uint32_t priority, const char* text);
// Each row that has a text column given its value for record.
void FillRows(CParamView2* const* rows, const SRow* table, int32_t count, void* record);

// "%s  %s" of name cut to nameBytes bytes and padded with blanks to them, and reading cut and padded
// to readingBytes (cuts count bytes, not characters).
void NameAndReading(const char* name, int32_t nameBytes, const char* reading, int32_t readingBytes, char* out,
                    uint32_t size);

}  // namespace pane_parts
