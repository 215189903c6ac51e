// A side's headquarters on the battle field, an 8 x 8-square camp (least form until the field objects
// exist: its side and square, set by its creator or a test).
#pragma once

#include "battle/field/btl_obj_square.h"

class CBtlObjHeadQuarters : public TBtlSquareObj<8> {
public:
    // Side 2 (none) until its creator gives it one.
    CBtlObjHeadQuarters() : TBtlSquareObj(2) {}

    void ChangeBattleSide(EBTL_SIDE side) { SetSide(side); }
};
