// The promotion event's dialogs: the house-kind choice (one picture button per offered kind, those the
// force cannot use locked with the reason), the candidate choice (one card per candidate with his
// portrait, his best abilities and his skills) and the new officer's edit around the officer edit
// view in its promoted mode. Each is run modally once and answers through its selection record.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"

class CForce;
class CGroupButton;
class CImageSprite;
class CPersonEditView;
class CQuorNarButton;
class CQuorSurface;
enum EHouseDesignKind : int32_t;
namespace ovra {
class IMemoryAllocator;
}

// The house choice's record: the force choosing and the kind chosen (-1 until chosen).
struct SBattekiSelectHouseParam {
    EForce eForce = static_cast<EForce>(-1);
    int32_t eResult = -1;
};

// The candidate choice's record: the records and faces of the offered candidates (-1 for none) and
// the chosen record (-1 until chosen, and after a cancel).
struct SBattekiSelectPersonParam {
    static constexpr int32_t kButtonNum = 5;
    int32_t anPerson[kButtonNum] = {-1, -1, -1, -1, -1};
    int32_t anFace[kButtonNum] = {-1, -1, -1, -1, -1};
    int32_t nResult = -1;
};

// The frame both selection dialogs share: the house or candidate buttons in one radio group over
// the window's width, the separator line and the frame sprite, the pad ring over the buttons with up
// and down to the decide button, the decide button locked until a button is pushed.
class CBattekiSelectDialogBase : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kButtonNum = 5;
    static constexpr uint32_t kButtonIdFirst = 0x20000;

    ~CBattekiSelectDialogBase() override;
    CBattekiSelectDialogBase(const CBattekiSelectDialogBase&) = delete;
    CBattekiSelectDialogBase& operator=(const CBattekiSelectDialogBase&) = delete;

    // The run; 0 without a player (the headless reader) or memory: nobody can choose then.
    int32_t DoModal(CView* parent) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    // ZL: the city information window on the sovereign's city.
    int32_t on_l2_up(EVENT_DATA* event) override;

    CButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonNum ? m_apcButton[i] : nullptr; }
    int32_t nGetButtonNum() const;
    // The button with the focus, -1 when none of them has it.
    int32_t nGetFocusedButton() const;

    // The dialog's geometry (window coordinates).
    struct SLayout {
        int32_t nHeight;
        CNPOINT ptDecide;
        int32_t nCaption;
        int32_t nHelp;
        CREGION rcGroup;
        CREGION rcDecideFocus;
        CREGION rcLine;
        CREGION rcFrame;
        uint32_t uiNarration;    // shown while no button tells its own
        bool bNarrationHidden;   // shown while the dialog is hidden too
    };
protected:
    explicit CBattekiSelectDialogBase(const SLayout& layout) : m_rLayout(layout) {}

    void Setup(ovra::IMemoryAllocator* allocator);
    // The group button over the buttons' region, added to the dialog view; null without memory.
    CGroupButton* pcCreateGroup(int32_t count);
    // Button i into its place in the group and the pad ring; the decide button is made after.
    void AddButton(int32_t i, CButton* button);
    // The base buttons with the decide button locked under message.
    void CreateBaseButtons(uint32_t message);
    // Button i pushed: selected in the group, the decide button free.
    void Choose(int32_t i);
    int32_t nButtonOf(uint32_t id) const;
    // The cancel question message asked; the focus comes back after a no.
    bool bAskCancel(uint32_t message);
    void DrawNarration(const char* text) override;
    virtual void DestroyButtons();

    CButton* m_apcButton[kButtonNum] = {};
    CGroupButton* m_pcGroup = nullptr;

private:
    void CreateDecoration();
    void SetPadInfo();

    const SLayout& m_rLayout;
    CImageSprite* m_pcLine = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    LayoutHelper::SLayout m_aFocus[kButtonNum + 1] = {};
};

class CBattekiSelectHouseCtrl {
public:
    static bool IsDoCommand() { return true; }
    // Runs the house dialog for force; the kind chosen on a decide, -1 when it was cancelled (or could
    // not run).
    static EHouseDesignKind DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work, EForce force);
};

class CBattekiSelectHouseDialog : public CBattekiSelectDialogBase {
public:
    static constexpr int32_t kStateNum = 6;
    static constexpr int32_t kWidth = 148;
    static constexpr int32_t kHeight = 160;

    CBattekiSelectHouseDialog();
    ~CBattekiSelectHouseDialog() override;

    void Setup(ovra::IMemoryAllocator* allocator, const SBattekiSelectHouseParam& param);
    const SBattekiSelectHouseParam& GetParam() const { return m_Param; }

    void CreateButton() override;
    void EventHandle(SEventRecord& record) override;
    // Fades to black, then decides.
    void EnterDecideButton() override;
    // Asks 11102; yes cancels, no keeps the dialog.
    void EnterCancelButton() override;

    // Whether a city the force manages holds a house of kind.
    static bool IsForceHasHouseKind(EForce force, int32_t kind);
    // The disabled message of kind's button for force (11101 no house, 11103 no free face), 0 when
    // it can be pushed.
    static uint32_t uiLockMessage(EForce force, int32_t kind);

protected:
    void DestroyButtons() override;

private:
    void CreateStateSurfaces();
    void FreeStateSurfaces();

    SBattekiSelectHouseParam m_Param{};
    CQuorSurface* m_apcState[kButtonNum][kStateNum] = {};
    bool m_bPartsHeld = false;
};

// A candidate's card: portrait, plate, the words on his best abilities and his skills.
class CBattekiSelectPersonButton : public CQuorButton {
public:
    static constexpr int32_t kWidth = 190;
    static constexpr int32_t kHeight = 268;
    static constexpr int32_t kStateNum = 6;

    struct SSortParam {
        int32_t nKind;
        int32_t nValue;
    };

    ~CBattekiSelectPersonButton() override;
    void Create(uint32_t id, uint32_t priority, CNPOINT position, CView* parent, EHouseDesignKind kind, int32_t face,
                EBattekiPerson slot, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    int32_t on_rr_down(EVENT_DATA* event) override { return CQuorButton::on_rr_down(event); }

    // The four abilities of record slot, highest first (equal values keep leadership, war, politics,
    // intelligence).
    static void SortParam(EBattekiPerson slot, SSortParam (&pairs)[4]);
    // 1 when the first value is lower, else 0.
    static int32_t nParamCompare(void* context, const void* a, const void* b);
    // The message the card of slot tells for house kind (0 none) and its arguments' ability kinds.
    static uint32_t uiTextMessage(EHouseDesignKind kind, EBattekiPerson slot, int32_t (&kinds)[2], int32_t& count);
    // The cards' name of ability kind 0..3 (leadership, war, politics, intelligence); "" otherwise.
    static const char* strAbilityName(int32_t kind);

    EBattekiPerson eGetSlot() const { return m_eSlot; }
    int32_t nGetFace() const { return m_nFace; }
    // The texts the card shows (its words, then the skills), for transcripts.
    uint32_t uiGetTextNum() const { return m_uiTextNum; }
    const char* strGetText(uint32_t i) const { return i < m_uiTextNum ? m_aszText[i] : ""; }

private:
    static constexpr uint32_t kTextMax = 24;
    static constexpr uint32_t kTextBytes = 160;

    void DrawFace(CQuorSurface* surface);
    void DrawText(EHouseDesignKind kind, CQuorSurface* surface, EBattekiPerson slot);
    void DrawMarker(CQuorSurface* surface, EBattekiPerson slot);
    void NoteText(const char* text);
    void ClearSurfaces();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nFace = -1;
    EBattekiPerson m_eSlot = static_cast<EBattekiPerson>(-1);
    CQuorSurface* m_apcState[kStateNum] = {};
    char m_aszText[kTextMax][kTextBytes] = {};
    uint32_t m_uiTextNum = 0;
};

class CBattekiSelectPersonDialog : public CBattekiSelectDialogBase {
public:
    explicit CBattekiSelectPersonDialog(SBattekiSelectPersonParam& param);
    ~CBattekiSelectPersonDialog() override;

    // The dialog's frame (null: the promotion screens' allocator); DoModal sets it up when not done.
    void Setup(ovra::IMemoryAllocator* allocator);
    // Runs the dialog; non-zero after a decide (the record's result is the chosen record).
    using CBattekiSelectDialogBase::DoModal;
    int32_t DoModal() override;

    void CreateButton() override;
    void Open() override;
    void EventHandle(SEventRecord& record) override;
    // Asks 11131; yes cancels with no result, no keeps the dialog.
    void EnterCancelButton() override;

    CBattekiSelectPersonButton* pcGetCard(int32_t i) const;

private:
    SBattekiSelectPersonParam& m_rParam;
};

// The new officer's edit: the officer edit view in its promoted mode over the editors' current
// officer; the view's own decide button ends it once the view allows a decide.
class CBattekiPersonEditDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr uint32_t kViewId = 0x1000;
    // The key guide: the dialog has no way back, so it names A and X only.
    static constexpr uint32_t kKeyGuide = 7145;

    CBattekiPersonEditDialog() = default;
    ~CBattekiPersonEditDialog() override;
    CBattekiPersonEditDialog(const CBattekiPersonEditDialog&) = delete;
    CBattekiPersonEditDialog& operator=(const CBattekiPersonEditDialog&) = delete;

    void Setup(ovra::IMemoryAllocator* allocator);
    // Runs the dialog (set up when not done); 1 after the decide, 1 at once without a player.
    using CStrategyBaseCmdDialog2::DoModal;
    int32_t DoModal() override;

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;

    CPersonEditView* pcGetView() const { return m_pcView; }

private:
    void CreateView();
    void DestroyView();

    CPersonEditView* m_pcView = nullptr;
};
