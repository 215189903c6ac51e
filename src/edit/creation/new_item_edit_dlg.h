// The new-item dialog: the item edit view as its main page, the picture page, the kind-and-effect page,
// and the editors its buttons open (the kind picker, the effect dialog, the rank slider, the skill and
// owner lists), all writing the keeper's edited item in place; decide keeps the changes, cancel after
// its question throws them away.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"

class CItemEditView;
class CItemKindEffectEditView;
class CItemStillEditView;
class CListCtrl;
class CSelData;
class CSliderDialog;
class CWindow;

class CNewItemEditDlg : public CStartupBaseDialog {
public:
    enum E_PHASE : int32_t {
        PHASE_MAIN = 0,
        PHASE_PICTURE = 1,
        PHASE_KIND_EFFECT = 2,
        PHASE_LIST = 3,
    };
    // Commands, as offsets from the dialog's id: the item view's buttons.
    static constexpr uint32_t kCmdPicture = 0x2200;
    static constexpr uint32_t kCmdName = 0x2201;
    static constexpr uint32_t kCmdReading = 0x2202;
    static constexpr uint32_t kCmdKind = 0x2203;
    static constexpr uint32_t kCmdEffect = 0x2204;
    static constexpr uint32_t kCmdRank = 0x2205;
    static constexpr uint32_t kCmdSkill = 0x2206;
    static constexpr uint32_t kCmdOwner = 0x2207;
    static constexpr uint32_t kCmdDecide = 0x2208;
    // The kind-and-effect page's decide and back.
    static constexpr uint32_t kKindEffectButtonFirst = 0x2400;
    static constexpr uint32_t kKindEffectButtonLast = 0x2402;
    // The pages' ids after the dialog's.
    static constexpr uint32_t kItemViewId = 0x1000;
    static constexpr uint32_t kPictureViewId = 0x1100;
    static constexpr uint32_t kKindEffectViewId = 0x1200;
    static constexpr int32_t kHelpTopic = 242;
    static constexpr int32_t kCaption = 159;
    static constexpr int32_t kPictureCaption = 160;
    static constexpr int32_t kListCaption = 158;
    static constexpr int32_t kSkillCaption = 95;
    static constexpr int32_t kOwnerCaption = 159;
    static constexpr uint32_t kKeyGuide = 7263;
    static constexpr uint32_t kMsgCancelQuestion = 5272;
    static constexpr uint32_t kListPriority = 0x58000;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kHeight = 576;

    CNewItemEditDlg();
    ~CNewItemEditDlg() override;
    CNewItemEditDlg(const CNewItemEditDlg&) = delete;
    CNewItemEditDlg& operator=(const CNewItemEditDlg&) = delete;

    // Initialises the dialog centred on the screen (the allocator, priority 0x50000, id 0x1000, the list
    // caption kept on the list manager's caption stack meanwhile) and runs it over parent; 1 decided,
    // 0 cancelled.
    int32_t nRun(ovra::IMemoryAllocator* allocator, int32_t listCaption, CWindow* parent);

    void Open() override;
    void Close() override;
    void UpdateDecideButton();
    void UpdateUI();
    E_PHASE eChangePhase(E_PHASE phase);
    // Runs one button of the item view (main phase only); true when the display is to be refreshed.
    bool EventHandleBase(uint32_t command);
    void QuitPhaseFace();

    // ---- the lists ----
    void SelectSkills();
    void SelectPerson();
    // The list over the rows (one choice or up to max selected); the list's raw answer.
    int32_t ListSelectSkills(CSelData* rows, uint32_t count, uint32_t max, const char* maxMessage);
    int32_t ListSelectPerson(CSelData* rows, uint32_t count, int32_t caption);

    // ---- the small editors, each a modal run over the hidden item view ----
    void EditKind();
    void EditEffect();
    void EditRank();

    void SetVisible(int32_t visible) override;
    void OnSysKeyDown(EVENT_DATA* event) override;
    void OnSyskeyUp(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Does nothing: the cancel goes through the question of the cancel key.
    void EnterCancelButton() override {}

    E_PHASE eGetPhase() const { return m_ePhase; }
    int32_t nGetDecideAllowed() const { return m_nDecideAllowed; }
    CItemEditView* pcGetItemView() const { return m_pcItemView; }
    CItemStillEditView* pcGetPictureView() const { return m_pcPictureView; }
    CItemKindEffectEditView* pcGetKindEffectView() const { return m_pcKindEffectView; }

private:
    void CreateViews();
    void DeleteViews();
    void SetVisibleFocus(int32_t visible);
    // Hides the item view and the focus frame around a small editor, then shows both again with the
    // focus back where it was; the item view redrawn when written.
    void RunSmallEditor(bool (CNewItemEditDlg::*run)());
    bool bRunKind();
    bool bRunEffect();
    bool bRunRank();
    void RunList(void (CNewItemEditDlg::*select)());
    int32_t nRunList(int32_t kind, CSelData* rows, uint32_t count, int32_t maximum, int32_t multi, int32_t caption,
                     const char* maxMessage);
    void BackToMain();
    // The effect dialog's or rank slider's parameter block: 0..100 from value, over the dialog, with
    // decide and cancel.
    void SetUpSlider(CSliderDialog& dialog, int32_t width, int32_t height, int32_t value, int32_t largestStep,
                     const char* caption);

    CItemEditView* m_pcItemView = nullptr;
    CItemStillEditView* m_pcPictureView = nullptr;
    CItemKindEffectEditView* m_pcKindEffectView = nullptr;
    CListCtrl* m_pcList = nullptr;
    E_PHASE m_ePhase = PHASE_MAIN;
    CView* m_pcSavedFocus = nullptr;
    int32_t m_nDecideAllowed = 0;
    int32_t m_nStaleDecide = 0;
    int32_t m_nKindEffectGroupLoaded = 0;
    int32_t m_nPictureGroupLoaded = 0;
};
