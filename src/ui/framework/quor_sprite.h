// A sprite: one thing drawn into the display's off-screen picture each frame (a surface's source
// region shown in the sprite's area, a line, or the place of the movie), at a priority, with its draw
// parameters; registered with the sprite manager of a sprite screen while it is to be drawn, where it
// holds its place in the draw order (its list link and tree node).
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
    // Flag word bits: shown; hidden by SetVisibleBackup(false).
    static constexpr uint32_t kFlagVisible = 0x1;
    static constexpr uint32_t kFlagHiddenByBackup = 0x2;
    // Access modes of the draw parameters: a surface draw, a line sprite, the movie's place.
    static constexpr int32_t kAccessSurface = 0;
    static constexpr int32_t kAccessLine = 5;
    static constexpr int32_t kAccessMovie = 6;
    // The plain draw type: the source blended over by its alpha.
    static constexpr int32_t kDrawTypePlain = 2;
    // The draw type of a cleared sprite: outside the blend table, used by no draw.
    static constexpr int32_t kDrawTypeNone = 17;
    // The colour of line and movie sprites (for a line it is the line colour).
    static constexpr uint32_t kLineColour = 0xFFFFFFFFu;

    // No Z source, Z scale 1.0, cleared (invisible, priority and area 0).
    CQuorSprite();
    // Unregisters and clears the sprite.
    ~CQuorSprite() override;
    CQuorSprite(const CQuorSprite&) = delete;
    CQuorSprite& operator=(const CQuorSprite&) = delete;

    // The creation operations first unregister and clear the sprite; none registers it. bCreate shows
    // the whole of surface at priority under parent (false for a null surface); bCreateAsLine makes a
    // line (the caller sets its end points); bCreateAsMovie holds the movie's place in the order (the
    // manager's last pass draws the movie itself).
    bool bCreate(CQuorSurface* surface, uint32_t priority, CField* parent, DRAW_TYPE type);
    bool bCreateAsLine(uint32_t priority, CField* parent, DRAW_TYPE type);
    bool bCreateAsMovie(uint32_t priority);
    // Places the sprite at area and priority under parent and makes it visible (the surface is set
    // afterwards); unregisters and clears it first only when it is registered. Used by view sprites.
    void Initialize(uint32_t priority, const CREGION& area, CField* parent, DRAW_TYPE type);
    // Unregister if registered, then clear.
    void Destroy();
    void Terminate() { Destroy(); }
    // Whether a creation operation made the sprite since it was last cleared.
    bool isCreated() const { return m_bCreated; }

    // Registers with the sprite manager of the active sprite screen; false when no sprite screen is
    // active or the sprite is registered already.
    bool bAddToManager();
    // Registers with that manager; false for null or when already registered.
    bool bAddToManager(CQuorSpriteManager* manager);
    // Takes the sprite out of its manager; true when it was not registered.
    bool bRemoveFromManager();
    // For distinct sprites, what bRemoveFromManager then bAddToManager() does to each in turn (the
    // same draw order), with every manager's tree balanced once for the batch instead of per sprite.
    static void ReAddToActiveManager(CQuorSprite* const* sprites, uint32_t count);
    bool isInManager() const { return m_pManager != nullptr; }
    CQuorSpriteManager* pcGetManager() const { return m_pManager; }
    // Whether the sprite is registered with the active sprite screen's manager.
    bool isActiveSpriteManager() const;
    // Whether a sprite drawn above this one in the active screen's order is registered, visible and
    // covers the point (screen coordinates); false when this sprite is the last or not registered there.
    bool isOverlapPosition(const CNPOINT& point) const;

    virtual void SetVisible(int32_t visible);
    // False hides a visible sprite and remembers it; true shows a sprite hidden that way again.
    virtual void SetVisibleBackup(int32_t visible);
    virtual void SetAlpha(uint8_t alpha) { m_DrawParam.byAlpha = alpha; }
    bool isVisible() const { return (m_dwFlags & kFlagVisible) != 0; }

    // Draws the sprite into the current scene and 2-D batch of the screen pass (a registered, visible
    // sprite only; an odd draw type at alpha 0 draws nothing).
    virtual void ManagedDrawToOffScreen();
    // A frame nobody sees, for a visible sprite: what the frame's draw changes besides the picture
    // (nothing for a plain sprite; a screen effect's level moves).
    virtual void ManagedStepUndrawn() {}
    // Whether ManagedStepUndrawn does anything: only such sprites are stepped in a frame nobody sees.
    // A kind's answer never changes; a step touches nothing but its own sprite.
    virtual bool bStepsUndrawn() const { return false; }
    // Draws the sprite's Z source into the stencil pass (registered, visible, with surface and Z source).
    virtual void PrepareDrawToOffScreen();
    // Whether the sprite's draw in the screen pass samples the stencil picture (its surface at a
    // tested or written depth value, no side colour). A kind that draws otherwise than through its
    // draw parameters answers for what it draws.
    virtual bool isReadingStencil() const;
    // The stencil draw PrepareDrawToOffScreen would make now (at the sprite's place now); false when
    // it makes none.
    bool bGetStencilDraw(quor_surface_gpu::SStencilDraw* draw) const;
    // Whether PrepareDrawToOffScreen makes nothing but that draw: a kind whose preparation draws more
    // (into its own surfaces) answers false while it will.
    virtual bool isPreparingOnlyItsStencilDraw() const { return true; }
    // Draws the line from line start to line end in the sprite's colour and draw type.
    void DrawLineToOffScreen();

    // Stores a new priority; a registered sprite moves after every sprite that has it already.
    void ChangePriority(uint32_t priority);
    // Sets (non-zero) or clears the update flag of the sprite's surface; nothing without a surface.
    void SetUpdateSurface(int32_t update);

    void SetSurface(CQuorSurface* surface) { m_DrawParam.pSource = surface; }
    CQuorSurface* pGetSurface() const { return m_DrawParam.pSource; }
    void SetSrcRegion(const CREGION& region) { m_DrawParam.rcSource = region; }
    const CREGION& rcGetSrcRegion() const { return m_DrawParam.rcSource; }
    uint8_t byGetAlpha() const { return m_DrawParam.byAlpha; }
    // The colour word 0xAARRGGBB (0x40404040 leaves the picture unchanged; a line's colour).
    void SetColour(uint32_t colour) { m_DrawParam.dwColour = colour; }
    uint32_t dwGetColour() const { return m_DrawParam.dwColour; }
    DRAW_TYPE eGetDrawType() const { return m_DrawParam.eDrawType; }
    void SetLine(const CNPOINT& start, const CNPOINT& end) {
        m_ptLineStart = start;
        m_ptLineEnd = end;
    }
    // The draw parameters: the owner sets the Z source and its settings here.
    CQuorSurface::SDrawParameter& rGetDrawParameter() { return m_DrawParam; }
    const CQuorSurface::SDrawParameter& rGetDrawParameter() const { return m_DrawParam; }
    // Non-zero for a sprite drawn outside the manager's 2-D batch (screen effects).
    int32_t nGetOutsideBatch() const { return m_nOutsideBatch; }

protected:
    void SetOutsideBatch(int32_t value) { m_nOutsideBatch = value; }
    // The draw's precondition: registered and visible, and not an odd draw type at alpha 0.
    bool isDrawn() const;

private:
    friend class CQuorSpriteManager;

    // Clears everything but the Z source and its settings (see the constructor for the rest).
    void ResetData();
    // A plain surface draw of type: alpha 255, neutral colour, Z value, reserved member, Z test, Z
    // write and access mode 0.
    void SetPlainDraw(DRAW_TYPE type);
    // The draw parameters' destination: the absolute position and the area size; no wait.
    void SetDestination();
    // The sprite's rectangle on the screen: its area moved by the positions of its parents.
    CREGION rcGetAreaAbs() const;
    // Puts the tree fields into the not-in-a-tree state.
    void ResetTreeNode() {
        m_pTreeLeft = &s_EmptyNode;
        m_pTreeRight = &s_EmptyNode;
        m_pTreeParent = this;
        m_ppTreeSlot = nullptr;
        m_nTreeHeight = 0;
    }

    // The one node that stands for every absent child: height 0, never written.
    static CQuorSprite s_EmptyNode;
    // How many managers ReAddToActiveManager keeps without taking memory (a batch has one or two).
    static constexpr uint32_t kReAddManagersHeld = 4;

    CQuorSpriteManager* m_pManager = nullptr;
    CQuorSurface::SDrawParameter m_DrawParam;
    // Place in the manager's tree: children (the shared empty node when absent), parent (the sprite
    // itself when not in a tree), the parent's child field that points here (null when not in a
    // tree) and the height (0 when not in a tree, 1 for a leaf).
    CQuorSprite* m_pTreeLeft;
    CQuorSprite* m_pTreeRight;
    CQuorSprite* m_pTreeParent;
    CQuorSprite** m_ppTreeSlot = nullptr;
    int32_t m_nTreeHeight = 0;
    // Which off-screen surface of the display the sprite draws into (there is one).
    uint32_t m_uiTargetIndex = 0;
    CNPOINT m_ptLineStart;
    CNPOINT m_ptLineEnd;
    int32_t m_nOutsideBatch = 0;
    bool m_bCreated = false;
    // Whether the manager lists the sprite among those it steps in a frame nobody sees (set when it
    // registers, so that the removal from a destructor does not ask the kind again).
    bool m_bSteppedUndrawn = false;
};
