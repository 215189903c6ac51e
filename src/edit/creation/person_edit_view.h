// The officer edit view: every attribute of the editors' current officer on two pages (one in the
// promoted mode), the buttons that change them, the candidates for father, mother, spouse and sworn
// brother, the names typed on the keyboard with the decide rule, voices, and the random fill.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CDialog;
class CGroupButton;
class CImageSprite;
class CKeyGuideHelper;
class CMakePerson;
class CMarkerView;
class CParamView2;
class CPerson;
class CPersonAgeView;
class CQuorSprite;
class CQuorStrButton;
class CQuorStrNarButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CPersonEditView : public CView {
public:
    static constexpr int32_t kRow1Num = 21;
    static constexpr int32_t kRow2Num = 11;
    static constexpr int32_t kPanel1Num = 3;
    static constexpr int32_t kPanel2Num = 2;
    static constexpr int32_t kMarkerNum = 22;
    static constexpr int32_t kButton1Num = 14;
    static constexpr int32_t kButton2Num = 10;
    static constexpr int32_t kGuideNum = 9;
    static constexpr int32_t kSelBlock = 1500;
    static constexpr int32_t kSelKindNum = 5;
    static constexpr int32_t kSkillColumns = 10;
    // Ids: rows at id + 1 + row, page-one buttons at + 0x1200, page-two buttons at + 0x1300.
    static constexpr uint32_t kButton1Id = 0x1200;
    static constexpr uint32_t kButton2Id = 0x1300;
    static constexpr uint32_t kTabId = 0x1400;
    static constexpr uint32_t kMarkerId = 0x1500;
    // The decide buttons of the two pages.
    static constexpr int32_t kDecide1 = 13;
    static constexpr int32_t kDecide2 = 9;
    // The page width of the slide, and the slide's length.
    static constexpr int32_t kPageWidth = 1024;
    static constexpr int32_t kPageHeight = 560;
    static constexpr float kSlideSeconds = 0.4f;
    // Campaign-mode controls of page two sit this much higher.
    static constexpr int32_t kCampaignShift = 168;

    enum E_SEL_DATA : int32_t {
        SEL_FATHER = 0,
        SEL_MOTHER = 1,
        SEL_MATE = 2,
        SEL_BROTHER = 3,
        SEL_NONE = 4,
    };
    enum E_PARAM : int32_t {
        PARAM_SEI = 0,
        PARAM_MEI = 1,
        PARAM_RUBY = 2,
        PARAM_AZA = 3,
        PARAM_AZA_RUBY = 4,
    };

    CPersonEditView();
    ~CPersonEditView() override;
    CPersonEditView(const CPersonEditView&) = delete;
    CPersonEditView& operator=(const CPersonEditView&) = delete;

    // Builds the view for the mode set beforehand over the current officer; a null allocator means
    // the widgets' default one.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void OnSysKeyDown(EVENT_DATA* event) override;
    void OnSyskeyUp(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // Shows the officer's current values (nothing while a page slide runs).
    void UpdateUI();
    void SetHeika() { UpdateUI(); }
    // The candidate blocks of father, mother, spouse and sworn brother, rebuilt from officers 0..1,299.
    void UpdateFatherSelData();
    void UpdateMotherSelData();
    void UpdateMatePersonSelData();
    void UpdateBrotherSelData();
    void UpdateAllSelData();
    CSelData* pcGetSelData(E_SEL_DATA kind);
    int32_t nGetSelDataNum(E_SEL_DATA kind) const;
    // Each removes one relation of the officer and redisplays.
    void ClearFather();
    void ClearMother();
    void ClearMatePerson();
    void ClearBrother();
    void ClearAffinity();
    void ClearFavorite();
    void ClearHate();
    // The clear of the focused page-two button 1..7 (sound 3); any other focus does nothing.
    void ClearFocusData();
    // Starts the slide to page 0 or 1 (nothing for the current page).
    void EnterTab(int32_t page);
    // The owner's system-key hook; it changes nothing.
    void KeyFlick(EVENT_DATA* /*event*/) {}

    // ---- names (the keyboard, readings and the decide rule) ----
    void InputString(E_PARAM param);
    const char* Hiragana2Katakana(const char* text);
    static const char* Zenkaku2Hankaku(const char* text);
    static const char* Hankaku2Zenkaku(const char* text);
    // Family name, given name and reading all non-empty.
    bool bCheckName() const;
    // Locks or frees the two decide buttons by the names, readings and biography, with the offending
    // button's narration; whether page one's decide button is pushable (false without it).
    bool UpdateDecideButton();

    // ---- voices ----
    // The voice type of the officer's face, for the faces 1,200..1,279.
    void UpdateVoice();
    static int32_t nGetFaceVoice(int32_t face);

    // ---- the random fill ----
    // The faces Auto draws from: a man's kAutoMaleFaceNum faces from kAutoMaleFaceFirst, a woman's
    // kAutoFemaleFaceNum from kAutoFemaleFaceFirst.
    static constexpr int32_t kAutoMaleFaceFirst = 1200;
    static constexpr int32_t kAutoMaleFaceNum = 50;
    static constexpr int32_t kAutoFemaleFaceFirst = 1250;
    static constexpr int32_t kAutoFemaleFaceNum = 30;
    void AutoName();
    void Auto();
    void InitForCampaign();

    // ---- mode, set before Create ----
    int32_t m_nPromoted = 0;
    int32_t m_nCampaign = 0;

    // ---- state for the owners and tests ----
    int32_t nGetPage() const { return m_nPage; }
    bool isSliding() const { return m_fSlide > 0.0f; }
    float fGetSlide() const { return m_fSlide; }
    // The slide sprite's source x for the slide's remaining time.
    int32_t nGetSlideSourceX() const;
    CParamView2* pcGetRow1(int32_t i) const { return i >= 0 && i < kRow1Num ? m_apcRow1[i] : nullptr; }
    CParamView2* pcGetRow2(int32_t i) const { return i >= 0 && i < kRow2Num ? m_apcRow2[i] : nullptr; }
    CQuorStrNarButton* pcGetButton1(int32_t i) const { return i >= 0 && i < kButton1Num ? m_apcButton1[i] : nullptr; }
    CQuorStrNarButton* pcGetButton2(int32_t i) const { return i >= 0 && i < kButton2Num ? m_apcButton2[i] : nullptr; }
    CMarkerView* pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < kGuideNum ? m_apcGuide[i] : nullptr; }
    CQuorStrButton* pcGetTab(int32_t i) const { return i >= 0 && i < 2 ? m_apcTab[i] : nullptr; }
    CPersonAgeView* pcGetAgeView() const { return m_pcAge; }
    // The texts the rows were last given: the left text, then the value ("" when none).
    const char* pszGetRow1Text(int32_t i) const { return i >= 0 && i < kRow1Num ? m_aszRow1[i] : ""; }
    const char* pszGetRow2Text(int32_t i) const { return i >= 0 && i < kRow2Num ? m_aszRow2[i] : ""; }
    // The message the decide buttons show while locked, 0 when free; the narration message of name
    // button 1 + i (0 when its text passes).
    uint32_t uiGetDecideMessage() const { return m_uiDecideMsg; }
    uint32_t uiGetTextMessage(int32_t i) const { return i >= 0 && i < 5 ? m_auiTextMsg[i] : 0; }
    // The officer the view works on: the current officer of the keeper, null outside 0..1,499 or
    // without a record.
    static CPerson* pcGetPerson();

private:
    void CreateBackground();
    void CreateParam();
    void CreateSprites();
    void CreateMarker();
    void CreateButton();
    void CreateFocusList();
    void CreateGuides();
    void CreateTabs();
    void DeleteAll();
    void ApplyVisibility();
    void SetRow1(int32_t row, const char* left, const char* right);
    void SetRow2(int32_t row, const char* left, const char* right);
    void RenderPagesToSlide();
    void ChangePage(int32_t step);
    void FocusPageStart();
    bool bHasRow1(int32_t row) const;
    bool bHasRow2(int32_t row) const;
    bool bHasButton1(int32_t button) const;
    bool bHasButton2(int32_t button) const;
    CDialog* pcDialog() const;
    void UpdateSelData(E_SEL_DATA kind);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBackground = nullptr;
    CParamView2* m_apcRow1[kRow1Num] = {};
    CParamView2* m_apcRow2[kRow2Num] = {};
    CImageSprite* m_pcFace = nullptr;
    CQuorSprite* m_apcPanel1[kPanel1Num] = {};
    CQuorSprite* m_apcPanel2[kPanel2Num] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CQuorStrNarButton* m_apcButton1[kButton1Num] = {};
    CQuorStrNarButton* m_apcButton2[kButton2Num] = {};
    CPersonAgeView* m_pcAge = nullptr;
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    CQuorSurface* m_pcTabScroll = nullptr;
    int32_t m_nPage = 0;
    int32_t m_nPrevPage = -1;
    float m_fSlide = 0.0f;
    int32_t m_nSlideStart = 0;
    int32_t m_nSlideEnd = 0;
    CQuorSurface* m_pcSlideSurface = nullptr;
    CQuorSprite* m_pcSlideSprite = nullptr;
    CQuorStrButton* m_apcTab[2] = {};
    CGroupButton* m_pcTabGroup = nullptr;
    CSelData m_aSelData[kSelKindNum * kSelBlock];
    int32_t m_anSelNum[kSelKindNum] = {};
    LayoutHelper::SLayout m_aFocus1[kButton1Num] = {};
    LayoutHelper::SLayout m_aFocus2[kButton2Num] = {};
    uint32_t m_uiDecideMsg = 0;
    uint32_t m_auiTextMsg[5] = {};
    char m_aszRow1[kRow1Num][64] = {};
    char m_aszRow2[kRow2Num][64] = {};
};

// Runs the voice choice of the promoted-officer page over the current officer and stores the decided
// voice type.
void BattekiSelectVoice();
