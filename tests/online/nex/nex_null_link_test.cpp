// The console's link over the null backend: calls complete in the scheduler's dispatch as scripted
// (success unless scripted otherwise, in order), the server time is the one the test sets, and every
// call is noted in the backend's journal.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kernel/os_time.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_result.h"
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

// A login whose link cannot reach the server reports the error viewer's network code for it
// (118-0002, as the viewer shows it), not the library's result word, which the viewer showed as
// "-214014--3614"; a server's refusal keeps the code the server gave.
TEST_F(NexNullLink, AFailedLoginGivesTheViewersNetworkCodeOfTheLinksFailure)
{
    struct SCase {
        const char* pcScripted;
        nn::nex::qResult outcome;
        uint32_t uiCode;
    };
    const SCase cases[] = {
        {"ServerLink::Connect", plat::nex::kResultConnectionFailure, 1180002u},
        {"ServerLink::Connect", plat::nex::kResultSecurityFailure, 1180003u},
        {"ServerLink::Login", nn::nex::qResult(0x80694242u), 0x80694242u},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcScripted);
        plat::nex::NexNullReset();
        plat::nex::NexNullScriptOutcome(c.pcScripted, c.outcome);
        nn::nex::NgsFacade facade;
        nn::nex::ProtocolCallContext context;
        ASSERT_TRUE(facade.Login(&context, 1, u"key", 1000, 0).IsSuccess());
        EXPECT_FALSE(context.Wait());
        EXPECT_EQ(facade.GetCredentials(), nullptr);
        EXPECT_EQ(facade.GetLastLoginErrorCode(), c.uiCode);
    }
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

// A call that nothing answers ends at its deadline as a failure, through the cancel its backend
// honours; without a deadline it is waited for until it is answered. The part stands for a silent
// server: each dispatch lets its budget pass on the stepped clock and answers only a cancel (or,
// for the call without a deadline, its 300th dispatch).
TEST(NexCallContext, AWaitEndsACallStillInProgressAtItsDeadline)
{
    struct CSilentPart final : plat::nex::IDispatchable {
        nn::nex::CallContext* pContext = nullptr;
        uint32_t uiDispatches = 0;
        void Dispatch(uint32_t budgetMs) override
        {
            ++uiDispatches;
            plat::SteppedClockAdvance(OSMillisecondsToTicks(budgetMs));
            if (pContext->GetState() != nn::nex::CallContext::CallInProgress) {
                return;
            }
            if (pContext->GetCancelRequest() != nn::nex::CallContext::Available) {
                pContext->Complete(nn::nex::qResult(0x80700007u));
            } else if (uiDispatches == 300) {
                pContext->Complete(nn::nex::qResult(nn::nex::qResult::kSuccessCode));
            }
        }
    };
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed ? "deadline in 10 s" : "no deadline");
        CSilentPart part;
        nn::nex::ProtocolCallContext call;
        part.pContext = &call;
        if (timed) {
            call.SetDeadline(nn::nex::Time::ConvertTimeoutToDeadline(10000));
        }
        call.SetInProgress();
        plat::nex::RegisterDispatchable(&part);
        const bool succeeded = call.Wait();
        plat::nex::UnregisterDispatchable(&part);
        EXPECT_EQ(succeeded, !timed);
        EXPECT_EQ(call.GetState(), timed ? nn::nex::CallContext::CallFailure : nn::nex::CallContext::CallSuccess);
        // 100 slices of 100 ms reach the deadline; the cancel is answered in the next one.
        EXPECT_EQ(part.uiDispatches, timed ? 101u : 300u);
    }
    plat::SteppedClockStop();
}

}  // namespace nex_null_link_test
