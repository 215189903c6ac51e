// What the least field objects share: a side, and a square block of map squares from a top-left
// square that the object covers.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

enum EBTL_SIDE : int32_t;

template <int32_t Side>
class TBtlSquareObj {
public:
    static constexpr int32_t kSquareSide = Side;

    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    // The top-left map square.
    const CNPOINT& ptGetSquarePos() const { return m_ptSquare; }
    void SetSquarePos(const CNPOINT& square) { m_ptSquare = square; }
    // Whether a map square lies in the object's block.
    bool bIsInsideSquare(const CNPOINT& square) const
    {
        return square.x >= m_ptSquare.x && square.x < m_ptSquare.x + Side && square.y >= m_ptSquare.y &&
               square.y < m_ptSquare.y + Side;
    }

protected:
    explicit TBtlSquareObj(int32_t side) : m_eSide(static_cast<EBTL_SIDE>(side)) {}
    void SetSide(EBTL_SIDE side) { m_eSide = side; }

private:
    EBTL_SIDE m_eSide;
    CNPOINT m_ptSquare;
};
