// The sprite's least form: its settings and its registration with the sprite manager.
#include "ui/framework/quor_sprite.h"

bool CQuorSprite::bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type) {
    Destroy();
    m_bCreated = true;
    m_pSurface = surface;
    m_uiPriority = priority;
    m_pParent = parent;
    m_eDrawType = type;
    const CREGION full = surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION();
    m_rcSource = full;
    m_rcArea = full;
    m_byAlpha = 255;
    m_dwColour = CQuorSurface::kNeutralColour;
    m_dwFlag = kFlagVisible;
    return true;
}

void CQuorSprite::Destroy() {
    bRemoveFromManager();
    m_bCreated = false;
    m_pSurface = nullptr;
    m_uiPriority = 0;
    m_pParent = nullptr;
    m_eDrawType = static_cast<DRAW_TYPE>(0);
    m_rcSource = CREGION();
    m_rcArea = CREGION();
    m_byAlpha = 255;
    m_dwColour = CQuorSurface::kNeutralColour;
    m_dwFlag = 0;
}

bool CQuorSprite::bAddToManager() {
    if (!m_bCreated) {
        return false;
    }
    m_bInManager = true;
    return true;
}

bool CQuorSprite::bRemoveFromManager() {
    if (!m_bInManager) {
        return false;
    }
    m_bInManager = false;
    return true;
}

void CQuorSprite::SetAreaPos(const CNPOINT& position) {
    m_rcArea.x = position.x;
    m_rcArea.y = position.y;
}

void CQuorSprite::SetAreaSize(const CNPOINT& size) {
    m_rcArea.width = size.x;
    m_rcArea.height = size.y;
}

void CQuorSprite::SetVisible(int32_t visible) {
    if (visible != 0) {
        m_dwFlag |= kFlagVisible;
    } else {
        m_dwFlag &= ~kFlagVisible;
    }
}
