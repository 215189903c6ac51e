// The captured rulers: the player's treatment dialog (scripted choices) with its lines, voices and
// the pause before an execution; the computer's rate tables by nature rank and game level with hatred
// and favour; the decisions no draw makes (tribes, the union's enemy); the substitute captor found in
// the unit table taken before the settlement; an executed ruler's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/item.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/turn_after_battle_sovereign.h"
#include "text/mes_win.h"
#include "turn_battle_support.h"
#include "support/touyou_answer_script.h"

namespace turn_after_battle_sovereign_test {

using namespace turn_battle_support;

class TurnAfterBattleSovereignTest : public CTurnBattleTest {
protected:
    touyou_cmd_script::CInstall m_TouyouAnswers;
    static constexpr int32_t kItem = 7;

    void SetUp() override {
        CTurnBattleTest::SetUp();
        touyou_cmd_script::Clear();
        for (auto& row : m_aUnitTable) {
            std::fill(std::begin(row), std::end(row), kNoPerson);
        }
    }
    void TearDown() override {
        touyou_cmd_script::Clear();
        CTurnBattleTest::TearDown();
    }

    // The enemy's force as at the start; officer p of district d is held prisoner in city c, with the
    // given nature rank, owning an item that lies elsewhere.
    void Prisoner(int32_t p, int32_t d, int32_t c, int32_t rank = 0) {
        AddRealm(kEnemyForce, kEnemyDistrict, kEnemySeat, kEnemySovereign);
        Person(p).Mibun(kMibunHoryo).District(d).Location(c).NatureRank(rank).ForeignerDistrict(-1);
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(kItem);
        item->Set<SItemSaveData::kNumber>(kItem);
        item->pbyGet<SItemSaveData::kName>()[0] = 'I';
        item->Set<SItemSaveData::kOwner>(p);
        item->Set<SItemSaveData::kForce>(-1);
        item->Set<SItemSaveData::kCity>(kEnemySeat);
        Rebuild();
    }
    static const CItem* pcItem() { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kItem)); }

    // The rulers' step with one ruler in entry n and his listed captor.
    void Treat(int32_t ruler, int32_t captor, int32_t n = 10) {
        EPerson rulers[kBattleArmyListNum];
        EPerson captors[kBattleArmyListNum];
        std::fill(std::begin(rulers), std::end(rulers), kNoPerson);
        std::fill(std::begin(captors), std::end(captors), kNoPerson);
        rulers[n] = static_cast<EPerson>(ruler);
        captors[n] = static_cast<EPerson>(captor);
        TArmyList list = List({});
        AfterBattle_ProcessSovereign(list.data(), rulers, captors, m_aUnitTable);
    }

    // The battle voices played (kinds), in order.
    static std::vector<int32_t> Voices() {
        std::vector<int32_t> kinds;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySentouVoice") {
                kinds.push_back(call->anArg[2]);
            }
        }
        return kinds;
    }
    // The rulers' messages shown (5416..5423) with their speakers: "N" narration, "P" speech.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const SShown& s : Shown()) {
            if (s.nMessage >= 5416 && s.nMessage <= 5423) {
                lines.push_back((s.eKind == MES_KIND_PERSON ? "P" : "N") + std::to_string(s.nMessage));
            }
        }
        return lines;
    }

    TBattleUnitRow m_aUnitTable[kBattleUnitTableRows];
};

// The player's captor: the capture is narrated, the ruler pleads, the dialog decides; an execution
// has its line, the sound and a second's pause over pumped frames, hands the ruler's items to the
// player's force and kills him; a release has its line and sends him home. A tribe's chief gets the
// dialog as well.
TEST_F(TurnAfterBattleSovereignTest, ThePlayerDecidesInTheTreatmentDialog) {
    struct SCase {
        const char* pszName;
        int32_t nRuler;
        int32_t nChoice;
        bool bExecuted;
    };
    const SCase kCases[] = {
        {"execute", kEnemySovereign, 0, true},
        {"release", kEnemySovereign, 1, false},
        {"unscripted: release", kEnemySovereign, -2, false},
        {"a tribe's chief, executed", 40, 0, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Officer(11, kPlayerDistrict, kPlayerSeat);
        Prisoner(c.nRuler, kEnemyDistrict, kPlayerSeat);
        if (c.nRuler == 40) {
            AddForeignerForce(2, 2, 2, 40);
            Person(40).District(-1).ForeignerDistrict(2).Mibun(kMibunHoryo).Location(kPlayerSeat);
            Rebuild();
        }
        if (c.nChoice != -2) {
            touyou_cmd_script::PushShoguuChoice(c.nChoice);
        }
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        ResetFramePump();
        const uint32_t before = uiOSGetTimeMs32();

        Treat(c.nRuler, 11);
        EXPECT_EQ(CallArgs("CStrategyTouyouCmdCtrl::DoShoguu"), (std::vector<int32_t>{11, c.nRuler, 0, 0}));
        if (c.bExecuted) {
            EXPECT_EQ(Lines(), (std::vector<std::string>{"N5416", "P5419", "P5420"}));
            EXPECT_EQ(Voices(), (std::vector<int32_t>{3, 8}));
            EXPECT_EQ(move_test_support::SoundsPlayed().front(), 136);
            EXPECT_GE(uiOSGetTimeMs32() - before, 1000u);
            EXPECT_GE(uiGetRenderSceneCount(), 1000u);
            EXPECT_EQ(pcPerson(c.nRuler)->eGetMibun(), kMibunShibou);
            EXPECT_EQ(pcItem()->eGetForce(), kPlayerForce);
            EXPECT_EQ(pcItem()->eGetOwner(), -1);
        } else {
            EXPECT_EQ(Lines(), (std::vector<std::string>{"N5416", "P5419", "P5421"}));
            EXPECT_EQ(Voices(), (std::vector<int32_t>{3, 9}));
            EXPECT_EQ(uiGetRenderSceneCount(), 0u);
            EXPECT_NE(pcPerson(c.nRuler)->eGetMibun(), kMibunHoryo);
            EXPECT_EQ(pcItem()->eGetOwner(), c.nRuler);
        }
        EXPECT_FALSE(pGetMesWin()->IsOpen());
    }
}

// The computer's rate: by the ruler's nature rank (30, 20, 10, 0; none above 3) for a ruler of a
// computer's force, by the game level (10, 40, 80; none above 2) for one of the player's force;
// doubled when the captor's ruler hates him, halved when he favours him; the ruler dies when the draw
// keyed by him and the captor force's officer count is below it. Executions and releases are
// narrated with the ruler and the captor's ruler; the player's officer speaks his line first.
TEST_F(TurnAfterBattleSovereignTest, TheComputerDecidesByItsRateTables) {
    constexpr int32_t kCaptor = 21;
    Officer(kCaptor, kCompDistrict, kCompSeat);
    Officer(22, kCompDistrict, kCompSeat);
    Rebuild();
    const int32_t officers = pcForce(kCompForce)->CalcTotalPersonNum();
    // A month whose draws split the tables: the player's officer draws 40..79, the enemy's 20..29.
    int32_t drawPlayer = -1;
    int32_t drawEnemy = -1;
    for (int32_t turn = 0; turn < 2000; ++turn) {
        g_GameData.SetCurrentTurn(turn);
        drawPlayer = quorfunc::RandI(99, 11, officers, 0, 0);
        drawEnemy = quorfunc::RandI(99, 31, officers, 0, 0);
        if (drawPlayer >= 40 && drawPlayer < 80 && drawEnemy >= 20 && drawEnemy < 30) {
            break;
        }
    }
    ASSERT_TRUE(drawPlayer >= 40 && drawPlayer < 80 && drawEnemy >= 20 && drawEnemy < 30);

    struct SCase {
        const char* pszName;
        int32_t nRuler;
        int32_t nRank;
        int32_t nLevel;
        bool bHate;
        bool bFavour;
        bool bExecuted;
    };
    const SCase kCases[] = {
        {"rank 0: 30", 31, 0, 0, false, false, true},
        {"rank 1: 20", 31, 1, 0, false, false, false},
        {"rank 3: 0, hated", 31, 3, 0, true, false, false},
        {"rank 5: none", 31, 5, 2, true, false, false},
        {"rank 2 hated: 20", 31, 2, 0, true, false, false},
        {"rank 1 hated: 40", 31, 1, 0, true, false, true},
        {"level 0: 10", 11, 0, 0, false, false, false},
        {"level 1: 40", 11, 0, 1, false, false, false},
        {"level 2: 80", 11, 0, 2, false, false, true},
        {"level 1 hated: 80", 11, 0, 1, true, false, true},
        {"level 2 favoured: 40", 11, 0, 2, false, true, false},
        {"level 2 hated and favoured: 80", 11, 0, 2, true, true, true},
        {"level 3: none", 11, 0, 3, true, false, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const int32_t district = c.nRuler == 11 ? kPlayerDistrict : kEnemyDistrict;
        Prisoner(c.nRuler, district, kCompSeat, c.nRank);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(c.nLevel);
        Person(kCompSovereign).Hate(0, c.bHate ? c.nRuler : -1).Favorite(0, c.bFavour ? c.nRuler : -1);
        g_StandInJournal.Clear();
        mes_transcript::Clear();

        Treat(c.nRuler, kCaptor);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyTouyouCmdCtrl::DoShoguu"), 0u);
        EXPECT_EQ(pcPerson(c.nRuler)->eGetMibun() == kMibunShibou, c.bExecuted);
        EXPECT_EQ(pcPerson(c.nRuler)->IsHoryo(), false);
        const std::vector<SShown> shown = Shown();
        const bool players = c.nRuler == 11;
        std::vector<std::string> expected;
        if (players) {
            expected.push_back(c.bExecuted ? "P5420" : "P5421");
        }
        expected.push_back(c.bExecuted ? "N5422" : "N5423");
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(Voices(), players ? std::vector<int32_t>{c.bExecuted ? 8 : 9} : std::vector<int32_t>{});
        for (const SShown& s : shown) {
            if (s.nMessage == 5422 || s.nMessage == 5423) {
                EXPECT_EQ(s.nBase(OBJECT_KIND_PERSON, 0), c.nRuler);
                EXPECT_EQ(s.nBase(OBJECT_KIND_PERSON, 1), kCompSovereign);
            }
        }
        if (c.bExecuted) {
            EXPECT_EQ(pcItem()->eGetForce(), kCompForce);
        }
    }
}

// Decisions no draw makes: a tribe's chief taken by a force goes free, whatever the rate; a captor of
// a tribe executes any ruler, his items going to no force; a union member executes the named force's
// ruler even at nature rank 3.
TEST_F(TurnAfterBattleSovereignTest, TribesAndTheUnionDecideWithoutADraw) {
    AddForeignerForce(2, 2, 2, 40);
    Person(41).Mibun(kMibunGeneki).ForeignerDistrict(2).Location(kCompSeat);
    Officer(21, kCompDistrict, kCompSeat);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(2);
    struct SCase {
        const char* pszName;
        int32_t nRuler;
        int32_t nCaptor;
        bool bUnion;
        bool bExecuted;
        int32_t nItemForce;
    };
    const SCase kCases[] = {
        {"a chief taken by a force", 40, 21, false, false, -1},
        {"taken by a tribe", kEnemySovereign, 41, false, true, -1},
        {"the union's enemy", kEnemySovereign, 21, true, true, kCompForce},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Prisoner(c.nRuler, kEnemyDistrict, kCompSeat, 3);
        if (c.nRuler == 40) {
            Person(40).District(-1).ForeignerDistrict(2);
            Person(kCompSovereign).Hate(0, 40);
            Rebuild();
        }
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(c.bUnion ? kEnemyForce : -1);
        pcForce(kCompForce)->SetUnionMember(c.bUnion);
        mes_transcript::Clear();
        Treat(c.nRuler, c.nCaptor);
        EXPECT_EQ(pcPerson(c.nRuler)->eGetMibun() == kMibunShibou, c.bExecuted);
        EXPECT_TRUE(bShown(c.bExecuted ? 5422 : 5423));
        if (c.bExecuted) {
            EXPECT_EQ(pcItem()->eGetForce(), c.nItemForce);
            EXPECT_EQ(pcItem()->eGetOwner(), -1);
        }
    }
}

// A listed captor who stands nowhere is replaced from the unit table taken before the settlement: in
// each row holding him the first officer who stands in a city, the last such row deciding; without
// one the ruler stays a prisoner and nothing is shown. Entries without a ruler are passed over.
TEST_F(TurnAfterBattleSovereignTest, ASubstituteCaptorComesFromTheUnitTable) {
    Officer(11, kPlayerDistrict, kPlayerSeat);
    Officer(21, kCompDistrict, kCompSeat);
    Person(22).Dead().District(kCompDistrict);
    Prisoner(kEnemySovereign, kEnemyDistrict, kCompSeat);
    touyou_cmd_script::PushShoguuChoice(1);

    // No row holds the fallen captor: skipped.
    m_aUnitTable[3][0] = static_cast<EPerson>(21);
    Treat(kEnemySovereign, 22, 4);
    EXPECT_TRUE(pcPerson(kEnemySovereign)->IsHoryo());
    EXPECT_TRUE(Shown().empty());

    // Rows 3 and 6 hold him: row 6 (later) gives the player's officer, who gets the dialog.
    m_aUnitTable[3][0] = static_cast<EPerson>(22);
    m_aUnitTable[3][1] = static_cast<EPerson>(21);
    m_aUnitTable[6][0] = static_cast<EPerson>(22);
    m_aUnitTable[6][1] = static_cast<EPerson>(-1);
    m_aUnitTable[6][2] = static_cast<EPerson>(11);
    Treat(kEnemySovereign, 22, 4);
    EXPECT_EQ(CallArgs("CStrategyTouyouCmdCtrl::DoShoguu"), (std::vector<int32_t>{11, kEnemySovereign, 0, 0}));
    EXPECT_FALSE(pcPerson(kEnemySovereign)->IsHoryo());

    // Only row 3: the computer's officer decides.
    Prisoner(kEnemySovereign, kEnemyDistrict, kCompSeat);
    m_aUnitTable[6][0] = kNoPerson;
    g_StandInJournal.Clear();
    mes_transcript::Clear();
    Treat(kEnemySovereign, 22, 4);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyTouyouCmdCtrl::DoShoguu"), 0u);
    EXPECT_TRUE(bShown(5422) || bShown(5423));
}

}  // namespace turn_after_battle_sovereign_test
