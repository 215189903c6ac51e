// The yes/no and notice boxes: two small movable boxes beside the message window, run modally by
// bInpYesNo (true for yes) and InpConfirm (until confirmed). Both open where a box was last shown;
// a tap outside a box moves it there. nCalcWinPos keeps a window on the screen.
#pragma once

#include <cstdint>

#include "ui/widgets/move_window.h"

class CMesWin;
class CQuorNarButton;
class CQuorStrNarButton;
class CQuorSurface;

// A place along one axis for a window of size within limit: centred when centre is set and the place
// is -1, then not below 0 and not past limit - size.
int32_t nCalcWinPos(int32_t position, int32_t size, int32_t limit, int32_t centre);
// limit - a - b.
int32_t nCalcWinPosBottom(int32_t a, int32_t b, int32_t limit);
// Forgets the remembered box position: the next box opens beside the message window or centred.
void ResetYNWinPos();
// The remembered box position, (-1, -1) for none.
CNPOINT ptGetYNWinPos();
// The priority of the notices, raised by 10 while each runs.
uint32_t uiGetConfirmPriority();

// Fills region of surface (the whole surface for null) with 0xFF000000; the part kind and the rest
// are not used. Nothing without a surface.
enum EWinParts : int32_t {};
void SetWindowParts(CQuorSurface* surface, EWinParts part, const CREGION* region, int32_t unused,
                    ovra::IMemoryAllocator* allocator);

// Asks text (null: no question) in the message window (null: the global one) and waits for yes (true)
// or no, cancel and key 78 (false).
bool bInpYesNo(const char* text, ovra::IMemoryAllocator* allocator, CMesWin* window);

// The boxes' shared shape: a 360 x 88 window that may hang 64 pixels off the left edge and 22 off
// the bottom, over a background part.
class CBoxWindow : public CMoveWindow {
public:
    static constexpr int32_t kWidth = 360;
    static constexpr int32_t kHeight = 88;
    static constexpr CREGION kOverhang{-64, 0, 76, 22};

    explicit CBoxWindow(ovra::IMemoryAllocator* allocator) : m_pAllocator(allocator) {}
    // The view destroyed before the window goes.
    ~CBoxWindow() override;

    bool isEnablePan(const CNPOINT& /*point*/) const override { return false; }
    // The pointer's cursor: the move cursor inside the box, the normal one outside.
    void OnMouseMove(EVENT_DATA* event) override;
    // Keeps the box within the screen, its overhang allowed.
    void MoveWindow(EVENT_DATA* event) override;

    // The window's x and y for a wanted place.
    static CNPOINT ptPlace(const CNPOINT& position);

protected:
    // A 360 x 88 surface (format 9) with the part drawn over it; none when it cannot be made.
    void CreateSurface(int32_t part);
    void DeleteSurface();
    // Makes the window at the place, shows the surface and becomes the modal view.
    void OpenAt(uint32_t id, uint32_t priority, const CNPOINT& position);
    // Gives the modal and focus views back and closes the window.
    void CloseWindow();
    // Moves the box so that a click outside it at point lands near its centre (offset from the corner).
    void MoveToClick(const SEventRecord& record, const CNPOINT& centre);
    // Becomes the modal view, opens with the window flags, and gives the focus to view, remembering
    // the views that were modal and had the focus.
    void FocusOn(CView* view, uint32_t windowFlags);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CView* m_pcPrevModal = nullptr;
    CView* m_pcPrevFocus = nullptr;
};

class CYNWindow : public CBoxWindow {
public:
    static constexpr uint32_t kViewId = 768;
    static constexpr uint32_t kYesId = 256;
    static constexpr uint32_t kNoId = 512;
    static constexpr int32_t kPart = 908;
    static constexpr CNPOINT kCentre{180, 44};
    static constexpr uint32_t kKeyNo = 78;
    static constexpr uint32_t kKeyYes = 89;

    explicit CYNWindow(ovra::IMemoryAllocator* allocator) : CBoxWindow(allocator) {}
    ~CYNWindow() override;

    using CMoveWindow::Open;
    // Opens at position (kept on the screen) in front of window (null: the global message window).
    void Open(const CNPOINT& position, CMesWin* window);
    void Close() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;

    CQuorStrNarButton* pcGetYes() const { return m_pcYes; }
    CQuorStrNarButton* pcGetNo() const { return m_pcNo; }

private:
    void CreateButton();
    void DeleteButton();

    CQuorStrNarButton* m_pcYes = nullptr;
    CQuorStrNarButton* m_pcNo = nullptr;
    CMesWin* m_pcMesWin = nullptr;
};

class CNoticeWindow : public CBoxWindow {
public:
    static constexpr uint32_t kViewId = 3841;
    static constexpr uint32_t kConfirmId = 256;
    static constexpr int32_t kPart = 986;
    static constexpr int32_t kDefaultButtonPart = 909;
    static constexpr CNPOINT kCentre{180, 64};

    explicit CNoticeWindow(ovra::IMemoryAllocator* allocator) : CBoxWindow(allocator) {}
    ~CNoticeWindow() override;

    using CMoveWindow::Open;
    // Opens at position in front of the priority word (null: the global message window's priority).
    void Open(const CNPOINT& position, const uint32_t* priority);
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    // The pad's decide confirms a box whose confirm button could not be made (the box then holds the
    // focus); with the button the decide presses it.
    int32_t on_rr_up(EVENT_DATA* event) override;

    // The confirm button's part (below 6040; others give part 909).
    void SetButtonPart(int32_t part) { m_nButtonPart = part; }
    bool isConfirmed() const { return m_nConfirmed != 0; }
    CQuorNarButton* pcGetConfirm() const { return m_pcConfirm; }

private:
    void CreateButton(uint32_t priority);
    void DeleteButton();
    void Confirm();

    CQuorNarButton* m_pcConfirm = nullptr;
    int32_t m_nButtonPart = -1;
    int32_t m_nConfirmed = 0;
};
