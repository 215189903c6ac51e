// The full realm's land: the 40-city map made by rule on a grid of eight by five, the forces' lands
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
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"

namespace content_builder {

namespace {

constexpr int32_t kCities = static_cast<int32_t>(kFullRealmCityNum);
constexpr int32_t kColumns = 8;
constexpr int32_t kRows = 5;
static_assert(kColumns * kRows == kCities);

// Invented place names: a first character by column (rotated by row) and a second by row.
constexpr SNamePart kCityFirst[kColumns] = {
    {"\x90\xc2", "\x82\xa0\x82\xa8"},  // blue
    {"\x94\x92", "\x82\xb5\x82\xe7"},  // white
    {"\x90\xd4", "\x82\xa0\x82\xa9"},  // red
    {"\x8d\x95", "\x82\xad\x82\xeb"},  // black
    {"\x8b\xe0", "\x82\xa9\x82\xcb"},  // gold
    {"\x90\xce", "\x82\xa2\x82\xb5"},  // stone
    {"\x8f\xbc", "\x82\xdc\x82\xc2"},  // pine
    {"\x92\x7c", "\x82\xbd\x82\xaf"},  // bamboo
};
constexpr SNamePart kCitySecond[kRows] = {
    {"\x90\xec", "\x82\xa9\x82\xed"},  // river
    {"\x8c\xb4", "\x82\xcd\x82\xe7"},  // plain
    {"\x8e\x52", "\x82\xe2\x82\xdc"},  // mountain
    {"\x91\xf2", "\x82\xb3\x82\xed"},  // marsh
    {"\x89\x59", "\x82\xa4\x82\xe7"},  // bay
};

// Scenario 1's new name for city 0 ("new river") and its reading.
constexpr SNamePart kScenario1City0 = {"\x90\x56\x90\xec", "\x82\xb5\x82\xf1\x82\xa9\x82\xed"};

// The forces: the seat of each, how many cities it grows to and in how many districts it rules them.
struct SForceSpec {
    int32_t nSeat;
    uint32_t uiCities;
    uint32_t uiDistricts;
};
constexpr SForceSpec kForceSpecs[kFullRealmForceNum] = {
    {1, 8, 4}, {6, 6, 3}, {19, 6, 3}, {33, 5, 2}, {38, 4, 2}, {23, 3, 1},
};
static_assert([] {
    uint32_t districts = 0;
    for (const SForceSpec& f : kForceSpecs) {
        districts += f.uiDistricts;
    }
    return districts == kFullRealmDistrictNum;
}());

// The roads: to the east and to the south, but where a river or a ridge cuts them, and to the
// south-east on every third square.
bool isEastRoad(int32_t row, int32_t column) { return column < kColumns - 1 && (column * 5 + row * 3) % 11 != 4; }
bool isSouthRoad(int32_t row, int32_t column) { return row < kRows - 1 && (column * 7 + row * 2) % 9 != 5; }
bool isSouthEastRoad(int32_t row, int32_t column)
{
    return column < kColumns - 1 && row < kRows - 1 && (column + 2 * row) % 3 == 0;
}

void Link(SCityMap& map, int32_t a, int32_t b)
{
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        int32_t* slot = std::find(std::begin(map.anNearby[from]), std::end(map.anNearby[from]), kNone);
        if (slot == std::end(map.anNearby[from])) {
            std::abort();  // the rules above give no city more than six roads
        }
        *slot = to;
    }
}

SCityMap MakeMap()
{
    SCityMap map;
    for (auto& slots : map.anNearby) {
        std::fill(std::begin(slots), std::end(slots), kNone);
    }
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            const int32_t c = row * kColumns + column;
            if (isEastRoad(row, column)) {
                Link(map, c, c + 1);
            }
            if (isSouthRoad(row, column)) {
                Link(map, c, c + kColumns);
            }
            if (isSouthEastRoad(row, column)) {
                Link(map, c, c + kColumns + 1);
            }
        }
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
        const int32_t soldiers[] = {15000, 10000, 6000 + 1000 * (c % 5), 3000};
        r.Set<S::kSoldier>(soldiers[static_cast<int>(rank)]);
        r.Set<S::kSecurity>(500 + (c * 37) % 400);
        r.Set<S::kType>(rank == ECityRank::FORCE_SEAT ? kCapitalType : kOtherTypes[c % std::size(kOtherTypes)]);
        r.Set<S::kHouseSlotNum>(5 + c % 4 + (rank == ECityRank::FORCE_SEAT ? 3 : 0));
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

// The buildings: market and fields at a level by the city's rank, a recruiting office in every held
// city, and at a force's seat an academy, a workshop, a stratagem office and a patrol station; a
// neutral city has fields only.
void PlaceHouses(CScenarioBuilder& builder, const SFullRealmLand& land)
{
    for (int32_t c = 0; c < kCities; ++c) {
        const ECityRank rank = eRankOf(land, c);
        if (rank == ECityRank::NEUTRAL) {
            PutHouse(builder, c, 0, nHouseDesign(HOUSE_DESIGN_KIND_HATAKE, 1), true);
            continue;
        }
        const int32_t level = rank == ECityRank::FORCE_SEAT ? 3 : rank == ECityRank::DISTRICT_SEAT ? 2 : 1;
        int32_t plot = 0;
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_ICHIBA, level), true);
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_HATAKE, level), true);
        PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_BOHEIJO, 1), true);
        if (rank == ECityRank::FORCE_SEAT) {
            for (EHouseDesignKind kind : {HOUSE_DESIGN_KIND_GAKUSHA, HOUSE_DESIGN_KIND_KOUBOU,
                                          HOUSE_DESIGN_KIND_KEIRYAKUFU, HOUSE_DESIGN_KIND_JUNSATSU}) {
                PutHouse(builder, c, plot++, nHouseDesign(kind, 1), true);
            }
        } else if (rank == ECityRank::DISTRICT_SEAT) {
            // A second market still being built.
            PutHouse(builder, c, plot++, nHouseDesign(HOUSE_DESIGN_KIND_ICHIBA, 1), false);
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

int32_t nFullRealmForceColor(int32_t force) { return 1 + force; }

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
