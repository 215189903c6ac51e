// The contents panel's goods rows: a giving or receiving force's stock of gold, food or soldiers
// before and after one content.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CForce;

struct SGaikouContentsStock {
    int32_t nBefore;
    int32_t nAfter;
    int32_t nAfterColour;  // the font colour of the stock after: 1 giving, 2 receiving
};

// For gold and food the force's sovereign district, for soldiers the city where its ruler stays;
// giving lowers the stock (not below 0), receiving raises it (not above the record limit). False
// (out untouched) for other kinds or when the force, district or city is missing.
bool bCalcGaikouContentsStock(EGaikouNaiyou kind, int32_t value, const CForce* force, int32_t receives,
                              SGaikouContentsStock& out);
