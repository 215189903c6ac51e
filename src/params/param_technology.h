// The technology kind of the parameter catalogue: the 15 columns of a technology (name, reading, type,
// explanation, the receiving force's levels, the impression and outlook of offering it in a
// negotiation, validity, number and five columns without data), its three tab sets and the
// negotiation context the level and negotiation columns read.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"
#include "params/param_negotiation.h"

class CForce;
class CPerson;
enum EGaikouNaiyou : int32_t;

// The negotiation context: what the negotiation dialog stores before it opens a list of technologies.
// A list of technologies to demand sets only the receiving force; a list of technologies to offer
// sets every field from its deal. The technology is always the content of kind 5 with its number.
struct SParamTechnologyGaikouParam {
    // The force that would receive the technology; the level columns show its levels.
    CForce* pcForce = nullptr;
    // The current friendship of the side whose view counts (shown before the arrow).
    int32_t nFriendship = 0;
    // The deal's two forces (a, b) and its envoy.
    CForce* pcForceA = nullptr;
    CForce* pcForceB = nullptr;
    CPerson* pcEnvoy = nullptr;
    // The deal's first other content (kind 0: none).
    EGaikouNaiyou eKind1{};
    int32_t nValue1 = 0;
    // 0: the list outlook and force a's impression; else the full outlook and force b's impression.
    int32_t bSideB = 0;
    // With bSideB set: 0 the graded outlook words, else the plain ones.
    int32_t bPlain = 0;
    // The content list the list outlook checks: kinds, values and their number.
    EGaikouNaiyou* peListKinds = nullptr;
    int32_t* pnListValues = nullptr;
    int32_t nListCount = 0;
    // The deal's second other content.
    EGaikouNaiyou eKind2{};
    int32_t nValue2 = 0;

    // The stored deal; false without its two forces (a cleared context), when nothing may be read.
    bool bGetDeal(param_negotiation::SDeal& deal) const;
};

struct SParamTechnology {
#include "param_technology_columns.inc"

    static constexpr int32_t kColumnNum = 15;
    // Set 1: the technologies to demand; set 2: to offer, with the impression; set 3: to offer while
    // the deal has another content, with the outlook too.
    static constexpr int32_t kTabSetDemand = 1;
    static constexpr int32_t kTabSetShinshou = 2;
    static constexpr int32_t kTabSetMikomi = 3;

    // The row of a column number (0..14, 15 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..14.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1, 2 or 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // The negotiation context, all zero at start; it keeps what the last negotiation stored.
    static SParamTechnologyGaikouParam GaikouParam;
    // Forgets the context (every field back to zero), so that nothing is read through its pointers
    // once the negotiation whose forces, envoy and content list they name has closed; the
    // negotiation calls it when it closes.
    static void ClearGaikouParam();
};
