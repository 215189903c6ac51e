// The account library's stand-in: nested start and end, and the configured account's slot.
#include "platform/act/act.h"

#include <gtest/gtest.h>

namespace act_test {

TEST(ActLibrary, NamesTheConfiguredAccountOnlyWhileStarted)
{
    plat::ActReset();
    EXPECT_EQ(nn::act::GetSlotNo(), nn::act::kInvalidSlotNo);
    EXPECT_TRUE(nn::act::Finalize().IsFailure());
    ASSERT_TRUE(nn::act::Initialize().IsSuccess());
    ASSERT_TRUE(nn::act::Initialize().IsSuccess());
    EXPECT_EQ(nn::act::GetSlotNo(), 1);
    EXPECT_FALSE(plat::bActSetAccountSlot(0));
    EXPECT_FALSE(plat::bActSetAccountSlot(13));
    ASSERT_TRUE(plat::bActSetAccountSlot(12));
    EXPECT_EQ(nn::act::GetSlotNo(), 12);
    EXPECT_TRUE(nn::act::Finalize().IsSuccess());
    EXPECT_EQ(nn::act::GetSlotNo(), 12);  // still started once
    EXPECT_TRUE(nn::act::Finalize().IsSuccess());
    EXPECT_EQ(nn::act::GetSlotNo(), nn::act::kInvalidSlotNo);
    EXPECT_EQ(plat::nActGetInitializeDepth(), 0);
    plat::ActReset();
}

TEST(ActLibrary, NamesEachSlotsAccountSoTwoProgramsAreTwoPlayers)
{
    plat::ActReset();
    char id[nn::act::kAccountIdSize] = {};
    ASSERT_TRUE(nn::act::GetAccountIdEx(id, 1).IsSuccess());
    EXPECT_STREQ(id, "quor-player-1");
    ASSERT_TRUE(nn::act::GetAccountIdEx(id, 12).IsSuccess());
    EXPECT_STREQ(id, "quor-player-12");
    for (nn::act::SlotNo slot : {nn::act::SlotNo{0}, nn::act::SlotNo{13}}) {
        EXPECT_FALSE(nn::act::IsSlotOccupied(slot));
        EXPECT_FALSE(nn::act::IsNetworkAccountEx(slot));
        EXPECT_TRUE(nn::act::GetAccountIdEx(id, slot).IsFailure());
    }
    EXPECT_TRUE(nn::act::GetAccountIdEx(nullptr, 1).IsFailure());

    // A configured id names the current slot only; text that is no id (too long, a space, a path)
    // leaves it as it was.
    ASSERT_TRUE(plat::bActSetAccountId("alice_2.b-c"));
    for (const char* bad : {"abcdefghijklmnopq", "two words", "../etc"}) {
        EXPECT_FALSE(plat::bActSetAccountId(bad)) << bad;
    }
    ASSERT_TRUE(nn::act::GetAccountIdEx(id, 1).IsSuccess());
    EXPECT_STREQ(id, "alice_2.b-c");
    ASSERT_TRUE(nn::act::GetAccountIdEx(id, 2).IsSuccess());
    EXPECT_STREQ(id, "quor-player-2");
    plat::ActReset();
    ASSERT_TRUE(nn::act::GetAccountIdEx(id, 1).IsSuccess());
    EXPECT_STREQ(id, "quor-player-1");
}

}  // namespace act_test
