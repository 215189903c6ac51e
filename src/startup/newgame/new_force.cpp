// The new forces of a new game over the loaded scenario's force, district, city and officer records.
#include "startup/newgame/new_force.h"

#include "gamedata/game_data.h"
#include "rules/city_util.h"
#include "rules/district_util.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/startup_list_openers.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace STARTUP_UTIL {

namespace {

constexpr int32_t kForceNum = 40;
constexpr int32_t kCityNum = 40;
constexpr int32_t kPersonNum = 1500;
constexpr int32_t kColorMax = 65;
constexpr uint32_t kMsgOfficersMovedHome = 5245;

// A number outside 0..39 gives null instead of reaching the table. Callers rely on this: a city
// without an owner reports force -1, and passing that straight in yields null, which isValid and
// isBound both reject.
CForce* pcForceAt(int32_t f)
{
    return f >= 0 && f < kForceNum ? g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)) : nullptr;
}
CCity* pcCityAt(int32_t c)
{
    return c >= 0 && c < kCityNum ? g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)) : nullptr;
}
CDistrict* pcDistrictAt(int32_t d)
{
    return d >= 0 && d < 40 ? g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)) : nullptr;
}
CPerson* pcPersonAt(int32_t n)
{
    return n >= 0 && n < kPersonNum ? g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)) : nullptr;
}
// The tests run in this order so that a null handle or one without a record stops the chain before
// IsDataValid is called.
template <class T>
bool isValid(const T* handle)
{
    return handle != nullptr && handle->pGetRecord() != nullptr && handle->IsDataValid();
}
// Weaker than isValid: a force slot that has a record but is not founded yet still passes.
// MakeNewForce depends on that, because founding starts from such a slot.
template <class T>
bool isBound(const T* handle)
{
    return handle != nullptr && handle->pGetRecord() != nullptr;
}

// The valid cities, in number order.
template <class TVisit>
void ForEachValidCity(TVisit visit)
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CCity* city = pcCityAt(c);
        if (isValid(city)) {
            visit(city);
        }
    }
}

void SetMibun(CPerson* person, int32_t mibun) { SetPersonMibun(person, mibun); }
// Undiscovered, nowhere and in no district.
void SendBack(CPerson* person)
{
    SetMibun(person, kMibunMihakken);
    person->SetLocationCity(static_cast<ECity>(-1));
    SetPersonDistrict(person, -1);
}

bool IsOwnedBy(const CCity* city, const CForce* force) { return city->eGetForce() == force->eGetNumber(); }

// The sovereign rows of a force: sovereign candidates and the force's own officers, 1,297 first.
uint32_t uiSovereignRows(CSelData* rows, const CForce* force)
{
    // The filter captures nothing, so the force reaches it through the context pointer. Letting in
    // the force's own officers means that a founded force can pick one of them, its present
    // sovereign included, and still gain a city.
    return uiMakePersonRows(
        rows,
        [](const CPerson* person, const void* context) {
            return IsSovereignCandidate(person) ||
                   person->eGetForce() == static_cast<const CForce*>(context)->eGetNumber();
        },
        force);
}

// Founds the force (or gives a founded one a new sovereign and one more city) with sovereign in city.
void Found(CForce* force, CPerson* sovereign, CCity* city)
{
    CDistrict* district = nullptr;
    // A valid force counts as founded and keeps its sovereign's district, which takes in the new
    // city. Otherwise a district is created with the chosen city as its single member. Either way
    // a null district ends the call before any sovereign is replaced.
    if (force->IsDataValid()) {
        district = pcDistrictAt(force->eGetSovereignDistrict());
        if (district == nullptr) {
            return;
        }
        // The former sovereign is sent back before the new one is placed. When the same officer is
        // picked again, the writes after the branch place him anew; in the opposite order he would
        // end up undiscovered and nowhere.
        if (CPerson* former = pcPersonAt(force->eGetSovereign()); isBound(former)) {
            SendBack(former);
        }
        city->SetDistrict(district->eGetNumber());
        district->AddManagingCities(city->eGetNumber());
    } else {
        const ECity cities[1] = {city->eGetNumber()};
        district = pcDistrictAt(quorfunc::CreateDistrictData(sovereign->eGetNumber(), force->eGetNumber(), cities, 1));
        if (district == nullptr) {
            return;
        }
    }
    // Both branches meet here. Force, district and officer have to agree on the same person, city
    // and district, since SelectNewForceCity later finds the home city through the sovereign's
    // location.
    force->SetSovereign(sovereign->eGetNumber());
    district->SetRuler(sovereign->eGetNumber());
    SetMibun(sovereign, kMibunGeneki);
    sovereign->SetLocationCity(city->eGetNumber());
    SetPersonDistrict(sovereign, district->eGetNumber());
}

}  // namespace

EForce eGetNewForce(uint32_t k)
{
    // Counts matching records, not table positions: seen grows only for numbers 36..39, because
    // the range tests come first. For k = 2 the first two matches raise it to 2 and the third is
    // returned. A k of 4 or more never enters the loop.
    uint32_t seen = 0;
    for (int32_t f = 0; f < kForceNum && k < kNewForceNum; ++f) {
        const CForce* force = pcForceAt(f);
        if (!isBound(force)) {
            continue;
        }
        const int32_t number = force->eGetNumber();
        if (number >= kNewForceFirst && number <= kNewForceLast && seen++ == k) {
            return static_cast<EForce>(number);
        }
    }
    return static_cast<EForce>(-1);
}

CForce* pcGetNewForce(uint32_t k)
{
    // The returned number serves as the table index. When no record was found it is -1, which
    // pcForceAt turns into null.
    CForce* force = pcForceAt(eGetNewForce(k));
    return isBound(force) ? force : nullptr;
}

bool IsLedByRegisteredPerson(const CForce* force)
{
    if (!isBound(force)) {
        return false;
    }
    const int32_t n = force->eGetSovereign();
    const CPerson* sovereign = pcPersonAt(n);
    // Both ends of each range count: 1231 and 1260 qualify, 1232 and 1259 do not. The force's own
    // validity is not tested here, so callers that need a founded force pair this with isValid.
    return n >= 1000 && n <= 1299 && !(n >= 1232 && n <= 1259) && isBound(sovereign) &&
           !sovereign->IsScenarioReserved();
}

bool bIsNewForce(EForce number)
{
    const CForce* force = pcForceAt(number);
    return isValid(force) && IsLedByRegisteredPerson(force) && IsAvailablePerson(pcPersonAt(force->eGetSovereign()));
}

void MakeNewForce(CForce* force, ovra::IMemoryAllocator* allocator, CView* parent)
{
    if (!isBound(force)) {
        return;
    }
    for (;;) {
        // The rows are built anew on each pass, so coming back from the city list starts from a
        // fresh officer list.
        CSelData people[kListRowMax];
        const uint32_t peopleCount = uiSovereignRows(people, force);
        CPerson* sovereign = PersonList(people, peopleCount, allocator, kCaptionSovereign, parent, kCancelAllowed);
        if (sovereign == nullptr) {
            return;
        }
        CSelData cities[kCityNum];
        uint32_t cityCount = 0;
        ForEachValidCity([&](CCity* city) {
            // Cities the force already owns are offered beside the ownerless ones. At most one row
            // is added for each of the 40 city numbers, so the array cannot overflow.
            if (city->eGetForce() == -1 || IsOwnedBy(city, force)) {
                cities[cityCount++] = CSelData(city, true);
            }
        });
        CCity* home = CityListHonkyo(cities, cityCount, allocator, kCaptionHomeCity, parent, kCancelAllowed);
        if (home != nullptr) {
            Found(force, sovereign, home);
            return;
        }
    }
}

void SelectNewForceCity(CForce* force, ovra::IMemoryAllocator* allocator, CView* parent)
{
    if (!isValid(force)) {
        return;
    }
    CDistrict* district = pcDistrictAt(force->eGetSovereignDistrict());
    const CPerson* sovereign = pcPersonAt(force->eGetSovereign());
    // The home city is where the sovereign stands, not a field of the force. Without it there is
    // nowhere to move officers to, so the call ends before a list is shown.
    CCity* home = isBound(sovereign) ? pcCityAt(sovereign->eGetLocationCity()) : nullptr;
    if (district == nullptr || !isBound(home)) {
        return;
    }
    CSelData rows[kCityNum];
    uint32_t count = 0;
    ForEachValidCity([&](CCity* city) {
        const bool own = IsOwnedBy(city, force);
        // The home city is left out, so it cannot be given up. Owned cities start out selected and
        // ownerless ones unselected; cities of other forces do not appear.
        if (city != home && (own || city->eGetForce() == -1)) {
            rows[count++] = CSelData(city, 1, own ? 1 : 0);
        }
    });
    // While the list is open the map of all cities colours the cities for this force.
    CListManager::SetMiddleMapTarget(force, kMiddleMapTargetNewForce);
    const int32_t result = CityListMultiNewForce(rows, count, count, allocator, kCaptionNewForceCities, parent);
    // The map target is cleared before the result is looked at, so a cancelled list does not leave
    // it set.
    CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
    if (result < 0) {
        return;
    }
    bool moved = false;
    for (uint32_t i = 0; i < count; ++i) {
        auto* city = static_cast<CCity*>(rows[i].pGetData());
        // Ownership is read again and compared with the selection, so only differences act:
        // selected and not owned joins the district, unselected and owned is released, and the
        // other two cases change nothing.
        const bool own = IsOwnedBy(city, force);
        if (rows[i].isSelected() && !own) {
            city->SetDistrict(district->eGetNumber());
        } else if (!rows[i].isSelected() && own) {
            // Officers in active service move home before the city loses its district, so none
            // stays behind in a city the force has given up.
            for (int32_t n = 0; n < kPersonNum; ++n) {
                CPerson* person = pcPersonAt(n);
                if (IsAvailablePerson(person) && person->IsGeneki() && person->eGetLocation() == city->eGetNumber()) {
                    person->SetLocationCity(home->eGetNumber());
                    moved = true;
                }
            }
            city->SetDistrict(static_cast<EDistrict>(-1));
        }
    }
    // One message covers the whole visit, however many officers and cities were involved.
    if (moved) {
        Narration(CreateMessage(CMsgArgs(kMsgOfficersMovedHome)), nullptr, 1, 0);
    }
}

void DeleteNewForce(CForce* force)
{
    if (!isValid(force)) {
        return;
    }
    // Number and district are fetched up front because the steps below clear the sovereign and the
    // links that lead to them.
    const EForce number = force->eGetNumber();
    CDistrict* district = pcDistrictAt(force->eGetSovereignDistrict());
    for (int32_t n = 0; n < kPersonNum; ++n) {
        CPerson* person = pcPersonAt(n);
        if (IsAvailablePerson(person) && person->eGetForce() == number) {
            SendBack(person);
        }
    }
    ForEachValidCity([&](CCity* city) {
        if (city->eGetForce() == number) {
            city->SetDistrict(static_cast<EDistrict>(-1));
            city->SetTaishu(static_cast<EPerson>(-1));
        }
    });
    if (district != nullptr) {
        district->Clear();
    }
    force->SetSovereign(static_cast<EPerson>(-1));
    // The number is 36..39 for a new force and so lies inside the colour range 0..65.
    force->pGetRecord()->SetMinMax<SForceSaveData::kColor, 0, kColorMax>(number);
    // Runs last, so the soldiers are set from the ownership left after dissolving.
    InitNewForceCitySoldier();
}

void InitNewForceCitySoldier()
{
    // Cities of a valid force whose sovereign is not a registered officer match neither branch and
    // keep their soldiers.
    ForEachValidCity([](CCity* city) {
        const CForce* force = pcForceAt(city->eGetForce());
        if (!isValid(force)) {
            city_util::InitNewForceCitySoldier(city, 0);
        } else if (IsLedByRegisteredPerson(force)) {
            city_util::InitNewForceCitySoldier(city, 1);
        }
    });
}

void InitNewForceMoneyFood()
{
    for (uint32_t k = 0; k < kNewForceNum; ++k) {
        const CForce* force = pcForceAt(eGetNewForce(k));
        CDistrict* district = isValid(force) ? pcDistrictAt(force->eGetSovereignDistrict()) : nullptr;
        if (!isValid(district)) {
            continue;
        }
        // The cities are counted from their own records rather than from the district's list, so
        // the result does not depend on that list being up to date.
        uint32_t cities = 0;
        ForEachValidCity([&](CCity* city) { cities += IsOwnedBy(city, force) ? 1u : 0u; });
        district_util::InitNewForceMoneyFood(district, cities);
    }
}

void ResetLists()
{
    // SelectNewForceCity writes only the cities' district numbers and leaves the lists alone, so
    // ManageNewForce calls this after each step.
    quorfunc::RestForceManagingDistricts();
    quorfunc::ResetDistrictManagingCities();
    quorfunc::ResetDistrictPrisoners();
    quorfunc::ResetCityStayers();
    quorfunc::ChangeAllNewForceTaishu();
    force_util::MakeAllAttackHisakuData();
}

uint32_t unGetBlankOrNewForceCityNum()
{
    uint32_t count = 0;
    ForEachValidCity([&](CCity* city) {
        const CForce* force = pcForceAt(city->eGetForce());
        // The conditional applies to the whole or-expression: a city adds 1 if either test holds.
        // An owner of -1 gives a null force and is counted as blank.
        count += !isValid(force) || IsLedByRegisteredPerson(force) ? 1u : 0u;
    });
    return count;
}

uint32_t unGetSovereignCandidateOrNewForcePersonNum()
{
    uint32_t count = 0;
    for (int32_t n = 0; n < kPersonNum; ++n) {
        const CPerson* person = pcPersonAt(n);
        if (!IsAvailablePerson(person)) {
            continue;
        }
        const CForce* force = pcForceAt(person->eGetForce());
        // An officer who passes both tests still adds just 1.
        count += IsSovereignCandidate(person) || (isValid(force) && IsLedByRegisteredPerson(force)) ? 1u : 0u;
    }
    return count;
}

}  // namespace STARTUP_UTIL
