// The slider dialog: one number chosen between a minimum and a maximum with a slider, over the simple
// dialog frame. It shows a caption row, the range (the minimum, a wave dash and the maximum), the
// slider, the current value on a plate and three key guides: where L1 and R1 lead, and the step that
// L2 and R2 change. The chosen number is left in the value field; it follows the slider while the
// dialog is open and keeps the last value after a cancel too, so callers read it only after a decide.
#pragma once

#include <cstdint>

#include "ui/dialogs/simple_dialog.h"

class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CSliderView;

class CSliderDialog : public CSimpleDialog {
public:
    static constexpr int32_t kWidth = 714;
    static constexpr int32_t kHeight = 160;
    // Ids after the dialog view's.
    static constexpr uint32_t kCaptionRowId = 3;
    static constexpr uint32_t kPlateRowId = 4;
    static constexpr uint32_t kSliderId = 5;
    enum EGuide : int32_t { GUIDE_L1 = 0, GUIDE_R1 = 1, GUIDE_STEP = 2, GUIDE_NUM = 3 };
    enum EText : int32_t { TEXT_MIN = 0, TEXT_MAX = 1, TEXT_VALUE = 2, TEXT_NUM = 3 };

    CSliderDialog() = default;
    ~CSliderDialog() override;

    void Open() override;
    void Close() override;
    void CreateButton() override { CSimpleDialog::CreateButton(); }
    void DeleteButton() override { CSimpleDialog::DeleteButton(); }
    // The key guides and the value text follow the slider.
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    // The slider's report sets the value field; every event then updates the guides and texts.
    void EventHandle(SEventRecord& record) override;
    // Decides while the decide button exists and can be pushed (sound 1).
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    virtual void CreateParam();
    virtual void DeleteParam();

    // The step guide's second text: the step in seven places and the key glyph of R2.
    static void FormatStep(char (&out)[32], uint32_t step);
    // The two steps of a slider up to maximum: 10^k and 10^(k-1) (1 when k is 0), k the times the
    // maximum divides by 10 while staying at 10 or more.
    static void CalcSteps(int32_t maximum, int32_t& large, int32_t& small);
    // The three guides of a slider (null ones skipped): where L1 and R1 lead, and the step with the
    // words of L2 and R2.
    static void SetSliderGuides(const CSliderView& slider, CKeyGuideHelper* l1, CKeyGuideHelper* r1,
                                CKeyGuideHelper* step);

    CSliderView* pcGetSlider() const { return m_pcSlider; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < GUIDE_NUM ? m_apcGuide[i] : nullptr; }
    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < TEXT_NUM ? m_apcText[i] : nullptr; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < 2 ? m_apcRow[i] : nullptr; }

    // ---- the caller's settings, after Initialize ----
    uint32_t m_dwMin = 0;
    uint32_t m_dwMax = 0;
    uint32_t m_dwValue = 0;            // in: the starting value; out: the chosen value
    int32_t m_nBaseValueMax = 1000000;  // the largest step R2 reaches (below 1: 1)
    uint32_t m_dwBaseValue = 1000000;   // the slider's starting step
    const char* m_pszCaption = "";

private:
    void CreateSprite();
    void CreateSlider();
    void CreateKeyGuide();
    void CreateText();
    void UpdateKeyGuide();
    void UpdateText();
    void DeleteText();
    void DeleteKeyGuide();
    void DeleteSlider();
    void DeleteSprite();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CKeyGuideHelper* m_apcGuide[GUIDE_NUM] = {};
    CSliderView* m_pcSlider = nullptr;
    CImageSprite* m_apcFrame[2] = {};
    CParamView2* m_apcRow[2] = {};
    CFontSprite* m_apcText[TEXT_NUM] = {};
    LayoutHelper::SLayout m_SliderLayout{0, 72, kWidth, 44};
    int32_t m_nGuideGroupLoaded = 0;
};
