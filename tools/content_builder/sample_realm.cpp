// The sample realms' cities, buildings, city types, city techniques and armies: the city reset and the
// building, city-type and city-technique catalogues both realms share, and the small sample's own:
// every city of the realm with a few houses (one still being built), two cities holding a technique
// their houses support, and one army in the field with its leader's troop unit.
#include <cstdint>

#include "content_builder/catalogue_names.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "strategy/screen/force_map_layout.h"

namespace content_builder {

namespace {


// One kind of building: its name and reading (Shift-JIS), what it produces, the output of its first
// level and the officer ability it relies on (0 leadership, 1 war ability, 2 intelligence, 3 politics).
struct SSampleDesignKind {
    // The names are written as escaped Shift-JIS bytes, so the literals do not depend on the
    // encoding of the source file; PutText copies them as bytes.
    const char* pszName;
    const char* pszRuby;
    int32_t nProduction;
    // Multiplied by the level for every kind but the fame producer, whose output follows the level
    // alone (see FillHouseDesigns).
    int32_t nProductPerLevel;
    int32_t nKanren;
};
// The row's place is the kind's number: FillHouseDesigns finds the row by dividing the design
// number, and Design() multiplies by the same number. The rows must therefore stay in the order of
// EHouseDesignKind, and a missing row would leave a kind with null texts.
constexpr SSampleDesignKind kSampleDesignKinds[CHouseDesign::kKindNum] = {
    {"\x8e\x73\x8f\xea", "\x82\xa2\x82\xbf\x82\xce", PRODUCTION_TYPE_GOLD, 300, 3},
    {"\x93\x63\x94\xa8", "\x82\xbd\x82\xcd\x82\xbd", PRODUCTION_TYPE_FOOD, 600, 3},
    {"\x95\xe5\x95\xba\x8f\x8a", "\x82\xda\x82\xd6\x82\xa2\x82\xb6\x82\xe5", PRODUCTION_TYPE_SOLDIER, 500, 0},
    {"\x8d\x48\x96\x5b", "\x82\xb1\x82\xa4\x82\xda\x82\xa4", PRODUCTION_TYPE_NONE, 0, 2},
    {"\x8c\x76\x97\xaa\x95\x7b", "\x82\xaf\x82\xa2\x82\xe8\x82\xe1\x82\xad", PRODUCTION_TYPE_NONE, 0, 2},
    {"\x8a\x77\x8e\xc9", "\x82\xaa\x82\xad\x82\xb5\x82\xe1", PRODUCTION_TYPE_NONE, 0, 2},
    {"\x92\x54\x8d\xf5\x8f\x8a", "\x82\xbd\x82\xf1\x82\xb3\x82\xad", PRODUCTION_TYPE_NONE, 0, 1},
    {"\x8f\x84\x8e\x40\x8f\x8a", "\x82\xb6\x82\xe3\x82\xf1\x82\xb3\x82\xc2", PRODUCTION_TYPE_FAME, 1, 1},
};
// A design costs 200 for level 1, 150 more for each further level and 10 per kind number. Kind 2
// at level 3 costs 200 + 300 + 20 = 520.
constexpr int32_t kBaseKensetsuCost = 200;
constexpr int32_t kKensetsuCostPerLevel = 150;

// Packs kind and level into one design number, the levels of a kind lying side by side. With five
// levels, kind 2 at level 3 is 2 * 5 + 3 - 1 = 12; FillHouseDesigns unpacks it as 12 / 5 = 2 and
// 12 % 5 + 1 = 3. Levels count from 1 and are not checked: level 0 would give the last level of
// the kind before.
constexpr int32_t Design(EHouseDesignKind kind, int32_t level) { return kind * CHouseDesign::kMaxLevel + level - 1; }

// A building of a sample city: its design and whether it is finished.
struct SSampleHouse {
    // kNone marks an empty plot, which PlaceSampleHouses passes over.
    int32_t nDesign;
    // Compared with kDone alone: any other value places the building as still under construction.
    int32_t nStatus;
};
// Stands for an empty plot in the table below and is also the reset value of every building
// record. The status says "building" although nothing is being built, so an empty plot is told by
// its design, not by its status.
constexpr SSampleHouse kNoHouse = {kNone, HOUSE_STATUS_BUILDING};
constexpr int32_t kDone = HOUSE_STATUS_COMPLETED;

// Each sample city: its type, its number of building plots and the buildings on the first plots.
struct SSampleCityRealm {
    int32_t nType;
    // Written to the city as its number of building slots, independently of the list below: the
    // first city has 8 plots and 6 buildings, so plots 6 and 7 stay empty.
    int32_t nPlots;
    // The index is the plot number. Entries without a building must be spelled out as kNoHouse:
    // one left out would be zero-initialised, and design 0 is a real building (kind 0 at level 1).
    // Buildings have to lie within nPlots, which nothing checks.
    SSampleHouse aHouse[6];
};
// The row's place is the city's number. kSampleHeldTechs relies on the buildings listed here, so
// lowering a level or removing a building can leave a city holding a technique that its houses no
// longer support.
constexpr SSampleCityRealm kSampleCityRealm[kSampleCityNum] = {
    {4, 8, {{Design(HOUSE_DESIGN_KIND_ICHIBA, 2), kDone}, {Design(HOUSE_DESIGN_KIND_HATAKE, 2), kDone},
            {Design(HOUSE_DESIGN_KIND_BOHEIJO, 1), kDone}, {Design(HOUSE_DESIGN_KIND_GAKUSHA, 2), kDone},
            {Design(HOUSE_DESIGN_KIND_GAKUSHA, 1), kDone}, {Design(HOUSE_DESIGN_KIND_KOUBOU, 1), kDone}}},
    {0, 6, {{Design(HOUSE_DESIGN_KIND_ICHIBA, 1), kDone}, {Design(HOUSE_DESIGN_KIND_HATAKE, 1), kDone},
            {Design(HOUSE_DESIGN_KIND_JUNSATSU, 1), kDone}, kNoHouse, kNoHouse, kNoHouse}},
    {2, 7, {{Design(HOUSE_DESIGN_KIND_ICHIBA, 3), kDone}, {Design(HOUSE_DESIGN_KIND_HATAKE, 1), kDone},
            {Design(HOUSE_DESIGN_KIND_KEIRYAKUFU, 1), kDone}, {Design(HOUSE_DESIGN_KIND_BOHEIJO, 1), HOUSE_STATUS_BUILDING},
            kNoHouse, kNoHouse}},
    {3, 6, {{Design(HOUSE_DESIGN_KIND_ICHIBA, 1), kDone}, {Design(HOUSE_DESIGN_KIND_HATAKE, 2), kDone},
            {Design(HOUSE_DESIGN_KIND_TANSAKU, 1), kDone}, kNoHouse, kNoHouse, kNoHouse}},
    {1, 5, {{Design(HOUSE_DESIGN_KIND_HATAKE, 1), kDone}, {Design(HOUSE_DESIGN_KIND_BOHEIJO, 1), kDone}, kNoHouse,
            kNoHouse, kNoHouse, kNoHouse}},
    {5, 4, {{Design(HOUSE_DESIGN_KIND_HATAKE, 1), kDone}, kNoHouse, kNoHouse, kNoHouse, kNoHouse, kNoHouse}},
};

// The city types: name, reading, explanation (one line of the house choice's 14 cells) and the
// percentage each adds to gold, food and soldiers.
struct SSampleCityType {
    const char* pszName;
    const char* pszRuby;
    const char* pszExplanation;
    int32_t anEffect[3];
};
// Indexed by the record's slot, which is also the type number that kSampleCityRealm gives its
// cities; reordering the rows changes the type of those cities.
constexpr SSampleCityType kSampleCityTypes[CCityType::kCityTypeNum] = {
    {"\x95\xbd\x8c\xb4", "\x82\xd6\x82\xa2\x82\xb0\x82\xf1", "A plains town.", {0, 20, 0}},
    {"\x8e\x52\x8a\x78", "\x82\xb3\x82\xf1\x82\xaa\x82\xad", "A hill town.", {-10, -10, 10}},
    {"\x8d\x60\x98\x70", "\x82\xb1\x82\xa4\x82\xed\x82\xf1", "A port town.", {20, 0, 0}},
    {"\x97\x76\x8a\x51", "\x82\xe6\x82\xa4\x82\xaa\x82\xa2", "Well defended.", {0, 0, 20}},
    {"\x93\x73\x8f\xe9", "\x82\xc6\x82\xb6\x82\xe5\x82\xa4", "The capital.", {30, 10, 10}},
    {"\x95\xd3\x92\x6e", "\x82\xd6\x82\xf1\x82\xbf", "A border town.", {-20, 0, 0}},
};

// The first city techniques: name, reading, the building kind each needs and the sum of levels of
// that kind. Further techniques are made by rule, with invented names.
struct SSampleCityTech {
    const char* pszName;
    const char* pszRuby;
    int32_t nHouseKind;
    int32_t nRequiredLevel;
};
// The row's place is the technique's number, used by kSampleHeldTechs. Adding a row also needs a
// change of kSampleCountedRecords, which FillRealmBuildings asserts to be equal.
constexpr SSampleCityTech kSampleCityTechs[] = {
    {"\x90\x85\x93\x63", "\x82\xb7\x82\xa2\x82\xc5\x82\xf1", HOUSE_DESIGN_KIND_HATAKE, 2},  // paddy fields
    {"\x8c\x98\x8f\xe9", "\x82\xaf\x82\xf1\x82\xb6\x82\xe5\x82\xa4", HOUSE_DESIGN_KIND_KEIRYAKUFU, 1},
    {"\x98\x41\x9c\x57", "\x82\xea\x82\xf1\x82\xc7", HOUSE_DESIGN_KIND_KOUBOU, 1},
};
// Which city holds which technique in which of its slots.
struct SSampleHeldTech {
    int32_t nCity;
    int32_t nSlot;
    int32_t nTech;
};
// Each technique fits its city's houses. City 0 holds technique 0, needing a field level sum of 2,
// through its level 2 field, and technique 2 through its level 1 workshop; city 2 holds technique
// 1 through its level 1 KEIRYAKUFU. HoldCityTech does not test this, so a new row must be checked
// against kSampleCityRealm by hand.
constexpr SSampleHeldTech kSampleHeldTechs[] = {{0, 0, 0}, {0, 1, 2}, {2, 0, 1}};


// The army in the field: its leader, who commands the one troop unit, from his district and city.
constexpr int32_t kSampleArmyLeader = kSampleArmyOfficer;
constexpr int32_t kSampleArmyDistrict = 0;
constexpr int32_t kSampleArmySoldiers = 3000;
constexpr int32_t kSampleArmyReserve = 1200;

// Derives each design from its slot alone, so the table must hold no more than kKindNum *
// kMaxLevel records; a further slot would read past the end of kSampleDesignKinds.
void FillHouseDesigns(CScenarioBuilder& builder)
{
    using S = SHouseDesignSaveData;
    builder.EditAllRecords<S>(DATA_KIND_HOUSE_DESIGN, [](S& r, uint32_t slot) {
        const int32_t design = static_cast<int32_t>(slot);
        // The reverse of Design(): the quotient is the kind and the remainder the level, counted
        // from 1.
        const int32_t kind = design / CHouseDesign::kMaxLevel;
        const int32_t level = design % CHouseDesign::kMaxLevel + 1;
        const SSampleDesignKind& k = kSampleDesignKinds[kind];
        r.Set<S::kNumber>(design);
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, k.pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, k.pszRuby);
        r.Set<S::kKind>(kind);
        r.Set<S::kLevel>(level);
        r.Set<S::kKensetsuCost>(kBaseKensetsuCost + kKensetsuCostPerLevel * (level - 1) + 10 * kind);
        r.Set<S::kProductionType>(k.nProduction);
        // Fame grows by one every second level, giving 1, 1, 2, 2, 3 for levels 1 to 5. The others
        // grow evenly, so a gold producer of 300 yields 900 at level 3, and a kind that produces
        // nothing stays at 0.
        r.Set<S::kProductValue>(k.nProduction == PRODUCTION_TYPE_FAME ? (level + 1) / 2 : k.nProductPerLevel * level);
        r.Set<S::kKanrenParam>(k.nKanren);
        FillArray<S::kSkill>(r, kNone);
    });
}

// Empties every building and result record and gives each its slot as number. It has to run before
// any PutHouse, whose design and status it would wipe out.
void ResetHousesAndResults(CScenarioBuilder& builder)
{
    builder.EditAllRecords<SHouseSaveData>(DATA_KIND_HOUSE, [](SHouseSaveData& r, uint32_t slot) {
        r.Set<SHouseSaveData::kNumber>(static_cast<int32_t>(slot));
        r.Set<SHouseSaveData::kDesign>(kNoHouse.nDesign);
        r.Set<SHouseSaveData::kStatus>(kNoHouse.nStatus);
        r.Set<SHouseSaveData::kConstructCounter>(0);
    });
    builder.EditAllRecords<SResultSaveData>(DATA_KIND_RESULT, [](SResultSaveData& r, uint32_t slot) {
        r.Set<SResultSaveData::kNumber>(static_cast<int32_t>(slot));
        r.Set<SResultSaveData::kDistrict>(kNone);
        r.Set<SResultSaveData::kDesign>(kNone);
        r.Set<SResultSaveData::kPerson>(kNone);
        r.Set<SResultSaveData::kKind>(kNone);
        FillArray<SResultSaveData::kValue>(r, kNone);
    });
}

// Frees every army and troop unit by setting their references and states to none. The soldier
// counts are not touched here; FillArmy writes them for the one army it sets up.
void ResetArmies(CScenarioBuilder& builder)
{
    using G = SGunzeiSaveData;
    builder.EditAllRecords<G>(DATA_KIND_GUNZEI, [](G& r, uint32_t slot) {
        r.Set<G::kNumber>(static_cast<int32_t>(slot));
        r.Set<G::kLeader>(kNone);
        FillArray<G::kButai>(r, kNone);
        r.Set<G::kDistrict>(kNone);
        r.Set<G::kCity>(kNone);
        r.Set<G::kTargetCity>(kNone);
        r.Set<G::kSecondCity>(kNone);
        r.Set<G::kState>(kNone);
        r.Set<G::kBattleResult>(kNone);
        r.Set<G::kStrategist>(kNone);
        r.Set<G::kForeignerDistrict>(kNone);
    });
    using B = SButaiSaveData;
    builder.EditAllRecords<B>(DATA_KIND_BUTAI, [](B& r, uint32_t slot) {
        // A troop unit belongs to the officer whose number is its slot. FillArmy depends on this
        // when it uses the leader's officer number both as the unit's slot and as the army's
        // reference to the unit.
        r.Set<B::kCommander>(static_cast<int32_t>(slot));
        r.Set<B::kStatus>(kNone);
        r.Set<B::kGunzei>(kNone);
        r.Set<B::kHeisou>(kNone);
    });
}

void PlaceSampleHouses(CScenarioBuilder& builder)
{
    for (uint32_t city = 0; city < kSampleCityNum; ++city) {
        for (uint32_t plot = 0; plot < std::size(kSampleCityRealm[city].aHouse); ++plot) {
            const SSampleHouse& house = kSampleCityRealm[city].aHouse[plot];
            // Empty plots need no write, since ResetHousesAndResults has already given them the
            // values of kNoHouse.
            if (house.nDesign != kNone) {
                PutHouse(builder, static_cast<int32_t>(city), static_cast<int32_t>(plot), house.nDesign,
                         house.nStatus == kDone);
            }
        }
    }
}

void FillCityTypes(CScenarioBuilder& builder)
{
    using S = SCityTypeSaveData;
    builder.EditAllRecords<S>(DATA_KIND_CITY_TYPE, [](S& r, uint32_t slot) {
        const SSampleCityType& t = kSampleCityTypes[slot];
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, t.pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, t.pszRuby);
        PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, t.pszExplanation);
        // The whole array is cleared first because the table supplies just its first three
        // entries, for gold, food and soldiers; the rest stay at 0.
        FillArray<S::kEffect>(r, 0);
        for (uint32_t e = 0; e < std::size(t.anEffect); ++e) {
            r.SetAt<S::kEffect>(e, t.anEffect[e]);
        }
    });
}

// Sets up army 0 and its single troop unit. It must follow ResetArmies, which would otherwise
// clear the leader, places and states written here.
void FillArmy(CScenarioBuilder& builder)
{
    using G = SGunzeiSaveData;
    using B = SButaiSaveData;
    const int32_t city = kSampleArmyCity;
    builder.EditRecord<G>(DATA_KIND_GUNZEI, 0, [&](G& r) {
        r.Set<G::kLeader>(kSampleArmyLeader);
        // The unit is named by its commander's officer number, matching the slot edited below.
        r.SetAt<G::kButai>(0, kSampleArmyLeader);
        r.Set<G::kDistrict>(kSampleArmyDistrict);
        r.Set<G::kCity>(city);
        // Target and home are the same city.
        r.Set<G::kTargetCity>(city);
        r.Set<G::kYobihei>(kSampleArmyReserve);
        // The departure strength counts the reserve and the unit together: 1200 + 3000 = 4200.
        // Taking it from the two constants keeps the three figures in step.
        r.Set<G::kDepartureSoldier>(kSampleArmyReserve + kSampleArmySoldiers);
        r.Set<G::kState>(0);
    });
    builder.EditRecord<B>(DATA_KIND_BUTAI, static_cast<uint32_t>(kSampleArmyLeader), [](B& r) {
        r.Set<B::kHeika>(1);
        r.Set<B::kSoldier>(kSampleArmySoldiers);
        r.Set<B::kPercent>(100);
        r.Set<B::kStatus>(0);
        r.Set<B::kEquipment>(kSampleArmySoldiers);
        r.Set<B::kFormationSoldier>(kSampleArmySoldiers);
    });
}

// A city's province by its place on the force map: north of row 320 from the west 西北 (2), 中原 (1)
// and 河北 (0), south of it 巴蜀 (5), 荊楚 (4) and 呉越 (3), so that a province's name says where on
// the map its cities lie.
constexpr int32_t kProvinceNorthEdge = 320;
// Works from the city's layout position, so moving a city on the force map can change its
// province. An edge belongs to the south or east side: a y of exactly 320 counts as south.
int32_t nProvinceOfCity(uint32_t city)
{
    // A city without a place in the layout gets province 0, the same value as a real province, so
    // the result does not tell the two cases apart. The test also keeps the index within the
    // table.
    if (city >= static_cast<uint32_t>(kForceMapCityNum)) {
        return 0;
    }
    const SForceMapCityLayout& place = kForceMapCityLayout[city];
    if (place.ay < kProvinceNorthEdge) {
        // The dividing columns differ between north and south. At x 580 a northern city falls in
        // province 2, while a southern one is already past 560 and falls in province 4.
        return place.ax < 600 ? 2 : place.ax < 790 ? 1 : 0;
    }
    return place.ax < 560 ? 5 : place.ax < 760 ? 4 : 3;
}

}  // namespace

// Leaves the city's type and number of building slots alone; FillRealmBuildings writes those for
// the small sample. Resetting a city after HoldCityTech would clear its technique slots while the
// entities still name the techniques.
void ResetCity(SCitySaveData& r, uint32_t slot)
{
    using S = SCitySaveData;
    r.Set<S::kNumber>(static_cast<int32_t>(slot));
    r.Set<S::kProvince>(nProvinceOfCity(slot));
    r.Set<S::kDistrict>(kNone);
    r.Set<S::kTaishu>(kNone);
    FillArray<S::kNearby>(r, kNone);
    r.Set<S::kStage>(kNone);
    r.Set<S::kStage2>(kNone);
    FillArray<S::kCityTech>(r, kNone);
    FillArray<S::kInvader>(r, kNone);
    FillArray<S::kGate>(r, kNone);
    r.Set<S::kBarrier>(kNone);
    r.Set<S::kHeihouJin>(kNone);
    FillArray<S::kKyoukaJin>(r, kNone);
    FillArray<S::kGate2>(r, kNone);
    r.Set<S::kBarrier2>(kNone);
    r.Set<S::kHeihouJin2>(kNone);
    FillArray<S::kKyoukaJin2>(r, kNone);
}

// Gives other files the same numbering as the tables here. As in Design(), kind and level are not
// checked.
int32_t nHouseDesign(EHouseDesignKind kind, int32_t level) { return Design(kind, level); }

void FillBuildingKinds(CScenarioBuilder& builder)
{
    FillHouseDesigns(builder);
    FillCityTypes(builder);
}

void ResetBuildingsAndArmies(CScenarioBuilder& builder)
{
    ResetHousesAndResults(builder);
    ResetArmies(builder);
}

// Writes the design and status alone; the record's number and construction counter keep what
// ResetHousesAndResults gave them, so the reset comes first. A second call for the same plot
// replaces the building.
void PutHouse(CScenarioBuilder& builder, int32_t city, int32_t plot, int32_t design, bool finished)
{
    // Each city owns a run of kHousePerCity records, so a plot at or beyond that number would land
    // in the next city's run.
    const uint32_t slot = static_cast<uint32_t>(city * CHouse::kHousePerCity + plot);
    builder.EditRecord<SHouseSaveData>(DATA_KIND_HOUSE, slot, [&](SHouseSaveData& r) {
        r.Set<SHouseSaveData::kDesign>(design);
        r.Set<SHouseSaveData::kStatus>(finished ? HOUSE_STATUS_COMPLETED : HOUSE_STATUS_BUILDING);
    });
}

// On false neither output is written, so the caller must test the result before using them.
bool bSampleCityTechLook(uint32_t slot, const char** name, int32_t* houseKind)
{
    if (slot < std::size(kSampleCityTechs)) {
        *name = kSampleCityTechs[slot].pszName;
        *houseKind = kSampleCityTechs[slot].nHouseKind;
        return true;
    }
    // The rule for made techniques must stay the same as in FillCityTechs, or the kind reported
    // here would differ from the one in the record. With eight kinds, slot 10 needs kind 10 % 8 =
    // 2 in both.
    if (slot - kHandNamedRecords >= std::size(kMadeCityTechNames)) {
        return false;
    }
    *name = MadeName(kMadeCityTechNames, slot).pszName;
    *houseKind = static_cast<int32_t>(slot % CHouseDesign::kKindNum);
    return true;
}

void FillCityTechs(CScenarioBuilder& builder, uint32_t count, uint32_t cities)
{
    using T = SCityTechSaveData;
    // The count is set before the edit so that the edit runs over the table at its new size.
    builder.SetCount(DATA_KIND_CITY_TECH, count);
    builder.EditAllRecords<T>(DATA_KIND_CITY_TECH, [](T& r, uint32_t slot) {
        r.Set<T::kNumber>(static_cast<int32_t>(slot));
        // A technique here needs one building kind, at index 0; the other requirement entries stay
        // none with level 0.
        FillArray<T::kHouse>(r, kNone);
        FillArray<T::kRequiredLv>(r, 0);
        if (slot < std::size(kSampleCityTechs)) {
            const SSampleCityTech& t = kSampleCityTechs[slot];
            PutText(r.pbyGet<T::kName>(), T::kName.uiLength, t.pszName);
            PutText(r.pbyGet<T::kRuby>(), T::kRuby.uiLength, t.pszRuby);
            r.SetAt<T::kHouse>(0, t.nHouseKind);
            r.SetAt<T::kRequiredLv>(0, t.nRequiredLevel);
            return;
        }
        // By rule: the building kinds in turn, a level sum of 1 to 4.
        const SMadeName& name = MadeName(kMadeCityTechNames, slot);
        PutText(r.pbyGet<T::kName>(), T::kName.uiLength, name.pszName);
        PutText(r.pbyGet<T::kRuby>(), T::kRuby.uiLength, name.pszRuby);
        r.SetAt<T::kHouse>(0, static_cast<int32_t>(slot % CHouseDesign::kKindNum));
        // The remainder is shifted by one so that no technique asks for a level sum of 0: slot 7
        // asks for 1 + 3 = 4, slot 8 for 1.
        r.SetAt<T::kRequiredLv>(0, static_cast<int32_t>(1 + slot % 4));
    });
    // The entities lie city by city, kSlotPerCity to each. They are all emptied below, so
    // HoldCityTech has to come after this function.
    builder.SetCount(DATA_KIND_CITY_TECH_ENTITY, cities * CCityTechEntity::kSlotPerCity);
    using E = SCityTechEntitySaveData;
    builder.EditAllRecords<E>(DATA_KIND_CITY_TECH_ENTITY, [](E& r, uint32_t slot) {
        r.Set<E::kNumber>(static_cast<int32_t>(slot));
        r.Set<E::kCityTech>(kNone);
    });
}

// The same fact is stored twice, in the entity and in the city record, and both are written here
// so that they cannot drift apart. City and slot are not checked.
void HoldCityTech(CScenarioBuilder& builder, int32_t city, int32_t slot, int32_t tech)
{
    using E = SCityTechEntitySaveData;
    // With twelve slots a city, slot 0 of city 2 is entity 2 * 12 + 0 = 24; a slot of 12 or more
    // would fall to the next city.
    const uint32_t entity = static_cast<uint32_t>(city * CCityTechEntity::kSlotPerCity + slot);
    builder.EditRecord<E>(DATA_KIND_CITY_TECH_ENTITY, entity, [&](E& r) { r.Set<E::kCityTech>(tech); });
    builder.EditRecord<SCitySaveData>(DATA_KIND_CITY, static_cast<uint32_t>(city), [&](SCitySaveData& r) {
        r.SetAt<SCitySaveData::kCityTech>(static_cast<uint32_t>(slot), tech);
    });
}

// The order matters: the resets come before the houses and the army, and FillCityTechs, which
// empties the entities, before the techniques are held.
void FillRealmBuildings(CScenarioBuilder& builder)
{
    FillBuildingKinds(builder);
    ResetBuildingsAndArmies(builder);
    PlaceSampleHouses(builder);
    // Every sample city has its twelve entity slots; the held techniques mirror the cities' slots.
    static_assert(std::size(kSampleCityTechs) == kSampleCountedRecords);
    static_assert(kSampleCityTechEntityNum == kSampleCityNum * CCityTechEntity::kSlotPerCity);
    FillCityTechs(builder, kSampleCountedRecords, kSampleCityNum);
    // The entities exist from here on, one run for each of the kSampleCityNum cities, so every
    // city number in the list must be below that.
    for (const SSampleHeldTech& held : kSampleHeldTechs) {
        HoldCityTech(builder, held.nCity, held.nSlot, held.nTech);
    }
    FillArmy(builder);
    builder.EditAllRecords<SCitySaveData>(DATA_KIND_CITY, [](SCitySaveData& r, uint32_t slot) {
        // Cities past the sample's own keep the type and plot count they had; the test also keeps
        // the index within kSampleCityRealm.
        if (slot < kSampleCityNum) {
            r.Set<SCitySaveData::kType>(kSampleCityRealm[slot].nType);
            r.Set<SCitySaveData::kHouseSlotNum>(kSampleCityRealm[slot].nPlots);
        }
    });
}

}  // namespace content_builder
