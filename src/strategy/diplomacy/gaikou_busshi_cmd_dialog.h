// The goods dialog: one amount of gold, food or soldiers fixed as a demand or a tribute of a
// negotiation with a slider, showing what the amount would do: the counterpart's impression before and
// after, the prospect of success and both sides' stocks.
#pragma once

#include <cstdint>

#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"

class CDistrict;
class CFontSprite;
class CKeyGuideHelper;
class CParamView2;
class CSliderView;

class CGaikouBusshiCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // The rows: impression, prospect, the target's stock, the envoy's side, the amount's caption and
    // the envoy's stock after the exchange.
    enum ERow : int32_t { ROW_SHINSHOU = 0, ROW_MIKOMI, ROW_TARGET, ROW_ENVOY, ROW_AMOUNT, ROW_STOCK, ROW_NUM };
    enum EGuide : int32_t { GUIDE_L1 = 0, GUIDE_R1, GUIDE_UNIT, GUIDE_NUM };
    // Ids after the dialog view's: rows 1-6, the amount's frame, the slider.
    static constexpr uint32_t kFrameId = 7;
    static constexpr uint32_t kSliderId = 8;
    // The key guide of the automatic tribute and the refusal of an amount of 0.
    static constexpr int32_t kMsgAutoTeiji = 7202;
    static constexpr int32_t kMsgNoAmount = 10938;

    CGaikouBusshiCmdDialog() = default;
    ~CGaikouBusshiCmdDialog() override;

    // Copies the record; the amount starts from the demand's value in a demand, the tribute's in a
    // tribute; the envoy's district and, when it exists, the target's are looked up.
    void SetParam(const SStrategyGaikouBusshiCmdParam& record);
    // Copies the record out (the chosen amount in the demand's or the tribute's value after a
    // decision); true.
    bool GetParam(SStrategyGaikouBusshiCmdParam& record) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // The rows, the amount text and the decide button follow the amount.
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    // The slider's report sets the amount; every other event goes to the frame.
    void EventHandle(SEventRecord& record) override;
    // A: decides while the decide button can be pushed (sound 1), else sound 5.
    int32_t on_rr_up(EVENT_DATA* event) override;
    // Y: with the automatic tribute on, the amount that brings the counterpart's impression to 100.
    int32_t on_rl_up(EVENT_DATA* event) override;
    void EnterDecideButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    int32_t nGetAmount() const { return m_nAmount; }
    CSliderView* pcGetSlider() const { return m_pcSlider; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < ROW_NUM ? m_apcRow[row] : nullptr; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < GUIDE_NUM ? m_apcGuide[i] : nullptr; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateText();
    void RenderBackGround();
    void UpdateParam();
    void UpdateDecideButton();
    void UpdateText();
    void UpdateSlider();
    void DeleteParam();
    void DeleteSprite();
    void DeleteText();
    bool bDemand() const { return m_Record.bYoukyuu != 0; }
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CParamView2* m_pcFrame = nullptr;
    CFontSprite* m_pcAmountText = nullptr;
    CKeyGuideHelper* m_apcGuide[GUIDE_NUM] = {};
    CParamView2* m_apcRow[ROW_NUM] = {};
    CSliderView* m_pcSlider = nullptr;
    SStrategyGaikouBusshiCmdParam m_Record{};
    const CDistrict* m_pcEnvoyDistrict = nullptr;
    const CDistrict* m_pcTargetDistrict = nullptr;
    int32_t m_nAmount = 0;
    LayoutHelper::SLayout m_SliderLayout{194, 180, 696, 54};
    int32_t m_nGroupLoaded = 0;
};
