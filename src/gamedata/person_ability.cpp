// An officer's effective abilities, their sums and maxima, growth, strategist grade, the soldiers he
// may command, fame and card rarity.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "shell/campaign_flag.h"

namespace {
// These eight numbers are keys handed to nAdjustParam, not values to compare with: the percents,
// raises and thresholds they stand for come back from that call.
constexpr int32_t kParamLeadershipUnderPlan22 = 803;
constexpr int32_t kParamWisdomUnderPlan8 = 804;
constexpr int32_t kParamSoldiersUnderPlan3 = 794;
constexpr int32_t kParamGrowMax = 449;
constexpr int32_t kParamStrategistMin = 1147;
constexpr int32_t kParamRarity3 = 1424;
constexpr int32_t kParamRarity2 = 1425;
constexpr int32_t kParamRarity1 = 1426;

// Plans 3 and 8 matter when the officer's own force has them active, while plan 22 matters when
// bHisakuTarget reports it for his force.
constexpr int32_t kPlanMoreSoldiers = 3;
constexpr int32_t kPlanWisdom = 8;
constexpr int32_t kPlanLessLeadership = 22;

constexpr int32_t kShikiHeiryokuMax = 30000;
constexpr int32_t kShikiHeiryokuBase = 5000;

constexpr int32_t kShinsanPerson = 1297;

// Officers famous whatever their abilities.
constexpr int32_t kFamousPersons[] = {10, 12, 64, 130, 224, 233, 235, 237, 258, 312, 318, 334, 369, 403, 417, 418, 437};

// Bonds list at most 50 x 5 officers.
constexpr int32_t kKizunaPersonMax = 250;

const CForce* pcForceOf(const CPerson& p) { return cGetForceElement()->pcGetForce(p.eGetForce()); }

const CRank* pcRankOf(const CPerson& p) { return cGetRankElement()->pcGetRank(p.eGetRank()); }

// The bonus of his rank to ability param; 0 without a rank record.
int32_t nRankBonus(const CRank* rank, int32_t param) { return rank != nullptr ? rank->nGetParamBonus(param) : 0; }

// Base + growth doubled in good health: twice the value the halving formulas divide back.
int32_t nHealthScaled(const CPerson& p, int32_t baseGrow) { return baseGrow * (p.nGetHealth() == 0 ? 2 : 1); }

// The raise of intelligence and politics by his force's boosted plan 8.
int32_t nWisdomRaise(const CForce* force) {
    // An active plan 8 without the boost gives no raise, and neither does an officer without a
    // force.
    if (force != nullptr && force->eGetHisakuActive() == kPlanWisdom && force->IsHisakuBoost()) {
        return nAdjustParam(kParamWisdomUnderPlan8);
    }
    return 0;
}

// Each effective ability from what it reads besides the officer's own fields: his force, his rank
// record, his items' effect on it and (intelligence and politics) the raise of plan 8.
// The percent of leadership the force's plans leave: less while plan 22 runs against it.
int32_t nLeadershipPercent(const CForce* force) {
    if (force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(kPlanLessLeadership))) {
        return nAdjustParam(kParamLeadershipUnderPlan22);
    }
    return 100;
}

int32_t nTousotsuOf(const CPerson& p, int32_t percent, const CRank* rank, int32_t item) {
    // Health 0 doubles the sum, so a sum of 81 at 100 percent gives 162 * 100 / 200 = 81, at 80
    // percent 64, and in any other health at 100 percent 40. Multiplying before the one division
    // rounds only once. Item and rank are added after the floor of 1, so neither health nor plan
    // 22 cuts them.
    return FuncMax(1, nHealthScaled(p, p.nGetTousotsuBG()) * percent / 200) + item + nRankBonus(rank, 0);
}

int32_t nBuryokuOf(const CPerson& p, const CRank* rank, int32_t item) {
    return FuncMax(1, nHealthScaled(p, p.nGetBuryokuBG()) / 2) + item + nRankBonus(rank, 1);
}

int32_t nChiryokuOf(const CPerson& p, int32_t wisdom, const CRank* rank, int32_t item) {
    // The raise is added after the halving but inside the floor: a sum of 81 in ill health with a
    // raise of 5 gives 40 + 5 = 45 before item and rank.
    return FuncMax(1, nHealthScaled(p, p.nGetChiryokuBG()) / 2 + wisdom) + item + nRankBonus(rank, 2);
}

int32_t nSeijiOf(const CPerson& p, int32_t wisdom, const CRank* rank, int32_t item) {
    return FuncMax(1, nHealthScaled(p, p.nGetSeijiBG()) / 2 + wisdom) + item + nRankBonus(rank, 3);
}

// The four effective abilities on the terms of his force: what the four getters share is read once,
// the force's terms, the rank record, and the items in one walk (the best effect of each of the four
// ability kinds, as nGetItemEffect finds it).
CPerson::SAbilities AbilitiesOn(const CPerson& p, const CPerson::SForceTerms& terms) {
    // items is indexed by the effect title and read back by position below, so renumbering the
    // titles would feed an item's effect to the wrong ability.
    static_assert(ITEM_EFFECT_LEADERSHIP == 0 && ITEM_EFFECT_WAR == 1 && ITEM_EFFECT_INTELLIGENCE == 2 &&
                      ITEM_EFFECT_POLITICS == 3,
                  "the ability items' effects are numbered in the abilities' order");
    // Starting from 0 means a missing kind adds nothing and a negative effect can't lower an
    // ability.
    int32_t items[4] = {};
    for (const CItem* item = p.pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
        // The unsigned cast turns a negative title into a huge number, so the single test against
        // 4 guards both ends of the array.
        const auto kind = static_cast<uint32_t>(item->eGetEffectTitle());
        if (kind < 4u) {
            // Items of one kind don't add up: effects of 3 and 8 count as 8.
            items[kind] = FuncMax(items[kind], item->nGetEffectValue());
        }
    }
    const CRank* rank = pcRankOf(p);
    // These are the formulas the single getters use, so both ways give the same numbers as long as
    // a change is made in the shared functions and not in one caller.
    return CPerson::SAbilities{nTousotsuOf(p, terms.nLeadershipPercent, rank, items[0]), nBuryokuOf(p, rank, items[1]),
                               nChiryokuOf(p, terms.nWisdomRaise, rank, items[2]),
                               nSeijiOf(p, terms.nWisdomRaise, rank, items[3])};
}

}  // namespace

int32_t CPerson::nGetTousotsu() const {
    return nTousotsuOf(*this, nLeadershipPercent(pcForceOf(*this)), pcRankOf(*this),
                       nGetItemEffect(ITEM_EFFECT_LEADERSHIP));
}

int32_t CPerson::nGetBuryoku() const {
    // No force is looked up here because no plan enters this ability.
    return nBuryokuOf(*this, pcRankOf(*this), nGetItemEffect(ITEM_EFFECT_WAR));
}

int32_t CPerson::nGetChiryoku() const {
    return nChiryokuOf(*this, nWisdomRaise(pcForceOf(*this)), pcRankOf(*this),
                       nGetItemEffect(ITEM_EFFECT_INTELLIGENCE));
}

int32_t CPerson::nGetSeiji() const {
    return nSeijiOf(*this, nWisdomRaise(pcForceOf(*this)), pcRankOf(*this), nGetItemEffect(ITEM_EFFECT_POLITICS));
}

CPerson::SForceTerms CPerson::GetForceTerms() const {
    const CForce* force = pcForceOf(*this);
    // The force is kept beside its numbers so that GetAbilities can check whom they belong to.
    // They are a snapshot and must be taken again once the force's plans change.
    return SForceTerms{force, nLeadershipPercent(force), nWisdomRaise(force)};
}

CPerson::SAbilities CPerson::GetAbilities() const { return AbilitiesOn(*this, GetForceTerms()); }

CPerson::SAbilities CPerson::GetAbilities(const SForceTerms& given) const {
    // A caller going through many officers can pass one set of terms: it is used for officers of
    // that force and read afresh for the others. Terms with a null force are never reused, even
    // for an officer who has none.
    return AbilitiesOn(*this, given.pcForce != nullptr && given.pcForce == pcForceOf(*this) ? given : GetForceTerms());
}

int32_t CPerson::nGet4ParamBaseMax() const {
    return FuncMax(FuncMax(nGetTousotsuBase(), nGetBuryokuBase()), FuncMax(nGetChiryokuBase(), nGetSeijiBase()));
}

int32_t CPerson::nGet4ParamBaseSum() const {
    return nGetTousotsuBase() + nGetBuryokuBase() + nGetChiryokuBase() + nGetSeijiBase();
}

int32_t CPerson::nGet4ParamBGMax() const {
    return FuncMax(FuncMax(nGetTousotsuBG(), nGetBuryokuBG()), FuncMax(nGetChiryokuBG(), nGetSeijiBG()));
}

int32_t CPerson::nGet4ParamBGSum() const {
    return nGetTousotsuBG() + nGetBuryokuBG() + nGetChiryokuBG() + nGetSeijiBG();
}

int32_t CPerson::nGet4ParamMax() const {
    // Each getter looks up the rank and walks the items again, so a caller that needs the single
    // abilities as well does less work with GetAbilities.
    return FuncMax(FuncMax(nGetTousotsu(), nGetBuryoku()), FuncMax(nGetChiryoku(), nGetSeiji()));
}

int32_t CPerson::nGet4ParamSum() const { return nGetTousotsu() + nGetBuryoku() + nGetChiryoku() + nGetSeiji(); }

int32_t CPerson::nGetNouryoku(EParamPerson k) const {
    // The numbers follow the order of the rank bonuses, 0 leadership to 3 politics; any other
    // number yields 0.
    switch (static_cast<int32_t>(k)) {
    case 0:
        return nGetTousotsu();
    case 1:
        return nGetBuryoku();
    case 2:
        return nGetChiryoku();
    case 3:
        return nGetSeiji();
    default:
        return 0;
    }
}

bool CPerson::IsEnableGrow(EParamPerson k) const {
    int32_t grow = 0;
    switch (static_cast<int32_t>(k)) {
    case 0:
        grow = nGetTousotsuGrow();
        break;
    case 1:
        grow = nGetBuryokuGrow();
        break;
    case 2:
        grow = nGetChiryokuGrow();
        break;
    case 3:
        grow = nGetSeijiGrow();
        break;
    default:
        return false;
    }
    // The limit applies to the growth alone, not to the whole ability, and growth equal to the
    // limit already refuses more. Any health other than 0 stops growth too.
    return nGetHealth() == 0 && grow < nAdjustParam(kParamGrowMax);
}

int32_t CPerson::nGetStrategistEffect() const {
    // The effective intelligence is graded, so ill health, an item, a rank or a boosted plan 8 can
    // move the grade.
    const int32_t chiryoku = nGetChiryoku();
    // The adjustable minimum is tested first and overrides the fixed steps: with a minimum of 70,
    // 79 gives 1 and 80 gives 2, but with a minimum of 85, 84 gives 0 and 85 gives 2.
    if (chiryoku < nAdjustParam(kParamStrategistMin)) {
        return 0;
    }
    if (chiryoku < 80) {
        return 1;
    }
    if (chiryoku < 90) {
        return 2;
    }
    if (chiryoku < 95) {
        return 3;
    }
    if (chiryoku < 100) {
        return 4;
    }
    return 5;
}

int32_t CPerson::nGetShikiHeiryoku() const {
    const CForce* force = pcForceOf(*this);
    const bool foreign = cGetForeignerForceElement()->pcGetForeignerForce(eGetForeignerForce()) != nullptr;
    if (force == nullptr && !foreign) {
        // -1 marks an officer with neither a force nor a foreigner force, distinct from any number
        // of soldiers.
        return -1;
    }
    // Dividing first makes steps of 500 soldiers for each full 5 points: leadership 84 gives 16 *
    // 500 = 8000, and 85 gives 8500.
    const int32_t soldiers = (nGetTousotsu() / 5) * 500;
    if (force == nullptr) {
        // Without a force the rank's soldiers and plan 3 are left out: leadership 84 gives 8000 +
        // 5000 = 13000.
        return FuncMin(soldiers + kShikiHeiryokuBase, kShikiHeiryokuMax);
    }
    const CRank* rank = cGetRankElement()->pcGetRank(eGetRank());
    const int32_t extra = rank != nullptr ? rank->nGetSoldier() : 0;
    int32_t value = soldiers + extra + kShikiHeiryokuBase;
    int32_t floor = 0;
    if (force->eGetHisakuActive() == kPlanMoreSoldiers) {
        value += nAdjustParam(kParamSoldiersUnderPlan3);
        if (force->IsHisakuBoost()) {
            // Raising the floor to the cap makes the result exactly 30000 under a boosted plan 3,
            // however low the leadership.
            floor = kShikiHeiryokuMax;
        }
    }
    return FuncMin(FuncMax(value, floor), kShikiHeiryokuMax);
}

bool CPerson::IsFamous() const {
    // The values before health, plans, rank and items are tested, so a change in those never makes
    // or unmakes a famous officer.
    if (nGet4ParamBGMax() >= 90) {
        return true;
    }
    const int32_t self = eGetNumber();
    for (const int32_t famous : kFamousPersons) {
        if (famous == self) {
            return true;
        }
    }
    return false;
}

int32_t CPerson::eGetRarelity(int32_t* bond) const {
    EPerson kizuna[kKizunaPersonMax];
    int32_t count = 0;
    quorfunc::GetKizunaPersonArray(kizuna, count);
    bool isBond = false;
    for (int32_t i = 0; i < count && i < kKizunaPersonMax; ++i) {
        if (kizuna[i] == eGetNumber()) {
            isBond = true;
            break;
        }
    }
    // The flag is written before the rarity is decided, so the caller learns of the bond even when
    // leadership alone gives 3. Null means he doesn't want it.
    if (bond != nullptr) {
        *bond = isBond ? 1 : 0;
    }
    const int32_t leadership = nGetTousotsuBase();
    // The highest rarity is tested first, so a bond can't hold such an officer down to 2.
    if (leadership >= nAdjustParam(kParamRarity3)) {
        return 3;
    }
    // Each of the three conditions is enough by itself, so a bond or sex 1 keeps an officer out of
    // rarities 0 and 1 however low his leadership.
    if (isBond || leadership >= nAdjustParam(kParamRarity2) || nGetSex() == 1) {
        return 2;
    }
    if (leadership < nAdjustParam(kParamRarity1)) {
        return 0;
    }
    return 1;
}

bool CPerson::IsGetShinsan() const { return eGetNumber() == kShinsanPerson && isCampaignAllCleared(); }
