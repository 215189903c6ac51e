// A new game's set-up on a realm laid out in memory: its refusals, the seed and the force-order
// shuffle (and the same opening, byte for byte, from the same seed), the officers' set-up (the
// female-officer setting, made officers placed, family links and sworn-sibling groups), the settings
// copied into the game block, the special items, the starting plan points, the technology maxima, the
// order of the calls into the subsystems it drives, and the force-order rebuild it starts from; and the
// same opening from the same seed on the sample content's scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/stand_in_journal.h"
#include "platform/config/run_script.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/turn_force_order.h"
#include "support/realm_ids.h"
#include "support/recording_algo_manager.h"
#include "text/yes_no_narration.h"

namespace game_new_test {

using realm_test::kNone;

constexpr int32_t kScenario = 1;
constexpr uint32_t kSeed = 1234;

// The realm of every test: forces 0..n-1, force f ruling district f from city f with its sovereign
// 100 + f; an empty force order (scenario data lists no force before a game starts).
class GameNewTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        ResetGame();
    }
    void TearDown() override
    {
        ResetGame();
        CRealmTest::TearDown();
    }

    // The top-level game's settings at their defaults, no map shuffle, no scripted seed or answers.
    static void ResetGame()
    {
        CGame* game = pGetGame();
        game->pGetSystemData()->Reset();
        game->SetMapShuffleMode(0);
        game->SetShuffleWord(0);
        for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
            game->pGetCityOrderTable()[i] = i;
        }
        plat::SetRunScript(plat::SRunScript{});
        yes_no_script::Clear();
        g_pStrategyAlgoManager = nullptr;
    }
    // The whole realm thrown away and laid out empty again, as at the start of a test.
    void Restart()
    {
        TearDown();
        SetUp();
    }
    static void UseSeed(uint32_t seed)
    {
        plat::SRunScript script;
        script.bHasSeed = true;
        script.uiSeed = seed;
        plat::SetRunScript(script);
    }

    void BuildRealm(int32_t forces)
    {
        for (int32_t f = 0; f < forces; ++f) {
            AddRealm(f, f, f, 100 + f);
        }
        for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
            g_GameData.SetForceOrder(i, F(kNone));
        }
        Rebuild();
    }
    static bool bNewGame(int32_t scenario, int32_t force)
    {
        return pGetGame()->bNewGame(static_cast<EScenario>(scenario), F(force));
    }

    static std::vector<uint8_t> Image()
    {
        std::vector<uint8_t> image(g_GameData.uiGetSaveImageSize());
        EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())), image.size());
        return image;
    }
    static std::vector<int32_t> ForceOrder()
    {
        std::vector<int32_t> order;
        for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
            order.push_back(g_GameData.eGetForceOrder(i));
        }
        return order;
    }
    // The order's first n entries, the rest -1.
    static std::vector<int32_t> Order(std::vector<int32_t> first)
    {
        first.resize(SGameBlock::kForceOrderNum, kNone);
        return first;
    }
    static int32_t nGameKey() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameKey>(); }
};

// The realm, the force and the seed make the opening: twice the same gives the same save image byte
// for byte; another seed another force order. The key is the seed modulo 32,767, and the shuffled
// order holds every force once.
TEST_F(GameNewTest, TheSameSeedGivesTheSameOpeningAndAnotherSeedAnotherOrder)
{
    const auto play = [this](uint32_t seed) {
        Restart();
        BuildRealm(6);
        Person(1100).Mibun(kMibunZaiya);
        Officer(1101, 2, 2);
        for (int32_t n = 179; n <= 188; ++n) {
            g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->pbyGet<SItemSaveData::kName>()[0] = 'i';
        }
        UseSeed(seed);
        EXPECT_TRUE(bNewGame(kScenario, 3));
        return Image();
    };
    const std::vector<uint8_t> first = play(kSeed);
    const std::vector<int32_t> order = ForceOrder();
    EXPECT_EQ(nGameKey(), static_cast<int32_t>(kSeed % 32767));
    const std::vector<uint8_t> again = play(kSeed);
    EXPECT_TRUE(first == again) << "the same seed gave two different save images";
    EXPECT_EQ(ForceOrder(), order);

    std::vector<int32_t> sorted(order.begin(), order.begin() + 6);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Order(std::vector<int32_t>(order.begin(), order.begin() + 6)), order);

    play(kSeed + 32767);
    EXPECT_EQ(ForceOrder(), order) << "seeds 32,767 apart give the same key";
    const std::vector<uint8_t> other = play(kSeed + 1);
    EXPECT_NE(ForceOrder(), order);
    EXPECT_FALSE(first == other);
}

// Without a scripted seed the platform's milliseconds are the seed.
TEST_F(GameNewTest, WithoutAScriptedSeedThePlatformTimeIsTheSeed)
{
    BuildRealm(2);
    const uint32_t now = uiOSGetTimeMs32();
    ASSERT_TRUE(bNewGame(kScenario, 0));
    EXPECT_EQ(nGameKey(), static_cast<int32_t>(now % 32767));
}

// No scenario, no force, a force without a ruler or outside the table: false, and nothing changes,
// not even the sound of a new game.
TEST_F(GameNewTest, AMissingScenarioOrForceIsRefusedAndChangesNothing)
{
    BuildRealm(3);
    pcForce(2)->SetSovereign(P(kNone));
    pGetGame()->SetMapShuffleMode(1);
    pGetGame()->pGetCityOrderTable()[0] = 1;
    pGetGame()->pGetCityOrderTable()[1] = 0;
    UseSeed(kSeed);
    const std::vector<uint8_t> before = Image();
    struct SCase {
        int32_t nScenario;
        int32_t nForce;
    };
    for (const SCase& c : {SCase{-1, 0}, SCase{kScenario, -1}, SCase{kScenario, 2}, SCase{kScenario, 40}}) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.nScenario << ", force " << c.nForce);
        g_StandInJournal.Clear();
        EXPECT_FALSE(bNewGame(c.nScenario, c.nForce));
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
        EXPECT_TRUE(Image() == before);
        EXPECT_EQ(pGetGame()->pGetCityOrderTable()[0], 1);
        EXPECT_FALSE(pcForce(0)->IsPlayers());
    }
}

// The player flag goes to the chosen force alone; a lone force keeps its place in the order whatever
// the seed.
TEST_F(GameNewTest, OneForceKeepsItsPlaceAndOnlyTheChosenForceIsThePlayers)
{
    BuildRealm(1);
    AddForce(5, 105, true);
    AddDistrict(5, 5, 105);
    AddCity(5, 5, 105);
    Officer(105, 5, 5);
    Rebuild();
    pcForce(5)->SetSovereign(P(kNone));
    for (uint32_t seed : {1u, 2u, 99u}) {
        UseSeed(seed);
        ASSERT_TRUE(bNewGame(kScenario, 0));
        EXPECT_EQ(ForceOrder(), Order({0}));
        EXPECT_TRUE(pcForce(0)->IsPlayers());
        EXPECT_FALSE(pcForce(5)->IsPlayers());
    }
}

// The force order is rebuilt from the forces that exist: a destroyed force drops out and the later
// ones move forward; new forces follow the survivors in ascending number.
TEST_F(GameNewTest, TheForceOrderRebuildDropsDestroyedForcesAndAppendsNewOnes)
{
    BuildRealm(6);
    const int32_t listed[] = {3, 1, 5, 2};
    for (uint32_t i = 0; i < 4; ++i) {
        g_GameData.SetForceOrder(i, F(listed[i]));
    }
    pcForce(1)->SetSovereign(P(kNone));
    TurnDecideForceOrder();
    EXPECT_EQ(ForceOrder(), Order({3, 5, 2, 0, 4}));
    TurnDecideForceOrder();
    EXPECT_EQ(ForceOrder(), Order({3, 5, 2, 0, 4}));
}

// The female-officer setting takes officers 800..899 out of the game (no district, status out of
// play), the dead excepted; 799 and the setting's other value leave everyone in.
TEST_F(GameNewTest, TheFemaleOfficerSettingTakesOutOfficersFrom800)
{
    struct SCase {
        int32_t nMode;
        int32_t nPerson;
        int32_t nMibun;
        int32_t nExpectMibun;
        int32_t nExpectDistrict;
    };
    const SCase cases[] = {
        {1, 800, kMibunGeneki, kMibunOutOfPlay, kNone}, {1, 899, kMibunZaiya, kMibunOutOfPlay, kNone},
        {1, 799, kMibunGeneki, kMibunGeneki, 0},       {1, 850, kMibunShibou, kMibunShibou, 0},
        {0, 800, kMibunGeneki, kMibunGeneki, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << ", officer " << c.nPerson);
        Restart();
        BuildRealm(2);
        Officer(c.nPerson, 0, 0).Female().Mibun(c.nMibun);
        Rebuild();
        pGetGame()->SetFemaleMode(c.nMode);
        ASSERT_TRUE(bNewGame(kScenario, 1));
        EXPECT_EQ(pcPerson(c.nPerson)->eGetMibun(), c.nExpectMibun);
        EXPECT_EQ(pcPerson(c.nPerson)->eGetDistrict(), c.nExpectDistrict);
        EXPECT_EQ(pcCity(0)->IsInGenekiList(P(c.nPerson)), c.nExpectMibun == kMibunGeneki);
    }
}

// Made and registered officers without a place start in a city drawn for them (1298 and 1299 in city
// 25) with their status; one with a place keeps it, and a slot the scenario reserved is no made
// officer. A made officer serving a district starts this year with his loyalty for it.
TEST_F(GameNewTest, MadeOfficersWithoutAPlaceStartInACity)
{
    BuildRealm(2);
    Person(1100).Mibun(kMibunZaiya);
    Person(1149).Mibun(kMibunMihakken);
    Person(1298).Mibun(kMibunZaiya);
    Person(1299).Mibun(kMibunZaiya);
    Person(1101).Mibun(kMibunZaiya).Location(7);
    Person(1102).Mibun(kMibunZaiya).Put<SPersonSaveData::kScenarioReserved>(1);
    Person(1103).Mibun(kMibunGeneki).District(1).ShikanNen(150).Chuusei(0);
    Rebuild();
    SetYear(210);
    ASSERT_TRUE(bNewGame(kScenario, 0));

    for (int32_t p : {1100, 1149}) {
        SCOPED_TRACE(p);
        const int32_t city = pcPerson(p)->eGetLocation();
        EXPECT_GE(city, 0);
        EXPECT_LT(city, 40);
    }
    EXPECT_EQ(pcPerson(1100)->eGetMibun(), kMibunZaiya);
    EXPECT_TRUE(pcCity(pcPerson(1100)->eGetLocation())->IsIncluded(CCity::STAYERS_ZAIYA, P(1100)));
    EXPECT_EQ(pcPerson(1149)->eGetMibun(), kMibunMihakken);
    EXPECT_EQ(pcPerson(1298)->eGetLocation(), 25);
    EXPECT_EQ(pcPerson(1299)->eGetLocation(), 25);
    EXPECT_EQ(pcPerson(1101)->eGetLocation(), 7);
    EXPECT_EQ(pcPerson(1102)->eGetLocation(), kNone);
    EXPECT_EQ(pcPerson(1103)->nGetShikanNen(), 210);
    EXPECT_EQ(pcPerson(1103)->nGetChuuseiBase(), 100);
}

// Family links at the start: a dead officer's links are cleared, living officers forget dead spouses
// and departed favourites; a made officer's spouses take him back and his sworn sibling without a
// group joins him under the elder; a group left with one living member is dissolved, one with more
// stays.
TEST_F(GameNewTest, FamilyLinksAndSwornGroupsAreSettled)
{
    BuildRealm(2);
    Person(10).Mibun(kMibunZaiya).Mate(0, 11).Favorite(0, 12).Hate(0, 13).Favorite(1, 14);
    Person(11).Dead().Mate(0, 10).Sworn(11).Favorite(0, 10).Hate(4, 10);
    Person(12).Mibun(kMibunOutOfPlay);
    Person(13).Dead();
    Person(14).Mibun(kMibunZaiya);
    // A group of two whose second member is dead: dissolved. A group of three: kept.
    Person(20).Mibun(kMibunZaiya).Sworn(20);
    Person(21).Dead().Sworn(20);
    for (int32_t p : {30, 31, 32}) {
        Person(p).Mibun(kMibunZaiya).Sworn(30);
    }
    // A made officer naming a sworn sibling and a spouse.
    Person(1100).Mibun(kMibunZaiya).Location(3).Born(180).Sworn(40).Mate(1, 41);
    Person(40).Mibun(kMibunZaiya).Born(170);
    Person(41).Mibun(kMibunZaiya).Mate(0, 99);
    Person(99).Mibun(kMibunZaiya);
    Rebuild();
    ASSERT_TRUE(bNewGame(kScenario, 0));

    EXPECT_EQ(pcPerson(10)->eGetMatePerson(0), kNone);
    EXPECT_EQ(pcPerson(10)->eGetFavorites(0), kNone);
    EXPECT_EQ(pcPerson(10)->eGetHates(0), kNone);
    EXPECT_EQ(pcPerson(10)->eGetFavorites(1), 14);
    EXPECT_EQ(pcPerson(11)->eGetMatePerson(0), kNone);
    EXPECT_EQ(pcPerson(11)->nGetBrotherInLaw(), kNone);
    EXPECT_EQ(pcPerson(11)->eGetFavorites(0), kNone);
    EXPECT_EQ(pcPerson(11)->eGetHates(4), kNone);

    EXPECT_EQ(pcPerson(20)->nGetBrotherInLaw(), kNone);
    for (int32_t p : {30, 31, 32}) {
        EXPECT_EQ(pcPerson(p)->nGetBrotherInLaw(), 30) << p;
    }
    EXPECT_EQ(pcPerson(1100)->nGetBrotherInLaw(), 40);
    EXPECT_EQ(pcPerson(40)->nGetBrotherInLaw(), 40);
    EXPECT_EQ(pcPerson(41)->eGetMatePerson(0), 99);
    EXPECT_EQ(pcPerson(41)->eGetMatePerson(1), 1100);
    EXPECT_EQ(pcPerson(41)->eGetMatePerson(2), kNone);
}

// The settings go into the game block, each held to its range; the play time starts at 0.
TEST_F(GameNewTest, TheSettingsAreCopiedIntoTheGameBlockWithinTheirRanges)
{
    BuildRealm(2);
    CGame* game = pGetGame();
    game->SetGameLevel(7);
    game->SetLifeMode(-3);
    game->SetDeathInBattleMode(2);
    game->SetFemaleMode(5);
    game->pGetSystemData()->SetAt<CGameSystemData::kGameSwitch>(0, 1);
    game->pGetSystemData()->SetAt<CGameSystemData::kGameSwitch>(2, 9);
    game->SetGameMode(1);
    game->SetHisatoryEventMode(4);
    game->SetGoldIncome(9);
    game->SetFoodIncome(2);
    game->SetSoldierIncome(-1);
    game->SetBattekiFlag(3);
    SGameBlock* block = g_GameData.pGetGameBlock();
    block->Set<SGameBlock::kPlayTime>(5000);
    block->Set<SGameBlock::kGameFlags>(0x0001);
    ASSERT_TRUE(bNewGame(kScenario, 0));

    // Word 0: difficulty, life span, death in battle, female officers, switches 1 and 2 (and the
    // turn above them); word 1: switches 3 and 4, game mode, historical events.
    EXPECT_EQ(block->uiGet<RawU16(2)>(), (2u << 13) | (0u << 10) | (2u << 7) | (1u << 5) | (1u << 3) | (0u << 1));
    EXPECT_EQ(block->uiGet<RawU8(4)>(), (1u << 6) | (0u << 4) | (1u << 2) | 1u);
    EXPECT_EQ(block->uiGet<RawBits(264, 31, 20)>(), (3u << 8) | (2u << 4) | 0u);
    EXPECT_EQ(block->uiGet<SGameBlock::kGameFlags>(), 0x8001u);
    EXPECT_EQ(block->nGet<SGameBlock::kPlayTime>(), 0);

    game->SetBattekiFlag(0);
    ASSERT_TRUE(bNewGame(kScenario, 0));
    EXPECT_EQ(block->uiGet<SGameBlock::kGameFlags>(), 0x0001u);
}

// The special items start out of play in a city drawn for each, unless the player takes them all in
// (message 5342); the last five take part either way.
TEST_F(GameNewTest, TheSpecialItemsTakePartAsThePlayerAnswers)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Restart();
        BuildRealm(2);
        for (int32_t n = 179; n <= 188; ++n) {
            SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
            r->pbyGet<SItemSaveData::kName>()[0] = 'i';
            r->Set<SItemSaveData::kCity>(-1);
            r->Set<SItemSaveData::kStatus>(ITEM_STATUS_HELD);
        }
        yes_no_script::PushAnswer(yes);
        ASSERT_TRUE(bNewGame(kScenario, 0));
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5342);
        for (int32_t n = 179; n <= 188; ++n) {
            SCOPED_TRACE(n);
            const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n));
            EXPECT_EQ(item->eGetStatus(), yes || n >= 184 ? ITEM_STATUS_HIDDEN : ITEM_STATUS_LOST);
            EXPECT_GE(item->eGetCity(), 0);
            EXPECT_LT(item->eGetCity(), 40);
        }
    }
}

// Every force starts with the base plan points; the player's force with more at difficulties 0 and
// 1; at most 2,000.
TEST_F(GameNewTest, PlanPointsFollowTheDifficulty)
{
    struct SCase {
        int32_t nLevel;
        int32_t nBase;
        int32_t nPlayer;
        int32_t nOther;
    };
    const SCase cases[] = {{0, 100, 150, 100}, {1, 100, 120, 100}, {2, 100, 100, 100}, {0, 3000, 2000, 2000}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << ", base " << c.nBase);
        Restart();
        BuildRealm(3);
        SetParam(913, c.nBase);
        SetParam(914, 50);
        SetParam(915, 20);
        pGetGame()->SetGameLevel(c.nLevel);
        ASSERT_TRUE(bNewGame(kScenario, 1));
        EXPECT_EQ(pcForce(1)->nGetHisakuPoint(), c.nPlayer);
        EXPECT_EQ(pcForce(0)->nGetHisakuPoint(), c.nOther);
        EXPECT_EQ(pcForce(2)->nGetHisakuPoint(), c.nOther);
    }
}

// A technology's highest level starts as the highest base level of any existing force.
TEST_F(GameNewTest, TechnologyMaximaStartFromTheForcesLevels)
{
    BuildRealm(3);
    g_GameData.cGetTechnologyElement()->Bind();
    for (uint32_t t = 0; t < 3; ++t) {
        STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(t);
        r->pbyGet<STechnologySaveData::kName>()[0] = 't';
        r->Set<STechnologySaveData::kMaxLevel>(4);
    }
    pcForce(0)->SetTechnologyLevel(0, 3);
    pcForce(1)->SetTechnologyLevel(0, 1);
    pcForce(1)->SetTechnologyLevel(1, 5);
    pcForce(2)->SetTechnologyLevel(1, 2);
    ASSERT_TRUE(bNewGame(kScenario, 0));
    const auto maxLevel = [](int32_t t) {
        return g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t))->nGetMaxLevel();
    };
    EXPECT_EQ(maxLevel(0), 3);
    EXPECT_EQ(maxLevel(1), 5);
    EXPECT_EQ(maxLevel(2), 0);
}

// Scenarios 7, 8 and 11 start everyone at the start year: officers in play appear then, undiscovered
// ones within the spread after it, and not yet when later; other scenarios leave the years.
TEST_F(GameNewTest, SomeScenariosSpreadTheAppearanceYears)
{
    for (const int32_t scenario : {7, 1}) {
        SCOPED_TRACE(scenario);
        Restart();
        BuildRealm(2);
        SetParam(635, 10);
        Person(5).Mibun(kMibunZaiya).Debut(150);
        for (int32_t p = 300; p < 320; ++p) {
            Person(p).Mibun(kMibunMihakken).Location(1).Debut(150);
        }
        Rebuild();
        ASSERT_TRUE(bNewGame(scenario, 0));
        const bool spread = scenario == 7;
        EXPECT_EQ(pcPerson(5)->nGetDebutYear(), spread ? 200 : 150);
        int32_t later = 0;
        for (int32_t p = 300; p < 320; ++p) {
            SCOPED_TRACE(p);
            const int32_t debut = pcPerson(p)->nGetDebutYear();
            if (!spread) {
                EXPECT_EQ(debut, 150);
                continue;
            }
            EXPECT_GE(debut, 200);
            EXPECT_LE(debut, 210);
            EXPECT_EQ(pcPerson(p)->eGetMibun(), debut > 200 ? kMibunMitoujou : kMibunMihakken);
            EXPECT_EQ(pcCity(1)->IsIncluded(CCity::STAYERS_MIHAKKEN, P(p)), debut == 200);
            later += debut > 200 ? 1 : 0;
        }
        EXPECT_TRUE(!spread || later > 0);
    }
}

// What the set-up asks of the subsystems it drives, in order: the sound (the player's edit files, which
// the edit settings choose, come through the save service: the edit-data tests follow them), the
// facility assignments of the scenario (committed first), then the AI's assignment of every city, its
// commits inside the manager's bracket and made outside any AI decision; without a manager nothing is
// asked of the AI.
TEST_F(GameNewTest, TheSubsystemsAreCalledInOrder)
{
    struct SCase {
        int32_t nEditHanei;
        int32_t nNewItem;
        bool bManager;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> asked = {"sndmgrPlaySE", "CStrategyAlgoManager::bCreate",
                                            "CStrategyAlgoManager::Destory"};
    const SCase cases[] = {
        {0, 0, true, asked},
        {1, 1, true, asked},
        {2, 1, false, {"sndmgrPlaySE"}},
    };
    constexpr int32_t kScenarioHouse = 5;   // city 0, given to officer 7 by the scenario
    constexpr int32_t kMarket = 12;         // city 1's first facility, free
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << c.nEditHanei << ", new item " << c.nNewItem);
        Restart();
        BuildRealm(2);
        // What the AI's assignment reads: the city types and a market (design 0) in city 1.
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetHouseDesignElement()->Bind();
        SHouseDesignSaveData* market = g_GameData.cGetHouseDesignElement()->pGetRecord(0);
        market->Set<SHouseDesignSaveData::kKind>(0);
        market->Set<SHouseDesignSaveData::kLevel>(1);
        for (uint32_t h = 0; h < CHouse::kHouseNum; ++h) {
            SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(h);
            house->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            house->Set<SHouseSaveData::kDesign>(h == kScenarioHouse || h == kMarket ? 0 : -1);
            house->Set<SHouseSaveData::kStatus>(1);
        }
        g_GameData.cGetCityElement()->pGetRecord(1)->Set<SCitySaveData::kHouseSlotNum>(1);
        Officer(7, 0, 0).House(kScenarioHouse);
        Officer(8, 0, 0);
        Rebuild();
        recording_algo_manager::CRecordingAlgoManager manager;
        g_pStrategyAlgoManager = c.bManager ? &manager : nullptr;
        pGetGame()->SetEditHanei(c.nEditHanei);
        pGetGame()->SetNewItem(c.nNewItem);
        g_StandInJournal.Clear();
        g_CommitJournal.Clear();
        ASSERT_TRUE(bNewGame(kScenario, 0));
        std::vector<std::string> calls;
        for (const std::string& name : JournalNames()) {
            if (std::find(asked.begin(), asked.end(), name) != asked.end()) {
                calls.push_back(name);
            }
        }
        EXPECT_EQ(calls, c.expected);
        ASSERT_GE(g_CommitJournal.uiGetCount(), 1u);
        const SCommitEntry* scenario = g_CommitJournal.pGetEntry(0);
        EXPECT_STREQ(scenario->pszCommand, "CStrategyHaizokuCmdCtrl::PostProcess");
        EXPECT_EQ(std::vector<int32_t>(scenario->anField, scenario->anField + scenario->uiFieldNum),
                  (std::vector<int32_t>{kScenarioHouse, 7, kNone, 0}));
        if (!c.bManager) {
            EXPECT_EQ(g_CommitJournal.uiGetCount(), 1u);
            continue;
        }
        // The bracket opened after the scenario's commit and held the AI's assignment of city 1's
        // market to its sovereign.
        const int32_t create = g_StandInJournal.nFind("CStrategyAlgoManager::bCreate");
        const int32_t destory = g_StandInJournal.nFind("CStrategyAlgoManager::Destory");
        ASSERT_GE(create, 0);
        ASSERT_GE(destory, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(create))->anArg[0], 1);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(destory))->anArg[0], 2);
        ASSERT_EQ(g_CommitJournal.uiGetCount(), 2u);
        const SCommitEntry* ai = g_CommitJournal.pGetEntry(1);
        EXPECT_EQ(ai->anField[0], kMarket);
        EXPECT_EQ(ai->anField[1], 101);
        EXPECT_EQ(ai->nDecision, -1);
        EXPECT_EQ(pcPerson(101)->eGetHouse(), kMarket);
        g_pStrategyAlgoManager = nullptr;
    }
}

// The sample content's base scenario, loaded twice from the same clock: the same force and seed give
// the same save image, byte for byte.
class GameNewSampleTest : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
        pGetGame()->pGetSystemData()->Reset();
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        plat::SetRunScript(plat::SRunScript{});
        pGetGame()->pGetSystemData()->Reset();
        ContentFixture::TearDown();
    }
};

TEST_F(GameNewSampleTest, TheSameSeedGivesTheSameOpeningOfTheSampleScenario)
{
    plat::SRunScript script;
    script.bHasSeed = true;
    script.uiSeed = kSeed;
    plat::SetRunScript(script);
    const auto play = []() {
        scn_test::ResetGlobalTables();
        plat::SteppedClockStop();
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
        EXPECT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        int32_t force = 0;
        while (force < 40 && !g_GameData.cGetForceElement()->pcGetForce(F(force))->IsDataValid()) {
            ++force;
        }
        EXPECT_LT(force, 40);
        EXPECT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), F(force)));
        EXPECT_TRUE(g_GameData.cGetForceElement()->pcGetForce(F(force))->IsPlayers());
        std::vector<uint8_t> image(g_GameData.uiGetSaveImageSize());
        EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())), image.size());
        return image;
    };
    const std::vector<uint8_t> first = play();
    const std::vector<uint8_t> again = play();
    EXPECT_TRUE(first == again) << "the same seed gave two different save images";
}

}  // namespace game_new_test
