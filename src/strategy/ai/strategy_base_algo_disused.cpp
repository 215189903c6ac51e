// The choice of a facility to tear down when a decision wants a new building in a city without a free
// slot: first the facilities of no use any more, else those the importance of the new building lets
// go, ranked by a weighted score of what each still does for its city.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_base_algo.h"

// File-local helpers, named for the library's unity batches.
namespace ai_disused {

// Kinds run 0..7 and index the arrays of SCityNeed and SCityCount directly, so a kind read from a
// house is tested against this bound before it is used as an index.
constexpr int32_t kKindNum = 8;
// Both the size of the tables indexed by city number and the cap on how many entries of the input
// list are read; entries after the fortieth are ignored.
constexpr int32_t kCityNum = 40;
constexpr int32_t kSlotNum = CCity::kHouseSlotMax;
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
constexpr int32_t kPersonMax = 1500;
constexpr int32_t kSecurityFull = CCity::kSecurityMax;
// Skills that let a shrine's officers handle prisoners and a damaged defence.
constexpr ESkill kSkillPrisoners = static_cast<ESkill>(7);
constexpr ESkill kSkillDefence = static_cast<ESkill>(8);

// Tuning parameters: the importance levels that protect each kind, and the thresholds.
enum : int32_t {
    kParamHeikaTech = 877,
    // Gates three things: the front technologies' needs, the keep flags, and in the score the
    // weights for front and city technology needs.
    kParamFrontTech = 881,
    // Gates the city technologies' needs in the second stage only. The first stage respects those
    // needs at every level.
    kParamCityTech = 1150,
    kParamIchiba = 878,
    kParamHatake = 880,
    kParamBoheijo = 874,
    kParamBoheijoKeep = 879,
    kParamKoubou = 891,
    kParamKoubouKeep = 888,
    kParamKeiryakufu = 883,
    kParamKeiryakufuKeep = 889,
    kParamGakusha = 876,
    // Splits the rule for kind 5 in the second stage, and is also the one level at which an idle
    // kind 6 is not offered.
    kParamGakushaNew = 892,
    kParamTansakufu = 893,
    kParamReibyou = 875,
    // A number of facilities, not a level: a city must hold more kind 3 houses than this.
    kParamKoubouMany = 896,
    kParamMeisei = 897,
    kParamSecurity = 894,
    // Consulted for computer districts only; a player's district is judged by its calculated
    // shortage instead.
    kParamGoldEnough = 66,
    kParamFoodEnough = 67,
    // Added to the calculated shortage before the test against zero, so a surplus must reach the
    // margin. With a margin of 100, a shortage of -100 passes and -99 does not.
    kParamGoldMargin = 81,
    kParamFoodMargin = 82,
    kParamRating = 1181,
};

// What each city of the force needs of each kind.
struct SCityNeed {
    // Three groups with one layout, indexed by kind: h for the Heika technology, f for the front
    // one, t for the city technologies. A facility is protected when its need is non-zero and its
    // short value is zero or more; a negative short value lets it go even though the kind is
    // needed.
    int32_t hNeed[kKindNum], hShort[kKindNum], hLevel[kKindNum];
    int32_t fNeed[kKindNum], fShort[kKindNum], fLevel[kKindNum];
    int32_t tNeed[kKindNum], tShort[kKindNum], tLevel[kKindNum];
    // 1 leaves the kind free to go, 0 protects it from the front technology level upwards.
    int32_t keep[kKindNum];
    bool bHeikaTech;
};

// Facility counts of one input city.
struct SCityCount {
    // Counts every house of the kind, including those still being built and those of the kind to
    // be built, so it can exceed the number of candidates.
    int32_t k[kKindNum];
    // Kind 6 houses with a non-zero status and no action unit working from them.
    int32_t k6Idle;
};

int32_t nGameLevel() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }

}  // namespace ai_disused

// Collects candidates, tries the strict first stage, falls back to the second only when the first
// lists nothing, then scores and sorts the list. Returns how many facilities were listed and puts
// the best one in house; disused is 1 only when the first stage supplied the list. A smaller level
// gives the new building a stronger claim, because most protections hold only at or above their
// parameter.
int32_t CStrategyBaseAlgo::nGetDisusedHouse(const ECity* cities, int32_t nCities, EHouseDesignKind kind, int32_t level,
                                            EHouse& house, int32_t& disused, const int32_t* /*a*/,
                                            const int32_t* /*b*/, const int32_t* /*c*/) {
    using namespace ai_disused;
    // Set before any early return, so a result of 0 comes with house -1 and disused 0.
    house = static_cast<EHouse>(-1);
    disused = 0;
    CForce* force = pGetForce();
    if (m_pDistrict == nullptr || force == nullptr || m_pManager == nullptr) {
        return 0;
    }
    // A player's district tears nothing down unless its domestic plan 0 is set. Computer districts
    // skip this test.
    if (m_pDistrict->IsPlayers() && m_pDistrict->IsGetNaiseiPlan(0) == 0) {
        return 0;
    }
    const CStrategyAlgoManager& mgr = *m_pManager;
    auto P = [](int32_t id) { return nAdjustParam(id); };

    // Candidates: every house of the input cities whose kind is not the one to be built. A house
    // still being built is never offered: a run would otherwise tear down what an earlier rule of
    // the same run has just ordered, and pay for both.
    EHouse cand[kCityNum * kSlotNum];
    int32_t candNum = 0;
    for (int32_t i = 0; cities != nullptr && i < nCities && i < kCityNum; ++i) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(cities[i]));
        for (int32_t s = 0; city != nullptr && s < kSlotNum; ++s) {
            const CHouse* h = city->pcGetHouseSlot(s);
            // The first null slot ends the city's list; later slots are not looked at.
            if (h == nullptr) {
                break;
            }
            if (h->eGetKind() != kind && !h->IsBuilding() && candNum < kCityNum * kSlotNum) {
                cand[candNum++] = h->eGetNumber();
            }
        }
    }

    // What the candidates' cities need, read where the force manages them (no other city's need is
    // asked), and the counts of the input cities.
    bool asked[kCityNum] = {};
    for (int32_t i = 0; i < candNum; ++i) {
        const CHouse* h = cGetHouseElement()->pcGetHouse(cand[i]);
        const CCity* city = h != nullptr ? h->pGetCity() : nullptr;
        const int32_t c = city != nullptr ? city->eGetNumber() : -1;
        if (c >= 0 && c < kCityNum) {
            asked[c] = true;
        }
    }
    SCityNeed need[kCityNum];
    SCityCount count[kCityNum] = {};
    // The defaults protect nothing: all needs zero and keep 1. They stay in place for a
    // candidate's city that no managed district of the force holds.
    for (auto& n : need) {
        n = SCityNeed{};
        for (int32_t& k : n.keep) {
            k = 1;
        }
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        for (int32_t i = 0; districts[d] != nullptr && i < districts[d]->nGetManagingCityNum(); ++i) {
            CCity* city = districts[d]->pcGetManagingCity(i);
            const int32_t c = city != nullptr ? city->eGetNumber() : -1;
            if (c < 0 || c >= kCityNum || !asked[c]) {
                continue;
            }
            SCityNeed& n = need[c];
            CCityTech* tech = nullptr;
            GetFusokuShisetsuNumForHeikaCityTech(city, tech, n.hNeed, n.hShort, n.hLevel);
            // Read before the front call below, which is handed the same pointer variable.
            n.bHeikaTech = tech != nullptr;
            // Without a neighbouring city of another force the front needs stay zero, so the front
            // need test cannot protect anything in this city.
            if (bCheckNearbyOtherForce(force, city)) {
                GetFusokuShisetsuNumForFrontCityTech(city, tech, n.fNeed, n.fShort, n.fLevel);
            }
            ECityTech list[CCityTech::kCityTechNum];
            int32_t listNum = 0;
            GetFusokuShisetsuNumForCityTech(city, list, listNum, n.tNeed, n.tShort, n.tLevel, 0);
            ECityTech front[CCityTech::kCityTechNum];
            int32_t frontNum = 0;
            nGatherFrontCityTech(city, front, frontNum);
            int32_t enabledNum = 0;
            // Compacts the array in place to the enabled technologies. The write index never
            // passes the read index, so no unread entry is overwritten.
            for (int32_t j = 0; j < FuncMinMax(0, frontNum, CCityTech::kCityTechNum); ++j) {
                if (city->IsCityTechEnabled(front[j])) {
                    front[enabledNum++] = front[j];
                }
            }
            // With no enabled front technology the loop does not run and keep stays 1 for all
            // kinds.
            for (int32_t k = 0; enabledNum > 0 && k < kKindNum; ++k) {
                n.keep[k] = bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(k), front, enabledNum) ? 1 : 0;
            }
        }
    }
    for (int32_t i = 0; cities != nullptr && i < nCities && i < kCityNum; ++i) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(cities[i]));
        if (city == nullptr || static_cast<uint32_t>(cities[i]) >= static_cast<uint32_t>(kCityNum)) {
            continue;
        }
        SCityCount& n = count[cities[i]];
        // Starting again from zero keeps the counts right when the input names the same city
        // twice.
        n = SCityCount{};
        for (int32_t s = 0; s < kSlotNum; ++s) {
            const CHouse* h = city->pcGetHouseSlot(s);
            if (h == nullptr) {
                break;
            }
            const int32_t k = h->eGetKind();
            if (k >= 0 && k < kKindNum) {
                ++n.k[k];
                if (k == 6 && h->nGetStatus() != 0 && h->eGetWorkActionUnit() == -1) {
                    ++n.k6Idle;
                }
            }
        }
    }

    // Worked out once for the force and handed to each bCheckGijutsusyoFuyou call. A single
    // technology below its maximum turns it to 0, and it stays 0.
    int32_t allMaxed = 1;
    for (int32_t t = 0; t < kTechnologyNum; ++t) {
        allMaxed = allMaxed != 0 && force->nGetTechnologyLevelBase(t) >= force->nGetMaxTechnologyLevel(t) ? 1 : 0;
    }
    ECity kenkyuu[kCityNum];
    int32_t kenNum = 0;
    GetKenkyuuKouhoCity(kenkyuu, kenNum);
    auto isKenkyuuCity = [&](int32_t c) {
        for (int32_t i = 0; i < kenNum; ++i) {
            if (kenkyuu[i] == c) {
                return true;
            }
        }
        return false;
    };
    const int32_t meisei = force->CalcMeisei();
    // A defence of -1 counts as full, so such a city does not hold on to its kind 7 house on that
    // ground.
    auto defenceFull = [](const CCity& city) {
        const int32_t def = city.nCalcDefense();
        return def == -1 || def >= city.nCalcMaxDefense();
    };

    EHouse list[kCityNum * kSlotNum];
    int32_t listNum = 0;

    // First stage: facilities of no use any more.
    for (int32_t i = 0; i < candNum; ++i) {
        const CHouse* h = cGetHouseElement()->pcGetHouse(cand[i]);
        CCity* city = h != nullptr ? h->pGetCity() : nullptr;
        const int32_t k = h != nullptr ? h->eGetKind() : -1;
        if (city == nullptr || k < 0 || k >= kKindNum) {
            continue;
        }
        const ECity c = city->eGetNumber();
        const SCityNeed& n = need[c];
        const SCityCount& cnt = count[c];
        // Applies at every level, unlike the matching test of the second stage.
        if (n.tNeed[k] != 0 && n.tShort[k] >= 0) {
            continue;
        }
        const int32_t t = city->eGetCityType();
        const int32_t sec = city->nGetSecurity();
        bool bDisused = false;
        // Kinds 0, 1 and 2 have no case here, so they can be offered only by the second stage.
        switch (k) {
        case 3:
            bDisused = !mgr.bIsZensenCity(c) && !mgr.bIsShadowStriker(c) && !n.bHeikaTech &&
                       (t == 0 || t == 1 || t == 2 || cnt.k[3] > P(kParamKoubouMany));
            break;
        case 4:
            bDisused = !mgr.bIsZensenCity(c) && nGetHisakuPRecoverYochi(force) < 0;
            break;
        case 5:
            bDisused = !h->IsWorking() && bCheckGijutsusyoFuyou(force, city, &allMaxed);
            break;
        case 6:
            // The count is not reduced as houses are listed, so with two of them both candidates
            // enter the list. Only one house is returned per call.
            bDisused = cnt.k[6] > 1;
            break;
        case 7:
            // Fame, no prisoners and full defence are all required. After that, full security
            // releases even a single house, while security between the parameter and full needs at
            // least two.
            bDisused = meisei >= P(kParamMeisei) && city->nGetStayerNum(CCity::STAYERS_HORYO) == 0 &&
                       defenceFull(*city) &&
                       ((sec >= kSecurityFull && cnt.k[7] >= 1) ||
                        (P(kParamSecurity) <= sec && sec < kSecurityFull && cnt.k[7] >= 2));
            break;
        default:
            break;
        }
        if (bDisused) {
            list[listNum++] = cand[i];
        }
    }

    if (listNum > 0) {
        disused = 1;
    } else {
        // Second stage: facilities the importance of the new building lets go.
        bool goldDone = false, foodDone = false, soldierDone = false;
        int32_t goldShortage = 0, foodShortage = 0, soldierShortage = 0;
        // These three helpers calculate a district shortage on first use and remember it, so all
        // candidates share one calculation and none is made when the cheaper tests decide first.
        auto gold = [&] {
            if (!goldDone) {
                goldShortage = m_pDistrict->nCalcGoldShortage(nullptr);
                goldDone = true;
            }
            return goldShortage;
        };
        auto food = [&] {
            if (!foodDone) {
                foodShortage = m_pDistrict->nCalcFoodShortage(nullptr);
                foodDone = true;
            }
            return foodShortage;
        };
        auto soldier = [&] {
            if (!soldierDone) {
                soldierShortage = m_pDistrict->nCalcSoldierShortage();
                soldierDone = true;
            }
            return soldierShortage;
        };
        bool keepTwo = false;
        bool keepTwoDone = false;
        auto keepTwoOffices = [&] {
            if (!keepTwoDone) {
                // On the lowest game level the rating is not asked and one kind 2 house is enough
                // to keep.
                keepTwo = nGameLevel() > 0 && ai_rating::bRatingAtLeast(force->eGetNumber(), P(kParamRating));
                keepTwoDone = true;
            }
            return keepTwo;
        };
        for (int32_t i = 0; i < candNum; ++i) {
            const CHouse* h = cGetHouseElement()->pcGetHouse(cand[i]);
            CCity* city = h != nullptr ? h->pGetCity() : nullptr;
            const int32_t k = h != nullptr ? h->eGetKind() : -1;
            if (city == nullptr || k < 0 || k >= kKindNum) {
                continue;
            }
            const ECity c = city->eGetNumber();
            const SCityNeed& n = need[c];
            const SCityCount& cnt = count[c];
            // Any one of the four protections drops the candidate before its kind is looked at.
            // Each holds only from its own level upwards, so a small enough level removes them
            // all.
            if ((level >= P(kParamHeikaTech) && n.hNeed[k] != 0 && n.hShort[k] >= 0) ||
                (level >= P(kParamFrontTech) && n.fNeed[k] != 0 && n.fShort[k] >= 0) ||
                (level >= P(kParamCityTech) && n.tNeed[k] != 0 && n.tShort[k] >= 0) ||
                (level >= P(kParamFrontTech) && n.keep[k] == 0)) {
                continue;
            }
            const bool zensen = mgr.bIsZensenCity(c);
            const bool shadow = mgr.bIsShadowStriker(c);
            const int32_t sec = city->nGetSecurity();
            bool bListed = false;
            switch (k) {
            case 0:
                bListed = level < P(kParamIchiba) ||
                          (!m_pDistrict->IsPlayers() && m_pDistrict->nGetGold() >= P(kParamGoldEnough)) ||
                          gold() + P(kParamGoldMargin) <= 0;
                break;
            case 1: {
                // When the new building is of kind 2, its effect on food is added to the shortage
                // first, so a field goes only if the surplus covers that as well.
                const int32_t extra = kind == 2 ? nCalcBoheijoEffectToFood() : 0;
                bListed = level < P(kParamHatake) || food() + P(kParamFoodMargin) + extra <= 0;
                break;
            }
            case 2: {
                if (level >= P(kParamBoheijo) && (mgr.bIsJissitsuZensenCity(c) || shadow)) {
                    // The city must hold more than the number to keep: with two to keep, a count
                    // of 2 stays and a count of 3 may lose one. The break leaves the switch with
                    // the house unlisted.
                    if (keepTwoOffices() ? cnt.k[2] <= 2 : cnt.k[2] <= 1) {
                        break;
                    }
                }
                // One month's food for all the force's soldiers. Multiplying before dividing keeps
                // the fraction: 250 soldiers at a rate of 3 per hundred give 7, not 6.
                const int32_t eat =
                    force->CalcTotalAllSoldier() * nGetEatFoodOneMonthPerHundred(force->eGetNumber(), 0, 0) / 100;
                bListed = level < P(kParamBoheijoKeep) || soldier() < 0 ||
                          m_pDistrict->nGetFood() < FuncMin(P(kParamFoodEnough), eat) || food() > 0;
                break;
            }
            case 3:
                if (level >= P(kParamKoubou) && cnt.k[3] <= 1 && (zensen || shadow || n.bHeikaTech)) {
                    break;
                }
                bListed = level < P(kParamKoubouKeep) || cnt.k[3] > P(kParamKoubouMany);
                break;
            case 4:
                // Officers with either strategist skill are set against the houses. Three houses
                // and two officers leave 1, so the house stays; four houses leave 2 and the test
                // below decides.
                if (level >= P(kParamKeiryakufu) && mgr.bIsJissitsuZensenCity(c) &&
                    cnt.k[4] - nGetGunshiOrKibouEnableOrderPersonNum(city) <= 1) {
                    break;
                }
                bListed = level < P(kParamKeiryakufuKeep) || nGetHisakuPRecoverYochi(force) < 0;
                break;
            case 5:
                if (h->IsWorking() || (level >= P(kParamGakusha) && zensen && cnt.k[5] <= 2)) {
                    break;
                }
                // Both branches accept two or more cities from GetKenkyuuKouhoCity; below the
                // parameter, a house that bCheckGijutsusyoFuyou finds unneeded is accepted too.
                bListed = level >= P(kParamGakushaNew) ? kenNum >= 2
                                                       : kenNum >= 2 || bCheckGijutsusyoFuyou(force, city, &allMaxed);
                break;
            case 6:
                if (level <= P(kParamTansakufu)) {
                    bListed = true;
                } else if (cnt.k6Idle != 0) {
                    bListed = level != P(kParamGakushaNew);
                }
                break;
            case 7: {
                if (level < P(kParamReibyou)) {
                    bListed = true;
                    break;
                }
                if (sec < P(kParamSecurity)) {
                    break;
                }
                // From here on the house is the city's only one of its kind, and goes only if
                // officers can take over its work and security is exactly full.
                if (cnt.k[7] > 1) {
                    bListed = true;
                    break;
                }
                EPerson persons[kPersonMax];
                int32_t personNum = 0;
                quorfunc::GetEnableOrderPersonArray(city, persons, personNum, 0, 0, 0);
                // The clamp keeps the skill searches below inside the array.
                personNum = FuncMinMax(0, personNum, kPersonMax);
                if (city->nGetStayerNum(CCity::STAYERS_HORYO) > 0 &&
                    !bIsAnyPersonHasSkill(persons, personNum, kSkillPrisoners)) {
                    break;
                }
                const int32_t def = city->nCalcDefense();
                if (def != -1 && def < city->nCalcMaxDefense() && !bIsAnyPersonHasSkill(persons, personNum, kSkillDefence)) {
                    break;
                }
                bListed = sec == kSecurityFull;
                break;
            }
            default:
                break;
            }
            if (bListed) {
                list[listNum++] = cand[i];
            }
        }
        if (listNum == 0) {
            return 0;
        }
    }

    // Score: each weight is added unless its condition holds.
    for (int32_t i = 0; i < listNum; ++i) {
        // Both stages list a house only after testing its record, its city and its kind, so those
        // tests are not repeated here.
        const CHouse* h = cGetHouseElement()->pcGetHouse(list[i]);
        const CCity* city = h->pGetCity();
        const int32_t k = h->eGetKind();
        const ECity c = city->eGetNumber();
        const SCityNeed& n = need[c];
        const int32_t t = city->eGetCityType();
        const bool t45 = t == 4 || t == 5;
        struct SWeight {
            int32_t nWeight;
            bool bWithheld;
        };
        // A withheld weight lowers the score and so shelters the house. Example: at a level above
        // every parameter, in a city of type 4 with no front or research role, kind 3 loses 16,
        // kind 7 loses 8, kind 4 loses 4 and kind 5 loses 2, so kind 5 is offered first. All
        // weights together come to 268,442,494, which fits the 32-bit score.
        const SWeight weights[] = {
            {134'217'728, level < P(kParamIchiba) && k == 0},
            {67'108'864, level < P(kParamTansakufu) && k == 6},
            {33'554'432, level < P(kParamGakushaNew) && k == 5},
            {16'777'216, level < P(kParamHatake) && k == 1},
            {8'388'608, level < P(kParamKoubou) && k == 3},
            {4'194'304, level < P(kParamReibyou) && k == 7},
            {2'097'152, level < P(kParamGakusha) && k == 5},
            {1'048'576, level < P(kParamHeikaTech) && n.hNeed[k] != 0},
            {524'288, level < P(kParamFrontTech) && n.fNeed[k] != 0},
            {262'144, level < P(kParamFrontTech) && n.tNeed[k] != 0},
            {131'072, level < P(kParamBoheijoKeep) && k == 2},
            {65'536, level < P(kParamKeiryakufu) && k == 4},
            {32'768, level < P(kParamKoubouKeep) && k == 3},
            {16'384, level < P(kParamKeiryakufuKeep) && k == 4},
            {16'384, isKenkyuuCity(c) && k == 5},
            {4'096, k == 0 && t == 2},
            {2'048, k == 1 && t == 1},
            {256, k == 2 && !mgr.bIsJissitsuZensenCity(c)},
            {256, k == 2 && !mgr.bIsShadowStriker(c)},
            {256, k == 2 && t == 0},
            {64, k == 3 && mgr.bIsZensenCity(c)},
            {32, k == 3 && mgr.bIsZensenNearbyCity(c)},
            {16, k == 3 && t45},
            {8, k == 7 && t45},
            {4, k == 4 && t45},
            {2, k == 5 && t45},
        };
        int32_t score = 0;
        for (const SWeight& w : weights) {
            score += w.bWithheld ? 0 : w.nWeight;
        }
        // The sort reads the score from the house's temporary data, so every listed house must
        // have it set before the sort runs.
        sort_func::SetHouseTmpData(list[i], score);
    }
    static constexpr E_HOUSESORT kKeys[] = {HOUSESORT_TMP_DATA, HOUSESORT_LEVEL, HOUSESORT_NUMBER};
    // Only the score is not ascending: the highest comes first, and ties go to the lower level,
    // then to the lower house number, which makes the choice repeatable.
    static constexpr int32_t kAscending[] = {0, 1, 1};
    sort_func::bHouseSort(list, static_cast<uint32_t>(listNum), kKeys, kAscending, 3, static_cast<EHouse>(-1));
    house = list[0];
    return listNum;
}
