// City military calculations: front line, reinforcement sources, watch cities, real strength and the
// supply-cut test.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"

namespace {

constexpr uint32_t kNearbyNum = 6;
constexpr int32_t kWoundedCountMax = 20'000;
constexpr int32_t kHisakuZetsudou = 6;  // supply cut

const CForce* pcForceOf(const CCity& city) {
    const CForce* force = cGetForceElement()->pcGetForce(city.eGetForce());
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

// Calls f(unit) for every transport unit whose destination is the city.
template <class F>
void ForEachIncomingTransport(const CCity& city, F&& f) {
    const CActionUnitElement* units = cGetActionUnitElement();
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        const CActionUnit* unit = units->pcGetActionUnit(static_cast<EActionUnit>(u));
        if (unit->eGetCommand() == kQuorCmdYusou && unit->nGetTarget() == city.eGetNumber()) {
            f(*unit);
        }
    }
}

}  // namespace

using city_economy::nParam;

void CCity::IsFrontLine(int32_t& enemyNear, int32_t& exposed) const {
    if (cGetDistrictElement()->pcGetDistrict(eGetDistrict()) == nullptr) {
        enemyNear = 0;
        exposed = 0;
        return;
    }
    const CForce* force = pcForceOf(*this);
    if (force == nullptr) {
        return;
    }
    const CCityElement* cities = cGetCityElement();
    bool isExposed = false;
    for (uint32_t i = 0; i < kNearbyNum; ++i) {
        const CCity* near = cities->pcGetCity(eGetNearbyCity(i));
        if (near == nullptr) {
            continue;
        }
        const EForce other = near->eGetForce();
        const CForce* otherForce = cGetForceElement()->pcGetForce(other);
        if (otherForce == nullptr || !otherForce->IsDataValid()) {
            isExposed = true;
            continue;
        }
        if (force->IsEnemy(other)) {
            enemyNear = 1;
            exposed = 1;
            return;
        }
        const int32_t mine = force->eGetNumber();
        if (other != mine && otherForce->nGetAliance(mine) <= nParam(489) &&
            otherForce->nGetNoWarfare(mine) <= nParam(489)) {
            isExposed = true;
        }
    }
    enemyNear = 0;
    exposed = isExposed ? 1 : 0;
}

void CCity::GetYouseiEnableCity(ECity target, int32_t anyAlly, ECity* out, int32_t& count) const {
    const CCity* targetCity = cGetCityElement()->pcGetCity(target);
    if (targetCity == nullptr) {
        return;
    }
    count = 0;
    const EForce mine = eGetForce();
    const CForce* myForce = pcForceOf(*this);
    for (uint32_t i = 0; i < kNearbyNum; ++i) {
        const CCity* near = cGetCityElement()->pcGetCity(targetCity->eGetNearbyCity(i));
        if (near == nullptr || near == this) {
            continue;
        }
        const CForce* nearForce = pcForceOf(*near);
        if (nearForce == nullptr) {
            continue;
        }
        bool counts = nearForce->eGetNumber() == mine;
        if (!counts && mine != -1 && nearForce->nGetAliance(mine) > 0) {
            counts = anyAlly != 0 || (myForce != nullptr && nearForce->eGetMissionClient() == mine &&
                                      nearForce->eGetMissionCity() == target);
        }
        if (counts) {
            if (out != nullptr) {
                out[count] = near->eGetNumber();
            }
            ++count;
        }
    }
}

int32_t CCity::nGetKeikaiCity(ECity* out, ECity exclude) const {
    const CForce* force = pcForceOf(*this);
    if (force == nullptr) {
        return 0;
    }
    int32_t n = 0;
    for (uint32_t i = 0; i < kNearbyNum; ++i) {
        const CCity* near = cGetCityElement()->pcGetCity(eGetNearbyCity(i));
        // Only a neighbour that belongs to a force can be an enemy's city.
        if (near == nullptr || near->eGetNumber() == exclude || pcForceOf(*near) == nullptr ||
            !force->IsEnemy(near->eGetForce())) {
            continue;
        }
        if (out != nullptr) {
            out[n] = near->eGetNumber();
        }
        ++n;
    }
    return n;
}

int32_t CCity::nGetKeikaiCityMaxJissitsuHeiryoku(CCity*& out, ECity exclude) const {
    ECity watch[kNearbyNum];
    const int32_t n = nGetKeikaiCity(watch, exclude);
    int32_t best = 0;
    for (int32_t i = 0; i < n; ++i) {
        CCity* city = cGetCityElement()->pcGetCity(watch[i]);
        const int32_t strength = city->nGetJissitsuHeiryoku();
        if (strength > best) {
            best = strength;
            out = city;
        }
    }
    return best;
}

int32_t CCity::nGetJissitsuHeiryoku() const {
    int32_t total = nGetSoldier() + FuncMin(nGetWoundSoldier(), kWoundedCountMax);
    ForEachIncomingTransport(*this, [&total](const CActionUnit& unit) { total += unit.nGetSoldier(); });
    return total;
}

void CCity::GetJissitsuShoushaTouseki(int32_t& rams, int32_t& catapults) const {
    rams = nGetHeisouNum(static_cast<EHeisou>(0));
    catapults = nGetHeisouNum(static_cast<EHeisou>(1));
    ForEachIncomingTransport(*this, [&rams, &catapults](const CActionUnit& unit) {
        rams += unit.nGetHeisouNum(static_cast<EHeisou>(0));
        catapults += unit.nGetHeisouNum(static_cast<EHeisou>(1));
    });
}

bool CCity::bZetsudouKouka() const {
    const CForce* force = pcForceOf(*this);
    return force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(kHisakuZetsudou));
}

CForeignerGunzei* CCity::pcGetStayForeignerGunzei() const {
    // The foreign army's officer (bits 15..4 of its first word) and the city it stands in (bits
    // 24..18 of its word 11).
    constexpr SRawField kOfficer = RawSignedBits(0, 15, 4);
    constexpr SRawField kStayCity = RawSignedBits(44, 24, 18);
    constexpr uint32_t kForeignerGunzeiNum = 6;
    CForeignerGunzeiElement* armies = cGetForeignerGunzeiElement();
    for (uint32_t g = 0; g < kForeignerGunzeiNum; ++g) {
        CForeignerGunzei* army = armies->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
        if (army == nullptr || army->pGetRecord() == nullptr || !army->IsDataValid()) {
            continue;
        }
        const SForeignerGunzeiSaveData* r = army->pGetRecord();
        if (r->nGet<kOfficer>() != -1 && r->nGet<kStayCity>() == eGetNumber()) {
            return army;
        }
    }
    return nullptr;
}

EForeignerGunzei CCity::eGetStayForeignerGunzei() const {
    const CForeignerGunzei* army = pcGetStayForeignerGunzei();
    if (army == nullptr) {
        return static_cast<EForeignerGunzei>(-1);
    }
    return static_cast<EForeignerGunzei>(army - cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(0)));
}
