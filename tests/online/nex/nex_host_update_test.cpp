// Following a new gathering owner, over the null backend's in-process server: the server's owner
// change reaches the worker as a notification; as session master and new owner this console names
// itself the session's host on the server once and reports the change; a refusal is a loss; a
// master that learns of another owner reports nothing; a new owner that the session does not make
// master within 2,000 passes is a loss; a console that is neither notes the owner's station when the
// owner is a member and reports the change either way; a notification during an unfinished open or
// join aborts it and leaves the owner as it was, and a closed gathering is a loss. Every wait is for
// an event (the worker's passes run on the stepped clock).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/nex/nex_gathering.h"
#include "online/nex/nex_member.h"
#include "online/net/nuro_core.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_interface.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_notification.h"
#include "platform/nex/nex_null_backend.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"
#include "support/online/server_link_calls.h"

namespace nex_host_update_test {

using Nuro::Nex;
using SEvent = online_support::CEventRecorder::SEvent;
namespace gs = plat::gameserver;

online_support::CEventRecorder g_Events;

int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

constexpr uint32_t kOther = 0x9001;
constexpr uint32_t kOtherStation = 0x9001;
constexpr NuroNexOpenParam kOpen{17, 0, 0};

uint32_t uiOther(uint32_t principal, uint16_t op, uint32_t gatheringId)
{
    gs::SMatchRequest request;
    request.uiOp = op;
    request.uiGatheringId = gatheringId;
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    EXPECT_TRUE(gs::bEncodeMatchRequest(request, &body));
    return plat::nex::uiNexNullServeFamily(principal, op, body, &reply);
}

class NexHostUpdate : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        g_Events.Clear();
        ASSERT_TRUE(plat::bActSetAccountId("alpha"));
        const NuroNexStartupParam block{&RecordEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    }
    void Open() { ASSERT_EQ(g_Events.Await(nuroNexOpen(&kOpen)), (SEvent{NURO_NEX_EVENT_OPEN, 0})); }
    // Creates a gathering of three slots with host migration, which another console joins on the
    // server; its id.
    uint32_t uiCreateWithOther()
    {
        Open();
        const NuroNexMatchingCreateGatheringParam create{7, 1, 3, 0, 0, {-1, -1, -1, -1, -1, -1}, 5000};
        EXPECT_EQ(g_Events.Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
        const uint32_t id = Nuro::NexThread::getInstance()->getGatheringId();
        EXPECT_EQ(uiOther(kOther, gs::OP_MATCH_JOIN, id), gs::STATUS_OK);
        return id;
    }
    // The server notifies this console of a new owner; the next event.
    SEvent NotifyOwner(uint32_t gatheringId, uint32_t owner)
    {
        const size_t before = g_Events.uiCount();
        plat::nex::NexNullNotify(nuroNexGetNexId(), {nn::nex::kNotificationOwnerChanged, gatheringId, owner});
        g_Events.PollUntil(before + 1);
        return g_Events.At(before);
    }
    void Close()
    {
        ASSERT_EQ(g_Events.Await(nuroNexClose()).first, NURO_NEX_EVENT_CLOSE);
    }
};

TEST_F(NexHostUpdate, TheMasterAsNewOwnerNamesItselfTheSessionHostOnceAndARefusalIsALoss)
{
    const uint32_t id = uiCreateWithOther();
    const uint32_t own = nuroNexGetNexId();
    EXPECT_EQ(NotifyOwner(id, own), (SEvent{NURO_NEX_EVENT_OWNER_CHANGE, 0}));
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::UpdateSessionHost"), 1u);
    EXPECT_EQ(plat::nex::uiNexNullSessionHost(id), own) << "the server records this console as the host";
    EXPECT_EQ(Nex::getOwnerPid(), own);

    // Refused while leaving the gathering: nothing is reported.
    plat::nex::NexNullScriptOutcome("MatchMakingClient::UpdateSessionHost", nn::nex::qResult(0x80030065u));
    Nex::setState(Nex::NEX_STATE_LEAVE_GATHERING);
    const size_t before = g_Events.uiCount();
    plat::nex::NexNullNotify(own, {nn::nex::kNotificationOwnerChanged, id, own});
    while (plat::nex::uiNexJournalCountOf("MatchMakingClient::UpdateSessionHost") < 2 ||
           Nuro::NexThread::getInstance()->isUpdateOwner()) {
        nuroPoll();
    }
    const uint32_t blocked = 0x4444;
    EXPECT_EQ(g_Events.Await(nuroNexAddBlackList(&blocked, 1)), (SEvent{NURO_NEX_EVENT_ADD_BLACK_LIST, 0}));
    EXPECT_EQ(g_Events.uiCount(), before + 1) << "no loss reported while leaving";
    EXPECT_TRUE(Nex::getContext()->receiveEnabled.load());

    // Refused otherwise: a loss.
    plat::nex::NexNullScriptOutcome("MatchMakingClient::UpdateSessionHost", nn::nex::qResult(0x80030065u));
    EXPECT_EQ(NotifyOwner(id, own), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_NETWORK}));
    EXPECT_FALSE(Nex::getContext()->receiveEnabled.load());
    Close();
}

TEST_F(NexHostUpdate, TheMasterLearningOfAnotherOwnerReportsNothingAndFollowsIt)
{
    const uint32_t id = uiCreateWithOther();
    const size_t before = g_Events.uiCount();
    plat::nex::NexNullNotify(nuroNexGetNexId(), {nn::nex::kNotificationOwnerChanged, id, kOther});
    // A request's answer comes after the pass that took the notification.
    while (Nex::getOwnerPid() != kOther) {
        nuroPoll();
    }
    const uint32_t blocked = 0x4444;
    EXPECT_EQ(g_Events.Await(nuroNexAddBlackList(&blocked, 1)), (SEvent{NURO_NEX_EVENT_ADD_BLACK_LIST, 0}));
    EXPECT_EQ(g_Events.uiCount(), before + 1) << "no owner-change event, no loss";
    EXPECT_FALSE(Nuro::NexThread::getInstance()->isUpdateOwner());
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::UpdateSessionHost"), 0u);
    Close();
}

TEST_F(NexHostUpdate, ANewOwnerTheSessionDoesNotMakeMasterIsALossAfterTwoThousandPasses)
{
    const uint32_t id = uiCreateWithOther();
    plat::nex::NexNullMigrateHost(kOtherStation);
    EXPECT_EQ(nn::nex::Session::GetRole(), nn::nex::Session::kRoleClient);
    EXPECT_EQ(NotifyOwner(id, nuroNexGetNexId()), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_SESSION_OVER}));
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::UpdateSessionHost"), 0u);
    EXPECT_FALSE(Nuro::NexThread::getInstance()->isUpdateOwner());
    Close();
}

TEST_F(NexHostUpdate, AClientNotesTheOwnersStationWhenTheOwnerIsAMember)
{
    const uint32_t id = uiCreateWithOther();
    plat::nex::NexNullMigrateHost(kOtherStation);
    Nuro::NexMember other{};
    other.SetName("beta", 4, Nuro::NexMember::kNameSize);
    other.SetState(Nuro::NexMember::kStateActive);
    other.SetConnectionId(0x00AB0002u);
    other.SetPrincipalId(kOther);
    ASSERT_TRUE(Nex::addMember(other));
    const uint32_t before = Nex::getContext()->members.hostStationId;
    EXPECT_EQ(NotifyOwner(id, 0x7777), (SEvent{NURO_NEX_EVENT_OWNER_CHANGE, NURO_NEX_ERROR_NOT_READY}))
        << "reported though the owner is no member (and so has no slot)";
    EXPECT_EQ(Nex::getContext()->members.hostStationId, before) << "the station kept";
    EXPECT_EQ(NotifyOwner(id, kOther), (SEvent{NURO_NEX_EVENT_OWNER_CHANGE, 0}));
    EXPECT_EQ(Nex::getContext()->members.hostStationId, 0x00AB0002u);
    EXPECT_EQ(Nex::getOwnerSlot(), 1);
    Close();
}

TEST_F(NexHostUpdate, TheServersOwnerChangeReachesTheWorker)
{
    Open();
    const uint32_t own = nuroNexGetNexId();
    // Another console's gathering with host migration, which this console joins on the server only.
    gs::SMatchRequest create;
    create.uiOp = gs::OP_MATCH_CREATE;
    create.offer.uiGameMode = 7;
    create.offer.uiMaxParticipants = 3;
    create.offer.uiSystemType = 1;
    create.offer.uiFlags = gs::kMatchFlagHostMigration;
    create.offer.bOpenParticipation = true;
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    ASSERT_TRUE(gs::bEncodeMatchRequest(create, &body));
    ASSERT_EQ(plat::nex::uiNexNullServeFamily(kOther, gs::OP_MATCH_CREATE, body, &reply), gs::STATUS_OK);
    gs::SMatchReply created;
    ASSERT_TRUE(gs::bDecodeMatchReply(gs::OP_MATCH_CREATE, reply.data(), reply.size(), 100, &created));
    ASSERT_EQ(uiOther(own, gs::OP_MATCH_JOIN, created.uiGatheringId), gs::STATUS_OK);
    // The owner leaves: this console is the oldest participant left, so it is the owner; with no
    // peer session it never becomes master.
    const size_t before = g_Events.uiCount();
    ASSERT_EQ(uiOther(kOther, gs::OP_MATCH_END_PARTICIPATION, created.uiGatheringId), gs::STATUS_OK);
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_SESSION_OVER}));
    EXPECT_EQ(Nex::getOwnerPid(), own);
    Close();
}

TEST_F(NexHostUpdate, ANotificationDuringAnUnfinishedJoinAbortsItAndKeepsTheOwner)
{
    // No worker runs: the handler is called as NEX would call it.
    Nex::Context* context = Nex::getContext();
    context->members.ownerPrincipalId = 0x1234;
    struct SCase {
        const char* name;
        uint8_t opening;
        uint8_t joining;
        uint32_t type;
        uint8_t kick;
    };
    for (const SCase& c : {SCase{"owner change, joining", 0, 1, 4000, 1}, SCase{"owner change, opening", 1, 0, 4999, 1},
                           SCase{"participant left, joining", 0, 1, 110000, 1}, SCase{"participant left", 0, 0, 110000, 0},
                           SCase{"category 3", 0, 1, 3000, 0}}) {
        context->gatheringOpening = c.opening;
        context->gatheringJoining = c.joining;
        context->gathering.kickPending = 0;
        Nuro::NexThread::getNotificationHandler()->ProcessNotificationEvent({c.type, 1, 0x5555});
        EXPECT_EQ(context->gathering.kickPending, c.kick) << c.name;
        EXPECT_EQ(Nex::getOwnerPid(), 0x1234u) << c.name;
    }
    Nuro::NexResultMessage result{};
    EXPECT_FALSE(Nex::getNexMessageQueue()->takeResult(&result)) << "none of them posts a result";
    // A closed gathering is a loss.
    Nuro::NexThread::getNotificationHandler()->ProcessNotificationEvent({109001, 1, 0});
    ASSERT_TRUE(Nex::getNexMessageQueue()->takeResult(&result));
    EXPECT_EQ(result.kind, Nuro::NEX_MESSAGE_DISCONNECTED);
    EXPECT_EQ(result.code, static_cast<uint32_t>(NURO_NEX_ERROR_GATHERING_CLOSED));
}

// Over TLS to the game-server stand-in: the server's notification reaches the worker of a console
// that is in the gathering on the server.
class NexHostUpdateServer : public NexHostUpdate {
protected:
    void SetUp() override
    {
        NexHostUpdate::SetUp();
        nuroNexCleanup();
        online_support::RestartLibraryForTestServer();
        ASSERT_TRUE(m_Server.bStart());
        const NuroNexStartupParam block{&RecordEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    }
    online_support::CGameServerFixture m_Server;
};

TEST_F(NexHostUpdateServer, TheServersNotificationOfAnotherOwnerReachesTheWorker)
{
    using namespace online_support;
    plat::nex::CNexServerLink first;
    plat::nex::CNexServerLink second;
    uint32_t firstId = 0;
    uint32_t secondId = 0;
    ASSERT_TRUE(bLinkLogin(&first, "first", &firstId)) << first.strGetLastError();
    ASSERT_TRUE(bLinkLogin(&second, "second", &secondId)) << second.strGetLastError();
    const uint32_t id = uiLinkCreateMigrating(&first);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(bLinkMatch(&second, OnGathering(gs::OP_MATCH_JOIN, id)));
    Open();
    // The scheduler dispatches every link of the process: while the worker runs, a link is used
    // here only while the worker is held off. This console joins on the server only (no peer
    // session), on its own link.
    ASSERT_TRUE(nuroNexSuspendThread(5000));
    const bool joined = bLinkMatch(&_nuroNexGetNgsFacade()->rGetLink(), OnGathering(gs::OP_MATCH_JOIN, id));
    nuroNexResumeThread();
    ASSERT_TRUE(joined);
    // The owner leaves: the oldest participant left, the second console, owns the gathering.
    const size_t before = g_Events.uiCount();
    ASSERT_TRUE(nuroNexSuspendThread(5000));
    const bool left = bLinkMatch(&first, OnGathering(gs::OP_MATCH_END_PARTICIPATION, id));
    nuroNexResumeThread();
    ASSERT_TRUE(left);
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_OWNER_CHANGE, NURO_NEX_ERROR_NOT_READY}))
        << "the owner is no member here, so it has no slot";
    EXPECT_EQ(Nex::getOwnerPid(), secondId);
    Close();
    first.Disconnect();
    second.Disconnect();
}

}  // namespace nex_host_update_test
