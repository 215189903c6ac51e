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

}  // namespace act_test
