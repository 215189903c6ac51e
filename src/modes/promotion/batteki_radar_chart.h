// The officer's four abilities as a filled four-axis radar chart: an earlier state in brown in front
// of a later state in blue, so that only the growth shows in blue. On a training or expedition sheet
// the blue shape grows from the present abilities to those plus the increase and flashes; on the
// information and final sheets it shows the values at promotion against the present ones at once.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CImageSprite;
class CPerson;
class CQuorSurface;

struct SPersonParamRadarChartParam {
    uint32_t uiPriority = 0;
    uint32_t uiId = 0;
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CView* pParent = nullptr;
    const CPerson* pcPerson = nullptr;
    int32_t nTousotsuUp = 0;
    int32_t nBuryokuUp = 0;
    int32_t nChiryokuUp = 0;
    int32_t nSeijiUp = 0;
};

class CPersonParamRadarChart : public CView {
public:
    static constexpr int32_t kWidth = 240;
    static constexpr int32_t kHeight = 200;
    // Colours 0xAARRGGBB of the earlier and the later state.
    static constexpr uint32_t kBeforeColour = 0xFF6D4311;
    static constexpr uint32_t kAfterColour = 0xFF3582C3;

    CPersonParamRadarChart() = default;
    ~CPersonParamRadarChart() override;
    CPersonParamRadarChart(const CPersonParamRadarChart&) = delete;
    CPersonParamRadarChart& operator=(const CPersonParamRadarChart&) = delete;

    // Set before Create on the information and final sheets: no animation then.
    void SetFinalResult(bool final) { m_bFinalResult = final; }
    void Create(const SPersonParamRadarChartParam& param);
    void Destroy() override;
    void Update(float seconds) override;

    // One polygon of values (leadership up, war right, intelligence down, politics left; each held to
    // at most 100) drawn into pixels of 240 x 200 (rows pitch bytes apart, bytes R, G, B, A): inside
    // pixels take colour, those less than one pixel inside an edge a partial alpha.
    static void DrawRadarChart(uint8_t* pixels, uint32_t pitch, int32_t tousotsu, int32_t buryoku,
                               int32_t chiryoku, int32_t seiji, uint32_t colour);
    void DrawBeforeChart();
    void DrawChartForFinalResult();

    int32_t nGetPhase() const { return m_nPhase; }
    uint32_t uiGetTime() const { return m_uiTime; }
    CImageSprite* pcGetBeforeSprite() const { return m_pcBefore; }
    CImageSprite* pcGetAfterSprite() const { return m_pcAfter; }
    CImageSprite* pcGetOverlaySprite() const { return m_pcOverlay; }

private:
    bool bUpdateWait();
    bool bUpdateGrowChart();
    bool bUpdateBlinkChart();
    // The later state: the present abilities plus percent of the increase, drawn over a cleared
    // surface when clear is set.
    void DrawAfterChart(int32_t percent, bool clear);
    static void DrawInto(CImageSprite* sprite, bool clear, const int32_t (&values)[4], uint32_t colour);
    void DestroySprites();

    CImageSprite* m_pcBefore = nullptr;
    CImageSprite* m_pcAfter = nullptr;
    CImageSprite* m_pcOverlay = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    int32_t m_anUp[4] = {};
    const CPerson* m_pcPerson = nullptr;
    int32_t m_nPhase = 0;
    uint32_t m_uiTime = 0;
    bool m_bStarted = false;
    bool m_bFinalResult = false;
};
