// Foreign forces: friendship, names, the managed foreign-district list and its sums, envoy travel
// time and the attack-request test.
#include "gamedata/foreigner_force.h"

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/kingdom.h"
#include "rules/city_util.h"
#include "rules/foreigner_util.h"

namespace {

constexpr int32_t kHisakuFriendship = 7;            // every force's friendship toward the running force reads 100
constexpr int32_t kParamAttackRequestCounter = 1020;  // the highest tribe counter that still takes a request

// The home city of each foreign force by its number, where envoys travel while it has no army out.
constexpr int32_t kHomeCity[] = {-1, 39, 0, 5, 22, 17};
// Counted from the initializer, here 6, so the bounds test in nCalcGaikouMoveTerm follows the
// array when a home is added.
constexpr uint32_t kHomeCityNum = sizeof(kHomeCity) / sizeof(kHomeCity[0]);

const SKingdomSaveData* pKingdomOf(const CForeignerForce& force) {
    const CKingdom* kingdom = cGetKingdomElement()->pcGetKingdom(force.eGetKingdom());
    return kingdom != nullptr ? kingdom->pGetRecord() : nullptr;
}

}  // namespace

int32_t CForeignerForce::nGetFriendship(int32_t f) const {
    const CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
    if (force == nullptr) {
        return 0;
    }
    // The override applies only to this reading: the record keeps its own value, which is returned
    // again once the force's active plan is a different one.
    if (force->IsDataValid() && force->eGetHisakuActive() == kHisakuFriendship) {
        return 100;
    }
    return m_pRecord->nGetAt<S::kFriendship>(static_cast<uint32_t>(f));
}

const char* CForeignerForce::strGetName() const {
    const SKingdomSaveData* kingdom = pKingdomOf(*this);
    return kingdom != nullptr ? strGetRecordText(kingdom->pbyGet<SKingdomSaveData::kName>(), SKingdomSaveData::kName.uiLength)
                              : "";
}

const char* CForeignerForce::strGetRuby() const {
    const SKingdomSaveData* kingdom = pKingdomOf(*this);
    return kingdom != nullptr ? strGetRecordText(kingdom->pbyGet<SKingdomSaveData::kRuby>(), SKingdomSaveData::kRuby.uiLength)
                              : "";
}

void CForeignerForce::AddManagingDistricts(EForeignerDistrict d) {
    // A district added twice would count twice in the gold, food and officer sums.
    // RecreateManagingDistricts avoids this by emptying the list and visiting each number once.
    m_Districts.bAppend(cGetForeignerDistrictElement()->pcGetForeignerDistrict(d));
    KeepSovDistTop();
}

void CForeignerForce::RemoveManagingDistricts(EForeignerDistrict d) {
    m_Districts.bRemove(cGetForeignerDistrictElement()->pcGetForeignerDistrict(d));
    KeepSovDistTop();
}

// Works by a swap, so the order of the other districts is not kept: with the sovereign's district
// S last, A, B, S becomes S, B, A. When no listed ruler is the sovereign, the order stays as it
// is.
void CForeignerForce::KeepSovDistTop() {
    const EPerson sovereign = eGetSovereign();
    CForeignerDistrict* const* list = m_Districts.pGetArray();
    for (int32_t i = 0; i < kManagingDistrictMax && list[i] != nullptr; ++i) {
        if (list[i]->eGetRuler() == sovereign) {
            m_Districts.Swap(0, i);
            return;
        }
    }
}

void CForeignerForce::RecreateManagingDistricts() {
    // Old entries must go first, since the adds below do not look for doubles.
    ResetAllManagingDistricts();
    const EForeignerForce self = eGetNumber();
    for (uint32_t d = 0; d < CForeignerDistrictElement::kCapacity; ++d) {
        const CForeignerDistrict* district = cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(d));
        // The validity test keeps out empty districts, whose force field is -1, even if this
        // force's own number reads -1.
        if (district != nullptr && district->IsDataValid() && district->eGetForeignerForce() == self) {
            // Each add may move the sovereign's district to the front, so ascending order can be
            // broken: districts 1, 3 and 4 with the sovereign in 4 end up as 4, 3, 1.
            AddManagingDistricts(static_cast<EForeignerDistrict>(d));
        }
    }
}

EForeignerDistrict CForeignerForce::eGetSovereignDistrict() const {
    const EPerson sovereign = eGetSovereign();
    // Searches the list instead of relying on the first entry, because SetSovereign and a
    // district's SetRuler do not reorder it.
    for (int32_t i = 0; const CForeignerDistrict* district = m_Districts.pGet(i); ++i) {
        if (district->eGetRuler() == sovereign) {
            return district->eGetNumber();
        }
    }
    return static_cast<EForeignerDistrict>(-1);
}

int32_t CForeignerForce::nGetGoldTotal() const {
    int32_t total = 0;
    // Ends at the null that pGet gives past the count. With amounts stored by SetGold, four
    // districts reach at most 40,000,000, well within 32 bits.
    for (int32_t i = 0; const CForeignerDistrict* district = m_Districts.pGet(i); ++i) {
        total += district->nGetGold();
    }
    return total;
}

int32_t CForeignerForce::nGetFoodTotal() const {
    int32_t total = 0;
    for (int32_t i = 0; const CForeignerDistrict* district = m_Districts.pGet(i); ++i) {
        total += district->nGetFood();
    }
    return total;
}

int32_t CForeignerForce::CalcTotalPersonNum() const {
    int32_t total = 0;
    for (int32_t i = 0; const CForeignerDistrict* district = m_Districts.pGet(i); ++i) {
        // Each district in turn sums the stayers of its listed cities, so the lists at all three
        // levels must be current.
        total += district->CalcTotalPersonNum();
    }
    return total;
}

int32_t CForeignerForce::nCalcGaikouMoveTerm(ECity c) const {
    const EForeignerForce self = eGetNumber();
    if (cGetCityElement()->pcGetCity(c) == nullptr || self == 0) {
        return 0;
    }
    // An army in the field takes precedence over the home city, so the same envoy trip can change
    // length as the army moves.
    if (const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(self); army != nullptr) {
        const ECity armyCity = army->eGetCity();
        return armyCity == c ? 0 : city_util::nGetIdouNeedTurnForGaikou(c, armyCity, 0);
    }
    // The unsigned test keeps a negative number or one of 6 and up from indexing the array. No
    // home is marked by -1 and not 0, because city 0 is a real home, that of force 2.
    const int32_t home = static_cast<uint32_t>(self) < kHomeCityNum ? kHomeCity[self] : -1;
    return home == -1 ? 0 : city_util::nGetIdouNeedTurnForGaikou(c, static_cast<ECity>(home), 1);
}

bool CForeignerForce::IsEnableAttackRequest() const {
    const CForeigner* tribe = cGetForeignerElement()->pcGetForeigner(eGetForeigner());
    // The null test must come first, as the counter is read from the tribe. A counter equal to the
    // parameter still passes.
    if (tribe == nullptr || tribe->nGetCounter() > nGetAdjustParam(static_cast<EAdjustParam>(kParamAttackRequestCounter))) {
        return false;
    }
    return !foreigner_util::IsExistForeignerGunzei(eGetNumber()) && !tribe->IsMission();
}
