// Whether the military commands can be given from a city: the sortie's, the subjugation's and the
// movement's refusals with the texts they keep, the sortie target map's texts, and the controllers'
// text fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "military_commands_fixture.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "support/made_messages.h"

namespace military_check_test {

using namespace military_commands_test;

// The least force of these tests differs from the 1,000 soldiers a refusal once showed.
constexpr int32_t kLeast = 1500;

class CMilitaryCheckTest : public CMilitaryCommandTest {
public:
    // City c passes to district d.
    void MoveCity(int32_t c, int32_t d) {
        AddCity(c, d);
        RebuildAll();
    }

protected:
    void SetUp() override {
        CMilitaryCommandTest::SetUp();
        SetParam(31, kLeast);
    }
    // Runs each case on a fresh realm: its change, then the controller's answer for its city, the
    // messages made for the refusal and the text the controller keeps.
    struct SCase {
        const char* pszName;
        std::function<void(CMilitaryCheckTest&)> change;
        int32_t nCity;
        bool bAccepted;
        std::vector<std::string> made;
    };
    template <class TCtrl>
    void RunCases(const std::vector<SCase>& cases) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(c.pszName);
            NextCase();
            c.change(*this);
            quorfunc::CalcCityCostData();
            ClearCreatedMessages();
            TCtrl ctrl;
            EXPECT_EQ(ctrl.IsDoCommand(static_cast<ECity>(c.nCity)) != 0, c.bAccepted);
            EXPECT_EQ(made_messages::astrMade(), c.made);
            const SCreatedMessage* last = pGetCreatedMessage(0);
            EXPECT_STREQ(ctrl.strGetDisableMsg(), last != nullptr ? last->szText : "");
        }
    }
    // Every officer of the city goes into an army (none can take an order there).
    static void AllAway(std::initializer_list<int32_t> officers) {
        for (const int32_t p : officers) {
            pcPerson(p)->SetLocationGunzei(static_cast<EGunzei>(9));
        }
    }
};

// Force 1's city 6 can attack force 3's city 8; its city 3 faces only the player's city 2, which its
// army already heads for, and city 4 its own and its ally's cities; force 3's city 8 (officers 40 to
// 43) faces force 1's city 6.
TEST_F(CMilitaryCheckTest, SortieRefusalsShowTheirReasons) {
    RunCases<CStrategyShutsujinCmdCtrl>({
        {"an attackable neighbour", [](CMilitaryCheckTest&) {}, 6, true, {}},
        {"no attackable neighbour", [](CMilitaryCheckTest&) {}, 4, false, {"#10652"}},
        {"the only enemy neighbour targeted already", [](CMilitaryCheckTest&) {}, 3, false, {"#10652"}},
        {"no officer can go", [](CMilitaryCheckTest&) { AllAway({40, 41, 42, 43}); }, 8, false, {"#10653"}},
        {"the district short of the least force's month of food",
         [](CMilitaryCheckTest&) { pcDistrict(realm::kDistantDistrict)->SetFood(kLeast - 1); }, 8, false,
         {"#10654 n0=1500"}},
        {"the city short of the least force", [](CMilitaryCheckTest&) { pcCity(8)->SetSoldier(kLeast - 1); }, 8, false,
         {"#10655 n0=1500"}},
        {"a city of no district", [](CMilitaryCheckTest&) {}, 20, false, {}},
    });
}

// Force 1's city 4 holds the foreign army and officer 23; the food of a subjugation is eaten at the
// interception rate (150%).
TEST_F(CMilitaryCheckTest, SubjugationRefusalsShowTheirReasons) {
    RunCases<CStrategyToubatsuCmdCtrl>({
        {"a foreign army stays", [](CMilitaryCheckTest&) {}, realm::kForeignArmyCity, true, {}},
        {"no foreign army stays", [](CMilitaryCheckTest&) {}, 3, false, {"#11383"}},
        {"no officer can go", [](CMilitaryCheckTest&) { AllAway({23}); }, realm::kForeignArmyCity, false,
         {"#10653"}},
        {"the district short of the least force's month of food",
         [](CMilitaryCheckTest&) { pcDistrict(realm::kNeighbourDistrict)->SetFood(kLeast * 3 / 2 - 1); },
         realm::kForeignArmyCity, false, {"#10654 n0=2250"}},
        {"the city short of the least force",
         [](CMilitaryCheckTest&) { pcCity(realm::kForeignArmyCity)->SetSoldier(kLeast - 1); },
         realm::kForeignArmyCity, false, {"#10655 n0=1500"}},
        {"an army already heads for the city",
         [](CMilitaryCheckTest&) {
             SGunzeiSaveData* r = pcArmy(realm::kArmy)->pGetRecord();
             r->Set<SGunzeiSaveData::kTargetCity>(realm::kForeignArmyCity);
             r->Set<SGunzeiSaveData::kState>(1);
         },
         realm::kForeignArmyCity, false, {"#11384"}},
    });
}

// The player's district 0 holds cities 0 and 1, his delegated district 1 (ruled by officer 11 in
// city 2, beside officer 15) cities 2 and 7; force 2 holds city 5 alone.
TEST_F(CMilitaryCheckTest, MovementRefusalsShowTheirReasons) {
    const auto loneGovernor = [](CMilitaryCheckTest&) { AllAway({15}); };
    RunCases<CStrategyIdouCmdCtrl>({
        {"officers free to go", [](CMilitaryCheckTest&) {}, 0, true, {}},
        {"no officer can take an order", [](CMilitaryCheckTest&) { AllAway({18}); }, 7, false, {"#10284"}},
        {"no city to reach", [](CMilitaryCheckTest&) {}, 5, false, {"#10285"}},
        {"a lone governor who reaches a city of his district", loneGovernor, 2, true, {}},
        {"a lone governor who reaches only other districts",
         [&](CMilitaryCheckTest& t) {
             loneGovernor(t);
             t.MoveCity(7, realm::kPlayerDistrict);
         },
         2, false, {"#10285"}},
        {"a lone officer who governs nothing", [](CMilitaryCheckTest&) {}, 1, true, {}},
        {"a city outside the realm", [](CMilitaryCheckTest&) {}, 40, false, {}},
    });
}

// The sortie's target map from force 1's city 3: its army 0 already heads for the player's city 2; a
// no-war pact replaces that text, an alliance replaces both.
TEST_F(CMilitaryCheckTest, TargetMapTextsByTheirOrder) {
    struct SCase {
        const char* pszName;
        bool bTargeted;
        int32_t nTruce;
        int32_t nAlliance;
        uint32_t uiText;
    };
    const SCase cases[] = {
        {"targeted", true, 0, 0, 10658},
        {"targeted, under a no-war pact", true, 6, 0, 10660},
        {"targeted, under a no-war pact and allied", true, 6, 12, 10659},
        {"allied only", false, 0, 12, 10659},
        {"free to attack", false, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(c.bTargeted ? realm::kFrontCity : 8);
        pcForce(realm::kNeighbour)->SetNoWarfare(realm::kPlayer, c.nTruce);
        pcForce(realm::kNeighbour)->SetAliance(realm::kPlayer, c.nAlliance);
        SShutsujinMapContext context;
        CStrategyShutsujinCmdCtrl::MakeMapContext(static_cast<ECity>(3), context);
        EXPECT_EQ(CStrategyShutsujinCmdCtrl::uiGetMapButtonDisableMsg(&context, static_cast<ECity>(realm::kFrontCity)),
                  c.uiText);
        EXPECT_EQ(CStrategyShutsujinCmdCtrl::uiGetMapButtonDisableMsg(&context, static_cast<ECity>(4)), 0u);
    }
    EXPECT_EQ(CStrategyShutsujinCmdCtrl::uiGetMapButtonDisableMsg(nullptr, static_cast<ECity>(realm::kFrontCity)), 0u);
}

// A controller's text keeps at most 127 bytes and never ends inside a double-byte character.
TEST(CStrategyBaseCmdCtrlTest, TextsAreCutWhole) {
    CStrategyBaseCmdCtrl ctrl;
    EXPECT_STREQ(ctrl.strGetDisableMsg(), "");
    const std::string plain(200, 'a');
    ctrl.SetDisableMsg(plain.c_str());
    EXPECT_EQ(std::strlen(ctrl.strGetDisableMsg()), 127u);
    std::string wide;
    for (int32_t i = 0; i < 100; ++i) {
        wide += "\x82\xa0";
    }
    ctrl.SetEnableMsg(wide.c_str());
    EXPECT_EQ(std::string(ctrl.strGetEnableMsg()), wide.substr(0, 126));
    ctrl.SetDisableMsg(nullptr);
    EXPECT_STREQ(ctrl.strGetDisableMsg(), "");
}

}  // namespace military_check_test
