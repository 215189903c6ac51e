// The strategy AI manager's picture of the realm for the force being run: front lines, second-line
// cities that back them, alert cities and the strength facing them, arms on their way, the
// technique-facility level, the gold pending requests to foreign tribes will cost, and the city
// technologies worth taking near the front.
#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_city_tech_held.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace {

// The designs whose base construction costs the decisions read, in the order of m_anDesignCost.
constexpr int32_t kaCostDesign[CStrategyAlgoManager::kDesignCostNum] = {0, 1, 10, 20, 35, 30};
// The facility kind of the technique facilities.
constexpr int32_t kGihouHouseKind = 5;
// Siege arms a production unit can add to a city's tally: rams (0) and catapults (1).
constexpr int32_t kSiegeArmNum = 2;
// The requests to foreign tribes (diplomacy purposes 8 to 11).
constexpr int32_t kFirstRequestPurpose = 8;
constexpr int32_t kLastRequestPurpose = 11;
// City technologies 35 and 36 answer a strong neighbour; their thresholds are parameters 901 and 900
// plus this.
constexpr int32_t kThreatTechA = 35;
constexpr int32_t kThreatTechB = 36;
constexpr int32_t kThreatBase = 50000;
// The city-technology kind a force on the defensive lists, and the technologies any other force lists.
constexpr int32_t kDefenseTechKind = 3;
constexpr int32_t kaOffenseTech[] = {3, 28, 29, 32, 34};

bool bIsCityNumber(int32_t n) { return static_cast<uint32_t>(n) < static_cast<uint32_t>(CStrategyAlgoManager::kTableNum); }

// The existing force of a city; null for a city without one.
const CForce* pcForceOfCity(const CCity& city) { return realm_lookup::pcValidForce(city.eGetForce()); }

// Every city's record and owner, read once for a refresh that asks each city's owner for the city
// and again for each of its neighbours: nothing in the refresh changes who owns what.
struct SCityOwner {
    const CCity* pCity = nullptr;    // null for a number outside the table or an unbound record
    EForce eForce = static_cast<EForce>(-1);
    const CForce* pForce = nullptr;  // the existing force, else null
};

class CCityOwners {
public:
    CCityOwners() {
        for (int32_t c = 0; c < CStrategyAlgoManager::kTableNum; ++c) {
            SCityOwner& o = m_aOwner[c];
            o.pCity = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            if (o.pCity != nullptr) {
                o.eForce = o.pCity->eGetForce();
                o.pForce = realm_lookup::pcValidForce(o.eForce);
            }
        }
    }
    const SCityOwner& operator[](int32_t c) const { return bIsCityNumber(c) ? m_aOwner[c] : m_None; }

private:
    SCityOwner m_aOwner[CStrategyAlgoManager::kTableNum];
    SCityOwner m_None;
};

}  // namespace

void CStrategyAlgoManager::ClearTempData() {
    std::fill(std::begin(m_anZensen), std::end(m_anZensen), 0);
    std::fill(std::begin(m_anJissitsuZensen), std::end(m_anJissitsuZensen), 0);
    std::fill(std::begin(m_anZensenNearby), std::end(m_anZensenNearby), 0);
    std::fill(std::begin(m_anJissitsuZensenNearby), std::end(m_anJissitsuZensenNearby), 0);
    std::fill(std::begin(m_anShadowStriker), std::end(m_anShadowStriker), 0);
    std::fill(std::begin(m_anKeikai), std::end(m_anKeikai), 0);
    std::fill(std::begin(m_anKeikaiCount), std::end(m_anKeikaiCount), 0);
    std::fill(std::begin(m_anMaxKeikaiSoldier), std::end(m_anMaxKeikaiSoldier), 0);
    std::fill(std::begin(m_anMaxKeikaiJissitsu), std::end(m_anMaxKeikaiJissitsu), 0);
    std::fill(std::begin(m_anMaxSecondKeikaiJissitsu), std::end(m_anMaxSecondKeikaiJissitsu), 0);
    std::fill(std::begin(m_anTotalZensenSoldier), std::end(m_anTotalZensenSoldier), 0);
    std::fill(std::begin(m_anTotalKeikaiSoldier), std::end(m_anTotalKeikaiSoldier), 0);
    for (auto& row : m_aanJissitsuHeisou) {
        std::fill(std::begin(row), std::end(row), 0);
    }
    m_nGihouHouseLevel = 0;
    m_nTalentSearch = 0;
    for (int32_t i = 0; i < kDesignCostNum; ++i) {
        const CHouseDesign* design =
            pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kaCostDesign[i])));
        m_anDesignCost[i] = design != nullptr ? design->nGetKensetsuCostBase() : 0;
    }
}

void CStrategyAlgoManager::UpdateEveryDistrictTempData(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    ClearTempData();
    const EForce own = force->eGetNumber();
    // How many front-line cities of its own force neighbour each city.
    int32_t frontNeighbours[kTableNum] = {};
    // Every city's de-facto strength, read below for each hostile neighbour.
    static_assert(kTableNum == CCity::kCityNum);
    int32_t strengths[kTableNum];
    CCity::GetEveryJissitsuHeiryoku(strengths);

    const CCityOwners owners;

    // Every city's front state first: the lone-front test below reads the neighbours' entries.
    for (int32_t c = 0; c < kTableNum; ++c) {
        const CCity* city = owners[c].pCity;
        if (city == nullptr) {
            continue;
        }
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        city->IsFrontLine(enemyNear, exposed);
        m_anZensen[c] = enemyNear != 0 ? 1 : 0;
        m_anJissitsuZensen[c] = exposed != 0 ? 1 : 0;
    }

    for (int32_t c = 0; c < kTableNum; ++c) {
        const CCity* city = owners[c].pCity;
        if (city == nullptr) {
            continue;
        }
        const EForce cityForce = owners[c].eForce;
        const CForce* forceRecord = owners[c].pForce;
        const bool zensen = m_anZensen[c] != 0;
        const bool jissitsu = m_anJissitsuZensen[c] != 0;
        const bool mine = forceRecord != nullptr && cityForce == own;

        // A front-line city none of whose own neighbours is on the de-facto front stands alone.
        bool lone = zensen;
        for (int32_t slot = 0; lone && slot < CCity::kNearbyNum; ++slot) {
            const int32_t n = city->eGetNearbyCity(static_cast<uint32_t>(slot));
            if (owners[n].pCity != nullptr && owners[n].eForce == cityForce && m_anJissitsuZensen[n] != 0) {
                lone = false;
            }
        }

        for (int32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
            const int32_t n = city->eGetNearbyCity(static_cast<uint32_t>(slot));
            const CCity* near = owners[n].pCity;
            if (near == nullptr) {
                continue;
            }
            const EForce nearForce = owners[n].eForce;
            const bool sameForce = forceRecord != nullptr && nearForce == cityForce;
            if (lone && sameForce) {
                m_anShadowStriker[n] = 1;
            }
            if (zensen && sameForce) {
                ++frontNeighbours[n];
                if (mine) {
                    m_anZensenNearby[n] = 1;
                }
            }
            if (jissitsu && mine && sameForce) {
                m_anJissitsuZensenNearby[n] = 1;
            }
            // Only a neighbour that belongs to a force can be a de-facto enemy's city.
            if (forceRecord != nullptr && owners[n].pForce != nullptr &&
                forceRecord->IsJissitsuEnemy(nearForce)) {
                m_anKeikai[c] = 1;
                ++m_anKeikaiCount[c];
                m_anMaxKeikaiSoldier[c] = std::max(m_anMaxKeikaiSoldier[c], near->nGetSoldier());
                const int32_t strength = strengths[n];
                if (strength > m_anMaxKeikaiJissitsu[c]) {
                    m_anMaxSecondKeikaiJissitsu[c] = m_anMaxKeikaiJissitsu[c];
                    m_anMaxKeikaiJissitsu[c] = strength;
                } else if (strength > m_anMaxSecondKeikaiJissitsu[c]) {
                    m_anMaxSecondKeikaiJissitsu[c] = strength;
                }
            }
        }

        if (mine) {
            AddGihouHouseLevel(*city);
            AddStayersJissitsuHeisou(*city, own);
        }
    }

    for (int32_t c = 0; c < kTableNum; ++c) {
        const CCity* city = owners[c].pCity;
        if (city == nullptr || owners[c].pForce == nullptr) {
            continue;
        }
        const EForce f = owners[c].eForce;
        if (m_anZensen[c] != 0) {
            m_anTotalZensenSoldier[f] += city->nGetSoldier();
        }
        if (m_anKeikai[c] != 0) {
            m_anTotalKeikaiSoldier[f] += city->nGetSoldier();
        }
        if (frontNeighbours[c] == 1) {
            m_anShadowStriker[c] = 1;
        }
        if (m_anJissitsuZensen[c] != 0) {
            m_anShadowStriker[c] = 0;
        }
    }

    UpdateYoukyuuGoldSum(force);
    UpdateFrontCitytech(force);
}

void CStrategyAlgoManager::AddGihouHouseLevel(const CCity& city) {
    const int32_t slots = std::min(city.nGetHouseSlotNum(), static_cast<int32_t>(CCity::kHouseSlotMax));
    for (int32_t k = 0; k < slots; ++k) {
        const CHouse* house = city.pcGetHouseSlot(k);
        if (house != nullptr && house->eGetKind() == kGihouHouseKind && !house->IsBuilding()) {
            m_nGihouHouseLevel += house->nGetDesignLevel();
        }
    }
}

void CStrategyAlgoManager::AddStayersJissitsuHeisou(const CCity& city, EForce own) {
    const int32_t c = city.eGetNumber();
    if (!bIsCityNumber(c)) {
        return;
    }
    // Counted per officer: a unit with two officers staying here counts twice.
    for (int32_t i = 0; i < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
        const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i);
        const CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
        if (unit == nullptr) {
            continue;
        }
        if (unit->eGetCommand() == kQuorCmdYusou) {
            const int32_t dest = unit->nGetTarget();
            const CCity* destCity = bIsCityNumber(dest) ? realm_lookup::pcBoundCity(static_cast<ECity>(dest)) : nullptr;
            if (destCity != nullptr && destCity->eGetForce() == own) {
                for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
                    m_aanJissitsuHeisou[dest][arm] += unit->nGetHeisouNum(static_cast<EHeisou>(arm));
                }
            }
        } else if (unit->eGetCommand() == kQuorCmdSeizou) {
            const int32_t arm = unit->nGetTarget();
            if (static_cast<uint32_t>(arm) < static_cast<uint32_t>(kSiegeArmNum)) {
                m_aanJissitsuHeisou[c][arm] += 1;
            }
        }
    }
}

void CStrategyAlgoManager::UpdateYoukyuuGoldSum(const CForce* force) {
    m_nYoukyuuGoldSum = 0;
    if (force == nullptr) {
        return;
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; districts != nullptr && d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t i = 0; district != nullptr && i < district->nGetManagingCityNum(); ++i) {
            const CCity* city = district->pcGetManagingCity(i);
            for (int32_t s = 0; city != nullptr && s < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++s) {
                const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, s);
                const CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
                if (unit == nullptr || unit->eGetCommand() != kQuorCmdGaikou) {
                    continue;
                }
                const EGaikouPurpose purpose = unit->eGetGaikouPurpose();
                if (purpose >= kFirstRequestPurpose && purpose <= kLastRequestPurpose) {
                    m_nYoukyuuGoldSum += foreigner_util::nCalcRequestGold(purpose, unit->eGetTargetForeignerForce(),
                                                                          unit->eGetPerson(0), nullptr);
                }
            }
        }
    }
}

void CStrategyAlgoManager::UpdateFrontCitytech(const CForce* force) {
    for (int32_t c = 0; c < kTableNum; ++c) {
        std::fill(std::begin(m_aaeFrontCityTech[c]), std::end(m_aaeFrontCityTech[c]), static_cast<ECityTech>(-1));
        m_anFrontCityTechCount[c] = 0;
    }
    if (force == nullptr) {
        return;
    }
    ECity cities[kTableNum];
    const int32_t cityNum = std::clamp(quorfunc::GatherForceManagingCity(force->eGetNumber(), cities), 0,
                                       static_cast<int32_t>(kTableNum));

    // The strongest force owning a city next to one of the force's cities (each force once, the force
    // itself included); the first found wins a tie, and a force without soldiers never counts.
    const CForce* strongest = nullptr;
    int32_t strongestSoldiers = 0;
    bool seen[kTableNum] = {};
    for (int32_t i = 0; i < cityNum; ++i) {
        const CCity* city = realm_lookup::pcBoundCity(cities[i]);
        for (int32_t slot = 0; city != nullptr && slot < CCity::kNearbyNum; ++slot) {
            const CCity* near = realm_lookup::pcBoundCity(city->eGetNearbyCity(static_cast<uint32_t>(slot)));
            const CForce* nearForce = near != nullptr ? pcForceOfCity(*near) : nullptr;
            if (nearForce == nullptr || !bIsCityNumber(near->eGetForce()) || seen[near->eGetForce()]) {
                continue;
            }
            seen[near->eGetForce()] = true;
            const int32_t soldiers = nearForce->CalcTotalAllSoldier();
            if (soldiers > strongestSoldiers) {
                strongest = nearForce;
                strongestSoldiers = soldiers;
            }
        }
    }
    int32_t frontNum = 0;
    if (strongest != nullptr) {
        for (int32_t i = 0; i < cityNum; ++i) {
            frontNum += bIsZensenCity(cities[i]) ? 1 : 0;
        }
    }
    const int32_t perFront = strongestSoldiers / std::max(frontNum, 1);
    const bool defensive = force->bIsDefense();

    for (int32_t i = 0; i < cityNum; ++i) {
        const int32_t c = cities[i];
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr || !bIsCityNumber(c)) {
            continue;
        }
        const CHeldCityTech held(*city);
        for (int32_t t = 0; t < kCityTechNum; ++t) {
            const ECityTech tech = static_cast<ECityTech>(t);
            if (!held.bHolds(t)) {
                continue;
            }
            const CCityTech* record = pcBound(cGetCityTechElement()->pcGetCityTech(tech));
            if (record == nullptr || !record->IsDataValid()) {
                continue;
            }
            bool threat = false;
            if (strongest != nullptr && (t == kThreatTechA || t == kThreatTechB)) {
                threat = perFront > nAdjustParam(t == kThreatTechA ? 901 : 900) + kThreatBase;
            }
            bool listed = threat;
            if (defensive) {
                listed = listed || record->nGetType() == kDefenseTechKind;
            } else {
                listed = listed || std::find(std::begin(kaOffenseTech), std::end(kaOffenseTech), t) != std::end(kaOffenseTech);
            }
            if (listed) {
                m_aaeFrontCityTech[c][m_anFrontCityTechCount[c]++] = tech;
            }
        }
    }
}

void CStrategyAlgoManager::UpdateJissitsuHeisou(const CActionUnit* unit, int32_t add) {
    if (unit == nullptr) {
        return;
    }
    const int32_t d = add != 0 ? 1 : -1;
    if (unit->eGetCommand() == kQuorCmdYusou) {
        const int32_t dest = unit->nGetTarget();
        if (bIsCityNumber(dest)) {
            for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
                m_aanJissitsuHeisou[dest][arm] += d * unit->nGetHeisouNum(static_cast<EHeisou>(arm));
            }
        }
    } else if (unit->eGetCommand() == kQuorCmdSeizou) {
        const int32_t c = unit->eGetCity();
        const int32_t arm = unit->nGetTarget();
        if (bIsCityNumber(c) && static_cast<uint32_t>(arm) < static_cast<uint32_t>(kSiegeArmNum)) {
            m_aanJissitsuHeisou[c][arm] += d;
        }
    }
}
