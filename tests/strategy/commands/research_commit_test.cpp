// The research command's test and commit over the AI's realm: the cost the district pays with its two
// best research facilities, the research slot written into the force's word, commits that change
// nothing when an officer, a facility or a free action unit is missing, who speaks for a player's
// force, and the refusals of the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "support/made_messages.h"
#include "text/mes_transcript.h"

namespace research_commit_test {

namespace realm = ai_realm_fixture::realm;

// Force 1's computer city 3 (officers 21 and 22) and the player's delegated city 2 (11 and 15).
constexpr int32_t kComputerCity = 3;
constexpr int32_t kPlayerCity = 2;
constexpr int32_t kAcademyKind = 5;
constexpr int32_t kP404 = 500;

class ResearchCommitTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        for (int32_t level = 0; level <= 4; ++level) {
            SetParam(604 + level, 1000 * (level + 1));
        }
        SetParam(404, kP404);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        ClearCreatedMessages();
    }
    static CTechnology* pcTech(int32_t t) {
        return g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
    }
    // The city's two academies at these levels in slots 5 and 9 (every other academy gone).
    static void Academies(int32_t c, int32_t first, int32_t second) {
        Slots(c, 10);
        PutHouse(c, 5, kAcademyKind, first);
        PutHouse(c, 9, kAcademyKind, second);
    }
    static EHouse House(int32_t c, int32_t slot) { return static_cast<EHouse>(c * 12 + slot); }
    static SStrategyKenkyuuCmdParam Order(int32_t c, int32_t a, int32_t b, int32_t turns = 4) {
        return SStrategyKenkyuuCmdParam{pcCity(c), pcTech(0), {pcPerson(a), pcPerson(b)}, {House(c, 5), House(c, 9)},
                                        turns};
    }
    // The lower 20 bits of the word that holds the research slot.
    static constexpr SRawField kSlotWordLow = RawBits(152, 19, 0);
    static constexpr SRawField kSlotWordHigh = RawBits(152, 31, 20);
    static int32_t nUsedUnits() {
        int32_t n = 0;
        for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
            n += pcUnit(static_cast<int32_t>(u))->eGetCommand() != -1 ? 1 : 0;
        }
        return n;
    }
    // The voices and the messages told, in order.
    static std::string strTold() {
        std::string out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySenryakuVoice") {
                out += "voice " + std::to_string(call->anArg[0]) + " " + std::to_string(call->anArg[2]) + "; ";
            }
        }
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += "says " + std::to_string(e->nSpeaker) + " " + std::to_string(e->message.nMessage) + "; ";
        }
        return out;
    }
};

// The district pays cost = base - base x (l1 + l2 - 2) x P404 / 10,000 for the force's level in the
// technology and the city's two academies; a district short of gold pays all it has.
TEST_F(ResearchCommitTest, TheDistrictPaysTheFacilityLoweredCost) {
    const int32_t pairs[3][2] = {{1, 1}, {2, 3}, {5, 5}};
    for (int32_t level = 0; level <= 4; ++level) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE("level " + std::to_string(level) + ", academies " + std::to_string(pair[0]) + "+" +
                         std::to_string(pair[1]));
            SetUp();
            Academies(kComputerCity, pair[0], pair[1]);
            pcForce(realm::kNeighbour)->SetTechnologyLevel(0, level);
            pcDistrict(realm::kNeighbourDistrict)->SetGold(100000);
            const int32_t base = 1000 * (level + 1);
            const int32_t cost = base - base * (pair[0] + pair[1] - 2) * kP404 / 10000;
            CStrategyKenkyuuCmdCtrl::PostProcess(Order(kComputerCity, 21, 22));
            EXPECT_EQ(pcDistrict(realm::kNeighbourDistrict)->nGetGold(), 100000 - cost);
        }
    }
    SetUp();
    Academies(kComputerCity, 2, 3);
    pcDistrict(realm::kNeighbourDistrict)->SetGold(150);
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kComputerCity, 21, 22));
    EXPECT_EQ(pcDistrict(realm::kNeighbourDistrict)->nGetGold(), 0);
    EXPECT_NE(pcForce(realm::kNeighbour)->eGetTechnologyUnit(), -1);
}

// The research unit goes into the upper 12 bits of the force's word; the lower 20 bits stay. The
// officers work in the two facilities and their earlier orders end; turns are held to 0..31.
TEST_F(ResearchCommitTest, TheResearchSlotKeepsTheLowerBitsOfItsWord) {
    Academies(kComputerCity, 2, 3);
    SForceSaveData* record = pcForce(realm::kNeighbour)->pGetRecord();
    record->Set<kSlotWordLow>(0xA5C3E);
    Unit(40, kQuorCmdTansaku, kComputerCity, -1, {21});
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kComputerCity, 21, 22, 40));
    const EActionUnit slot = pcForce(realm::kNeighbour)->eGetTechnologyUnit();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(record->nGet<kSlotWordHigh>(), slot);
    EXPECT_EQ(record->nGet<kSlotWordLow>(), 0xA5C3E);
    const CActionUnit* unit = pcUnit(slot);
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdKenkyuu);
    EXPECT_EQ(unit->nGetCounter(), 31);
    EXPECT_EQ(pcUnit(40)->eGetCommand(), -1) << "the earlier order ended";
    EXPECT_EQ(pcHouse(kComputerCity, 5)->eGetWorker(), 21);
    EXPECT_EQ(pcHouse(kComputerCity, 9)->eGetWorker(), 22);
    EXPECT_TRUE(pcForce(realm::kNeighbour)->IsGetTechnologyStudying(0));
}

// A commit that cannot make its unit changes nothing at all: no gold paid, no order cancelled, no
// slot written.
TEST_F(ResearchCommitTest, AFailedCommitChangesNothing) {
    struct SCase {
        const char* pszWhat;
        bool bFullTable;
        int32_t nSecond;
        int32_t nSecondHouse;
    };
    const SCase cases[] = {
        {"every action unit in use", true, 22, 9},
        {"the second officer missing", false, 1299, 9},
        {"the second facility missing", false, 22, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        SetUp();
        Academies(kComputerCity, 2, 3);
        Unit(40, kQuorCmdTansaku, kComputerCity, -1, {21});
        if (c.bFullTable) {
            for (int32_t u = 0; u < static_cast<int32_t>(CActionUnitElement::kCapacity); ++u) {
                if (pcUnit(u)->eGetCommand() == -1) {
                    g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u))->Set<SActionUnitSaveData::kCommand>(1);
                }
            }
        }
        const int32_t gold = pcDistrict(realm::kNeighbourDistrict)->nGetGold();
        const int32_t used = nUsedUnits();
        SStrategyKenkyuuCmdParam order = Order(kComputerCity, 21, 22);
        order.apPerson[1] = c.nSecond == 1299 ? nullptr : pcPerson(c.nSecond);
        order.aeHouse[1] = c.nSecondHouse < 0 ? static_cast<EHouse>(-1) : House(kComputerCity, c.nSecondHouse);
        CStrategyKenkyuuCmdCtrl::PostProcess(order);
        EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKenkyuuCmdCtrl::PostProcess"), 1u);
        EXPECT_EQ(pcDistrict(realm::kNeighbourDistrict)->nGetGold(), gold);
        EXPECT_EQ(nUsedUnits(), used);
        EXPECT_EQ(pcUnit(40)->eGetCommand(), kQuorCmdTansaku);
        EXPECT_EQ(pcForce(realm::kNeighbour)->eGetTechnologyUnit(), -1);
    }
}

// The player's force hears the leader (the better first ability, the lower number among equals)
// also in a district the computer runs for him; a computer force hears nothing.
TEST_F(ResearchCommitTest, APlayersForceHearsItsLeader) {
    // The technology asks for intelligence first.
    g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, 2);
    Academies(kPlayerCity, 2, 3);
    Academies(kComputerCity, 2, 3);
    // Officers 11 and 15 equal in intelligence: 11 speaks; with more of it, 15 does.
    Person(15).Abilities(75, 88, 60, 30);
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kPlayerCity, 15, realm::kPlayerRuler));
    EXPECT_EQ(strTold(), "voice 11 5; says 11 11052; ");
    SetUp();
    Academies(kPlayerCity, 2, 3);
    g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, 2);
    Person(15).Abilities(75, 88, 61, 30);
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kPlayerCity, realm::kPlayerRuler, 15));
    EXPECT_EQ(strTold(), "voice 15 5; says 15 11052; ");
    g_StandInJournal.Clear();
    mes_transcript::Clear();
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kComputerCity, 21, 22));
    EXPECT_EQ(strTold(), "");
}

// The test: a running research refuses 10256 at every city; the pass flag succeeds once the city
// has a force; a city without a force is refused without a text.
TEST_F(ResearchCommitTest, TheTestRefusesWhileTheForceResearches) {
    CStrategyKenkyuuCmdCtrl ctrl;
    Academies(kComputerCity, 2, 3);
    CStrategyKenkyuuCmdCtrl::PostProcess(Order(kComputerCity, 21, 22));
    ClearCreatedMessages();
    EXPECT_EQ(ctrl.IsDoCommand(pcCity(4), 0), 0);
    EXPECT_EQ(made_messages::nNumberOf(made_messages::strLastMade()), 10256);
    EXPECT_EQ(ctrl.IsDoCommand(pcCity(4), 1), 1);
    EXPECT_EQ(ctrl.IsDoCommand(nullptr, 1), 0);
}

// Without a running research the refusal names the furthest stage some technology reached: all
// closed 10257, then too few research facilities 10259, then too little gold 10260.
TEST_F(ResearchCommitTest, TheRefusalNamesTheFurthestStage) {
    CStrategyKenkyuuCmdCtrl ctrl;
    const auto refusal = [&] {
        ClearCreatedMessages();
        const int32_t result = ctrl.IsDoCommand(pcCity(kComputerCity), 0);
        return result != 0 ? 0 : made_messages::nNumberOf(made_messages::strLastMade());
    };
    for (int32_t t = 0; t < 22; ++t) {
        pcForce(realm::kNeighbour)->SetMaxTechnologyLevel(t, 0);
    }
    EXPECT_EQ(refusal(), 10257);
    pcForce(realm::kNeighbour)->SetMaxTechnologyLevel(0, 3);
    EXPECT_EQ(refusal(), 10259) << "one academy";
    Academies(kComputerCity, 2, 3);
    pcDistrict(realm::kNeighbourDistrict)->SetGold(0);
    EXPECT_EQ(refusal(), 10260);
    pcDistrict(realm::kNeighbourDistrict)->SetGold(100000);
    EXPECT_EQ(refusal(), 0);
}

// The facilities of a research order: the two best finished academies, a missing one -1.
TEST_F(ResearchCommitTest, TheResearchFacilitiesAreTheTwoBestFinishedAcademies) {
    EHouse out[2];
    Slots(kComputerCity, 11);
    PutHouse(kComputerCity, 9, kAcademyKind, 5);
    PutHouse(kComputerCity, 10, kAcademyKind, 5, HOUSE_STATUS_BUILDING);
    EXPECT_TRUE(CStrategyKenkyuuCmdCtrl::bGetKenkyuuHouses(pcCity(kComputerCity), out));
    EXPECT_EQ(out[0], House(kComputerCity, 9));
    EXPECT_EQ(out[1], House(kComputerCity, 5));
    PutHouse(kComputerCity, 9, 0, 1);
    EXPECT_FALSE(CStrategyKenkyuuCmdCtrl::bGetKenkyuuHouses(pcCity(kComputerCity), out));
    EXPECT_EQ(out[0], House(kComputerCity, 5));
    EXPECT_EQ(out[1], -1);
}

}  // namespace research_commit_test
