// The marches' battle notes: a city taken without a battle and a battle fought reach the listener
// with their sides, soldiers and winner; without a listener, or without a beginning, nothing is noted.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/scene/btl_entry.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_notes.h"
#include "turn_battle_support.h"

namespace turn_battle_notes_test {

using namespace turn_battle_support;

class CNoteRecorder final : public ITurnBattleListener {
public:
    void OnTurnBattle(const STurnBattleNote& note) override { notes.push_back(note); }
    std::vector<STurnBattleNote> notes;
};

class TurnBattleNotesTest : public CTurnBattleTest {
protected:
    void SetUp() override {
        CTurnBattleTest::SetUp();
        SetTurnBattleListener(&m_Recorder);
    }
    void TearDown() override {
        SetTurnBattleListener(nullptr);
        CTurnBattleTest::TearDown();
    }
    CNoteRecorder m_Recorder;
};

// A city nobody defends: the note names the taker, the city's force before and after, and the
// arriving army's soldiers; nobody lost any.
TEST_F(TurnBattleNotesTest, ACaptureIsNotedWithTheCitysForcesBeforeAndAfter) {
    constexpr int32_t kFallen = 11;
    AddDistrict(4, kEnemyForce, 31);
    AddCity(kFallen, 4, 31);
    Officer(31, 4, kFallen);
    Rebuild();
    Way(kFallen, kEnemySeat, 1, 1);
    MakeArmy(3, kCompDistrict, kCompSeat, kFallen, {{21, 1000}, {22, 800}});
    TArmyList list = List({{0, 3}});
    CTacMainBase* screen = nullptr;

    NoteTurnBattleBegin(list.data(), pcCity(kFallen));
    ASSERT_EQ(AvanBattle(list.data(), pcCity(kFallen), kWarWatchNever, screen), kAvanBattleNone);
    NoteTurnBattleEnd(list.data(), pcCity(kFallen), kAvanBattleNone);

    ASSERT_EQ(m_Recorder.notes.size(), 1u);
    const STurnBattleNote& note = m_Recorder.notes[0];
    EXPECT_EQ(note.eKind, STurnBattleNote::KIND_CAPTURE);
    EXPECT_EQ(note.nCity, kFallen);
    EXPECT_EQ(note.nCityForceBefore, kEnemyForce);
    EXPECT_EQ(note.nCityForceAfter, kCompForce);
    EXPECT_EQ(note.anForce[0], kCompForce);
    EXPECT_EQ(note.anForce[1], -1);
    EXPECT_EQ(note.anArmy[0], 3);
    EXPECT_EQ(note.anArmy[1], -1);
    EXPECT_EQ(note.anArmies[0], 1);
    EXPECT_EQ(note.anArmies[1], 0);
    EXPECT_EQ(note.anSoldiersBefore[0], 1800);
    EXPECT_EQ(note.anSoldiersAfter[0], 1800);
    EXPECT_EQ(note.nOutcome, kAvanBattleNone);
    EXPECT_EQ(note.nWinnerSide, 0);
}

// A battle (its outcome scripted, its losses written as a battle leaves them): both sides' forces,
// armies and soldiers before and after, and the winner from the attacking army's result.
TEST_F(TurnBattleNotesTest, AFoughtBattleIsNotedWithLossesAndWinner) {
    SetParam(99, 1);
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21, 3000}});
    MakeArmy(5, kCompDistrict, kCompSeat, kEnemySeat, {{22, 400}});
    MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31, 1000}});
    for (const int32_t p : {21, 22, 31}) {
        Person(p).Abilities(60, 60, 60, 60);
    }
    pcArmy(5)->SetYobihei(100);
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}});
    EHisaku plans[2] = {static_cast<EHisaku>(-1), static_cast<EHisaku>(-1)};

    NoteTurnBattleBegin(list.data(), pcCity(kEnemySeat));
    btl_entry_script::PushBattleWinner(0);
    doBattle(list.data(), plans, 1, 0);
    // Each army present carries whether it attacked.
    EXPECT_EQ(pcArmy(3)->nGetBattleStart(), 1);
    EXPECT_EQ(pcArmy(5)->nGetBattleStart(), 1);
    EXPECT_EQ(pcArmy(4)->nGetBattleStart(), 0);
    g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(21))->SetHeiryoku(2559);
    g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(22))->SetHeiryoku(342);
    g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(31))->SetHeiryoku(500);
    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleUnseen);

    ASSERT_EQ(m_Recorder.notes.size(), 1u);
    const STurnBattleNote& note = m_Recorder.notes[0];
    EXPECT_EQ(note.eKind, STurnBattleNote::KIND_BATTLE);
    EXPECT_EQ(note.nCity, kEnemySeat);
    EXPECT_EQ(note.nCityForceBefore, kEnemyForce);
    EXPECT_EQ(note.nCityForceAfter, kEnemyForce);
    EXPECT_EQ(note.anForce[0], kCompForce);
    EXPECT_EQ(note.anForce[1], kEnemyForce);
    EXPECT_EQ(note.anArmy[0], 3);
    EXPECT_EQ(note.anArmy[1], 4);
    EXPECT_EQ(note.anArmies[0], 2);
    EXPECT_EQ(note.anArmies[1], 1);
    EXPECT_EQ(note.anSoldiersBefore[0], 3500);
    EXPECT_EQ(note.anSoldiersBefore[1], 1000);
    // The units' soldiers as the battle left them, and the attackers' reserve.
    EXPECT_EQ(note.nWinnerSide, 0);
    EXPECT_EQ(note.anSoldiersAfter[1], 500);
    EXPECT_EQ(note.anSoldiersAfter[0], 2559 + 342 + 100);
    EXPECT_EQ(note.nOutcome, kAvanBattleUnseen);
}

// Nothing is noted without a listener or without a beginning; a second beginning replaces the first;
// an army that met the city with nothing coming of it is noted as such.
TEST_F(TurnBattleNotesTest, NothingIsNotedWithoutListenerOrBeginning) {
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21, 3000}});
    TArmyList list = List({{0, 3}});

    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleNone);
    EXPECT_TRUE(m_Recorder.notes.empty());

    SetTurnBattleListener(nullptr);
    NoteTurnBattleBegin(list.data(), pcCity(kEnemySeat));
    SetTurnBattleListener(&m_Recorder);
    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleNone);
    EXPECT_TRUE(m_Recorder.notes.empty());

    NoteTurnBattleBegin(nullptr, pcCity(kEnemySeat));
    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleNone);
    EXPECT_TRUE(m_Recorder.notes.empty());

    NoteTurnBattleBegin(list.data(), pcCity(kPlayerSeat));
    NoteTurnBattleBegin(list.data(), pcCity(kEnemySeat));
    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleNone);
    ASSERT_EQ(m_Recorder.notes.size(), 1u);
    EXPECT_EQ(m_Recorder.notes[0].eKind, STurnBattleNote::KIND_NONE);
    EXPECT_EQ(m_Recorder.notes[0].nCity, kEnemySeat);
    // One end per beginning.
    NoteTurnBattleEnd(list.data(), pcCity(kEnemySeat), kAvanBattleNone);
    EXPECT_EQ(m_Recorder.notes.size(), 1u);
}

}  // namespace turn_battle_notes_test
