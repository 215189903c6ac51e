// A gate in a castle wall, a 2 x 2-square opening (least form until the field objects exist: its side,
// square and endurance, set by its creator or a test, and whom it lets through).
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_square.h"

class CBtlObjDoor : public TBtlSquareObj<2> {
public:
    // A gate is made standing (0x7FFFFFFF) on the defender's side.
    static constexpr int32_t kUnbroken = 0x7FFFFFFF;

    CBtlObjDoor() : TBtlSquareObj(1) {}

    void ChangeBattleSide(EBTL_SIDE side) { SetSide(side); }
    // 0: broken.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance) { m_nEndurance = endurance; }
    // Its own side always; any other side once it is broken.
    bool isPassable(EBTL_SIDE side) const { return side == eGetBattleSide() || m_nEndurance == 0; }

private:
    int32_t m_nEndurance = kUnbroken;
};
