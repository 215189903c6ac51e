// The manager's ranking steps over the ranking client's state word: which state starts, goes on,
// waits or ends each operation, and the NEX adapter's ranking completions reaching the client. The
// layer is offline here, so the client refuses every start and each start ends its operation failed
// (the requests themselves go to the service in online_ranking_test.cpp).
#include <gtest/gtest.h>

#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_ranking.h"
#include "support/online/online_layer_test.h"

namespace online_ranking_step_test {

COnlineManager* Manager() { return COnlineManager::GetInstance(); }

class OnlineRankingStepTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        ASSERT_EQ(Online_Init(nullptr), 1);
        Manager()->CreateRankingHandler();
        ASSERT_NE(Manager()->pGetRanking(), nullptr);
        COnlineError::SetOffline(1);
    }
    void TearDown() override
    {
        COnlineError::SetOffline(0);
        COnlineLayerTest::TearDown();
    }
};

enum EStep { STEP_WRITE, STEP_READ, STEP_READ_BY_PLAYER };

bool bStep(EStep step)
{
    switch (step) {
    case STEP_WRITE:
        return Manager()->bWriteScore(nullptr, nullptr);
    case STEP_READ:
        return Manager()->bReadScore(1);
    default:
        return Manager()->bReadScoreByPlayer(SceNpId{77});
    }
}

TEST_F(OnlineRankingStepTest, EachStepStartsGoesOnWaitsOrEndsByTheStateWord)
{
    struct SCase {
        EStep eStep;
        uint32_t uiState;
        bool bEnded;
        uint32_t uiAfter;
    };
    const SCase cases[] = {
        // From idle the operation starts; a refused start ends it failed.
        {STEP_WRITE, COnlineRanking::STATE_IDLE, true, COnlineRanking::STATE_FAILED},
        {STEP_READ, COnlineRanking::STATE_IDLE, true, COnlineRanking::STATE_FAILED},
        {STEP_READ_BY_PLAYER, COnlineRanking::STATE_IDLE, true, COnlineRanking::STATE_FAILED},
        // A written score goes on to its common data (refused: failed); a read waits there.
        {STEP_WRITE, COnlineRanking::STATE_SCORE_WRITTEN, true, COnlineRanking::STATE_FAILED},
        {STEP_READ, COnlineRanking::STATE_SCORE_WRITTEN, false, COnlineRanking::STATE_SCORE_WRITTEN},
        // Done ends and goes back to idle; failed ends and stays failed for the caller to read.
        {STEP_WRITE, COnlineRanking::STATE_DONE, true, COnlineRanking::STATE_IDLE},
        {STEP_READ_BY_PLAYER, COnlineRanking::STATE_DONE, true, COnlineRanking::STATE_IDLE},
        {STEP_WRITE, COnlineRanking::STATE_FAILED, true, COnlineRanking::STATE_FAILED},
        {STEP_READ, COnlineRanking::STATE_FAILED, true, COnlineRanking::STATE_FAILED},
        // A request in flight waits.
        {STEP_WRITE, COnlineRanking::STATE_WRITING_SCORE, false, COnlineRanking::STATE_WRITING_SCORE},
        {STEP_WRITE, COnlineRanking::STATE_UPLOADING_COMMON_DATA, false, COnlineRanking::STATE_UPLOADING_COMMON_DATA},
        {STEP_READ, COnlineRanking::STATE_READING, false, COnlineRanking::STATE_READING},
        {STEP_READ_BY_PLAYER, COnlineRanking::STATE_READING, false, COnlineRanking::STATE_READING},
    };
    COnlineRanking* ranking = Manager()->pGetRanking();
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.eStep << " in state " << c.uiState);
        ranking->SetState(c.uiState);
        EXPECT_EQ(bStep(c.eStep), c.bEnded);
        EXPECT_EQ(ranking->uiGetState(), c.uiAfter);
    }
    // Without the ranking handler nothing can run: every step has ended.
    Manager()->DestroyRankingHandler();
    for (const EStep step : {STEP_WRITE, STEP_READ, STEP_READ_BY_PLAYER}) {
        EXPECT_TRUE(bStep(step)) << step;
    }
}

TEST_F(OnlineRankingStepTest, TheAdaptersCompletionsCarryAWriteThroughItsCommonDataAndEndAReadOrFailIt)
{
    struct SCase {
        NuroNexEvent eEvent;
        uint32_t uiState;
        int32_t nResult;
        uint32_t uiAfter;
    };
    const SCase cases[] = {
        {NURO_NEX_EVENT_RANKING_WRITE, COnlineRanking::STATE_WRITING_SCORE, 0, COnlineRanking::STATE_SCORE_WRITTEN},
        {NURO_NEX_EVENT_RANKING_WRITE, COnlineRanking::STATE_UPLOADING_COMMON_DATA, 0, COnlineRanking::STATE_DONE},
        {NURO_NEX_EVENT_RANKING_WRITE, COnlineRanking::STATE_UPLOADING_COMMON_DATA, -2, COnlineRanking::STATE_FAILED},
        {NURO_NEX_EVENT_RANKING_READ, COnlineRanking::STATE_READING, 0, COnlineRanking::STATE_DONE},
        {NURO_NEX_EVENT_RANKING_READ, COnlineRanking::STATE_READING, -2, COnlineRanking::STATE_FAILED},
    };
    COnlineRanking* ranking = Manager()->pGetRanking();
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.eEvent << " in state " << c.uiState << " result " << c.nResult);
        ranking->SetState(c.uiState);
        EXPECT_EQ(COnlineManager::NuroNexCallback(c.eEvent, c.nResult, nullptr), 0);
        EXPECT_EQ(ranking->uiGetState(), c.uiAfter);
    }
    // A completed read ends the next step and leaves the client idle for the next operation.
    ranking->SetState(COnlineRanking::STATE_READING);
    EXPECT_FALSE(Manager()->bReadScore(1));
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_RANKING_READ, 0, nullptr);
    EXPECT_TRUE(Manager()->bReadScore(1));
    EXPECT_EQ(ranking->uiGetState(), COnlineRanking::STATE_IDLE);
    // A completion with no ranking handler reaches nobody.
    Manager()->DestroyRankingHandler();
    EXPECT_EQ(COnlineManager::NuroNexCallback(NURO_NEX_EVENT_RANKING_WRITE, 0, nullptr), 0);
}

// A request in flight is never answered once the player is signed out (the client drops the
// completion): the next step ends it failed, so that the callers' frame loops end instead of waiting
// for ever. Any other error leaves it running, since its completion still comes: a wait elsewhere
// (the matching's, the battle's) must not lose the ranking's answer.
TEST_F(OnlineRankingStepTest, ARequestInFlightEndsFailedOnceASignOutIsRecordedAndOnlyThen)
{
    struct SCase {
        EStep eStep;
        uint32_t uiState;
        int32_t nError;
        bool bEnded;
    };
    const SCase cases[] = {
        {STEP_WRITE, COnlineRanking::STATE_WRITING_SCORE, ONLINE_APP_ERROR_SIGNED_OUT, true},
        {STEP_WRITE, COnlineRanking::STATE_UPLOADING_COMMON_DATA, ONLINE_APP_ERROR_SIGNED_OUT, true},
        {STEP_READ, COnlineRanking::STATE_READING, ONLINE_APP_ERROR_SIGNED_OUT, true},
        {STEP_READ_BY_PLAYER, COnlineRanking::STATE_READING, ONLINE_APP_ERROR_SIGNED_OUT, true},
        {STEP_WRITE, COnlineRanking::STATE_UPLOADING_COMMON_DATA, ONLINE_APP_ERROR_COMMUNICATION, false},
        {STEP_READ, COnlineRanking::STATE_READING, ONLINE_APP_ERROR_COMMUNICATION, false},
        {STEP_READ_BY_PLAYER, COnlineRanking::STATE_READING, ONLINE_APP_ERROR_COMMUNICATION, false},
    };
    COnlineRanking* ranking = Manager()->pGetRanking();
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.eStep << " in state " << c.uiState << " error " << c.nError);
        COnlineError::ResetAppError();
        ranking->SetState(c.uiState);
        EXPECT_FALSE(bStep(c.eStep)) << "without an error the request is waited for";
        COnlineError::AddAppError(c.nError);
        EXPECT_EQ(bStep(c.eStep), c.bEnded);
        EXPECT_EQ(ranking->uiGetState(), c.bEnded ? COnlineRanking::STATE_FAILED : c.uiState);
    }
    COnlineError::ResetAppError();
    // A read left running by another error ends with its completion.
    ranking->SetState(COnlineRanking::STATE_READING);
    COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_RANKING_READ, -2, nullptr);
    EXPECT_TRUE(Manager()->bReadScore(1));
    EXPECT_EQ(ranking->uiGetState(), COnlineRanking::STATE_FAILED);
    COnlineError::ResetAppError();
}

}  // namespace online_ranking_step_test
