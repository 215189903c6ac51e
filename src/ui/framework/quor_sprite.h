// A sprite: a surface's source region shown in an area of the screen at a priority, with visibility,
// alpha and a colour word; registered with the sprite manager of a sprite screen while it is to be
// drawn, where it holds its place in the draw order (its list link and tree node). Drawing is not done
// yet: the sprite keeps its settings.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "core/lowlib/quor_base_list.h"
#include "ui/framework/field.h"
#include "ui/framework/quor_surface.h"

class CQuorSpriteManager;

// The field part gives the sprite its area relative to its parent, its priority and its flags word.
class CQuorSprite : public CField, public CQuorBaseLink {
public:
    // Flag word bit: shown.
    static constexpr uint32_t kFlagVisible = 0x1;

    CQuorSprite();
    // Unregisters the sprite first.
    ~CQuorSprite() override;
    CQuorSprite(const CQuorSprite&) = delete;
    CQuorSprite& operator=(const CQuorSprite&) = delete;

    // Makes the sprite show surface (may be null: set later) at priority under parent. Visible, alpha
    // 255, neutral colour; the source region and the area are the surface's full size (empty without
    // one). True.
    bool bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type);
    // Takes the sprite out of the manager and forgets its settings; the surface stays the owner's.
    void Destroy();
    bool isCreated() const { return m_bCreated; }

    // Registers the sprite with the sprite manager of the active sprite screen; false when not
    // created or already registered. While no sprite screen exists (the display does not make them
    // yet) the sprite only counts as registered, without a place in any order.
    bool bAddToManager();
    // Registers with that manager; false for null, when not created or when already registered.
    bool bAddToManager(CQuorSpriteManager* manager);
    // Takes the sprite out of its manager; true when it was not registered.
    bool bRemoveFromManager();
    bool isInManager() const { return m_bInManager; }
    CQuorSpriteManager* pcGetManager() const { return m_pManager; }
    // Whether the sprite is registered with the active sprite screen's manager.
    bool isActiveSpriteManager() const;
    // Whether a sprite drawn above this one in its manager's order is visible and covers the point
    // (screen coordinates) with its area; false when this sprite is the last or not registered.
    bool isOverlapPosition(const CNPOINT& point) const;

    void SetSurface(CQuorSurface* surface) { m_pSurface = surface; }
    CQuorSurface* pGetSurface() const { return m_pSurface; }
    void SetSrcRegion(const CREGION& region) { m_rcSource = region; }
    const CREGION& rcGetSrcRegion() const { return m_rcSource; }

    virtual void SetVisible(int32_t visible);
    bool isVisible() const { return (m_dwFlags & kFlagVisible) != 0; }
    void SetAlpha(uint8_t alpha) { m_byAlpha = alpha; }
    uint8_t byGetAlpha() const { return m_byAlpha; }
    // The colour word (four 8-bit components); fades write it directly.
    uint32_t m_dwColour = CQuorSurface::kNeutralColour;

    // Stores a new priority; a registered sprite moves after every sprite that has it already.
    void ChangePriority(uint32_t priority);
    DRAW_TYPE eGetDrawType() const { return m_eDrawType; }

private:
    friend class CQuorSpriteManager;

    // The sprite's rectangle on the screen: its area moved by the positions of its parents.
    CREGION rcGetAreaAbs() const;
    // Puts the tree fields into the not-in-a-tree state.
    void ResetTreeNode();

    // The one node that stands for every absent child: height 0, never written.
    static CQuorSprite s_EmptyNode;

    bool m_bCreated = false;
    bool m_bInManager = false;
    CQuorSurface* m_pSurface = nullptr;
    DRAW_TYPE m_eDrawType = static_cast<DRAW_TYPE>(0);
    CREGION m_rcSource;
    uint8_t m_byAlpha = 255;

    // Place in the manager's tree: children (the shared empty node when absent), parent (the sprite
    // itself when not in a tree), the parent's child field that points here (null when not in a
    // tree) and the height (0 when not in a tree, 1 for a leaf).
    CQuorSpriteManager* m_pManager = nullptr;
    CQuorSprite* m_pTreeLeft;
    CQuorSprite* m_pTreeRight;
    CQuorSprite* m_pTreeParent;
    CQuorSprite** m_ppTreeSlot = nullptr;
    int32_t m_nTreeHeight = 0;
};
