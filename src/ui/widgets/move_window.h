// The movable window and view: a press on the window itself (not on a view lying over it) takes the
// pointer capture and records where the window was grabbed; MoveWindow (MoveView) then places it so
// that the grab point stays under a pointer position. The release hands the capture back.
#pragma once

#include <cstdint>

#include "ui/widgets/dialog.h"

// The grab shared by both classes: the capture holder before the press and the grab offset.
struct SMoveGrab {
    CView* pPrevCapture = nullptr;
    CNPOINT ptOffset{0, 0};

    // A press at point on view: nothing unless view is visible, enabled, hit and not covered; else the
    // capture taken (the holder before kept) and the offset recorded. True when grabbed.
    bool bPress(CView& view, const EVENT_DATA* event);
    // The capture handed back when view holds it; the offset (-1, -1).
    void Release(CView& view);
    // The capture handed back when view still holds it (the view goes).
    void GiveBack(CView& view);
    // Where view goes for a pointer position: the position less the offset.
    CNPOINT ptPlace(const EVENT_DATA* event) const;
};

class CMoveWindow : public CDialog {
public:
    CMoveWindow() = default;
    CMoveWindow(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                ovra::IMemoryAllocator* allocator)
        : CDialog(id, priority, area, parent, allocator)
    {
    }
    // Hands a held capture back before the dialog goes.
    ~CMoveWindow() override;

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    // Places the window so that the grab point lies under the event's pointer position.
    virtual void MoveWindow(EVENT_DATA* event);

    const SMoveGrab& rGetGrab() const { return m_Grab; }

protected:
    SMoveGrab m_Grab;
};

class CMoveView : public CView {
public:
    CMoveView() = default;
    CMoveView(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator)
        : CView(id, priority, area, parent, allocator)
    {
    }
    ~CMoveView() override = default;

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    virtual void MoveView(EVENT_DATA* event);

    const SMoveGrab& rGetGrab() const { return m_Grab; }

private:
    SMoveGrab m_Grab;
};
