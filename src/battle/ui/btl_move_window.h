// The battle screen's movable windows: the base view of the command bars and the other large battle
// windows (a child of the battle scene, registered with the scene's window manager, handing pointer
// input outside it to the scene), and the manager of up to four of them with their front-to-back order
// and common enabled state.
#pragma once

#include <cstdint>

#include "ui/framework/parts_mgr.h"
#include "ui/framework/view.h"

class CBtlButton;
class CQuorSurface;

class CBtlMoveWindow : public CView {
public:
    // The drawing priority of a window and the step between the windows' priorities.
    static constexpr uint32_t kPriority = 1280;
    static constexpr uint32_t kPriorityStep = 256;

    CBtlMoveWindow() = default;
    ~CBtlMoveWindow() override = default;

    // The window on region under the scene, enabled and registered; the result is the registration's.
    // A window the manager refuses (a fifth) takes itself out of the scene again before answering false.
    bool bCreate(const CREGION& region, ovra::IMemoryAllocator* allocator);
    // The same on a UI part's size at position, showing the part, hit on its pixels only.
    bool bCreate(ESurfaceParts part, const CNPOINT& position, ovra::IMemoryAllocator* allocator);
    // Disabled, base sprite gone, out of the scene; the manager keeps its slot.
    void Destroy() override;
    // A button of this window with six state images drawn from the parts (one per state), the overlay
    // (may be null) drawn over each. False for a null button or allocator or a failed creation.
    bool bCreateButton(uint32_t priority, const CNPOINT& position, const CNPOINT& size, CBtlButton* button, int32_t id,
                       const ESurfaceParts* parts, CQuorSurface* overlay, ovra::IMemoryAllocator* allocator);

    void SetVisible(int32_t visible) override = 0;
    void ChangePriority(uint32_t priority) override = 0;
    // The derived window's per-frame refresh.
    virtual void Update() = 0;
    using CView::Update;

    // A move or release during a field press goes to the scene first; a press outside the window goes
    // to the scene instead; a release clears the mini-map's press and drag-follow flags.
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;

protected:
    // The window's base sprite on region showing a new background composed from the parts first..last
    // of UI-part group (held for the composition) with the draw type; the window moved to position,
    // sized to the region and hit on its pixels. Without memory for the picture the window keeps no
    // background and stays where it is. The picture, or null.
    CQuorSurface* pComposeBackground(int32_t group, int32_t first, int32_t last, const CREGION& region,
                                     const CNPOINT& position, int32_t drawType, ovra::IMemoryAllocator* allocator);

private:
    // Registers with the scene's manager; on refusal leaves the scene's children again.
    bool bRegister();
};

class CBtlMoveWindowManager {
public:
    static constexpr int32_t kWindowNum = 4;

    // Every slot free and the order 0, 1, 2, 3; true.
    bool bCreate();
    void Destroy() { bCreate(); }
    // The window into the first free slot; false, with nothing changed, when all four are taken.
    bool bSetMoveWindow(CBtlMoveWindow* window);
    // The window's slot to the front of the order, then the priorities 1280 + 256 x place given out
    // from the rear.
    void SetFocusWindow(CBtlMoveWindow* window);
    // Every window enabled or disabled.
    void SetEnable(int32_t enable);
    int32_t isEnable() const { return m_nEnable; }

    CBtlMoveWindow* pcGetWindow(int32_t slot) const { return slot >= 0 && slot < kWindowNum ? m_apWindow[slot] : nullptr; }
    // The slot index at order place i (0 rearmost).
    uint32_t uiGetOrder(int32_t i) const { return i >= 0 && i < kWindowNum ? m_auiOrder[i] : 0; }

private:
    CBtlMoveWindow* m_apWindow[kWindowNum] = {};
    uint32_t m_auiOrder[kWindowNum] = {0, 1, 2, 3};
    int32_t m_nEnable = 0;
};
