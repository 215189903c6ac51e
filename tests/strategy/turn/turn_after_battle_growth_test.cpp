// Growth and fame after a battle: the winner's top attacker grows (the player's officer kept on a
// tie, withdrawn units passed over, an officer at his limit or of a tribe not grown), and the fame of
// allied forces by the winner, with the sworn forces' case against the named force.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/scene/btl_record.h"
#include "gamedata/game_block.h"
#include "rules/quorfunc.h"
#include "strategy/turn/turn_after_battle_growth.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "turn_battle_support.h"

namespace turn_after_battle_growth_test {

using namespace turn_battle_support;

class TurnAfterBattleGrowthTest : public CTurnBattleTest {
protected:
    static constexpr int32_t kGrowthRange = 155;
    static constexpr int32_t kGrowthCap = 449;

    static int32_t nGrown(int32_t p) {
        const CPerson* person = pcPerson(p);
        return person->nGetTousotsuGrow() + person->nGetBuryokuGrow() + person->nGetChiryokuGrow();
    }
    static void Attack(int32_t side, int32_t index, int32_t officer, int32_t count) {
        SBtlRecord* row = CBtlRecord::psGetBtlRecord(side, index);
        row->ePerson = static_cast<EPerson>(officer);
        row->nAttackCount = count;
    }
    // A month in which every officer's growth draw gives at least 1.
    static void MonthWithGrowth(std::initializer_list<int32_t> officers, int32_t range) {
        for (int32_t turn = 0; turn < 500; ++turn) {
            g_GameData.SetCurrentTurn(turn);
            bool all = true;
            for (const int32_t p : officers) {
                all = all && quorfunc::RandI(range + 1, p, 0, 0, 0) >= 1;
            }
            if (all) {
                return;
            }
        }
        ADD_FAILURE() << "no month found";
    }
};

// The side's unit in the field with the highest attack count grows; on a tie the later unit wins
// unless the one chosen is the player's; a withdrawn unit is passed over. The player hears of his
// officer's growth.
TEST_F(TurnAfterBattleGrowthTest, TheTopAttackerGrowsAndThePlayersOfficerKeepsATie) {
    SetParam(kGrowthRange, 10);
    SetParam(kGrowthCap, 100);
    MonthWithGrowth({11, 21, 22}, 10);
    struct SCase {
        const char* pszName;
        bool bPlayerFirst;  // the player's army at position 0, the computer's at 1
        int32_t n21;
        int32_t n22;
        int32_t n11;
        int32_t nStatus22;
        int32_t nGrows;
    };
    const SCase kCases[] = {
        {"highest count", false, 50, 80, 60, 0, 22},
        {"tie of two computers: the later", false, 80, 80, 0, 0, 22},
        {"tie, the player's later", false, 80, 0, 80, 0, 11},
        {"tie, the player's first", true, 80, 0, 80, 0, 11},
        {"withdrawn is passed over", false, 50, 99, 0, 1, 21},
        {"all at zero: the player's", true, 0, 0, 0, 0, 11},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CBtlRecord::Initialize();
        mes_transcript::Clear();
        for (const int32_t p : {11, 21, 22}) {
            Person(p).Abilities(60, 60, 60, 60).Grow(0, 0, 0, 0);
        }
        const int32_t computer = c.bPlayerFirst ? 1 : 0;
        const int32_t player = 1 - computer;
        MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}, {22, 1000, 0, -1, 0, c.nStatus22}});
        MakeArmy(5, kPlayerDistrict, kPlayerSeat, kEnemySeat, {{11}});
        Attack(0, computer * 8 + 0, 21, c.n21);
        Attack(0, computer * 8 + 1, 22, c.n22);
        Attack(0, player * 8 + 0, 11, c.n11);
        TArmyList list = List({{computer, 3}, {player, 5}});

        AfterBattle_Growing(list.data(), kBattleSideAttacker);
        for (const int32_t p : {11, 21, 22}) {
            EXPECT_EQ(nGrown(p) > 0, p == c.nGrows) << p;
        }
        EXPECT_EQ(bShown(5408), c.nGrows == 11);
    }
}

// The narration of the player's officer's growth, in the player's set, names him and asks the player
// to choose nothing: the ability that grows is drawn (it said "Choose what to strengthen", and the
// growth came with no choice offered).
TEST_F(TurnAfterBattleGrowthTest, TheGrowthNarrationNamesTheOfficerAndOffersNoChoice) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    SetParam(kGrowthRange, 10);
    SetParam(kGrowthCap, 100);
    MonthWithGrowth({11}, 10);
    CBtlRecord::Initialize();
    mes_transcript::Clear();
    ClearCreatedMessages();
    Person(11).Abilities(60, 60, 60, 60).Grow(0, 0, 0, 0);
    blank_person::NamePerson(g_GameData.cGetPersonElement()->pGetRecord(11), "Sai", "Ken");
    MakeArmy(5, kPlayerDistrict, kPlayerSeat, kEnemySeat, {{11}});
    Attack(0, 0, 11, 30);
    TArmyList list = List({{0, 5}});
    AfterBattle_Growing(list.data(), kBattleSideAttacker);
    ASSERT_GT(nGrown(11), 0);
    const std::string narration = content.strShownMade({5408});
    EXPECT_EQ(narration.rfind("SaiKen ", 0), 0u) << narration;
    for (const char* word : {"Choose", "choose", "?"}) {
        EXPECT_EQ(narration.find(word), std::string::npos) << word << " in: " << narration;
    }
}

// An officer whose drawn ability is at its limit does not grow, and no other ability is tried; an
// officer of a foreign tribe does not grow at all.
TEST_F(TurnAfterBattleGrowthTest, AnOfficerAtHisLimitOrOfATribeDoesNotGrow) {
    SetParam(kGrowthRange, 10);
    SetParam(kGrowthCap, 20);
    Person(21).Abilities(90, 1, 1, 1).Grow(20, 0, 0, 0);
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    TArmyList list = List({{0, 3}});
    // A month drawing leadership with a growth of at least 1.
    const CPerson* officer = pcPerson(21);
    bool found = false;
    for (int32_t turn = 0; turn < 500 && !found; ++turn) {
        g_GameData.SetCurrentTurn(turn);
        const int32_t sum = officer->nGetTousotsu() + officer->nGetBuryoku() + officer->nGetChiryoku();
        found = quorfunc::RandI(sum, 21, 0, 0, 0) <= officer->nGetTousotsu() && quorfunc::RandI(11, 21, 0, 0, 0) >= 1;
    }
    ASSERT_TRUE(found);

    // Leadership is at the limit: war and intelligence, still below it, are not tried.
    AfterBattle_Growing(list.data(), kBattleSideAttacker);
    EXPECT_EQ(nGrown(21), 20);
    // Below a higher limit leadership grows.
    SetParam(kGrowthCap, 40);
    AfterBattle_Growing(list.data(), kBattleSideAttacker);
    const int32_t grown = nGrown(21);
    EXPECT_GT(pcPerson(21)->nGetTousotsuGrow(), 20);
    EXPECT_EQ(grown, pcPerson(21)->nGetTousotsuGrow());

    AddForeignerForce(2, 2, 2, 40);
    Person(21).ForeignerDistrict(2);
    AfterBattle_Growing(list.data(), kBattleSideAttacker);
    EXPECT_EQ(nGrown(21), grown);
}

// Fame of the forces that sent further armies: by the winner (the attacker's allies and the
// defender's when the attacker won, the defender's allies alone otherwise), once per army; in a
// battle of a sworn force against the named force, once per sworn force of the winning side and
// nothing else. The main forces never gain here, nor does anyone without an attacking force.
TEST_F(TurnAfterBattleGrowthTest, AlliesGainFameAndTheSwornOnceEach) {
    constexpr int32_t kFourth = 4;
    SetParam(153, 10);
    SetParam(154, 7);
    SetParam(405, 50);
    AddRealm(kFourth, kFourth, 12, 41);
    Rebuild();
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    MakeArmy(5, kPlayerDistrict, kPlayerSeat, kEnemySeat, {{11}});
    MakeArmy(6, kDelegatedDistrict, kDelegatedCity, kEnemySeat, {{13}});
    MakeArmy(7, kCompDistrict, kCompSeat, kEnemySeat, {{22}});
    MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31}});
    MakeArmy(8, kFourth, 12, kEnemySeat, {{42}});
    MakeArmy(9, kEnemyDistrict, kEnemySeat, kEnemySeat, {{32}});
    MakeArmy(10, -1, kEnemySeat, kEnemySeat, {{23}});

    struct SCase {
        const char* pszName;
        int32_t nAttacker;  // the army at position 0
        int32_t nWinner;
        bool bSworn;        // the attacker's force and the player's are sworn, the named force is the enemy
        bool bFourthSworn;
        std::vector<int32_t> gains;  // forces 0, 1, 3, 4
    };
    const std::vector<SCase> kCases = {
        {"attacker won", 3, 0, false, false, {20, 0, 0, 7}},
        {"defender won", 3, 1, false, false, {0, 0, 0, 10}},
        {"sworn, attacker won", 3, 0, true, true, {50, 50, 0, 0}},
        {"sworn, defender won", 3, 1, true, true, {0, 0, 0, 50}},
        {"no attacking force", 10, 0, false, false, {0, 0, 0, 0}},
    };
    const int32_t forces[] = {kPlayerForce, kCompForce, kEnemyForce, kFourth};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        for (const int32_t f : forces) {
            pcForce(f)->SetFaith(1000);
            pcForce(f)->SetUnionMember(false);
        }
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(c.bSworn ? kEnemyForce : -1);
        if (c.bSworn) {
            pcForce(kCompForce)->SetUnionMember(true);
            pcForce(kPlayerForce)->SetUnionMember(true);
        }
        pcForce(kFourth)->SetUnionMember(c.bFourthSworn);
        TArmyList list = List({{0, c.nAttacker}, {1, 5}, {2, 6}, {3, 7}, {10, 4}, {11, 8}, {12, 9}});

        AfterBattle_ChangeMeisei(list.data(), static_cast<EBTL_SIDE>(c.nWinner));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(pcForce(forces[i])->nGetFaith(), 1000 + c.gains[i]) << "force " << forces[i];
        }
    }
}

}  // namespace turn_after_battle_growth_test
