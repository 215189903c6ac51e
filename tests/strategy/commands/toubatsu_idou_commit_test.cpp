// The subjugation's and the movement's commits: the subjugation's army state by type, its action
// units and its report; the movement's refused terms and its speaker's report.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "military_commands_fixture.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

namespace toubatsu_idou_commit_test {

using namespace military_commands_test;

constexpr int32_t kResearchUnit = 5;

class CToubatsuIdouCommitTest : public CMilitaryCommandTest {};

// The subjugation writes state 1 for itself, 3 for its reinforcement, 2 above type 4 and keeps the
// slot's state (a free army's all ones) for types 0, 1 and 4; an officer's research unit is stopped
// by the subjugation and flagged by the other types. The player's own district hears the leader's
// voice and sound for every type, and his speech naming the tribe's foreign force (and, for the
// reinforcement, the army it helps) for types 2 and 3.
TEST_F(CToubatsuIdouCommitTest, SubjugationStateActionUnitsAndReport) {
    struct SCase {
        ETypeShutsuzin eType;
        int32_t nState;
        std::vector<std::string> speeches;
    };
    const SCase cases[] = {
        {SHUTSUZIN_SHUTSUJIN, -1, {}},
        {SHUTSUZIN_ENGUN, -1, {}},
        {SHUTSUZIN_GEIGEKI, 1, {"P12 11389 p0=12 p1=10 t0=1"}},
        {SHUTSUZIN_GEIGEKI_ENGUN, 3, {"P12 11390 p0=12 p1=10 t0=1 g0=0"}},
        {SHUTSUZIN_ALL_CITIES, -1, {}},
        {static_cast<ETypeShutsuzin>(5), 2, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eType);
        NextCase();
        pcArmy(1)->pGetRecord()->Set<SGunzeiSaveData::kState>(-1);
        Unit(kResearchUnit, kQuorCmdKenkyuu, 0, 0, {12});
        SStrategyToubatsuCmdParam param;
        param.sUnit[0] = Row(12, 0, 1000);
        param.eCity = static_cast<ECity>(0);
        param.eTargetCity = static_cast<ECity>(0);
        param.eTargetGunzei = static_cast<EForeignerGunzei>(realm::kForeignArmy);
        param.eEnemyEngunGunzei = static_cast<EGunzei>(realm::kArmy);
        param.eTargetForce = static_cast<EForeignerForce>(1);
        param.eType = c.eType;
        param.bSpeech = 1;
        EGunzei army = static_cast<EGunzei>(-1);
        g_StandInJournal.Clear();

        CStrategyToubatsuCmdCtrl::PostProcess(param, &army);
        ASSERT_EQ(army, 1);
        EXPECT_EQ(pcArmy(1)->nGetState(), c.nState);
        EXPECT_EQ(pcArmy(1)->eGetLeader(), 12);
        const CActionUnit* research = pcUnit(kResearchUnit);
        EXPECT_EQ(research->eGetCommand(), c.eType == SHUTSUZIN_GEIGEKI ? -1 : kQuorCmdKenkyuu);
        EXPECT_EQ(Speeches(), c.speeches);
        EXPECT_EQ(Recorded("sndmgrPlaySenryakuVoice"), std::vector<std::string>{"(12,10,1,0)"});
        EXPECT_EQ(Recorded("sndmgrPlaySE"), std::vector<std::string>{"(29,0,3,0)"});
        EXPECT_EQ(pcDistrict(realm::kPlayerDistrict)->nGetFood(),
                  50'000 - (c.eType == SHUTSUZIN_GEIGEKI || c.eType == SHUTSUZIN_GEIGEKI_ENGUN ? 1500 : 1000));
    }
}

// The movement: an unreachable term (-1) or a destination outside the realm moves nobody; otherwise
// one unit per officer, and the speaker chosen among them (the sovereign before others, else the
// ablest) reports the move to the player's own district, unless the record asks for no report.
TEST_F(CToubatsuIdouCommitTest, MovementTermsAndReport) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> officers;
        int32_t nTerm;
        int32_t nTarget;
        int32_t bNoMsg;
        int32_t nMoved;
        std::vector<std::string> speeches;
    };
    const SCase cases[] = {
        {"an unreachable term", {12, 13}, -1, 1, 0, 0, {}},
        {"a destination outside the realm", {12, 13}, 2, 40, 0, 0, {}},
        {"the ablest officer speaks", {13, 12}, 2, 1, 0, 2, {"P12 10287 p0=12 p1=10 c0=1 n0=2"}},
        {"the sovereign speaks first", {13, 10}, 0, 1, 0, 2, {"P10 10287 p0=10 p1=10 c0=1 n0=2"}},
        {"no report asked", {13, 12}, 2, 1, 1, 2, {}},
        {"a delegated district", {18}, 2, 2, 0, 1, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        SStrategyIdouCmdParam param;
        for (const int32_t p : c.officers) {
            param.aePerson[param.nPersonNum++] = static_cast<EPerson>(p);
        }
        param.nTerm = c.nTerm;
        param.eTargetCity = static_cast<ECity>(c.nTarget);
        param.bNoMsg = c.bNoMsg;
        g_StandInJournal.Clear();

        CStrategyIdouCmdCtrl::PostProcess(param);
        int32_t moved = 0;
        for (const int32_t p : c.officers) {
            const CActionUnit* unit = pcPerson(p)->pGetLocationActionUnit();
            if (unit != nullptr && unit->eGetCommand() == 12) {
                EXPECT_EQ(unit->nGetTarget(), c.nTarget);
                EXPECT_EQ(unit->nGetCounter(), c.nTerm);
                ++moved;
            }
        }
        EXPECT_EQ(moved, c.nMoved);
        EXPECT_EQ(Speeches(), c.speeches);
        const bool reported = !c.speeches.empty();
        EXPECT_EQ(Recorded("sndmgrPlaySE"),
                  reported ? std::vector<std::string>{"(26,0,3,0)"} : std::vector<std::string>{});
        EXPECT_EQ(Recorded("sndmgrPlaySenryakuVoice").size(), reported ? 1u : 0u);
    }
}

}  // namespace toubatsu_idou_commit_test
