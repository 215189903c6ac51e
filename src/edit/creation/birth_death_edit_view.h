// The birth and death years of made officers: a view with a birth-year slider and a life-span slider
// (death = birth + span - 1, appearance = birth + 14) over the age panel, and the dialog that moves the
// years of a group of made officers by one amount.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"
#include "ui/widgets/layout_helper.h"
#include "ui/framework/view.h"

class CDialog;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CPersonAgeView;
class CQuorSurface;
class CSelData;
class CSliderView;

namespace ovra {
class IMemoryAllocator;
}

class CBirthDeathEditView : public CView {
public:
    static constexpr int32_t kRowNum = 7;
    static constexpr int32_t kSliderNum = 2;
    static constexpr int32_t kGuideNum = 3;
    static constexpr int32_t kSpanMin = 30;
    static constexpr int32_t kSpanMax = 99;
    static constexpr int32_t kYearMin = -300;
    static constexpr int32_t kYearMax = 353;
    static constexpr int32_t kDebutAge = 14;
    static constexpr int32_t kDefaultBirth = 135;
    static constexpr int32_t kDefaultBirthMax = 250;
    // Ids: the sliders at + 0x1000 and + 0x1001, the decide command at + 0x1100.
    static constexpr uint32_t kSliderIdOffset = 0x1000;
    static constexpr uint32_t kDecideIdOffset = 0x1100;
    // The view's size.
    static constexpr int32_t kWidth = 724;
    static constexpr int32_t kHeight = 420;

    CBirthDeathEditView() = default;
    ~CBirthDeathEditView() override;
    CBirthDeathEditView(const CBirthDeathEditView&) = delete;
    CBirthDeathEditView& operator=(const CBirthDeathEditView&) = delete;

    // The view with its rows, sliders, key guides and age panel; fixedLifeSpan: the group form (no
    // life-span slider, only the birth year moves).
    void Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator,
                int32_t fixedLifeSpan);
    void Destroy() override;
    void SetBirthYearMinMax(int32_t lowest, int32_t highest)
    {
        m_nBirthMin = lowest;
        m_nBirthMax = highest;
    }
    // The sliders to the view's values and ranges, then UpdateSlider.
    void SetSliderValue();
    // While hidden: the decided flag cleared and, unless the values are the host's, the years read
    // from the current officer (135 and 30 without one); then the sliders and the texts.
    void RefreshData();
    // The years from the sliders into the rows, the age panel and the focused slider's guides.
    void UpdateSlider();
    void UpdatePersonAge();
    // Whether the current officer's birth or death year differs from the view's.
    bool IsChanged() const;
    // Writes the current officer's birth, appearance and death years (each clamped to -300..353).
    void SetData();

    void SetVisible(int32_t visible) override;
    int32_t on_ru_up(EVENT_DATA* /*event*/) override { return 1; }
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // The host's values (the campaign's dialog): set before SetSliderValue, read after a decide.
    void SetExternalValues(int32_t on) { m_nExternal = on; }
    void SetFocusDialog(CDialog* dialog) { m_pcFocusDialog = dialog; }
    int32_t nGetBirthYear() const { return m_nBirth; }
    int32_t nGetLifeSpan() const { return m_nSpan; }
    int32_t nGetDeathYear() const { return m_nBirth + m_nSpan - 1; }
    void SetBirthYear(int32_t year) { m_nBirth = year; }
    void SetLifeSpan(int32_t span) { m_nSpan = span; }
    int32_t nGetBirthMin() const { return m_nBirthMin; }
    int32_t nGetBirthMax() const { return m_nBirthMax; }
    bool isDecided() const { return m_nDecided != 0; }
    bool isQuit() const { return m_nQuit != 0; }
    void ClearDecided() { m_nDecided = 0; }
    void ClearQuit() { m_nQuit = 0; }
    CSliderView* pcGetSlider(int32_t i) const { return i >= 0 && i < kSliderNum ? m_apcSlider[i] : nullptr; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRowNum ? m_apcRow[i] : nullptr; }
    CPersonAgeView* pcGetAgeView() const { return m_pcAge; }
    // The texts last given to the value rows 2 (death), 3 (birth) and 4 (span).
    const char* pszGetRowText(int32_t i) const { return i >= 0 && i < kRowNum ? m_aszRow[i] : ""; }

    // The power of ten of a slider's steps for its highest value: 10 to the number of times the value
    // divides by 10 while it is 10 or more (353 and 250 give 100, 99 gives 10, 9 gives 1).
    static int32_t nStepPower(int32_t highest);

private:
    void CreateParam();
    void CreateSlider();
    void CreateKeyGuide();
    void CreatePersonAge();
    void UpdateGuides(const CSliderView* slider);
    void SetRowText(int32_t row, int32_t value);
    // The officer's years accepted (the relatives' question answered); false when refused.
    bool bAccept();
    CPerson* pcPerson() const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CSliderView* m_apcSlider[kSliderNum] = {};
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    int32_t m_nSpanShown = 1;
    CPersonAgeView* m_pcAge = nullptr;
    int32_t m_nBirth = kDefaultBirth;
    int32_t m_nBirthMin = kDefaultBirth;
    int32_t m_nBirthMax = kDefaultBirthMax;
    int32_t m_nSpan = kSpanMin;
    int32_t m_nDecided = 0;
    int32_t m_nFixed = 0;
    int32_t m_nQuit = 0;
    CDialog* m_pcFocusDialog = nullptr;
    int32_t m_nExternal = 0;
    LayoutHelper::SLayout m_aFocus[kSliderNum] = {};
    char m_aszRow[kRowNum][16] = {};
};

// Moves the birth, appearance and death years of a group of made officers by one amount, chosen on the
// current officer's birth slider within limits that keep every member in 135..250.
class CBirthDeathEditDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kHelpTopic = 254;
    static constexpr int32_t kCaption = 105;
    static constexpr uint32_t kViewIdOffset = 0x1400;
    static constexpr uint32_t kDecideIdOffset = 0x2500;
    static constexpr uint32_t kCancelIdOffset = 0x2501;
    static constexpr uint32_t kKeyGuideMessage = 7116;
    static constexpr uint32_t kMsgMoveQuestion = 5278;
    static constexpr uint32_t kMsgRelationQuestion = 5279;

    CBirthDeathEditDlg(CSelData* rows, uint32_t count);
    ~CBirthDeathEditDlg() override;

    void Open() override;
    void PostOpen();
    // Whether the move would part relatives: a made officer outside the group with a parent in it, a
    // member with a parent or first spouse outside it, or a member alone in his sworn group.
    bool bRelationCheck() const;
    // Moves every member by the view's birth year less the current officer's.
    void SetData();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EnterCancelButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CBirthDeathEditView* pcGetView() const { return m_pcView; }
    // The decide: questions 5278 and, after a failed relation check, 5279; a yes moves and ends.
    void Decide();

private:
    CSelData* m_pRows;
    uint32_t m_uiCount;
    CBirthDeathEditView* m_pcView = nullptr;
};
