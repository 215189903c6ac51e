// The command-point gauge of a command bar: twelve pips and a two-digit number for the current army's
// command points, six signs of the gauge's speed (or the special sign in place of the first), a flow
// strip whose pattern and pace follow the speed, and the two-second fanfare of a speed going up or down.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sprite_number.h"

class CField;
namespace ovra {
class IMemoryAllocator;
}

// The gauge's placing: the layout variant (the bar's side flag), the base plate's top-left relative to
// the parent, the base priority, and a rectangle the gauge does not use.
struct SSaihaiGaugeInfo {
    uint32_t uiSideFlag = 0;
    CNPOINT ptPos;
    uint32_t uiPriority = 0;
    CREGION rcRect;
};

class CSaihaiGauge {
public:
    static constexpr int32_t kPipNum = 12;
    static constexpr int32_t kSignNum = 6;
    static constexpr int32_t kFanfareNum = 8;
    static constexpr uint32_t kFanfareMs = 2'000;
    static constexpr uint32_t kFlowCycleMs = 2'400;
    // The fanfare states.
    static constexpr int32_t kFanfareNone = 0;
    static constexpr int32_t kFanfareUp = 1;
    static constexpr int32_t kFanfareDown = 2;

    CSaihaiGauge() = default;
    // Destroys the members only: the owner calls Destroy first.
    ~CSaihaiGauge() = default;
    CSaihaiGauge(const CSaihaiGauge&) = delete;
    CSaihaiGauge& operator=(const CSaihaiGauge&) = delete;

    // The number and every sprite under parent (base plate shown, the rest hidden), points and speed 0;
    // true (a part that is not loaded leaves its sprite empty).
    bool bCreate(const SSaihaiGaugeInfo& info, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy();
    void ChangePriority(uint32_t priority);
    void SetVisible(int32_t visible);
    // The points shown (pips and number).
    void SetCurrentPoint(uint32_t points);
    // The speed (kept as a signed level: a fort lost that was never counted takes it below 0); with
    // animate the signs are redrawn and the fanfare starts (up when the speed rises,
    // else down), its timer kept.
    void SetSpeed(uint32_t speed, int32_t animate);
    // A frame of t milliseconds: the flow strip and, while one runs, the fanfare.
    void Update(uint32_t t);
    // The special sign stands in for the first speed sign while set.
    void SetSpecial(uint32_t special) { m_uiSpecial = special; }

    int32_t nGetSpeed() const { return m_nSpeed; }
    int32_t nGetPoints() const { return m_nPoints; }
    int32_t nGetFanfareState() const { return m_nFanfareState; }
    uint32_t uiGetFanfareTimer() const { return m_uiFanfareTimer; }
    uint32_t uiGetFlowPhase() const { return m_uiFlowPhase; }
    uint32_t uiGetSpecial() const { return m_uiSpecial; }
    uint32_t uiGetFrameCount() const { return m_uiFrameCount; }
    bool isCreated() const { return m_uiCreated != 0; }
    const CQuorSprite& rGetBase() const { return m_Base; }
    const CQuorSprite& rGetPip(int32_t k) const { return m_aPip[k]; }
    const CQuorSprite& rGetSign(int32_t k) const { return m_aSign[k]; }
    const CQuorSprite& rGetSpecialSign() const { return m_Special; }
    const CImageSprite& rGetFlow() const { return m_Flow; }
    const CQuorSprite& rGetFanfare(int32_t k) const { return m_aFanfare[k]; }
    const CSpriteNumber& rGetNumber() const { return m_Number; }
    // The UI part each pip and fanfare sprite shows now (-1 none).
    int32_t nGetPipPart(int32_t k) const { return m_anPipPart[k]; }
    int32_t nGetFanfarePart(int32_t k) const { return m_anFanfarePart[k]; }
    // The flow strip's scroll of the last update.
    int32_t nGetFlowScroll() const { return m_nFlowScroll; }

private:
    void CreateSprite(const SSaihaiGaugeInfo& info, CField* parent);
    void UpdateSpeedAnime(uint32_t t);
    void ResetSpeedChangeAnime(int32_t up);
    void UpdateSpeedChangeAnimeZero(bool up);
    void UpdateSpeedChangeAnimeFirst(bool up);
    void UpdateSpeedChangeAnimeSecond(bool up);
    void UpdateSpeedChangeAnimeAll(uint32_t t);
    // The speed signs and the special sign for the visibility and speed.
    void ShowSigns(int32_t visible, int32_t speed);
    void ShowPips(int32_t part, bool all);
    void ShowFanfare(int32_t i, int32_t part);

    int32_t m_nSpeed = 0;
    int32_t m_nPoints = 0;
    CQuorSprite m_Base;
    CQuorSprite m_aPip[kPipNum];
    CSpriteNumber m_Number;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiSideFlag = 0;
    CQuorSprite m_aSign[kSignNum];
    CQuorSprite m_Special;
    uint32_t m_uiSpecial = 0;
    int32_t m_nVisible = 0;
    uint32_t m_uiCreated = 0;
    uint32_t m_uiFrameCount = 0;
    int32_t m_nFanfareState = 0;
    CImageSprite m_Flow;
    CQuorSprite m_aFanfare[kFanfareNum];
    uint32_t m_uiFanfareTimer = 0;
    uint32_t m_uiFlowPhase = 0;
    // Kept for the drawing.
    CNPOINT m_ptPos;
    int32_t m_anPipPart[kPipNum] = {};
    int32_t m_anFanfarePart[kFanfareNum] = {};
    int32_t m_nFlowScroll = 0;
};
