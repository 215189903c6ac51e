// The negotiation dialog's estimates without the screen: the quick test of a content, the outlook a
// content button shows, the prospect wording of the rows, the warning kind of page 0 and the form of
// the expected-impression row.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"  // E_GAIKOUSIDE
#include "strategy/diplomacy/gaikou_rules_marker.h"

class CForce;

// The impression outlook of a content button.
enum E_SHINSHOU_MIKOMI : int32_t {
    SHINSHOU_MIKOMI_REACHED = 0,  // the counterpart's impression reaches the need
    SHINSHOU_MIKOMI_BELOW = 1,    // it is below the need (warning colour)
    SHINSHOU_MIKOMI_NONE = 2,     // the quick test fails: "見込無"
    SHINSHOU_MIKOMI_NO_NEED = 3,  // no need applies
};

// The quick test of a content between a (the one who gives) and b: whether the content could be
// agreed at all. False when either force is missing. On page 4 a is the envoy's force and b the
// target; on the other pages the other way round (bCheckGaikouSimpleMikomiOnPage).
bool bCheckSimpleMikomi(E_MARKERBTN button, CForce* a, CForce* b);
bool bCheckGaikouSimpleMikomiOnPage(E_MARKERBTN button, int32_t page, CForce* envoyForce, CForce* target);

// The outlook of a content button: need receives the impression its kind needs (-1 when the kind has
// none). impression: the target force's friendship toward the envoy's force.
E_SHINSHOU_MIKOMI eCalcShinshouMikomi(E_MARKERBTN button, bool quickTestPasses, int32_t impression, int32_t& need);

// The prospect row of pages 0 and 4: empty for a tribute demand (kind 14); "なし" for a certain
// refusal (rate -1) or a target whose friendship is below the demand's need; else "あり".
const char* strGetGaikouMainMikomi(EGaikouNaiyou demandKind, int32_t rate, int32_t friendship);
// The wording of the prospect row of pages 1 and 2: plain on the receiving side or without a demand,
// graded otherwise.
int32_t nGetGaikouMikomiWording(E_GAIKOUSIDE side, EGaikouNaiyou demandKind);
// Page 0's warning: 1 for a certain refusal, 2 for a friendship below the demand's need, else 0; 0 on
// every other page.
int32_t nCalcGaikouWarningKind(int32_t page, int32_t rate, int32_t friendship, EGaikouNaiyou demandKind);

// What the expected-impression row of pages 1-3 shows beside the current value.
enum EGaikouShinshouRowForm : int32_t {
    GAIKOU_SHINSHOU_ROW_CURRENT_ONLY = 0,  // page 3 without a demand
    GAIKOU_SHINSHOU_ROW_DASH = 1,          // no prospect: "－" for the expected value
    GAIKOU_SHINSHOU_ROW_EXPECTED = 2,
};
EGaikouShinshouRowForm eGetGaikouShinshouRowForm(int32_t page, EGaikouNaiyou demandKind, int32_t rate);
// The font colour of an expected impression: 2 at 100, else 0.
int32_t nGetGaikouShinshouColour(int32_t expected);
