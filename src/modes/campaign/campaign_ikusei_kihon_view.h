// The body of the training screen: the campaign officer as the working copy describes him on two tabs
// ("基本": troop arm, abilities, skills, secret plans and what he carries on becoming a new officer;
// "個人": years, affinity, favourite and disliked officers), every value that differs from the
// committed image in the change colour, and the buttons whose operations change the working copy.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/data_kind.h"
#include "modes/phase_clock.h"
#include "ui/framework/font_color.h"
#include "ui/framework/view.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/layout_helper.h"

class CCampaignIkuseiDialog;
class CFontSprite;
class CGroupButton;
class CImageSprite;
class CKeyGuideHelper;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorStrButton;
class CQuorStrNarButton;
class CQuorSprite;
class CQuorSurface;
class CSelData;
class CStrategyBaseCmdDialog2;
struct SCampaignDataSaveData;

class CCampaignIkuseiKihonView : public CView {
public:
    static constexpr int32_t kParam1Num = 12;
    static constexpr int32_t kParam2Num = 6;
    static constexpr int32_t kMarkerNum = 21;
    static constexpr int32_t kButton1Num = 6;
    static constexpr int32_t kButton2Num = 4;
    static constexpr int32_t kGuideNum = 5;
    static constexpr int32_t kSprite1Num = 5;
    static constexpr int32_t kSprite2Num = 2;
    static constexpr int32_t kTabNum = 2;
    static constexpr float kTabSwitchSeconds = 0.4f;
    static constexpr uint32_t kTabSwitchMs = 400;
    // The tab image: both tabs side by side, the lower tab on the left; its sprite shows one tab's width.
    static constexpr int32_t kTabImageWidth = 2048;
    static constexpr int32_t kTabImageHeight = 512;
    static constexpr int32_t kTabWidth = 1024;
    static constexpr int32_t kTabImageTop = 34;
    static constexpr int32_t kColourSame = 0;
    static constexpr int32_t kColourChanged = 5;
    static constexpr int32_t kShinsanSkill = 18;
    static constexpr uint32_t kMsgKizunaNear = 7228;
    static constexpr uint32_t kMsgKizunaNone = 7230;
    static constexpr int32_t kPersonLimit = 1300;

    // The compared values.
    enum E_PARAM0 : int32_t {
        PARAM0_NAME = 0,
        PARAM0_POINT = 1,
        PARAM0_HEIKA = 2,
        PARAM0_TOUSOTSU = 3,
        PARAM0_BURYOKU = 4,
        PARAM0_CHIRYOKU = 5,
        PARAM0_SEIJI = 6,
        PARAM0_TACTICS = 7,
        PARAM0_HISAKU_BATTLE = 8,
        PARAM0_HISAKU_STRATEGY = 9,
        PARAM0_HISAKU_DEFENCE = 10,
    };

    // How the operations open a list: the list control's run by default; a test may answer instead.
    // Returns what the list returns (negative: backed out of), the rows' flags carrying the choices.
    using PFN_OPEN_LIST = int32_t (*)(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum,
                                      ELBMode mode, uint32_t priority, ovra::IMemoryAllocator* allocator);
    static inline PFN_OPEN_LIST s_pfnOpenList = nullptr;

    CCampaignIkuseiKihonView() = default;
    ~CCampaignIkuseiKihonView() override;

    virtual void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                        ovra::IMemoryAllocator* allocator);
    void Delete();
    void SetOwner(CCampaignIkuseiDialog* owner) { m_pcOwner = owner; }
    void SetPadInfo(CStrategyBaseCmdDialog2* dialog);

    virtual void UpdateAll();
    void UpdateParam();
    void UpdateHisakuParam();
    void UpdateMarker();
    virtual void UpdateVisible();
    static EFontColor eGetParamFontColor(int32_t before, int32_t after);
    static int32_t nGetParam0Before(E_PARAM0 p);
    static int32_t nGetParam0After(E_PARAM0 p);

    void EnterL1Button();
    void EnterR1Button();
    void EnterTab(int32_t tab);
    void EnterR3();
    // The switch's two steps: while the timer runs, the start (the tab image drawn and shown in place of
    // the rows, markers and buttons); once it is out, the end (the current tab's parts shown, the pad
    // and the focus on its buttons).
    void SwitchScroll();
    // The tab image's parts: the rows of the two tabs, the markers on the first tab's side, each tab
    // drawn at its point; the buttons only hidden.
    void ScrollParam(int32_t left, int32_t right, CNPOINT leftAt, CNPOINT rightAt);
    void ScrollMarker(int32_t left, int32_t right, CNPOINT leftAt, CNPOINT rightAt);
    void ScrollButton(int32_t left, int32_t right, CNPOINT leftAt, CNPOINT rightAt);
    // Where the tab image's window starts elapsed milliseconds into a switch from tab from to tab to:
    // from the old tab's side to the new one's, linearly over the switch's time.
    static int32_t nTabWindowX(int32_t from, int32_t to, uint32_t elapsed);

    // The operations behind the buttons.
    void SelectHeika();
    void ParamUp();
    void SelectSkill();
    void SelectHisaku();
    void SelectEditHisaku();
    void SelectEditTactics();
    void SelectBirthDeath();
    void SelectAffinity();
    void SelectFavorites();
    void SelectHates();
    static bool IsFavoritesCandidate(const CPerson* hero, const CPerson* person);
    static bool IsHatesCandidate(const CPerson* hero, const CPerson* person);

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    int32_t nGetTab() const { return m_nTab; }
    int32_t nGetPrevTab() const { return m_nPrevTab; }
    float fGetTabTimer() const { return m_fTabTimer; }
    // The tab image's sprite (null when the image could not be made).
    const CQuorSprite* pcGetTabSprite() const { return m_pcTabSprite; }
    const CQuorStrButton* pcGetTabButton(int32_t t) const { return t >= 0 && t < kTabNum ? m_apcTab[t] : nullptr; }
    CParamView2* pcGetParam1(int32_t i) const { return i >= 0 && i < kParam1Num ? m_apcParam1[i] : nullptr; }
    CParamView2* pcGetParam2(int32_t i) const { return i >= 0 && i < kParam2Num ? m_apcParam2[i] : nullptr; }
    CMarkerView* pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }
    CQuorStrNarButton* pcGetButton1(int32_t i) const { return i >= 0 && i < kButton1Num ? m_apcButton1[i] : nullptr; }
    const CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < kGuideNum ? m_apcGuide[i] : nullptr; }
    CQuorStrNarButton* pcGetButton2(int32_t i) const { return i >= 0 && i < kButton2Num ? m_apcButton2[i] : nullptr; }
    // What the last drawing gave: marker i's plate kind, whether it glows; the colour of a first-tab
    // row's value (E_PARAM0 rows 2..6 and 8..10) and of plan slot 0..4; a row's value text.
    int32_t nGetMarkerKind(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_anMarkerKind[i] : 0; }
    bool IsMarkerGlow(int32_t i) const { return i >= 0 && i < kMarkerNum && m_abMarkerGlow[i]; }
    int32_t nGetParamColour(int32_t row) const { return row >= 0 && row < kParam1Num ? m_anColour[row] : 0; }
    int32_t nGetSlotColour(int32_t slot) const { return slot >= 0 && slot < 5 ? m_anSlotColour[slot] : 0; }
    const char* pszGetSlotText(int32_t slot) const { return slot >= 0 && slot < 5 ? m_aszSlot[slot] : ""; }
    const char* pszGetValue1(int32_t row) const { return row >= 0 && row < kParam1Num ? m_aszValue1[row] : ""; }
    const char* pszGetValue2(int32_t row) const { return row >= 0 && row < kParam2Num ? m_aszValue2[row] : ""; }

private:
    void CreateParam();
    void CreateMarker();
    void CreateSprite();
    void CreateStrButton();
    // Where the training buttons live: beside the rows under the parent view (this view without one),
    // so that a button's push climbs to the dialog, which hands it to this view once (under this view
    // it would reach the view twice: on its way up and again from the dialog).
    CView& rButtonParent();
    void CreateKeyGuide();
    void CreateGroupButton();
    void CreateTabScrollSprite();
    void DeleteTabScrollSprite();
    void DeleteGroupButton();
    void DeleteKeyGuide();
    void DeleteStrButton();
    void DeleteSprite();
    void DeleteMarker();
    void DeleteParam();
    // The tab key's press: nothing while a switch runs, else the tab buttons, the sound and EnterTab.
    void PressTab(int32_t tab);
    void SetValue1(int32_t row, const char* text, int32_t colour);
    void SetValue2(int32_t row, const char* text);
    void SetSlot(int32_t slot, const char* text, int32_t colour);
    void RunOperation(int32_t tab, int32_t button);
    int32_t nOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                      uint32_t priority);
    // Officers 0..1,299 passing test into rows; those equal to current selected (all, or only the first).
    uint32_t uiGatherPersons(CSelData* rows, bool (*test)(const CPerson*, const CPerson*), int32_t current,
                             bool firstOnly);
    // The officer list for one of the three relations; false when backed out of.
    bool bSelectPerson(bool (*test)(const CPerson*, const CPerson*), int32_t current, bool firstOnly, int32_t& out);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CParamView2* m_apcParam1[kParam1Num] = {};
    CParamView2* m_apcParam2[kParam2Num] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CQuorStrNarButton* m_apcButton1[kButton1Num] = {};
    CQuorStrNarButton* m_apcButton2[kButton2Num] = {};
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    int32_t m_nTab = 0;
    int32_t m_nPrevTab = -1;
    float m_fTabTimer = 0.0f;
    int32_t m_nSwitchStart = 0;
    int32_t m_nSwitchEnd = 0;
    CPhaseClock m_TabClock;
    CQuorSurface* m_pcTabSurface = nullptr;
    CQuorSprite* m_pcTabSprite = nullptr;
    CQuorStrButton* m_apcTab[kTabNum] = {};
    CGroupButton* m_pcGroup = nullptr;
    CView* m_pcDecide = nullptr;
    CCampaignIkuseiDialog* m_pcOwner = nullptr;
    CImageSprite* m_apcSprite1[kSprite1Num] = {};
    CImageSprite* m_apcSprite2[kSprite2Num] = {};
    CFontSprite* m_apcNote[2] = {};
    LayoutHelper::SLayout m_aFocus1[kButton1Num] = {};
    LayoutHelper::SLayout m_aFocus2[kButton2Num] = {};
    LayoutHelper::SLayout m_FocusDecide = {};
    int32_t m_anMarkerKind[kMarkerNum] = {};
    bool m_abMarkerGlow[kMarkerNum] = {};
    int32_t m_anColour[kParam1Num] = {};
    int32_t m_anSlotColour[5] = {};
    char m_aszSlot[5][40] = {};
    char m_aszValue1[kParam1Num][40] = {};
    char m_aszValue2[kParam2Num][40] = {};
};
