// The made item's kind and effect editors: the split of effects into those that carry a value and
// those that do not, the seven effect choices the editors offer, and the kind-and-effect page (radio
// groups of kind and effect, sliders with number boxes of effect value and rank, decide and back),
// which writes all four values into the keeper's edited item on decide.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CAbacusInput;
class CImageSprite;
class CItem;
class CParamView2;
class CQuorStrNarButton;
class CQuorSurface;
class CRadioButtonView;
class CSliderView;

namespace ovra {
class IMemoryAllocator;
}

namespace item_effect {

// The effects the editors offer, by position: leadership, war, intelligence and politics up, a sure
// retreat, a longer life, none; never the fame of effect 5.
inline constexpr int32_t kChoiceNum = 7;
inline constexpr int32_t kChoiceEffect[kChoiceNum] = {0, 1, 2, 3, 4, 6, -1};
// "統率上昇", "武力上昇", "知力上昇", "政治上昇", "退却確実", "寿命延長", "なし"
inline constexpr const char* kChoiceLabel[kChoiceNum] = {
    "\x93\x9d\x97\xa6\x8f\xe3\x8f\xb8", "\x95\x90\x97\xcd\x8f\xe3\x8f\xb8", "\x92\x6d\x97\xcd\x8f\xe3\x8f\xb8",
    "\x90\xad\x8e\xa1\x8f\xe3\x8f\xb8", "\x91\xde\x8b\x70\x8a\x6d\x8e\xc0", "\x8e\xf5\x96\xbd\x89\x84\x92\xb7",
    "\x82\xc8\x82\xb5"};
// The position of an effect among the choices; -1 for one not offered.
int32_t nChoiceOf(int32_t effect);
// The effect value's range on the controls.
inline constexpr int32_t kValueMin = 1;
inline constexpr int32_t kValueMax = 15;
// No effect number: the absence of a previous effect.
inline constexpr int32_t kNoPrevious = 7;

}  // namespace item_effect

class CItemKindEffectEditView : public CView {
public:
    enum E_SLIDER : int32_t { SLIDER_VALUE = 0, SLIDER_RANK = 1, SLIDER_NUM = 2 };
    enum E_TEXT_BUTTON : int32_t { BUTTON_DECIDE = 0, BUTTON_BACK = 1, BUTTON_NUM = 2 };
    static constexpr int32_t kKindNum = 22;
    static constexpr int32_t kRankMin = 1;
    static constexpr int32_t kRankMax = 100;
    // Ids after the page's.
    static constexpr uint32_t kSliderIdOffset = 0x10000;
    static constexpr uint32_t kKindGroupId = 0x1400;
    static constexpr uint32_t kEffectGroupId = 0x1401;
    static constexpr uint32_t kNumberIdOffset = 0x1500;
    static constexpr uint32_t kDecideId = 0x1200;
    static constexpr uint32_t kBackId = 0x1201;
    static constexpr int32_t kWidth = 900;
    static constexpr int32_t kHeight = 460;

    CItemKindEffectEditView() = default;
    ~CItemKindEffectEditView() override;
    CItemKindEffectEditView(const CItemKindEffectEditView&) = delete;
    CItemKindEffectEditView& operator=(const CItemKindEffectEditView&) = delete;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // The enabled state of each child (the effect value's controls only for an effect with a value),
    // then the view shown or hidden.
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    void EventHandle(SEventRecord& record) override;

    // 0 for the effects that carry a value (0..3 and 6), 1 for every other number, none included.
    static int32_t eGetEffectType(int32_t effect);
    // After an effect change: from an effect of the other class (or none before), the value is 15 in
    // 1..15, its controls enabled exactly for an effect with a value.
    void UpdateItemEffect(int32_t previous);
    void UpdateSlider(E_SLIDER s);
    void SetSliderValue(E_SLIDER s);
    void UpdateRadioButton();
    // The working values into the edited item: each clamped (value 0..1,000, rank 0..100, kind 0..22,
    // effect 0..6), -1 stored as it is.
    void SetData();
    // Every control reloaded from the edited item, unless the page is shown.
    void RefreshData();

    int32_t nGetKind() const { return m_nKind; }
    int32_t nGetEffect() const { return m_nEffect; }
    int32_t nGetRank() const { return m_nRank; }
    int32_t nGetValue() const { return m_nValue; }
    bool isClosed() const { return m_nClosed != 0; }
    CSliderView* pcGetSlider(int32_t s) const { return s >= 0 && s < SLIDER_NUM ? m_apcSlider[s] : nullptr; }
    CRadioButtonView* pcGetKindGroup() const { return m_pcKindGroup; }
    CRadioButtonView* pcGetEffectGroup() const { return m_pcEffectGroup; }
    CQuorStrNarButton* pcGetButton(int32_t b) const { return b >= 0 && b < BUTTON_NUM ? m_apcButton[b] : nullptr; }

private:
    void SelectEffectButton();
    void ApplyValueControls();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CParamView2* m_apcCaption[4] = {};
    CImageSprite* m_apcFrame[2] = {};
    CSliderView* m_apcSlider[SLIDER_NUM] = {};
    CQuorStrNarButton* m_apcButton[BUTTON_NUM] = {};
    CAbacusInput* m_apcNumber[SLIDER_NUM] = {};
    CRadioButtonView* m_pcKindGroup = nullptr;
    CRadioButtonView* m_pcEffectGroup = nullptr;
    int32_t m_nKind = 0;
    int32_t m_nEffect = 4;
    int32_t m_nRank = 0;
    int32_t m_nValue = 0;
    int32_t m_nClosed = 0;
    int32_t m_nNumberGroupLoaded = 0;
};
