// The record editors' pictures: the owning force's colour chip with its frame and the portrait of
// the record's officer (governor, ruler or sovereign), made, updated, shown and dropped together.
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

struct SEditRecordSprites {
    CImageSprite* pcChip = nullptr;
    CImageSprite* pcFrame = nullptr;
    CImageSprite* pcFace = nullptr;
    // Whether the last update had a force and an officer: only then are chip and portrait shown.
    bool bForce = false;
    bool bPerson = false;

    // The chip (surface part 1126) at chip, its frame (1127) two pixels around, the portrait's own
    // surface at face.
    void Create(CView& view, ovra::IMemoryAllocator* allocator, uint32_t priority, CNPOINT chip, const CREGION& face);
    // The chip in the force's colour; the portrait cleared and drawn from the officer's face.
    void Update(const CForce* force, const CPerson* person, ovra::IMemoryAllocator* allocator);
    void Show(int32_t visible);
    void AddToManager();
    void Drop(ovra::IMemoryAllocator* allocator);
};
