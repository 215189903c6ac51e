// The record editors' slider pages: a small simple dialog with a title row and a value row per
// slider, a heading, the sliders (each with its own range and step, L2 and R2 changing the step), up to
// three information rows under them that a page fills as its sliders move, and the three key guides of
// the focused slider; the page values are copied in before it opens and out of the sliders when it is
// decided.
#pragma once
#include <cstdint>

#include "ui/dialogs/simple_dialog.h"
#include "ui/widgets/layout_helper.h"

class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CSliderView;
struct LIST_PARAM;

class CEditSliderPageDlg : public CSimpleDialog {
public:
    static constexpr int32_t kSliderMax = 5;
    static constexpr uint32_t kSliderIdOffset = 5376;
    static constexpr uint32_t kKeyGuideMessage = 7242;
    // Rows of information under the sliders (a title and a text the page sets as its sliders move).
    static constexpr int32_t kInfoMax = 3;

    // One slider: the title of its row (a column's caption, or a literal when one is given), its
    // range and its step. A hidden slider is not made: its value row shows "-", the pad skips it and
    // its page value stays as it was set.
    struct SSlider {
        const LIST_PARAM* pcTitle;
        uint32_t dwMin;
        uint32_t dwMax;
        uint32_t dwStep;
        const char* pszTitle = nullptr;
        bool bHidden = false;
    };
    // The page: window size, heading, sliders and the titles of its information rows (a literal, or
    // else a column's caption).
    struct SPage {
        int32_t nWidth;
        int32_t nHeight;
        const char* pszHeading;
        int32_t nSliders;
        SSlider aSlider[kSliderMax];
        int32_t nInfoRows = 0;
        const char* apszInfo[kInfoMax] = {};
        const LIST_PARAM* apcInfo[kInfoMax] = {};
    };

    explicit CEditSliderPageDlg(const SPage& page);
    ~CEditSliderPageDlg() override;

    // The dialog parameters of a page (priority 0x50000, no caption, id base 1,024, the page's window)
    // with the decide and cancel buttons.
    void InitializePage(ovra::IMemoryAllocator* allocator);
    // The page value of slider i, before the page opens (a negative start counts as very large, so that
    // it starts at the maximum) and after it was decided.
    void SetValue(int32_t i, uint32_t value);
    // A page whose sliders may not be moved (before it opens): they show 0, take no focus and hand
    // back 0.
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    uint32_t dwGetValue(int32_t i) const { return i >= 0 && i < m_Page.nSliders ? m_adwValue[i] : 0; }
    const SPage& rGetPage() const { return m_Page; }
    // The text information row i shows ("" past the rows).
    const char* pszGetInfo(int32_t i) const { return i >= 0 && i < m_Page.nInfoRows && i < kInfoMax ? m_aszInfo[i] : ""; }

    // Value and range of slider i, or of every one for -1.
    void SetSlider(int32_t i);
    virtual void UpdateParam();
    void UpdateKeyGuide(int32_t i);

    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    // The sliders' values into the page values, then the simple dialog's decide.
    void EnterDecideButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    CSliderView* pcGetSlider(int32_t i) const { return i >= 0 && i < kSliderMax ? m_apcSlider[i] : nullptr; }

protected:
    // A range known only from the record (the city's defence maximum), set before the page opens.
    void SetRange(int32_t i, uint32_t min, uint32_t max);
    void SetHidden(int32_t i, bool hidden);
    // The text of information row i.
    void SetInfo(int32_t i, const char* text);
    CParamView2* pcGetRow(int32_t r) const { return r >= 0 && r < kSliderMax * 2 + 1 ? m_apcRow[r] : nullptr; }

private:
    void CreateParts();
    void DeleteParts();
    int32_t nFocusedSlider() const;

    SPage m_Page;
    uint32_t m_adwValue[kSliderMax] = {};
    CImageSprite* m_pcFrame = nullptr;
    CParamView2* m_apcRow[kSliderMax * 2 + 1] = {};
    CParamView2* m_apcInfo[kInfoMax] = {};
    char m_aszInfo[kInfoMax][32] = {};
    bool m_bEnabled = true;
    CSliderView* m_apcSlider[kSliderMax] = {};
    CSliderView* m_apcRing[kSliderMax] = {};
    CKeyGuideHelper* m_apcGuide[3] = {};
    LayoutHelper::SLayout m_aFocus[kSliderMax] = {};
    char m_aszValue[kSliderMax][16] = {};
};
