// The goods dialog's rules that need no screen: the parameter record it is opened with, the input
// unit of its slider, the stocks it shows, the values of its rows for an amount, and the amount the
// automatic-tribute key picks.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CCity;
class CDistrict;
class CForce;
class CPerson;

// The goods kinds of the dialog.
enum EGaikouBusshiType : int32_t {
    GAIKOU_BUSSHI_GOLD = 0,
    GAIKOU_BUSSHI_FOOD = 1,
    GAIKOU_BUSSHI_SOLDIER = 2,
};

// The goods dialog's record: one term (a demand or a tribute) of a negotiation and the proposal it
// belongs to.
struct SStrategyGaikouBusshiCmdParam {
    int32_t eBusshiType;            // EGaikouBusshiType
    int32_t bYoukyuu;               // 1 the amount is a demand, 0 a tribute
    EDistrict eEnvoyDistrict;       // receives in a demand, gives in a tribute
    EDistrict eTargetDistrict;      // the counterpart force's main district
    int32_t nMax;                   // the largest amount allowed
    EGaikouNaiyou eYoukyuuNaiyou;   // the demand's kind
    EGaikouNaiyou eTeijiNaiyou;     // the tribute's kind
    int32_t nYoukyuuValue;          // the demand's value (the chosen amount in a demand)
    int32_t nTeijiValue;            // the tribute's value (the chosen amount in a tribute)
    EPerson eEnvoy;                 // the envoy
    int32_t eSide;                  // the player's side: 0 the envoy's, non-zero the receiving one
    EGaikouNaiyou* piKibouNaiyou;   // the computer envoy side's wish list (side non-zero only)
    int32_t* piKibouValue;
    int32_t nKibouCount;
    EGaikouNaiyou eRefTeijiNaiyou;  // the reference tribute of the prospect (0 none)
    int32_t nRefTeijiValue;
    int32_t bAutoTeiji;             // 1: the automatic tribute key is offered
};

// The record limits of goods: district gold and food, and a city's soldiers.
inline constexpr int32_t kGaikouStockLimitGoods = 10'000'000;
inline constexpr int32_t kGaikouStockLimitSoldier = 999'999;

// The slider's step for an allowed maximum: 1 below 100, 10 below 1,000, ... up to 100,000.
int32_t nCalcBusshiInputUnit(int32_t nMax);

// The city where force's ruler stays; null when the force, the ruler or the city is missing.
const CCity* pcGetGaikouRulerCity(const CForce* force);
// The soldiers of that city; 0 when it is missing.
int32_t nGetGaikouRulerCitySoldier(const CForce* force);
// A district's stock of a goods kind: its gold or food, or the soldiers of its force's ruler's city.
// 0 for a missing district.
int32_t nGetBusshiStock(const CDistrict* district, int32_t busshiType);
// The record limit of a goods kind.
int32_t nGetBusshiStockLimit(int32_t busshiType);

// One proposal as a choice dialog (goods, item, prisoner) weighs it: the envoy's force A, the force B
// it negotiates with, the envoy, the player's side, whether the dialog sets the demand, both contents,
// the reference tribute and the wish list (read only on the receiving side).
struct SGaikouProposal {
    CForce* pA;
    CForce* pB;
    CPerson* pEnvoy;
    int32_t eSide;
    int32_t bYoukyuu;
    EGaikouNaiyou eYoukyuuNaiyou;
    int32_t nYoukyuuValue;
    EGaikouNaiyou eTeijiNaiyou;
    int32_t nTeijiValue;
    EGaikouNaiyou eRefTeijiNaiyou;
    int32_t nRefTeijiValue;
    EGaikouNaiyou* piKibouNaiyou;
    int32_t* piKibouValue;
    int32_t nKibouCount;
};
struct SGaikouProposalEstimate {
    int32_t nShinshouNow;    // the counterpart's impression now
    int32_t nShinshouAfter;  // the impression the proposal would leave
    int32_t nMikomi;         // the prospect: -1 refused, 0, a rate, or 100
};
// The counterpart is B on the envoy's side, A on the receiving side; a demand is weighed for refusal
// only, a tribute in full (against the wish list on the receiving side). The forces and the envoy
// must exist.
SGaikouProposalEstimate CalcGaikouProposalEstimate(const SGaikouProposal& proposal);
// The prospect row of a choice dialog: "－" without a content; a demand tells only whether it can
// succeed; a tribute grades the prospect (plainly on the receiving side or without a demand).
const char* strGetGaikouChoiceMikomi(bool hasContent, int32_t bYoukyuu, EGaikouNaiyou youkyuuKind, int32_t side,
                                     int32_t mikomi);

// What the dialog's rows show for an amount.
struct SBusshiParamValues {
    int32_t nShinshouNow;    // the counterpart's impression now
    int32_t nShinshouAfter;  // the impression the proposal would leave
    int32_t nMikomi;         // the prospect: -1 refused, 0, a rate, or 100
    int32_t nTargetBefore;   // the target district's stock, and after the exchange
    int32_t nTargetAfter;
    int32_t nEnvoyAfter;     // the envoy district's stock after the exchange
};
// The rows' values for amount; false (values untouched) when either district's force or the envoy
// is missing.
bool bCalcBusshiParamValues(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, SBusshiParamValues& out);

// Row 1's text for an amount and its prospect: "－" for no amount; a demand tells only whether it
// can succeed; a tribute grades the prospect.
const char* strGetBusshiMikomi(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, int32_t mikomi);

// The amount the automatic-tribute key sets: the smallest (player on the envoy's side) or largest
// amount that brings the counterpart's impression to 100 with a prospect, never above nMax.
// Returns false (amount untouched) when automatic tributes are off or a party is missing.
bool bCalcBusshiAutoAmount(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, int32_t& out);
