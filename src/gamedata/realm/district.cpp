// Districts: identity through the force, the managed-city and prisoner lists, the sums over the
// managed cities, the choice of a new ruler and the copying of whole records.
#include "gamedata/realm/district.h"
#include "gamedata/realm/district_sum.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"

namespace {

// Multiplied by the number of managed cities in GetNumOfTekiseiBushoou.
constexpr EAdjustParam kParamTekiseiBushou = static_cast<EAdjustParam>(303);

}  // namespace

// Maps an arm to the number of its plan switch, which is not a plain offset: arm 1 gives 3, but
// arm 2 gives 8. The bound must match the table's seven entries; arms outside, negative ones
// included, give 0.
ENaiseiPlan CDistrict::eGetNaiseiPlan(EHeisou arm) {
    static constexpr int32_t kSwitch[7] = {2, 3, 8, 9, 10, 11, 12};
    return static_cast<ENaiseiPlan>(static_cast<uint32_t>(arm) < 7u ? kSwitch[arm] : 0);
}

CForce* CDistrict::pGetForce() const { return cGetForceElement()->pcGetForce(eGetForce()); }

bool CDistrict::IsPlayers() const {
    const CForce* force = pGetForce();
    return force != nullptr && force->IsPlayers();
}

bool CDistrict::IsSovereignDistrict() const {
    const CForce* force = pGetForce();
    return force != nullptr && eGetRuler() == force->eGetSovereign();
}

bool CDistrict::IsUserDistrict() const { return IsPlayers() && IsSovereignDistrict(); }

bool CDistrict::IsForeigner() const {
    const CForce* force = pGetForce();
    return force != nullptr && force->IsForeigner();
}

EPerson CDistrict::eGetSovereign() const {
    const CForce* force = pGetForce();
    return force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
}

// A missing or invalid ruler gives a null pointer, not an empty text, so callers have to test the
// result before using it.
const char* CDistrict::strGetName() const {
    const CPerson* ruler = cGetPersonElement()->pcGetPerson(eGetRuler());
    return ruler != nullptr && ruler->IsDataValid() ? ruler->strGetFullName() : nullptr;
}

const char* CDistrict::strGetRuby() const {
    const CPerson* ruler = cGetPersonElement()->pcGetPerson(eGetRuler());
    return ruler != nullptr && ruler->IsDataValid() ? ruler->strGetFullNameRuby() : nullptr;
}

// The pointers must be cleared along with the count, since IsInManagingCities walks up to the
// first null and does not read the count.
void CDistrict::ResetAllManagingCities() {
    for (CCity*& city : m_apManagingCity) {
        city = nullptr;
    }
    m_nManagingCityNum = 0;
}

// An unknown city, a full list and a city already listed are all ignored without any sign to the
// caller.
void CDistrict::AddManagingCities(ECity number) {
    CCity* city = cGetCityElement()->pcGetCity(number);
    if (city == nullptr || m_nManagingCityNum >= kManagingCityMax || IsInManagingCities(number)) {
        return;
    }
    // Kept in city-number order, the order a loaded game rebuilds the list in, so that a resumed game
    // walks its cities as the uninterrupted one does.
    int32_t at = m_nManagingCityNum;
    // Larger numbers move up one place until the gap is right. Adding 5 to 3, 8, 15 shifts 15 and
    // then 8, and 5 lands at index 1.
    while (at > 0 && m_apManagingCity[at - 1]->eGetNumber() > number) {
        m_apManagingCity[at] = m_apManagingCity[at - 1];
        --at;
    }
    m_apManagingCity[at] = city;
    ++m_nManagingCityNum;
}

// Later cities close the gap in their old order, which keeps the list sorted as the insertion in
// AddManagingCities expects.
void CDistrict::RemoveManagingCities(ECity number) {
    const CCity* city = cGetCityElement()->pcGetCity(number);
    if (city == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nManagingCityNum; ++i) {
        if (m_apManagingCity[i] == city) {
            for (int32_t k = i; k + 1 < m_nManagingCityNum; ++k) {
                m_apManagingCity[k] = m_apManagingCity[k + 1];
            }
            // The freed last place has to become null, or IsInManagingCities would still find the
            // city that moved out of it.
            m_apManagingCity[--m_nManagingCityNum] = nullptr;
            return;
        }
    }
}

bool CDistrict::IsInManagingCities(ECity number) const {
    const CCity* city = cGetCityElement()->pcGetCity(number);
    if (city == nullptr) {
        return false;
    }
    // The capacity bound is needed for a full list, which has no null at its end.
    for (int32_t i = 0; i < kManagingCityMax && m_apManagingCity[i] != nullptr; ++i) {
        if (m_apManagingCity[i] == city) {
            return true;
        }
    }
    return false;
}

void CDistrict::ResetAllPrisoners() {
    for (EPerson& person : m_aePrisoner) {
        person = static_cast<EPerson>(-1);
    }
    m_nPrisonerNum = 0;
}

// Persons are kept in order of arrival, and a full list ignores the newcomer. There is no test for
// duplicates, so callers that must not list a person twice ask IsInPrisoners first.
void CDistrict::AddPrisoners(EPerson person) {
    if (m_nPrisonerNum < kPrisonerMax) {
        m_aePrisoner[m_nPrisonerNum++] = person;
    }
}

// Removes the first entry of the person only and closes the gap, keeping the order of the rest. A
// person who is not listed changes nothing.
void CDistrict::RemovePrisoners(EPerson person) {
    for (int32_t i = 0; i < m_nPrisonerNum; ++i) {
        if (m_aePrisoner[i] == person) {
            for (int32_t k = i; k + 1 < m_nPrisonerNum; ++k) {
                m_aePrisoner[k] = m_aePrisoner[k + 1];
            }
            m_aePrisoner[--m_nPrisonerNum] = static_cast<EPerson>(-1);
            return;
        }
    }
}

bool CDistrict::IsInPrisoners(EPerson person) const {
    for (int32_t i = 0; i < m_nPrisonerNum; ++i) {
        if (m_aePrisoner[i] == person) {
            return true;
        }
    }
    return false;
}

int32_t CDistrict::CalcTotalPersonNum() const {
    return nSumCities([](const CCity& c) { return c.nGetStayerNum(CCity::STAYERS_GENEKI); });
}
int32_t CDistrict::CalcTotalHoryoNum() const {
    return nSumCities([](const CCity& c) { return c.nGetStayerNum(CCity::STAYERS_HORYO); });
}
int32_t CDistrict::CalcTotalZaiyaNum() const {
    return nSumCities([](const CCity& c) { return c.nGetStayerNum(CCity::STAYERS_ZAIYA); });
}
int32_t CDistrict::CalcTotalMihakkenNum() const {
    return nSumCities([](const CCity& c) { return c.nGetStayerNum(CCity::STAYERS_MIHAKKEN); });
}
int32_t CDistrict::CalcTotalSoldier() const {
    return nSumCities([](const CCity& c) { return c.nGetSoldier(); });
}
int32_t CDistrict::CalcTotalWoundSoldier() const {
    return nSumCities([](const CCity& c) { return c.nGetWoundSoldier(); });
}
int32_t CDistrict::CalcTotalYusouSoldier() const {
    return nSumCities([](const CCity& c) { return c.nGetYusouSoldier(); });
}

// The two results are independent: slots adds up the house slots of the managed cities, wanted
// grows with the number of cities alone. Four cities and a parameter of 10 give wanted = 40.
void CDistrict::GetNumOfTekiseiBushoou(int32_t& slots, int32_t& wanted) const {
    slots = nSumCities([](const CCity& c) { return c.nGetHouseSlotNum(); });
    wanted = m_nManagingCityNum * nGetAdjustParam(kParamTekiseiBushou);
}

// Writes the numbers without gaps and returns how many there are; entries of out from that index
// on are left untouched.
int32_t CDistrict::nGetManagingCityNumbers(ECity (&out)[kManagingCityMax]) const {
    int32_t n = 0;
    for (int32_t i = 0; i < m_nManagingCityNum && i < kManagingCityMax; ++i) {
        if (m_apManagingCity[i] != nullptr) {
            out[n++] = m_apManagingCity[i]->eGetNumber();
        }
    }
    return n;
}

// Cities of type 3 come first, and the lowest number decides among equals, so the choice does not
// depend on the order of the list.
ECity CDistrict::eDecideHisakuKaihatsuCity() const {
    ECity cities[kManagingCityMax];
    const int32_t n = nGetManagingCityNumbers(cities);
    const E_CITYSORT keys[2] = {CITYSORT_TYPE_IS_3, CITYSORT_NUMBER};
    const int32_t ascending[2] = {0, 1};
    sort_func::bCitySort(cities, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<ECity>(-1));
    // With no managed city nothing was written to the array, so the count has to be tested before
    // the first entry is read.
    return n > 0 ? cities[0] : static_cast<ECity>(-1);
}

// Later keys only break ties of the earlier ones: the number of academies, then being of type 3,
// then the sum of academy levels, then the lowest city number. A city with two academies beats a
// type 3 city with one, whatever their levels.
ECity CDistrict::eDecideGihouKenkyuuCity() const {
    ECity cities[kManagingCityMax];
    const int32_t n = nGetManagingCityNumbers(cities);
    const E_CITYSORT keys[4] = {CITYSORT_GAKUSHA_NUM, CITYSORT_TYPE_IS_3, CITYSORT_GAKUSHA_LEVEL_SUM, CITYSORT_NUMBER};
    const int32_t ascending[4] = {0, 0, 0, 1};
    sort_func::bCitySort(cities, static_cast<uint32_t>(n), keys, ascending, 4, static_cast<ECity>(-1));
    return n > 0 ? cities[0] : static_cast<ECity>(-1);
}

// The new ruler is picked from the lords of the managed cities who pass IsGeneki. If there is
// none, the ruler is not replaced and the district goes to DisappearGundan instead, the only path
// that uses screen and quiet.
void CDistrict::ChangeRuler(CTacMainBase* screen, int32_t quiet) {
    EPerson candidate[kManagingCityMax] = {};
    int32_t count = 0;
    for (int32_t i = 0; i < m_nManagingCityNum && i < kManagingCityMax; ++i) {
        const CCity* city = m_apManagingCity[i];
        if (city == nullptr) {
            continue;
        }
        const CPerson* lord = cGetPersonElement()->pcGetPerson(city->eGetTaishu());
        if (lord != nullptr && lord->IsGeneki()) {
            // At most one candidate is added for each listed city, so the array, sized by the same
            // maximum, cannot overflow.
            candidate[count++] = city->eGetTaishu();
        }
    }
    if (count > 0) {
        SetRuler(static_cast<EPerson>(quorfunc::SelectLeader(candidate, count, 0)));
    } else {
        quorfunc::DisappearGundan(eGetNumber(), quiet != 0 ? 1 : 0, screen);
    }
}

// The record is overwritten whole, so the district's own number is saved first and put back:
// district 2 taking over the record of district 5 remains number 2. The lists of cities and
// prisoners are not part of this copy.
void CDistrict::SetSaveData(const SDistrictSaveData& s) {
    const int32_t number = m_pRecord->nGet<SDistrictSaveData::kNumber>();
    *m_pRecord = s;
    m_pRecord->Set<SDistrictSaveData::kNumber>(number);
}

// Takes over only gold, food, plans, targets and switches, so unlike SetSaveData it does not copy
// the force or ruler of s. The amounts for the other district are new totals, not differences to
// add.
void CDistrict::UpdateDistrictData(const SDistrictSaveData& s, EDistrict other, int32_t otherGold,
                                   int32_t otherFood) {
    SetGold(s.nGet<SDistrictSaveData::kGold>());
    SetFood(s.nGet<SDistrictSaveData::kFood>());
    SetPlan(static_cast<EDistrictPlan>(s.nGet<SDistrictSaveData::kPlan>()));
    SetPlanTarget(static_cast<ECity>(s.nGet<SDistrictSaveData::kPlanTarget>()));
    SetTransPlan(static_cast<ETransPlan>(s.nGet<SDistrictSaveData::kTransPlan>()));
    SetTransTarget(static_cast<ECity>(s.nGet<SDistrictSaveData::kTransTarget>()));
    for (uint32_t i = 0; i < SDistrictSaveData::kNaiseiPlanNum; ++i) {
        SetNaiseiPlan(i, s.nGetAt<SDistrictSaveData::kNaiseiPlan>(i));
    }
    CDistrict* district = cGetDistrictElement()->pcGetDistrict(other);
    // If the other district is missing or invalid, its amounts are dropped, while the changes to
    // this district stay in force.
    if (district != nullptr && district->IsDataValid()) {
        district->SetGold(otherGold);
        district->SetFood(otherFood);
    }
}

// Packs the values into a temporary record and hands it to the overload above, so both ways of
// updating store them through the same setters.
void CDistrict::UpdateDistrictData(EDistrict other, int32_t gold, int32_t food, int32_t otherGold, int32_t otherFood,
                                   EDistrictPlan plan, ECity target, ETransPlan transPlan, ECity transTarget,
                                   const int32_t* switches) {
    SDistrictSaveData s{};
    s.Set<SDistrictSaveData::kGold>(gold);
    s.Set<SDistrictSaveData::kFood>(food);
    s.Set<SDistrictSaveData::kPlan>(plan);
    s.Set<SDistrictSaveData::kPlanTarget>(target);
    s.Set<SDistrictSaveData::kTransPlan>(transPlan);
    s.Set<SDistrictSaveData::kTransTarget>(transTarget);
    // A null switches skips the loop and leaves the zeros of the fresh record, which turns all
    // switches to 0 rather than keeping their present values.
    for (uint32_t i = 0; i < SDistrictSaveData::kNaiseiPlanNum && switches != nullptr; ++i) {
        s.SetAt<SDistrictSaveData::kNaiseiPlan>(i, switches[i]);
    }
    UpdateDistrictData(s, other, otherGold, otherFood);
}

// Targets, force and ruler are set to -1 because 0 is a usable number, while plans, amounts and
// switches go to 0. The district's number is not changed.
void CDistrict::Clear() {
    ResetAllManagingCities();
    ResetAllPrisoners();
    SetForce(static_cast<EForce>(-1));
    SetRuler(static_cast<EPerson>(-1));
    SetGold(0);
    SetFood(0);
    SetPlan(static_cast<EDistrictPlan>(0));
    SetPlanTarget(static_cast<ECity>(-1));
    SetTransPlan(static_cast<ETransPlan>(0));
    SetTransTarget(static_cast<ECity>(-1));
    for (uint32_t i = 0; i < SDistrictSaveData::kNaiseiPlanNum; ++i) {
        SetNaiseiPlan(i, 0);
    }
}
