// City military calculations: front line, reinforcement sources, watch cities, real strength, the
// supply-cut test, transport capacity, the strength a city can send out, and the foreign armies and
// forces at the city.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/record_walk.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/gunzei.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"

namespace {

// Also the size of the watch-city buffer below, so it must cover as many neighbours as the loops
// visit.
constexpr uint32_t kNearbyNum = 6;
constexpr int32_t kWoundedCountMax = 20'000;
constexpr int32_t kHisakuZetsudou = 6;  // supply cut
constexpr int32_t kHisakuMuteiYusou = 4;  // transport without the food limit, when boosted
constexpr int32_t kSortieOfficerNum = 4;

// Null stands for both a missing force and one whose data is not valid, so callers treat the two
// alike.
const CForce* pcForceOf(const CCity& city) {
    const CForce* force = cGetForceElement()->pcGetForce(city.eGetForce());
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

// Calls f(unit, target) for every transport unit, with its destination, in unit order. The command
// is tested in every record's own bytes; only a transport is looked up through its handle.
template <class F>
void ForEachTransport(F&& f) {
    const CActionUnitElement* units = cGetActionUnitElement();
    ForEachRecord(*units, CActionUnitElement::kCapacity, [&](uint32_t u, const SActionUnitSaveData& record) {
        if (!isFieldEqualInPlace<SActionUnitSaveData::kCommand, kQuorCmdYusou>(record)) {
            return;
        }
        const CActionUnit* unit = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(u)));
        if (unit != nullptr) {
            // The target is passed on unchecked; a callback that uses it as an index must test its
            // range first.
            f(*unit, unit->nGetTarget());
        }
    });
}

// Calls f(unit) for every transport unit whose destination is the city.
template <class F>
void ForEachIncomingTransport(const CCity& city, F&& f) {
    const int32_t number = city.eGetNumber();
    ForEachTransport([&](const CActionUnit& unit, int32_t target) {
        if (target == number) {
            f(unit);
        }
    });
}

// The part of the de-facto strength the city holds itself: its soldiers and its wounded, capped.
int32_t nOwnJissitsuHeiryoku(const CCity& city) {
    // Only the wounded are capped: 30,000 soldiers with 25,000 wounded count as 50,000.
    return city.nGetSoldier() + FuncMin(city.nGetWoundSoldier(), kWoundedCountMax);
}

}  // namespace


// Sets enemyNear when a neighbouring city belongs to an enemy, and exposed when that holds or when
// a neighbour has no valid force or only short pacts with this one. An enemy nearby therefore
// implies exposed.
void CCity::IsFrontLine(int32_t& enemyNear, int32_t& exposed) const {
    if (cGetDistrictElement()->pcGetDistrict(eGetDistrict()) == nullptr) {
        enemyNear = 0;
        exposed = 0;
        return;
    }
    const CForce* force = pcForceOf(*this);
    if (force == nullptr) {
        // Neither output is written here, so a caller must set both beforehand, as bIsStay does.
        return;
    }
    const CCityElement* cities = cGetCityElement();
    // A neighbour's pacts of at most this many months leave the city exposed.
    const int32_t pactLimit = nAdjustParam(489);
    bool isExposed = false;
    for (uint32_t i = 0; i < kNearbyNum; ++i) {
        const CCity* near = cities->pcGetCity(eGetNearbyCity(i));
        if (near == nullptr) {
            continue;
        }
        const EForce other = near->eGetForce();
        const CForce* otherForce = cGetForceElement()->pcGetForce(other);
        if (otherForce == nullptr || !otherForce->IsDataValid()) {
            // An unowned neighbour exposes the city but is no enemy. The loop goes on because a
            // later neighbour may still be one.
            isExposed = true;
            continue;
        }
        if (force->IsEnemy(other)) {
            enemyNear = 1;
            exposed = 1;
            // An enemy settles both answers, so the remaining neighbours are not asked.
            return;
        }
        const int32_t mine = force->eGetNumber();
        // One pact longer than the limit is enough to shield the city. With a limit of 3, an
        // alliance of 0 and a truce of 5 months do not expose it, while 2 and 3 months do.
        if (other != mine && otherForce->nGetAliance(mine) <= pactLimit && otherForce->nGetNoWarfare(mine) <= pactLimit) {
            isExposed = true;
        }
    }
    enemyNear = 0;
    exposed = isExposed ? 1 : 0;
}

// Walks the neighbours of the target, not of this city, and leaves this city itself out. A null
// out only counts; otherwise it needs room for up to six cities. An unknown target returns before
// count is touched.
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
            // Unless any ally will do, an allied force counts only while it is on a mission for
            // this force at this very target.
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

// Lists neighbouring cities held by an enemy, leaving out the excluded one. A null out only
// counts, and a buffer needs room for kNearbyNum entries. A city without a valid force has no
// watch cities.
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

// Finds the strongest watch city and returns its strength. Without one of strength above 0 it
// returns 0 and leaves out as the caller set it, so the return value should be tested first.
int32_t CCity::nGetKeikaiCityMaxJissitsuHeiryoku(CCity*& out, ECity exclude) const {
    ECity watch[kNearbyNum];
    const int32_t n = nGetKeikaiCity(watch, exclude);
    int32_t best = 0;
    for (int32_t i = 0; i < n; ++i) {
        // The numbers come from cities that nGetKeikaiCity has just looked up, so the pointer is
        // used without a null test.
        CCity* city = cGetCityElement()->pcGetCity(watch[i]);
        const int32_t strength = city->nGetJissitsuHeiryoku();
        // The strict comparison keeps the earlier neighbour when two are equally strong.
        if (strength > best) {
            best = strength;
            out = city;
        }
    }
    return best;
}

// Soldiers still on the road count for their destination. Each call walks the action units; for
// all cities at once, GetEveryJissitsuHeiryoku does it in one shared walk.
int32_t CCity::nGetJissitsuHeiryoku() const {
    int32_t total = nOwnJissitsuHeiryoku(*this);
    ForEachIncomingTransport(*this, [&total](const CActionUnit& unit) { total += unit.nGetSoldier(); });
    return total;
}

// Gathers incoming soldiers by destination first, then adds each city's own. Two transports of
// 2,000 and 3,000 bound for a city with 10,000 soldiers and 1,000 wounded make its strength
// 16,000.
void CCity::GetEveryJissitsuHeiryoku(int32_t (&strengths)[kCityNum]) {
    // The soldiers on their way to each city number.
    int32_t incoming[kCityNum] = {};
    ForEachTransport([&incoming](const CActionUnit& unit, int32_t target) {
        // The unsigned comparison rejects negative targets and those past the end in one test.
        if (static_cast<uint32_t>(target) < static_cast<uint32_t>(kCityNum)) {
            incoming[target] += unit.nGetSoldier();
        }
    });
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        const int32_t number = city != nullptr ? city->eGetNumber() : -1;
        if (city == nullptr) {
            strengths[c] = 0;
        } else if (static_cast<uint32_t>(number) < static_cast<uint32_t>(kCityNum)) {
            // Indexed by the city's own number rather than c, because that number is what a
            // transport's target is matched against in nGetJissitsuHeiryoku.
            strengths[c] = nOwnJissitsuHeiryoku(*city) + incoming[number];
        } else {
            // A number outside the array has no entry in incoming, so this city gets a walk of its
            // own.
            strengths[c] = city->nGetJissitsuHeiryoku();
        }
    }
}

// Arms in transit count for the destination just as soldiers do in nGetJissitsuHeiryoku.
void CCity::GetJissitsuShoushaTouseki(int32_t& rams, int32_t& catapults) const {
    rams = nGetHeisouNum(static_cast<EHeisou>(0));
    catapults = nGetHeisouNum(static_cast<EHeisou>(1));
    ForEachIncomingTransport(*this, [&rams, &catapults](const CActionUnit& unit) {
        rams += unit.nGetHeisouNum(static_cast<EHeisou>(0));
        catapults += unit.nGetHeisouNum(static_cast<EHeisou>(1));
    });
}

// The plan targets a whole force, so all of its cities feel the effect together.
bool CCity::bZetsudouKouka() const {
    const CForce* force = pcForceOf(*this);
    return force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(kHisakuZetsudou));
}

CForeignerGunzei* CCity::pcGetStayForeignerGunzei() const {
    constexpr SRawField kOfficer = SForeignerGunzeiSaveData::kLeader;
    constexpr SRawField kStayCity = SForeignerGunzeiSaveData::kCity;
    constexpr uint32_t kForeignerGunzeiNum = 6;
    CForeignerGunzeiElement* armies = cGetForeignerGunzeiElement();
    for (uint32_t g = 0; g < kForeignerGunzeiNum; ++g) {
        CForeignerGunzei* army = armies->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
        if (army == nullptr || army->pGetRecord() == nullptr || !army->IsDataValid()) {
            continue;
        }
        const SForeignerGunzeiSaveData* r = army->pGetRecord();
        // An army with no leader is passed over even if its record names this city. The first
        // match in index order wins.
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
    // The index is the distance from army 0, which relies on the armies lying side by side in one
    // array.
    return static_cast<EForeignerGunzei>(army - cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(0)));
}

// Returns the first foreign force, in index order, whose tribe claims this city, or -1 when there
// is none.
EForeignerForce CCity::eGetForeignerForce() const {
    // Force 0 is left out here; eGetCityForeignerForce finds it through an army staying in the city.
    constexpr uint32_t kFirstExamined = 1;
    const CForeignerForceElement* forces = cGetForeignerForceElement();
    for (uint32_t f = kFirstExamined; f < CForeignerForceElement::kCapacity; ++f) {
        const CForeignerForce* force = pcBound(forces->pcGetForeignerForce(static_cast<EForeignerForce>(f)));
        if (force == nullptr) {
            continue;
        }
        const CForeigner* tribe = pcBound(cGetForeignerElement()->pcGetForeigner(force->eGetForeigner()));
        if (tribe != nullptr && tribe->IsCity(eGetNumber())) {
            return static_cast<EForeignerForce>(f);
        }
    }
    return static_cast<EForeignerForce>(-1);
}

EForeignerForce CCity::eGetStayForeignerForce() const {
    const CForeignerGunzei* army = pcGetStayForeignerGunzei();
    return army != nullptr ? army->eGetForeignerForce() : static_cast<EForeignerForce>(-1);
}

CForeignerForce* CCity::pcGetStayForeignerForce() const {
    return cGetForeignerForceElement()->pcGetForeignerForce(eGetStayForeignerForce());
}

// An army of force 0 staying here takes precedence over the tribe that claims the city. Staying
// armies of other forces do not: with an army of force 3 in a city claimed by force 2, the answer
// is 2.
EForeignerForce CCity::eGetCityForeignerForce() const {
    constexpr EForeignerForce kForce0 = static_cast<EForeignerForce>(0);
    return eGetStayForeignerForce() == kForce0 ? kForce0 : eGetForeignerForce();
}

// Works out the most soldiers and arms one transport can carry to dest. Soldiers are bounded by
// the officer's lead, the food for the journey, the soldiers held here and the room at the
// destination. A true result does not promise a number above 0, and an unknown city returns false
// with the outputs untouched.
bool CCity::bGetPossibleYusouValue(ECity dest, EPerson person, int32_t& soldiers, int32_t* arms) const {
    const CCity* to = cGetCityElement()->pcGetCity(dest);
    if (to == nullptr || cGetCityElement()->pcGetCity(eGetNumber()) == nullptr) {
        return false;
    }
    // A destination already above the ceiling takes nothing rather than giving soldiers back.
    const int32_t cap = FuncMax(0, FuncMin(nGetSoldier(), kSoldierMax - to->nGetSoldier()));
    const int32_t perHundred = nGetEatFoodOneMonthPerHundred(eGetForce(), 0, 1);
    const CPerson* officer = cGetPersonElement()->pcGetPerson(person);
    const int32_t lead = officer != nullptr ? officer->nGetShikiHeiryoku() : 0;
    const int32_t turns = city_util::nGetYusouNeedTurn(this, to);
    // Without an officer both the base and the lead are 0, so no soldiers can go, though the arms
    // are still worked out.
    const int32_t base = officer != nullptr ? nAdjustParam(442) : 0;
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    const int32_t food = district != nullptr ? district->nGetFood() : 0;
    // A journey of less than one turn is refused. It is tested before the food limit, which
    // multiplies by the turns.
    if (turns < 1) {
        soldiers = 0;
        if (arms != nullptr) {
            for (int32_t k = 0; k < kHeisouNum; ++k) {
                arms[k] = 0;
            }
        }
        return false;
    }
    const CForce* force = pcForceOf(*this);
    const int32_t byOfficer = base + lead * nAdjustParam(382);
    // With this plan active and boosted, only the officer and the cap limit the soldiers; food no
    // longer does.
    if (force != nullptr && force->eGetHisakuActive() == kHisakuMuteiYusou && force->IsHisakuBoost()) {
        soldiers = FuncMin(byOfficer, cap);
    } else if (perHundred < 1) {
        soldiers = 0;
    } else {
        // With 6,000 food, 20 eaten per hundred soldiers each turn and 3 turns, food allows
        // 600,000 / 60 = 10,000 soldiers. If the officer manages 12,000 and the cap is 8,000, then
        // 8,000 go.
        soldiers = FuncMin(FuncMin(byOfficer, food * 100 / FuncMax(1, perHundred * turns)), cap);
    }
    if (arms != nullptr) {
        for (int32_t k = 0; k < kHeisouNum; ++k) {
            const EHeisou arm = static_cast<EHeisou>(k);
            int32_t capacity = 0;
            const int32_t held = to->nGetHeisouNum(arm, nullptr, nullptr, &capacity);
            // Room never goes below 0, even when the destination holds more than its capacity.
            arms[k] = FuncMin(nGetHeisouNum(arm), FuncMax(0, capacity - held));
        }
    }
    return true;
}

// Adds up what the city's four best available leaders can take out, never more than the soldiers
// present. Leads of 9,000, 8,000, 7,000, 6,000 and 5,000 give 30,000; with a limit of 5,000 per
// officer they give 20,000.
int32_t CCity::nGetShutsujinableNum(int32_t capAlways) const {
    // The limit per officer, parameter 490, applies when the caller demands it or while the
    // force's supply is cut.
    const bool cap = capAlways != 0 || bZetsudouKouka();
    EPerson list[kStayerMax + 1];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(const_cast<CCity*>(this), list, count, 1, 0, 0);
    const auto lead = [cap](int32_t soldiers) { return cap ? FuncMin(soldiers, nAdjustParam(490)) : soldiers; };
    // The four officers who lead the most soldiers. Their leads are the sort's keys, so which of
    // equal leads are taken leaves the sum as it is: the four greatest are picked out without the
    // sort. A lead below 0 (an officer of no force) has no value of its own to the sort, so a list
    // with one is sorted as the rule says.
    int32_t leads[kStayerMax + 1];
    // Becomes true once a lead below 0 turns up, which sends the list down the sorted path.
    bool plain = false;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = cGetPersonElement()->pcGetPerson(list[i]);
        // A missing officer is marked with -1 and so also leads to the sorted path, where he is
        // skipped.
        leads[i] = person != nullptr ? person->nGetShikiHeiryoku() : -1;
        plain = plain || leads[i] < 0;
    }
    int32_t sum = 0;
    if (!plain) {
        const int32_t taken = FuncMin(count, kSortieOfficerNum);
        // This only moves the greatest leads to the front, in no particular order, which is enough
        // for a sum. With four officers or fewer, taken equals count and they are all added.
        std::nth_element(leads, leads + taken, leads + count, std::greater<int32_t>());
        for (int32_t i = 0; i < taken; ++i) {
            sum += lead(leads[i]);
        }
        // The leaders' total is an upper bound; a city with fewer soldiers sends only what it has.
        return FuncMin(nGetSoldier(), sum);
    }
    // The officers who lead the most soldiers come last.
    constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
    constexpr int32_t kAscending[] = {1, 0};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    // Starts at 0 when the list holds fewer than four officers, so the index never goes negative.
    for (int32_t i = FuncMax(0, count - kSortieOfficerNum); i < count; ++i) {
        const CPerson* person = cGetPersonElement()->pcGetPerson(list[i]);
        if (person == nullptr) {
            continue;
        }
        sum += lead(person->nGetShikiHeiryoku());
    }
    return FuncMin(nGetSoldier(), sum);
}

// True when no enemy city is adjacent, or when at least two officers can take orders, so that one
// remains if another leaves. A merely exposed city counts as having no enemy near.
bool CCity::bIsStay() {
    // Must start at 0: IsFrontLine writes nothing for a city without a valid force, and such a
    // city then yields true.
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    IsFrontLine(enemyNear, exposed);
    if (enemyNear == 0) {
        return true;
    }
    int32_t count = 0;
    // The null list asks for the count alone.
    quorfunc::GetEnableOrderPersonArray(this, nullptr, count, 1, 0, 0);
    return count >= 2;
}
