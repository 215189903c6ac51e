// The computer negotiator: the contents a computer force demands and offers, the goods it wishes,
// and an envoy's growth after a negotiation.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CActionUnit;
class CForce;
class CPerson;

// A list of up to kMax contents, each a kind with its value.
class CGaikouYouken {
public:
    static constexpr int32_t kMax = 30;

    // Appends the pair while fewer than kMax are held; otherwise nothing.
    void Add(EGaikouNaiyou kind, int32_t value);
    // Whether some entry has both this kind and this value.
    bool IsNaiyouExisting(EGaikouNaiyou kind, int32_t value) const;
    // Whether some entry has this kind.
    bool IsNaiyouExisting(EGaikouNaiyou kind) const;
    void Clear() { m_nCount = 0; }

    int32_t nGetCount() const { return m_nCount; }
    EGaikouNaiyou eGetKind(int32_t i) const { return i >= 0 && i < m_nCount ? m_eKind[i] : GAIKOU_NAIYOU_NONE; }
    int32_t nGetValue(int32_t i) const { return i >= 0 && i < m_nCount ? m_nValue[i] : 0; }
    // The arrays as the rules library's list parameters take them.
    EGaikouNaiyou* peGetKinds() { return m_eKind; }
    int32_t* pnGetValues() { return m_nValue; }

private:
    int32_t m_nCount = 0;
    EGaikouNaiyou m_eKind[kMax] = {};
    int32_t m_nValue[kMax] = {};
};

// What one attempt of the computer negotiator seeks: the content kind, the value handed to the choice
// and, for the kinds chosen among records or cities, the candidate values.
struct SGaikouComSought {
    EGaikouNaiyou eKind = GAIKOU_NAIYOU_NONE;
    int32_t nValue = 0;
    int32_t aCandidate[CGaikouYouken::kMax] = {};
    int32_t nCandidates = 0;
};

// One attempt's search for purpose (0..7; other purposes seek nothing): a pact purpose whose pact
// test fails turns the unit's purpose and this one to 5 (goods); below the kind's trust the target
// (unless it is the player's force) is offered a tribute only (kind 14 with the trust parameter's
// value, -1 for goods). value: what the choice gets when no trust gate sets another. False when the
// goods search finds no wish.
bool bSeekComKoushouNaiyou(CActionUnit* unit, CForce* force, CForce* target, const CGaikouYouken& refusedDemands,
                           int32_t& purpose, int32_t value, SGaikouComSought& sought);

// Chooses a computer envoy's demand and tribute from the purpose stored in unit (which becomes 5,
// goods, when its pact test fails). True with the four outputs written; false with all four 0 when
// nothing can be chosen (outputs untouched when unit, force or target is null). offersMade: what the
// envoy's side offered so far; refusedDemands: demands the target refused. Callers pass value -1.
bool DecideComKoushouNaiyou(CActionUnit* unit, CForce* force, CForce* target, CGaikouYouken& offersMade,
                            CGaikouYouken& refusedDemands, EGaikouNaiyou& demandKind, int32_t& demandValue,
                            EGaikouNaiyou& tributeKind, int32_t& tributeValue, int32_t value);

// The goods kind force wishes from other (0 for none) that the target has not refused; for the list
// kinds (prisoner, technique, item) each candidate value is appended to out.
EGaikouNaiyou eDecideKibouBusshi(CForce* force, CForce* other, const CGaikouYouken& refused, CGaikouYouken& out);

// After a negotiation: a successful envoy (success above 0) may grow in politics.
void DoGaikouGrowUp(CPerson* envoy, CForce* force, int32_t success);
