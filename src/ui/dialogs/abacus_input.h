// The numeric input: a whole number entered between a minimum and a maximum. CAbacusInput is the
// button inside a dialog that shows the number right-aligned beside a small calculator marker; its
// owner calls DoModal when it is pushed. The number is entered in one of two movable pop-ups over a
// darkened screen, the key pad (CAbacusWin) or the slider (CAbacusSliderWin); each has a switch
// button that leaves it like a decision and opens the other kind with the number entered so far, and
// the kind used last opens first next time. bOpenAS runs the pop-ups without an input button.
#pragma once

#include <cstdint>

#include "ui/widgets/move_window.h"
#include "ui/widgets/nar_button.h"

class CFontSprite;
class CQuorSurface;
class CSliderView;

class CAbacusInput : public CQuorMarkerNarButton {
public:
    // The pop-ups take the button's id and priority raised by these.
    static constexpr uint32_t kPopupIdOffset = 0x1000;
    static constexpr uint32_t kPopupPriorityOffset = 0x500;
    // The screen-effect layer of the darkening: above the standard and simple dialogs' fogs, so that
    // its end leaves theirs standing.
    static constexpr uint32_t kFogLayer = 2;

    CAbacusInput() = default;
    ~CAbacusInput() override;

    // The text button in colour 0 in every state, owning its state images; group 82 stays loaded until
    // Destroy.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // The six state parts, then the calculator marker (part 889) at (4, 6, 16, 24).
    void SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3, ESurfaceParts p4,
                    ESurfaceParts p5, int32_t count);
    // Stores the three; the caption is not redrawn.
    void Initialize(uint32_t value, uint32_t minimum, uint32_t maximum);
    // Stores the value and shows it.
    void SetVal(uint32_t value);
    // Shows a number right-aligned in the caption; the stored value is unchanged.
    void SetDispVal(uint32_t value);
    // Runs the pop-ups from the stored value: 1 decided (result: the number), 0 cancelled (the caption
    // shows the stored value again). The owner stores a decided number itself (SetVal).
    int32_t DoModal(CNPOINT* pos, uint32_t& result, ovra::IMemoryAllocator* allocator);
    // The same without an input button: the id and priority as given, centred or at pos.
    static bool bOpenAS(uint32_t id, uint32_t priority, CNPOINT* pos, uint32_t& result, uint32_t value,
                        uint32_t minimum, uint32_t maximum, ovra::IMemoryAllocator* allocator);

    uint32_t dwGetValue() const { return m_dwValue; }
    uint32_t dwGetMin() const { return m_dwMin; }
    uint32_t dwGetMax() const { return m_dwMax; }

    // 1: the slider pop-up opens first; 0: the key pad. Follows the player's last switch.
    static int32_t s_bUseSlider;

private:
    uint32_t m_dwMin = 0;
    uint32_t m_dwValue = 0;
    uint32_t m_dwMax = 0;
    int32_t m_nCreated = 0;
};

// What both pop-ups share: the window surface, the switch and cancel buttons, the value display, the
// range and the number, the placement, the modal run and the answers they post.
class CAbacusPopup : public CMoveWindow {
public:
    ~CAbacusPopup() override;

    // The window's own surface and the parts it needs (the allocator null: the engine's default).
    virtual void Create(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator) = 0;
    virtual void Initialize(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t noSwitch) = 0;
    // Placed (SetPos), opened, waited on and closed, with the cursor, focus and narration bar given
    // back; result receives the wait's result. The decided flag.
    int32_t DoModal(CNPOINT* pos, CAbacusInput* anchor, uint32_t& result);
    // Releases the window surface.
    void Destroy() override;
    // A given point is used as it is; else under (or above) the anchor, else centred on the screen.
    void SetPos(CNPOINT* pos);
    // The place of a pop-up of size under the anchor's screen region, above it when there is no room
    // below, pulled in from the right edge, centred on the screen when it would leave it left or top.
    static CNPOINT ptGetSuitalePos(const CREGION& anchor, const CNPOINT& size);
    // The display shows the number; the decide key or button can be pushed exactly within the range.
    void UpdateValue();
    void Open() override;
    void Close() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    uint32_t dwGetValue() const { return m_dwValue; }
    int32_t isDecided() const { return m_nDecided; }
    int32_t isSwitch() const { return m_nSwitch; }
    CQuorButton* pcGetSwitch() const { return m_pcSwitch; }
    CQuorButton* pcGetCancel() const { return m_pcCancel; }
    CFontSprite* pcGetDisplay() const { return m_pcDisplay; }
    CQuorStrButton* pcGetDecide() const { return m_pcDecideButton; }
    const CNPOINT& ptGetSize() const { return m_ptSize; }

protected:
    explicit CAbacusPopup(const CNPOINT& size) : m_ptSize(size) {}
    // The window surface: the frame 631-639 over the window, the value box 667-675 over box (draw type
    // boxType) and, with a bar, the three parts 577-579 over it.
    void CreateSurface(const CREGION& box, int32_t boxType, const CREGION* bar);
    // The window over the surface.
    void CreateWindow(uint32_t id, uint32_t priority);
    // The part groups of the buttons loaded (load non-zero) or unloaded.
    static void LoadButtonGroups(int32_t load);
    // The switch (single part switchPart) and cancel buttons at these ids.
    void CreateSwitchAndCancel(uint32_t switchId, const CREGION& switchArea, int32_t switchPart, uint32_t cancelId,
                               const CREGION& cancelArea);
    void CreateDisplay(const CREGION& area);
    // The switch button disabled and hidden while no-switch is set.
    void ApplyNoSwitch();
    void DeleteSprite();
    // The buttons this kind made besides switch and cancel.
    virtual void DeleteOwnButtons() = 0;
    // Decided with the number posted / asked for the other kind / cancelled.
    void PostDecide();
    void PostSwitch();
    void PostCancel();

    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CQuorButton* m_pcSwitch = nullptr;
    CQuorButton* m_pcCancel = nullptr;
    CQuorStrButton* m_pcDecideButton = nullptr;  // the decide key or button (owned by the kind)
    CAbacusInput* m_pcAnchor = nullptr;
    CFontSprite* m_pcDisplay = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_dwMin = 0;
    uint32_t m_dwValue = 0;
    uint32_t m_dwMax = 0;
    int32_t m_nDecided = 0;
    int32_t m_nSwitch = 0;
    int32_t m_nNoSwitch = 0;
    int32_t m_nButtonsMade = 0;

private:
    CNPOINT m_ptSize;
};

// The key pad: ten digits, "00", clear, back space, minimum, maximum and decide.
class CAbacusWin : public CAbacusPopup {
public:
    static constexpr int32_t kWidth = 214;
    static constexpr int32_t kHeight = 264;
    static constexpr int32_t kKeyCount = 16;
    enum EKey : int32_t {
        KEY_DOUBLE_ZERO = 10,
        KEY_CLEAR = 11,
        KEY_BACK_SPACE = 12,
        KEY_MIN = 13,
        KEY_MAX = 14,
        KEY_DECIDE = 15,
        KEY_SWITCH = 16,
        KEY_CANCEL = 17,
    };
    // Digits are ignored from this value on (eight digits at most), "00" from kDoubleZeroLimit.
    static constexpr uint32_t kDigitLimit = 10000000;
    static constexpr uint32_t kDoubleZeroLimit = 1000000;

    CAbacusWin() : CAbacusPopup(CNPOINT(kWidth, kHeight)) {}
    ~CAbacusWin() override;

    void Create(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator) override;
    // The number and range stored as given (a number outside the range can stand, but not be decided);
    // the next digit replaces the number.
    void Initialize(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t noSwitch) override;
    // Key k (the sender's id less the window id + 1) does its work; false for -1 and unknown keys.
    bool bButtonFunc(int32_t k);
    // Keyboard keys map to no key.
    static int32_t dwKey2ID(uint32_t /*key*/) { return -1; }
    void EventHandle(SEventRecord& record) override;

    CQuorStrButton* pcGetKey(int32_t k) const { return k >= 0 && k < kKeyCount ? m_apcKeys[k] : nullptr; }
    int32_t isReplace() const { return m_nReplace; }
    // The region of key k in the window (the switch and cancel buttons as 16 and 17).
    static CREGION rcGetKeyArea(int32_t k);

private:
    void DeleteOwnButtons() override;

    CQuorStrButton* m_apcKeys[kKeyCount] = {};
    int32_t m_nReplace = 0;
};

// The slider pop-up: a slider view and a decide button.
class CAbacusSliderWin : public CAbacusPopup {
public:
    static constexpr int32_t kWidth = 474;
    static constexpr int32_t kHeight = 144;
    static constexpr uint32_t kSliderIdOffset = 0x1000;
    static constexpr CREGION kDecideArea{200, 97, 110, 36};
    static constexpr CREGION kSwitchArea{408, 6, 28, 28};
    static constexpr CREGION kCancelArea{440, 6, 28, 28};
    static constexpr CREGION kSliderArea{12, 45, 350, 36};

    CAbacusSliderWin() : CAbacusPopup(CNPOINT(kWidth, kHeight)) {}
    ~CAbacusSliderWin() override;

    void Create(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator) override;
    // The number kept within the range (signed comparisons) and shown on the slider.
    void Initialize(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t noSwitch) override;
    void EventHandle(SEventRecord& record) override;

    CSliderView* pcGetSlider() const { return m_pcSlider; }

private:
    void DeleteOwnButtons() override;

    CSliderView* m_pcSlider = nullptr;
};
