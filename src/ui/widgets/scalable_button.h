// The scalable button: a standard button whose six state images are cut from one picture sheet of its
// creator, in rows of the button's height, and whose size can change after creation (the same
// rectangles are then drawn into the new area). Pointer moves and releases on it also go on to the
// battle scene while the scene asks for them, so that a drag begun on a face button goes on over the
// battle field.
#pragma once

#include <cstdint>

#include "ui/widgets/quor_button.h"

class CScalableButton : public CQuorButton {
public:
    CScalableButton() = default;
    ~CScalableButton() override = default;

    // Places the view with a base sprite (no highlight sprites) and shows the sheet's strip from
    // start; visible, pushable and enabled. False, with nothing made, without an allocator.
    bool bCreate(int32_t id, uint32_t priority, const CREGION& area, const CNPOINT& start, CQuorSurface* sheet,
                 CView* parent, ovra::IMemoryAllocator* allocator);
    // The state rectangles from the sheet: normal, focus, push (and push with focus), off (and off
    // with focus) one under another from the start position. Nothing for a null sheet.
    void SetImageSurface(CQuorSurface* sheet);
    using CQuorButton::SetImageSurface;
    // A state's rectangle at position, the button's size; the button is redrawn.
    void SetSurfaceRegion(EButtonState state, const CNPOINT& position);
    // Moves every state rectangle and redraws.
    void SetStartPos(const CNPOINT& start);
    const CNPOINT& ptGetStartPos() const { return m_ptStart; }

    // The base sprite draws the same rectangles into the new size.
    using CView::SetAreaSize;
    void SetAreaSize(const CNPOINT& size) override;

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;

private:
    CNPOINT m_ptStart;
    // The size of a state's rectangle: the button's size at creation, kept when it is resized.
    CNPOINT m_ptCell;
    CQuorSurface* m_pcSheet = nullptr;
};
