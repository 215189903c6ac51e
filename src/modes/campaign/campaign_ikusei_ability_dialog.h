// The training screen's ability dialog: four sliders that raise leadership, war, intelligence and
// politics from the values before this visit within the training points, the points before and after,
// each raise with its cost, and the bonds the pending values would complete.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"

class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CKizuna;
class CParamView2;
class CSliderView;
struct SCampaignDataSaveData;
enum EKizunaParamKind : int32_t;

class CCampaignIkuseiAbilityDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kAbilityNum = 4;
    static constexpr int32_t kParamNum = 24;
    static constexpr int32_t kValueMin = 50;
    static constexpr int32_t kValueMax = 100;
    static constexpr uint32_t kSliderIdOffset = 0x4000;
    static constexpr int32_t kHelpTopic = 224;
    static constexpr uint32_t kMsgKizunaNear = 7228;
    static constexpr uint32_t kMsgKizunaNone = 7230;

    CCampaignIkuseiAbilityDialog();
    ~CCampaignIkuseiAbilityDialog() override;

    // The training points still needed to complete bond from image; 0 when either is missing.
    static int32_t nCalcKizunaCost(const CKizuna* bond, const SCampaignDataSaveData* image);

    int32_t nGetTotalCost() const;
    // image becomes the working copy with the slider values and the points left.
    void ReflectParam(SCampaignDataSaveData* image) const;
    void UpdateParam();
    void UpdateKizuna();
    void UpdateSlider(EKizunaParamKind kind);

    void SetVisible(int32_t /*visible*/) override {}
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* /*event*/) override { return 0; }
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* /*event*/) override { return 0; }
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void UpdateAll() override { UpdateParam(); }
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    CSliderView* pcGetSlider(int32_t k) const { return k >= 0 && k < kAbilityNum ? m_apcSlider[k] : nullptr; }
    const CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < 2 ? m_apcGuide[i] : nullptr; }
    int32_t nGetBefore(int32_t k) const { return k >= 0 && k < kAbilityNum ? m_anBefore[k] : 0; }
    int32_t nGetBudget() const { return m_nBudget; }
    // The bonds the pending values complete, as the last drawing counted them, and the first's name.
    int32_t nGetNewKizunaNum() const { return m_nNewKizuna; }
    bool IsKizunaFrameShown() const;
    bool IsOthersShown() const;
    const char* pszGetOthers() const { return m_szOthers; }
    const char* pszGetParamText(int32_t row) const { return row >= 0 && row < kParamNum ? m_aszText[row] : ""; }

private:
    void InitData();
    void CreateSprite();
    void CreateSlider();
    void CreateKeyGuide();
    void CreateParam();
    void SetParamString(int32_t row, const SCampaignDataSaveData* image);
    void SetPadInfo();
    void DeleteParam();
    void DeleteSlider();
    void DeleteKeyGuide();
    void DeleteSprite();
    void SetRight(int32_t row, int32_t value);

    CKeyGuideHelper* m_apcGuide[2] = {};
    CParamView2* m_apcParam[kParamNum] = {};
    CFontSprite* m_apcFont[2] = {};
    CImageSprite* m_apcSprite[4] = {};
    CSliderView* m_apcSlider[kAbilityNum] = {};
    int32_t m_anBefore[kAbilityNum] = {};
    int32_t m_nBudget = 0;
    int32_t m_nNewKizuna = 0;
    LayoutHelper::SLayout m_aFocus[kAbilityNum] = {};
    char m_szOthers[16] = {};
    char m_aszText[kParamNum][24] = {};
};
