// A side's headquarters on the battle field, an 8 x 8-square camp (least form until the field objects
// exist: its side and square, set by its creator or a test).
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_square.h"
#include "core/lowlib/geometry.h"

enum EBTL_SIDE : int32_t;

class CBtlObjHeadQuarters {
public:
    static constexpr int32_t kSquareSide = 8;

    CBtlObjHeadQuarters() = default;

    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    void ChangeBattleSide(EBTL_SIDE side) { m_eSide = side; }
    // The top-left map square.
    const CNPOINT& ptGetSquarePos() const { return m_ptSquare; }
    void SetSquarePos(const CNPOINT& square) { m_ptSquare = square; }
    // Whether a map square lies in the camp's 8 x 8 squares.
    bool bIsInsideSquare(const CNPOINT& square) const { return bIsInSquareBlock(m_ptSquare, kSquareSide, square); }

private:
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(2);
    CNPOINT m_ptSquare;
};
