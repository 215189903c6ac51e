// The console's link over the null backend: calls complete in the scheduler's dispatch as scripted
// (success unless scripted otherwise, in order), the server time is the one the test sets, and every
// call is noted in the backend's journal.
#include <gtest/gtest.h>

#include <vector>

#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_server_link.h"
#include "platform/nex/nex_settings.h"

namespace nex_null_link_test {

class NexNullLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
    }
    void TearDown() override { plat::nex::NexNullReset(); }
};

TEST_F(NexNullLink, CompletesCallsAsScriptedInOrder)
{
    plat::nex::NexNullSetServerTime(plat::gameserver::SServerTime{2030, 6, 15, 8, 30, 5});
    const nn::nex::qResult refused(0x80690004u);
    plat::nex::NexNullScriptOutcome("ServerLink::Connect", refused);

    plat::nex::CNexServerLink link;
    nn::nex::ProtocolCallContext first;
    ASSERT_TRUE(link.bConnect(&first));
    EXPECT_EQ(first.GetState(), nn::nex::CallContext::CallInProgress) << "outcomes come in the dispatch";
    EXPECT_FALSE(first.Wait());
    EXPECT_EQ(first.GetOutcome().GetCode(), refused.GetCode());
    EXPECT_FALSE(link.IsConnected());

    nn::nex::ProtocolCallContext second;
    ASSERT_TRUE(link.bConnect(&second));
    EXPECT_FALSE(link.bConnect(&first)) << "a connect while one is under way";
    ASSERT_TRUE(second.Wait());
    EXPECT_STREQ(link.pszGetSecurity(), "null");
    nn::nex::ProtocolCallContext ask;
    nn::nex::DateTime time;
    ASSERT_TRUE(link.bGetServerTime(&ask, &time));
    ASSERT_TRUE(ask.Wait());
    EXPECT_EQ(time.GetYear(), 2030u);
    EXPECT_EQ(time.GetMonth(), 6u);
    EXPECT_EQ(time.GetDay(), 15u);
    EXPECT_EQ(time.GetSecond(), 5u);
    link.Disconnect();
    EXPECT_FALSE(link.IsConnected());
    nn::nex::ProtocolCallContext late;
    EXPECT_FALSE(link.bGetServerTime(&late, &time)) << "no time without a link";

    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::Connect"), 2u);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::GetServerTime"), 1u);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::Disconnect"), 1u);
}

// The budgets the backend parts are given: a finite one shared among them, no limit kept whole (a
// share of it would be a wait of weeks for input that may never come).
TEST(NexScheduler, SharesAFiniteBudgetAmongItsPartsAndKeepsNoLimitWhole)
{
    struct CPart final : plat::nex::IDispatchable {
        std::vector<uint32_t> budgets;
        void Dispatch(uint32_t budgetMs) override { budgets.push_back(budgetMs); }
    };
    CPart first;
    CPart second;
    plat::nex::RegisterDispatchable(&first);
    plat::nex::RegisterDispatchable(&second);
    nn::nex::Scheduler::GetInstance()->Dispatch(100, 0);
    nn::nex::Scheduler::GetInstance()->Dispatch(nn::nex::Scheduler::kDispatchNoLimit, 0);
    plat::nex::UnregisterDispatchable(&first);
    plat::nex::UnregisterDispatchable(&second);
    const std::vector<uint32_t> expected{50, nn::nex::Scheduler::kDispatchNoLimit};
    EXPECT_EQ(first.budgets, expected);
    EXPECT_EQ(second.budgets, expected);
}

}  // namespace nex_null_link_test
