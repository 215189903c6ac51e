// The rows every negotiation choice dialog (goods, item, prisoner) opens with: the counterpart's
// impression, in a tribute with the impression the proposal would leave after an arrow, and the
// success prospect; their places, and the names their captions are made of.
#pragma once

#include <cstdint>

#include "ui/dialogs/param_view2.h"

class CPerson;

// The impression row and the prospect row: in a demand, then in a tribute (the impression row wider
// for its arrow and expected value).
extern const CParamView2::SLayoutParamBase kGaikouChoiceRowRegions[2][2];
extern const CParamView2::SLayoutParam kGaikouChoiceRowLayouts[2];
inline constexpr int32_t kGaikouChoiceFontSize = 20;

// Adds the tribute's cells to the impression row: "→", the expected value and two empty cells.
void CreateGaikouShinshouCells(CParamView2& row);
// The impression now; in a tribute the expected value (font colour 2 at 100) when the proposal has a
// prospect, else "－".
void SetGaikouShinshouRow(CParamView2& row, bool tribute, bool prospect, int32_t now, int32_t after);
// A party's name in a caption: the full name of its ruler or governor; empty without one.
const char* strGaikouPartyName(const CPerson* ruler);
// "心証" (impression) and "成功見込" (success prospect).
extern const char kGaikouShinshouWord[];
extern const char kGaikouMikomiWord[];
