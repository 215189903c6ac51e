// The overall-information window: both sides' army names, their total troops as gauges with numbers,
// their reserves (flashing red while the side's headquarters is under attack), the remaining battle
// time (blinking while time is stopped) and the game speed's picture.
#pragma once

#include <cstdint>

#include "battle/ui/btl_move_window.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/sprite_number.h"

// A triangle wave between 0 and a maximum.
struct SInfoCycle {
    int16_t sValue = 0;
    int16_t sMax = 0;
    int32_t nRising = 1;
    // Moves the value by step, turning at the ends; clamped to 0..maximum.
    void Update(int32_t step);
};

class CBtlTotalInfoWindow : public CBtlMoveWindow {
public:
    static constexpr int32_t kWidth = 428;
    static constexpr int32_t kHeight = 112;
    static constexpr int32_t kFlashMax = 500;

    CBtlTotalInfoWindow() = default;
    ~CBtlTotalInfoWindow() override;

    // The window at position showing the scene's values through the pointers (owned by the scene);
    // gauge maximum 0 takes the larger current total. False for a null pointer or allocator, or when
    // the window or a name surface or sprite cannot be made.
    bool bCreate(const CNPOINT& position, const int32_t* playerReserve, const int32_t* otherReserve,
                 const int32_t* playerTotal, const int32_t* otherTotal, const int32_t* remainingMs,
                 ovra::IMemoryAllocator* allocator, int32_t gaugeMax);
    void Destroy() override;
    bool isCreated() const { return m_bCreated; }
    void SetVisible(int32_t visible) override;
    void ChangePriority(uint32_t priority) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    // Every frame: reserves, clock, gauges and the flash of an attacked headquarters.
    void Update() override;
    using CBtlMoveWindow::Update;
    // SetVisible again with the window's visibility (the speed picture refreshed).
    void UpdateButtonState() { SetVisible(isVisible() ? 1 : 0); }
    // The name of the side whose colour is not 0 redrawn (null: left as it is).
    void SetEnemyName(const char* name);

    const CSpriteNumber& rGetReserve(int32_t k) const { return m_aReserve[k & 1]; }
    const CSpriteNumber& rGetClock() const { return m_Clock; }
    const CBarWithNumber& rGetGauge(int32_t k) const { return m_aGauge[k & 1]; }
    const CQuorSprite& rGetSpeed() const { return m_Speed; }
    uint32_t uiGetReserveColour(int32_t k) const { return m_auiReserveColour[k & 1]; }
    uint8_t byGetClockAlpha() const { return m_byClockAlpha; }
    int32_t nGetGaugeMax() const { return m_nGaugeMax; }
    const char* pszGetName(int32_t k) const { return m_aszName[k & 1]; }

private:
    void DrawName(int32_t surface, const char* armyName);

    CQuorSurface* m_pBackground = nullptr;
    CQuorSurface* m_apNameSurface[2] = {};
    CQuorSprite m_aName[2];
    CQuorSprite m_Speed;
    CBarWithNumber m_aGauge[2];
    CSpriteNumber m_aReserve[2];
    CSpriteNumber m_Clock;
    const int32_t* m_apReserve[2] = {};
    const int32_t* m_pRemaining = nullptr;
    const int32_t* m_apTotal[2] = {};
    int32_t m_nGaugeMax = 0;
    SInfoCycle m_aFlash[2];
    uint32_t m_auiReserveColour[2] = {0x40404040u, 0x40404040u};
    uint8_t m_byClockAlpha = 240;
    char m_aszName[2][64] = {};
    bool m_bCreated = false;
};
