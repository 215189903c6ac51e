// The fort and headquarters panels the battle scene places beside a fort or a headquarters on the
// field: what a fort does for its side, and a side's headquarters with its reserve and wounded troops.
// Each is one sprite showing a picture composed once from UI parts.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/sprite_number.h"

class CFortInfo : public CView {
public:
    // The fort's mask bits: effects 0..6 and the special fort's mark.
    static constexpr uint32_t kMaskSpecial = 0x8000;

    CFortInfo() = default;
    ~CFortInfo() override;

    // The panel of a fort of kind (below 6 the tactic formations, 6..8 the strengthening ones) for a
    // side of battle colour other than 0 when colour is set, its effects in mask; hidden. False only
    // when a tactic formation's picture cannot be made.
    bool bCreate(uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t colour, E_JINKYOUKA_TYPE kind,
                 uint32_t mask);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    CNPOINT ptGetAreaSize() const;
    void SetAreaPos(const CNPOINT& position) override;
    using CView::SetAreaPos;
    const CQuorSprite& rGetSprite() const { return m_Sprite; }
    CQuorSurface* pcGetSurface() const { return m_pSurface; }

    // The fort mask from the fort's twelve effect words.
    static uint32_t uiFortMask(const int32_t (&words)[12]);
    // The grid cell (column, row) of effect icon i.
    static CNPOINT ptEffectCell(int32_t i) { return CNPOINT(i % 3, i / 3); }

protected:
    // The sprite on the surface, hidden and registered.
    void CreateSprite(uint32_t priority);
    // The surface as a copy of a part; false when it cannot be made.
    bool bCopyPart(int32_t part, ovra::IMemoryAllocator* allocator);
    // Draws a part at a point of the surface.
    void DrawPart(int32_t part, const CNPOINT& at);

    CQuorSprite m_Sprite;
    CQuorSurface* m_pSurface = nullptr;
};

class CHeadQurterInfo : public CFortInfo {
public:
    CHeadQurterInfo() = default;
    ~CHeadQurterInfo() override;

    // The panel of side's headquarters: its features 0x1000, 0x2000, 0x4000 in mask; hidden.
    bool bCreate(uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t side, int32_t colour, uint32_t mask,
                 int32_t variant);
    void Destroy() override;
    // Shown, the numbers take the scene's reserve and wounded troops of the side at this moment.
    void SetVisible(int32_t visible) override;
    int32_t nGetReserveShown() const { return m_nReserveShown; }
    int32_t nGetWoundedShown() const { return m_nWoundedShown; }

private:
    CSpriteNumber m_Reserve;
    CSpriteNumber m_Wounded;
    int32_t m_nSide = 0;
    int32_t m_nReserveShown = 0;
    int32_t m_nWoundedShown = 0;
};
