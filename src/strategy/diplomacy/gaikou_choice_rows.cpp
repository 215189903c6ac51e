// The impression and prospect rows of the negotiation choice dialogs.
#include "strategy/diplomacy/gaikou_choice_rows.h"

#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "strategy/diplomacy/gaikou_rules_estimate.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"

namespace {

// The tribute's cells of the impression row.
constexpr CParamView2::SAppendLayoutParam kShinshouCells[4] = {
    {180, 20, TEXT_LOCATE_CENTER, 0},
    {200, 30, TEXT_LOCATE_RIGHT, 0},
    {230, 10, TEXT_LOCATE_LEFT, 0},
    {240, 20, TEXT_LOCATE_LEFT, 0},
};
constexpr char kArrow[] = "\x81\xA8";
// Index into kShinshouCells of the expected impression; cell 0 before it holds the arrow.
constexpr int32_t kExpectedCell = 1;

}  // namespace

const char kGaikouShinshouWord[] = "\x90\x53\x8F\xD8";
const char kGaikouMikomiWord[] = "\x90\xAC\x8C\xF7\x8C\xA9\x8D\x9E";

// First index 0 for a demand, 1 for a tribute. The tribute's last cell ends at 240 + 20 = 260,
// inside the widened 280, and the prospect row moves to 24 + 280 = 304.
const CParamView2::SLayoutParamBase kGaikouChoiceRowRegions[2][2] = {
    {{24, 40, 200, 36}, {224, 40, 200, 36}},
    {{24, 40, 280, 36}, {304, 40, 200, 36}},
};
// Shared by both directions: the current impression ends at 132 + 40 = 172, just before the first
// extra cell at 180.
const CParamView2::SLayoutParam kGaikouChoiceRowLayouts[2] = {
    {8, 124, TEXT_LOCATE_LEFT, 132, 40, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68},
    {8, 100, TEXT_LOCATE_LEFT, 110, 80, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68},
};

// Needed before SetGaikouShinshouRow is called for a tribute, which writes to cells 1 to 3. The
// arrow never changes and is set only here.
void CreateGaikouShinshouCells(CParamView2& row) {
    row.CreateAppend(kShinshouCells, 4, 0);
    row.set_append(0, kArrow);
}

// A demand shows the current value alone. A tribute from 40 to 55 shows 40, arrow, 55 with the
// colour for 55; without a prospect, a dash in colour 0 replaces the 55.
void SetGaikouShinshouRow(CParamView2& row, bool tribute, bool prospect, int32_t now, int32_t after) {
    row.set_right(now);
    if (!tribute) {
        return;
    }
    const int32_t colour = prospect ? nGetGaikouShinshouColour(after) : 0;
    row.SetSlotColour(CParamView2::SPRITE_APPEND + kExpectedCell, static_cast<EFontColor>(colour));
    if (prospect) {
        row.set_append(kExpectedCell, after);
    } else {
        row.set_append(kExpectedCell, kGaikouTextDash);
    }
    row.set_append(2, "");
    row.set_append(3, "");
}

// Never returns null, so callers can pass the result straight to a %s.
const char* strGaikouPartyName(const CPerson* ruler) {
    const char* name = ruler != nullptr ? ruler->strGetFullName() : nullptr;
    return name != nullptr ? name : "";
}

// Without a valid sovereign the caption is just the word for impression.
void SetGaikouShinshouCaption(CParamView2& row, const CForce* counterpart, bool tribute) {
    const CPerson* ruler =
        counterpart != nullptr ? realm_lookup::pcValidPerson(counterpart->eGetSovereign()) : nullptr;
    char caption[128];
    std::snprintf(caption, sizeof(caption), "%s%s", strGaikouPartyName(ruler), kGaikouShinshouWord);
    row.set_left(caption);
    if (tribute) {
        CreateGaikouShinshouCells(row);
    }
}

void UpdateGaikouChoiceRows(CParamView2* shinshou, CParamView2* mikomi, const SGaikouProposal& proposal, bool has) {
    const SGaikouProposalEstimate estimate = CalcGaikouProposalEstimate(proposal);
    // Without a proposal the estimate still supplies the current impression, but no expected one
    // is shown.
    const bool prospect = has && estimate.nMikomi != -1 && estimate.nMikomi != 0;
    const bool demand = proposal.bYoukyuu != 0;
    if (shinshou != nullptr) {
        SetGaikouShinshouRow(*shinshou, !demand, prospect, estimate.nShinshouNow, estimate.nShinshouAfter);
    }
    if (mikomi != nullptr) {
        mikomi->set_right(strGetGaikouChoiceMikomi(has, proposal.bYoukyuu, proposal.eYoukyuuNaiyou, proposal.eSide,
                                                   estimate.nMikomi));
    }
}
