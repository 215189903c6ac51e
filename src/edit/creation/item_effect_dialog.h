// The new-item dialog's effect dialog: the effect chosen from a row of seven choices and its value on a
// slider of 1 to 15, which is enabled only for an effect that carries a value and set back to 15 when
// the effect changes between the two classes.
#pragma once

#include <cstdint>

#include "ui/dialogs/slider_dialog.h"

class CFontSelectView;
class CFontSprite;
class CImageSprite;
class CItem;
class CKeyGuideHelper;
class CParamView2;
class CSliderView;

class CItemEffectDialog : public CSliderDialog {
public:
    static constexpr int32_t kWidth = 900;
    static constexpr int32_t kHeight = 224;
    static constexpr uint32_t kSelectorId = 6;
    static constexpr uint32_t kEffectSliderId = 7;
    // No effect chosen yet.
    static constexpr int32_t kNoEffect = 7;

    CItemEffectDialog() = default;
    ~CItemEffectDialog() override;

    void SetItem(CItem* item) { m_pcItem = item; }
    void Open() override;
    void Close() override;
    // The effect at the selector's cursor becomes the current one; a change of class (or the first
    // effect) sets the slider to 15 in 1..15, enabled for an effect with a value only.
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    // The slider's report copies its value; then UpdateAll and the simple dialog's handling.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void CreateParam() override;
    void DeleteParam() override;

    int32_t nGetEffect() const { return m_nEffect; }
    int32_t nGetValue() const { return static_cast<int32_t>(m_dwValue); }
    CFontSelectView* pcGetSelector() const { return m_pcSelector; }
    CSliderView* pcGetEffectSlider() const { return m_pcSlider; }

private:
    void DeleteAll();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CItem* m_pcItem = nullptr;
    int32_t m_nEffect = kNoEffect;
    CFontSelectView* m_pcSelector = nullptr;
    CSliderView* m_pcSlider = nullptr;
    CKeyGuideHelper* m_apcGuide[3] = {};
    CImageSprite* m_apcFrame[2] = {};
    CImageSprite* m_pcSeparator = nullptr;
    CParamView2* m_apcRow[3] = {};
    CFontSprite* m_apcText[3] = {};
    LayoutHelper::SLayout m_aFocus[2] = {};
    int32_t m_nInitialized = 0;
    int32_t m_nGroupLoaded = 0;
};
