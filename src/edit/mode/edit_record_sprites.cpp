// The record editors' colour chip, its frame, the portrait and the separator lines.
#include "edit/mode/edit_record_sprites.h"

#include "gamedata/person.h"
#include "ui/widgets/layout_helper.h"
#include "gamedata/realm/force.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/sprite_kinds.h"

namespace edit_record_sprites {

// The large portrait's size; any other face region takes the small one.
constexpr int32_t kLargeWidth = 288;
constexpr int32_t kLargeHeight = 410;
// The separator line's three parts.
constexpr int32_t kSeparatorFirst = 577;
constexpr int32_t kSeparatorLast = 579;
constexpr int32_t kSeparatorGroups[] = {50, 69};
// The group of the chip and its frame, whose parts the two sprites show as they stand.
constexpr int32_t kChipGroup = 84;
constexpr int32_t kChipPart = 1126;
constexpr int32_t kChipFramePart = 1127;

}  // namespace edit_record_sprites

CImageSprite* pcMakeEditSeparator(CView& view, ovra::IMemoryAllocator* allocator, const CREGION& region,
                                  uint32_t priority)
{
    using namespace edit_record_sprites;
    for (const int32_t group : kSeparatorGroups) {
        LoadDialogParts(group, 1);
    }
    CImageSprite* line = newgame_parts::pMakePartSprite(&view, allocator, region, priority, kSeparatorFirst, kSeparatorLast);
    // Each load above is paired with a release here, whether or not the line could be made.
    for (const int32_t group : kSeparatorGroups) {
        LoadDialogParts(group, 0);
    }
    return line;
}

// Works once per set of sprites: while pcChip is set, or without an allocator, the call changes
// nothing. Any sprite may come back null, so the other methods have to cope with a partial set.
void SEditRecordSprites::Create(CView& view, ovra::IMemoryAllocator* allocator, uint32_t priority, CNPOINT chip,
                                const CREGION& face, const CREGION (&lines)[2])
{
    using namespace edit_record_sprites;
    if (allocator == nullptr || pcChip != nullptr) {
        return;
    }
    // The chip's group stays loaded while its sprites show its parts.
    if (!bChipGroup) {
        LoadDialogParts(kChipGroup, 1);
        // The flag pairs this load with the one release in Drop, even when the chip itself could
        // not be made.
        bChipGroup = true;
    }
    // The frame starts two pixels up and left of the chip: for a chip at (100, 60) it stands at
    // (98, 58).
    pcFrame = pane_parts::pcPartSprite(allocator, &view, CNPOINT(chip.x - 2, chip.y - 2), priority + 2, kChipFramePart,
                                       kChipGroup);
    pcChip = pane_parts::pcPartSprite(allocator, &view, chip, priority + 3, kChipPart, kChipGroup);
    pcFace = pane_parts::pcOwnSprite(allocator, &view, face, priority + 2);
    // Both sizes must match exactly; a face of 288 by 400 counts as small. Update relies on this
    // flag to choose how it draws.
    bLarge = face.width == kLargeWidth && face.height == kLargeHeight;
    for (int32_t n = 0; n < 2; ++n) {
        apcSeparator[n] = pcMakeEditSeparator(view, allocator, lines[n], priority + 2);
    }
}

// Paints and records only: bForce and bPerson take effect at the next Show, so call Show after an
// update that gains or loses a force or officer. Without an officer the old portrait stays on its
// surface and is merely hidden by that Show.
void SEditRecordSprites::Update(const CForce* force, const CPerson* person, ovra::IMemoryAllocator* allocator)
{
    bForce = force != nullptr;
    bPerson = person != nullptr;
    if (force != nullptr && pcChip != nullptr) {
        pcChip->SetColour(dwPaneForceColour(static_cast<int8_t>(force->nGetColor())));
    }
    if (person == nullptr) {
        return;
    }
    // The surface is null both for the small portrait and for a large one that has no sprite or
    // surface. The second test on bLarge keeps the latter from being drawn as a small face.
    CQuorSurface* surface = bLarge && pcFace != nullptr ? pcFace->pGetOwnSurface() : nullptr;
    if (surface != nullptr) {
        // Cleared before the copy so that nothing of the previous officer's portrait remains
        // around or under the new one.
        surface->DrawFillClear(0);
        LayoutHelper::CopyKaoSurface(surface, person->nGetFace(), static_cast<enDiffSize>(0),
                                     CREGION(0, 0, edit_record_sprites::kLargeWidth, edit_record_sprites::kLargeHeight),
                                     allocator);
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    } else if (!bLarge) {
        pane_parts::DrawFace(pcFace, person->nGetFace(), allocator);
    }
}

// The separators follow visible alone, as they divide the editor's blocks whatever the record
// holds; chip, frame and portrait also need what the last Update found.
void SEditRecordSprites::Show(int32_t visible)
{
    newgame_parts::Show(pcChip, visible != 0 && bForce ? 1 : 0);
    newgame_parts::Show(pcFrame, visible != 0 && bForce ? 1 : 0);
    newgame_parts::Show(pcFace, visible != 0 && bPerson ? 1 : 0);
    for (CImageSprite* line : apcSeparator) {
        newgame_parts::Show(line, visible);
    }
}

void SEditRecordSprites::AddToManager()
{
    // Sprites that could not be made are still null here and are passed over.
    for (CImageSprite* sprite : {pcFrame, pcChip, pcFace, apcSeparator[0], apcSeparator[1]}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

void SEditRecordSprites::Drop(ovra::IMemoryAllocator* allocator)
{
    if (allocator != nullptr) {
        newgame_parts::Drop(pcChip, allocator);
        newgame_parts::Drop(pcFrame, allocator);
        newgame_parts::Drop(pcFace, allocator);
        for (CImageSprite*& line : apcSeparator) {
            newgame_parts::Drop(line, allocator);
        }
    }
    // With an allocator the sprites are dropped first, since chip and frame show this group's
    // parts. A second Drop finds the flag false and does not release the group again.
    if (bChipGroup) {
        LoadDialogParts(edit_record_sprites::kChipGroup, 0);
        bChipGroup = false;
    }
}
