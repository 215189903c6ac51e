// The jingles and narrations of a battle's outcome: the victory or defeat jingle for the player's
// side with the music silenced under it and brought back, the neutral jingle for others, the fall
// and the retreat narrations; the foreign variant only when a tribe stays in the city.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/foreigner_gunzei.h"
#include "sound/sound_manager.h"
#include "strategy/turn/turn_after_battle_jingle.h"
#include "support/test_music.h"
#include "turn_battle_support.h"

namespace turn_after_battle_jingle_test {

using namespace turn_battle_support;

class TurnAfterBattleJingleTest : public CTurnBattleTest {
protected:
    void SetUp() override {
        CTurnBattleTest::SetUp();
        // The music's volume is the sound manager's, its music player on the null sink.
        m_music.emplace(std::initializer_list<int32_t>{});
        m_nVolume = sndmgrGetVolumeBGM();
        AddCity(13, kEnemyDistrict);
        Rebuild();
    }
    void TearDown() override {
        sndmgrSetVolumeBGM(m_nVolume);
        m_music.reset();
        CTurnBattleTest::TearDown();
    }

    // The sound calls in order: "se<id>", "stop<fade>", "vol<volume>".
    static std::vector<std::string> SoundCalls() {
        std::vector<std::string> calls;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name == "sndmgrPlaySE") {
                calls.push_back("se" + std::to_string(call->anArg[0]));
            } else if (name == "sndmgrStopSE") {
                calls.push_back("stop" + std::to_string(call->anArg[1]));
            } else if (name == "sndmgrSetVolumeBGM") {
                calls.push_back("vol" + std::to_string(call->anArg[0]));
            }
        }
        return calls;
    }

    int32_t m_nVolume = 0;
    std::optional<CTestMusic> m_music;
};

// By the player's side and the winner: 126 for his victory, 127 for his defeat, each with the music
// silenced and brought back, 21 for a battle of others with the music left alone; the fall (5409),
// then the retreat city (5359) when there is one, or the city held (5410).
TEST_F(TurnAfterBattleJingleTest, TheJingleAndNarrationOfTheOutcome) {
    sndmgrSetVolumeBGM(70);
    struct SCase {
        const char* pszName;
        int32_t nAttacker;
        int32_t nDefender;
        int32_t nWinner;
        int32_t nRetreat;
        std::vector<std::string> sounds;
        std::vector<int32_t> narrations;
    };
    const std::vector<SCase> kCases = {
        {"the player takes the city", kPlayerForce, kEnemyForce, 0, 13, {"vol0", "se126", "stop500", "vol70"},
         {5409, 5359}},
        {"the player is beaten off", kPlayerForce, kEnemyForce, 1, 13, {"vol0", "se127", "stop500", "vol70"}, {5410}},
        {"the player's city falls", kEnemyForce, kPlayerForce, 0, -1, {"vol0", "se127", "stop500", "vol70"}, {5409}},
        {"the player holds", kEnemyForce, kPlayerForce, 1, 13, {"vol0", "se126", "stop500", "vol70"}, {5410}},
        {"others", kCompForce, kEnemyForce, 0, 13, {"se21", "stop500"}, {5409, 5359}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        AfterBattle_JingleMsg(pcCity(kEnemySeat), pcForce(c.nAttacker), pcForce(c.nDefender),
                              static_cast<EBTL_SIDE>(c.nWinner), static_cast<ECity>(c.nRetreat));
        EXPECT_EQ(SoundCalls(), c.sounds);
        EXPECT_EQ(ShownNumbers(), c.narrations);
        const std::vector<SShown> shown = Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].nBase(OBJECT_KIND_FORCE, 0), c.nAttacker);
        EXPECT_EQ(shown[0].nBase(OBJECT_KIND_CITY, 0), kEnemySeat);
        if (shown.size() > 1) {
            EXPECT_EQ(shown[1].nBase(OBJECT_KIND_CITY, 0), kEnemySeat);
            EXPECT_EQ(shown[1].nBase(OBJECT_KIND_CITY, 1), 13);
        }
    }
}

// A battle against a foreign tribe: nothing without a tribe staying in the city; the subjugating
// force's victory (6520) or the tribe's (6519), with the player's jingles or the neutral one.
TEST_F(TurnAfterBattleJingleTest, TheForeignVariantNeedsATribeInTheCity) {
    sndmgrSetVolumeBGM(70);
    g_StandInJournal.Clear();
    AfterBattle_JingleMsg_for_ForeignerBattle(pcCity(kEnemySeat), nullptr, pcForce(kPlayerForce), kBattleSideDefender);
    EXPECT_TRUE(SoundCalls().empty());
    EXPECT_TRUE(ShownNumbers().empty());

    AddForeignerForce(2, 2, 2, 40);
    g_GameData.cGetForeignerGunzeiElement()->Bind();
    for (uint32_t g = 0; g < 6; ++g) {
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(g);
        r->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(g == 1 ? 40 : -1);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(2);
        r->Set<SForeignerGunzeiSaveData::kCity>(kEnemySeat);
    }
    struct SCase {
        const char* pszName;
        int32_t nForce;
        int32_t nWinner;
        std::vector<std::string> sounds;
        int32_t nNarration;
    };
    const std::vector<SCase> kCases = {
        {"the player subjugates", kPlayerForce, 1, {"vol0", "se126", "stop500", "vol70"}, 6520},
        {"the tribe beats the player", kPlayerForce, 0, {"vol0", "se127", "stop500", "vol70"}, 6519},
        {"a computer subjugates", kCompForce, 1, {"se21", "stop500"}, 6520},
        {"the tribe beats a computer", kCompForce, 0, {"se21", "stop500"}, 6519},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        AfterBattle_JingleMsg_for_ForeignerBattle(pcCity(kEnemySeat), pcForce(kEnemyForce), pcForce(c.nForce),
                                                  static_cast<EBTL_SIDE>(c.nWinner));
        EXPECT_EQ(SoundCalls(), c.sounds);
        ASSERT_EQ(ShownNumbers(), std::vector<int32_t>{c.nNarration});
        EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FORCE, 0), c.nForce);
        EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FOREIGNER_FORCE, 0), 2);
    }
}

}  // namespace turn_after_battle_jingle_test
