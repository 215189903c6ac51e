// The march animation's direction rule: the animation column of a move vector by its slope.
#include "strategy/mapfx/tac_invasion.h"

int32_t CTacInvasionEff::GetAnimeDirFromVec2D(const CNPOINT& v)
{
    if (v.x == 0) {
        return v.y < 0 ? 6 : 0;
    }
    const int32_t s = v.y * 256 / v.x;
    if (v.x > 0) {
        if (s > 512) {
            return 0;
        }
        if (s > 128) {
            return 1;
        }
        if (s > 0) {
            return 2;
        }
        if (s > -128) {
            return 3;
        }
        return s > -512 ? 4 : 5;
    }
    if (s >= 512) {
        return 6;
    }
    if (s >= 128) {
        return 7;
    }
    if (s >= 0) {
        return 8;
    }
    if (s >= -128) {
        return 9;
    }
    return s >= -512 ? 10 : 11;
}
