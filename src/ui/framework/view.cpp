// The view: construction, the child list, the base sprite, hit tests, notification delivery, sprite
// registration and the pad-navigation list's storage.
#include "ui/framework/view.h"

#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace view_cpp {

// Bytes of a pixel of the standard format in memory: R, G, B, A.
constexpr size_t kAlphaByte = 3;

}  // namespace view_cpp

// The whole flag word is assigned, 0x1 | 0x2 | 0x10 = 0x13, so pixel hit tests and parent focus
// start off. The word is inherited, which is why both constructors set it in the body and not in
// an initialiser list.
CView::CView() { m_dwFlags = kFlagVisible | kFlagEnable | kFlagPassEvent; }

CView::CView(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator)
    : CField(area, priority, parent), m_uiId(id), m_pcAllocator(allocator) {
    m_dwFlags = kFlagVisible | kFlagEnable | kFlagPassEvent;
}

CView::~CView() {
    // Comes first so that the window system has dropped its pointers to this view before anything
    // the view owns is freed.
    g_WindowSystem.ForgetView(this);
    AllDeletePadNode();
    DestroyBaseSprite();
}

bool CView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                   ovra::IMemoryAllocator* allocator) {
    // Pad nodes and the base sprite are given back to whichever allocator is stored at that time,
    // so the allocator must not change while the view still holds blocks from an earlier one.
    m_pcAllocator = allocator;
    m_uiId = id;
    CField::Create(area, priority, parent);
    return true;
}

void CView::SetArea(const CREGION& area) {
    if (m_pcBaseSprite != nullptr) {
        // The sprite's region is relative to the view, so only the size is taken over: a view
        // moved to (300, 200) at 64 by 32 gives its sprite (0, 0, 64, 32). An offset passed to
        // CreateBaseSprite is replaced by this.
        m_pcBaseSprite->SetArea(CREGION(0, 0, area.width, area.height));
    }
    CField::SetArea(area);
}

void CView::SetAreaSize(const CNPOINT& size) {
    if (m_pcBaseSprite != nullptr) {
        m_pcBaseSprite->SetAreaSize(size);
    }
    CField::SetAreaSize(size);
}

void CView::Destroy() {
    // Both steps leave their pointers null, so the destructor can repeat them after Destroy
    // without freeing twice.
    AllDeletePadNode();
    DestroyBaseSprite();
}

CView* CView::pcGetParentView() const { return pGetParent() != nullptr ? pGetParent()->pcAsView() : nullptr; }

// ---- child list ----

void CView::AddView(CView* child) {
    if (child == nullptr) {
        return;
    }
    child->SetParentField(this);
    // The old links are overwritten, not unlinked: a child still standing in a list has to go
    // through DelView first.
    child->m_pcPrevView = nullptr;
    child->m_pcNextView = nullptr;
    if (m_pcFirstChild == nullptr) {
        m_pcFirstChild = child;
        m_pcLastChild = child;
        return;
    }
    if (child->m_uiPriority < m_pcFirstChild->m_uiPriority) {
        child->m_pcNextView = m_pcFirstChild;
        m_pcFirstChild->m_pcPrevView = child;
        m_pcFirstChild = child;
        return;
    }
    // After the last child of lower or equal priority: equal priorities keep the order of adding.
    CView* after = m_pcLastChild;
    // The walk cannot run off the front, because the first child is known here to have a priority
    // no higher than the new one's. With 10, 20, 20, 30 in the list, a new 20 steps back over 30
    // and lands behind the second 20.
    while (after->m_uiPriority > child->m_uiPriority) {
        after = after->m_pcPrevView;
    }
    child->m_pcPrevView = after;
    child->m_pcNextView = after->m_pcNextView;
    if (after->m_pcNextView != nullptr) {
        after->m_pcNextView->m_pcPrevView = child;
    } else {
        m_pcLastChild = child;
    }
    after->m_pcNextView = child;
}

void CView::DelView(CView* child) {
    if (child == nullptr || m_pcFirstChild == nullptr || child->pGetParent() != this) {
        return;
    }
    // A view made with this parent but never added is not in the list: unlinking it would cut the list.
    if (child->m_pcPrevView == nullptr && child != m_pcFirstChild) {
        return;
    }
    // Both ends are moved while the child's own links are still intact; for an only child, first
    // and last both become null.
    if (child == m_pcLastChild) {
        m_pcLastChild = child->m_pcPrevView;
    }
    if (child->m_pcNextView != nullptr) {
        child->m_pcNextView->m_pcPrevView = child->m_pcPrevView;
    }
    if (child->m_pcPrevView != nullptr) {
        child->m_pcPrevView->m_pcNextView = child->m_pcNextView;
    } else {
        m_pcFirstChild = child->m_pcNextView;
    }
    child->SetParentField(nullptr);
    child->m_pcPrevView = nullptr;
    child->m_pcNextView = nullptr;
}

// ---- hit tests ----

bool CView::isBaseSpritePixelClear(const CNPOINT& surfacePoint) const {
    const CQuorSurface* surface = m_pcBaseSprite->pGetSurface();
    // A picture the GPU drew into while the backend draws nothing holds none of it: the whole area
    // is taken, as nothing there is known to be clear.
    if (surface->isPictureMissingDraws()) {
        return false;
    }
    // Nor is anything known to be clear on a picture without a word a pixel (a compressed one).
    if (!bSurfaceHasPixelWords(*surface)) {
        return false;
    }
    const uint32_t pixel = surface->dwGetPixel(surfacePoint.x, surfacePoint.y);
    // Copying the word to bytes picks alpha by its place in memory, whatever the byte order of the
    // machine. Only alpha 0 is clear; a pixel with alpha 1 still takes the hit.
    uint8_t bytes[sizeof(pixel)];
    std::memcpy(bytes, &pixel, sizeof(pixel));
    return bytes[view_cpp::kAlphaByte] == 0;
}

bool CView::isInView(const CNPOINT& point) const {
    if (!(point <= CREGION(0, 0, m_rgArea.width, m_rgArea.height))) {
        return false;
    }
    if ((m_dwFlags & kFlagPixelHit) != 0 && pcGetBaseSpriteSurface() != nullptr) {
        const CREGION source = m_pcBaseSprite->rcGetSrcRegion();
        // The source region's corner turns a view point into a surface point: with the source at
        // (64, 32), point (10, 5) tests pixel (74, 37).
        return !isBaseSpritePixelClear(point + CNPOINT(source.x, source.y));
    }
    return true;
}

bool CView::isInViewAbs(const CNPOINT& point) const {
    const CNPOINT position = ptGetAreaPosAbs();
    if (!(point <= CREGION(position.x, position.y, m_rgArea.width, m_rgArea.height))) {
        return false;
    }
    if ((m_dwFlags & kFlagPixelHit) != 0 && pcGetBaseSpriteSurface() != nullptr) {
        const CREGION source = m_pcBaseSprite->rcGetSrcRegion();
        // The screen point is first made relative to the sprite's corner: (110, 55) with the
        // sprite at (100, 50) gives (10, 5), then the source corner is added.
        return !isBaseSpritePixelClear(point - m_pcBaseSprite->ptGetAreaPosAbs() + CNPOINT(source.x, source.y));
    }
    return true;
}

bool CView::isOverlapIn(const CView* root, const CNPOINT& point, uint32_t priority) const {
    for (const CView* c = root->m_pcFirstChild; c != nullptr; c = c->m_pcNextView) {
        // A hidden or disabled view is skipped with its whole subtree, so nothing below it can
        // cover the point.
        if (!c->isEnable() || !c->isVisible()) {
            continue;
        }
        // For a view of priority 5, a view of priority 7 holding the point covers it. One of
        // priority 5 does not, but its children are searched, and a child of priority 6 there
        // does. Children of a higher view that misses the point are not searched.
        if (c != this && priority < c->m_uiPriority) {
            if (c->isInViewAbs(point)) {
                return true;
            }
        } else if (isOverlapIn(c, point, priority)) {
            return true;
        }
    }
    return false;
}

bool CView::isOverlap(const CNPOINT& point) const {
    const CField* topField = pcGetTopParentField();
    const CView* top = topField != nullptr ? topField->pcAsView() : nullptr;
    // Under a root that is not a view there is nothing to search, and the answer is false.
    return top != nullptr && isOverlapIn(top, point, m_uiPriority);
}

// ---- notifications ----

void CView::CallEventHandle(SEventRecord& record) {
    // The enabled test comes before delivery and the pass test after it, so a disabled ancestor
    // receives nothing, and a handler can stop the climb by clearing its view's pass flag. The
    // view is read again after its handler returns, so it must outlive the call.
    for (CView* v = this; v != nullptr && v->isEnable(); v = v->pcGetParentView()) {
        v->EventHandle(record);
        if (!v->isPassEvent()) {
            break;
        }
    }
}

void CView::CallEventHandleParent(SEventRecord& record) {
    if (!isEnable() || !isPassEvent()) {
        return;
    }
    if (CView* parent = pcGetParentView(); parent != nullptr) {
        parent->CallEventHandle(record);
    }
}

CView* CView::pcGetCursorFocusView() {
    CView* view = this;
    while ((view->m_dwFlags & kFlagParentFocus) != 0) {
        CView* parent = view->pcGetParentView();
        // A flagged view without a parent view stands for itself, so the result is never null.
        if (parent == nullptr) {
            break;
        }
        view = parent;
    }
    return view;
}

bool isFocusView(CView* view) {
    // The pointer is checked before g_WindowSystem is used. With a null view the answer is true
    // when nothing holds the focus.
    return g_SystemManager.pGetWindowSystem() != nullptr && g_WindowSystem.pGetFocusView() == view;
}

// ---- base sprite ----

bool CView::CreateBaseSprite(const CREGION& region) {
    // The old sprite goes before the allocation is tried, so a failure leaves the view with no
    // sprite at all.
    DestroyBaseSprite();
    if (m_pcAllocator == nullptr) {
        return false;
    }
    void* block = m_pcAllocator->Alloc(sizeof(CQuorSprite), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    m_pcBaseSprite = new (block) CQuorSprite();
    m_pcBaseSprite->Initialize(m_uiPriority, region, this, static_cast<DRAW_TYPE>(2));
    return true;
}

void CView::DestroyBaseSprite() {
    if (m_pcBaseSprite == nullptr || m_pcAllocator == nullptr) {
        return;
    }
    CQuorSprite* sprite = m_pcBaseSprite;
    // The member is cleared first, so that code reached from the sprite's teardown finds no sprite
    // on this view. The explicit destructor call and Free match the placement new in
    // CreateBaseSprite.
    m_pcBaseSprite = nullptr;
    sprite->Destroy();
    sprite->~CQuorSprite();
    m_pcAllocator->Free(sprite);
}

// The surface is handed to the present sprite and not remembered by the view: after
// CreateBaseSprite it has to be set again, as does the source region.
void CView::SetBaseSpriteSurface(CQuorSurface* surface) {
    if (m_pcBaseSprite != nullptr) {
        m_pcBaseSprite->SetSurface(surface);
    }
}

CQuorSurface* CView::pcGetBaseSpriteSurface() const {
    return m_pcBaseSprite != nullptr ? m_pcBaseSprite->pGetSurface() : nullptr;
}

void CView::SetBaseSpriteSurfaceRegion(const CREGION& region) {
    if (m_pcBaseSprite != nullptr) {
        m_pcBaseSprite->SetSrcRegion(region);
    }
}

CREGION CView::rgGetBaseSpriteSurfaceRegion() const {
    return m_pcBaseSprite != nullptr ? m_pcBaseSprite->rcGetSrcRegion() : CREGION();
}

// ---- sprite registration ----

bool CView::bAddToManager() {
    bool ok = true;
    if (m_pcBaseSprite != nullptr) {
        ok = m_pcBaseSprite->bAddToManager();
    }
    for (CView* c = m_pcFirstChild; c != nullptr; c = c->m_pcNextView) {
        // The call stands left of && so that a failure earlier in the list does not keep later
        // children from being registered.
        ok = c->bAddToManager() && ok;
    }
    return ok;
}

bool CView::bRemoveFromManager() {
    bool ok = true;
    // Takes things out in the opposite nesting to bAddToManager: the subtrees first, the view's
    // own sprite last.
    for (CView* c = m_pcFirstChild; c != nullptr; c = c->m_pcNextView) {
        ok = c->bRemoveFromManager() && ok;
    }
    if (m_pcBaseSprite != nullptr) {
        ok = m_pcBaseSprite->bRemoveFromManager() && ok;
    }
    return ok;
}

// ---- pad-navigation list storage ----

void CView::AllDeletePadNode() {
    if (m_pcAllocator == nullptr) {
        return;
    }
    S_PADNODE* node = m_pcPadNodeTop;
    for (int32_t n = 0; node != nullptr && n < kPadInfoMax; ++n) {
        // The link is read before its node is freed. A node may lack a record, and the record's
        // block is freed before the node that points to it.
        S_PADNODE* next = node->pNext;
        if (node->pInfo != nullptr) {
            m_pcAllocator->Free(node->pInfo);
        }
        m_pcAllocator->Free(node);
        node = next;
    }
    m_pcPadNodeTop = nullptr;
}
