// The sprite: its creation forms and defaults, its registration with a sprite manager, its place in
// the draw order and its own draws in the manager's passes.
#include "ui/framework/quor_sprite.h"

#include <algorithm>
#include <vector>

#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface_gpu.h"
#include "ui/framework/sprite_pass_calls.h"

CQuorSprite CQuorSprite::s_EmptyNode;

CQuorSprite::CQuorSprite() {
    // The Z source and its settings keep the surface defaults (no Z source, Z scale 1.0, corners 0,
    // no wait 0); everything else is cleared, the field part to priority, flags and area 0.
    ResetData();
}

CQuorSprite::~CQuorSprite() { Destroy(); }

void CQuorSprite::ResetData() {
    m_pManager = nullptr;
    m_bCreated = false;
    CQuorSurface::SDrawParameter& p = m_DrawParam;
    p.pSource = nullptr;
    p.rcSource = CREGION();
    p.rcDestination = CREGION();
    SetPlainDraw(static_cast<DRAW_TYPE>(kDrawTypeNone));
    p.nSideColour = -1;
    ResetTreeNode();
    m_ptLineStart = CNPOINT();
    m_ptLineEnd = CNPOINT();
}

void CQuorSprite::SetPlainDraw(DRAW_TYPE type) {
    CQuorSurface::SDrawParameter& p = m_DrawParam;
    p.byAlpha = 255;
    p.dwColour = CQuorSurface::kNeutralColour;
    p.dwZValue = 0;
    p.dwReserved = 0;
    p.isZTest = 0;
    p.isZWrite = 0;
    p.eAccessMode = static_cast<DRAW_ACCESS_MODE>(kAccessSurface);
    p.eDrawType = type;
}

void CQuorSprite::Destroy() {
    bRemoveFromManager();
    ResetData();
}

bool CQuorSprite::bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type) {
    Destroy();
    if (surface == nullptr) {
        return false;
    }
    const CREGION full(0, 0, surface->nGetWidth(), surface->nGetHeight());
    SetArea(full);
    m_uiPriority = priority;
    SetParentField(parent);
    m_DrawParam.pSource = surface;
    m_DrawParam.rcSource = full;
    SetPlainDraw(type);
    m_bCreated = true;
    return true;
}

bool CQuorSprite::bCreateAsLine(uint32_t priority, CField* parent, DRAW_TYPE type) {
    Destroy();
    m_uiPriority = priority;
    SetParentField(parent);
    m_DrawParam.dwColour = kLineColour;
    m_DrawParam.eAccessMode = static_cast<DRAW_ACCESS_MODE>(kAccessLine);
    m_DrawParam.eDrawType = type;
    m_bCreated = true;
    return true;
}

bool CQuorSprite::bCreateAsMovie(uint32_t priority) {
    Destroy();
    m_uiPriority = priority;
    SetParentField(nullptr);
    m_DrawParam.dwColour = kLineColour;
    m_DrawParam.eAccessMode = static_cast<DRAW_ACCESS_MODE>(kAccessMovie);
    m_DrawParam.eDrawType = static_cast<DRAW_TYPE>(0);
    m_bCreated = true;
    return true;
}

void CQuorSprite::Initialize(uint32_t priority, const CREGION& area, CField* parent, DRAW_TYPE type) {
    if (m_pManager != nullptr) {
        Destroy();
    }
    Create(area, priority, parent);
    SetPlainDraw(type);
    m_bCreated = true;
    SetVisible(1);
}

bool CQuorSprite::bAddToManager() {
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr && bAddToManager(screen->pcGetSpriteManager());
}

bool CQuorSprite::bAddToManager(CQuorSpriteManager* manager) {
    if (manager == nullptr || m_pManager != nullptr) {
        return false;
    }
    m_pManager = manager;
    if (!manager->bManagedAddSprite(this)) {
        m_pManager = nullptr;
        return false;
    }
    return true;
}

bool CQuorSprite::bRemoveFromManager() {
    if (m_pManager == nullptr) {
        return true;
    }
    CQuorSpriteManager* manager = m_pManager;
    m_pManager = nullptr;
    return manager->bManagedRemoveSprite(this);
}

void CQuorSprite::ReAddToActiveManager(CQuorSprite* const* sprites, uint32_t count) {
    // Out of every manager first: the re-added sprites then go after everything of their priority in
    // the batch's order, where each would have gone when taken out and put back one by one. The
    // sprites of a batch are nearly always of one manager: a manager is looked for among those seen
    // only when it is not the last one seen.
    CQuorSpriteManager* seen[kReAddManagersHeld];
    uint32_t seenCount = 0;
    std::vector<CQuorSpriteManager*> more;
    CQuorSpriteManager* last = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        CQuorSpriteManager* manager = sprites[i]->m_pManager;
        if (manager == nullptr || manager == last) {
            continue;
        }
        last = manager;
        if (std::find(seen, seen + seenCount, manager) != seen + seenCount ||
            std::find(more.begin(), more.end(), manager) != more.end()) {
            continue;
        }
        if (seenCount < kReAddManagersHeld) {
            seen[seenCount++] = manager;
        } else {
            more.push_back(manager);
        }
    }
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorSpriteManager* active = screen != nullptr ? screen->pcGetSpriteManager() : nullptr;
    // The usual move, from one or a few other managers into the active one, goes in one pass (which
    // registers every sprite anew); when the active manager is among those left, its list must be
    // without the batch before the merge.
    if (active != nullptr && more.empty() && std::find(seen, seen + seenCount, active) == seen + seenCount) {
        active->uiManagedTakeOverSprites(sprites, count, seen, seenCount);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        sprites[i]->m_pManager = nullptr;
    }
    for (uint32_t m = 0; m < seenCount; ++m) {
        seen[m]->uiManagedRemoveSprites(sprites, count);
    }
    for (CQuorSpriteManager* manager : more) {
        manager->uiManagedRemoveSprites(sprites, count);
    }
    if (active == nullptr) {
        return;
    }
    active->uiManagedAddSprites(sprites, count);
    for (uint32_t i = 0; i < count; ++i) {
        if (sprites[i]->owner == active) {
            sprites[i]->m_pManager = active;
        }
    }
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

void CQuorSprite::SetUpdateSurface(int32_t update) {
    CQuorSurface* surface = m_DrawParam.pSource;
    if (surface == nullptr) {
        return;
    }
    if (update != 0) {
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    } else {
        surface->ResetFlag(CQuorSurface::kFlagUpdate);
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
        if (above->isVisible() && above->m_pManager != nullptr && point <= above->rcGetAreaAbs()) {
            return true;
        }
    }
    return false;
}

void CQuorSprite::SetVisible(int32_t visible) { SetFlagBits(kFlagVisible, visible != 0); }

void CQuorSprite::SetVisibleBackup(int32_t visible) {
    if (visible == 0) {
        if (isVisible()) {
            SetVisible(0);
            m_dwFlags |= kFlagHiddenByBackup;
        }
    } else if ((m_dwFlags & kFlagHiddenByBackup) != 0) {
        m_dwFlags &= ~kFlagHiddenByBackup;
        SetVisible(1);
    }
}

bool CQuorSprite::isDrawn() const {
    if (m_pManager == nullptr || !isVisible()) {
        return false;
    }
    // An odd draw type blends by the alpha: at alpha 0 nothing would show.
    return !((m_DrawParam.eDrawType & 1) != 0 && m_DrawParam.byAlpha == 0);
}

void CQuorSprite::SetDestination() {
    m_DrawParam.rcDestination = rcGetAreaAbs();
    m_DrawParam.isNoWait = 1;
}

void CQuorSprite::ManagedDrawToOffScreen() {
    if (!isDrawn()) {
        return;
    }
    SetDestination();
    if (m_DrawParam.pSource != nullptr) {
        sprite_pass::DrawToOffScreen(m_DrawParam, m_uiTargetIndex);
    } else {
        DrawLineToOffScreen();
    }
}

void CQuorSprite::DrawLineToOffScreen() {
    sprite_pass::DrawLineToOffScreen(m_ptLineStart, m_ptLineEnd, m_DrawParam.dwColour, m_DrawParam.eDrawType);
}

bool CQuorSprite::isReadingStencil() const {
    if (!isDrawn()) {
        return false;
    }
    // The parameters as the draw will take them: at the sprite's place now.
    CQuorSurface::SDrawParameter param = m_DrawParam;
    param.rcDestination = rcGetAreaAbs();
    return quor_surface_gpu::isStencilReader(param, static_cast<int32_t>(m_uiTargetIndex));
}

bool CQuorSprite::bGetStencilDraw(quor_surface_gpu::SStencilDraw* draw) const {
    if (m_DrawParam.pZSource == nullptr || m_DrawParam.pSource == nullptr || !isDrawn()) {
        return false;
    }
    CQuorSurface::SDrawParameter param = m_DrawParam;
    param.rcDestination = rcGetAreaAbs();
    return quor_surface_gpu::bStencilDrawOf(param, CCafeSurfaceUtil::pGetStencilTexture(), draw);
}

void CQuorSprite::PrepareDrawToOffScreen() {
    if (m_DrawParam.pZSource == nullptr || m_DrawParam.pSource == nullptr || !isDrawn()) {
        return;
    }
    SetDestination();
    sprite_pass::PrepareDrawToOffScreenForCafe(m_DrawParam);
}
