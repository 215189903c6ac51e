// The record editors' colour chip, its frame and the portrait.
#include "edit/mode/edit_record_sprites.h"

#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/sprite_kinds.h"

void SEditRecordSprites::Create(CView& view, ovra::IMemoryAllocator* allocator, uint32_t priority, CNPOINT chip,
                                const CREGION& face)
{
    if (allocator == nullptr || pcChip != nullptr) {
        return;
    }
    pcFrame = pane_parts::pcPartSprite(allocator, &view, CNPOINT(chip.x - 2, chip.y - 2), priority + 2, 1127, 84);
    pcChip = pane_parts::pcPartSprite(allocator, &view, chip, priority + 3, 1126, 84);
    pcFace = pane_parts::pcOwnSprite(allocator, &view, face, priority + 2);
}

void SEditRecordSprites::Update(const CForce* force, const CPerson* person, ovra::IMemoryAllocator* allocator)
{
    bForce = force != nullptr;
    bPerson = person != nullptr;
    if (force != nullptr && pcChip != nullptr) {
        pcChip->SetColour(dwPaneForceColour(static_cast<int8_t>(force->nGetColor())));
    }
    if (person != nullptr) {
        pane_parts::DrawFace(pcFace, person->nGetFace(), allocator);
    }
}

void SEditRecordSprites::Show(int32_t visible)
{
    newgame_parts::Show(pcChip, visible != 0 && bForce ? 1 : 0);
    newgame_parts::Show(pcFrame, visible != 0 && bForce ? 1 : 0);
    newgame_parts::Show(pcFace, visible != 0 && bPerson ? 1 : 0);
}

void SEditRecordSprites::AddToManager()
{
    for (CImageSprite* sprite : {pcFrame, pcChip, pcFace}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

void SEditRecordSprites::Drop(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return;
    }
    newgame_parts::Drop(pcChip, allocator);
    newgame_parts::Drop(pcFrame, allocator);
    newgame_parts::Drop(pcFace, allocator);
}
