// A fort on the battle field, a 6 x 6-square stronghold (least form until the field objects exist: its
// side, square and endurance, set by its creator or a test).
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_square.h"

class CBtlObjFort : public TBtlSquareObj<6> {
public:
    // Side 2 (none), endurance 0, until the battle sets them.
    CBtlObjFort() : TBtlSquareObj(2) {}

    void ForceSetBattleSide(EBTL_SIDE side) { SetSide(side); }
    // 0: taken down; the fort then stops nobody.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance) { m_nEndurance = endurance; }

private:
    int32_t m_nEndurance = 0;
};
