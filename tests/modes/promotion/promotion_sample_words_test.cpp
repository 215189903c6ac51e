// The candidates' words on the sample's tuning (the thresholds of the best ability, the second one and
// the sum): over two years of turns the five cards of every house kind tell their candidates apart.
// On the thresholds the sample once had, cards 1 to 3 always read "Green, but apt at ..." (their sums
// all lay below the low-sum threshold, and a second ability never passed its own), in some turns all
// five did, and no card ever named a second strength or read "Steady".
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "modes/promotion/batteki_candidates.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_select.h"

namespace promotion_sample_words_test {
namespace {

constexpr int32_t kTurns = 24;
constexpr int32_t kCards = 5;
// The words every kind's cards should come to over the turns: a best ability above the high mark, a
// clear second one, a steady candidate and a raw one.
constexpr uint32_t kEveryKindsWords[] = {11127, 11128, 11129, 11130};

// The special candidate's mark the candidates' draw leaves is taken away again.
class PromotionSampleWordsTest : public scn_test::FullRealmGameFixture {
protected:
    void TearDown() override
    {
        batteki::SetSpecialCandidate(false);
        FullRealmGameFixture::TearDown();
    }
};

TEST_F(PromotionSampleWordsTest, TheFiveCardsOfAHouseTellTheirCandidatesApart)
{
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    const CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(0)));
    ASSERT_NE(force, nullptr);
    for (int32_t kind : {2, 7, 4, 0}) {
        SCOPED_TRACE("house kind " + std::to_string(kind));
        std::set<uint32_t> seen;
        bool secondNamed = false;
        for (int32_t turn = 0; turn < kTurns; ++turn) {
            g_GameData.SetCurrentTurn(turn);
            int32_t faces[kCards] = {-1, -1, -1, -1, -1};
            int32_t count = 0;
            SetBattekiPersonData(force, static_cast<EHouseDesignKind>(kind), faces, count);
            ASSERT_EQ(count, kCards) << "turn " << turn;
            std::set<uint32_t> words;
            for (int32_t slot = 0; slot < count; ++slot) {
                int32_t kinds[2] = {-1, -1};
                int32_t named = 0;
                // The dialog draws every card by the rules of house kind 2, whatever the event's kind.
                words.insert(CBattekiSelectPersonButton::uiTextMessage(static_cast<EHouseDesignKind>(2),
                                                                       static_cast<EBattekiPerson>(slot), kinds, named));
                secondNamed = secondNamed || (named == 2 && kinds[1] != kinds[0]);
            }
            EXPECT_GE(words.size(), 2u) << "turn " << turn << ": the five cards read alike";
            seen.insert(words.begin(), words.end());
        }
        for (uint32_t word : kEveryKindsWords) {
            EXPECT_TRUE(seen.contains(word)) << "no card reads message " << word;
        }
        EXPECT_TRUE(secondNamed) << "no card names a second strength";
    }
}

}  // namespace
}  // namespace promotion_sample_words_test
