// The transport's goods dialog: one slider for each of the eight goods (soldiers and the seven arms)
// between 0 and its limit, with what stays at the source and what is carried beside it, and the food
// the soldiers carried consume; decided only when something changed.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CKeyGuideHelper;
class CParamView2;
class CSliderView;

// The goods dialog's record: the cities, the source district's food, and for the eight goods what the
// source holds, what is to be carried and the limits.
struct SStrategyYusouBusshiCmdParam {
    static constexpr int32_t kGoodsNum = 8;
    ECity eSourceCity = static_cast<ECity>(-1);
    ECity eTargetCity = static_cast<ECity>(-1);
    int32_t nFood = 0;
    int32_t anSource[kGoodsNum] = {};
    int32_t anCarry[kGoodsNum] = {};
    int32_t anLimit[kGoodsNum] = {};
};

class CYusouBusshiCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kGoodsNum = SStrategyYusouBusshiCmdParam::kGoodsNum;
    // The rows: the destination, turns, food consumed and food left; the title, the goods' caption and
    // the two column captions; the goods' captions; then the values left (stays) and right (carried).
    static constexpr int32_t kInfoRows = 4;
    static constexpr int32_t kCaptionRows = 4;
    static constexpr int32_t kRowNum = kInfoRows + kCaptionRows + kGoodsNum * 3;
    enum EGuide : int32_t { GUIDE_L1 = 0, GUIDE_R1, GUIDE_STEP, GUIDE_NUM };

    CYusouBusshiCmdDialog() = default;
    ~CYusouBusshiCmdDialog() override;

    void SetParam(const SStrategyYusouBusshiCmdParam& record);
    bool GetParam(SStrategyYusouBusshiCmdParam& record) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // UpdateParam, UpdateSlider, UpdateButton.
    void UpdateAll() override;
    void UpdateParam();
    void UpdateSlider();
    // Decide can be pushed only when an amount differs from the one the dialog opened with.
    void UpdateButton();
    void SetVisible(int32_t visible) override;
    // A slider's change sets its amount; a slider's focus shows its guides.
    void EventHandle(SEventRecord& record) override;
    // A: decides while something changed (sound 1).
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- what tests read and drive ----
    CSliderView* pcGetSlider(int32_t g) const { return g >= 0 && g < kGoodsNum ? m_apcSlider[g] : nullptr; }
    int32_t nGetCarry(int32_t g) const { return g >= 0 && g < kGoodsNum ? m_anCarry[g] : 0; }
    int32_t nGetFoodConsumed() const { return m_nConsumed; }

private:
    void InitializeCity();
    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();
    void RenderBackGround();
    void UpdateGuides(int32_t g);
    void SetValue(int32_t row, int32_t value);
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    SStrategyYusouBusshiCmdParam m_Record;
    CCity* m_pcSource = nullptr;
    CCity* m_pcTarget = nullptr;
    int32_t m_nConsumed = 0;
    int32_t m_anSource[kGoodsNum] = {};
    int32_t m_anCarry[kGoodsNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CSliderView* m_apcSlider[kGoodsNum] = {};
    CKeyGuideHelper* m_apcGuide[GUIDE_NUM] = {};
    LayoutHelper::SLayout m_aSliderLayout[kGoodsNum] = {};
    int32_t m_nGroupLoaded = 0;
};
