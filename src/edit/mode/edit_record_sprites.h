// The record editors' pictures: the owning force's colour chip with its frame, the portrait of the
// record's officer (governor, ruler or sovereign) and the two separator lines between the editor's
// blocks, made, updated, shown and dropped together.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"

class CForce;
class CImageSprite;
class CPerson;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// A separator line of the record editors and their pages over region (surface parts 577 to 579, their
// groups loaded while it is composed); null when it cannot be had.
CImageSprite* pcMakeEditSeparator(CView& view, ovra::IMemoryAllocator* allocator, const CREGION& region,
                                  uint32_t priority);

struct SEditRecordSprites {
    CImageSprite* pcChip = nullptr;
    CImageSprite* pcFrame = nullptr;
    CImageSprite* pcFace = nullptr;
    CImageSprite* apcSeparator[2] = {};
    // Whether the last update had a force and an officer: only then are chip and portrait shown.
    bool bForce = false;
    bool bPerson = false;
    // Whether the portrait is the large one.
    bool bLarge = false;
    // Whether the chip's group is held loaded (from Create to Drop).
    bool bChipGroup = false;

    // The chip (surface part 1126) at chip, its frame (1127) two pixels around, the portrait's own
    // surface at face (the large portrait when face is 288 by 410, else the small one), the separator
    // lines (surface parts 577 to 579) over lines.
    void Create(CView& view, ovra::IMemoryAllocator* allocator, uint32_t priority, CNPOINT chip, const CREGION& face,
                const CREGION (&lines)[2]);
    // The chip in the force's colour; the portrait cleared and drawn from the officer's face.
    void Update(const CForce* force, const CPerson* person, ovra::IMemoryAllocator* allocator);
    void Show(int32_t visible);
    void AddToManager();
    void Drop(ovra::IMemoryAllocator* allocator);
};
