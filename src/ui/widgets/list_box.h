// The list box: the game's standard selection list over a list control window. Its creation data and
// selection modes, the background band with its frame and caption, the button states whose pushable
// state follows the selection (never made as views: the input handlers read them), the chosen line
// kept in step with the selection, the narration and the key guide in the one-line bar, and the one
// system-settings word it keeps while it is open.
#pragma once

#include <cstdint>

#include "ui/lists/list_ctrl.h"
#include "ui/widgets/list_ctrl_win.h"

class CFontSprite;
class CQuorNarButton;

// The creation data, eight words. The constructor applies the range rules: a top line or chosen
// line not below the line count becomes 0 (so -1 becomes 0), a line height of 0 becomes 32.
struct SListBoxData {
    uint32_t uiLineCount = 0;
    uint32_t uiMinSelect = 0;  // carried; the box reads the limits from its line source
    uint32_t uiMaxSelect = 0;
    uint32_t uiTopLine = 0;
    uint32_t uiFirstItem = 0;
    uint32_t uiHeaderOffset = 0;
    uint32_t uiLineHeight = 32;
    uint32_t uiChosenLine = 0;

    SListBoxData() = default;
    SListBoxData(uint32_t lineCount, uint32_t minSelect, uint32_t maxSelect, uint32_t topLine, uint32_t firstItem,
                 uint32_t headerOffset, uint32_t lineHeight, uint32_t chosenLine)
        : uiLineCount(lineCount), uiMinSelect(minSelect), uiMaxSelect(maxSelect),
          uiTopLine(topLine < lineCount ? topLine : 0), uiFirstItem(firstItem), uiHeaderOffset(headerOffset),
          uiLineHeight(lineHeight != 0 ? lineHeight : 32), uiChosenLine(chosenLine < lineCount ? chosenLine : 0)
    {
    }
};

class CListBox : public CListCtrlWin {
public:
    // The layout regions DrawBG computes.
    enum ERegion : int32_t {
        RGN_CAPTION_BASE,
        RGN_BUTTON_BASE,
        RGN_DECIDE,
        RGN_CANCEL,
        RGN_THIRD,
        RGN_CAPTION_TEXT,
        RGN_EXTRA,
        RGN_COUNT,
    };
    // The owned button states.
    enum EButtonState : int32_t {
        BTN_DECIDE,
        BTN_CANCEL,
        BTN_THIRD,
        BTN_CHECK_ALL,
        BTN_CHECK_ALL_2,
        BTN_SWITCH,
        BTN_CITY_TECH,
        BTN_COUNT,
    };
    // The data kinds the box tells apart.
    static constexpr uint32_t kKindBuilding = 54;
    static constexpr uint32_t kKindHisaku = 58;
    static constexpr uint32_t kKindNoOpener = 73;
    static constexpr uint32_t kKindOnlineCard = 76;
    static constexpr uint32_t kKindResult = 82;
    static constexpr uint32_t kKindCityTech = 120;
    static constexpr uint32_t kKindBonds = 260;
    // The guide of a list whose push opens the line's record (selection mode 3).
    static constexpr uint32_t kMsgGuideOpenDetail = 7281;
    // The band's composed width, and the narration bar's priority when the key guide puts it up.
    static constexpr int32_t kBandWidth = 1184;
    static constexpr uint32_t kBarPriority = 0xFFFFE;

    explicit CListBox(CDrawListLine* source);
    ~CListBox() override;

    // Makes the list window and the button states and shows the box with the focus. False when the
    // list control window cannot be made (everything made so far is released by Destroy).
    bool Create(ovra::IMemoryAllocator* allocator, const CREGION& region, const CREGION& listRegion,
                const SListBoxData& data, int32_t header, uint32_t priority, ELBMode mode, CREGION* extra,
                ECancel cancel, int32_t drawCaption);
    bool Create(ovra::IMemoryAllocator* allocator, const CREGION& region, const CREGION& listRegion,
                const SListBoxData& data, uint32_t priority, ELBMode mode, CREGION* extra, ECancel cancel,
                int32_t drawCaption)
    {
        return Create(allocator, region, listRegion, data, 1, priority, mode, extra, cancel, drawCaption);
    }
    void Destroy() override;

    // The band, the frame and the caption into the window surface; the seven regions.
    void DrawBG(int32_t drawCaption);
    void InitSelect();
    void UpdateSelect() override;
    void UpdateButton() override;
    void DrawNarration(const char* text) override;
    virtual void UpdateKeyGuide();
    // The message number UpdateKeyGuide shows for the list's present situation.
    uint32_t uiKeyGuideMessage() const;
    void DrawKeyGuide(const char* text);
    void SetVisibleBackup(int32_t visible) override;

    // ---- input ----
    // The sender id of a push on the lines.
    static constexpr uint32_t kLinePushId = 0x1001;
    // The window system's auto-repeat bits of the left-hand directions.
    static constexpr uint32_t kRepeatUp = 0x4;
    static constexpr uint32_t kRepeatRight = 0x8;
    static constexpr uint32_t kRepeatDown = 0x10;
    static constexpr uint32_t kRepeatLeft = 0x20;
    // The pan of a cursor move that scrolls, in frames.
    static constexpr uint32_t kPanFrames = 3;

    void EventHandle(SEventRecord& record) override;
    bool bLeftMouseHandle(SEventRecord& record) override;
    bool bRightMouseHandle(SEventRecord& record);
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_down(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_rl_down(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rl_ignore_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    // Moves the cursor to line, scrolling with a short pan when it leaves the margin; false when
    // nothing was done.
    bool bOffsetCursor(uint32_t line);
    // Select all up to the target, or clear all when it is reached.
    void AllSelect();
    // The filter dialog of a cost-limited list, three rows of choices (cost, troop type, rarity), each
    // starting on its first choice (all); when it is decided the chosen choices become the active list
    // control's limits and the answer is true; cancelled it changes nothing.
    bool bOpenCostSelectionDlg();
    static constexpr int32_t kFilterRows = 3;
    static constexpr uint32_t kFilterPriorityStep = 256;
    static constexpr uint32_t kFilterDialogId = 1024;
    static constexpr int32_t kFilterWidth = 830;
    static constexpr int32_t kFilterHeight = 184;
    // Drag selection: the lines the cursor crossed since it was last drawn are toggled; the edge
    // form toggles the line at the top edge (edge non-zero) or the bottom one.
    void UpdateDrag() override;
    void UpdateDrag(int32_t edge) override;

    // ---- what a deriving list refines ----
    virtual void LeftMouseFunc(uint32_t /*line*/) {}
    virtual bool IsResultList() const { return false; }
    // Whether a line may be decided: here, whether it lies inside the list.
    virtual bool isEnableSelect(uint32_t line) const { return line < uiGetLineCount(); }

    // ---- state ----
    CQuorNarButton* pcGetButtonState(EButtonState which) const { return m_apButton[which]; }
    const CREGION& rcGetRegion(ERegion which) const { return m_arRegion[which]; }
    ELBMode eGetMode() const { return m_eMode; }
    uint32_t uiGetPriority() const { return m_uiBoxPriority; }
    int32_t isCancelEnabled() const { return m_nCancelEnabled; }
    int32_t isPageMove() const { return m_nPageMove; }
    void SetPageMove(int32_t on) { m_nPageMove = on; }
    int32_t nGetSavedSettingsWord() const { return m_nSavedSettings; }
    // The objects a deriving list hands over; the box frees them on Destroy.
    void SetTextSprite(CFontSprite* sprite) { m_pcTextSprite = sprite; }
    void SetExtraObject(CView* object) { m_pcExtra = object; }

protected:
    // A decide state exists: mode 1 or 2, or the active control has more than one list kind.
    bool bHasDecideState() const;

private:
    // The target count of the selection the key guide compares with (the maximum, or with the heavy
    // check-all what select-all would reach).
    uint32_t uiKeyGuideTarget() const;
    // The lines a page holds: the visible lines, at most the line count.
    uint32_t uiPageLines() const;
    // Moves the column cursor by one place of the screen order; wrap only on a fresh press.
    void MoveColumnCursor(int32_t step, uint32_t repeatBit, const EVENT_DATA* event);
    // The decision of a push on a line: the result, the list command and, for the jump modes, the
    // positions kept.
    void DecideLine(int32_t command, bool keepPositions);
    // Drag selection works in the multiple-choice mode over a source that takes more than one line.
    bool bDragSelects() const;
    // Toggles the line as a drag does; true when it changed.
    bool bDragToggle(uint32_t line);
    void MakeButtonStates();

    CQuorNarButton* m_apButton[BTN_COUNT] = {};
    CFontSprite* m_pcTextSprite = nullptr;
    CView* m_pcExtra = nullptr;
    ELBMode m_eMode = LBMODE_NORMAL;
    uint32_t m_uiBoxPriority = 0;
    CREGION m_arRegion[RGN_COUNT];
    int32_t m_nCancelEnabled = 1;
    ovra::IMemoryAllocator* m_pcBoxAllocator = nullptr;
    int32_t m_nPageMove = 0;
    int32_t m_nSavedSettings = 0;
    int32_t m_nSettingsSaved = 0;
    int32_t m_nGroupsLoaded = 0;
};
