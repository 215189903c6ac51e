// A gate in a castle wall, a 2 x 2-square opening (least form until the field objects exist: its side,
// square and endurance, set by its creator or a test, and whom it lets through).
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_square.h"
#include "core/lowlib/geometry.h"

enum EBTL_SIDE : int32_t;

class CBtlObjDoor {
public:
    static constexpr int32_t kSquareSide = 2;
    // A gate is made standing (0x7FFFFFFF) on the defender's side.
    static constexpr int32_t kUnbroken = 0x7FFFFFFF;

    CBtlObjDoor() = default;

    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    void ChangeBattleSide(EBTL_SIDE side) { m_eSide = side; }
    const CNPOINT& ptGetSquarePos() const { return m_ptSquare; }
    void SetSquarePos(const CNPOINT& square) { m_ptSquare = square; }
    // 0: broken.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance) { m_nEndurance = endurance; }
    // Its own side always; any other side once it is broken.
    bool isPassable(EBTL_SIDE side) const { return side == m_eSide || m_nEndurance == 0; }
    bool bIsInsideSquare(const CNPOINT& square) const { return bIsInSquareBlock(m_ptSquare, kSquareSide, square); }

private:
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(1);
    CNPOINT m_ptSquare;
    int32_t m_nEndurance = kUnbroken;
};
