// Wish lists of a force: prisoners, plans, technologies, items, soldiers, food and gold.
#include "rules/quorfunc_wish.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace quorfunc {
namespace {

// Works out what force f would like to obtain, from force g when one is given and otherwise from
// whoever has it. The Gather functions fill a caller's array, sort it by desire and return the
// count; the three Is functions answer 1 or 0 for soldiers, food and gold. Technologies are ranked
// by TDesireOrder, which tries a fixed series of criteria and remembers what it has read of the
// realm for the length of one sort. The bIsSwap functions put the same order to a single pair.
constexpr int32_t kParamKibouMonths = 364;        // months of income counted toward food and gold
constexpr int32_t kParamKibouGold = 365;          // the gold a force wants to hold
constexpr int32_t kParamKibouSoldierRoom = 485;   // the room the ruler's city needs for more soldiers
constexpr int32_t kParamKibouSoldierMax = 687;    // above this many soldiers a force wants no more

constexpr int32_t kSkillFlagNum = 20;
constexpr int32_t kNeverWishedItem = 178;
constexpr int32_t kItemUsefulValue = 3;           // an effect value from which an item is worth wishing for
constexpr int32_t kRatingLeading = 3;             // the force rating at which being first to a level counts

// The technologies a force wants to catch up on against the player's force, and those it wants first.
constexpr ETechnology kDefenseCatchUp[] = {ETechnology{0}, ETechnology{1}, ETechnology{3}, ETechnology{4},
                                           ETechnology{6}, ETechnology{7}, ETechnology{8}};
constexpr ETechnology kOffenseCatchUp[] = {ETechnology{0}, ETechnology{1}, ETechnology{3},
                                           ETechnology{4}, ETechnology{6}, ETechnology{7}};
// Technologies named here fall behind all others once the catch-up step leaves a pair undecided.
constexpr int32_t kDefenseNotFirst[] = {2, 5, 9, 16};
constexpr int32_t kOffenseNotFirst[] = {5, 8, 16, 19};
template <typename T, size_t N>
bool bListed(const T (&list)[N], int32_t value) {
    // Compares as plain integers, so one template serves both the ETechnology lists and the number
    // lists.
    for (const T& entry : list) {
        if (static_cast<int32_t>(entry) == value) {
            return true;
        }
    }
    return false;
}

using realm_lookup::pcSovereignDistrict;

// The exchange sort of the wish lists: every later entry that must come before the entry at i takes
// its place (not stable).
template <typename T, typename FSwap>
void ExchangeSort(T* list, int32_t n, FSwap mustSwap) {
    // mustSwap receives the earlier entry first and answers true when the later one belongs before
    // it. For 3, 1, 2 in ascending order, the first pass gives 1, 3, 2 and the second 1, 2, 3.
    // Lists of 0 or 1 entries are left alone.
    for (int32_t i = 0; i < n - 1; ++i) {
        for (int32_t j = i + 1; j < n; ++j) {
            if (mustSwap(list[i], list[j])) {
                std::swap(list[i], list[j]);
            }
        }
    }
}

// One desire order of force f: the steps both kinds share, over the kind's technology lists
// (catchUp/notFirst). What a comparison reads of the realm besides the two technologies (the player's
// force and the technologies f lags it in, f's rating, whether f would be first to a technology's
// next level) does not change while a sort runs, so one order worked out for a sort takes each once,
// when a comparison first needs it, and every comparison decides as one made alone would.
template <size_t NC, size_t NF>
class TDesireOrder {
public:
    // Keeps the pointers and references without copying, so the results and both lists must
    // outlive the order.
    TDesireOrder(const EResultExpAvailTechno* results, int32_t skipResearchCheck, CForce* f,
                 const ETechnology (&catchUp)[NC], const int32_t (&notFirst)[NF])
        : m_pResults(results), m_nSkipResearchCheck(skipResearchCheck), m_pForce(f), m_rCatchUp(catchUp),
          m_rNotFirst(notFirst) {
        // Every entry starts unknown because 0 is a real answer, that f would not be first.
        for (int8_t& lead : m_anLead) {
            lead = kUnknown;
        }
    }

    // 1 when y must come before x.
    int32_t nSwap(ETechnology x, ETechnology y, int32_t levelX, int32_t levelY) {
        // The criteria run from strongest to weakest, and the first that tells x and y apart
        // decides; later ones are not even read. That is why the rating and the first-to-level
        // questions may never be asked during a sort.
        if (m_nSkipResearchCheck == 0) {
            if (const int32_t step = nIsKenkyuuableSwapDesireTechnology(m_pResults, m_nSkipResearchCheck, x, y);
                step != 0) {
                return step < 0 ? 1 : 0;
            }
        }
        // Has to run before m_bCatchUp is read, since it is what sets it.
        TakeBehind();
        if (m_bCatchUp) {
            // The step gives 1 when only x is on the list and -1 when only y is, so -1 is the case
            // in which y moves ahead.
            if (const int32_t step = nIsSpecifySwapDesireTechnology(m_aBehind, m_nBehind, x, y); step != 0) {
                return step < 0 ? 1 : 0;
            }
        }
        const bool firstX = !bListed(m_rNotFirst, x);
        const bool firstY = !bListed(m_rNotFirst, y);
        // For an attacking force 5 is on the list and 2 is not, so 2 goes before 5 whatever their
        // levels.
        if (firstX != firstY) {
            return firstY ? 1 : 0;
        }
        // Without a force, or with a rating other than the leading one, this step is skipped and
        // the levels decide.
        if (m_pForce != nullptr && bLeading()) {
            const bool leadX = bFirstToNextLevel(x);
            const bool leadY = bFirstToNextLevel(y);
            if (leadX != leadY) {
                return leadY ? 1 : 0;
            }
        }
        if (levelX != levelY) {
            // The lower level goes first, so neglected technologies are raised before advanced
            // ones.
            return levelY < levelX ? 1 : 0;
        }
        // At equal levels the higher number goes first. Different technologies therefore never
        // tie, and the sort not being stable doesn't show.
        return x < y ? 1 : 0;
    }

private:
    static constexpr int8_t kUnknown = -1;

    // The technologies of the catch-up list f lags the player's force in (none for the player's own
    // force, without f or without a player's force).
    void TakeBehind() {
        if (m_bBehindTaken) {
            return;
        }
        // Marked as taken before the early return below, so a sort without a catch-up step doesn't
        // ask for the player's force again.
        m_bBehindTaken = true;
        const CForce* user = pGetUserForce();
        m_bCatchUp = user != nullptr && m_pForce != nullptr && user != m_pForce;
        if (!m_bCatchUp) {
            return;
        }
        for (ETechnology t : m_rCatchUp) {
            // Compares base levels, while the levels handed to nSwap come from nGetTechnologyLevel
            // when a list is sorted. m_aBehind has a slot for each list entry, so it can't
            // overflow.
            if (m_pForce->nGetTechnologyLevelBase(t) < user->nGetTechnologyLevelBase(t)) {
                m_aBehind[m_nBehind++] = t;
            }
        }
    }

    bool bLeading() {
        if (m_nRating == kUnknown) {
            // m_pForce must not be null here; nSwap tests it before calling.
            m_nRating = HanteiSeiryokuKakudsuke(m_pForce->eGetNumber());
        }
        return m_nRating == kRatingLeading;
    }

    bool bFirstToNextLevel(ETechnology t) {
        const auto index = static_cast<uint32_t>(t);
        CTechnologyElement* technologies = g_GameData.cGetTechnologyElement();
        // A number outside the table has no slot in m_anLead, so its answer is fetched every time
        // instead of being stored.
        if (index >= static_cast<uint32_t>(CTechnology::kTechnologyNum)) {
            return m_pForce->bSakigakeTechnology(technologies->pcGetTechnology(t));
        }
        if (m_anLead[index] == kUnknown) {
            m_anLead[index] = m_pForce->bSakigakeTechnology(technologies->pcGetTechnology(t)) ? 1 : 0;
        }
        return m_anLead[index] != 0;
    }

    const EResultExpAvailTechno* m_pResults;
    int32_t m_nSkipResearchCheck;
    CForce* m_pForce;
    const ETechnology (&m_rCatchUp)[NC];
    const int32_t (&m_rNotFirst)[NF];
    bool m_bBehindTaken = false;
    bool m_bCatchUp = false;
    // Only the first m_nBehind entries are valid; the zeros after them would otherwise read as
    // technology 0.
    ETechnology m_aBehind[NC] = {};
    int32_t m_nBehind = 0;
    int32_t m_nRating = kUnknown;
    int8_t m_anLead[CTechnology::kTechnologyNum];
};

using TOffenseOrder = TDesireOrder<std::size(kOffenseCatchUp), std::size(kOffenseNotFirst)>;
using TDefenseOrder = TDesireOrder<std::size(kDefenseCatchUp), std::size(kDefenseNotFirst)>;

// Builds the order with the lists for a force that isn't on the defensive; its counterpart below
// differs only in the lists.
TOffenseOrder OffenseOrder(const EResultExpAvailTechno* results, int32_t skipResearchCheck, CForce* f) {
    return TOffenseOrder(results, skipResearchCheck, f, kOffenseCatchUp, kOffenseNotFirst);
}

TDefenseOrder DefenseOrder(const EResultExpAvailTechno* results, int32_t skipResearchCheck, CForce* f) {
    return TDefenseOrder(results, skipResearchCheck, f, kDefenseCatchUp, kDefenseNotFirst);
}

// Sorts list by order; the force's level of each technology of the table is read once.
template <class TOrder>
void SortByDesire(TOrder order, const CForce* f, ETechnology* list, int32_t n) {
    // Left uninitialised on purpose: an entry is read only after taken says it has been filled.
    int32_t levels[CTechnology::kTechnologyNum];
    bool taken[CTechnology::kTechnologyNum] = {};
    auto level = [&](ETechnology t) {
        const auto index = static_cast<uint32_t>(t);
        // Numbers outside the table bypass the cache, which has no slot for them.
        if (index >= static_cast<uint32_t>(CTechnology::kTechnologyNum)) {
            return f->nGetTechnologyLevel(t);
        }
        if (!taken[index]) {
            levels[index] = f->nGetTechnologyLevel(t);
            taken[index] = true;
        }
        return levels[index];
    };
    ExchangeSort(list, n, [&](ETechnology x, ETechnology y) {
        const int32_t levelX = level(x);
        const int32_t levelY = level(y);
        // order is this function's own copy, so what it remembers lasts for this sort and is
        // dropped with it.
        return order.nSwap(x, y, levelX, levelY) != 0;
    });
}

// x grants a skill that no officer of the force has.
bool bGrantsMissingSkill(const CItem* item, const int32_t (&have)[kSkillFlagNum]) {
    const int32_t skill = item->eGetSkill();
    // The range test comes first, so an item without a skill (-1) never indexes have.
    return skill >= 0 && skill < kSkillFlagNum && have[skill] == 0;
}

}  // namespace

// Lists the officers of f held prisoner by g, or by any force when g is null, whom the ruler's
// district would take back. out needs room for kKibouHoryoRoom entries.
int32_t GatherKibouHoryo(EPerson* out, CForce* f, CForce* g) {
    if (f == nullptr) {
        return 0;
    }
    CGameData& gd = g_GameData;
    CPerson* ruler = gd.cGetPersonElement()->pcGetPerson(f->eGetSovereign());
    CDistrict* seat = pcSovereignDistrict(f);
    if (seat == nullptr) {
        return 0;  // no district that would appoint them
    }
    int32_t count = 0;
    // The search changes nothing: the seat's side of the recruitment judgement is kept for every prisoner.
    CDistrict::STouyouBasis basis;
    for (int32_t n = 0; n < CForce::kForceNum; ++n) {
        const CForce* holder = realm_lookup::pcValidForce(static_cast<EForce>(n));
        if (holder == nullptr || (g != nullptr && holder != g)) {
            continue;
        }
        int32_t districtCount = 0;
        CDistrict* const* districts = holder->pGetManagingDistrictsArray(&districtCount);
        for (int32_t d = 0; d < districtCount; ++d) {
            const CDistrict* district = districts[d];
            // The null test sits in the loop condition, so a missing district simply yields no
            // cities; the stayer loop treats a missing city the same way.
            for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
                const CCity* city = district->pcGetManagingCity(c);
                for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_HORYO); ++k) {
                    const CPerson* prisoner = city->pcGetStayer(CCity::STAYERS_HORYO, k);
                    // The room test comes last: once out is full, further prisoners are still
                    // judged but dropped, so the entries kept are the first found and not the best
                    // by the sort below.
                    if (prisoner != nullptr && prisoner->eGetForce() == f->eGetNumber() &&
                        seat->TouyouHantei(prisoner->eGetNumber(), basis) && count < kKibouHoryoRoom) {
                        out[count++] = prisoner->eGetNumber();
                    }
                }
            }
        }
    }
    if (count == 0) {
        return 0;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_BLOOD_RELATION, PERSONSORT_FAVORITE,
                                             PERSONSORT_USEFULL_IN_REF_DISTRICT, PERSONSORT_HAS_ITEM,
                                             PERSONSORT_MITOUJOU_CHILDREN, PERSONSORT_4PARAM_BG_MAX,
                                             PERSONSORT_NUMBER};
    // Paired by position with kKeys: 1 marks the ascending key, here only the officer number that
    // settles ties. The 7 passed below must match the length of both arrays.
    static constexpr int32_t kAscending[] = {0, 0, 0, 0, 0, 0, 1};
    // The sort reads its reference officer and district from sort_func's shared state, so both
    // must be set before the call. They stay set afterwards.
    sort_func::SetTmpPerson(ruler);
    sort_func::pcSortRefDistrict = seat;
    sort_func::bPersonSort(out, static_cast<uint32_t>(count), kKeys, kAscending, 7, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return count;
}

// Lists plans that f could receive and that g holds, or any other force when g is null. out needs
// room for kKibouHisakuRoom entries.
int32_t GatherKibouHisaku(EHisaku* out, CForce* f, CForce* g) {
    if (f == nullptr) {
        return 0;
    }
    EHisaku receivable[kReceiveHisakuMax];
    const int32_t n = nGatherReceiveHisaku(receivable, f);
    CGameData& gd = g_GameData;
    const bool defense = f->bIsDefense();
    int32_t count = 0;
    for (int32_t i = 0; i < n && i < kReceiveHisakuMax; ++i) {
        const EHisaku plan = receivable[i];
        const CHisaku* record = gd.cGetHisakuElement()->pcGetHisaku(plan);
        if (record == nullptr || !record->IsDataValid()) {
            continue;
        }
        bool held = false;
        if (g != nullptr) {
            // Naming f itself as g yields an empty list, since a force doesn't wish for a plan
            // from itself.
            held = g != f && g->IsHaveHisaku(plan);
        } else {
            for (int32_t k = 0; k < CForce::kForceNum && !held; ++k) {
                const CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(k));
                held = other != nullptr && other != f && other->IsHaveHisaku(plan);
            }
        }
        // A force on the defensive weighs a plan by its other battle value, the rest by the first
        // one; a value of 0 or less drops the plan.
        const int32_t use = defense ? record->nGetBattleUseOther() : record->nGetBattleUseFirst();
        if (held && use > 0 && count < kKibouHisakuRoom) {
            out[count++] = plan;
        }
    }
    if (count == 0) {
        return 0;
    }
    static constexpr E_HISAKUSORT kKeys[] = {HISAKUSORT_DISP_ORDER};
    static constexpr int32_t kAscending[] = {0};
    sort_func::bHisakuSort(out, static_cast<uint32_t>(count), kKeys, kAscending, 1, static_cast<EHisaku>(-1));
    return count;
}

// out needs room for up to CTechnology::kTechnologyNum entries.
int32_t GatherKibouGihou(ETechnology* out, CForce* f, CForce* g) {
    if (f == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        const int32_t level = f->nGetTechnologyLevelBase(t);
        // With f at 2 and a maximum of 5, a partner at 3 puts the technology on the list and one
        // at 2 does not. Without a partner, everything below its maximum is listed.
        if (level < f->nGetMaxTechnologyLevel(t) && (g == nullptr || level < g->nGetTechnologyLevelBase(t))) {
            out[count++] = static_cast<ETechnology>(t);
        }
    }
    // The 0 keeps the research check on, so f's cities are examined before the list is ordered.
    SortDesireTechnology(f, out, count, 0);
    return count;
}

int32_t GatherKibouItem(EItem* out, CForce* f, CForce* g) {
    if (f == nullptr) {
        return 0;
    }
    CGameData& gd = g_GameData;
    const bool noDeath = gd.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == SGameBlock::kLifespanNoDeath;
    int32_t count = 0;
    // The scan covers exactly as many numbers as out has room for, so no count check is needed
    // when adding.
    for (int32_t i = 0; i < kKibouItemRoom; ++i) {
        const CItem* item = gd.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (i == kNeverWishedItem || item == nullptr || !item->IsDataValid() || item->eGetStatus() != ITEM_STATUS_HELD) {
            continue;
        }
        const EForce owner = item->eGetForce();
        // Drops f's own items and those no force owns, then, when a partner is named, those of
        // other forces.
        if (owner == f->eGetNumber() || owner == -1 || (g != nullptr && owner != g->eGetNumber())) {
            continue;
        }
        // When officers don't die of age, an item that lengthens life has nothing to offer.
        if (noDeath && item->eGetEffectTitle() == ITEM_EFFECT_LONGER_LIFE) {
            continue;
        }
        // One reason is enough: any skill, an effect value of 3 or more, or a sure retreat. An
        // item with value 2, no skill and another effect is left out.
        if (item->eGetSkill() != -1 || item->nGetEffectValue() >= kItemUsefulValue ||
            item->eGetEffectTitle() == ITEM_EFFECT_SURE_RETREAT) {
            out[count++] = static_cast<EItem>(i);
        }
    }
    if (count == 0) {
        return 0;
    }
    // Skills are gathered over all of f's districts, so a skill known anywhere in the force counts
    // as present.
    int32_t have[kSkillFlagNum] = {};
    int32_t districtCount = 0;
    CDistrict* const* districts = f->pGetManagingDistrictsArray(&districtCount);
    for (int32_t d = 0; d < districtCount; ++d) {
        if (districts[d] == nullptr) {
            continue;
        }
        // Not cleared beforehand, and all 20 entries are read below, so GatherHaveSkills has to
        // fill every one.
        int32_t flags[kSkillFlagNum];
        districts[d]->GatherHaveSkills(flags);
        for (int32_t s = 0; s < kSkillFlagNum; ++s) {
            have[s] |= flags[s];
        }
    }
    CItemElement* items = gd.cGetItemElement();
    // Items that bring a new skill come first, then higher ranks, then lower numbers. have isn't
    // updated while sorting, so two items granting the same missing skill both count as new.
    ExchangeSort(out, count, [&](EItem x, EItem y) {
        const CItem* itemX = items->pcGetItem(x);
        const CItem* itemY = items->pcGetItem(y);
        const bool newX = bGrantsMissingSkill(itemX, have);
        const bool newY = bGrantsMissingSkill(itemY, have);
        if (newX != newY) {
            return newY;
        }
        if (itemX->nGetRank() != itemY->nGetRank()) {
            return itemY->nGetRank() > itemX->nGetRank();
        }
        return y < x;
    });
    return count;
}

// Answers 1 when more soldiers are wanted and can be fed and housed. regardless lifts only the
// upper limit on the force's soldiers; food and room are tested either way.
int32_t IsHeiryokuKibou(CForce* f, int32_t regardless) {
    if (f == nullptr) {
        return 0;
    }
    const CDistrict* seat = pcSovereignDistrict(f);
    const CPerson* ruler = g_GameData.cGetPersonElement()->pcGetPerson(f->eGetSovereign());
    const CCity* city = ruler != nullptr ? ruler->pGetLocationCity() : nullptr;
    if (seat == nullptr || city == nullptr) {
        return 0;
    }
    // Held in 64 bits because it is multiplied by the food rate before the division by 100.
    const int64_t soldiers = f->CalcTotalAllSoldier();
    if (soldiers > nAdjustParam(kParamKibouSoldierMax) && regardless == 0) {
        return 0;
    }
    const int64_t eat = nGetEatFoodOneMonthPerHundred(f->eGetNumber(), 0, 0);
    // The whole force's appetite is set against the food of the ruler's district. With 20000
    // soldiers eating 20 per hundred, a month takes 4000: food of 4001 passes, 4000 does not.
    if (seat->nGetFood() - soldiers * eat / 100 < 1) {
        return 0;
    }
    // Looks at the city where the ruler is now, which must have enough space left below its
    // soldier limit.
    return CCity::kSoldierMax - city->nGetSoldier() >= nAdjustParam(kParamKibouSoldierRoom) ? 1 : 0;
}

int32_t IsHyourouKibou(CForce* f) {
    const CDistrict* seat = f != nullptr ? pcSovereignDistrict(f) : nullptr;
    if (seat == nullptr) {
        return 0;
    }
    const int64_t soldiers = f->CalcTotalAllSoldier();
    const int64_t eat = nGetEatFoodOneMonthPerHundred(f->eGetNumber(), 0, 0);
    const int64_t income = static_cast<int64_t>(seat->CalcDistrictIncome(PRODUCTION_TYPE_FOOD)) * nAdjustParam(kParamKibouMonths);
    // One month's need is set against the stock plus several months of income. Need 4000, food
    // 1000 and income of 3000 over the period leave 0, which is no wish; one unit less of food
    // would be.
    return soldiers * eat / 100 - seat->nGetFood() - income > 0 ? 1 : 0;
}

int32_t IsKinKibou(CForce* f) {
    const CDistrict* seat = f != nullptr ? pcSovereignDistrict(f) : nullptr;
    if (seat == nullptr) {
        return 0;
    }
    // Income less spending, so it can be negative; subtracting it below then strengthens the wish
    // for gold.
    const int64_t balance = static_cast<int64_t>(seat->CalcMoneyIncomeAndExpenditure()) * nAdjustParam(kParamKibouMonths);
    // If the wanted amount were 10000, a stock of 7000 with a balance of -1200 would leave 4200,
    // hence a wish; with a balance of 3000 it would leave 0 and none.
    return static_cast<int64_t>(nAdjustParam(kParamKibouGold)) - seat->nGetGold() - balance > 0 ? 1 : 0;
}

// Sorts the n entries of list in place and does nothing without a force or a list. A non-zero
// skipResearchCheck leaves out the survey of the cities and the first criterion of the order.
void SortDesireTechnology(CForce* f, ETechnology* list, int32_t n, int32_t skipResearchCheck) {
    if (f == nullptr || list == nullptr) {
        return;
    }
    // When the check is skipped these zeros are never read, because the order leaves out the step
    // that uses them.
    EResultExpAvailTechno results[CTechnology::kTechnologyNum] = {};
    if (skipResearchCheck == 0) {
        ECity cities[CCity::kCityNum];
        const int32_t cityCount = GatherForceManagingCity(f->eGetNumber(), cities);
        ExpressAvailableTechnology(f->eGetNumber(), cities, cityCount, results, 1);
    }
    // The two orders are different types with lists of different lengths, so the choice is made
    // once here and not in every comparison.
    if (f->bIsDefense()) {
        SortByDesire(DefenseOrder(results, skipResearchCheck, f), f, list, n);
    } else {
        SortByDesire(OffenseOrder(results, skipResearchCheck, f), f, list, n);
    }
}

int32_t bIsSwapDefenseDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck, ETechnology x,
                                       ETechnology y, int32_t levelX, int32_t levelY, CForce* f) {
    // Builds a fresh order for one pair and remembers nothing between calls, so sorting a whole
    // list is cheaper through SortDesireTechnology. f may be null, which skips the catch-up and
    // leading steps.
    return DefenseOrder(results, skipResearchCheck, f).nSwap(x, y, levelX, levelY);
}

int32_t bIsSwapOffenseDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck, ETechnology x,
                                       ETechnology y, int32_t levelX, int32_t levelY, CForce* f) {
    return OffenseOrder(results, skipResearchCheck, f).nSwap(x, y, levelX, levelY);
}

int32_t nIsKenkyuuableSwapDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck,
                                           ETechnology x, ETechnology y) {
    // 0 means this step has no opinion and the next criterion decides, as it also does when both
    // technologies fare alike.
    if (skipResearchCheck != 0 || results == nullptr) {
        return 0;
    }
    // A technology outside the table counts as one that can be researched.
    auto researchable = [results](ETechnology t) {
        // The range test must stay to the left of the ||, as it keeps results[t] from being read
        // outside the table.
        return static_cast<uint32_t>(t) >= static_cast<uint32_t>(CTechnology::kTechnologyNum) ||
               results[t] == RESULT_EXP_AVAIL_TECHNO_OK;
    };
    const bool canX = researchable(x);
    const bool canY = researchable(y);
    if (canX == canY) {
        return 0;
    }
    return canY ? 1 : -1;
}

int32_t nIsSpecifySwapDesireTechnology(const ETechnology* list, int32_t n, ETechnology x, ETechnology y) {
    bool inX = false;
    bool inY = false;
    // A null list behaves like an empty one: neither is found and the answer is 0.
    for (int32_t i = 0; list != nullptr && i < n; ++i) {
        inX = inX || list[i] == x;
        inY = inY || list[i] == y;
    }
    if (inX == inY) {
        return 0;
    }
    // With the list 0, 3, comparing 3 and 5 gives 1, 5 and 3 gives -1, and 0 and 3 gives 0 because
    // both are on it.
    return inX ? 1 : -1;
}

}  // namespace quorfunc
