// The making of a foreign army: its units, commanders, soldiers and reserves.
#include "strategy/turn/foreigner_gunzei_make.h"

#include <algorithm>
#include <array>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "strategy/turn/foreigner_shuffle.h"

namespace {

// Builds a foreign army from the state of the city it comes out in. ForeignerMakeGunzeiProcess
// looks up the records, settles the number of units, has the other commanders chosen, and then
// fills the units, the reserves and the army's record. The figures rest on shared tests of the
// city's strength, tuning parameters and keyed draws from quorfunc::RandI. Choosing commanders can
// already move officers into the tribe's service, so it comes after the lookups that may end the
// process.
constexpr int32_t kMakeUnitsMax = 6;
constexpr int32_t kMakeForeignDistrictLast = 5;
constexpr int32_t kMakeYearsMax = 5;
constexpr int32_t kMakeMonthsPerYear = 12;
constexpr int32_t kMakeCitiesMax = 5;
constexpr int32_t kMakeStrongOfficers = 6;
constexpr int32_t kMakeSoldierStep = 1000;
constexpr int32_t kMakeGenericFirst = 1350;
constexpr int32_t kMakeGenericLast = 1409;
// Tribe t has the five numbers from 1374 + 6t: tribe 0 has 1374 to 1378, tribe 5 has 1404 to 1408.
// They lie inside 1350 to 1409, so IsGenericCommander holds for them unless one is a sovereign.
constexpr int32_t kMakeStandByFirst = 1374;
constexpr int32_t kMakeStandByStride = 6;
constexpr int32_t kMakeStandByNum = 5;
constexpr int32_t kMakePersonLast = 1499;
constexpr int32_t kMakeForeignCityLocation = 64;
constexpr int32_t kMakeNearbyNum = 6;
constexpr int32_t kMakeCandidatesMax = 1500;
constexpr int32_t kMakeCounter = 12;
constexpr int32_t kMakeFoodPercent = 10;
constexpr int32_t kMakeReserveMax = 800'000;
constexpr int32_t kMakeInitialReserveMax = 30'000;
constexpr int32_t kMakeGoldMax = 10'000'000;

// Parameters: the soldiers of a unit, the reserves, the city tests.
constexpr int32_t kParamSoldierBase = 935;
constexpr int32_t kParamSoldierDraw = 936;
// Heads of rows indexed by the years from nMakeYears, 0 to 5: a generic commander's lowest
// soldiers are parameters 943 to 948, the highest 949 to 954. A wider range of years would run one
// row into the next.
constexpr int32_t kParamGenericLowest = 943;
constexpr int32_t kParamGenericHighest = 949;
constexpr int32_t kParamGenericWeak = 1154;
constexpr int32_t kParamGenericStrong = 1184;
constexpr int32_t kParamOtherLowest = 937;
constexpr int32_t kParamOtherHighest = 1114;
constexpr int32_t kParamOtherWeak = 1153;
constexpr int32_t kParamOtherStrong = 1183;
constexpr int32_t kParamReserveBase = 955;
constexpr int32_t kParamReserveDraw = 956;
constexpr int32_t kParamReserveLowest = 956;
constexpr int32_t kParamReserveHighest = 961;
constexpr int32_t kParamReserveWeak = 1155;
constexpr int32_t kParamReserveStrong = 1185;
constexpr int32_t kParamLesserCities = 1151;
constexpr int32_t kParamLesserSoldiers = 1152;
constexpr int32_t kParamOneCityOfficersMax = 1023;
constexpr int32_t kParamInlandUnits = 1140;
constexpr int32_t kParamStrongerSoldiers = 1182;
constexpr int32_t kParamMiddleSoldiers = 1190;

CCity* pcMakeCity(ECity city) { return pcBound(cGetCityElement()->pcGetCity(city)); }
CForce* pcMakeCityForce(const CCity* city) {
    return city != nullptr ? pcValid(cGetForceElement()->pcGetForce(city->eGetForce())) : nullptr;
}
CPerson* pcMakePerson(int32_t p) { return pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p))); }
CForeignerForce* pcMakeForce(EForeignerForce ff) {
    return pcBound(cGetForeignerForceElement()->pcGetForeignerForce(ff));
}
CForeigner* pcMakeTribe(const CForeignerForce* force) {
    return force != nullptr ? pcBound(cGetForeignerElement()->pcGetForeigner(force->eGetForeigner())) : nullptr;
}
int32_t nServing(const CCity& city) { return city.nGetStayerNum(CCity::STAYERS_GENEKI); }
bool IsGenericCommander(const CPerson& person) {
    const int32_t n = person.eGetNumber();
    return n >= kMakeGenericFirst && n <= kMakeGenericLast && !person.IsSovereign();
}
// The high bound is applied last and so wins if tuning puts low above high, a case std::clamp does
// not allow. The 64-bit input lets callers add and multiply before the value is narrowed.
int32_t nClampMake(int64_t v, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, low), high));
}
// The years played, at most 5; 5 for a city of middle strength.
int32_t nMakeYears(ECity city) {
    if (ForeignerMakeGunzeiProcess_CheckMiddle(city)) {
        return kMakeYearsMax;
    }
    // Turn 30 gives 30 / 12 = 2, and turn 75 gives 6, held to 5. The result is an offset into
    // parameter rows, so it must stay within 0 to 5.
    return std::clamp(g_GameData.nGetCurrentTurn() / kMakeMonthsPerYear, 0, kMakeYearsMax);
}

// A list of commanders being gathered, bounded by its room.
struct SPersonList {
    std::array<EPerson, kMakeCandidatesMax> aeList{};
    int32_t nCount = 0;
    void Add(EPerson p) {
        if (nCount < kMakeCandidatesMax) {
            aeList[static_cast<uint32_t>(nCount++)] = p;
        }
    }
};

// The officer enters the tribe's service at its home city.
void EnterTribe(EPerson p, const CForeigner& tribe, EForeignerDistrict treasury) {
    // As locations the foreign cities are numbered from 64, so foreign city 3 becomes location 67.
    quorfunc::ChangeBushouDistrict(p, static_cast<EDistrict>(kNoIndex),
                                   static_cast<ELocation>(kMakeForeignCityLocation + tribe.eGetForeignerCity()),
                                   static_cast<EMibun>(kMibunGeneki), 0, 1, 0, treasury);
}

// The tribe's own serving officers, no sovereigns, in the foreign cities of the force's districts.
void GatherOwnOfficers(const CForeignerForce& force, SPersonList& list) {
    int32_t districts = 0;
    CForeignerDistrict* const* array = force.pGetManagingDistrictsArray(&districts);
    for (int32_t d = 0; array != nullptr && d < districts; ++d) {
        const CForeignerDistrict* district = array[d];
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            const CForeignerCity* city = district->pcGetManagingCity(c);
            for (int32_t s = 0; city != nullptr && s < city->nGetStayerNum(); ++s) {
                const CPerson* person = pcValid(city->pcGetStayer(s));
                // Sovereigns are left out because the force's own sovereign gets the leader's unit
                // in ForeignerMakeGunzeiProcess and would otherwise be fielded twice.
                if (person != nullptr && person->IsGeneki() && !person->IsSovereign()) {
                    list.Add(person->eGetNumber());
                }
            }
        }
    }
}

// The free (then undiscovered) officers in city willing to serve the tribe.
void GatherWilling(const CCity& city, EForeigner tribe, SPersonList& list) {
    constexpr std::array<CCity::ESTAYERSTYPE, 2> kinds = {CCity::STAYERS_ZAIYA, CCity::STAYERS_MIHAKKEN};
    // Both kinds go into one list that the caller shuffles as a whole, so free officers get no
    // precedence over undiscovered ones.
    for (const CCity::ESTAYERSTYPE kind : kinds) {
        for (int32_t s = 0; s < city.nGetStayerNum(kind); ++s) {
            const CPerson* person = pcValid(city.pcGetStayer(kind, s));
            if (person != nullptr && person->IsShikanForeigner(tribe)) {
                list.Add(person->eGetNumber());
            }
        }
    }
}

// The officer's unit filled with soldiers and joined to the army.
void MakeUnit(CForeignerGunzei& army, CPerson& officer, ECity city, int32_t soldiers) {
    const EHeika heika = officer.eGetHeika();
    const CHeika* kind = pcBound(cGetHeikaElement()->pcGetHeika(heika));
    const EHeisou arm = kind != nullptr ? kind->eGetHeisou() : static_cast<EHeisou>(kNoIndex);
    // The unit is filled before it joins the army, and it joins under its officer's own number.
    officer.MakeButai(city, heika, soldiers, arm, 1);
    army.AddButai(static_cast<EButai>(officer.eGetNumber()));
}

}  // namespace

void ForeignerShufflePersons(EPerson* list, int32_t n, int32_t ff, int32_t city) {
    // The index j is part of the key and runs from 0 to 3n - 1: five entries take ten swaps, with
    // draws 0 to 9 on one side and 5 to 14 on the other.
    foreigner_shuffle::Shuffle(list, n, [&](int32_t j) { return quorfunc::RandI(n - 1, ff, city, j, 0); });
}

int32_t ForeignerMakeGunzeiProcess(EForeignerForce ff, ECity city) {
    CForeignerForce* force = pcMakeForce(ff);
    CForeigner* tribe = pcMakeTribe(force);
    if (force == nullptr || tribe == nullptr) {
        return 0;
    }
    CPerson* leader = pcMakePerson(force->eGetSovereign());
    const EForeignerDistrict treasuryNumber = force->eGetSovereignDistrict();
    CForeignerDistrict* treasury = pcBound(cGetForeignerDistrictElement()->pcGetForeignerDistrict(treasuryNumber));
    CCity* place = pcMakeCity(city);
    CForeignerGunzei* army = pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(tribe->eGetForeignerGunzei()));
    // Tested together before anything is changed. The city must also belong to a force, since the
    // army's size is judged by that force.
    if (leader == nullptr || treasury == nullptr || place == nullptr || pcMakeCityForce(place) == nullptr ||
        army == nullptr) {
        return 0;
    }
    // The army's ten unit slots bound the units, whatever the parameters ask.
    constexpr int32_t kSlots = static_cast<int32_t>(CForeignerGunzei::kButaiSlots);
    // The leader takes one unit, so 6 units ask for 5 other commanders. A parameter asking for 15
    // is cut to the ten slots, which also keeps chosen large enough.
    const int32_t units = std::clamp(ForeignerMakeGunzeiProcess_CalcButaiNum(city), 1, kSlots);
    std::array<EPerson, kSlots> chosen{};
    const int32_t found = ForeignerMakeGunzeiProcess_ChoicePerson(ff, city, units - 1, chosen.data());
    // With one unit wanted, finding none is the expected answer and the leader marches alone.
    // Otherwise zero also means that nobody was moved into the tribe's service, and the army has
    // not been cleared yet, so leaving here changes nothing.
    if (found == 0 && units > 1) {
        return 0;
    }
    army->ClearForeignerGunzei();
    MakeUnit(*army, *leader, city, ForeignerMakeGunzeiProcess_CalcSoldier(ff, city, leader->eGetNumber()));
    for (int32_t i = 0; i < found; ++i) {
        CPerson* officer = pcMakePerson(chosen[static_cast<uint32_t>(i)]);
        if (officer != nullptr) {
            MakeUnit(*army, *officer, city, ForeignerMakeGunzeiProcess_CalcSoldier(ff, city, officer->eGetNumber()));
        }
    }
    // The units must have joined by now, as departure adds their soldiers to the reserves: 30,000
    // in units and 20,000 in reserve make 50,000.
    const int32_t reserves = ForeignerMakeGunzeiProcess_CalcYobihei(ff, city);
    const int64_t departure = int64_t{army->CalcTotalSoldier()} + reserves;

    using S = SForeignerGunzeiSaveData;
    S* record = army->pGetRecord();
    record->Set<S::kLeader>(std::clamp<int32_t>(leader->eGetNumber(), 0, kMakePersonLast));
    record->Set<S::kForeignerDistrict>(std::clamp<int32_t>(treasuryNumber, 0, kMakeForeignDistrictLast));
    record->Set<S::kCity>(city);
    const ECity target = force->eGetMissionCity();
    record->Set<S::kTargetCity>(static_cast<uint32_t>(target) < CCity::kCityNum ? target : kNoIndex);
    army->SetYobihei(std::min(kMakeReserveMax, reserves));
    record->Set<S::kSecondSoldier>(0);
    army->SetDepartureSoldier(nClampMake(departure, 0, kMakeReserveMax));
    record->Set<S::kGunzeiState>(0);
    record->Set<S::kBattleResult>(kNoIndex);
    record->Set<S::kOriginCity>(kNoIndex);
    // Held to a lower limit than the reserves themselves: 45,000 reserves are passed on in full to
    // SetYobihei but recorded here as 30,000.
    record->Set<S::kInitialYobihei>(std::clamp(reserves, 0, kMakeInitialReserveMax));

    // The treasury gains a tenth of the departing soldiers as food, so 50,000 soldiers bring
    // 5,000. The multiplication has to come first, since 10 / 100 alone is 0 in whole numbers.
    const int64_t food = int64_t{treasury->nGetFood()} + army->nGetDepartureSoldier() * int64_t{kMakeFoodPercent} / 100;
    treasury->SetFood(nClampMake(food, 0, kMakeGoldMax));
    // ForeignerVisitProcess_ChioceForeigner passes over a tribe whose counter is above 0, so
    // making an army also holds back the tribe's visits until the monthly countdown is done.
    tribe->SetCounter(kMakeCounter);
    return 0;
}

int32_t ForeignerMakeGunzeiProcess_CalcButaiNum(ECity city) {
    const CCity* place = pcMakeCity(city);
    const CForce* force = pcMakeCityForce(place);
    if (force == nullptr) {
        return 1;
    }
    if (force->CalcTotalCityNum() == 1) {
        if (place->nGetSoldier() > nAdjustParam(kParamLesserSoldiers)) {
            return kMakeUnitsMax;
        }
        // One unit for each serving officer, within the parameter's limit. Four officers under a
        // limit of 5 give 4, and a city without officers still gives 1 for the leader.
        return std::max(1, std::min(nServing(*place), nAdjustParam(kParamOneCityOfficersMax)));
    }
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    place->IsFrontLine(enemyNear, exposed);
    return enemyNear > 0 ? kMakeUnitsMax : nAdjustParam(kParamInlandUnits);
}

// Draws on three sources in turn and stops once wanted is reached. Officers from the second and
// third are moved into the tribe's service as they are picked, so a call has lasting effects and
// cannot be used to preview a choice.
int32_t ForeignerMakeGunzeiProcess_ChoicePerson(EForeignerForce ff, ECity city, int32_t wanted, EPerson* out) {
    const CForeignerForce* force = pcMakeForce(ff);
    const CForeigner* tribe = pcMakeTribe(force);
    const CCity* place = pcMakeCity(city);
    if (force == nullptr || tribe == nullptr || place == nullptr || out == nullptr || wanted <= 0) {
        return 0;
    }
    const EForeignerDistrict treasury = force->eGetSovereignDistrict();
    const EForeigner tribeNumber = force->eGetForeigner();
    int32_t taken = 0;

    SPersonList own;
    GatherOwnOfficers(*force, own);
    // With no more officers than places they are all taken, so their order does not matter and no
    // draw is needed.
    if (own.nCount > wanted) {
        ForeignerShufflePersons(own.aeList.data(), own.nCount, ff, city);
    }
    for (int32_t i = 0; i < own.nCount && taken < wanted; ++i) {
        out[taken++] = own.aeList[static_cast<uint32_t>(i)];
    }
    if (taken >= wanted) {
        return taken;
    }

    SPersonList willing;
    GatherWilling(*place, tribeNumber, willing);
    // Gathering is finished before anyone is moved, because EnterTribe changes the place and
    // status of officers whose stayer lists are being walked.
    for (int32_t n = 0; n < kMakeNearbyNum; ++n) {
        if (const CCity* near = pcMakeCity(place->eGetNearbyCity(static_cast<uint32_t>(n))); near != nullptr) {
            GatherWilling(*near, tribeNumber, willing);
        }
    }
    ForeignerShufflePersons(willing.aeList.data(), willing.nCount, ff, city);
    for (int32_t i = 0; i < willing.nCount && taken < wanted; ++i) {
        const EPerson p = willing.aeList[static_cast<uint32_t>(i)];
        out[taken++] = p;
        EnterTribe(p, *tribe, treasury);
        if (CForeigner* writable = pcMakeTribe(force); writable != nullptr) {
            writable->AddLocalPerson(p);
        }
    }
    if (taken >= wanted) {
        return taken;
    }

    std::array<EPerson, kMakeStandByNum> standBy{};
    const int32_t first = kMakeStandByFirst + kMakeStandByStride * tribeNumber;
    for (int32_t i = 0; i < kMakeStandByNum; ++i) {
        standBy[static_cast<uint32_t>(i)] = static_cast<EPerson>(first + i);
    }
    ForeignerShufflePersons(standBy.data(), kMakeStandByNum, ff, city);
    for (int32_t i = 0; i < kMakeStandByNum && taken < wanted; ++i) {
        const EPerson p = standBy[static_cast<uint32_t>(i)];
        CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(p));
        if (person == nullptr) {
            continue;
        }
        // This must come before EnterTribe, which gives the officer his serving status. In the
        // other order he would be left marked as not yet appeared while leading a unit.
        person->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMitoujou);
        out[taken++] = p;
        EnterTribe(p, *tribe, treasury);
    }
    return taken;
}

int32_t ForeignerMakeGunzeiProcess_CalcSoldier(EForeignerForce ff, ECity city, EPerson officer) {
    const CPerson* person = pcMakePerson(officer);
    if (person == nullptr) {
        return 1;
    }
    const int32_t years = nMakeYears(city);
    const bool generic = IsGenericCommander(*person);
    // The weak test comes first and so wins over the strong one. Both give a fixed figure, without
    // a draw and whatever the years.
    if (ForeignerMakeGunzeiProcess_ChechLesser(city)) {
        return nAdjustParam(generic ? kParamGenericWeak : kParamOtherWeak);
    }
    if (ForeignerMakeGunzeiProcess_ChechStronger(city)) {
        return nAdjustParam(generic ? kParamGenericStrong : kParamOtherStrong);
    }
    const int32_t lowest = nAdjustParam((generic ? kParamGenericLowest : kParamOtherLowest) + years);
    const int32_t highest = nAdjustParam((generic ? kParamGenericHighest : kParamOtherHighest) + years);
    // The draw includes both ends, so a base of 3,000 with a draw limit of 4 gives 3,000 to 7,000
    // in steps of 1,000. The officer is part of the key, which lets the units of one army differ.
    const int64_t drawn = int64_t{nAdjustParam(kParamSoldierBase)} +
                          int64_t{quorfunc::RandI(nAdjustParam(kParamSoldierDraw), ff, city, officer, 0)} * kMakeSoldierStep;
    return nClampMake(drawn, lowest, highest);
}

int32_t ForeignerMakeGunzeiProcess_CalcYobihei(EForeignerForce ff, ECity city) {
    const CCity* place = pcMakeCity(city);
    if (place == nullptr) {
        return 1;
    }
    const CForce* force = pcMakeCityForce(place);
    // The number of cities picks the pair of limits used at the end: three cities read parameters
    // 959 and 964. A city of middle strength gets the limits of a five-city force, however few
    // cities there are.
    int32_t k = force != nullptr ? std::clamp(force->CalcTotalCityNum(), 0, kMakeCitiesMax) : 0;
    if (ForeignerMakeGunzeiProcess_CheckMiddle(city)) {
        k = kMakeCitiesMax;
    }
    if (ForeignerMakeGunzeiProcess_ChechLesser(city)) {
        return nAdjustParam(kParamReserveWeak);
    }
    if (ForeignerMakeGunzeiProcess_ChechStronger(city)) {
        return nAdjustParam(kParamReserveStrong);
    }
    const int64_t drawn = int64_t{nAdjustParam(kParamReserveBase)} +
                          int64_t{quorfunc::RandI(nAdjustParam(kParamReserveDraw), ff, city, 0, 0)} * kMakeSoldierStep;
    return nClampMake(drawn, nAdjustParam(kParamReserveLowest + k), nAdjustParam(kParamReserveHighest + k));
}

bool ForeignerMakeGunzeiProcess_ChechLesser(ECity city) {
    const CForce* force = pcMakeCityForce(pcMakeCity(city));
    if (force == nullptr) {
        return false;
    }
    const int32_t cities = force->CalcTotalCityNum();
    if (cities > nAdjustParam(kParamLesserCities)) {
        return false;
    }
    // Whole division: 20,000 soldiers over 3 cities count as 6,666. A force without cities is
    // judged by its total, which avoids dividing by zero.
    const int32_t perCity = cities > 0 ? force->CalcTotalSoldier() / cities : force->CalcTotalSoldier();
    return perCity <= nAdjustParam(kParamLesserSoldiers);
}

bool ForeignerMakeGunzeiProcess_ChechStronger(ECity city) {
    const CCity* place = pcMakeCity(city);
    return place != nullptr && place->nGetSoldier() > nAdjustParam(kParamStrongerSoldiers) &&
           nServing(*place) >= kMakeStrongOfficers;
}

// Has the same form as the strong test with another threshold. It moves the limits of the draws to
// their last row, and the weak and strong tests override it.
bool ForeignerMakeGunzeiProcess_CheckMiddle(ECity city) {
    const CCity* place = pcMakeCity(city);
    return place != nullptr && place->nGetSoldier() > nAdjustParam(kParamMiddleSoldiers) &&
           nServing(*place) >= kMakeStrongOfficers;
}
