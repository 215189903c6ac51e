// The map shuffle on a realm laid out in memory: a permutation moves the cities' contents and their
// serving officers and resets diplomacy; the identity moves nothing; mode 0 does nothing at all; a
// table that is not a permutation of the cities is refused with a line in the error log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "shell/log_capture.h"
#include "support/realm_ids.h"

namespace game_shuffle_test {

using realm_test::kNone;

using shell_test::CLogCapture;

// Forces 0 and 1 in cities 0 and 1 with garrisons and arms, allied and friendly, in a union; serving
// officers in cities 0, 1 and 2, in a foreign city and in an action unit; a free officer in city 0.
class GameShuffleTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        ResetShuffle();
        for (int32_t f = 0; f < 2; ++f) {
            AddRealm(f, f, f, 100 + f);
            CCity* city = pcCity(f);
            city->SetSoldier(1000 + f);
            city->SetWoundSoldier(10 + f);
            for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
                city->SetHeisouNum(static_cast<EHeisou>(arm), 100 * (f + 1) + arm);
            }
            CForce* force = pcForce(f);
            force->SetUnionMember(true);
            force->SetFriendship(1 - f, 80);
            force->SetAliance(1 - f, 12);
            force->SetNoWarfare(1 - f, 6);
        }
        Officer(102, 0, 2);
        Officer(103, 0, 64);
        Officer(104, 0, CPerson::kLocationActionUnitFirst + 3);
        Person(105).Mibun(kMibunZaiya).Location(0);
        Rebuild();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(3);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionCounter>(5);
        pGetGame()->SetShuffleWord(7);
    }
    void TearDown() override
    {
        ResetShuffle();
        CRealmTest::TearDown();
    }

    static void ResetShuffle()
    {
        pGetGame()->SetMapShuffleMode(0);
        pGetGame()->SetShuffleWord(0);
        SetTable(Identity());
    }
    static std::vector<int32_t> Identity()
    {
        std::vector<int32_t> table;
        for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
            table.push_back(i);
        }
        return table;
    }
    static void SetTable(const std::vector<int32_t>& table)
    {
        for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
            pGetGame()->pGetCityOrderTable()[i] = table[static_cast<uint32_t>(i)];
        }
    }
    static std::vector<int32_t> Table()
    {
        const int32_t* table = pGetGame()->pGetCityOrderTable();
        return std::vector<int32_t>(table, table + CGame::kCityOrderNum);
    }
    static std::vector<uint8_t> Image()
    {
        std::vector<uint8_t> image(g_GameData.uiGetSaveImageSize());
        g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size()));
        return image;
    }
    static std::vector<uint8_t> CityRecords()
    {
        const uint8_t* first = g_GameData.cGetCityElement()->pGetRecord(0)->aby;
        return std::vector<uint8_t>(first, first + 40 * sizeof(SCitySaveData));
    }
    static std::vector<int32_t> Locations()
    {
        std::vector<int32_t> locations;
        for (int32_t p = 100; p <= 105; ++p) {
            locations.push_back(pcPerson(p)->eGetLocation());
        }
        return locations;
    }
};

// Table entry i names the city whose contents go to city i: with every entry naming the next city,
// each city takes its neighbour's district, governor, garrison and arms, and each serving officer in
// a city moves one city down (city 0 to 39); officers elsewhere and free officers stay. Truces,
// alliances and the union end, friendships become 50, and the table is back to the identity.
TEST_F(GameShuffleTest, APermutationMovesTheCitiesAndTheirServingOfficers)
{
    std::vector<int32_t> next;
    for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
        next.push_back((i + 1) % CGame::kCityOrderNum);
    }
    SetTable(next);
    pGetGame()->SetMapShuffleMode(1);
    pGetGame()->ExecuteShuffle();

    struct SCity {
        int32_t nCity;
        int32_t nDistrict;
        int32_t nTaishu;
        int32_t nSoldier;
        int32_t nArmBase;  // arm k holds base + k; 0: no arms
    };
    const SCity cities[] = {
        {39, 0, 100, 1000, 100}, {0, 1, 101, 1001, 200}, {1, kNone, kNone, 0, 0}, {2, kNone, kNone, 0, 0}};
    for (const SCity& c : cities) {
        SCOPED_TRACE(c.nCity);
        const CCity* city = pcCity(c.nCity);
        EXPECT_EQ(city->eGetDistrict(), c.nDistrict);
        EXPECT_EQ(city->eGetTaishu(), c.nTaishu);
        EXPECT_EQ(city->nGetSoldier(), c.nSoldier);
        EXPECT_EQ(city->nGetWoundSoldier(), c.nSoldier == 0 ? 0 : c.nSoldier - 990);
        for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
            EXPECT_EQ(city->nGetHeisouNum(static_cast<EHeisou>(arm)), c.nArmBase == 0 ? 0 : c.nArmBase + arm) << arm;
        }
    }
    EXPECT_EQ(Locations(), (std::vector<int32_t>{39, 0, 1, 64, CPerson::kLocationActionUnitFirst + 3, 0}));
    EXPECT_TRUE(pcCity(39)->IsInGenekiList(P(100)));
    EXPECT_FALSE(pcCity(0)->IsInGenekiList(P(100)));

    for (int32_t f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        const CForce* force = pcForce(f);
        EXPECT_FALSE(force->IsUnionMember());
        EXPECT_EQ(force->nGetFriendship(1 - f), 50);
        EXPECT_EQ(force->nGetAliance(1 - f), 0);
        EXPECT_EQ(force->nGetNoWarfare(1 - f), 0);
    }
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>(), kNone);
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionCounter>(), 0);
    EXPECT_EQ(pGetGame()->nGetShuffleWord(), 0);
    EXPECT_EQ(Table(), Identity());
    EXPECT_EQ(pGetGame()->nGetMapShuffleMode(), 1);
}

// The identity moves no city and no officer (diplomacy is reset all the same); mode 0 does nothing,
// whatever the table holds.
TEST_F(GameShuffleTest, TheIdentityMovesNothingAndModeZeroDoesNothing)
{
    const std::vector<uint8_t> records = CityRecords();
    const std::vector<int32_t> locations = Locations();
    pGetGame()->SetMapShuffleMode(2);
    pGetGame()->ExecuteShuffle();
    EXPECT_EQ(CityRecords(), records);
    EXPECT_EQ(Locations(), locations);
    EXPECT_EQ(pcForce(0)->nGetAliance(1), 0);

    std::vector<int32_t> swapped = Identity();
    std::swap(swapped[0], swapped[1]);
    SetTable(swapped);
    pGetGame()->SetShuffleWord(7);
    pGetGame()->SetMapShuffleMode(0);
    const std::vector<uint8_t> image = Image();
    pGetGame()->ExecuteShuffle();
    EXPECT_TRUE(Image() == image);
    EXPECT_EQ(Table(), swapped);
    EXPECT_EQ(pGetGame()->nGetShuffleWord(), 7);
}

// A table that names a city twice, or anything outside 0..39, is refused: nothing changes, and the
// error log says so.
TEST_F(GameShuffleTest, ATableThatIsNotAPermutationIsRefused)
{
    struct SCase {
        const char* pszWhat;
        int32_t nIndex;
        int32_t nValue;
    };
    const SCase cases[] = {
        {"a city twice", 5, 4}, {"no city", 0, -1}, {"past the last city", 39, 40}, {"far out", 20, 1 << 30}};
    pGetGame()->SetMapShuffleMode(1);
    const std::vector<uint8_t> image = Image();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<int32_t> table = Identity();
        table[static_cast<uint32_t>(c.nIndex)] = c.nValue;
        SetTable(table);
        CLogCapture log;
        pGetGame()->ExecuteShuffle();
        EXPECT_NE(log.strText().find("map shuffle refused"), std::string::npos);
        EXPECT_TRUE(Image() == image);
        EXPECT_EQ(Table(), table);
        EXPECT_EQ(pGetGame()->nGetShuffleWord(), 7);
    }
}

}  // namespace game_shuffle_test
