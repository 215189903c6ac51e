// The help dialog: the glossary's index list on the left (a heading's children, or the topics the
// current explanation links to), the current topic's title and explanation with its links on the
// right, paged by the shoulder buttons with a page indicator, the caption of the previous topic, and
// a history of 200 moves that the cancel key walks back through. The scrolling explanation list that
// follows its owner's explanation is here too.
#pragma once

#include <cstdint>

#include "text/help_data.h"
#include "text/help_list_renderers.h"
#include "text/link_text.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CBalloonInfo;
class CParamView2;
class CQuorStrButton;
class CHelpDlg;

// A list of explanation lines that scrolls its owner's explanation along with it.
class CScrollViewHelpExp : public CScrollView {
public:
    explicit CScrollViewHelpExp(CHelpDlg* owner) : m_pcOwner(owner) {}
    // Renders the lines, then scrolls the owner's explanation to the top line (24 pixels a line).
    void Render(int32_t full) override;

private:
    CHelpDlg* m_pcOwner = nullptr;
};

class CHelpDlg : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kLogMax = 200;
    // The explanation pages by 12 lines of 24 pixels; the index list shows 9 rows of 32.
    static constexpr int32_t kPageHeight = 12 * 24;
    static constexpr int32_t kVisibleRows = 288 / 32;
    static constexpr int32_t kExpRowMax = 100;
    // Control ids after the dialog's id base.
    static constexpr uint32_t kContentsId = 0x1000;
    static constexpr uint32_t kBackId = 0x1001;
    static constexpr uint32_t kForwardId = 0x1002;
    static constexpr uint32_t kIndexListId = 0x1100;
    static constexpr uint32_t kFollowLinkId = 0x1101;
    static constexpr int32_t kImageCount = 5;
    static constexpr int32_t kButtonCount = 3;
    // The image sprite the explanation is drawn into.
    static constexpr int32_t kExpImage = 3;

    // One move of the history: the node whose children the list shows and the current topic.
    struct SLog {
        EHelpId eGroup = static_cast<EHelpId>(-1);
        EHelpId eTopic = static_cast<EHelpId>(-1);
    };

    // Opens on topic (the contents for a topic outside the table) under its parent heading, recorded
    // as the first move.
    explicit CHelpDlg(EHelpId topic);
    ~CHelpDlg() override;
    // The frame's parameters of a help dialog over allocator.
    static SQuorDialogParam MakeParam(ovra::IMemoryAllocator* allocator);

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EventHandle(SEventRecord& record) override;
    void UpdateAll() override {}
    // Y: the contents (sound 1), or sound 5 and 0 at the contents.
    int32_t on_ru_up(EVENT_DATA* event) override;
    // B: a step back with the cursor on the row left, or the help closes at the first move.
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    // L and R: the explanation a page up or down.
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;

    // Redraws the title, the key-guide line, the explanation and the previous caption; the index list
    // too when rebuildIndex is set. Nothing while hidden.
    void UpdateUI(int32_t rebuildIndex);
    void UpdateScrollExp();
    void UpdateScrollIdx();
    void UpdateParam();
    void UpdateKeyGuide();
    void ScrollExp(int32_t pixels);

    // The contents, back and forward buttons under the dialog (the dialog as opened has none), and
    // their removal.
    void CreateStrButton();
    void DeleteStrButton();
    // The tool-tip of the back (1) or forward (2) button while it exists and is enabled.
    void DispBalloonInfo(uint32_t button, CBalloonInfo* balloon);

    void AddBacklog();
    void PrevBacklog();
    void NextBacklog();
    bool CanPrevBacklog() const { return m_nLogPosition > 0; }
    bool CanNextBacklog() const { return m_nLogPosition < m_nLogCount - 1; }
    bool CanMoveTopContents() const { return m_eGroup != 0 || m_eTopic != 0; }
    bool CheckShowReturn() const;

    EHelpId eGetGroup() const { return m_eGroup; }
    EHelpId eGetTopic() const { return m_eTopic; }
    int32_t nGetLogCount() const { return m_nLogCount; }
    int32_t nGetLogPosition() const { return m_nLogPosition; }
    // The move at history position i (0 = oldest).
    const SLog& rGetLog(int32_t i) const { return m_aLog[nSlot(i)]; }
    int32_t nGetIndexRowCount() const { return m_nIndexRows; }
    const SScrollSpriteRenderBaseData& rGetIndexRow(int32_t i) const { return m_aIndexRow[i]; }
    int32_t nGetExpRowCount() const { return m_nExpRows; }
    const CLinkTextMgr& rGetLinkText() const { return m_LinkText; }
    CLinkTextMgr& rGetLinkText() { return m_LinkText; }
    CScrollView* pcGetIndexList() const { return m_pcIndexList; }
    CKeyGuideHelper* pcGetPageGuide() const { return m_pcPageGuide; }
    CParamView2* pcGetPrevRow() const { return m_pcPrevRow; }
    CFontSprite* pcGetTitle() const { return m_pcTitle; }
    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonCount ? m_apcButton[i] : nullptr; }
    CImageSprite* pcGetImage(int32_t i) const { return i >= 0 && i < kImageCount ? m_apcImage[i] : nullptr; }
    const CLinkTextNode* pcGetHovered() const { return m_pcHovered; }
    // The page indicator's last text.
    const char* pszGetPageText() const { return m_szPage; }
    // The key-guide line's last message.
    uint32_t uiGetKeyGuideMessage() const { return m_uiKeyGuideMessage; }

private:
    int32_t nSlot(int32_t position) const { return (m_nLogStart + position) % kLogMax; }
    uint32_t uiIdBase() const;
    void MoveTo(EHelpId group, EHelpId topic);
    void ChooseIndexRow();
    void FollowHoveredLink();
    void HoverAt(const SEventRecord& record);
    void DrawExplanation();
    void DrawKeyGuideLine();

    void CreateLinkTextMgr();
    void CreateSprite();
    void CreateParam();
    void CreateFontSprite();
    void CreateScrollView();
    void DeleteLinkTextMgr();
    void DeleteSprite();
    void DeleteParam();
    void DeleteFontSprite();
    void DeleteScrollView();

    int32_t m_nLinkTextCreated = 0;
    int32_t m_nRestoreCursor = 0;
    uint8_t m_bySavedStick = 0;
    CParamView2* m_pcPrevRow = nullptr;
    CKeyGuideHelper* m_pcPageGuide = nullptr;
    CLinkTextMgr m_LinkText;
    SScrollViewData m_IndexData;
    CScrollView* m_pcIndexList = nullptr;
    CRenderScrollSpriteHelpIdx* m_pcIndexRenderer = nullptr;
    SScrollSpriteRenderBaseData m_aIndexRow[HELP_ID_NUM] = {};
    SScrollViewData m_ExpData;
    CScrollViewHelpExp* m_pcExpList = nullptr;
    CRenderScrollSpriteHelpExp* m_pcExpRenderer = nullptr;
    SScrollSpriteRenderBaseData m_aExpRow[kExpRowMax] = {};
    CImageSprite* m_apcImage[kImageCount] = {};
    CQuorStrButton* m_apcButton[kButtonCount] = {};
    CFontSprite* m_pcTitle = nullptr;
    EHelpId m_eGroup = static_cast<EHelpId>(0);
    EHelpId m_eTopic = static_cast<EHelpId>(0);
    const char* m_pszExplanation = nullptr;
    CLinkTextNode* m_pcHovered = nullptr;
    SLog m_aLog[kLogMax];
    int32_t m_nLogStart = 0;
    int32_t m_nLogCount = 0;
    int32_t m_nLogPosition = 0;
    uint32_t m_dwSavedTouch = 0;
    int32_t m_nIndexRows = 0;
    int32_t m_nExpRows = 0;
    char m_szPage[32] = {};
    uint32_t m_uiKeyGuideMessage = 0;
};
