// The alliance proposal and extension decisions through the decision runner, and the diplomacy
// commit they share: the journal record, the player's report and the envoy's diplomacy unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/item.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "text/person_mes.h"

namespace doumei_algo_test {

using namespace ai_realm_fixture;

constexpr int32_t kParamEnchouTerm = 546;
constexpr int32_t kParamPlayerRate = 994;
const char* const kGaikouCommit = "CStrategyGaikouCmdCtrl::PostProcess";

class CDoumeiAlgoTest : public CAiRealmTest {
protected:
    // The purpose and target of the one commit the decision made for force 1, {-1, -1} for none.
    std::vector<int32_t> Run(ECommandAlgo algo) {
        g_CommitJournal.Clear();
        EXPECT_TRUE(bRunDecision(algo, realm::kNeighbourDistrict));
        const std::vector<std::string> names = CommitNames();
        if (names.empty()) {
            return {-1, -1};
        }
        EXPECT_EQ(names, std::vector<std::string>{kGaikouCommit});
        const std::vector<int32_t> fields = CommitFields(0);
        EXPECT_EQ(fields.at(5), -1) << "no supply kind";
        EXPECT_EQ(fields.at(6), -1);
        return {fields.at(4), fields.at(2)};
    }
};

// A proposal (purpose 0) goes to a neighbour only while the force has no ally; the extension
// (purpose 6) only to an ally whose term has come down to parameter 546. The player's force judges
// by parameter 994, so the answers are certain.
TEST_F(CDoumeiAlgoTest, ProposalsAndExtensions) {
    SetParam(kParamPlayerRate, 0);  // the player's force would agree to anything
    // Something to offer with the proposal: a named item of force 1, granting no skill.
    SetParam(1176, 100);
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(5);
    item->Set<SItemSaveData::kNumber>(5);
    item->pbyGet<SItemSaveData::kName>()[0] = 'x';
    item->Set<SItemSaveData::kSkill>(-1);
    item->Set<SItemSaveData::kRank>(2);
    item->Set<SItemSaveData::kForce>(realm::kNeighbour);
    auto sendEnvoysHome = [this] {
        for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
            if (pcUnit(u)->eGetCommand() == kQuorCmdGaikou) {
                pcUnit(u)->pGetTopPerson()->SetLocationCity(pcUnit(u)->eGetCity());
                pcUnit(u)->Clear();
            }
        }
        RebuildAll();
    };
    // Force 1 allied with the player instead of force 2; the player's ruler is a favourite of its
    // ruler, which makes the extension worth asking.
    Alliance(realm::kNeighbour, realm::kAlly, 0);
    Alliance(realm::kNeighbour, realm::kPlayer, 12);
    Person(realm::kNeighbourSovereign).Favorite(0, realm::kPlayerSovereign);
    SetParam(kParamEnchouTerm, 11);
    EXPECT_EQ(Run(COMMAND_ALGO_DOUMEI_ENCHOU), (std::vector<int32_t>{-1, -1})) << "12 months still to run";
    SetParam(kParamEnchouTerm, 12);
    EXPECT_EQ(Run(COMMAND_ALGO_DOUMEI), (std::vector<int32_t>{-1, -1})) << "allied already";
    EXPECT_EQ(Run(COMMAND_ALGO_DOUMEI_ENCHOU), (std::vector<int32_t>{6, realm::kPlayer}));

    sendEnvoysHome();
    Alliance(realm::kNeighbour, realm::kPlayer, 0);
    EXPECT_EQ(Run(COMMAND_ALGO_DOUMEI_ENCHOU), (std::vector<int32_t>{-1, -1})) << "no ally to extend";
    EXPECT_EQ(Run(COMMAND_ALGO_DOUMEI), (std::vector<int32_t>{0, realm::kPlayer}))
        << "the player's force is among the enemy neighbours and accepts";
}

// The commit journals its record; for the player's districts the envoy announces his departure; the
// diplomacy unit carries the target, turns, purpose and supply kind (an envoy of the player's force,
// even of a district the computer runs for him, travels with neither). A record without an envoy,
// city or target is journalled and makes no unit.
TEST_F(CDoumeiAlgoTest, DiplomacyCommit) {
    struct SCase {
        int32_t envoy;
        int32_t city;
        bool told;
    };
    const SCase cases[] = {{18, 7, true}, {22, 3, false}};
    for (const SCase& c : cases) {
        ClearPersonMesJournal();
        g_CommitJournal.Clear();
        SStrategyGaikouCmdParam param;
        param.pPerson = pcPerson(c.envoy);
        param.pCity = pcCity(c.city);
        param.pForce = pcForce(realm::kDistant);
        param.nTurn = 4;
        param.ePurpose = 5;
        param.nSupplyKind = 2;
        CStrategyGaikouCmdCtrl::PostProcess(param);
        EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{c.envoy, c.city, realm::kDistant, 4, 5, 2, -1}));
        EXPECT_EQ(uiGetPersonMesCount() > 0, c.told) << c.envoy;
        const CActionUnit* unit = pcPerson(c.envoy)->pGetLocationActionUnit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdGaikou);
        EXPECT_EQ(unit->eGetCity(), c.city);
        EXPECT_EQ(unit->nGetTarget(), realm::kDistant);
        EXPECT_EQ(unit->nGetCounter(), 4);
        EXPECT_EQ(unit->eGetGaikouPurpose(), c.told ? -1 : 5);
        EXPECT_EQ(unit->eGetSupplyKind(), c.told ? -1 : 2);
    }
    g_CommitJournal.Clear();
    SStrategyGaikouCmdParam empty;
    empty.pForce = pcForce(realm::kDistant);
    CStrategyGaikouCmdCtrl::PostProcess(empty);
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{-1, -1, realm::kDistant, 0, -1, -1, -1}));
}

}  // namespace doumei_algo_test
