// The sprite: its settings, its registration with a sprite manager and its place in the draw order.
#include "ui/framework/quor_sprite.h"

#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_sprite_screen.h"

CQuorSprite CQuorSprite::s_EmptyNode;

CQuorSprite::CQuorSprite() { ResetTreeNode(); }

void CQuorSprite::ResetTreeNode() {
    m_pTreeLeft = &s_EmptyNode;
    m_pTreeRight = &s_EmptyNode;
    m_pTreeParent = this;
    m_ppTreeSlot = nullptr;
    m_nTreeHeight = 0;
}

CQuorSprite::~CQuorSprite() { Destroy(); }

bool CQuorSprite::bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type) {
    Destroy();
    m_bCreated = true;
    m_pSurface = surface;
    m_uiPriority = priority;
    SetParentField(parent);
    m_eDrawType = type;
    const CREGION full = surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION();
    m_rcSource = full;
    SetArea(full);
    m_byAlpha = 255;
    m_dwColour = CQuorSurface::kNeutralColour;
    m_dwFlags = kFlagVisible;
    return true;
}

void CQuorSprite::Destroy() {
    bRemoveFromManager();
    m_bCreated = false;
    m_pSurface = nullptr;
    m_uiPriority = 0;
    m_pcParentField = nullptr;
    m_eDrawType = static_cast<DRAW_TYPE>(0);
    m_rcSource = CREGION();
    m_rgArea = CREGION();
    m_byAlpha = 255;
    m_dwColour = CQuorSurface::kNeutralColour;
    m_dwFlags = 0;
}

bool CQuorSprite::bAddToManager() {
    if (!m_bCreated) {
        return false;
    }
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        return bAddToManager(screen->pcGetSpriteManager());
    }
    // No sprite screen exists yet: the sprite counts as registered without a place in an order.
    if (m_pManager != nullptr) {
        return false;
    }
    m_bInManager = true;
    return true;
}

bool CQuorSprite::bAddToManager(CQuorSpriteManager* manager) {
    if (manager == nullptr || !m_bCreated || m_bInManager) {
        return false;
    }
    m_pManager = manager;
    m_bInManager = manager->bManagedAddSprite(this);
    if (!m_bInManager) {
        m_pManager = nullptr;
    }
    return m_bInManager;
}

bool CQuorSprite::bRemoveFromManager() {
    if (!m_bInManager) {
        return true;
    }
    m_bInManager = false;
    CQuorSpriteManager* manager = m_pManager;
    m_pManager = nullptr;
    return manager == nullptr || manager->bManagedRemoveSprite(this);
}

bool CQuorSprite::isActiveSpriteManager() const {
    const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return m_pManager != nullptr && screen != nullptr && screen->pcGetSpriteManager() == m_pManager;
}

void CQuorSprite::ChangePriority(uint32_t priority) {
    if (priority == m_uiPriority) {
        return;
    }
    m_uiPriority = priority;
    if (m_pManager != nullptr) {
        m_pManager->bManagedMoveSprite(this);
    }
}

CREGION CQuorSprite::rcGetAreaAbs() const {
    const CNPOINT position = ptGetAreaPosAbs();
    return CREGION(position.x, position.y, m_rgArea.width, m_rgArea.height);
}

bool CQuorSprite::isOverlapPosition(const CNPOINT& point) const {
    if (!isActiveSpriteManager()) {
        return false;
    }
    for (const CQuorSprite* above = m_pManager->pcGetNextSprite(this); above != nullptr;
         above = m_pManager->pcGetNextSprite(above)) {
        if (above->isVisible() && above->m_bInManager && point <= above->rcGetAreaAbs()) {
            return true;
        }
    }
    return false;
}

void CQuorSprite::SetVisible(int32_t visible) {
    if (visible != 0) {
        m_dwFlags |= kFlagVisible;
    } else {
        m_dwFlags &= ~kFlagVisible;
    }
}
