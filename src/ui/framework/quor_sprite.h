// A sprite: a surface's source region shown in an area of the screen at a priority, with visibility,
// alpha and a colour word; registered with the sprite manager while it is to be drawn. Least form until
// sprites are drawn: it keeps its settings only.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_surface.h"

class CField;

class CQuorSprite {
public:
    // Flag word bit: shown.
    static constexpr uint32_t kFlagVisible = 0x1;

    CQuorSprite() = default;
    CQuorSprite(const CQuorSprite&) = delete;
    CQuorSprite& operator=(const CQuorSprite&) = delete;

    // Makes the sprite show surface (may be null: set later) at priority under parent. Visible, alpha
    // 255, neutral colour; the source region and the area are the surface's full size (empty without
    // one). True.
    bool bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type);
    // Takes the sprite out of the manager and forgets its settings; the surface stays the owner's.
    void Destroy();
    bool isCreated() const { return m_bCreated; }

    // Registers the sprite with the sprite manager / takes it out; false when not created.
    bool bAddToManager();
    bool bRemoveFromManager();
    bool isInManager() const { return m_bInManager; }

    void SetSurface(CQuorSurface* surface) { m_pSurface = surface; }
    CQuorSurface* pGetSurface() const { return m_pSurface; }
    void SetSrcRegion(const CREGION& region) { m_rcSource = region; }
    const CREGION& rcGetSrcRegion() const { return m_rcSource; }
    void SetArea(const CREGION& area) { m_rcArea = area; }
    const CREGION& rcGetArea() const { return m_rcArea; }
    void SetAreaPos(const CNPOINT& position);
    void SetAreaSize(const CNPOINT& size);

    void SetVisible(int32_t visible);
    bool isVisible() const { return (m_dwFlag & kFlagVisible) != 0; }
    void SetAlpha(uint8_t alpha) { m_byAlpha = alpha; }
    uint8_t byGetAlpha() const { return m_byAlpha; }
    // The colour word (four 8-bit components); fades write it directly.
    uint32_t m_dwColour = CQuorSurface::kNeutralColour;

    void ChangePriority(uint32_t priority) { m_uiPriority = priority; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    CField* pGetParent() const { return m_pParent; }
    DRAW_TYPE eGetDrawType() const { return m_eDrawType; }
    uint32_t dwGetFlag() const { return m_dwFlag; }

private:
    bool m_bCreated = false;
    bool m_bInManager = false;
    CQuorSurface* m_pSurface = nullptr;
    uint32_t m_uiPriority = 0;
    CField* m_pParent = nullptr;
    DRAW_TYPE m_eDrawType = static_cast<DRAW_TYPE>(0);
    CREGION m_rcSource;
    CREGION m_rcArea;
    uint8_t m_byAlpha = 255;
    uint32_t m_dwFlag = 0;
};
