// The promotion event: the fixed tests, the chance, the adviser's questions and the event only for the
// player's force (the event played through its dialogs is in promotion_select_test.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "edit/creation/person_edit_manager.h"
#include "modes/promotion/batteki_creation.h"
#include "modes/promotion/batteki_turn.h"
#include "promotion_fixture.h"
#include "support/made_messages.h"
#include "support/text_golden.h"

namespace promotion_test {

std::vector<std::string> CPromotionTest::Transcript() {
    static constexpr const char* kKinds[] = {"narration", "speech", "still", "question"};
    std::vector<std::string> lines;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        std::string line = std::string(kKinds[e->eKind]) + " " + std::to_string(e->nSpeaker) + " #" +
                           std::to_string(e->message.nMessage) + made_messages::strArgNumbers(e->message);
        if (e->eKind == MES_KIND_YES_NO) {
            line += e->nAnswer == 1 ? " = yes" : " = no";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<int32_t> CPromotionTest::Messages() {
    std::vector<int32_t> numbers;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        numbers.push_back(e->message.nMessage);
    }
    return numbers;
}

namespace {

using SGB = SGameBlock;

}  // namespace

// The fixed tests, each on the realm that otherwise lets the event happen.
TEST_F(CPromotionTest, FixedTestsRefuseTheEvent) {
    EXPECT_FALSE(IsBattekiEventAbsolutelyFail(pcPlayer()));
    const char* const cases[] = {
        "another force",
        "a promoted officer exists",
        "promotion switched off",
        "the only house is of status 0 with a design",
        "the only house is of a kind not offered",
        "every face taken",
        "too soon after the last promotion",
    };
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i]);
        SetUp();
        const CForce* force = pcPlayer();
        switch (i) {
        case 0:
            AddRealm(1, 1, 1, 6);
            Rebuild();
            force = pcForce(1);
            break;
        case 1:
            pcRecord(7)->SetActive(true);
            break;
        case 2: {
            SGameBlock* block = g_GameData.pGetGameBlock();
            block->Set<SGB::kGameFlags>(static_cast<int32_t>(block->uiGet<SGB::kGameFlags>() | SGB::kGameFlagNoBatteki));
            break;
        }
        case 3:
            AddHouse(kCity, 0, 2, 0);
            break;
        case 4:
            AddHouse(kCity, 0, 3, 2);
            break;
        case 5:
            for (int32_t k = 0; k < batteki::kFaceNum; ++k) {
                TakeSlot(batteki::kSlotFirst + k, batteki::kFaceFirst + k);
            }
            break;
        default:
            g_GameData.pGetGameBlock()->Set<SGB::kLastBattekiTurn>(5);
            break;
        }
        EXPECT_TRUE(IsBattekiEventAbsolutelyFail(force));
        EXPECT_FALSE(bCheckBattekiEventStart(force));
        TearDown();
    }
    SetUp();
}

// The turn gap: the turn at last + P569 passes the fixed tests but draws with elapsed 0 (chance 0);
// the next turn the event starts.
TEST_F(CPromotionTest, TheEventComesOneTurnAfterTheGap) {
    SetParam(569, 3);
    g_GameData.pGetGameBlock()->Set<SGB::kLastBattekiTurn>(2);
    g_GameData.SetCurrentTurn(4);
    EXPECT_TRUE(IsBattekiEventAbsolutelyFail(pcPlayer()));
    g_GameData.SetCurrentTurn(5);
    EXPECT_FALSE(IsBattekiEventAbsolutelyFail(pcPlayer()));
    EXPECT_TRUE(IsBattekiEventProbability(pcPlayer()));
    g_GameData.SetCurrentTurn(6);
    EXPECT_FALSE(IsBattekiEventProbability(pcPlayer()));
    EXPECT_TRUE(bCheckBattekiEventStart(pcPlayer()));
}

// The chance: (a + b) x P570 x elapsed x P571 capped at 100 against a keyed draw on the ruler.
TEST_F(CPromotionTest, ChanceByPromotedOfficersOfficersAndParameters) {
    // Capped at 100: the draw (0..99) never refuses, also where the product passes 32 bits.
    EXPECT_FALSE(IsBattekiEventProbability(pcPlayer()));
    SetParam(570, 40000);  // 16 x 40,000 x 4 x 40,000 wraps to a negative 32-bit number
    SetParam(571, 40000);
    EXPECT_FALSE(IsBattekiEventProbability(pcPlayer()));
    SetParam(570, 10);
    SetParam(571, 10);
    // A missing P570 or P571 gives chance 0.
    SetParam(570, 0);
    EXPECT_TRUE(IsBattekiEventProbability(pcPlayer()));
    SetParam(570, 10);
    SetParam(571, 0);
    EXPECT_TRUE(IsBattekiEventProbability(pcPlayer()));
    SetParam(571, 10);
    // Ten promoted officers of the force (slots 750..759) and ten officers in its one city: a = b = 0.
    for (int32_t p = batteki::kSlotFirst; p < batteki::kSlotFirst + 10; ++p) {
        Officer(p, 0, kCity);
    }
    Rebuild();
    ASSERT_GE(pcPlayer()->CalcTotalPersonNum(), 10);
    EXPECT_TRUE(IsBattekiEventProbability(pcPlayer()));
    // Just under the cap the keyed draw on the ruler decides: chance 1 starts only on a draw of 0.
    for (int32_t p = batteki::kSlotFirst; p < batteki::kSlotFirst + 10; ++p) {
        Person(p).Mibun(kMibunShibou);
    }
    Officer(batteki::kSlotFirst, 0, kCity);
    for (int32_t p = 20; p < 29; ++p) {
        Officer(p, 0, kCity);
    }
    Rebuild();
    // a = 1, b = 0 (14 officers), elapsed 4: chance = 1 x 1 x 4 x 1 = 4.
    SetParam(570, 1);
    SetParam(571, 1);
    const int32_t draw = quorfunc::RandI(99, kRuler, 0, 0, 0);
    EXPECT_EQ(IsBattekiEventProbability(pcPlayer()), 4 <= draw);
}

// The adviser's questions: yes at once, no then yes to the refusal, no twice then yes.
TEST_F(CPromotionTest, ConfirmationQuestions) {
    struct SCase {
        std::vector<bool> answers;
        bool bGoOn;
        std::vector<int32_t> asked;
    };
    const SCase cases[] = {
        {{true}, true, {11094}},
        {{false, true}, false, {11094, 11096}},
        {{false, false, true}, true, {11094, 11096, 11095}},
    };
    for (const SCase& c : cases) {
        yes_no_script::Clear();
        mes_transcript::Clear();
        pcRecord(3)->SetPerson(42);
        pcRecord(3)->SetTraining(0, 7);
        for (const bool a : c.answers) {
            yes_no_script::PushAnswer(a);
        }
        EXPECT_EQ(bStartBattekiEvent(pcPlayer()), c.bGoOn);
        EXPECT_EQ(Messages(), c.asked);
        // The adviser (1350 without one) asks the ruler.
        const std::string adviser = std::to_string(quorfunc::eGetAdviserPerson(static_cast<EForce>(kForce)));
        EXPECT_EQ(Transcript()[0], "question " + adviser + " #11094 p0=" + adviser + " p1=5 = " +
                                       std::string(c.answers[0] ? "yes" : "no"));
        // Records 0..4 reset and in use, the officer field kept.
        for (int32_t k = 0; k < batteki::kCandidateNum; ++k) {
            const CBattekiPerson* r = pcRecord(k);
            EXPECT_TRUE(r->IsActive());
            EXPECT_EQ(r->eGetNumber(), k);
            EXPECT_EQ(r->nGetRecordedParam(0), 1);
            EXPECT_EQ(r->nGetTrainingCount(), 0);
            EXPECT_EQ(r->nGetStartTurn(), CBattekiPerson::kNoStartTurn);
            EXPECT_EQ(r->eGetTactics(4), -1);
        }
        EXPECT_EQ(pcRecord(3)->eGetPerson(), 42);
        EXPECT_FALSE(pcRecord(5)->IsActive());
    }
}

// The turn engine's entry: nothing for a null force or the computer's force.
TEST_F(CPromotionTest, EventOnlyForThePlayersForce) {
    AddRealm(1, 1, 1, 6);
    AddHouse(1, 0, 7, 2);
    Rebuild();
    yes_no_script::SetUnscriptedAnswer(true);
    DoBattekiEvent(nullptr);
    DoBattekiEvent(pcForce(1));
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
    EXPECT_EQ(g_GameData.cGetBattekiPersonElement()->eGetValidBattekiPerson(), -1);
    yes_no_script::SetUnscriptedAnswer(false);
}

}  // namespace promotion_test
