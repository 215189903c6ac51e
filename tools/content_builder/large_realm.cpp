// The large realm: the full realm's scenario 0 with its land, people, buildings, armies and tribe laid
// out again for sixteen forces that hold every city.
#include "content_builder/large_realm.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/full_realm_plan.h"
#include "content_builder/officer_biographies.h"
#include "content_builder/sample_promotion.h"
#include "content_builder/sample_records.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"

namespace content_builder {

// The large realm's own helpers, apart from the full realm's that they build on.
namespace large_realm {
namespace {

// The large realm's officers' names, by number: a family name of one character and a given name
// of two, so that the first 2,600 officers all have names of their own.
constexpr const char* kLargeFamilyNames[] = {
    "\x90\xce", "\x8c\xb4", "\x96\xec", "\x8d\x82", "\x8f\xbc", "\x92\x7c", "\x91\xba", "\x93\x63",
    "\x90\xec", "\x96\x6b", "\x90\xbc", "\x93\x8c", "\x95\x6c", "\x91\xf2", "\x89\xaa", "\x93\xa1",
    "\x92\x72", "\x8b\x7b", "\x96\x78", "\x94\xa8", "\x8a\xd6", "\x8f\x48", "\x8f\x74", "\x8b\x65",
    "\x8b\xcb", "\x96\xf6"
};
constexpr const char* kLargeGivenFirst[] = {
    "\x90\xb3", "\x8f\x64", "\x8f\x9f", "\x92\xb7", "\x97\x98", "\x8c\xf5", "\x90\xb4", "\x8b\x60",
    "\x90\x4d", "\x92\x89"
};
constexpr const char* kLargeGivenSecond[] = {
    "\x8a\xdb", "\x89\xee", "\x8d\xec", "\x95\xbd", "\x8e\xa1", "\x91\xa0", "\x8b\x67", "\x98\x59",
    "\x89\x71", "\x8f\x95"
};

constexpr int32_t kCities = static_cast<int32_t>(kFullRealmCityNum);
constexpr int32_t kForces = static_cast<int32_t>(kLargeRealmForceNum);
constexpr int32_t kColumns = 8;
constexpr int32_t kStart = kFullRealmStartYear0;
// The forces' lands, in the order they are laid along the snake: each force's cities cut into its
// districts (the seat first). Three great houses of five and four cities stand between lesser ones of
// two, so that a great house's front city has a neighbour of its own to march with while a lesser
// house has at most one city to help it: with sixteen equal forces every attack met a defence it could
// never reach (the sortie wants more than the defender and his best helper together), and no city
// changed hands after the first years.
struct SLargeForceLand {
    int32_t nForce;
    std::array<int32_t, 3> anDistrictCities;  // cities of each district, 0 past the last
};
constexpr SLargeForceLand kaLargeForceLands[] = {
    {0, {2, 2, 1}}, {3, {1, 1, 0}}, {6, {2, 0, 0}}, {7, {2, 0, 0}}, {8, {2, 0, 0}}, {1, {2, 2, 1}},
    {4, {1, 1, 0}}, {9, {2, 0, 0}}, {10, {2, 0, 0}}, {11, {2, 0, 0}}, {2, {2, 2, 0}}, {5, {1, 1, 0}},
    {12, {2, 0, 0}}, {13, {2, 0, 0}}, {14, {2, 0, 0}}, {15, {2, 0, 0}},
};
static_assert(std::size(kaLargeForceLands) == kForces);
constexpr int32_t nLaidCities() {
    int32_t n = 0;
    for (const SLargeForceLand& l : kaLargeForceLands) {
        n += l.anDistrictCities[0] + l.anDistrictCities[1] + l.anDistrictCities[2];
    }
    return n;
}
constexpr int32_t nLaidDistricts() {
    int32_t n = 0;
    for (const SLargeForceLand& l : kaLargeForceLands) {
        for (int32_t k : l.anDistrictCities) {
            n += k > 0 ? 1 : 0;
        }
    }
    return n;
}
static_assert(nLaidCities() == kCities);
static_assert(nLaidDistricts() == static_cast<int32_t>(kLargeRealmDistrictNum));


// Troop units of an army under way and their soldiers; its reserve.
constexpr int32_t kArmyUnits = 2;
constexpr int32_t kArmyUnitSoldiers = 3000;
constexpr int32_t kArmyReserve = 1000;
// Action units: the move command, the months left.
constexpr int32_t kMoveCommand = 12;
constexpr int32_t kMoveMonths = 2;
// The tribe's army, on the lands of the last city.
constexpr int32_t kTribeCity = kCities - 1;
// The sovereigns' nature ranks (0 C .. 3 S): a great house's sovereign is of the highest, the lesser
// houses' by turns of the three others. A force's rating is its sovereign's rank, and the computer
// weighs sorties, negotiations, plans and the like only in the months its rating allows (the sortie's
// wake turn comes sooner by a step per rank): with every sovereign at C no force of the realm ever
// sent an envoy; the ambitious great houses march most often.
constexpr int32_t kGreatSovereignNatureRank = 3;
constexpr int32_t kSovereignNatureRanks[] = {2, 1, 0};
// The tuning parameter of the gold from which a force takes no more gold, and the large realm's value.
constexpr size_t kParamNoMoreGold = 367;
constexpr int32_t kNoMoreGold = 100000;
// The salary wished for, in the large realm's own steps: its forces keep some forty-five officers on
// two or three cities each, and at the sample's base of 3 steps of 10 gold their wishes took three
// quarters of their cities' gold (the lesser forces' stores fell month after month, one to nothing
// within the year). A base of 1 step of 5 gold has an officer wish for 5 to 10 gold, a third of it.
constexpr size_t kParamWishBase = 291;
constexpr int32_t kWishBase = 1;
constexpr size_t kParamSalaryStep = 295;
constexpr int32_t kSalaryStep = 5;

struct SLargeLand {
    std::array<int32_t, kFullRealmCityNum> anCityDistrict;
    std::array<int32_t, kLargeRealmDistrictNum> anDistrictForce;
    std::array<std::vector<int32_t>, kLargeRealmDistrictNum> aDistrictCities;  // the seat first
    std::array<int32_t, kLargeRealmForceNum> anForceSeat;
};

struct SLargePeople {
    std::vector<SFullOfficer> officers;  // by officer number; an unnamed entry is nobody
    std::array<int32_t, kLargeRealmForceNum> anSovereign;
    std::array<int32_t, kLargeRealmDistrictNum> anRuler;
    std::array<int32_t, kFullRealmCityNum> anGovernor;
    std::array<std::vector<int32_t>, kFullRealmCityNum> aServing;  // each city's serving officers
    int32_t nTribeSovereign;
    int32_t nTribeMayor;
};

// The cities in a snake over their numbers, eight to a row, cut into the forces' lands. On the map's
// roads a land may lie in two pieces: laid as whole pieces of land over the roads instead (each land
// grown from a corner, its seat at the corner or at its city of most roads), the spans and years with
// no city changing hands, no battle or no negotiation over seeds 1 to 9 came to 25 and 32, against 15
// for the snake, whose scattered lands give every house more fronts.
SLargeLand MakeLargeLand() {
    SLargeLand land{};
    std::vector<int32_t> snake;
    for (int32_t row = 0; row < kCities / kColumns; ++row) {
        for (int32_t k = 0; k < kColumns; ++k) {
            snake.push_back(row * kColumns + (row % 2 == 0 ? k : kColumns - 1 - k));
        }
    }
    size_t next = 0;
    // Districts are numbered in force order, each force's in the order of its land.
    std::array<int32_t, kLargeRealmForceNum> firstDistrict{};
    for (int32_t f = 0, district = 0; f < kForces; ++f) {
        firstDistrict[static_cast<size_t>(f)] = district;
        for (const SLargeForceLand& l : kaLargeForceLands) {
            if (l.nForce == f) {
                for (int32_t k : l.anDistrictCities) {
                    district += k > 0 ? 1 : 0;
                }
            }
        }
    }
    for (const SLargeForceLand& l : kaLargeForceLands) {
        const int32_t f = l.nForce;
        land.anForceSeat[static_cast<size_t>(f)] = snake[next];
        int32_t district = firstDistrict[static_cast<size_t>(f)];
        for (int32_t count : l.anDistrictCities) {
            if (count <= 0) {
                continue;
            }
            std::vector<int32_t>& part = land.aDistrictCities[static_cast<size_t>(district)];
            part.assign(snake.begin() + static_cast<std::ptrdiff_t>(next),
                        snake.begin() + static_cast<std::ptrdiff_t>(next + static_cast<size_t>(count)));
            next += static_cast<size_t>(count);
            land.anDistrictForce[static_cast<size_t>(district)] = f;
            for (int32_t c : part) {
                land.anCityDistrict[static_cast<size_t>(c)] = district;
            }
            ++district;
        }
    }
    return land;
}

// Whether a road joins a city of force f to a city of force g.
bool bNeighbours(const SLargeLand& land, int32_t f, int32_t g) {
    const auto owner = [&land](int32_t c) {
        return land.anDistrictForce[static_cast<size_t>(land.anCityDistrict[static_cast<size_t>(c)])];
    };
    for (int32_t c = 0; c < kCities; ++c) {
        for (int32_t n : GetFullRealmMap().anNearby[c]) {
            if (n != kNone && owner(c) == f && owner(n) == g) {
                return true;
            }
        }
    }
    return false;
}

// What a city is worth: the seat of a great house (a capital, the three great cities of the realm), the
// seat of a lesser house or of a great house's other district (a market town), or a small town. The
// computer sends an army only when the source's attack (its soldiers less what it keeps at home
// against its strongest other enemy neighbour) reaches 120 percent and more of the target's soldiers
// and its best helper's together: between cities of like size that never happens, so the realm's
// worth is laid out unevenly, as its three great houses against the lesser ones around them.
enum class ELargeTier { GREAT, SEAT, TOWN };

bool bGreatHouse(int32_t force) {
    for (const SLargeForceLand& l : kaLargeForceLands) {
        if (l.nForce == force) {
            return l.anDistrictCities[0] + l.anDistrictCities[1] + l.anDistrictCities[2] > 2;
        }
    }
    return false;
}

ELargeTier eTierOf(const SLargeLand& land, int32_t c) {
    const int32_t district = land.anCityDistrict[static_cast<size_t>(c)];
    const int32_t force = land.anDistrictForce[static_cast<size_t>(district)];
    if (land.anForceSeat[static_cast<size_t>(force)] == c && bGreatHouse(force)) {
        return ELargeTier::GREAT;
    }
    return land.aDistrictCities[static_cast<size_t>(district)].front() == c ? ELargeTier::SEAT : ELargeTier::TOWN;
}

// By tier: the soldiers at the start, the building plots (the most a city can ever build, so the most
// soldiers, gold and food it can raise a month), the serving officers and the lowest and the spread
// of their abilities. A capital starts with ten times a market town's soldiers (120,000 stays below
// the 150,000 five units lead, so its army is still the sum of its officers' units) and raises them
// with two recruiting offices of the third level on twelve plots, worked by abler officers; a market
// town has five plots and one recruiting office of the first level; a small town's two plots hold a
// market and fields and no recruiting office, so that it gains soldiers only as its force sends them.
// Over a hundred and twenty months of seeds 1 to 9, a capital of 40,000 let the houses grow alike
// again and the wars die down (34 spans or years without a city changing hands, a battle or a
// negotiation); of 80,000, 22; of 120,000, 16; of 200,000, 18. 48, 25 and 19 serving officers keep
// the realm near a thousand, as the benchmarks want, and every officer at a number that has a
// biography of its own (with 49 and 26 there were 23 officers more than such numbers).
struct SLargeTierPlan {
    int32_t nSoldiers;
    int32_t nPlots;
    uint32_t uiServing;
    int32_t nAbilityLow;
    int32_t nAbilitySpread;
};
constexpr SLargeTierPlan kaLargeTierPlans[] = {
    {120000, CHouse::kHousePerCity, 48, 60, 36}, // GREAT
    {12000, 5, 25, 40, 50},                       // SEAT
    {4000, 2, 19, 30, 45},                        // TOWN
};
const SLargeTierPlan& TierPlan(const SLargeLand& land, int32_t c) {
    return kaLargeTierPlans[static_cast<size_t>(eTierOf(land, c))];
}

class CLargePeopleMaker {
public:
    explicit CLargePeopleMaker(const SLargeLand& land) : m_Land(land) {
        m_People.anSovereign.fill(kNone);
        m_People.anRuler.fill(kNone);
        m_People.anGovernor.fill(kNone);
    }

    SLargePeople Make() {
        for (int32_t c = 0; c < kCities; ++c) {
            MakeCity(c);
        }
        // Each sovereign after the first land's thinks well of the sovereign of the nearest land laid
        // before his that a road joins to it. A computer force proposes an alliance only when its
        // sovereign favours a neighbour's or its rating is the highest: with no favourites only the
        // four forces of the highest rating ever proposed, and in some years none of their envoys
        // was received.
        for (size_t i = 1; i < std::size(kaLargeForceLands); ++i) {
            const int32_t f = kaLargeForceLands[i].nForce;
            for (size_t k = i; k-- > 0;) {
                const int32_t g = kaLargeForceLands[k].nForce;
                if (bNeighbours(m_Land, f, g)) {
                    Get(m_People.anSovereign[static_cast<size_t>(f)]).nFavorite =
                        m_People.anSovereign[static_cast<size_t>(g)];
                    break;
                }
            }
        }
        const int32_t home = CPerson::kLocationForeignerCityFirst;
        const int32_t army = CPerson::kLocationForeignerGunzeiFirst;
        m_People.nTribeSovereign = nAdd(kMibunGeneki, kNone, home, 50);
        m_People.nTribeMayor = nAdd(kMibunGeneki, kNone, army, 30);
        for (int32_t n : {m_People.nTribeSovereign, m_People.nTribeMayor}) {
            Get(n).nForeignDistrict = 0;
            Get(n).nRank = kNone;
        }
        return m_People;
    }

private:
    SFullOfficer& Get(int32_t n) { return m_People.officers[static_cast<size_t>(n)]; }

    // The next officer number, past the travellers' and every number without a biography message of
    // its own: the made officers' slots, the promoted officers' (750 to 785, which the promotion
    // fills where it finds a dead officer) and the numbers the rules keep for officers of their own
    // (to 799, and from 1350 the default adviser, the battle's messenger, the residents and the
    // foreign forces' reserve).
    int32_t nNextNumber() {
        int32_t n = static_cast<int32_t>(m_People.officers.size());
        while (n < CPerson::kPersonNum && (uiBiographyMessage(n) == 0 || bIsTravelerNumber(n))) {
            m_People.officers.emplace_back();
            ++n;
        }
        return n;
    }

    // An officer by rule from his number: his name (one of the tables' family names and a given name
    // of two characters), age, abilities,
    // arms, tactic, skills, a secret plan for every fourth, a rank for half the serving ones.
    int32_t nAdd(int32_t mibun, int32_t district, int32_t location, int32_t age, int32_t abilityLow = 35,
                 int32_t abilitySpread = 55) {
        const int32_t n = nNextNumber();
        const uint32_t u = static_cast<uint32_t>(n);
        SFullOfficer o{};
        constexpr uint32_t kFamilies = std::size(kLargeFamilyNames);
        constexpr uint32_t kFirsts = std::size(kLargeGivenFirst);
        o.strSei = kLargeFamilyNames[u % kFamilies];
        o.strMei = std::string(kLargeGivenFirst[u / kFamilies % kFirsts]) +
                   kLargeGivenSecond[u / (kFamilies * kFirsts) % std::size(kLargeGivenSecond)];
        o.strRuby = "\x82\xa0";
        o.nSex = n % 9 == 0 ? 1 : 0;
        o.nBirth = kStart - age;
        // Lifespans 59 to 78, against serving officers of 25 to 68: some 180 of the thousand serving
        // reach their death year within the first eight years (130 with 62 to 81), so that about as
        // many die in the first ten years as come of age, are recruited free or join from captivity
        // (100 to 200 a game, by its wars). With 62 to 81 some 100 died while a warlike game
        // recruited twice as many; with 70 to 81 a third as many died as came.
        o.nLife = 59 + n % 20;
        o.nMibun = mibun;
        o.nDistrict = district;
        o.nForeignDistrict = kNone;
        o.nLocation = location;
        o.nFather = kNone;
        o.nMother = kNone;
        o.nMate = kNone;
        o.nBlood = n;
        o.nSworn = kNone;
        o.nFavorite = kNone;
        o.nHate = kNone;
        for (uint32_t a = 0; a < 4; ++a) {
            o.anAbility[a] = abilityLow + static_cast<int32_t>((u * 37 + a * 53 + u / 7) % static_cast<uint32_t>(abilitySpread));
        }
        const int32_t force = district != kNone ? m_Land.anDistrictForce[static_cast<size_t>(district)] : kNone;
        o.nAffinity = force != kNone ? 10 + 8 * force + n % 7 : static_cast<int32_t>((u * 13) % 150);
        o.nHeika = n % 3;
        o.nTactics = n % static_cast<int32_t>(kFullRealmTacticNum);
        o.anSkill[0] = n % 20;
        o.anSkill[1] = n % 3 == 0 && (n * 7 + 3) % 20 != n % 20 ? (n * 7 + 3) % 20 : kNone;
        o.nPlan = n % 4 == 0 ? n % static_cast<int32_t>(kFullRealmPlanNum) : kNone;
        o.nRank = mibun == kMibunGeneki && n % 2 == 0 ? 30 + n % 40 : kNone;
        m_People.officers.push_back(o);
        return n;
    }

    void MakeCity(int32_t c) {
        const int32_t district = m_Land.anCityDistrict[static_cast<size_t>(c)];
        const int32_t force = m_Land.anDistrictForce[static_cast<size_t>(district)];
        const bool districtSeat = m_Land.aDistrictCities[static_cast<size_t>(district)].front() == c;
        const bool forceSeat = m_Land.anForceSeat[static_cast<size_t>(force)] == c;
        std::vector<int32_t>& serving = m_People.aServing[static_cast<size_t>(c)];
        const SLargeTierPlan& plan = TierPlan(m_Land, c);
        for (uint32_t k = 0; k < plan.uiServing; ++k) {
            // Ages 25 to 68: the eldest die within the first years.
            serving.push_back(nAdd(kMibunGeneki, district, c, k == 0 ? 55 : 25 + (c * 7 + static_cast<int32_t>(k) * 5) % 44,
                                   plan.nAbilityLow, plan.nAbilitySpread));
        }
        const int32_t head = serving.front();
        m_People.anGovernor[static_cast<size_t>(c)] = head;
        if (districtSeat) {
            m_People.anRuler[static_cast<size_t>(district)] = head;
            Get(head).nRank = 10 + district % 20;
        }
        if (forceSeat) {
            m_People.anSovereign[static_cast<size_t>(force)] = head;
            Get(head).nRank = 4;
            Get(head).nNatureRank = bGreatHouse(force) ? kGreatSovereignNatureRank
                                                       : kSovereignNatureRanks[static_cast<size_t>(force) % std::size(kSovereignNatureRanks)];
        }
        for (uint32_t k = 0; k < kLargeRealmFreePerCity; ++k) {
            nAdd(kMibunZaiya, kNone, c, 22 + static_cast<int32_t>(k) * 9);
        }
        nAdd(kMibunMihakken, kNone, c, 30);
        // A captive of the city's district, taken from another force.
        const int32_t captive = nAdd(kMibunHoryo, district, c, 40);
        Get(captive).nRank = kNone;
        // A youth who comes of age (at 16) in one of the first ten years, the cities by turns.
        nAdd(kMibunMitoujou, kNone, c, 15 - c % 10);
    }

    const SLargeLand& m_Land;
    SLargePeople m_People;
};

void FillLargeCities(CScenarioBuilder& builder, const SLargeLand& land, const SLargePeople& people) {
    using S = SCitySaveData;
    builder.EditAllRecords<S>(DATA_KIND_CITY, [&](S& r, uint32_t slot) {
        if (slot >= kFullRealmCityNum) {
            return;
        }
        const int32_t c = static_cast<int32_t>(slot);
        r.Set<S::kDistrict>(land.anCityDistrict[slot]);
        r.Set<S::kTaishu>(people.anGovernor[slot]);
        const SLargeTierPlan& plan = TierPlan(land, c);
        r.Set<S::kSoldier>(plan.nSoldiers + 1000 * (c % 3));
        r.Set<S::kWoundSoldier>(c % 3 == 0 ? 500 : 0);
        r.Set<S::kSecurity>(500 + (c * 37) % 400);
        // A capital is a walled city (more of everything); the others plain, mountain, harbour,
        // stronghold or border towns by turns.
        r.Set<S::kType>(eTierOf(land, c) == ELargeTier::GREAT ? 4 : c % 6 == 4 ? 5 : c % 6);
        r.Set<S::kHouseSlotNum>(plan.nPlots);
    });
}

void FillLargeDistricts(CScenarioBuilder& builder, const SLargeLand& land, const SLargePeople& people) {
    using S = SDistrictSaveData;
    builder.EditAllRecords<S>(DATA_KIND_DISTRICT, [&](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kForce>(kNone);
        r.Set<S::kRuler>(kNone);
        r.Set<S::kPlanTarget>(kNone);
        r.Set<S::kTransTarget>(kNone);
        r.Set<S::kGold>(0);
        r.Set<S::kFood>(0);
        if (slot >= kLargeRealmDistrictNum) {
            return;
        }
        const int32_t force = land.anDistrictForce[slot];
        const bool seat = land.aDistrictCities[slot].front() == land.anForceSeat[static_cast<size_t>(force)];
        r.Set<S::kForce>(force);
        r.Set<S::kRuler>(people.anRuler[slot]);
        r.Set<S::kGold>(seat ? 8000 : 4000);
        r.Set<S::kFood>(seat ? 20000 : 10000);
    });
}

// Every force: its sovereign, colour, fame, a technology, three secret plans held and friendship
// towards the others.
void FillLargeForces(CScenarioBuilder& builder, const SLargePeople& people) {
    using S = SForceSaveData;
    builder.EditAllRecords<S>(DATA_KIND_FORCE, [&](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kSovereign>(kNone);
        r.Set<S::kKingdom>(kNone);
        r.Set<S::kTechnologyUnit>(kNone);
        r.Set<S::kHisakuUnit>(kNone);
        FillArray<S::kHisaku>(r, kNone);
        r.Set<S::kHisakuActive>(kNone);
        FillArray<S::kFriendship>(r, 0);
        if (slot >= kLargeRealmForceNum) {
            return;
        }
        const int32_t f = static_cast<int32_t>(slot);
        r.Set<S::kSovereign>(people.anSovereign[slot]);
        r.Set<S::kColor>(nFullRealmForceColor(f));
        r.Set<S::kFaith>(200 + 25 * f);
        r.SetAt<S::kTechnology>(slot % 22, 1);
        for (uint32_t i = 0; i < S::kHisaku.uiCount; ++i) {
            r.SetAt<S::kHisaku>(i, (f + 16 * static_cast<int32_t>(i)) % static_cast<int32_t>(kFullRealmPlanNum));
        }
        for (uint32_t other = 0; other < kLargeRealmForceNum; ++other) {
            if (other != slot) {
                r.SetAt<S::kFriendship>(other, 50);
            }
        }
    });
}

// The buildings by tier: a capital has a market and fields of the third level, two recruiting offices
// of the third and every other kind of facility, with three plots left to build on; a market town a
// market and fields of the second level, a recruiting office, one more kind of facility by turns and,
// at a great house's district seat, a second market being built; a small town a market and fields of
// the first level on its two plots.
void PlaceLargeHouses(CScenarioBuilder& builder, const SLargeLand& land) {
    for (int32_t c = 0; c < kCities; ++c) {
        const ELargeTier tier = eTierOf(land, c);
        const int32_t district = land.anCityDistrict[static_cast<size_t>(c)];
        const bool lesserSeat = land.anForceSeat[static_cast<size_t>(land.anDistrictForce[static_cast<size_t>(district)])] == c;
        const int32_t level = tier == ELargeTier::GREAT ? 3 : tier == ELargeTier::SEAT ? 2 : 1;
        int32_t plot = 0;
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_ICHIBA, level), true);
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_HATAKE, level), true);
        if (tier == ELargeTier::TOWN) {
            continue;
        }
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_BOHEIJO, tier == ELargeTier::GREAT ? 3 : 1), true);
        if (tier == ELargeTier::GREAT) {
            PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_BOHEIJO, 3), true);
            for (int32_t kind = HOUSE_DESIGN_KIND_KOUBOU; kind < HOUSE_DESIGN_KIND_NUM; ++kind) {
                PutHouse(builder, c, plot++, nHouseDesign(static_cast<EHouseDesignKind>(kind), 1 + kind % 2), true);
            }
        } else if (tier == ELargeTier::SEAT) {
            const int32_t kind = HOUSE_DESIGN_KIND_KOUBOU + c % (HOUSE_DESIGN_KIND_NUM - HOUSE_DESIGN_KIND_KOUBOU);
            PutHouse(builder, c, plot++, nHouseDesign(static_cast<EHouseDesignKind>(kind), 1), true);
            if (!lesserSeat) {
                PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_ICHIBA, 1), false);
            }
        }
    }
}

// The first neighbour of city c that another force holds; -1 when none.
int32_t nEnemyNeighbour(const SLargeLand& land, int32_t c) {
    const int32_t force = land.anDistrictForce[static_cast<size_t>(land.anCityDistrict[static_cast<size_t>(c)])];
    for (int32_t n : GetFullRealmMap().anNearby[c]) {
        if (n != kNone &&
            land.anDistrictForce[static_cast<size_t>(land.anCityDistrict[static_cast<size_t>(n)])] != force) {
            return n;
        }
    }
    return kNone;
}

// An army under way from the seat of each of the first eight forces towards a neighbour of another force, led by
// the seat's second and third serving officers; the officers stand in the army.
void PlaceLargeArmies(CScenarioBuilder& builder, const SLargeLand& land, std::vector<SFullOfficer>& officers,
                      const SLargePeople& people) {
    using G = SGunzeiSaveData;
    using B = SButaiSaveData;
    for (int32_t f = 0; f < static_cast<int32_t>(kLargeRealmArmyNum); ++f) {
        const int32_t seat = land.anForceSeat[static_cast<size_t>(f)];
        int32_t target = nEnemyNeighbour(land, seat);
        const std::vector<int32_t>& home = land.aDistrictCities[static_cast<size_t>(land.anCityDistrict[static_cast<size_t>(seat)])];
        for (size_t k = 1; target == kNone && k < home.size(); ++k) {
            target = nEnemyNeighbour(land, home[k]);
        }
        if (target == kNone) {
            continue;
        }
        const std::vector<int32_t>& serving = people.aServing[static_cast<size_t>(seat)];
        const int32_t g = f;
        builder.EditRecord<G>(DATA_KIND_GUNZEI, static_cast<uint32_t>(g), [&](G& r) {
            r.Set<G::kLeader>(serving[1]);
            for (int32_t u = 0; u < kArmyUnits; ++u) {
                r.SetAt<G::kButai>(static_cast<uint32_t>(u), serving[static_cast<size_t>(1 + u)]);
            }
            r.Set<G::kDistrict>(land.anCityDistrict[static_cast<size_t>(seat)]);
            r.Set<G::kCity>(seat);
            r.Set<G::kTargetCity>(target);
            r.Set<G::kYobihei>(kArmyReserve);
            r.Set<G::kDepartureSoldier>(kArmyReserve + kArmyUnits * kArmyUnitSoldiers);
            r.Set<G::kState>(0);
            r.Set<G::kBattleResult>(kNone);
        });
        for (int32_t u = 0; u < kArmyUnits; ++u) {
            const int32_t officer = serving[static_cast<size_t>(1 + u)];
            officers[static_cast<size_t>(officer)].nLocation = CPerson::kLocationGunzeiFirst + g;
            builder.EditRecord<B>(DATA_KIND_BUTAI, static_cast<uint32_t>(officer), [&](B& r) {
                r.Set<B::kHeika>(1);
                r.Set<B::kSoldier>(kArmyUnitSoldiers);
                r.Set<B::kPercent>(100);
                r.Set<B::kStatus>(0);
                r.Set<B::kGunzei>(g);
                r.Set<B::kEquipment>(kArmyUnitSoldiers);
                r.Set<B::kFormationSoldier>(kArmyUnitSoldiers);
            });
        }
    }
}

// A move under way in every district of two cities: the seat's fourth serving officer on his way to
// the other city.
void PlaceLargeMoves(CScenarioBuilder& builder, const SLargeLand& land, std::vector<SFullOfficer>& officers,
                     const SLargePeople& people) {
    using S = SActionUnitSaveData;
    int32_t unit = 0;
    for (uint32_t d = 0; d < kLargeRealmDistrictNum; ++d) {
        const std::vector<int32_t>& cities = land.aDistrictCities[d];
        if (cities.size() < 2) {
            continue;
        }
        const int32_t officer = people.aServing[static_cast<size_t>(cities[0])][3];
        builder.EditRecord<S>(DATA_KIND_ACTION_UNIT, static_cast<uint32_t>(unit), [&](S& r) {
            r.Set<S::kCommand>(kMoveCommand);
            r.SetAt<S::kPerson>(0, officer);
            r.Set<S::kDistrict>(static_cast<int32_t>(d));
            r.Set<S::kCity>(cities[0]);
            r.Set<S::kTarget>(cities[1]);
            r.Set<S::kCounter>(kMoveMonths);
            r.Set<S::kCounterStart>(kMoveMonths);
        });
        officers[static_cast<size_t>(officer)].nLocation = CPerson::kLocationActionUnitFirst + unit;
        ++unit;
    }
}

// The treasures the full realm gave its sovereigns and forces go to the large realm's: an item held
// by an officer or a force passes to a force by its number.
void PassOnItems(CScenarioBuilder& builder, const SLargePeople& people) {
    using S = SItemSaveData;
    builder.EditAllRecords<S>(DATA_KIND_ITEM, [&](S& r, uint32_t slot) {
        if (r.nGet<S::kStatus>() != ITEM_STATUS_HELD) {
            return;
        }
        const uint32_t force = slot % kLargeRealmForceNum;
        if (r.nGet<S::kOwner>() != kNone) {
            r.Set<S::kOwner>(people.anSovereign[force]);
        } else if (r.nGet<S::kForce>() != kNone) {
            r.Set<S::kForce>(static_cast<int32_t>(force));
        }
    });
}

}  // namespace
}  // namespace large_realm

CScenarioBuilder MakeLargeRealmScenario0() {
    using namespace large_realm;
    CScenarioBuilder builder = MakeFullRealmScenario0();
    const SLargeLand land = MakeLargeLand();
    SLargePeople people = CLargePeopleMaker(land).Make();

    SGameBlock& block = builder.GameBlock();
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        block.SetAt<SGameBlock::kForceOrder>(i, i < kLargeRealmForceNum ? static_cast<int32_t>(i) : kNone);
    }
    FillLargeCities(builder, land, people);
    FillLargeDistricts(builder, land, people);
    FillLargeForces(builder, people);
    ResetBuildingsAndArmies(builder);
    PlaceLargeHouses(builder, land);
    FillCityTechs(builder, kFullRealmCityTechNum, kFullRealmCityNum);
    for (int32_t f = 0; f < kForces; ++f) {
        HoldCityTech(builder, land.anForceSeat[static_cast<size_t>(f)], 0, f);
    }
    PlaceLargeArmies(builder, land, people.officers, people);
    PlaceLargeMoves(builder, land, people.officers, people);
    FillOfficerRecords(builder, people.officers);
    FillTravelers(builder);
    // The promoted officers' free slots and the instructors, as the full realm holds them.
    FillPromotionRecords(builder);
    PassOnItems(builder, people);
    FillForeignTribe(builder, SForeignTribePlan{people.nTribeSovereign, people.nTribeMayor, kTribeCity,
                                                kLargeRealmForceNum, kFullRealmTribeSoldiers, 0});
    return builder;
}

namespace {

// The large realm's own tuning: its officers' wished salary (above), and a force whose seat holds
// this much gold takes no gold offered in a negotiation (nor asks for any). Its sixteen forces' seats
// pass the sample's 20,000 within the first years, and once the technologies have been handed round
// no computer force had anything left to offer for an alliance: whole years went by without a
// negotiation.
void SetLargeRealmTuning(std::vector<SContentFile>& tree) {
    std::vector<int32_t> params = GetSampleAdjustParams();
    params[large_realm::kParamNoMoreGold] = large_realm::kNoMoreGold;
    params[large_realm::kParamWishBase] = large_realm::kWishBase;
    params[large_realm::kParamSalaryStep] = large_realm::kSalaryStep;
    for (SContentFile& file : tree) {
        if (file.strName == kAdjustParamOfflineFileName) {
            file.data = BuildAdjustParamOfflineFile(params);
        } else if (file.strName == kAdjustParamOnlineFileName) {
            file.data = BuildAdjustParamOnlineFile(params);
        }
    }
}

}  // namespace

std::vector<SContentFile> BuildLargeRealmContent(EPartLook look, const BundleSink& sink) {
    const CScenarioBuilder scenario0 = MakeLargeRealmScenario0();
    const CScenarioBuilder scenario98 = MakeFullRealmScenario98();
    // The full realm's resources, its battle maps among them: without them no battle had a field to
    // be fought on, its units never stood anywhere, and every battle ran out its time untouched.
    std::vector<SContentFile> tree =
        BuildContentTree({{0, &scenario0}, {kFullRealmOnlineScenario, &scenario98}}, BuildFullRealmResources(), look, sink);
    SetLargeRealmTuning(tree);
    return tree;
}

std::vector<SContentFile> BuildLargeRealmContentWithoutBundles() {
    const CScenarioBuilder scenario0 = MakeLargeRealmScenario0();
    const CScenarioBuilder scenario98 = MakeFullRealmScenario98();
    std::vector<SContentFile> tree = TreeFilesWithoutBundles({{0, &scenario0}, {kFullRealmOnlineScenario, &scenario98}});
    SetLargeRealmTuning(tree);
    return tree;
}

std::vector<SFullOfficer> LargeRealmOfficers() {
    using namespace large_realm;
    return CLargePeopleMaker(MakeLargeLand()).Make().officers;
}

std::vector<SOfficerBiography> LargeRealmBiographies() {
    using namespace large_realm;
    const SLargeLand land = MakeLargeLand();
    const SLargePeople people = CLargePeopleMaker(land).Make();
    SBiographyRealm realm;
    realm.pOfficers = &people.officers;
    realm.anDistrictForce.assign(land.anDistrictForce.begin(), land.anDistrictForce.end());
    realm.anForceSovereign.assign(people.anSovereign.begin(), people.anSovereign.end());
    return ComposeBiographies(realm);
}

}  // namespace content_builder
