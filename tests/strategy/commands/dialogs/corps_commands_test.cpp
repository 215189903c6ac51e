// The corps commands' controllers and the founding's goods rules: the refusals of founding, policies
// and reorganisation in their order; the default division of gold by cities and food by soldiers with
// its 64-bit product and the sliders' bounds; and the reorganisation commit, which moves cities with
// their facility results, merges a corps whose seat city was given away and applies nothing at all when
// any record it needs is missing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/realm/result.h"
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "support/made_messages.h"

namespace corps_commands_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

class CorpsCommandsTest : public CCommandDialogTest {
protected:
    // The next case of a table on a fresh realm.
    void NextCase() {
        if (m_bCaseRun) {
            TearDown();
            SetUp();
        }
        m_bCaseRun = true;
    }
    // The slot of each city's district in the force's district list order, as the dialog builds it.
    static SStrategyHenseiCmdParam Formation() {
        SStrategyHenseiCmdParam data{};
        for (int32_t c = 0; c < SDistHenseiData::kCityNum; ++c) {
            const CCity* city = pcCity(c);
            const int32_t d = city != nullptr && city->eGetForce() == kPlayer ? city->eGetDistrict() : -1;
            data.anInitialSlot[c] = d == kPlayerDistrict ? 0 : (d == kPlayerAiDistrict ? 1 : -1);
            data.anCurrentSlot[c] = data.anInitialSlot[c];
        }
        data.aeDistrict[0] = static_cast<EDistrict>(kPlayerDistrict);
        data.aeDistrict[1] = static_cast<EDistrict>(kPlayerAiDistrict);
        data.aeDistrict[2] = data.aeDistrict[3] = static_cast<EDistrict>(-1);
        data.aeSeat[0] = static_cast<ECity>(0);
        data.aeSeat[1] = static_cast<ECity>(kFrontCity);
        data.aeSeat[2] = data.aeSeat[3] = static_cast<ECity>(-1);
        data.nSovereignSlot = 0;
        data.nActiveSlot = 0;
        return data;
    }
    static CResult* pcResult(int32_t city, int32_t slot) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(city * 12 + slot));
    }
    bool m_bCaseRun = false;
};

// Founding is refused when the force has four corps or the realm no free district slot (11013), before
// it is refused for want of a candidate city (11014), before it is refused for want of an officer in
// one (11015); otherwise it is offered with 11016. City 0, the sovereign's seat, is never a candidate.
TEST_F(CorpsCommandsTest, FoundingRefusalsComeInTheirOrder) {
    struct SCase {
        const char* pszName;
        std::function<void(CorpsCommandsTest&)> change;
        bool bAccepted;
        int32_t nMessage;
    };
    const auto noOfficer = [this](CorpsCommandsTest&) {
        Officer(14, kPlayerDistrict, 0);
        RebuildAll();
    };
    const auto noCity = [this](CorpsCommandsTest&) {
        pcCity(1)->SetDistrict(static_cast<EDistrict>(kPlayerAiDistrict));
        RebuildAll();
    };
    const auto fourCorps = [this](CorpsCommandsTest&) {
        AddDistrict(5, kPlayer, 12);
        AddDistrict(6, kPlayer, 13);
        RebuildAll();
    };
    const auto noSlot = [](CorpsCommandsTest&) {
        for (int32_t d = 5; d < CDistrict::kDistrictNum; ++d) {
            g_GameData.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(d))->Set<SDistrictSaveData::kForce>(kDistant);
        }
    };
    const std::vector<SCase> cases = {
        {"offered", [](CorpsCommandsTest&) {}, true, 11016},
        {"no officer", noOfficer, false, 11015},
        {"no city and no officer",
         [&](CorpsCommandsTest& t) {
             noOfficer(t);
             noCity(t);
         },
         false, 11014},
        {"four corps and no city",
         [&](CorpsCommandsTest& t) {
             noCity(t);
             fourCorps(t);
         },
         false, 11013},
        {"no free slot and no officer",
         [&](CorpsCommandsTest& t) {
             noOfficer(t);
             noSlot(t);
         },
         false, 11013},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        c.change(*this);
        ClearCreatedMessages();
        CStrategyShinsetsuCmdCtrl ctrl;
        EXPECT_EQ(ctrl.IsDoCommand(static_cast<EForce>(kPlayer)), c.bAccepted);
        EXPECT_EQ(made_messages::nNumberOf(made_messages::strLastMade()), c.nMessage);
        ECity cities[CStrategyShinsetsuCmdCtrl::kCityNum];
        const int32_t count = CStrategyShinsetsuCmdCtrl::nGatherCandidateCities(*pcForce(kPlayer), cities);
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_NE(cities[i], 0);
        }
    }
}

// Policies (11035) and reorganisation (11031) are refused to a force of one district and offered to the
// player's force of two.
TEST_F(CorpsCommandsTest, PoliciesAndReorganisationNeedTwoDistricts) {
    for (const int32_t force : {kPlayer, kAlly}) {
        SCOPED_TRACE(force);
        const bool two = force == kPlayer;
        ClearCreatedMessages();
        CStrategyHoushinCmdCtrl houshin;
        EXPECT_EQ(houshin.IsDoCommand(static_cast<EForce>(force)), two);
        EXPECT_EQ(made_messages::astrMade(), two ? std::vector<std::string>{} : std::vector<std::string>{"#11035"});
        ClearCreatedMessages();
        CStrategyHenseiCmdCtrl hensei;
        EXPECT_EQ(hensei.IsDoCommand(static_cast<ECity>(two ? 0 : 5)), two);
        EXPECT_EQ(made_messages::astrMade(), two ? std::vector<std::string>{} : std::vector<std::string>{"#11031"});
    }
}

// Gold goes by cities (1,000 over a corps of 1 and a sovereign's district of 3 cities: 250), food by
// soldiers in 64 bits (10,000,000 x 2,000,000 soldiers overflows 32 bits), none without soldiers; no
// cities on either side leaves the division alone. The corps' slider runs from what the sovereign's
// district cannot hold (total - 10,000,000, at least 0) to the total held to 10,000,000.
TEST_F(CorpsCommandsTest, TheDefaultDivisionAndTheSliderBounds) {
    struct SShare {
        int32_t nGold, nCorpsCities, nSovCities, nFood, nCorpsSoldiers, nSovSoldiers;
        bool bDivided;
        int32_t nCorpsGold, nCorpsFood;
    };
    const SShare shares[] = {
        {1000, 1, 3, 5000, 0, 0, true, 250, 0},
        {1000, 1, 3, 10'000'000, 2'000'000, 2'000'000, true, 250, 5'000'000},
        {10'000'000, 39, 1, 9'000, 1, 2, true, 9'750'000, 3'000},
        {1000, 0, 0, 1000, 10, 10, false, -1, -1},
    };
    for (const SShare& s : shares) {
        SCOPED_TRACE(s.nGold);
        int32_t gold = -1;
        int32_t food = -1;
        EXPECT_EQ(CShinsetsuCmdDialog::bDefaultShare(s.nGold, s.nCorpsCities, s.nSovCities, s.nFood, s.nCorpsSoldiers,
                                                     s.nSovSoldiers, gold, food),
                  s.bDivided);
        EXPECT_EQ(gold, s.nCorpsGold);
        EXPECT_EQ(food, s.nCorpsFood);
    }
    const int32_t bounds[][3] = {{0, 0, 0}, {3000, 0, 3000}, {10'000'000, 0, 10'000'000}, {15'000'000, 5'000'000, 10'000'000}};
    for (const auto& b : bounds) {
        EXPECT_EQ(CShinsetsuCmdDialog::nSliderMin(b[0]), b[1]);
        EXPECT_EQ(CShinsetsuCmdDialog::nSliderMax(b[0]), b[2]);
    }
}

// City 7 passes from the ruled corps to the sovereign's district with the results of its facilities
// that the corps held; city 2, the corps' seat, given to the sovereign's slot merges the corps into the
// sovereign's district, which then holds all four cities and the force one district.
TEST_F(CorpsCommandsTest, TheCommitMovesCitiesWithTheirResultsAndMergesCorps) {
    pcResult(7, 0)->SetDistrict(static_cast<EDistrict>(kPlayerAiDistrict));
    pcResult(7, 1)->SetDistrict(static_cast<EDistrict>(kNeighbourDistrict));
    SStrategyHenseiCmdParam move = Formation();
    move.anCurrentSlot[7] = 0;
    EXPECT_TRUE(CStrategyHenseiCmdCtrl::PostProcess(move));
    EXPECT_EQ(pcCity(7)->eGetDistrict(), kPlayerDistrict);
    EXPECT_EQ(pcResult(7, 0)->eGetDistrict(), kPlayerDistrict);
    EXPECT_EQ(pcResult(7, 1)->eGetDistrict(), kNeighbourDistrict);
    EXPECT_EQ(pcForce(kPlayer)->nGetManagingDistrictNum(), 2);

    SStrategyHenseiCmdParam merge = Formation();
    merge.anCurrentSlot[kFrontCity] = 0;
    merge.aeDistrict[1] = static_cast<EDistrict>(-1);
    EXPECT_TRUE(CStrategyHenseiCmdCtrl::PostProcess(merge));
    for (const int32_t c : {0, 1, 2, 7}) {
        EXPECT_EQ(pcCity(c)->eGetDistrict(), kPlayerDistrict) << c;
    }
    EXPECT_EQ(pcForce(kPlayer)->nGetManagingDistrictNum(), 1);
    EXPECT_FALSE(pcDistrict(kPlayerAiDistrict)->IsDataValid());
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHenseiCmdCtrl::PostProcess"), 2u);
}

// A record that names a slot without a district (city 7 sent to slot 2) stops the commit before
// anything is applied: city 1's valid move in the same record is not made either.
TEST_F(CorpsCommandsTest, AMissingRecordAppliesNothing) {
    SStrategyHenseiCmdParam data = Formation();
    data.anCurrentSlot[1] = 1;
    data.anCurrentSlot[7] = 2;
    data.aeDistrict[2] = static_cast<EDistrict>(9);
    SDistrictElementBackup before;
    g_GameData.cGetDistrictElement()->Backup(&before);
    EXPECT_FALSE(CStrategyHenseiCmdCtrl::PostProcess(data));
    EXPECT_EQ(pcCity(1)->eGetDistrict(), kPlayerDistrict);
    EXPECT_EQ(pcCity(7)->eGetDistrict(), kPlayerAiDistrict);
    SDistrictElementBackup after;
    g_GameData.cGetDistrictElement()->Backup(&after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
}

}  // namespace corps_commands_test
