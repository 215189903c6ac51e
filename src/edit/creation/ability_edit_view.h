// The abilities page of the new-officer dialog: four sliders (leadership, war, intelligence,
// politics) from 1 to 100 with their values and total, written into the current officer on decide.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"

class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorSurface;
class CSliderView;

namespace ovra {
class IMemoryAllocator;
}

class CAbilityEditView : public CView {
public:
    static constexpr int32_t kRowNum = 10;
    static constexpr int32_t kSliderNum = 4;
    static constexpr int32_t kGuideNum = 3;
    static constexpr int32_t kValueMin = 1;
    static constexpr int32_t kValueMax = 100;
    // Ids: the rows at + 1 + row, the sliders at + 0x1000 + i, the decide command at + 0x1100.
    static constexpr uint32_t kSliderIdOffset = 0x1000;
    static constexpr uint32_t kDecideIdOffset = 0x1100;
    static constexpr int32_t kWidth = 724;
    static constexpr int32_t kHeight = 380;

    CAbilityEditView() = default;
    ~CAbilityEditView() override;
    CAbilityEditView(const CAbilityEditView&) = delete;
    CAbilityEditView& operator=(const CAbilityEditView&) = delete;

    // The page with its rows, sliders and key guides; a null allocator means the default one.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // While hidden: the values from the current officer (1 each without one), into the sliders.
    void RefreshData();
    // The values into the sliders with the range 1..100, then UpdateSlider.
    void SetSliderValue();
    // The sliders' values into the rows and the total; the focused slider's guides and input unit,
    // which every slider then shares.
    void UpdateSlider();
    // The values into the current officer, each clamped to 1..100; nothing without an officer.
    void SetData();

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;

    bool isDone() const { return m_nDone != 0; }
    void ClearDone() { m_nDone = 0; }
    int32_t nGetValue(int32_t i) const { return i >= 0 && i < kSliderNum ? m_anValue[i] : 0; }
    CSliderView* pcGetSlider(int32_t i) const { return i >= 0 && i < kSliderNum ? m_apcSlider[i] : nullptr; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRowNum ? m_apcRow[i] : nullptr; }
    // The value texts last given to rows 1, 3, 5, 7 and 8 ("" for the others).
    const char* pszGetRowText(int32_t i) const { return i >= 0 && i < kRowNum ? m_aszRow[i] : ""; }

private:
    void CreateParam();
    void CreateSlider();
    void CreateKeyGuide();
    void UpdateGuides(const CSliderView* slider);
    void SetRowValue(int32_t row, int32_t value);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CSliderView* m_apcSlider[kSliderNum] = {};
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    int32_t m_anValue[kSliderNum] = {1, 1, 1, 1};
    int32_t m_nDone = 0;
    LayoutHelper::SLayout m_aFocus[kSliderNum] = {};
    char m_aszRow[kRowNum][16] = {};
};
