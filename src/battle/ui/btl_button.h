// The battle screen's buttons: the standard and the text button with six state images of their own,
// whose pointer handling hands moves (and releases) back to the battle scene while a press that began
// on the field is held, and the draggable face button, whose drag the battle scene runs.
#pragma once

#include <cstdint>

#include "ui/framework/quor_surface.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/quor_str_button.h"

class CBtlButton : public CQuorButton {
public:
    CBtlButton() = default;
    ~CBtlButton() override;

    // Creates the button under parent with six empty state images of the region's size, per-pixel hit
    // testing, visible, pushable and enabled, added to the parent. False for a null allocator or when a
    // state image cannot be made (the images made stay until Destroy).
    bool bCreate(int32_t id, uint32_t priority, const CREGION& region, CView* parent, ovra::IMemoryAllocator* allocator);
    // Out of the parent, images destroyed, disabled, not pushable, hidden, then the button itself.
    void Destroy() override;

    // The button's handling; a move also goes to the scene while a field press or the decide button is
    // held.
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    // Leaves the scene's battle-map view when it shows; nothing else.
    void OnMouseRightUp(EVENT_DATA* event) override;

    // The button's own image of a state (drawn into by its owner).
    CQuorSurface* pcGetStateImage(int32_t state) { return state >= 0 && state < BTN_STATE_COUNT ? &m_aImage[state] : nullptr; }

private:
    CQuorSurface m_aImage[BTN_STATE_COUNT];
};

class CBtlStrButton : public CQuorStrButton {
public:
    CBtlStrButton() = default;
    ~CBtlStrButton() override;

    // As CBtlButton::bCreate, on the text button.
    bool bCreate(int32_t id, uint32_t priority, const CREGION& region, CView* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    // A move goes on to the scene while a field press is held; a press goes on to the parent view; a
    // release to the scene while a field press is held.
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;

private:
    CQuorSurface m_aImage[BTN_STATE_COUNT];
};

// A face button of a command bar: a press starts a drag in the scene, which follows the pointer and
// ends with the release; touch gestures do nothing on it.
class CBtlDruggableButton : public CBtlButton {
public:
    CBtlDruggableButton() = default;
    ~CBtlDruggableButton() override = default;

    // CBtlButton::bCreate (the allocator before the parent here).
    bool bCreate(int32_t id, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator, CView* parent)
    {
        return CBtlButton::bCreate(id, priority, region, parent, allocator);
    }

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnGestureBegin(EVENT_DATA* event) override;
    void OnGesturePan(EVENT_DATA* event) override;
};
