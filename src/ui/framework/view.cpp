// The view's least form: settings, children, flags and the base sprite.
#include "ui/framework/view.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

CView::~CView() {
    if (m_bCreated || m_pBaseSprite != nullptr) {
        CView::Destroy();
    }
    g_WindowSystem.ForgetView(this);
}

bool CView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                   ovra::IMemoryAllocator* allocator) {
    if (m_bCreated) {
        return false;
    }
    m_bCreated = true;
    m_uiId = id;
    m_uiPriority = priority;
    m_rcArea = area;
    m_pParent = parent;
    m_pAllocator = allocator;
    m_dwFlag = kFlagVisible | kFlagEnable;
    m_uiChildCount = 0;
    m_uiUpdateCount = 0;
    return true;
}

void CView::Destroy() {
    DestroyBaseSprite();
    m_bInManager = false;
    m_bCreated = false;
    m_uiId = 0;
    m_uiPriority = 0;
    m_dwFlag = 0;
    m_rcArea = CREGION();
    m_pParent = nullptr;
    m_pAllocator = nullptr;
    for (CView*& child : m_apChild) {
        child = nullptr;
    }
    m_uiChildCount = 0;
}

void CView::SetVisible(int32_t visible) {
    if (visible != 0) {
        m_dwFlag |= kFlagVisible;
    } else {
        m_dwFlag &= ~kFlagVisible;
    }
}

void CView::SetEnable(int32_t enable) {
    if (enable != 0) {
        m_dwFlag |= kFlagEnable;
    } else {
        m_dwFlag &= ~kFlagEnable;
    }
}

void CView::SetPassEvent(int32_t pass) {
    if (pass != 0) {
        m_dwFlag |= kFlagPassEvent;
    } else {
        m_dwFlag &= ~kFlagPassEvent;
    }
}

void CView::SetArea(const CREGION& area) { m_rcArea = area; }

bool CView::AddView(CView* child) {
    if (child == nullptr || child == this || m_uiChildCount >= kChildMax) {
        return false;
    }
    for (uint32_t i = 0; i < m_uiChildCount; ++i) {
        if (m_apChild[i] == child) {
            return false;
        }
    }
    m_apChild[m_uiChildCount++] = child;
    return true;
}

bool CView::DelView(CView* child) {
    for (uint32_t i = 0; i < m_uiChildCount; ++i) {
        if (m_apChild[i] == child) {
            for (uint32_t j = i + 1; j < m_uiChildCount; ++j) {
                m_apChild[j - 1] = m_apChild[j];
            }
            m_apChild[--m_uiChildCount] = nullptr;
            return true;
        }
    }
    return false;
}

bool CView::CreateBaseSprite(const CREGION& region) {
    if (m_pBaseSprite != nullptr || m_pAllocator == nullptr) {
        return false;
    }
    void* block = m_pAllocator->Alloc(sizeof(CQuorSprite), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    m_pBaseSprite = new (block) CQuorSprite();
    m_pBaseSprite->bCreate(nullptr, m_uiPriority, this, static_cast<DRAW_TYPE>(0));
    m_pBaseSprite->SetArea(region);
    if (m_bInManager) {
        m_pBaseSprite->bAddToManager();
    }
    return true;
}

void CView::SetBaseSpriteSurface(CQuorSurface* surface) {
    if (m_pBaseSprite != nullptr) {
        m_pBaseSprite->SetSurface(surface);
    }
}

void CView::SetBaseSpriteSurfaceRegion(const CREGION& region) {
    if (m_pBaseSprite != nullptr) {
        m_pBaseSprite->SetSrcRegion(region);
    }
}

CQuorSurface* CView::pcGetBaseSpriteSurface() const {
    return m_pBaseSprite != nullptr ? m_pBaseSprite->pGetSurface() : nullptr;
}

void CView::DestroyBaseSprite() {
    if (m_pBaseSprite == nullptr) {
        return;
    }
    CQuorSprite* sprite = m_pBaseSprite;
    m_pBaseSprite = nullptr;
    sprite->Destroy();
    sprite->~CQuorSprite();
    m_pAllocator->Free(sprite);  // the sprite exists only with the view's allocator
}

bool CView::bAddToManager() {
    if (!m_bCreated) {
        return false;
    }
    m_bInManager = true;
    if (m_pBaseSprite != nullptr) {
        m_pBaseSprite->bAddToManager();
    }
    return true;
}

bool CView::bRemoveFromManager() {
    if (!m_bInManager) {
        return false;
    }
    m_bInManager = false;
    if (m_pBaseSprite != nullptr) {
        m_pBaseSprite->bRemoveFromManager();
    }
    return true;
}

void CView::Update(float /*seconds*/) { ++m_uiUpdateCount; }
