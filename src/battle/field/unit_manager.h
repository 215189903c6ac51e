// The battle unit manager: the troop units of a battle and the integer vector helpers of the battle
// field (least form until the subsystem exists: made at start-up, its construction recorded; the
// units, what each side sees and what the viewing side sees are set by the battle or a test).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CUnitFormation;
enum EGridType : int32_t;

class CUnitManager {
public:
    // Units 0..31: 0..15 side 0's, 16..31 side 1's.
    static constexpr int32_t kUnitNum = 32;

    // Recorded: "CUnitManager::CUnitManager".
    CUnitManager();

    // The units a side (0 or 1) sees, one bit per unit id; 0 for any other side.
    uint32_t dwGetSeenMask(int32_t side) const;
    void SetSeenMask(int32_t side, uint32_t mask);
    // The list of all units, in id order: unit id's unit, or null.
    CUnitFormation* pcGetUnit(int32_t id) const;
    void SetUnit(int32_t id, CUnitFormation* unit);
    // Whether the viewing side sees a unit (all of them until told otherwise).
    bool bIsVisibleFromViewSide(int32_t id) const;
    void SetVisibleFromViewSide(uint32_t mask) { m_dwVisibleFromViewSide = mask; }

    // The length of a vector: |x| and |y| are halved together while either is 32,767 or more, then the
    // integer square root of x^2 + y^2 is shifted back by the halvings.
    static int32_t nPointNorm(const CNPOINT& vector);
    // out = vector x length / divisor with 64-bit products (out = vector for a divisor of 0); without a
    // divisor the vector's norm, so that the vector is scaled to the length. Returns the divisor.
    static int32_t nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length);
    static int32_t nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length, int32_t divisor);
    // The screen point of a battle position at the map's zoom (its map-bitmap point plus the screen
    // offset), and with the depth value for a grid type; (0, 0) and depth 0 without a map manager.
    static void MilliMeterToScreen(CNPOINT* out, const CNPOINT& position);
    static void MilliMeterToScreenWithZAlpha(CNPOINT* out, int32_t* depth, const CNPOINT& position,
                                             EGridType type);
    // The battle position (millimetres) shown at a screen point; (0, 0) without a map manager.
    static void ScreenToMilliMeter(CNPOINT* out, const CNPOINT& screen);

private:
    uint32_t m_adwSeenMask[2] = {};
    CUnitFormation* m_apUnits[kUnitNum] = {};
    uint32_t m_dwVisibleFromViewSide = 0xFFFFFFFFu;
};

// The one unit manager of the program, made by start-up; null until then.
extern CUnitManager* g_pUnitManager;
