// The full realm's land: the 40-city map whose roads join the cities whose lands meet, the forces' lands
// grown from their seats, the districts inside them, and the records of the cities (with their
// buildings and techniques), districts and forces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/btl_stage_content.h"
#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "strategy/screen/force_map_layout.h"
#include "ui/widgets/flags_manager.h"

namespace content_builder {

namespace {

constexpr int32_t kCities = static_cast<int32_t>(kFullRealmCityNum);
// The names are made on eight columns of five rows, by city number.
constexpr int32_t kColumns = 8;
constexpr int32_t kRows = 5;
static_assert(kColumns * kRows == kCities);
static_assert(kForceMapCityNum == kCities);

// Invented place names: a first character by column (rotated by row) and a second by row, with their
// readings in half-width katakana (four bytes a name, inside the city lists' reading column).
constexpr SNamePart kCityFirst[kColumns] = {
    {"\x90\xc2", "\xb1\xb5"},  // blue
    {"\x94\x92", "\xbc\xd7"},  // white
    {"\x90\xd4", "\xb1\xb6"},  // red
    {"\x8d\x95", "\xb8\xdb"},  // black
    {"\x8b\xe0", "\xb6\xc8"},  // gold
    {"\x90\xce", "\xb2\xbc"},  // stone
    {"\x8f\xbc", "\xcf\xc2"},  // pine
    {"\x92\x7c", "\xc0\xb9"},  // bamboo
};
constexpr SNamePart kCitySecond[kRows] = {
    {"\x90\xec", "\xb6\xdc"},  // river
    {"\x8c\xb4", "\xca\xd7"},  // plain
    {"\x8e\x52", "\xd4\xcf"},  // mountain
    {"\x91\xf2", "\xbb\xdc"},  // marsh
    {"\x89\x59", "\xb3\xd7"},  // bay
};

// Scenario 1's new name for city 0 ("new river") and its reading.
constexpr SNamePart kScenario1City0 = {"\x90\x56\x90\xec", "\xbc\xdd\xb6\xdc"};

// The forces: the seat of each, how many cities it grows to, in how many districts it rules them and
// whether it is a great house.
struct SForceSpec {
    int32_t nSeat;
    uint32_t uiCities;
    uint32_t uiDistricts;
    bool bGreat;
};
// Each seat stands in a land of its own on the map: the middle (13), the west (15), the south-west
// (37), the south (31), the north-east coast (1) and the east (21); the cities left between them stay
// neutral. Two great houses, in the middle and in the south-west, each border three lesser houses and
// the neutral villages between: the computer sends an army only when the source's attack (its
// soldiers less what it keeps at home against its strongest other enemy neighbour) reaches 120
// percent of the target's soldiers and its best helper's together, which between cities of like size
// never happens; a great house's capital reaches it against a lesser house's small towns, and a lesser
// house against a village or a great house's far town.
constexpr SForceSpec kForceSpecs[kFullRealmForceNum] = {
    {13, 8, 4, true}, {15, 4, 2, false}, {37, 7, 3, true}, {31, 5, 2, false}, {1, 5, 2, false}, {21, 3, 2, false},
};

// By tier: the soldiers at the start, the building plots (the most a city can ever build, so the most
// soldiers, gold and food it can raise a month), the serving households and their officers' lowest
// ability and its spread. A capital starts with twice a lesser seat's soldiers and ten times a small
// town's, and raises them with two recruiting offices of the third level on all twelve plots, worked
// by abler officers; a lesser house's seat and a market town have one recruiting office; a small
// town's three plots hold a market and fields and no recruiting office, so that it gains soldiers
// only as its force sends them, and a village has fields alone. Over a hundred and twenty months of
// seeds 1 to 9, the spans and years with no city changing hands, no battle or no negotiation came to
// 51 with every city alike. With the lesser houses of the west and of the north-east numbered the
// other way round (whose sovereigns' characters and friendships go by number), capitals of 30,000
// gave 28 and of 40,000 26, and 30 with the frontier garrisons below; in this numbering, which the
// new game's first force keeps, capitals of 30,000, 40,000 and 50,000 give 47, 45 and 42: the
// layout moves the realm in the first years and some seeds much longer, but which houses befriend
// which decides as much as any city's size.
constexpr SFullTierPlan kTierPlans[] = {
    {40000, CHouse::kHousePerCity, 8, 60, 36},  // CAPITAL
    {20000, 9, 4, 45, 45},                       // SEAT
    {10000, 6, 3, 40, 50},                       // MARKET_TOWN
    {4000, 3, 2, 30, 50},                        // TOWN
    {3000, 2, 0, 35, 55},                        // VILLAGE
};
static_assert(std::size(kTierPlans) == static_cast<size_t>(EFullCityTier::COUNT));
static_assert([] {
    uint32_t districts = 0;
    for (const SForceSpec& f : kForceSpecs) {
        districts += f.uiDistricts;
    }
    return districts == kFullRealmDistrictNum;
}());

// The roads follow the lie of the land: two cities are linked where their lands meet along the
// straight way between them, that is where no third city stands within the circle whose diameter is
// that way (a third city there would be nearer to some stretch of the road than either end, so the
// road would cross its land). Such roads never cross one another, and they join every city. The
// cities' places are the force map's anchors, where the country map draws them. A city keeps at most
// six roads: past that its longest go, where the map stays whole without them.
int64_t nSquare(int64_t v) { return v * v; }
int64_t nLengthSquared(int32_t a, int32_t b)
{
    const SForceMapCityLayout& p = kForceMapCityLayout[a];
    const SForceMapCityLayout& q = kForceMapCityLayout[b];
    return nSquare(p.ax - q.ax) + nSquare(p.ay - q.ay);
}

bool bLandsMeet(int32_t a, int32_t b)
{
    const SForceMapCityLayout& p = kForceMapCityLayout[a];
    const SForceMapCityLayout& q = kForceMapCityLayout[b];
    for (int32_t c = 0; c < kCities; ++c) {
        const SForceMapCityLayout& r = kForceMapCityLayout[c];
        // c lies within the circle over a and b when the angle a-c-b is right or wider.
        const int64_t dot = int64_t{r.ax - p.ax} * (r.ax - q.ax) + int64_t{r.ay - p.ay} * (r.ay - q.ay);
        if (c != a && c != b && dot <= 0) {
            return false;
        }
    }
    return true;
}

void Link(SCityMap& map, int32_t a, int32_t b)
{
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        int32_t* slot = std::find(std::begin(map.anNearby[from]), std::end(map.anNearby[from]), kNone);
        if (slot == std::end(map.anNearby[from])) {
            std::abort();  // the roads are thinned to six a city before they are laid
        }
        *slot = to;
    }
}

// Whether every city still reaches every other over the roads, leaving out the road a-b.
bool bWholeWithout(const std::vector<std::pair<int32_t, int32_t>>& roads, int32_t a, int32_t b)
{
    std::vector<int32_t> part(kCities);
    for (int32_t c = 0; c < kCities; ++c) {
        part[static_cast<size_t>(c)] = c;
    }
    const auto root = [&part](int32_t c) {
        while (part[static_cast<size_t>(c)] != c) {
            c = part[static_cast<size_t>(c)];
        }
        return c;
    };
    int32_t parts = kCities;
    for (const auto& [x, y] : roads) {
        if ((x == a && y == b) || root(x) == root(y)) {
            continue;
        }
        part[static_cast<size_t>(root(x))] = root(y);
        --parts;
    }
    return parts == 1;
}

SCityMap MakeMap()
{
    std::vector<std::pair<int32_t, int32_t>> roads;
    for (int32_t a = 0; a < kCities; ++a) {
        for (int32_t b = a + 1; b < kCities; ++b) {
            if (bLandsMeet(a, b)) {
                roads.emplace_back(a, b);
            }
        }
    }
    const auto count = [&roads](int32_t c) {
        return std::count_if(roads.begin(), roads.end(), [c](const auto& r) { return r.first == c || r.second == c; });
    };
    // The longest roads first, each dropped when it leaves a city with too many and the map whole.
    std::vector<std::pair<int32_t, int32_t>> byLength = roads;
    std::stable_sort(byLength.begin(), byLength.end(), [](const auto& x, const auto& y) {
        return nLengthSquared(x.first, x.second) > nLengthSquared(y.first, y.second);
    });
    for (const auto& [a, b] : byLength) {
        if ((count(a) > kDistanceNearbyNum || count(b) > kDistanceNearbyNum) && bWholeWithout(roads, a, b)) {
            roads.erase(std::find(roads.begin(), roads.end(), std::pair{a, b}));
        }
    }
    SCityMap map;
    for (auto& slots : map.anNearby) {
        std::fill(std::begin(slots), std::end(slots), kNone);
    }
    for (const auto& [a, b] : roads) {
        Link(map, a, b);
    }
    return map;
}

// Steps from city from to every city (-1 unreachable).
std::vector<int32_t> Steps(const SCityMap& map, int32_t from)
{
    std::vector<int32_t> steps(kFullRealmCityNum, kNone);
    std::vector<int32_t> queue{from};
    steps[static_cast<size_t>(from)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int32_t c = queue[head];
        for (int32_t n : map.anNearby[c]) {
            if (n != kNone && steps[static_cast<size_t>(n)] == kNone) {
                steps[static_cast<size_t>(n)] = steps[static_cast<size_t>(c)] + 1;
                queue.push_back(n);
            }
        }
    }
    return steps;
}

SFullRealmLand MakeLand()
{
    SFullRealmLand land{};
    land.map = MakeMap();
    // The forces grow in turn from their seats, each taking the free neighbour of its land nearest its
    // seat (the lower number on a tie), until each has its cities or nothing is left to take.
    std::vector<int32_t> owner(kFullRealmCityNum, kNone);
    std::vector<int32_t> lands[kFullRealmForceNum];
    std::vector<int32_t> fromSeat[kFullRealmForceNum];
    for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
        const int32_t seat = kForceSpecs[f].nSeat;
        land.anForceSeat[f] = seat;
        owner[static_cast<size_t>(seat)] = static_cast<int32_t>(f);
        lands[f].push_back(seat);
        fromSeat[f] = Steps(land.map, seat);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
            if (lands[f].size() >= kForceSpecs[f].uiCities) {
                continue;
            }
            int32_t best = kNone;
            for (int32_t c : lands[f]) {
                for (int32_t n : land.map.anNearby[c]) {
                    if (n == kNone || owner[static_cast<size_t>(n)] != kNone) {
                        continue;
                    }
                    const auto key = [&](int32_t x) { return std::pair{fromSeat[f][static_cast<size_t>(x)], x}; };
                    if (best == kNone || key(n) < key(best)) {
                        best = n;
                    }
                }
            }
            if (best != kNone) {
                owner[static_cast<size_t>(best)] = static_cast<int32_t>(f);
                lands[f].push_back(best);
                grew = true;
            }
        }
    }
    // Each force's districts: their seats spread over the order in which it took its cities (the
    // force's seat first); every city joins the district whose seat is nearest, the earlier on a tie.
    std::fill(std::begin(land.anCityDistrict), std::end(land.anCityDistrict), kNone);
    int32_t district = 0;
    for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
        const std::vector<int32_t>& cities = lands[f];
        const uint32_t count = kForceSpecs[f].uiDistricts;
        const int32_t first = district;
        std::vector<std::vector<int32_t>> seatSteps;
        for (uint32_t k = 0; k < count; ++k) {
            const int32_t seat = cities[k * cities.size() / count];
            land.anDistrictForce[district] = static_cast<int32_t>(f);
            land.aDistrictCities[district].push_back(seat);
            land.anCityDistrict[seat] = district;
            seatSteps.push_back(Steps(land.map, seat));
            ++district;
        }
        for (int32_t c : cities) {
            if (land.anCityDistrict[c] != kNone) {
                continue;
            }
            uint32_t nearest = 0;
            for (uint32_t k = 1; k < count; ++k) {
                const auto steps = [&](uint32_t j) {
                    const int32_t s = seatSteps[j][static_cast<size_t>(c)];
                    return s == kNone ? kCities : s;
                };
                if (steps(k) < steps(nearest)) {
                    nearest = k;
                }
            }
            land.anCityDistrict[c] = first + static_cast<int32_t>(nearest);
            land.aDistrictCities[first + static_cast<int32_t>(nearest)].push_back(c);
        }
    }
    // The foreign tribe's lands lie around the last neutral city.
    land.nTribeCity = kNone;
    for (int32_t c = 0; c < kCities; ++c) {
        if (owner[static_cast<size_t>(c)] == kNone) {
            land.nTribeCity = c;
        }
    }
    return land;
}

// What a city is: the seat of a force, the seat of another district, a city of a district, neutral.
enum class ECityRank { FORCE_SEAT, DISTRICT_SEAT, HELD, NEUTRAL };
// Each gate's defence by the city's rank; a barrier holds half as much again.
constexpr int32_t kGateDefence[] = {800, 700, 600, 400};

ECityRank eRankOf(const SFullRealmLand& land, int32_t c)
{
    const int32_t district = land.anCityDistrict[c];
    if (district == kNone) {
        return ECityRank::NEUTRAL;
    }
    if (land.aDistrictCities[district].front() != c) {
        return ECityRank::HELD;
    }
    const int32_t force = land.anDistrictForce[district];
    return land.anForceSeat[force] == c ? ECityRank::FORCE_SEAT : ECityRank::DISTRICT_SEAT;
}

// Whether a road leads from the city to a city of another force.
bool bFacesAnotherForce(const SFullRealmLand& land, int32_t c)
{
    const auto force = [&land](int32_t city) {
        const int32_t district = land.anCityDistrict[city];
        return district == kNone ? kNone : land.anDistrictForce[district];
    };
    return std::any_of(std::begin(land.map.anNearby[c]), std::end(land.map.anNearby[c]),
                       [&](int32_t n) { return n != kNone && force(n) != kNone && force(n) != force(c); });
}
// The soldiers a small town on another house's border holds besides its own, a lesser house's and a
// great house's: enough to meet an army at the gates with one troop unit, or for a great house to
// march out with two (a sortie wants some 8,000 soldiers), where an inland town can do neither.
constexpr int32_t kFrontierGarrison[] = {4000, 6000};

// The city types other than the capital's, in turn.
constexpr int32_t kCapitalType = 4;
constexpr int32_t kOtherTypes[] = {0, 1, 2, 3, 5};

void FillCities(CScenarioBuilder& builder, const SFullRealmLand& land, const SFullRealmPeople& people)
{
    using S = SCitySaveData;
    builder.EditAllRecords<S>(DATA_KIND_CITY, [&](S& r, uint32_t slot) {
        ResetCity(r, slot);
        const int32_t c = static_cast<int32_t>(slot);
        const SNamePart& first = kCityFirst[(c * 3 + c / kColumns) % kColumns];
        const SNamePart& second = kCitySecond[c / kColumns];
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, (std::string(first.pszText) + second.pszText).c_str());
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, (std::string(first.pszRuby) + second.pszRuby).c_str());
        for (uint32_t i = 0; i < kDistanceNearbyNum; ++i) {
            r.SetAt<S::kNearby>(i, land.map.anNearby[c][i]);
        }
        r.Set<S::kDistrict>(land.anCityDistrict[c]);
        r.Set<S::kTaishu>(people.anCityGovernor[c]);
        const ECityRank rank = eRankOf(land, c);
        const EFullCityTier tier = eFullCityTier(land, c);
        const SFullTierPlan& plan = FullTierPlan(tier);
        // Towns and villages differ a little among themselves; a small town on another house's border
        // keeps a frontier garrison.
        const bool great = land.anCityDistrict[c] != kNone && kForceSpecs[land.anDistrictForce[land.anCityDistrict[c]]].bGreat;
        const int32_t garrison =
            tier == EFullCityTier::TOWN && bFacesAnotherForce(land, c) ? kFrontierGarrison[great ? 1 : 0] : 0;
        r.Set<S::kSoldier>(plan.nSoldiers + garrison + (tier >= EFullCityTier::TOWN ? 500 * (c % 4) : 0));
        r.Set<S::kSecurity>(500 + (c * 37) % 400);
        // A capital is a walled city (more of everything); the others plain, mountain, harbour,
        // stronghold or border towns by turns.
        r.Set<S::kType>(tier == EFullCityTier::CAPITAL ? kCapitalType : kOtherTypes[c % std::size(kOtherTypes)]);
        r.Set<S::kHouseSlotNum>(plan.nPlots);
        // Every city is fought over on the sample castle stage, whose gates stand at the city's gate
        // defence: the most a gate holds (800) at a force's seat, less at lesser cities. A city
        // without gate defences (-1) gave its castle gates no endurance, so that a siege could
        // neither break them nor pass them and the attacking battle AI took them for fallen already:
        // every battle ran out its time with no blow struck.
        const int32_t gate = kGateDefence[static_cast<int>(rank)];
        for (uint32_t g = 0; g < S::kGate.uiCount; ++g) {
            r.SetAt<S::kGate>(g, gate);
        }
        r.Set<S::kBarrier>(gate * 3 / 2);
        r.Set<S::kStage>(static_cast<int32_t>(kSampleCastleStage));
    });
}

// The buildings by tier: a capital's market and fields of the third level, two recruiting offices of
// the third level, an academy, a workshop, a stratagem office and a patrol station, and a second
// academy on the last plot, three plots free; a lesser house's seat the same of the second level with
// one recruiting office, one plot free; a market town a market and fields of the second level, a recruiting office and a
// second market still being built; a small town a market and fields; a village fields. Research
// takes two academies in a city: each force's seat has them from the start, so that whichever house
// a player takes, his first city can research in his first month.
void PlaceHouses(CScenarioBuilder& builder, const SFullRealmLand& land)
{
    for (int32_t c = 0; c < kCities; ++c) {
        const EFullCityTier tier = eFullCityTier(land, c);
        int32_t plot = 0;
        const auto put = [&](EHouseDesignKind kind, int32_t level, bool finished = true) {
            PutHouse(builder, c, plot++, nHouseDesign(kind, level), finished);
        };
        switch (tier) {
        case EFullCityTier::VILLAGE:
            put(HOUSE_DESIGN_KIND_HATAKE, 1);
            break;
        case EFullCityTier::TOWN:
            put(HOUSE_DESIGN_KIND_ICHIBA, 1);
            put(HOUSE_DESIGN_KIND_HATAKE, 1);
            break;
        case EFullCityTier::MARKET_TOWN:
            put(HOUSE_DESIGN_KIND_ICHIBA, 2);
            put(HOUSE_DESIGN_KIND_HATAKE, 2);
            put(HOUSE_DESIGN_KIND_BOHEIJO, 1);
            put(HOUSE_DESIGN_KIND_ICHIBA, 1, false);
            break;
        case EFullCityTier::CAPITAL:
        case EFullCityTier::SEAT: {
            const bool capital = tier == EFullCityTier::CAPITAL;
            const int32_t level = capital ? 3 : 2;
            put(HOUSE_DESIGN_KIND_ICHIBA, level);
            put(HOUSE_DESIGN_KIND_HATAKE, level);
            put(HOUSE_DESIGN_KIND_BOHEIJO, capital ? 3 : 1);
            if (capital) {
                put(HOUSE_DESIGN_KIND_BOHEIJO, 3);
            }
            for (EHouseDesignKind kind : {HOUSE_DESIGN_KIND_GAKUSHA, HOUSE_DESIGN_KIND_KOUBOU,
                                          HOUSE_DESIGN_KIND_KEIRYAKUFU, HOUSE_DESIGN_KIND_JUNSATSU}) {
                put(kind, 1);
            }
            // The second academy on the last plot.
            plot = kTierPlans[static_cast<size_t>(tier)].nPlots - 1;
            put(HOUSE_DESIGN_KIND_GAKUSHA, 1);
            break;
        }
        case EFullCityTier::COUNT:
            break;
        }
    }
}

// Each force's seat holds the technique numbered as the force in its first slot.
void HoldTechniques(CScenarioBuilder& builder, const SFullRealmLand& land)
{
    for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
        HoldCityTech(builder, land.anForceSeat[f], 0, static_cast<int32_t>(f));
    }
}

// A district's treasury: the force's seat district holds more.
constexpr int32_t kSeatGold = 8000;
constexpr int32_t kDistrictGold = 4000;
constexpr int32_t kSeatFood = 20000;
constexpr int32_t kDistrictFood = 10000;

void FillDistricts(CScenarioBuilder& builder, const SFullRealmLand& land, const SFullRealmPeople& people)
{
    using S = SDistrictSaveData;
    builder.EditAllRecords<S>(DATA_KIND_DISTRICT, [&](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kForce>(kNone);
        r.Set<S::kRuler>(kNone);
        r.Set<S::kPlanTarget>(kNone);
        r.Set<S::kTransTarget>(kNone);
        if (slot >= kFullRealmDistrictNum) {
            return;
        }
        const int32_t force = land.anDistrictForce[slot];
        const bool seat = land.aDistrictCities[slot].front() == land.anForceSeat[force];
        r.Set<S::kForce>(force);
        r.Set<S::kRuler>(people.anDistrictRuler[slot]);
        r.Set<S::kGold>(seat ? kSeatGold : kDistrictGold);
        r.Set<S::kFood>(seat ? kSeatFood : kDistrictFood);
    });
}

// Fame, friendship toward every other force, a first technology level by rule, and the highest
// level each technology can be researched to.
constexpr int32_t kBaseFaith = 200;
constexpr int32_t kFriendship = 50;
constexpr int32_t kMaxTechnologyLevel = 3;

void FillForces(CScenarioBuilder& builder, const SFullRealmPeople& people)
{
    using S = SForceSaveData;
    builder.EditAllRecords<S>(DATA_KIND_FORCE, [&](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kSovereign>(kNone);
        r.Set<S::kKingdom>(kNone);
        r.Set<S::kTechnologyUnit>(kNone);
        r.Set<S::kHisakuUnit>(kNone);
        FillArray<S::kHisaku>(r, kNone);
        r.Set<S::kHisakuActive>(kNone);
        if (slot >= kFullRealmForceNum) {
            return;
        }
        const int32_t f = static_cast<int32_t>(slot);
        r.Set<S::kSovereign>(people.anForceSovereign[slot]);
        r.Set<S::kColor>(nFullRealmForceColor(f));
        r.Set<S::kFaith>(kBaseFaith + 50 * f);
        r.SetAt<S::kTechnology>(slot % 22, 1);
        for (uint32_t t = 0; t < static_cast<uint32_t>(CTechnology::kTechnologyNum); ++t) {
            r.SetAt<S::kMaxTechnology>(t, kMaxTechnologyLevel);
        }
        r.SetAt<S::kHisaku>(0, f);
        for (uint32_t other = 0; other < kFullRealmForceNum; ++other) {
            if (other != slot) {
                r.SetAt<S::kFriendship>(other, kFriendship);
            }
        }
    });
    using S2 = SForceSaveData2;
    builder.EditAllRecords<S2>(DATA_KIND_FORCE2, [](S2& r, uint32_t) {
        r.Set<S2::kMissionClient>(kNone);
        r.Set<S2::kMissionCity>(kNone);
        r.Set<S2::kAimingForce>(kNone);
        r.Set<S2::kHisakuTargetForce>(kNone);
    });
}

}  // namespace

const SFullRealmLand& GetFullRealmLand()
{
    static const SFullRealmLand land = MakeLand();
    return land;
}

const SCityMap& GetFullRealmMap() { return GetFullRealmLand().map; }

EFullCityTier eFullCityTier(const SFullRealmLand& land, int32_t city)
{
    switch (eRankOf(land, city)) {
    case ECityRank::FORCE_SEAT:
        return kForceSpecs[land.anDistrictForce[land.anCityDistrict[city]]].bGreat ? EFullCityTier::CAPITAL
                                                                                   : EFullCityTier::SEAT;
    case ECityRank::DISTRICT_SEAT:
        return EFullCityTier::MARKET_TOWN;
    case ECityRank::HELD:
        return EFullCityTier::TOWN;
    case ECityRank::NEUTRAL:
        break;
    }
    return EFullCityTier::VILLAGE;
}

const SFullTierPlan& FullTierPlan(EFullCityTier tier) { return kTierPlans[static_cast<size_t>(tier)]; }

int32_t nFullRealmForceColor(int32_t force)
{
    // The colour table spreads its entries round the colour wheel, entry c at
    // c * 360 / kForceColourCount degrees. The first six forces stand 60 degrees apart (red, yellow,
    // green, cyan, blue, magenta), so every house of the sample realm shows a colour of its own on the
    // maps; the large realm's further forces fall halfway between those, then a quarter of the way.
    static constexpr int32_t kHueDegrees[] = {0,  60,  120, 180, 240, 300, 30,  210,
                                              90, 270, 150, 330, 15,  195, 105, 285};
    constexpr int32_t kHues = static_cast<int32_t>(std::size(kHueDegrees));
    const int32_t hue = kHueDegrees[((force % kHues) + kHues) % kHues];
    // Entry 0 is the table's fixed first colour, not a hue of the wheel: red takes entry 1.
    return std::max(1, (hue * kForceColourCount + 180) / 360);
}

void FillFullRealmLand(CScenarioBuilder& builder)
{
    const SFullRealmLand& land = GetFullRealmLand();
    const SFullRealmPeople& people = GetFullRealmPeople();
    FillCities(builder, land, people);
    FillFortDefences(builder);
    FillDistricts(builder, land, people);
    FillForces(builder, people);
    FillBuildingKinds(builder);
    ResetBuildingsAndArmies(builder);
    PlaceHouses(builder, land);
    FillCityTechs(builder, kFullRealmCityTechNum, kFullRealmCityNum);
    HoldTechniques(builder, land);
}

void RenameFullRealmCity0(CScenarioBuilder& builder)
{
    builder.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) {
        PutText(r.pbyGet<SCitySaveData::kName>(), SCitySaveData::kName.uiLength, kScenario1City0.pszText);
        PutText(r.pbyGet<SCitySaveData::kRuby>(), SCitySaveData::kRuby.uiLength, kScenario1City0.pszRuby);
    });
}

}  // namespace content_builder
