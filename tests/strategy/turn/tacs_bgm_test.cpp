// The strategy map's music: a force's own music once its sovereign's rank asks for enough fame, the
// city's province otherwise; the player's map follows the city shown last or the sovereign's city;
// the calendar's pseudo-random city ends within six steps for every seed.
#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/rank.h"
#include "strategy/turn/tacs_bgm.h"
#include "turn_tacs_fixture.h"

namespace tacs_bgm_test {

using namespace turn_tacs_fixture;

class TacsBgmTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        g_GameData.cGetRankElement()->Bind();
        SRankSaveData* rank = g_GameData.cGetRankElement()->pGetRecord(kRank);
        rank->Set<SRankSaveData::kNumber>(kRank);
        rank->pbyGet<SRankSaveData::kName>()[0] = 'R';
    }

    // The music the last change asked for; -1 without one.
    static int32_t nLastMusic() {
        int32_t music = -1;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrChangeBGM") {
                EXPECT_EQ(call->anArg[1], 1);
                EXPECT_EQ(call->anArg[2], 2000);
                music = call->anArg[0];
            }
        }
        return music;
    }
    // City c of force f with the province, the sovereign holding the rank of the given fame.
    void Place(int32_t f, int32_t c, int32_t province, int32_t fame) {
        const int32_t sovereign = 50 + f;
        AddRealm(f, f, c, sovereign);
        Person(sovereign).Rank(kRank);
        g_GameData.cGetRankElement()->pGetRecord(kRank)->Set<SRankSaveData::kMeisei>(fame);
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kProvince>(province);
        Rebuild();
    }

    static constexpr uint32_t kRank = 7;
};

// The music of a city by its force and province, against tuning parameter 376.
TEST_F(TacsBgmTest, CityMusicFollowsTheForceOrTheProvince) {
    struct SCase {
        int32_t nForce;  // -1: a city without a force
        int32_t nProvince;
        int32_t nFame;
        int32_t nThreshold;
        int32_t nMusic;
    };
    const SCase kCases[] = {
        {2, 3, 500, 400, 4},   {10, 3, 400, 400, 5}, {3, 3, 400, 400, 6},  {2, 0, 399, 400, 7},
        {2, 5, 100, 400, 12},  {2, 6, 100, 400, 6},  {2, -1, 100, 400, 6}, {-1, 4, 0, 0, 11},
        {2, 1, 0, 0, 4},  // with parameter 376 at 0 every force plays its own music
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "force " << c.nForce << " province " << c.nProvince << " fame "
                                        << c.nFame);
        const int32_t city = 30;
        if (c.nForce >= 0) {
            Place(c.nForce, city, c.nProvince, c.nFame);
        } else {
            AddCity(city, -1);
            pcCity(city)->pGetRecord()->Set<SCitySaveData::kProvince>(c.nProvince);
            Rebuild();
        }
        SetParam(376, c.nThreshold);
        g_StandInJournal.Clear();
        ChangeCityBGM(static_cast<ECity>(city));
        EXPECT_EQ(nLastMusic(), c.nMusic);
    }
    g_StandInJournal.Clear();
    ChangeCityBGM(static_cast<ECity>(40));
    EXPECT_EQ(nLastMusic(), 6);
}

// The player's map: the city shown last while it is his, else his sovereign's city; without a
// player's force a city drawn from the calendar.
TEST_F(TacsBgmTest, MainMusicFollowsThePlayersCity) {
    SetParam(376, 1000);
    pcCity(kPlayerSeat)->pGetRecord()->Set<SCitySaveData::kProvince>(1);
    pcCity(kPlayerCity)->pGetRecord()->Set<SCitySaveData::kProvince>(2);
    pcCity(kCompSeat)->pGetRecord()->Set<SCitySaveData::kProvince>(3);
    struct SCase {
        int32_t nCurrent;
        int32_t nMusic;
    };
    for (const SCase& c : {SCase{kPlayerCity, 9}, SCase{kCompSeat, 8}, SCase{-1, 8}}) {
        SCOPED_TRACE(c.nCurrent);
        SetCurrentCity(c.nCurrent);
        g_StandInJournal.Clear();
        ChangeMainBGM();
        EXPECT_EQ(nLastMusic(), c.nMusic);
    }
    pcForce(kPlayerForce)->SetPlayers(false);
    const ECity drawn = eGetCityBGMRnd();
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 40);
    for (int32_t c = 0; c < 40; ++c) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kProvince>(c == drawn ? 4 : 0);
    }
    g_StandInJournal.Clear();
    ChangeMainBGM();
    EXPECT_EQ(nLastMusic(), 11);
}

// Every 16-bit seed gives a city below 40 within six steps; the steps use a signed product and a
// remainder with the dividend's sign.
TEST(TacsBgmRndTest, EverySeedEndsWithinSixSteps) {
    int32_t longest = 0;
    for (uint32_t seed = 0; seed < 65536; ++seed) {
        int32_t rounds = 0;
        const int32_t city = nCityBGMRndFromSeed(seed, &rounds);
        ASSERT_GE(city, 0) << seed;
        ASSERT_LT(city, 40) << seed;
        ASSERT_LE(rounds, 6) << seed;
        longest = rounds > longest ? rounds : longest;
    }
    EXPECT_EQ(longest, 6);
    struct SCase {
        uint32_t uiSeed;
        int32_t nCity;
        int32_t nRounds;
    };
    // 39 is kept; 40 x 69,069 + 1 = 2,762,761 leaves 9; 31,200 x 69,069 + 1 wraps to -2,140,014,495,
    // whose remainder -31 is 65,505 in 16 bits and goes on.
    for (const SCase& c : {SCase{39, 39, 0}, SCase{40, 9, 1}, SCase{65536 + 39, 39, 0}}) {
        int32_t rounds = -1;
        EXPECT_EQ(nCityBGMRndFromSeed(c.uiSeed, &rounds), c.nCity);
        EXPECT_EQ(rounds, c.nRounds);
    }
    int32_t rounds = 0;
    nCityBGMRndFromSeed(31200, &rounds);
    EXPECT_GE(rounds, 2);
}

}  // namespace tacs_bgm_test
