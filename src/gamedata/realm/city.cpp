// The city handle: ownership, neighbourhood, staying officers, soldiers and arms, techniques held.
#include "gamedata/realm/city.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"

namespace {
// The record field and capacity of each arm.
struct SHeisouForm {
    // Upper limit of the stock, which AddHeisouNum applies and nGetHeisouNum reports.
    int32_t nCapacity;
    // The technique the arm needs, -1 for an arm that needs none.
    int32_t nNeedTech;
};
// Indexed by arm number, so the rows must stay in the order of the cases in nGetHeisouNum and
// SetHeisouNum. The capacities repeat the limits that the setters in the class clamp to; change
// both together.
constexpr SHeisouForm kHeisouForm[CCity::kHeisouNum] = {
    {500, -1}, {500, -1}, {CCity::kSoldierMax, -1}, {CCity::kSoldierMax, 14},
    {CCity::kSoldierMax, 15}, {CCity::kSoldierMax, 12}, {CCity::kSoldierMax, 13},
};
}  // namespace

// Ownership and identity.

const CDistrict* CCity::pcGetDistrictHandle() const { return cGetDistrictElement()->pcGetDistrict(eGetDistrict()); }

const CForce* CCity::pcGetForceHandle() const { return cGetForceElement()->pcGetForce(eGetForce()); }

// The city record stores no force, only a district. Giving the district to another force therefore
// changes the owner of all its cities at once, with no update here.
EForce CCity::eGetForce() const {
    const CDistrict* district = pcGetDistrictHandle();
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(-1);
}

bool CCity::IsPlayers() const {
    const CForce* force = pcGetForceHandle();
    return force != nullptr && force->IsPlayers();
}

bool CCity::IsUserDistricts() const {
    const CDistrict* district = pcGetDistrictHandle();
    return district != nullptr && district->IsUserDistrict();
}

bool CCity::IsForeigner() const {
    const CDistrict* district = pcGetDistrictHandle();
    return district != nullptr && district->IsForeigner();
}

bool CCity::IsSovereignCity() const {
    const EPerson governor = eGetTaishu();
    // The unsigned cast turns -1 into a huge number, so one comparison rejects both a missing
    // governor and one past the officer table. Without it a missing governor could equal a missing
    // sovereign.
    if (static_cast<uint32_t>(governor) >= 1500u) {
        return false;
    }
    const CForce* force = pcGetForceHandle();
    return force != nullptr && force->eGetSovereign() == governor;
}

void CCity::UpdateMayor() {
    // A city without a district (-1) fails this test through the unsigned cast and keeps its
    // governor field unchanged.
    if (static_cast<uint32_t>(eGetDistrict()) < 40u) {
        quorfunc::ChangeTaishu(eGetNumber());
    }
}

const char* CCity::strGetTypeName() const {
    const CCityType* type = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    return type != nullptr ? type->strGetName() : "";
}

const char* CCity::strGetTypeRuby() const {
    const CCityType* type = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    return type != nullptr ? type->strGetRuby() : "";
}

// Neighbourhood.

bool CCity::IsNearbyCity(ECity city) const {
    for (uint32_t n = 0; n < kNearbyNum; ++n) {
        // Compares the raw slot values without looking the city up, so -1 matches an empty slot.
        // The district and force tests below look the neighbour up first and skip empty slots.
        if (eGetNearbyCity(n) == city) {
            return true;
        }
    }
    return false;
}

// A null out only counts. Otherwise out must have room for six entries, because the unused tail is
// written too.
int32_t CCity::GatherNearbyCities(ECity* out, EForce f) const {
    int32_t count = 0;
    for (uint32_t n = 0; n < kNearbyNum; ++n) {
        const CCity* near = cGetCityElement()->pcGetCity(eGetNearbyCity(n));
        if (near == nullptr || (f != -1 && near->eGetForce() != f)) {
            continue;
        }
        if (out != nullptr) {
            // Indexed by count and not by slot, so the result has no gaps: matches in slots 0 and
            // 3 land in out[0] and out[1].
            out[count] = near->eGetNumber();
        }
        ++count;
    }
    if (out != nullptr) {
        for (int32_t i = count; i < kNearbyNum; ++i) {
            out[i] = static_cast<ECity>(-1);
        }
    }
    return count;
}

bool CCity::IsNearByDistrict(EDistrict district) const {
    for (uint32_t n = 0; n < kNearbyNum; ++n) {
        const CCity* near = cGetCityElement()->pcGetCity(eGetNearbyCity(n));
        if (near != nullptr && near->eGetDistrict() == district) {
            return true;
        }
    }
    return false;
}

bool CCity::IsNearByForce(EForce force) const {
    for (uint32_t n = 0; n < kNearbyNum; ++n) {
        const CCity* near = cGetCityElement()->pcGetCity(eGetNearbyCity(n));
        // The neighbour must exist, so force -1 matches only a real city whose district is missing
        // or has no force.
        if (near != nullptr && near->eGetForce() == force) {
            return true;
        }
    }
    return false;
}

// The two flags narrow the choice together: with both set, a neighbour must pass both tests. If
// neighbours hold 8,000 (own), 5,000 (enemy) and 9,000 (another force, not an enemy), the result
// is 9,000 with no flag and 5,000 with enemy set.
int32_t CCity::nGetNearbyForceCityMaxSoldier(int32_t enemy, int32_t realEnemy) const {
    const CForce* force = pcGetForceHandle();
    if (force == nullptr) {
        return 0;
    }
    const EForce own = eGetForce();
    int32_t best = 0;
    for (uint32_t n = 0; n < kNearbyNum; ++n) {
        const CCity* near = cGetCityElement()->pcGetCity(eGetNearbyCity(n));
        if (near == nullptr) {
            continue;
        }
        const EForce other = near->eGetForce();
        // Cities without a force are left out as well as the city's own side, so their soldiers
        // never count.
        if (other == -1 || other == own) {
            continue;
        }
        if (enemy != 0 && !force->IsEnemy(other)) {
            continue;
        }
        if (realEnemy != 0 && !force->IsJissitsuEnemy(other)) {
            continue;
        }
        best = FuncMax(best, near->nGetSoldier());
    }
    return best;
}

void CCity::InitializeCityCostData() {
    // Only table 0 is reset; table 1 holds the fixed distances and must survive.
    for (int32_t& cost : m_aCostData[0].anCost) {
        cost = -1;
    }
    const uint32_t self = static_cast<uint32_t>(eGetNumber());
    // The number comes from a signed record field that can hold values outside the table, so it is
    // checked before it serves as an index.
    if (self < static_cast<uint32_t>(SCityCostData::kCityNum)) {
        m_aCostData[0].anCost[self] = 0;
    }
}

int32_t CCity::CalcCityCostData() { return city_util::nGetEnableIdouCost(eGetNumber(), m_aCostData[0], 0, 0); }

// Staying officers.

void CCity::AddStayer(ESTAYERSTYPE type, EPerson person) {
    if (!isStayersType(type)) {
        return;
    }
    CPerson* handle = cGetPersonElement()->pcGetPerson(person);
    if (handle == nullptr) {
        return;
    }
    // All four lists are searched, not just the target, so that an officer stands in one list at
    // most. To move an officer, call RemoveStayer on the old list first; otherwise the add is
    // silently ignored.
    for (int32_t t = 0; t < STAYERS_TYPE_NUM; ++t) {
        if (IsIncluded(static_cast<ESTAYERSTYPE>(t), person)) {
            return;
        }
    }
    int32_t& count = m_anStayerNum[type];
    // The array has one slot more than this limit, which leaves room for the closing null even
    // when the list is full.
    if (count >= kStayerMax) {
        return;
    }
    // Kept in officer-number order, the order a loaded game rebuilds the lists in, so that a resumed
    // game meets a city's officers as the uninterrupted one does.
    // The handles stand in one table in officer-number order.
    CPerson** list = m_apStayer[type];
    int32_t at = count;
    // Shifts larger entries up from the end until the place is found. Adding officer 5 to 3, 7, 9
    // moves 9 and 7 up one slot and leaves index 1 free.
    while (at > 0 && list[at - 1] > handle) {
        list[at] = list[at - 1];
        --at;
    }
    list[at] = handle;
    ++count;
    // The new end must be closed here, as the shift has overwritten the old null.
    list[count] = nullptr;
}

void CCity::RemoveStayer(ESTAYERSTYPE type, EPerson person, int32_t /*arg*/) {
    if (!isStayersType(type)) {
        return;
    }
    const CPerson* handle = cGetPersonElement()->pcGetPerson(person);
    if (handle == nullptr) {
        return;
    }
    // Only the named list is searched; an officer who stands in another list stays there.
    CPerson** list = m_apStayer[type];
    int32_t& count = m_anStayerNum[type];
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] != handle) {
            continue;
        }
        // Closes the gap by shifting and not by moving the last entry into it, because AddStayer's
        // insertion relies on a sorted list.
        for (int32_t j = i; j + 1 < count; ++j) {
            list[j] = list[j + 1];
        }
        --count;
        // Clears the slot the shift left behind. ResetAllStayers clears only up to the count, so a
        // pointer left here would outlive it.
        list[count] = nullptr;
        return;
    }
}

bool CCity::IsIncluded(ESTAYERSTYPE type, EPerson person) const {
    if (!isStayersType(type)) {
        return false;
    }
    const CPerson* handle = cGetPersonElement()->pcGetPerson(person);
    if (handle == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < m_anStayerNum[type]; ++i) {
        // Comparing addresses is enough, since each officer has one handle in the person table.
        if (m_apStayer[type][i] == handle) {
            return true;
        }
    }
    return false;
}

bool CCity::IsInGenekiList(EPerson person) const { return IsIncluded(STAYERS_GENEKI, person); }

void CCity::ResetAllStayers() {
    // The lists are rebuilt whole many times a month: only the slots in use are cleared, as every slot
    // past a list's end is null already (adding and removing keep it so).
    for (int32_t t = 0; t < STAYERS_TYPE_NUM; ++t) {
        std::fill_n(m_apStayer[t], m_anStayerNum[t], nullptr);
        // Must follow the fill, which takes its length from this count.
        m_anStayerNum[t] = 0;
    }
}

int32_t CCity::nGetStayerNum(ESTAYERSTYPE type) const { return isStayersType(type) ? m_anStayerNum[type] : 0; }

CPerson* CCity::pcGetStayer(ESTAYERSTYPE type, int32_t i) const {
    // The type is tested first because it indexes the count array. The unsigned cast rejects a
    // negative i together with one past the end.
    if (!isStayersType(type) || static_cast<uint32_t>(i) >= static_cast<uint32_t>(m_anStayerNum[type])) {
        return nullptr;
    }
    return m_apStayer[type][i];
}

// Hands out the live array, not a copy: adding or removing an officer during a walk shifts the
// entries under the caller.
CPerson* const* CCity::ppcGetStayerList(ESTAYERSTYPE type) const {
    return isStayersType(type) ? m_apStayer[type] : nullptr;
}

// Soldiers and arms.

int32_t CCity::nAddCitySoldier(int32_t amount, EPerson /*person*/, int32_t /*arg*/) {
    const int32_t soldiers = nGetSoldier();
    // With 999,900 soldiers and an amount of 500, only 99 fit, so 99 is added and returned.
    const int32_t added = FuncMin(amount, kSoldierMax - soldiers);
    SetSoldier(FuncMin(soldiers + added, kSoldierMax));
    return added;
}

ECityTech CCity::eGetNeedCityTechForHeisou(EHeisou arm) {
    return static_cast<ECityTech>(isHeisou(arm) ? kHeisouForm[arm].nNeedTech : -1);
}

// The three outputs are filled for an unknown arm too: technique -1, minimum 0 and capacity 0.
int32_t CCity::nGetHeisouNum(EHeisou arm, ECityTech* need, int32_t* min, int32_t* max) const {
    if (need != nullptr) {
        *need = eGetNeedCityTechForHeisou(arm);
    }
    if (min != nullptr) {
        *min = 0;
    }
    if (max != nullptr) {
        *max = isHeisou(arm) ? kHeisouForm[arm].nCapacity : 0;
    }
    switch (static_cast<int32_t>(arm)) {
        case 0: return m_pRecord->nGet<SCitySaveData::kShousha>();
        case 1: return m_pRecord->nGet<SCitySaveData::kTouseki>();
        case 2: return m_pRecord->nGet<SCitySaveData::kJuusou>();
        case 3: return m_pRecord->nGet<SCitySaveData::kOotate>();
        case 4: return m_pRecord->nGet<SCitySaveData::kKogai>();
        case 5: return m_pRecord->nGet<SCitySaveData::kSensha>();
        case 6: return m_pRecord->nGet<SCitySaveData::kRendo>();
        default: return 0;
    }
}

// Each setter clamps to its own arm's range, so a direct call cannot pass the limits either; an
// unknown arm changes nothing.
void CCity::SetHeisouNum(EHeisou arm, int32_t n) {
    switch (static_cast<int32_t>(arm)) {
        case 0: SetShousha(n); break;
        case 1: SetTouseki(n); break;
        case 2: SetJuusou(n); break;
        case 3: SetOotate(n); break;
        case 4: SetKogai(n); break;
        case 5: SetSensha(n); break;
        case 6: SetRendo(n); break;
        default: break;
    }
}

void CCity::AddHeisouNum(EHeisou arm, int32_t n) {
    if (isHeisou(arm)) {
        // Stock beyond the capacity is lost without notice: 480 of arm 0 plus 50 gives 500.
        SetHeisouNum(arm, FuncMin(kHeisouForm[arm].nCapacity, nGetHeisouNum(arm) + n));
    }
}

void CCity::SubHeisouNum(EHeisou arm, int32_t n) {
    if (isHeisou(arm)) {
        // Taking more than the stock leaves 0: 30 less 50 gives 0. A caller that needs the amount
        // really taken must read the stock beforehand.
        SetHeisouNum(arm, FuncMax(0, nGetHeisouNum(arm) - n));
    }
}

// City techniques held.

ECityTechEntity CCity::eGetCityTechEntity(int32_t n) const {
    // The check keeps a slot outside the city's own twelve from naming an entity of a neighbouring
    // number range.
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(kCityTechSlotNum)) {
        return static_cast<ECityTechEntity>(-1);
    }
    // Each city owns a run of twelve consecutive entities: city 3, slot 5 is entity 3 * 12 + 5 =
    // 41.
    return static_cast<ECityTechEntity>(eGetNumber() * kCityTechSlotNum + n);
}
