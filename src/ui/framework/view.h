// A view: a rectangle of the view tree with an id and a priority, child views, visibility and enable
// state, and an optional base sprite that shows a surface over the view's area. Least form until the
// view tree is drawn and takes input: it keeps its settings, children and flags.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The base of everything that can stand in the view tree (a parent of views and sprites).
class CField {
public:
    CField() = default;
    virtual ~CField() = default;
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;
};

class CView : public CField {
public:
    // Flag word bits.
    static constexpr uint32_t kFlagVisible = 0x1;
    static constexpr uint32_t kFlagEnable = 0x2;
    static constexpr uint32_t kFlagFocus = 0x8;
    static constexpr uint32_t kFlagPassEvent = 0x10;
    // Child views a view holds.
    static constexpr uint32_t kChildMax = 32;

    CView() = default;
    // Destroys what the view still holds; the window system forgets it as its focus or modal view.
    ~CView() override;

    // Makes the view: id, priority, area, parent and the allocator its parts come from; it starts
    // visible and enabled. False when it is already created.
    virtual bool Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                        ovra::IMemoryAllocator* allocator);
    // Destroys the base sprite, leaves the manager and forgets the children and the settings.
    virtual void Destroy();
    bool isCreated() const { return m_bCreated; }

    virtual void SetVisible(int32_t visible);
    virtual void SetEnable(int32_t enable);
    bool isVisible() const { return (m_dwFlag & kFlagVisible) != 0; }
    bool isEnable() const { return (m_dwFlag & kFlagEnable) != 0; }
    // Whether events go on to the parent (flag 0x10).
    void SetPassEvent(int32_t pass);
    void SetArea(const CREGION& area);
    const CREGION& rcGetArea() const { return m_rcArea; }

    // Adds a child view (false when null, itself, already a child or the list is full) / removes one
    // (false when it is not a child).
    bool AddView(CView* child);
    bool DelView(CView* child);
    uint32_t uiGetChildCount() const { return m_uiChildCount; }
    CView* pGetChild(uint32_t i) const { return i < m_uiChildCount ? m_apChild[i] : nullptr; }

    // The base sprite: made over region (relative to the view) from the view's allocator, shown at the
    // view's priority; false when the view has no allocator, the memory cannot be had or it exists.
    bool CreateBaseSprite(const CREGION& region);
    // Gives the base sprite a surface (the surface stays the caller's) and its source region.
    void SetBaseSpriteSurface(CQuorSurface* surface);
    void SetBaseSpriteSurfaceRegion(const CREGION& region);
    CQuorSurface* pcGetBaseSpriteSurface() const;
    CQuorSprite* pcGetBaseSprite() const { return m_pBaseSprite; }
    // Takes the base sprite out of the manager and gives its memory back.
    void DestroyBaseSprite();

    // Registers the view (and its base sprite) with the sprite manager / takes it out.
    virtual bool bAddToManager();
    virtual bool bRemoveFromManager();
    bool isInManager() const { return m_bInManager; }

    // Advances the view by the frame time.
    virtual void Update(float seconds);

    // The focus arrives (sets the focused bit) or leaves (clears it); the window system calls them.
    void OnSetFocus() { m_dwFlag |= kFlagFocus; }
    void OnKillFocus() { m_dwFlag &= ~kFlagFocus; }

    uint32_t dwGetFlag() const { return m_dwFlag; }
    uint32_t uiGetId() const { return m_uiId; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    CField* pGetParent() const { return m_pParent; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }

private:
    bool m_bCreated = false;
    bool m_bInManager = false;
    uint32_t m_uiId = 0;
    uint32_t m_uiPriority = 0;
    uint32_t m_dwFlag = 0;
    CREGION m_rcArea;
    CField* m_pParent = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSprite* m_pBaseSprite = nullptr;
    uint32_t m_uiChildCount = 0;
    CView* m_apChild[kChildMax] = {};
    uint32_t m_uiUpdateCount = 0;
};
