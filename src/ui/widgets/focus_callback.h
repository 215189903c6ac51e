// The focus frame: a sprite composed from UI parts that sits on the focused piece of a window and,
// when the focus moves, glides to the new piece in two legs of 133 ms (past it by 5 pixels, then
// back), or straight from where it is drawn when the focus moves again during the second leg; with
// the pulse on, its alpha runs from 255 down to 178 and back each second. A per-frame callback drives
// it; dialogs own one through CFocusCallback, list areas and scroll views drive the base directly.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"

class CImageSprite;
class CQuorSprite;
class CQuorSurface;
class CView;

namespace ovra {
class IMemoryAllocator;
}

class CFocusCallbackBase : public CCallbackBase {
public:
    // Resting; the first leg (towards the point past the target); the second (back to it); a leg
    // from the drawn place straight to a new target.
    enum E_FOCUSSTATE : int32_t {
        FOCUS_REST = 0,
        FOCUS_FIRST_LEG = 1,
        FOCUS_SECOND_LEG = 2,
        FOCUS_REDIRECTED = 3,
    };
    static constexpr uint32_t kLegMs = 133;
    static constexpr int32_t kOvershoot = 5;
    // The pulse: its period, the alpha at its ends and its lowest alpha.
    static constexpr uint32_t kPulseMs = 1000;
    static constexpr int32_t kPulseAlphaHigh = 255;
    static constexpr int32_t kPulseAlphaLow = 178;

    CFocusCallbackBase() = default;
    ~CFocusCallbackBase() override = default;

    // Every region empty, resting, the pulse clock restarted.
    void Enter() override;
    // One frame: the legs, then the pulse.
    void Update() override;
    // Shows or hides the frame sprite.
    virtual void SetVisibleFocus(int32_t visible);
    // Fits the sprite to region: the picture is composed anew unless it is built, force is clear and
    // the size is unchanged; the sprite is placed at region moved by the frame offset.
    virtual void ResizeFocus(const CREGION& region, int32_t force);

    // Places the frame on layout at once (null: hides it) in state.
    void SetFocus(const LayoutHelper::SLayout* layout, E_FOCUSSTATE state);
    // Starts a glide to layout, past it along y (vertical) or x first; null hides the frame.
    void UpdateFocus(const LayoutHelper::SLayout* layout, int32_t vertical);
    // Switches the pulse on or off and restarts its clock.
    void SetAnimationFlag(int32_t on);

    E_FOCUSSTATE eGetState() const { return m_eState; }
    const CREGION& rcGetDrawn() const { return m_rcDrawn; }
    const CREGION& rcGetTarget() const { return m_rcTarget; }
    CQuorSprite* pcGetSprite() const { return m_pcSprite; }
    bool isPulse() const { return m_nPulse != 0; }

protected:
    // The sprite and its surface, the parts and group it is composed from, the allocator and the
    // offset added to every region.
    void SetFrame(CQuorSprite* sprite, CQuorSurface* surface, ESurfaceParts partA, ESurfaceParts partB, EG1T group);
    void ClearFrame();
    void SetAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    void SetOffset(const CNPOINT& offset) { m_ptOffset = offset; }
    EG1T eGetGroup() const { return m_eGroup; }

private:
    // The region between from and to at rate (both corners interpolated).
    static CREGION rcBetween(float rate, const CREGION& from, const CREGION& to);

    CREGION m_rcStart;
    CREGION m_rcOvershoot;
    CREGION m_rcTarget;
    CREGION m_rcDrawn;
    CNPOINT m_ptOffset;
    uint32_t m_uiMoveStartMs = 0;
    uint32_t m_uiPulseLastMs = 0;
    uint32_t m_uiPulseMs = 0;
    E_FOCUSSTATE m_eState = FOCUS_REST;
    CQuorSprite* m_pcSprite = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    ESurfaceParts m_ePartA = static_cast<ESurfaceParts>(-1);
    ESurfaceParts m_ePartB = static_cast<ESurfaceParts>(-1);
    EG1T m_eGroup = static_cast<EG1T>(-1);
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nBuilt = 0;
    int32_t m_nPulse = 0;
};

// The focus frame of a dialog: makes its own sprite over the owner view and loads the frame's group.
class CFocusCallback : public CFocusCallbackBase {
public:
    // The default frame: nine parts from 769 to 777 of group 235.
    static constexpr EG1T kDefaultGroup = static_cast<EG1T>(235);
    static constexpr ESurfaceParts kDefaultPartA = static_cast<ESurfaceParts>(769);
    static constexpr ESurfaceParts kDefaultPartB = static_cast<ESurfaceParts>(777);

    CFocusCallback() = default;
    ~CFocusCallback() override = default;

    // A hidden sprite of size at priority over view in the sprite manager, composed from partA..partB
    // (their group loaded unless -1); nothing without an allocator; no sprite when it cannot be made.
    void InitializeFocus(CView* view, const CNPOINT& offset, const CNPOINT& size, uint32_t priority,
                         ovra::IMemoryAllocator* allocator, EG1T group = kDefaultGroup,
                         ESurfaceParts partA = kDefaultPartA, ESurfaceParts partB = kDefaultPartB);
    // Gives the sprite back and unloads the group.
    void ReleaseFocus();

private:
    CView* m_pcOwner = nullptr;
    CImageSprite* m_pcImageSprite = nullptr;
    bool m_bGroupLoaded = false;
};
