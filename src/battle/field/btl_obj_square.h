// What the square field objects share (headquarters, forts, gates): a block of Side x Side map squares
// from a top-left square, its centre square and centre in millimetres, and the tests of a square, a
// position and a reach against the block.
#pragma once

#include <cstdint>

#include "battle/field/btl_base_obj.h"
#include "battle/field/unit_manager.h"
#include "core/lowlib/geometry.h"

namespace btl_field {

// A map square is 50 metres, 51,200 millimetres.
inline constexpr int32_t kSquareMilliMeter = 51'200;

}  // namespace btl_field

template <int32_t Side>
class TBtlSquareObj : public CBtlBaseObj {
public:
    static constexpr int32_t kSquareSide = Side;

    // The top-left map square, the centre square (square + Side / 2) and the centre in millimetres.
    const CNPOINT& ptGetSquarePos() const { return m_ptSquare; }
    const CNPOINT& ptGetCenterSquare() const { return m_ptCenterSquare; }
    const CNPOINT& ptGetCenter() const { return m_ptCenter; }
    void SetSquarePos(const CNPOINT& square)
    {
        m_ptSquare = square;
        m_ptCenterSquare = CNPOINT(square.x + Side / 2, square.y + Side / 2);
        m_ptCenter = CNPOINT(m_ptCenterSquare.x * btl_field::kSquareMilliMeter,
                             m_ptCenterSquare.y * btl_field::kSquareMilliMeter);
    }
    // Whether a map square lies in the object's block.
    bool bIsInsideSquare(const CNPOINT& square) const
    {
        return square.x >= m_ptSquare.x && square.x < m_ptSquare.x + Side && square.y >= m_ptSquare.y &&
               square.y < m_ptSquare.y + Side;
    }
    // Whether a position in millimetres lies in the block.
    bool bIsInsideMilliMeter(const CNPOINT& pos) const
    {
        const int64_t x0 = int64_t{m_ptSquare.x} * btl_field::kSquareMilliMeter;
        const int64_t y0 = int64_t{m_ptSquare.y} * btl_field::kSquareMilliMeter;
        const int64_t side = int64_t{Side} * btl_field::kSquareMilliMeter;
        return pos.x >= x0 && pos.x < x0 + side && pos.y >= y0 && pos.y < y0 + side;
    }
    // Whether any square corner of the block (Side x Side of them from the top-left) lies nearer to pos
    // than range; never for a range of 0.
    bool bIsInRange(const CNPOINT& pos, int32_t range) const
    {
        for (int32_t i = 0; i < Side; ++i) {
            for (int32_t j = 0; j < Side; ++j) {
                const CNPOINT corner((m_ptSquare.x + i) * btl_field::kSquareMilliMeter,
                                     (m_ptSquare.y + j) * btl_field::kSquareMilliMeter);
                if (CUnitManager::nPointNorm(CNPOINT(corner.x - pos.x, corner.y - pos.y)) < range) {
                    return true;
                }
            }
        }
        return false;
    }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = m_ptCenter; }
    // The point units make for at the object: routed units flee to it, reawakening ones are laid out
    // there, the states approach it. It is the centre, on ground the object's own side may enter.
    void ptGetApproachMilliMeterPos(CNPOINT& out) const { out = m_ptCenter; }

protected:
    explicit TBtlSquareObj(int32_t side) : CBtlBaseObj(static_cast<EBTL_SIDE>(side)) {}

private:
    CNPOINT m_ptSquare;
    CNPOINT m_ptCenterSquare;
    CNPOINT m_ptCenter;
};
