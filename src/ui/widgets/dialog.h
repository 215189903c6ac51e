// The dialog window: a window with a focus list of up to 128 pieces (a view and the layout that
// places it) and a focus frame that follows the window system's focus over them, gliding on pad moves
// (or jumping, for dialogs whose frame pulses).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/window.h"
#include "ui/widgets/layout_helper.h"

class CFocusCallback;

// One piece of a focus list.
struct S_FOCUSDATA {
    CView* pView = nullptr;
    LayoutHelper::SLayout* pLayout = nullptr;
};

class CDialog : public CWindow {
public:
    static constexpr int32_t kFocusMax = 128;

    CDialog() = default;
    CDialog(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Releases the focus frame when the owner has not, then empties the list.
    ~CDialog() override;

    // Appends a piece (ignored for a null view or layout, or with 128 pieces).
    void AddFocusList(CView* view, LayoutHelper::SLayout* layout);
    // Replaces the layout of view's first piece, else appends.
    void SetFocusList(CView* view, LayoutHelper::SLayout* layout);
    void AllDeleteFocusList();
    int32_t nGetFocusCount() const { return m_nFocusCount; }
    const S_FOCUSDATA& rGetFocusData(int32_t i) const { return m_aFocus[i]; }
    // The largest layout width and height of the list, each at least 1.
    CNPOINT ptGetMaxFocusSize() const;

    // Makes the focus frame (as large as the largest piece) over view at the dialog's priority +
    // priorityOffset, moved by offset (null: none), from the parts partA..partB of group, in place of
    // a frame made before; nothing without an allocator.
    void InitializeFocus(CView* view, const CNPOINT* offset, int32_t priorityOffset, EG1T group,
                         ESurfaceParts partA, ESurfaceParts partB);
    void InitializeFocus(CView* view, const CNPOINT* offset, int32_t priorityOffset);
    // A frame made elsewhere, which the dialog will not destroy.
    void SetFocusCallback(CFocusCallback* callback);
    CFocusCallback* pcGetFocusCallback() const { return m_pcFocusCallback; }
    // Moves the frame to the piece of view's cursor-focus view (hidden when none): placed at once
    // with jump set, else gliding with a vertical overshoot. The second form takes the window
    // system's focus view.
    void UpdateFocus(CView* view, int32_t jump);
    void UpdateFocus(int32_t jump);
    // Takes the frame out of the callback manager and frees it (nothing more after the first call).
    void ReleaseFocus();
    // The piece of the focus view's cursor-focus view; -1 when there is none.
    int32_t nGetCursorFocusIndex() const;
    // Dialogs whose frame pulses set it: pad moves then place the frame at once.
    void SetPulseStyle(int32_t on) { m_nPulseStyle = on; }
    int32_t isPulseStyle() const { return m_nPulseStyle; }

    // The pad repeats move the focus as the view does; a change moves the frame.
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;

private:
    // The first piece of view's cursor-focus view, or null.
    const S_FOCUSDATA* pcFindFocus(CView* view) const;
    // Runs a direction's handler and follows a focus change with the frame.
    template <class F>
    int32_t FollowFocus(F handler);

    CFocusCallback* m_pcFocusCallback = nullptr;
    int32_t m_nOwnsCallback = 0;
    int32_t m_nPulseStyle = 0;
    int32_t m_nFocusCount = 0;
    S_FOCUSDATA m_aFocus[kFocusMax];
};
