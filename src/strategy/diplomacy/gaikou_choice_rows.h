// The rows every negotiation choice dialog (goods, item, prisoner) opens with: the counterpart's
// impression, in a tribute with the impression the proposal would leave after an arrow, and the
// success prospect; their places, and the names their captions are made of.
#pragma once

#include <cstdint>

#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "ui/dialogs/param_view2.h"

class CForce;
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
// The impression row's caption: the counterpart's ruler and "心証"; a tribute's cells added.
void SetGaikouShinshouCaption(CParamView2& row, const CForce* counterpart, bool tribute);
// Both rows (either may be null) for a proposal; has: whether the dialog holds a candidate.
void UpdateGaikouChoiceRows(CParamView2* shinshou, CParamView2* mikomi, const SGaikouProposal& proposal, bool has);
// The same for a choice dialog's record with the candidate's value (without a candidate both contents
// count as none); false, nothing drawn, when a force or the envoy is missing.
template <class TRecord>
bool bUpdateGaikouChoiceRows(CParamView2* shinshou, CParamView2* mikomi, const TRecord& r, bool has, int32_t value) {
    CForce* a = realm_lookup::pcValidForce(r.eEnvoyForce);
    CForce* b = realm_lookup::pcValidForce(r.eTargetForce);
    CPerson* envoy = realm_lookup::pcValidPerson(r.eEnvoy);
    if (a == nullptr || b == nullptr || envoy == nullptr) {
        return false;
    }
    const bool demand = r.bYoukyuu != 0;
    SGaikouProposal proposal{a, b, envoy, r.eSide, r.bYoukyuu, r.eYoukyuuNaiyou,
                             demand ? value : r.nYoukyuuValue, r.eTeijiNaiyou, demand ? r.nTeijiValue : value,
                             r.eRefTeijiNaiyou, r.nRefTeijiValue, r.piKibouNaiyou, r.piKibouValue, r.nKibouCount};
    if (!has) {
        proposal.eYoukyuuNaiyou = GAIKOU_NAIYOU_NONE;
        proposal.eTeijiNaiyou = GAIKOU_NAIYOU_NONE;
    }
    UpdateGaikouChoiceRows(shinshou, mikomi, proposal, has);
    return true;
}
// A party's name in a caption: the full name of its ruler or governor; empty without one.
const char* strGaikouPartyName(const CPerson* ruler);
// "心証" (impression) and "成功見込" (success prospect).
extern const char kGaikouShinshouWord[];
extern const char kGaikouMikomiWord[];
