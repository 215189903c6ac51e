// A fort on the battle field, a 6 x 6-square stronghold (least form until the field objects exist: its
// side, square and endurance, set by its creator or a test).
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_square.h"
#include "core/lowlib/geometry.h"

enum EBTL_SIDE : int32_t;

class CBtlObjFort {
public:
    static constexpr int32_t kSquareSide = 6;

    CBtlObjFort() = default;

    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    void ForceSetBattleSide(EBTL_SIDE side) { m_eSide = side; }
    const CNPOINT& ptGetSquarePos() const { return m_ptSquare; }
    void SetSquarePos(const CNPOINT& square) { m_ptSquare = square; }
    // 0: taken down; the fort then stops nobody.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance) { m_nEndurance = endurance; }
    bool bIsInsideSquare(const CNPOINT& square) const { return bIsInSquareBlock(m_ptSquare, kSquareSide, square); }

private:
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(2);
    CNPOINT m_ptSquare;
    int32_t m_nEndurance = 0;
};
