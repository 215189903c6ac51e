// The rank kind of the parameter catalogue: the force whose ranks a rank list shows, which the list
// control sets before it lists a force's ranks (the rank columns read it).
#pragma once

class CForce;

struct SParamRank {
    // Null until a list sets it; it keeps the last force set.
    static CForce* pcForce;
};
