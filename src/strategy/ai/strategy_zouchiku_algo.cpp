// The facility-extension decision: which facilities of a computer-run district are raised by one
// level this turn, best candidate first, while the district's gold allows.
#include "gamedata/technology.h"
#include "strategy/ai/strategy_zouchiku_algo.h"

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc_domestic.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_zouchiku {

constexpr int32_t kKindNum = 8;
constexpr int32_t kCityNum = CCity::kCityNum;
constexpr int32_t kCityTechNum = CStrategyAlgoManager::kCityTechNum;
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
// A facility at this level is no longer a candidate, see bIsZouchikuable.
constexpr int32_t kMaxLevel = 5;
// One entry for each house slot of each city. The candidate loops append a house at most once and
// do not check the list's bounds, so a list passed to them needs this size.
constexpr int32_t kCandidateMax = kCityNum * CCity::kHouseSlotMax;
constexpr int32_t kSecurityFull = CCity::kSecurityMax;
// In a research candidate city, an academy below this level qualifies even when the force has no
// shortage of academy levels.
constexpr int32_t kAcademyResearchLevel = 3;
// The manager's copy of design 1's base cost (a level-2 market).
constexpr int32_t kDesignCostMarket2 = 1;

enum : int32_t {
    kCityLarge = 0,
    kCityAgricultural = 1,
    kCityCommercial = 2,
    kCityNormal = 4,
    kCityMedical = 5,
};
// Delegation plans.
enum : int32_t {
    kPlanTansakufu = 1,
    kPlanBoheijo = 4,
    kPlanReibyou = 5,
    kPlanIchiba = 6,
    kPlanHatake = 7,
};
// Tuning parameters.
enum : int32_t {
    // Gold that must remain coverable on top of a cost, or that must be at hand before a stage
    // starts. Each stage of Update has its own threshold.
    kParamMostPriorityMargin = 125,
    kParamPriorityMargin = 126,
    kParamNormalStart = 127,
    kParamGihouTarget = 502,
    kParamHisakuPerLevel = 704,
    kParamHisakuRecoverCap = 705,
    kParamSecurityTarget = 894,
};

int32_t P(int32_t n) { return nAdjustParam(n); }

bool bIsResearchCity(const bool (&research)[kCityNum], ECity city) {
    // The unsigned comparison rejects -1 and other numbers outside the table before it is indexed.
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kCityNum) && research[city];
}

bool bNormalOrMedical(const CCity& city) {
    const int32_t t = city.eGetCityType();
    return t == kCityNormal || t == kCityMedical;
}

// Under construction or extending.
bool bIsBuildingOrExtending(const CHouse& house) {
    // Status 0 counts as construction only when the slot is not an empty lot, and a running
    // counter marks an extension. A house for which this holds is refused by bIsZouchikuable.
    return (house.nGetStatus() == 0 && !house.IsAkichi()) || house.nGetConstructCounter() > 0;
}

// The 16 keys of the extension order; the last entry after sorting is the choice.
void SortCandidates(EHouse* list, int32_t count, int32_t keiryakufuShortage, int32_t gihoujoShortage) {
    // Earlier keys outweigh later ones: first the lack mark, then the city type mark and the
    // level, and only then the kinds. The shortages of kinds 4 and 5 lift those kinds above the
    // fixed order of kinds while they are positive; otherwise a neutral key holds the place, so
    // the count stays 16.
    const E_HOUSESORT keys[] = {
        HOUSESORT_TMP_DATA2,
        HOUSESORT_WORKING,
        HOUSESORT_LEVEL_IS_1,
        HOUSESORT_TMP_DATA,
        HOUSESORT_LEVEL,
        keiryakufuShortage > 0 ? HOUSESORT_KIND_4 : HOUSESORT_NONE_16,
        gihoujoShortage > 0 ? HOUSESORT_KIND_5 : HOUSESORT_NONE_16,
        HOUSESORT_KIND_0,
        HOUSESORT_KIND_1,
        HOUSESORT_KIND_2,
        HOUSESORT_KIND_3,
        HOUSESORT_KIND_7,
        HOUSESORT_KIND_5,
        HOUSESORT_KIND_6,
        HOUSESORT_KIND_4,
        HOUSESORT_NUMBER,
    };
    // Since the last entry is the choice, an ascending key favours the high value and a descending
    // one the low value. Of two otherwise equal houses at levels 2 and 3, the one at level 2 ends
    // last and is chosen; a full tie goes to the lower house number.
    static constexpr int32_t kAscending[] = {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    static_assert(sizeof(kAscending) / sizeof(kAscending[0]) == 16);
    sort_func::bHouseSort(list, static_cast<uint32_t>(count), keys, kAscending, 16, static_cast<EHouse>(-1));
}

}  // namespace ai_zouchiku

using namespace ai_zouchiku;

bool CStrategyZouchikuAlgo::bIsZouchikuable(const CHouse& house) {
    // Refuses empty lots, houses at the top level, and houses still being built or already being
    // extended, so a house cannot be given a second extension while one runs.
    return !house.IsAkichi() && house.nGetDesignLevel() < kMaxLevel && house.nGetStatus() != 0 &&
           house.nGetConstructCounter() == 0;
}

int32_t CStrategyZouchikuAlgo::nGetKeiryakufuFusokuLv(CForce* force) const {
    if (force == nullptr) {
        // Without a force nothing counts against the cap, so the full cap is the shortage.
        return P(kParamHisakuRecoverCap);
    }
    int32_t levels = 0;
    int32_t working = 0;
    ForEachManagingCity(*force, [&](const CCity& city) {
        for (int32_t s = 0; s < CCity::kHouseSlotMax; ++s) {
            const CHouse* house = city.pcGetHouseSlot(s);
            // The first empty slot pointer ends the scan of this city; later slots are not looked
            // at.
            if (house == nullptr) {
                break;
            }
            if (house->eGetKind() != HOUSE_DESIGN_KIND_KEIRYAKUFU) {
                continue;
            }
            if (bIsBuildingOrExtending(*house)) {
                // A house in work counts as one level whatever its design level is, while a
                // finished one counts its full level.
                ++working;
            } else {
                levels += house->nGetDesignLevel();
            }
        }
    });
    // A positive result means more levels are wanted. With a cap of 50 and 10 per level, finished
    // levels of 3 and one house in work give 50 - 4 * 10 = 10.
    return P(kParamHisakuRecoverCap) - (levels + working) * P(kParamHisakuPerLevel);
}

int32_t CStrategyZouchikuAlgo::nGetGihoujoFusokuLv(CForce* force) const {
    // The finished levels come from the manager's stored total, so only the houses in work are
    // counted here.
    const int32_t level = m_pManager != nullptr ? m_pManager->m_nGihouHouseLevel : 0;
    int32_t working = 0;
    if (force != nullptr) {
        ForEachManagingCity(*force, [&](const CCity& city) {
            for (int32_t s = 0; s < CCity::kHouseSlotMax; ++s) {
                const CHouse* house = city.pcGetHouseSlot(s);
                if (house == nullptr) {
                    break;
                }
                working += house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA && bIsBuildingOrExtending(*house) ? 1 : 0;
            }
        });
    }
    // With a target of 10, a stored level of 7 and 2 houses in work, the shortage is 1; zero or
    // less means the target is covered.
    return P(kParamGihouTarget) - (level + working);
}

bool CStrategyZouchikuAlgo::bCanPayNextLevel(const CHouse& house, int32_t margin, const int32_t* balance) const {
    const CHouseDesign* next =
        pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(house.eGetDesign() + 1)));
    if (next == nullptr) {
        return false;
    }
    // The margin must be covered together with the cost: a design of 800 with a margin of 500
    // needs 1300 under both money tests.
    const int32_t cost = next->nGetKensetsuCostBase() + margin;
    return bCheckEnoughMoney(cost) && bCheckEnoughExtraMoney(cost, balance);
}

bool CStrategyZouchikuAlgo::bIsRich() const {
    const int32_t start = P(kParamNormalStart);
    // Either money test is enough here, whereas the entry tests of bDecidePriority and
    // bDecideNormal need both to pass.
    return m_pDistrict->IsPlayers() || bCheckEnoughMoney(start) || bCheckEnoughExtraMoney(start, nullptr);
}

// Runs the stages from most to least urgent, each able to commit extensions and so to change the
// gold the next one finds. bCheckExecute must come first, as it fills the two flags handed on. The
// market stage never stops the others; bDecidePriority does so only when its money threshold is
// not met. The null guard here covers the helpers, which use the district and the manager without
// testing them again.
void CStrategyZouchikuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    int32_t techAvailable = 0;
    int32_t belowTarget = 0;
    if (!bCheckExecute(techAvailable, belowTarget)) {
        return;
    }
    DecideMostPriority();
    if (!bDecidePriority(techAvailable)) {
        return;
    }
    bDecideNormal(belowTarget);
}

bool CStrategyZouchikuAlgo::bCheckExecute(int32_t& techAvailable, int32_t& belowTarget) {
    // Both results are cleared first, so they are 0 whenever a gate below fails.
    techAvailable = 0;
    belowTarget = 0;
    const int32_t margin = P(kParamMostPriorityMargin);
    const int32_t market2 = m_pManager->m_anDesignCost[kDesignCostMarket2];
    // The gold must cover the larger of the level-2 market cost and the margin: with 600 and 500,
    // 600 is asked for.
    if (!bCheckDifficulty() || !bCheckNaturalRank() || !bCheckEnoughMoney(market2 > margin ? market2 : margin) ||
        !bCheckEnoughExtraMoney(margin, nullptr)) {
        return false;
    }
    CForce* force = m_pDistrict->pGetForce();
    if (force != nullptr) {
        ECity cities[kCityNum];
        int32_t n = 0;
        ForEachManagingCity(*force, [&](const CCity& city) {
            // Keeps the list within its array even if the force should list more cities than the
            // realm has.
            if (n < kCityNum) {
                cities[n++] = city.eGetNumber();
            }
        });
        EResultExpAvailTechno results[kTechnologyNum];
        // Only whether some technology is available matters later, so the count is reduced to 0 or
        // 1. Without a force it stays 0.
        techAvailable = quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, n, results, 1) > 0 ? 1 : 0;
    }
    belowTarget = m_pManager->m_nGihouHouseLevel < P(kParamGihouTarget) ? 1 : 0;
    return true;
}

bool CStrategyZouchikuAlgo::bDecideIchibaMostPriority(EHouse* list, int32_t& count) {
    count = 0;
    const int32_t margin = P(kParamMostPriorityMargin);
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* city = m_pDistrict->pcGetManagingCity(i);
        for (int32_t s = 0; city != nullptr && s < city->nGetHouseSlotNum(); ++s) {
            const CHouse* house = city->pcGetHouseSlot(s);
            if (house == nullptr) {
                // A missing house empties the whole list and reports failure, so
                // DecideMostPriority extends nothing rather than working from a partial list.
                count = 0;
                return false;
            }
            if (house->eGetKind() == HOUSE_DESIGN_KIND_ICHIBA && bIsZouchikuable(*house) &&
                bCanPayNextLevel(*house, margin, nullptr)) {
                list[count++] = house->eGetNumber();
            }
        }
    }
    return true;
}

void CStrategyZouchikuAlgo::DecideMostPriority() {
    // Markets come before everything else only while their plan is held and the district is short
    // of gold.
    if (!bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(kPlanIchiba)) ||
        m_pDistrict->nCalcJissitsuGoldShortage(nullptr) <= 0) {
        return;
    }
    EHouse list[kCandidateMax];
    int32_t count = 0;
    if (bDecideIchibaMostPriority(list, count)) {
        // The 1 makes the sifting after each commit use the same margin that admitted the markets
        // to the list.
        ExecuteZouchiku(list, count, 1);
    }
}

// Returns false only when the starting money is lacking, which also ends Update. True means the
// next stage may run, not that something was extended. A house gets onto the list by one of two
// routes: its city's technologies lack levels of its kind, or its kind and city suit a plan that
// is held.
bool CStrategyZouchikuAlgo::bDecidePriority(int32_t techAvailable) {
    const int32_t start = P(kParamPriorityMargin);
    if (!bCheckEnoughMoney(start) || !bCheckEnoughExtraMoney(start, nullptr)) {
        return false;
    }
    const auto plan = [this](int32_t p) { return bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(p)); };
    const bool bIchiba = plan(kPlanIchiba);
    const bool bHatake = plan(kPlanHatake);
    const bool bBoheijo = plan(kPlanBoheijo);
    const bool bGakusha = techAvailable != 0;
    const bool bJunsatsu = plan(kPlanReibyou);
    CForce* force = m_pDistrict->pGetForce();
    const bool bKeiryakufu = nGetKeiryakufuFusokuLv(force) > 0;
    const bool bKoubou = bCheckPlayerIninNaiseiPlanSeizou(1);
    ECity research[kCityNum];
    int32_t researchNum = 0;
    GetKenkyuuKouhoCity(research, researchNum);
    bool abResearch[kCityNum] = {};
    for (int32_t i = 0; i < researchNum && i < kCityNum; ++i) {
        // Turns the candidate list into a lookup by city number, passing over numbers outside the
        // realm.
        if (static_cast<uint32_t>(research[i]) < static_cast<uint32_t>(kCityNum)) {
            abResearch[research[i]] = true;
        }
    }
    // Without one of these four there is no work in this stage. The other kinds, such as the
    // patrol or workshop, do not keep it going by themselves.
    if (!bIchiba && !bHatake && !bBoheijo && !bGakusha) {
        return true;
    }
    const int32_t gihoujo = nGetGihoujoFusokuLv(force);
    const bool bRich = bIsRich();
    // The delegation plan each kind's need route must hold (kinds 4 and 5 need none).
    const auto kindPlanHeld = [&](int32_t k) {
        switch (k) {
        case HOUSE_DESIGN_KIND_ICHIBA: return bIchiba;
        case HOUSE_DESIGN_KIND_HATAKE: return bHatake;
        case HOUSE_DESIGN_KIND_BOHEIJO: return bBoheijo;
        case HOUSE_DESIGN_KIND_KOUBOU: return bCheckPlayerIninNaiseiPlanSeizou(0);
        case HOUSE_DESIGN_KIND_TANSAKU: return plan(kPlanTansakufu);
        case HOUSE_DESIGN_KIND_JUNSATSU: return bJunsatsu;
        default: return true;
        }
    };

    EHouse list[kCandidateMax];
    int32_t count = 0;
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        // The three queries below share need and shortage and overwrite them; only heika, front
        // and general are read afterwards, one result for each query.
        int32_t need[kKindNum];
        int32_t shortage[kKindNum];
        int32_t heika[kKindNum];
        int32_t front[kKindNum];
        int32_t general[kKindNum];
        CCityTech* heikaTech = nullptr;
        CCityTech* frontTech = nullptr;
        GetFusokuShisetsuNumForHeikaCityTech(city, heikaTech, need, shortage, heika);
        GetFusokuShisetsuNumForFrontCityTech(city, frontTech, need, shortage, front);
        ECityTech techs[kCityTechNum];
        int32_t techNum = 0;
        GetFusokuShisetsuNumForCityTech(city, techs, techNum, need, shortage, general, 0);
        int32_t running[kKindNum];
        GetZouchikuShisetsuNum(city, running);
        // Counts the houses of each kind already listed for this city, so that one shortage does
        // not draw in more houses than it needs.
        int32_t taken[kKindNum] = {};
        const int32_t type = city->eGetCityType();
        const bool bNormal = bNormalOrMedical(*city);
        const bool bWeapon = heikaTech != nullptr || bNormal;
        for (int32_t s = 0; s < city->nGetHouseSlotNum(); ++s) {
            const CHouse* house = city->pcGetHouseSlot(s);
            if (house == nullptr) {
                // Leaves before ExecuteZouchiku, so nothing gathered so far is extended in this
                // stage, though Update still goes on to the next.
                return true;
            }
            const int32_t k = house->eGetKind();
            bool bTake = false;
            if (k >= 0 && k < kKindNum) {
                // The largest of the three shortages counts, not their sum. With 2, 1 and 3 the
                // need is 3; one extension running and one house taken leave 1, so one more house
                // qualifies and the one after it does not.
                int32_t n = heika[k] > front[k] ? heika[k] : front[k];
                n = general[k] > n ? general[k] : n;
                bTake = n - running[k] - taken[k] > 0 && kindPlanHeld(k);
            }
            // The second route, for houses that no technology calls for: the kind's plan or
            // shortage must hold, and mostly the city must suit it as well.
            if (!bTake) {
                bool bMatch = false;
                if (bIchiba && k == HOUSE_DESIGN_KIND_ICHIBA) {
                    bMatch = bRich || type == kCityCommercial;
                } else if (bHatake && k == HOUSE_DESIGN_KIND_HATAKE) {
                    bMatch = bRich || type == kCityAgricultural;
                } else if (bBoheijo && k == HOUSE_DESIGN_KIND_BOHEIJO) {
                    bMatch = bRich || type == kCityLarge;
                } else if (bGakusha && k == HOUSE_DESIGN_KIND_GAKUSHA) {
                    bMatch = true;
                } else if (bJunsatsu && k == HOUSE_DESIGN_KIND_JUNSATSU) {
                    bMatch = city->nGetSecurity() < P(kParamSecurityTarget);
                } else if (bKeiryakufu && k == HOUSE_DESIGN_KIND_KEIRYAKUFU) {
                    bMatch = m_pManager->bIsZensenCity(city->eGetNumber()) || bNormal;
                } else if (bKoubou && k == HOUSE_DESIGN_KIND_KOUBOU) {
                    bMatch = house->eGetWorkActionUnit() != -1 && (!bRich || bWeapon);
                }
                // An academy has to pass a further test: a research candidate city raises it only
                // up to level 3, while a normal or medical city does so as long as the force lacks
                // academy levels.
                if (bMatch && k == HOUSE_DESIGN_KIND_GAKUSHA) {
                    bMatch = (bIsResearchCity(abResearch, city->eGetNumber()) &&
                              house->nGetDesignLevel() < kAcademyResearchLevel) ||
                             (gihoujo > 0 && bNormal);
                }
                bTake = bMatch;
            }
            if (bTake && bIsZouchikuable(*house)) {
                list[count++] = house->eGetNumber();
                // Raised only for houses really listed, so one that cannot be extended does not
                // use up the shortage.
                ++taken[k];
            }
        }
    }
    ExecuteZouchiku(list, count, 0);
    return true;
}

// The last stage looks at a few kinds, mostly in front-line cities, and has its own money
// threshold. Update does not use the result.
bool CStrategyZouchikuAlgo::bDecideNormal(int32_t belowTarget) {
    const int32_t start = P(kParamNormalStart);
    if (!bCheckEnoughMoney(start) || !bCheckEnoughExtraMoney(start, nullptr)) {
        return false;
    }
    const bool bReibyou = bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(kPlanReibyou));
    const bool bTansakufu = bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(kPlanTansakufu));
    // Both tests are needed: the stored level may be below the target while houses in work already
    // cover the gap.
    const bool bGakusha = belowTarget != 0 && nGetGihoujoFusokuLv(m_pDistrict->pGetForce()) > 0;
    const bool bRich = bIsRich();

    EHouse list[kCandidateMax];
    int32_t count = 0;
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        const bool bZensen = m_pManager->bIsZensenCity(city->eGetNumber());
        for (int32_t s = 0; s < city->nGetHouseSlotNum(); ++s) {
            const CHouse* house = city->pcGetHouseSlot(s);
            if (house == nullptr) {
                return true;
            }
            const int32_t k = house->eGetKind();
            const bool bMatch = (bReibyou && k == HOUSE_DESIGN_KIND_JUNSATSU && (bRich || bNormalOrMedical(*city))) ||
                                (k == HOUSE_DESIGN_KIND_KEIRYAKUFU && bZensen) || (bTansakufu && k == HOUSE_DESIGN_KIND_TANSAKU && bZensen) ||
                                (bGakusha && k == HOUSE_DESIGN_KIND_GAKUSHA && bZensen);
            if (!bMatch || !bIsZouchikuable(*house)) {
                continue;
            }
            const bool bWorked = house->eGetWorkActionUnit() != -1;
            // The house must have a unit working in it; a patrol house without one still qualifies
            // while the city's security is below full.
            if (bWorked || (k == HOUSE_DESIGN_KIND_JUNSATSU && city->nGetSecurity() < kSecurityFull)) {
                list[count++] = house->eGetNumber();
            }
        }
    }
    ExecuteZouchiku(list, count, 0);
    return true;
}

// Commits the best candidate, then sifts the rest by what can still be paid, until the list is
// empty. The caller's list is reordered and count ends at 0, so neither can be used afterwards.
// Each round removes the chosen house and the sifting never adds one, so the loop ends after at
// most count rounds.
void CStrategyZouchikuAlgo::ExecuteZouchiku(EHouse* list, int32_t& count, int32_t mostPriority) {
    // Per city number: the level shortfall per kind over its city technologies and the extensions
    // running per kind (grown by each commit of this call).
    int32_t shortfall[kCityNum][kKindNum];
    int32_t running[kCityNum][kKindNum];
    // Everything starts at zero because only cities managed by this district are filled in below;
    // the rest then show no shortfall.
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (int32_t k = 0; k < kKindNum; ++k) {
            shortfall[c][k] = 0;
            running[c][k] = 0;
        }
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        CCity* city = m_pDistrict->pcGetManagingCity(i);
        const int32_t c = city != nullptr ? city->eGetNumber() : -1;
        if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(kCityNum)) {
            continue;
        }
        ECityTech techs[kCityTechNum];
        int32_t techNum = 0;
        int32_t need[kKindNum];
        int32_t shortage[kKindNum];
        GetFusokuShisetsuNumForCityTech(city, techs, techNum, need, shortage, shortfall[c], 0);
        GetZouchikuShisetsuNum(city, running[c]);
    }
    CForce* force = m_pDistrict->pGetForce();
    int32_t keiryakufu = nGetKeiryakufuFusokuLv(force);
    int32_t gihoujo = nGetGihoujoFusokuLv(force);

    while (count > 0) {
        // The marks are set again each round, since a commit raises running and may take away
        // another house's claim. They must be set for the whole list before sorting, as the sort
        // reads them from the shared temporary data.
        for (int32_t i = 0; i < count; ++i) {
            const CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(list[i]));
            CCity* city = house != nullptr ? house->pGetCity() : nullptr;
            const int32_t c = city != nullptr ? city->eGetNumber() : -1;
            const int32_t k = house != nullptr ? house->eGetKind() : -1;
            int32_t typeMark = 0;
            int32_t lackMark = 0;
            if (static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum) &&
                static_cast<uint32_t>(k) < static_cast<uint32_t>(kKindNum)) {
                const int32_t t = city->eGetCityType();
                // Marks a house whose kind fits its city: a market in a commercial city, a field
                // in an agricultural one, and so on. A workshop goes by the city's technologies
                // instead of its type.
                typeMark = (k == HOUSE_DESIGN_KIND_ICHIBA && t == kCityCommercial) || (k == HOUSE_DESIGN_KIND_HATAKE && t == kCityAgricultural) ||
                                   (k == HOUSE_DESIGN_KIND_BOHEIJO && t == kCityLarge) ||
                                   ((k == HOUSE_DESIGN_KIND_JUNSATSU || k == HOUSE_DESIGN_KIND_GAKUSHA) && bNormalOrMedical(*city)) ||
                                   (k == HOUSE_DESIGN_KIND_KOUBOU && bCheckCityTechForHeika(city))
                               ? 1
                               : 0;
                // With a shortfall of 2 and one extension running the mark is 1; after a further
                // commit running is 2 and the other houses of that kind in the city lose it.
                lackMark = shortfall[c][k] > running[c][k] ? 1 : 0;
            }
            sort_func::SetHouseTmpData(list[i], typeMark);
            sort_func::SetHouseTmpData2(list[i], lackMark);
        }
        SortCandidates(list, count, keiryakufu, gihoujo);

        // The sort leaves the best candidate at the end, where it can be removed without moving
        // the others.
        const EHouse choice = list[count - 1];
        // The balance before the commit is read only to sift the candidates left after it.
        const int32_t balance = count > 1 ? m_pDistrict->CalcMoneyIncomeAndExpenditure() : 0;
        SStrategyZouchikuCmdParam param;
        param.eHouse = choice;
        CStrategyZouchikuCmdCtrl::PostProcess(param);

        const CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(choice));
        const CCity* city = house != nullptr ? house->pGetCity() : nullptr;
        const int32_t c = city != nullptr ? city->eGetNumber() : -1;
        const int32_t k = house != nullptr ? house->eGetKind() : -1;
        if (static_cast<uint32_t>(k) < static_cast<uint32_t>(kKindNum)) {
            if (static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum)) {
                // Counts the extension just committed, so the next round sees this city's
                // shortfall as smaller.
                ++running[c][k];
            }
            keiryakufu -= k == HOUSE_DESIGN_KIND_KEIRYAKUFU ? 1 : 0;
            gihoujo -= k == HOUSE_DESIGN_KIND_GAKUSHA ? 1 : 0;
        }
        // Drops the committed house from the end before sifting, so it cannot be chosen again in
        // this call.
        --count;
        RemoveHouseList(list, count, mostPriority, balance);
    }
}

void CStrategyZouchikuAlgo::RemoveHouseList(EHouse* list, int32_t& count, int32_t mostPriority, int32_t balance) {
    // Both later stages pass 0 and so share the priority margin here, even though bDecideNormal
    // starts from a different threshold.
    const int32_t margin = P(mostPriority != 0 ? kParamMostPriorityMargin : kParamPriorityMargin);
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(list[i]));
        if (house != nullptr && bCanPayNextLevel(*house, margin, &balance)) {
            // Closes the gaps in place. kept never passes i, so no unread entry is overwritten,
            // and the order of the remaining houses is preserved.
            list[kept++] = list[i];
        }
    }
    count = kept;
}
