// The game block's force order, petitions, flags and counters: their bounds, clamps and the
// neighbouring fields they must not touch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/game_data.h"

namespace {

// These tests change one CGameData through its setters and read the result back through its
// getters and, where neighbouring fields matter, through raw words of the game block. The fixture
// builds a new object for each test, so nothing carries over between them. In the force order and
// the petition slots -1 marks a free place, while reading beyond their end gives 0. The order
// helpers write and read all 40 positions, so a comparison also catches entries that moved by
// mistake.
class GameBlockStateTest : public ::testing::Test {
protected:
    std::vector<int32_t> Order() const {
        std::vector<int32_t> order;
        for (uint32_t i = 0; i < 40; ++i) {
            order.push_back(gd_->eGetForceOrder(i));
        }
        return order;
    }
    // Goes through the clamping setter, which leaves -1 and 0 to 39 as they are. The vector must
    // hold 40 entries, since the index is not checked.
    void SetOrder(const std::vector<int32_t>& order) {
        for (uint32_t i = 0; i < 40; ++i) {
            gd_->SetForceOrder(i, static_cast<EForce>(order[i]));
        }
    }
    static std::vector<int32_t> Empty() { return std::vector<int32_t>(40, -1); }
    // Position i holds force 39 - i, which never equals i, so code that confuses a position with a
    // force number gives a different order.
    static std::vector<int32_t> Full() {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < 40; ++i) {
            order.push_back(39 - i);
        }
        return order;
    }
    std::unique_ptr<CGameData> gd_ = std::make_unique<CGameData>();
};

TEST_F(GameBlockStateTest, SetForceOrderClampsButKeepsNone) {
    SetOrder(Empty());
    gd_->pGetGameBlock()->Set<RawI32(260)>(0x12345678);  // the word after the last position
    gd_->SetForceOrder(5, static_cast<EForce>(77));
    EXPECT_EQ(gd_->eGetForceOrder(5), 39);
    gd_->SetForceOrder(6, static_cast<EForce>(-7));
    EXPECT_EQ(gd_->eGetForceOrder(6), 0);
    // Position 5 holds 39 at this point, so reading -1 afterwards shows that the value was stored
    // and not ignored or clamped to 0.
    gd_->SetForceOrder(5, static_cast<EForce>(-1));
    EXPECT_EQ(gd_->eGetForceOrder(5), -1);
    gd_->SetForceOrder(40, static_cast<EForce>(3));
    gd_->SetForceOrder(UINT32_MAX, static_cast<EForce>(3));
    EXPECT_EQ((gd_->pGetGameBlock()->nGet<RawI32(260)>()), 0x12345678);
    // Out of range reads as 0, which is also a valid force number, so a caller cannot recognise a
    // bad position by the result.
    EXPECT_EQ(gd_->eGetForceOrder(40), 0);
}

TEST_F(GameBlockStateTest, AddToForceOrderTakesTheFirstFreePositionOnce) {
    SetOrder(Empty());
    gd_->SetForceOrder(0, static_cast<EForce>(8));
    gd_->AddToForceOrder(static_cast<EForce>(3));
    EXPECT_EQ(gd_->eGetForceOrder(1), 3);
    // Both forces already have a position, 3 in the second and 8 in the first, so neither call may
    // use up another one.
    gd_->AddToForceOrder(static_cast<EForce>(3));
    gd_->AddToForceOrder(static_cast<EForce>(8));
    std::vector<int32_t> expected = Empty();
    expected[0] = 8;
    expected[1] = 3;
    EXPECT_EQ(Order(), expected);

    SetOrder(Full());
    gd_->AddToForceOrder(static_cast<EForce>(-1));  // no free position: nothing
    EXPECT_EQ(Order(), Full());
}

TEST_F(GameBlockStateTest, RemoveFromForceOrderShiftsAndFreesTheLast) {
    SetOrder(Full());  // 39, 38, .., 0
    gd_->RemoveFromForceOrder(static_cast<EForce>(0));  // the force in position 39
    std::vector<int32_t> expected = Full();
    expected[39] = -1;
    EXPECT_EQ(Order(), expected);

    SetOrder(Full());
    gd_->RemoveFromForceOrder(static_cast<EForce>(39));  // position 0: 39 entries move forward
    const std::vector<int32_t> full = Full();
    // The expected order is 38 down to 0 with a free position at the end.
    expected.assign(full.begin() + 1, full.end());
    expected.push_back(-1);
    EXPECT_EQ(Order(), expected);

    gd_->RemoveFromForceOrder(static_cast<EForce>(39));  // absent: nothing
    EXPECT_EQ(Order(), expected);

    std::vector<int32_t> twice = Empty();
    twice[2] = 4;
    twice[5] = 4;
    // Removing the 4 in position 2 moves everything behind it forward by one, free positions
    // included, so the other 4 goes from position 5 to 4.
    SetOrder(twice);
    gd_->RemoveFromForceOrder(static_cast<EForce>(4));  // only the first goes
    expected = Empty();
    expected[4] = 4;
    EXPECT_EQ(Order(), expected);
}

TEST_F(GameBlockStateTest, PetitionsFillSixSlotsWithoutDuplicateTest) {
    gd_->ClearPetitionOccuredAll();
    gd_->ClearPetitionSolvedAll();
    EXPECT_FALSE(gd_->IsPetitionSolved(static_cast<EPetition>(12)));
    EXPECT_FALSE(gd_->IsPetitionOccured(static_cast<EPetition>(12)));
    // Neither repeats nor large numbers are refused. The slots become 12, 40, 12, 7, 99, 0, where
    // the final 0 is a petition number and not a free slot.
    for (int32_t p : {12, 40, 12, 7, 99, 0}) {
        EXPECT_TRUE(gd_->AddPetitionOccured(static_cast<EPetition>(p)));
    }
    EXPECT_FALSE(gd_->AddPetitionOccured(static_cast<EPetition>(5)));  // a seventh
    EXPECT_FALSE(gd_->IsPetitionOccured(static_cast<EPetition>(5)));
    EXPECT_EQ(gd_->eGetOccurPetition(2), 12);
    EXPECT_EQ(gd_->eGetOccurPetition(6), 0);

    // Slots 0 and 2 both hold 12, but only slot 0 gets the flag. That is enough for the petition
    // to count as solved.
    gd_->SetPetitionSolved(static_cast<EPetition>(12));  // the first slot holding it only
    gd_->SetPetitionSolved(static_cast<EPetition>(55));  // none: nothing
    EXPECT_TRUE(gd_->IsPetitionSolved(static_cast<EPetition>(12)));
    EXPECT_EQ(gd_->IsGetSolveFlag(0), 1);
    EXPECT_EQ(gd_->IsGetSolveFlag(2), 0);
    EXPECT_EQ(gd_->IsGetSolveFlag(6), 0);
    // A flag of 2 from the data still counts as solved: the argument and the flags are compared as
    // truth values.
    gd_->pGetGameBlock()->SetAt<SGameBlock::kPetitionSolved>(3, 2);
    // Slots 0 and 3 now count as solved, so any nonzero argument gives 2 and zero gives the other
    // 4.
    EXPECT_EQ(gd_->GetOccuredPetitionNum(1), 2);
    EXPECT_EQ(gd_->GetOccuredPetitionNum(5), 2);
    EXPECT_EQ(gd_->GetOccuredPetitionNum(0), 4);
    EXPECT_EQ(gd_->GetSolvedPetitionNum(), 2);

    // Free slots are not counted.
    gd_->pGetGameBlock()->SetAt<SGameBlock::kPetition>(3, -1);
    // Slot 3 still has its flag of 2, but without a petition it drops out of the count, which
    // leaves slot 0.
    EXPECT_EQ(gd_->GetOccuredPetitionNum(1), 1);
    EXPECT_EQ(gd_->GetSolvedPetitionNum(), 1);
    EXPECT_TRUE(gd_->AddPetitionOccured(static_cast<EPetition>(5)));
    EXPECT_EQ(gd_->eGetOccurPetition(3), 5);

    gd_->ClearPetitionSolvedAll();
    EXPECT_EQ(gd_->GetSolvedPetitionNum(), 0);
    gd_->ClearPetitionOccuredAll();
    // All flags are 0 here and would match the argument, so the result is 0 only because free
    // slots are skipped.
    EXPECT_EQ(gd_->GetOccuredPetitionNum(0), 0);
}

TEST_F(GameBlockStateTest, FlagsAndCountersKeepTheirBounds) {
    // Any nonzero value sets exactly one bit: 7 at index 31 gives 0x80000000, and index 0 adds the
    // lowest bit.
    gd_->SetSenryakuKaisetsu2(31, 7);
    gd_->SetSenryakuKaisetsu2(0, 1);
    EXPECT_EQ(gd_->pGetGameBlock()->uiGet<SGameBlock::kSenryakuKaisetsu2>(), 0x80000001u);
    gd_->SetSenryakuKaisetsu2(31, 0);
    gd_->SetSenryakuKaisetsu2(32, 1);
    // Reduced to five bits, -1 would be 31 and would set the bit that was just cleared.
    gd_->SetSenryakuKaisetsu2(-1, 1);
    EXPECT_EQ(gd_->pGetGameBlock()->uiGet<SGameBlock::kSenryakuKaisetsu2>(), 1u);
    EXPECT_EQ(gd_->IsSenryakuKaisetsu2(0), 1);
    // Bit 0 is set, so an index of 32 that wrapped round to 0 would read 1 here.
    EXPECT_EQ(gd_->IsSenryakuKaisetsu2(32), 0);
    EXPECT_EQ(gd_->IsSenryakuKaisetsu2(-1), 0);

    gd_->pGetGameBlock()->SetAt<SGameBlock::kSenryakuKaisetsu>(19, 4);
    EXPECT_TRUE(gd_->IsGetSenryakuKaisetsuFlag(19));
    EXPECT_FALSE(gd_->IsGetSenryakuKaisetsuFlag(18));
    EXPECT_FALSE(gd_->IsGetSenryakuKaisetsuFlag(20));

    gd_->SetHisakuNumber(59, 150);
    gd_->SetHisakuNumber(0, -3);
    gd_->SetHisakuNumber(60, 50);
    gd_->SetHisakuNumber(-1, 50);
    EXPECT_EQ(gd_->nGetHisakuNumber(59), 100);
    EXPECT_EQ(gd_->nGetHisakuNumber(0), 0);
    EXPECT_EQ(gd_->nGetHisakuNumber(60), 0);
    EXPECT_EQ(gd_->nGetHisakuNumber(-1), 0);
    EXPECT_EQ(gd_->pGetGameBlock()->uiGet<RawU32(628)>(), 0u);  // past index 59: the petitions

    // All bits are set first, so that any bit the counter's setter clears outside its own field
    // shows up. The field's mask is 0x1FE0, and with the counter at 0 the word reads 0xFFFFE01F.
    gd_->pGetGameBlock()->Set<RawI32(260)>(-1);
    gd_->SetUnionCounter(101);
    EXPECT_EQ(gd_->nGetUnionCounter(), 100);
    gd_->SetUnionCounter(-5);
    EXPECT_EQ(gd_->nGetUnionCounter(), 0);
    EXPECT_EQ(gd_->pGetGameBlock()->uiGet<RawU32(260)>(), 0xFFFFE01Fu);  // only bits 12..5 changed

    // The upper bound is the largest signed 16-bit value. Cut to 16 bits instead of clamped,
    // 40,000 would read as -25,536.
    gd_->SetForeignerAttackCounter(40'000);
    EXPECT_EQ(gd_->nGetForeignerAttackCounter(), 32'767);
    gd_->SetForeignerAttackCounter(-1);
    EXPECT_EQ(gd_->nGetForeignerAttackCounter(), 0);
}

}  // namespace
