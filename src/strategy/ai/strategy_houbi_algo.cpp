// The rewards decision: a computer force gives one item of its store to one of its officers, trying
// the item kinds in a fixed order (lifespan, famous horse, the four abilities, skills, loyalty) and,
// within a kind, the best item first and the officers in the kind's order.
#include "strategy/ai/strategy_houbi_algo.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/quorfunc_search.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_houbi {

using SPersonFilter = CStrategyHoubiAlgo::SPersonFilter;
using SSearchFlags = CStrategyHoubiAlgo::SSearchFlags;

// Tuning parameters.
enum : int32_t {
    // Handed to bCheckWakeTurn as part of the gate in bCheckExecute.
    kParamWakeTurn = 109,
    // Ability an officer needs before he may be given an item that teaches a skill, for the kinds
    // without the strict flag.
    kParamSkillBar = 139,
    // Takes the place of kParamSkillBar when bStrictSkill is set, which is the case for the skill
    // kind.
    kParamSkillBarStrict = 140,
    // Leadership half of the test for skill 19; kParamKibouChiryoku is the other half and both
    // must be met.
    kParamKibouTousotsu = 141,
    kParamKibouChiryoku = 142,
    // Least leadership, intelligence or politics for the ability kind concerned; war has its own
    // bar in kParamWarBar.
    kParamAbilityBar = 143,
    // Checked per item in the pairing search, on top of the filter's kParamWarBar, and waived for
    // items teaching skill 14.
    kParamWarItemBar = 144,
    kParamWarBar = 145,  // also the intelligence that makes a strategist without further test
};
constexpr int32_t kNatureRankS = 3;
// An officer within this many years of his death qualifies for the lifespan kind.
constexpr int32_t kDyingYears = 5;
// Within this shorter span the lifespan kind also waives the skill test of its item.
constexpr int32_t kDyingSoonYears = 1;
// An officer at 89 can receive a loyalty item, one at 90 cannot.
constexpr int32_t kLoyaltyBelow = 90;
constexpr int32_t kLoyaltyFull = 100;
constexpr int32_t kCloseKin = 2;
constexpr int32_t kSkillNum = 20;
constexpr int32_t kSkillEnsha = 14;   // long shot
constexpr int32_t kSkillGunshi = 18;  // strategist
constexpr int32_t kSkillKibou = 19;   // cunning schemes
// An officer of middling intelligence must bring at least this many new plans to be given skill
// 18.
constexpr int32_t kGunshiPlansWanted = 2;
constexpr int32_t kPlanSlots = 5;
constexpr int32_t kPlanTypeNotTaught = 3;
// Plans never counted as new ones an officer would bring.
constexpr int32_t kPlansNotCounted[] = {7, 8, 11, 13, 16, 18, 24, 34};
// Troop arms that can use the long-shot skill.
constexpr int32_t kEnshaArms[] = {2, 16, 17};
// The skill and loyalty kinds look for items whose effect title is -1 and are told apart by
// whether the item teaches a skill.
constexpr EItemEffect kNoEffect = static_cast<EItemEffect>(-1);

// The base ability that ranks the officers for an item teaching skill s (key 0 outside 0..19).
E_PERSONSORT eSkillAbilityKey(int32_t s) {
    // Indexed by skill number, so entries must keep their places: skill 0 ranks by politics, skill
    // 5 by intelligence.
    static constexpr E_PERSONSORT kTable[kSkillNum] = {
        PERSONSORT_SEIJI_BG,    PERSONSORT_SEIJI_BG,    PERSONSORT_SEIJI_BG,    PERSONSORT_TOUSOTSU_BG,
        PERSONSORT_TOUSOTSU_BG, PERSONSORT_CHIRYOKU_BG, PERSONSORT_CHIRYOKU_BG, PERSONSORT_BURYOKU_BG,
        PERSONSORT_BURYOKU_BG,  PERSONSORT_SEIJI_BG,    PERSONSORT_BURYOKU_BG,  PERSONSORT_BURYOKU_BG,
        PERSONSORT_TOUSOTSU_BG, PERSONSORT_TOUSOTSU_BG, PERSONSORT_BURYOKU_BG,  PERSONSORT_TOUSOTSU_BG,
        PERSONSORT_TOUSOTSU_BG, PERSONSORT_TOUSOTSU_BG, PERSONSORT_TOUSOTSU_BG, PERSONSORT_TOUSOTSU_BG,
    };
    // An item without a skill (-1) lands here too and falls back to the officer number.
    return s >= 0 && s < kSkillNum ? kTable[s] : PERSONSORT_NUMBER;
}

// The sort's key 47 is 1 for a sovereign: descending puts him first, so that he is tried last.
constexpr int32_t kSovereignTriedLast = 0;
// The pairing search walks the sorted lists from the back, so an ascending key tries the largest
// value first and a descending key the smallest.
constexpr int32_t kAscending = 1;
constexpr int32_t kDescending = 0;

// One kind's items, officers, order and search flags.
struct SKindRule {
    // Compared for equality with the item's effect title, and also used to find officers who
    // already own such an item.
    EItemEffect eEffect;
    // Nonzero means that the item must teach a skill, or must not teach one; zero leaves the point
    // open.
    int32_t nNeedSkill, nNoSkill;
    SPersonFilter filter;
    // The first nKeyNum entries are used; the rest merely fill the array.
    E_PERSONSORT aeKey[4];
    int32_t anOrder[4];
    // Zero skips the sort, leaving the officers in the order the caller of the search gave them.
    int32_t nKeyNum;
    SSearchFlags flags;
};

// Ability runs from 0 to 3 and sets one of the four ability tests; kNoAbility matches none of
// them.
constexpr SPersonFilter Filter(bool rankS, bool dying, int32_t ability, bool owning, bool loyalty) {
    SPersonFilter f;
    f.bNatureRankS = rankS;
    f.bDying = dying;
    f.bTousotsu = ability == 0;
    f.bBuryoku = ability == 1;
    f.bChiryoku = ability == 2;
    f.bSeiji = ability == 3;
    f.bNotOwning = owning;
    f.bChuusei = loyalty;
    return f;
}
// Unlike the filter, which picks officers once per kind, these flags act on an item and officer
// pair during the search.
constexpr SSearchFlags Flags(bool dying, bool war, bool room, bool strict, bool skillKey) {
    SSearchFlags f;
    f.bDying = dying;
    f.bWarCheck = war;
    f.bLoyaltyRoom = room;
    f.bStrictSkill = strict;
    f.bSkillKey = skillKey;
    return f;
}
constexpr int32_t kNoAbility = -1;

// An ability kind: its effect, filter and key.
constexpr SKindRule AbilityRule(EItemEffect effect, int32_t ability, E_PERSONSORT key, bool warCheck) {
    // The sovereign is tried last, the others from the highest value of the ability down; the
    // officer number settles ties, lower first.
    return {effect,
            0,
            0,
            Filter(false, false, ability, true, false),
            {PERSONSORT_IS_SOVEREIGN, key, PERSONSORT_NUMBER, PERSONSORT_NUMBER},
            {kSovereignTriedLast, kAscending, kDescending, kDescending},
            3,
            Flags(false, warCheck, false, false, false)};
}

// Indexed by kind number, so the rows must stay in the order of the kinds. In the lifespan row the
// death year comes first and descends: of 210, 208 and 207, the officer with 207 stands last and
// is tried first, sovereign or not.
constexpr SKindRule kRules[CStrategyHoubiAlgo::kKindNone] = {
    {ITEM_EFFECT_LONGER_LIFE,
     0,
     0,
     Filter(true, true, kNoAbility, true, false),
     {PERSONSORT_DEATH_YEAR, PERSONSORT_IS_SOVEREIGN, PERSONSORT_TOUSOTSU_BG, PERSONSORT_NUMBER},
     {kDescending, kSovereignTriedLast, kAscending, kDescending},
     4,
     Flags(true, false, false, false, false)},
    {ITEM_EFFECT_SURE_RETREAT,
     0,
     0,
     Filter(true, false, kNoAbility, true, false),
     {PERSONSORT_IS_SOVEREIGN, PERSONSORT_TOUSOTSU_BG, PERSONSORT_NUMBER, PERSONSORT_NUMBER},
     {kSovereignTriedLast, kAscending, kDescending, kDescending},
     3,
     Flags(false, false, false, false, false)},
    AbilityRule(ITEM_EFFECT_LEADERSHIP, 0, PERSONSORT_TOUSOTSU_BG, false),
    AbilityRule(ITEM_EFFECT_WAR, 1, PERSONSORT_BURYOKU_BG, true),
    AbilityRule(ITEM_EFFECT_INTELLIGENCE, 2, PERSONSORT_CHIRYOKU_BG, false),
    AbilityRule(ITEM_EFFECT_POLITICS, 3, PERSONSORT_SEIJI_BG, false),
    {kNoEffect,
     1,
     0,
     Filter(false, false, kNoAbility, false, false),
     {PERSONSORT_IS_SOVEREIGN, PERSONSORT_NUMBER, PERSONSORT_NUMBER, PERSONSORT_NUMBER},
     {kSovereignTriedLast, kAscending, kDescending, kDescending},
     3,
     Flags(false, false, false, true, true)},
    {kNoEffect,
     0,
     1,
     Filter(false, false, kNoAbility, false, true),
     {},
     {},
     0,
     Flags(false, false, true, false, false)},
};

int32_t P(int32_t n) { return nAdjustParam(n); }
int32_t nYear() { return g_GameData.nGetCurrentYear(); }

const CItem* pcItem(EItem item) { return pcBound(cGetItemElement()->pcGetItem(item)); }

// Inclusive, and a death year already past counts too: in year 200 with 5 years, 205 and earlier
// qualify.
bool bDiesWithin(const CPerson& person, int32_t years) { return person.CalcDeathYear() <= nYear() + years; }

// He holds a valid item of the effect.
bool bOwnsEffect(const CPerson& person, EItemEffect effect) {
    // Follows the officer's own item chain; an invalid item in it does not count as owned.
    for (const CItem* item = person.pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
        if (item->IsDataValid() && item->eGetEffectTitle() == effect) {
            return true;
        }
    }
    return false;
}

bool bIsIn(int32_t value, const int32_t* first, const int32_t* last) { return std::find(first, last, value) != last; }

}  // namespace ai_houbi

// Gives at most one item per run. The lists start as the whole store and the whole staff, and a
// successful decision narrows both to the pair in their first places.
void CStrategyHoubiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    EItem items[kItemMax];
    EPerson officers[kPersonMax];
    std::fill(std::begin(items), std::end(items), static_cast<EItem>(-1));
    std::fill(std::begin(officers), std::end(officers), static_cast<EPerson>(-1));
    int32_t itemCount = 0;
    int32_t officerCount = 0;
    CForce* force = m_pDistrict->pGetForce();
    if (force == nullptr) {
        return;
    }
    // Element 0 is the chosen pair only after eDecideHoubi has succeeded; before that it is just
    // the first item and officer gathered.
    if (bCheckExecute(items, itemCount, officers, officerCount, force) &&
        eDecideHoubi(items, itemCount, officers, officerCount) != kKindNone) {
        ExecuteHoubi(items[0], officers[0]);
    }
}

bool CStrategyHoubiAlgo::bCheckExecute(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount,
                                       CForce* force) {
    // Cleared before the gates, so that a refused run reports empty lists.
    itemCount = 0;
    officerCount = 0;
    // The null test stands first because force is read below.
    if (force == nullptr || m_pDistrict->IsPlayers() || !bCheckWakeTurn(ai_houbi::P(ai_houbi::kParamWakeTurn)) ||
        !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // Clamped because later loops use the count as their bound on the items array.
    itemCount = std::clamp(quorfunc::nGetJuyoItemKouhoArray(force->eGetNumber(), items), 0, kItemMax);
    if (itemCount == 0) {
        return false;
    }
    // Gathers the officers of the STAYERS_GENEKI list from the force's cities; kPersonMax is
    // passed along as the room of the array.
    ForEachManagingStayer(*force, CCity::STAYERS_GENEKI, [&](const CPerson& person) {
        bAppendPerson(officers, officerCount, kPersonMax, person.eGetNumber());
    });
    return officerCount > 0;
}

CStrategyHoubiAlgo::EHoubiKind CStrategyHoubiAlgo::eDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                               int32_t& officerCount) {
    // Maps a kind number to its decision; the functions share one signature and the same lists.
    const auto bTry = [&](int32_t k) {
        switch (k) {
        case kKindJumyou: return bDecideJumyouDecideHoubi(items, itemCount, officers, officerCount);
        case kKindMeiba: return bDecideMeibaDecideHoubi(items, itemCount, officers, officerCount);
        case kKindTousotsu: return bDecideTousotsuDecideHoubi(items, itemCount, officers, officerCount);
        case kKindBuryoku: return bDecideBuryokuDecideHoubi(items, itemCount, officers, officerCount);
        case kKindChiryoku: return bDecideChiryokuDecideHoubi(items, itemCount, officers, officerCount);
        case kKindSeiji: return bDecideSeijiDecideHoubi(items, itemCount, officers, officerCount);
        case kKindSkill: return bDecideSkillDecideHoubi(items, itemCount, officers, officerCount);
        // Reached by the loyalty kind, the last number before kKindNone.
        default: return bDecideChuuseiDecideHoubi(items, itemCount, officers, officerCount);
        }
    };
    // The number of a kind is its priority, and the first success ends the loop. A kind that fails
    // leaves items and officers untouched, so the next starts from the full lists.
    for (int32_t k = 0; k < kKindNone; ++k) {
        if (bTry(k)) {
            return static_cast<EHoubiKind>(k);
        }
    }
    return kKindNone;
}

// The frame every kind shares: its items, its officers, the items best first, the pairing search, and
// the pair found moved to the front of the caller's lists.
namespace ai_houbi {

// Works on its own copies and writes to the caller's lists on success alone. Order is essential:
// gather, sort the items, settle the officers, then search.
template <class TAlgo>
bool bDecideKind(TAlgo& algo, const SKindRule& rule, EItem* items, int32_t& itemCount, EPerson* officers,
                 int32_t& officerCount, bool onlyLeastLoyal) {
    EItem kindItems[CStrategyHoubiAlgo::kItemMax];
    EPerson kindOfficers[CStrategyHoubiAlgo::kPersonMax];
    int32_t nItems = TAlgo::nGatherJuyoItem(kindItems, rule.eEffect, items, std::min(itemCount, TAlgo::kItemMax),
                                            rule.nNeedSkill, rule.nNoSkill);
    // No suitable item ends the kind before the officers are looked at.
    if (nItems <= 0) {
        return false;
    }
    int32_t nOfficers =
        algo.nGatherJuyoPerson(kindOfficers, rule.eEffect, officers, std::min(officerCount, TAlgo::kPersonMax), rule.filter);
    if (nOfficers <= 0) {
        return false;
    }
    // Rank ascending and number descending, read from the back: of rank 3 number 12, rank 5 number
    // 40 and rank 5 number 7, the last is tried first, then 40, then 12.
    const E_ITEMSORT itemKeys[2] = {ITEMSORT_RANK, ITEMSORT_NUMBER};
    const int32_t itemOrders[2] = {kAscending, kDescending};
    sort_func::bItemSort(kindItems, static_cast<uint32_t>(nItems), itemKeys, itemOrders, 2, static_cast<EItem>(-1));
    // Narrows the officers to the one with the lowest loyalty, the lower number winning a tie. If
    // he cannot take a single one of the items, the kind fails and nobody else is tried.
    if (onlyLeastLoyal) {
        const E_PERSONSORT keys[2] = {PERSONSORT_CHUUSEI, PERSONSORT_NUMBER};
        const int32_t orders[2] = {kAscending, kAscending};
        sort_func::bPersonSort(kindOfficers, static_cast<uint32_t>(nOfficers), keys, orders, 2, static_cast<EPerson>(-1),
                               nullptr, nullptr);
        nOfficers = 1;
    }
    // The two counts go in as lengths and come back as the positions of the pair found.
    if (!algo.bDecideJuyoItemAndJuyoPerson(kindItems, nItems, kindOfficers, nOfficers, rule.aeKey, rule.anOrder,
                                           rule.nKeyNum, rule.flags)) {
        return false;
    }
    // Here nItems and nOfficers are positions, not lengths.
    items[0] = kindItems[nItems];
    officers[0] = kindOfficers[nOfficers];
    itemCount = 1;
    officerCount = 1;
    return true;
}

}  // namespace ai_houbi

bool CStrategyHoubiAlgo::bDecideJumyouDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                  int32_t& officerCount) {
    // With deaths switched off a longer life has no use, so the item stays in the store.
    if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == SGameBlock::kLifespanNoDeath) {
        return false;
    }
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindJumyou], items, itemCount, officers, officerCount, false);
}

bool CStrategyHoubiAlgo::bDecideMeibaDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                 int32_t& officerCount) {
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindMeiba], items, itemCount, officers, officerCount, false);
}

bool CStrategyHoubiAlgo::bDecideTousotsuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                    int32_t& officerCount) {
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindTousotsu], items, itemCount, officers, officerCount,
                                 false);
}

bool CStrategyHoubiAlgo::bDecideBuryokuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                   int32_t& officerCount) {
    // An officer passes two war tests here: the filter's kParamWarBar and, for items not teaching
    // skill 14, kParamWarItemBar in the search.
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindBuryoku], items, itemCount, officers, officerCount,
                                 false);
}

bool CStrategyHoubiAlgo::bDecideChiryokuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                    int32_t& officerCount) {
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindChiryoku], items, itemCount, officers, officerCount,
                                 false);
}

bool CStrategyHoubiAlgo::bDecideSeijiDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                 int32_t& officerCount) {
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindSeiji], items, itemCount, officers, officerCount, false);
}

bool CStrategyHoubiAlgo::bDecideSkillDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                 int32_t& officerCount) {
    // Uses the strict skill bar and ranks the officers anew for each item by the ability that goes
    // with its skill.
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindSkill], items, itemCount, officers, officerCount, false);
}

bool CStrategyHoubiAlgo::bDecideChuuseiDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers,
                                                   int32_t& officerCount) {
    // No loyalty treasure while the talent search runs.
    if (m_pManager != nullptr && m_pManager->m_nTalentSearch != 0) {
        return false;
    }
    return ai_houbi::bDecideKind(*this, ai_houbi::kRules[kKindChuusei], items, itemCount, officers, officerCount, true);
}

// Keeps the order of the input. The out array needs room for kItemMax entries, and the loop stops
// there.
int32_t CStrategyHoubiAlgo::nGatherJuyoItem(EItem* out, EItemEffect effect, const EItem* items, int32_t count,
                                            int32_t needSkill, int32_t noSkill) {
    int32_t n = 0;
    for (int32_t i = 0; i < count && n < kItemMax; ++i) {
        const CItem* item = ai_houbi::pcItem(items[i]);
        // One unknown item voids the whole gathering, and with it the kind, instead of being
        // skipped.
        if (item == nullptr) {
            return 0;
        }
        const bool bSkill = item->eGetSkill() != -1;
        // A skill item with effect -1 suits the skill kind and is refused by the loyalty kind;
        // without a skill it is the other way round.
        if (item->eGetEffectTitle() == effect && (needSkill == 0 || bSkill) && (noSkill == 0 || !bSkill)) {
            out[n++] = items[i];
        }
    }
    return n;
}

int32_t CStrategyHoubiAlgo::nGatherJuyoPerson(EPerson* out, EItemEffect effect, const EPerson* officers,
                                              int32_t count, const SPersonFilter& filter) const {
    using namespace ai_houbi;
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(officers[i]);
        // As with the items, one invalid officer makes the result empty, whoever was kept before
        // him.
        if (person == nullptr) {
            return 0;
        }
        const EPerson p = person->eGetNumber();
        // A test whose flag is off passes. The lifespan filter thus asks for nature rank 3, death
        // within five years and no lifespan item in hand.
        bool bKeep = (!filter.bNatureRankS || person->nGetNatureRank() == kNatureRankS) &&
                     (!filter.bDying || bDiesWithin(*person, kDyingYears)) &&
                     (!filter.bTousotsu || person->nGetTousotsuBG() >= P(kParamAbilityBar)) &&
                     (!filter.bBuryoku || person->nGetBuryokuBG() >= P(kParamWarBar)) &&
                     (!filter.bChiryoku || person->nGetChiryokuBG() >= P(kParamAbilityBar)) &&
                     (!filter.bSeiji || person->nGetSeijiBG() >= P(kParamAbilityBar)) &&
                     (!filter.bNotOwning || !bOwnsEffect(*person, effect));
        if (bKeep && filter.bChuusei) {
            // The sovereign is ruled out whatever his loyalty.
            if (person->IsSovereign() || person->nGetChuuseiBase() >= kLoyaltyBelow) {
                bKeep = false;
            } else {
                const CCity* city = realm_lookup::pcBoundCity(person->eGetLocationCity());
                // An officer without a known city empties the result as well, rather than being
                // passed over.
                if (city == nullptr) {
                    return 0;
                }
                // He must stand in a city that bIsZensenCity accepts, not be close kin of his
                // sovereign, and pass IsSuperUsefulBushou. The null test guards the call and turns
                // a missing manager into a refusal.
                bKeep = m_pManager != nullptr && m_pManager->bIsZensenCity(city->eGetNumber()) &&
                        quorfunc::CalcBloodRelation(person->eGetSovereign(), p, 0) < kCloseKin &&
                        m_pDistrict->IsSuperUsefulBushou(p);
            }
        }
        if (bKeep) {
            out[n++] = p;
        }
    }
    return n;
}

// Finds the first pair that fits, best item first and, for it, the officers in the kind's order.
// On success the counts become positions; on failure they are unchanged, though the officers may
// have been reordered.
bool CStrategyHoubiAlgo::bDecideJuyoItemAndJuyoPerson(EItem* items, int32_t& itemCount, EPerson* officers,
                                                      int32_t& officerCount, const E_PERSONSORT* keys,
                                                      const int32_t* orders, int32_t keyCount,
                                                      const SSearchFlags& flags) {
    using namespace ai_houbi;
    constexpr int32_t kKeyMax = 4;
    // Bounds the copy into itemKeys below.
    keyCount = std::clamp(keyCount, 0, kKeyMax);
    for (int32_t i = itemCount - 1; i >= 0; --i) {
        // A missing record gives up the search, while one that exists but is not valid, just
        // below, is passed over.
        const CItem* item = pcItem(items[i]);
        if (item == nullptr) {
            return false;
        }
        if (!item->IsDataValid()) {
            continue;
        }
        const int32_t skill = item->eGetSkill();
        if (keyCount > 0) {
            // A fresh copy per item, so that the key swapped in for one skill does not carry over
            // to the next.
            E_PERSONSORT itemKeys[kKeyMax];
            std::copy_n(keys, keyCount, itemKeys);
            // Replaces the second key; the first, which puts the sovereign last in the trying
            // order, stays in force.
            if (flags.bSkillKey && keyCount >= 2) {
                itemKeys[1] = eSkillAbilityKey(skill);
            }
            sort_func::bPersonSort(officers, static_cast<uint32_t>(officerCount), itemKeys, orders,
                                   static_cast<uint32_t>(keyCount), static_cast<EPerson>(-1), nullptr, nullptr);
        }
        for (int32_t j = officerCount - 1; j >= 0; --j) {
            const CPerson* person = realm_lookup::pcValidPerson(officers[j]);
            if (person == nullptr) {
                continue;
            }
            // Skill 14 escapes this bar because bCheckEquipItem judges it by troop arm and
            // leadership.
            if (flags.bWarCheck && skill != kSkillEnsha && person->nGetBuryokuBG() < P(kParamWarItemBar)) {
                continue;
            }
            // An item without a skill passes. Otherwise the officer must be fit to learn it,
            // unless the kind sets bDying and he has a year or less to live, in which case the
            // lifespan effect decides.
            if (skill != -1 && !bCheckEquipItem(static_cast<ESkill>(skill), person, flags.bStrictSkill ? 1 : 0) &&
                !(flags.bDying && bDiesWithin(*person, kDyingSoonYears))) {
                continue;
            }
            // The item's rank must fit into the loyalty still missing: at loyalty 85 there is room
            // for 15, so rank 15 passes and rank 16 is refused.
            if (flags.bLoyaltyRoom && kLoyaltyFull - person->nGetChuuseiBase() < item->nGetRank()) {
                continue;
            }
            itemCount = i;
            officerCount = j;
            return true;
        }
    }
    return false;
}

bool CStrategyHoubiAlgo::bCheckEquipItem(ESkill skill, const CPerson* officer, int32_t strict) const {
    using namespace ai_houbi;
    // An officer who has the skill already gains nothing from the item and is refused before any
    // ability is compared.
    if (officer == nullptr || officer->pGetRecord() == nullptr || officer->IsGetSkills(skill)) {
        return false;
    }
    // Shared by the plain ability cases and skill 14; skills 18 and 19 read their own parameters.
    const int32_t bar = P(strict != 0 ? kParamSkillBarStrict : kParamSkillBar);
    const int32_t tousotsu = officer->nGetTousotsuBG();
    const int32_t chiryoku = officer->nGetChiryokuBG();
    switch (skill) {
    case 0: case 1: case 2: case 9:
        return officer->nGetSeijiBG() >= bar;
    case 3: case 4: case 12: case 13: case 15: case 16: case 17:
        return tousotsu >= bar;
    case 5: case 6:
        return chiryoku >= bar;
    case 7: case 8: case 10: case 11:
        return officer->nGetBuryokuBG() >= bar;
    case kSkillEnsha:
        // Needs both an arm of 2, 16 or 17 and enough leadership, since other arms cannot use the
        // skill.
        return bIsIn(officer->eGetHeika(), std::begin(kEnshaArms), std::end(kEnshaArms)) && tousotsu >= bar;
    case kSkillKibou:
        // Holding skill 18 suffices; without it leadership and intelligence must both reach their
        // bars.
        return officer->IsGetSkills(static_cast<ESkill>(kSkillGunshi)) ||
               (tousotsu >= P(kParamKibouTousotsu) && chiryoku >= P(kParamKibouChiryoku));
    case kSkillGunshi: {
        // Three bands of intelligence: below kParamSkillBar refused, from kParamWarBar up
        // accepted, and in between decided by the plans he would add. This lower bar applies
        // whatever strict says.
        if (chiryoku < P(kParamSkillBar)) {
            return false;
        }
        if (chiryoku >= P(kParamWarBar)) {
            return true;
        }
        EHisaku plans[kPlanSlots];
        // Two new plans are enough, one is not.
        return nGetTuikaHatsudouHisaku(officer, plans) >= kGunshiPlansWanted;
    }
    default:
        // Skill numbers without a case are accepted with no ability test.
        return true;
    }
}

// Counts the officer's plans that the force has nobody to execute at present. When out is given it
// needs room for kPlanSlots entries.
int32_t CStrategyHoubiAlgo::nGetTuikaHatsudouHisaku(const CPerson* officer, EHisaku* out) const {
    using namespace ai_houbi;
    const CForce* force = pGetForce();
    if (force == nullptr || officer == nullptr || officer->pGetRecord() == nullptr) {
        return 0;
    }
    EPerson who[CForce::kHisakuNum];
    int32_t cost[CForce::kHisakuNum];
    // Preset to -1, the value that the test below reads as having no executor.
    std::fill(std::begin(who), std::end(who), static_cast<EPerson>(-1));
    force->nCalcExecHisaku(who, cost, 1, 1, 1, 0, 0, nullptr, nullptr);
    int32_t n = 0;
    for (uint32_t i = 0; i < static_cast<uint32_t>(kPlanSlots); ++i) {
        const EHisaku h = officer->eGetHisaku(i);
        // The unsigned comparison rejects an empty slot of -1 and a number past the end in one
        // test, which must precede the use of h as an index into who.
        if (static_cast<uint32_t>(h) >= static_cast<uint32_t>(CForce::kHisakuNum)) {
            continue;
        }
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(h));
        // A plan counts when nobody executes it yet, its type is not 3 and it is not listed in
        // kPlansNotCounted; a plan such as 7 adds nothing even if it is new to the force.
        if (plan != nullptr && who[h] == -1 && plan->eGetType() != kPlanTypeNotTaught &&
            !bIsIn(h, std::begin(kPlansNotCounted), std::end(kPlansNotCounted))) {
            if (out != nullptr) {
                out[n] = h;
            }
            ++n;
        }
    }
    return n;
}

// Packs one officer and one item into the command's parameters and hands them to PostProcess. If
// either record is missing nothing is given.
void CStrategyHoubiAlgo::ExecuteHoubi(EItem item, EPerson officer) {
    CItem* record = pcBound(cGetItemElement()->pcGetItem(item));
    CPerson* person = realm_lookup::pcValidPerson(officer);
    if (record == nullptr || person == nullptr) {
        return;
    }
    SStrategyHoubiCmdParam param;
    param.pPerson = person;
    param.aGive[0].SetData(record);
    param.nGiveNum = 1;
    int32_t wish = 0;
    // The item's rank counts towards loyalty if CalcKibouHouroku returns true; otherwise the gain
    // is worked out from rank 0.
    const int32_t rank = person->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0) ? record->nGetRank() : 0;
    int32_t gain = 0;
    quorfunc::bGetChuuseiUp(person, rank, 0, 0, gain, 0);
    param.nChuuseiUp = gain;
    const CForce* force = pGetForce();
    // A missing force is passed on as -1.
    param.nForce = force != nullptr ? force->eGetNumber() : -1;
    CStrategyHoubiCmdCtrl::PostProcess(param);
}
