// The adapter's gatherings as the session layer drives them, over the null backend's in-process
// server (other consoles played by calling it with their principal ids) and over TLS to the
// game-server stand-in: the requests' checks; the owner's create with its peer session, own member
// and published application buffer, then lock, unlock and delete; each scripted failure along
// create rolling back to no session with the gathering unregistered; auto-match as owner and into
// another console's gathering; the search with gatherings of a short buffer dropped from both lists
// so that a join by position takes the gathering listed there; participation refusals; leaving with
// and without host migration. Every wait is for an event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/nex/nex_gathering.h"
#include "online/nex/nex_matching.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/act/act.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_station.h"
#include "support/online/game_server_fixture.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"
#include "support/online/nuro_message.h"

namespace nex_gathering_test {

using Nuro::Nex;
using SEvent = online_support::CEventRecorder::SEvent;
namespace gs = plat::gameserver;

// Receives what RecordEvent passes on and is read back by index. A test notes uiCount() before it
// acts and then looks at At(before), or waits with PollUntil for one event more than that. It is
// global because the library takes a plain function as its callback, so the fixture clears it in
// SetUp to keep the events of one test out of the next.
online_support::CEventRecorder g_Events;

// The gathering messages the poll handed over: the sender's slot and the payload.
std::vector<std::pair<int32_t, std::string>> g_Messages;

// The callback that StartAndOpen puts into the startup block. It splits what arrives: gathering
// messages go to g_Messages with their payload, the rest to g_Events as kind and value. Because
// messages stay out of g_Events, a message that arrives between two events does not shift the
// indices the tests compare.
int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* data)
{
    if (event == NURO_NEX_EVENT_MESSAGE) {
        const auto* message = static_cast<const NuroNexMatchingMessage*>(data);
        // The payload is copied by its size and not as a C string, so zero bytes survive, and
        // nothing keeps the library's pointer after the callback has returned.
        g_Messages.emplace_back(message->slot, std::string(static_cast<const char*>(message->data), message->size));
        return 0;
    }
    // The data pointer is dropped here. A test that needs what came with another kind of event has
    // to ask the library for it or extend this function.
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

// The startup flags StartAndOpen uses unless told otherwise. With 0x01 alone the gathering
// requests answer NURO_NEX_ERROR_NO_MATCHING, so it is the bit 0x02 that brings the matching
// service in.
constexpr uint32_t kMatching = 0x03;
constexpr NuroNexOpenParam kOpen{17, 0, 0};
// The principal id of the first played console. Further ones are made by adding to it, as kOther +
// 1 to kOther + 4 in the search test, and Listed browses as kOther + 100. A new played console
// needs an id that meets none of these.
constexpr uint32_t kOther = 0x9001;
// Offers, searches, auto-match criteria and Listed share this mode. A gathering made with another
// mode would not turn up in the lists the tests count.
constexpr uint32_t kGameMode = 7;

// Takes the two values the tests vary. A hostMigration of 1 shows up on the server as bit 0x10 of
// the gathering's flags, and it decides whether the owner's leave ends the gathering or passes it
// on.
NuroNexMatchingCreateGatheringParam CreateParam(uint32_t maxMembers, uint32_t hostMigration = 0)
{
    // The fields are filled by position, so a member added to or moved within the struct silently
    // changes what these numbers mean.
    return NuroNexMatchingCreateGatheringParam{kGameMode, hostMigration, maxMembers, 0, 0, {3, -1, -1, -1, -1, -1}, 5000};
}

// The count is passed through unchecked on purpose of use: tests build parameters with 0 and -1
// here to see the library refuse them. The mode is the one the played consoles offer, so the
// search finds their gatherings.
NuroNexMatchingSearchGatheringParam SearchParam(int32_t maxResults)
{
    return NuroNexMatchingSearchGatheringParam{maxResults, kGameMode, 0, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
}

// An auto-match request whose offer and criteria name the same game mode. With maxMembers 2 and
// nothing to join, this console becomes the owner of a gathering for two; with a fitting gathering
// of another console it is placed there instead.
NuroNexMatchingOpenGatheringParam OpenParam(uint32_t maxMembers)
{
    NuroNexMatchingOpenGatheringParam param;
    param.gameMode = kGameMode;
    param.maxMembers = maxMembers;
    param.matchmakeSystem = 0;
    param.extraFlag = 0;
    param.useGatheringList = 0;
    param.timeout = 5000;
    nn::nex::MatchmakeSessionSearchCriteria criteria;
    criteria.SetGameMode(kGameMode);
    // Type 1 is what uiOtherGathering offers and what Listed browses for, so the criteria fit the
    // played consoles' gatherings. The offer above says 0, yet the gathering made from it is found
    // by Listed under type 1.
    criteria.SetMatchmakeSystemType(1);
    // At least one entry is needed: with an empty criteria list the open is refused with
    // NURO_NEX_ERROR_INVALID_PARAM before anything is posted.
    param.criteria.push_back(criteria);
    return param;
}

// Another console's request to the in-process server: its status, reply into out.
uint32_t uiOther(uint32_t principal, const gs::SMatchRequest& request, gs::SMatchReply* out = nullptr)
{
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    // The request goes through the same wire encoding as a real one, so a played console can ask
    // for nothing the protocol cannot carry. EXPECT is used because the ASSERT macros return
    // without a value and do not compile in a function that returns one.
    EXPECT_TRUE(gs::bEncodeMatchRequest(request, &body));
    // The server is called directly on the test's thread, so the answer is there on return and no
    // polling is needed. The principal argument is what makes the request come from another
    // console.
    const uint32_t status = plat::nex::uiNexNullServeFamily(principal, request.uiOp, body, &reply);
    gs::SMatchReply ignored;
    // A refusal is a result some tests want, such as STATUS_CLOSED for a join of a locked
    // gathering. There is no reply to decode then, and out keeps what it held.
    if (status == gs::STATUS_OK) {
        EXPECT_TRUE(gs::bDecodeMatchReply(request.uiOp, reply.data(), reply.size(), 100, out != nullptr ? out : &ignored));
    }
    return status;
}

// Serves the operations that need nothing but the gathering's id, such as join, close, open and
// unregister. The other fields keep their defaults; uiOtherGathering adds a buffer to such a
// request for its update.
gs::SMatchRequest OnGathering(uint16_t op, uint32_t id)
{
    gs::SMatchRequest request;
    request.uiOp = op;
    request.uiGatheringId = id;
    return request;
}

// Another console's open gathering of game mode 7, type 1, with a buffer of bufferSize bytes
// (0: none published); its id.
uint32_t uiOtherGathering(uint32_t principal, uint16_t max, size_t bufferSize, uint8_t fill = 0)
{
    gs::SMatchRequest create;
    create.uiOp = gs::OP_MATCH_CREATE;
    create.offer.uiGameMode = kGameMode;
    create.offer.uiMaxParticipants = max;
    create.offer.uiSystemType = 1;
    create.offer.bOpenParticipation = true;
    gs::SMatchReply reply;
    EXPECT_EQ(uiOther(principal, create, &reply), gs::STATUS_OK);
    // Besides leaving the gathering unpublished, the test for zero guards the write to buffer[0]
    // below, which needs at least one byte.
    if (bufferSize != 0) {
        gs::SMatchRequest update = OnGathering(gs::OP_MATCH_UPDATE_BUFFER, reply.uiGatheringId);
        update.buffer.assign(bufferSize, fill);
        // The search reads the slot count from the first byte of the buffer, so the fill value
        // must not stay there. For a maximum of 3 and the fill 0x33 the buffer becomes 03 33 33
        // and so on, and the search reports 3 slots, not 51.
        update.buffer[0] = static_cast<uint8_t>(max);
        EXPECT_EQ(uiOther(principal, update), gs::STATUS_OK);
    }
    return reply.uiGatheringId;
}

// What the in-process server lists for game mode 7, type 1.
std::vector<gs::SMatchGathering> Listed()
{
    gs::SMatchRequest browse;
    browse.uiOp = gs::OP_MATCH_BROWSE;
    browse.criteria.uiGameMode = kGameMode;
    browse.criteria.uiSystemType = 1;
    browse.uiSize = 100;
    gs::SMatchReply reply;
    // Browses as a principal that takes part in no gathering, so looking changes nothing. Closed
    // gatherings are listed as well: the lock test finds its gathering here with
    // bOpenParticipation false.
    EXPECT_EQ(uiOther(kOther + 100, browse, &reply), gs::STATUS_OK);
    return reply.gatherings;
}

// Used where the result of a search does not matter and the search only marks that a whole request
// has passed through the library.
const NuroNexMatchingSearchGatheringParam g_Search = SearchParam(4);

// The fixture of the gathering tests. A test calls StartAndOpen, posts requests through Await and
// finishes with Close; ExpectNoSession checks between requests that the peer session was taken
// down completely. m_Info carries the last search from nSearch to the calls that read it.
class NexGathering : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        g_Events.Clear();
        // Set before the library starts. The name comes back as the local player name, in the
        // published application buffer and as the owner name in a search, so tests that compare
        // "alpha" depend on it.
        ASSERT_TRUE(plat::bActSetAccountId("alpha"));
    }
    // Starts the library with RecordEvent as callback and waits until it is open. The ASSERTs
    // return from this helper only: after a failure the calling test goes on, with the failure
    // recorded.
    void StartAndOpen(uint32_t flags = kMatching)
    {
        const NuroNexStartupParam block{&RecordEvent, flags, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        ASSERT_EQ(Await(nuroNexOpen(&kOpen)), (SEvent{NURO_NEX_EVENT_OPEN, 0}));
    }
    // Closing is a request that ends with an event, so the cleanup waits for that event. Only its
    // kind is compared, as a test may close while a gathering still stands or after a reported
    // loss.
    void Close()
    {
        ASSERT_EQ(Await(nuroNexClose()).first, NURO_NEX_EVENT_CLOSE);
        nuroNexCleanup();
    }
    // The argument is the request's own return value, so in Await(nuroNexOpen(...)) the request
    // has been posted before the wait begins.
    SEvent Await(int32_t queued)
    {
        return g_Events.Await(queued);
    }
    // Searches game mode 7: the result count.
    int32_t nSearch(int32_t maxResults = 10)
    {
        const NuroNexMatchingSearchGatheringParam param = SearchParam(maxResults);
        // Each successful search replaces the result table, and a join by position refers to the
        // latest one. A test that joins must therefore search last with the results it wants to
        // index.
        EXPECT_EQ(Await(nuroNexMatchingBeginSearchGathering(&param, &m_Info)), (SEvent{NURO_NEX_EVENT_GATHERING_SEARCH, 0}));
        return nuroNexMatchingGetSearchGatheringNum(&m_Info);
    }
    // Nothing of a peer session is left.
    static void ExpectNoSession()
    {
        // Checks the layers one by one: the key, the NetZ facade, the NAT session, the direct
        // stream and its encryption. One left standing would carry over into the next session.
        EXPECT_TRUE(Nex::getContext()->gathering.sessionKey.empty()) << "the key outlived its session";
        EXPECT_EQ(nn::nex::ProductFacade::GetInstance(), nullptr);
        EXPECT_FALSE(nn::nex::ConnectivityManager::IsNATSessionStarted());
        EXPECT_FALSE(nn::nex::DirectStream::IsEnabled());
        EXPECT_FALSE(nn::nex::StreamSettings::GetIsEncryptionRequired());
        // Idle matters to the next request as well, since a request posted while another is
        // outstanding is refused with NURO_NEX_ERROR_NOT_READY.
        EXPECT_EQ(Nex::getAsyncState(), Nex::NEX_ASYNC_IDLE);
    }
    // The handle of the last search. It lives in the fixture because the search ends in a later
    // poll and its results are read after that, by count, by position and by a join.
    NuroNexMatchingSearchInfo m_Info{0};
};

// Goes through the refusals in three stages: no matching service, bad arguments, and a request
// already outstanding. Each stage passes the checks of the one before it, so the code returned
// names the check that refused.
TEST_F(NexGathering, RequestsAreRefusedByTheirChecksInOrderAndPostNothing)
{
    // Without the matching service every request and the end of a search.
    StartAndOpen(0x01);
    // These parameters are valid, so the refusals in the loop can come from the missing service
    // alone.
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    const NuroNexMatchingOpenGatheringParam open = OpenParam(2);
    const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
    const NuroNexMatchingSearchGatheringParam search = SearchParam(4);
    // A table of captureless lambdas with one common signature, so requests with different
    // parameter types run through one loop. Each arg must point to the type its own lambda casts
    // to, which the compiler cannot check.
    const struct {
        const char* name;
        int32_t (*call)(const void*);
        const void* arg;
    } requests[] = {
        {"create", [](const void* p) { return nuroNexMatchingCreateGathering(static_cast<const NuroNexMatchingCreateGatheringParam*>(p)); }, &create},
        {"open", [](const void* p) { return nuroNexMatchingOpenGathering(static_cast<const NuroNexMatchingOpenGatheringParam*>(p)); }, &open},
        {"join", [](const void* p) { return nuroNexMatchingJoinGathering(static_cast<const NuroNexMatchingJoinGatheringParam*>(p)); }, &join},
        {"leave", [](const void*) { return nuroNexMatchingLeaveGathering(); }, nullptr},
        {"delete", [](const void*) { return nuroNexMatchingDeleteGathering(); }, nullptr},
        {"search", [](const void* p) {
             NuroNexMatchingSearchInfo info{0};
             return nuroNexMatchingBeginSearchGathering(static_cast<const NuroNexMatchingSearchGatheringParam*>(p), &info);
         }, &search},
    };
    for (const auto& request : requests) {
        EXPECT_EQ(request.call(request.arg), NURO_NEX_ERROR_NO_MATCHING) << request.name;
    }
    EXPECT_EQ(nuroNexMatchingEndSearchGathering(&m_Info), NURO_NEX_ERROR_NO_MATCHING);
    Close();

    StartAndOpen();
    // Bad arguments: no table is made and nothing is posted.
    const NuroNexMatchingSearchGatheringParam none = SearchParam(0);
    EXPECT_EQ(nuroNexMatchingBeginSearchGathering(&none, &m_Info), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroNexMatchingBeginSearchGathering(&search, nullptr), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroNexMatchingCreateGathering(nullptr), NURO_NEX_ERROR_INVALID_PARAM);
    // A copy that differs from a good parameter only in its empty criteria, so no other check can
    // be the cause of the refusal.
    NuroNexMatchingOpenGatheringParam noCriteria = OpenParam(2);
    noCriteria.criteria.clear();
    EXPECT_EQ(nuroNexMatchingOpenGathering(&noCriteria), NURO_NEX_ERROR_INVALID_PARAM);
    // The parameter asks for position 0, but no search has succeeded since the start, so there is
    // no entry to join.
    EXPECT_EQ(nuroNexMatchingJoinGathering(&join), NURO_NEX_ERROR_INVALID_PARAM) << "no search results";
    EXPECT_EQ(Nex::getState(), Nex::NEX_STATE_OPEN);
    // While one request is outstanding every other is busy and stores nothing.
    ASSERT_EQ(nuroNexMatchingCreateGathering(&create), NURO_RESULT_SUCCESS);
    // Uses 4 members where the outstanding request has 2. The stored parameter still saying 2
    // afterwards shows that the refused request did not overwrite it.
    const NuroNexMatchingCreateGatheringParam other = CreateParam(4);
    EXPECT_EQ(nuroNexMatchingCreateGathering(&other), NURO_NEX_ERROR_NOT_READY);
    EXPECT_EQ(nuroNexMatchingBeginSearchGathering(&search, &m_Info), NURO_NEX_ERROR_NOT_READY);
    // Even reading the results is refused while a request is outstanding, so a caller cannot see a
    // table that is about to change.
    EXPECT_EQ(nuroNexMatchingGetSearchGatheringNum(&m_Info), NURO_NEX_ERROR_NOT_READY);
    EXPECT_EQ(Nex::getContext()->gathering.createParam.maxMembers, 2u);
    // The create was posted with a bare ASSERT_EQ and nothing has polled since, so its event is
    // the next one and waiting for one more than the present count finds it.
    g_Events.PollUntil(g_Events.uiCount() + 1);
    EXPECT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    Close();
}

// Follows one gathering through its whole life and checks three views at each step: the library's
// own queries, what the server lists, and what the peer session answers to a station that asks to
// join.
TEST_F(NexGathering, TheOwnerCreatesPublishesLocksAndDeletes)
{
    StartAndOpen();
    const uint32_t own = Nex::getContext()->ownPrincipalId.load();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    // The peer session: NetZ, NAT session, direct stream encrypted under the 32-byte session key.
    EXPECT_NE(nn::nex::ProductFacade::GetInstance(), nullptr);
    EXPECT_TRUE(nn::nex::DirectStream::IsEnabled());
    EXPECT_TRUE(nn::nex::StreamSettings::GetIsEncryptionRequired());
    EXPECT_EQ(nn::nex::StreamSettings::GetEncryptionKeySize(), 32u);
    EXPECT_EQ(nn::nex::StationCallbacks::GetLocalPlayerName(), "alpha");
    // The own record in slot 0, the owner's slot too; the queries agree.
    EXPECT_EQ(nuroNexMatchingGetLocalSlot(), 0);
    EXPECT_EQ(nuroNexMatchingGetOwnerSlot(), 0);
    EXPECT_EQ(nuroNexMatchingGetMemberNum(nullptr), 1);
    EXPECT_EQ(nuroNexMatchingGetSlotNum(nullptr), 4);
    uint32_t id = 0;
    ASSERT_EQ(nuroNexMatchingGetMemberNexId(nullptr, 0, &id), 0);
    EXPECT_EQ(id, own);
    // The server knows members by principal id and the direct stream by station id. For this
    // console the two are equal, which lets the test compare them directly.
    EXPECT_EQ(_nuroNexGetStationIdFromSlot(0), own) << "the station is the principal's";
    EXPECT_TRUE(nuroNexMatchingSessionIsValid(nullptr));
    EXPECT_TRUE(Nuro::NexThread::getInstance()->isInGathering());
    // Published: slot count, member count 1, the published flag and the owner's account id.
    std::vector<gs::SMatchGathering> listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].uiOwnerId, own);
    EXPECT_EQ(listed[0].uiMaxParticipants, 4u);
    EXPECT_TRUE(listed[0].bOpenParticipation);
    const std::vector<uint8_t>& buffer = listed[0].applicationBuffer;
    ASSERT_EQ(buffer.size(), 508u);
    // Four bytes of the header at once: 4 slots, 1 member, published, and byte 4 at 0. That last
    // byte turns to 1 when the gathering is locked, as checked further down.
    EXPECT_EQ((std::vector<uint8_t>{buffer[0], buffer[1], buffer[3], buffer[4]}), (std::vector<uint8_t>{4, 1, 1, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data() + 12), 5), "alpha");
    EXPECT_EQ(buffer[35], 5u);

    // Locked: the server closes it, the buffer says so, and a station asking to join is denied.
    nn::nex::qResult denial;
    EXPECT_TRUE(plat::nex::bNexNullAskJoin(0x7777, &denial));
    // This call returns 1 when it has been accepted, unlike the other requests with their
    // NURO_RESULT_SUCCESS. The lock itself is finished when the LOCK event arrives, so the server
    // is looked at after that.
    EXPECT_EQ(_nuroNexMatchingSetLock(1), 1);
    g_Events.PollUntil(g_Events.uiCount() + 1);
    EXPECT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_LOCK, 0}));
    listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0].bOpenParticipation);
    EXPECT_EQ(listed[0].applicationBuffer[4], 1u);
    // A lock has to hold in two places: the server refuses the participation, and the session
    // refuses a station that asks it directly. Checking one alone would miss a console that got
    // its place before the lock.
    EXPECT_EQ(uiOther(kOther, OnGathering(gs::OP_MATCH_JOIN, listed[0].uiGatheringId)), gs::STATUS_CLOSED);
    EXPECT_FALSE(plat::nex::bNexNullAskJoin(0x7777, &denial));
    EXPECT_EQ(denial.GetCode(), 0x8006000Cu);
    EXPECT_EQ(_nuroNexMatchingSetLock(0), 1);
    g_Events.PollUntil(g_Events.uiCount() + 1);
    EXPECT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_UNLOCK, 0}));
    EXPECT_TRUE(plat::nex::bNexNullAskJoin(0x7777, &denial));

    // Deleted: the gathering is gone from the server, the list and the session with it.
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(nuroNexMatchingGetLocalSlot(), NURO_NEX_ERROR_NOT_READY);
    EXPECT_FALSE(nuroNexMatchingSessionIsValid(nullptr));
    ExpectNoSession();
    Close();
}

// Makes one call after another along the create fail and expects the same state after each,
// whatever had been built up by then. The rows run in one library session, so anything left by one
// rollback would disturb the next row.
TEST_F(NexGathering, EachFailureAlongCreateRollsBackToNoSessionAndNoGathering)
{
    // One scripted failure: the call that fails, the result it gives and the code expected in the
    // event. The code depends on both: the same CreateMatchmakeSession call ends in INVALID_PARAM
    // for 0x8001000A and in NETWORK for 0x80030001.
    struct SCase {
        const char* op;
        uint32_t outcome;
        int32_t code;
    };
    const SCase cases[] = {
        {"MatchmakeExtensionClient::CreateMatchmakeSession", 0x8001000Au, NURO_NEX_ERROR_INVALID_PARAM},
        {"MatchmakeExtensionClient::CreateMatchmakeSession", 0x80030001u, NURO_NEX_ERROR_NETWORK},
        {"ConnectivityManager::StartNATSession", 0x80030002u, NURO_NEX_ERROR_NAT_SESSION},
        {"ConnectivityManager::StartNATSession.wait", 0x80030003u, NURO_NEX_ERROR_NETWORK},
        {"NetZ::IsValid", 0x80030004u, NURO_NEX_ERROR_NO_MEMORY},
        {"Session::CreateSession", 0x80030005u, NURO_NEX_ERROR_SESSION_CREATE},
        {"MatchmakeExtensionClient::OpenParticipation", 0x80030006u, NURO_NEX_ERROR_SESSION_CREATE},
    };
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.op);
        // A scripted outcome is used up by one call. The row that fails StartNATSession is
        // followed by one whose NAT session starts and fails in its wait, and after the last row a
        // create succeeds without any reset.
        plat::nex::NexNullScriptOutcome(c.op, nn::nex::qResult(c.outcome));
        EXPECT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, c.code}));
        // Most rows fail after the server has already registered the gathering, so an empty list
        // shows that the rollback unregistered it.
        EXPECT_TRUE(Listed().empty());
        EXPECT_EQ(Nex::getNumMember(), 1u) << "a failed create leaves the list as it was";
        EXPECT_EQ(nuroNexMatchingGetLocalSlot(), NURO_NEX_ERROR_NOT_READY);
        ExpectNoSession();
    }
    // And then a create succeeds.
    EXPECT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    Close();
}

// Sets up five gatherings of which two are usable, then checks that the results and the browse
// list stay in step. If a dropped gathering were removed from the results only, position 1 would
// mean the second gathering in one list and the third in the other.
TEST_F(NexGathering, SearchDropsShortBuffersFromBothListsSoAJoinTakesTheGatheringListed)
{
    // The three ids kept are told apart later by what they offer: the first has 4 slots and the
    // fill 0x11, the third 3 slots and 0x33, and the full one has its single place taken by its
    // owner.
    const uint32_t first = uiOtherGathering(kOther, 4, 508, 0x11);
    uiOtherGathering(kOther + 1, 4, 10);
    const uint32_t third = uiOtherGathering(kOther + 2, 3, 508, 0x33);
    const uint32_t full = uiOtherGathering(kOther + 3, 1, 508);
    uiOtherGathering(kOther + 4, 4, 0);
    StartAndOpen();
    ASSERT_EQ(nSearch(), 2) << "the short and unpublished buffers and the full gathering are not listed";
    EXPECT_EQ(nuroNexMatchingGetSearchSlotNum(&m_Info, 0), 4);
    EXPECT_EQ(nuroNexMatchingGetSearchSlotNum(&m_Info, 1), 3);
    EXPECT_EQ(nuroNexMatchingGetSearchMemberNum(&m_Info, 1), 1);
    std::vector<char> beacon(472);
    // Position 1 gives 0x33, the third gathering's fill. The first byte of its whole buffer is 3,
    // the slot count, so the user data is shown to start behind the header and not at the buffer's
    // beginning.
    ASSERT_EQ(nuroNexMatchingGetSearchUserData(&m_Info, 1, beacon.data(), 472), 0);
    EXPECT_EQ(beacon[0], 0x33);
    // The nearest wrong values: position 2 is one past the last of two results, -1 is one before
    // the first, and 471 bytes is one less than the user data needs.
    const struct {
        int32_t index;
        int32_t size;
    } bad[] = {{2, 472}, {-1, 472}, {0, 471}};
    for (const auto& b : bad) {
        EXPECT_EQ(nuroNexMatchingGetSearchUserData(&m_Info, b.index, beacon.data(), b.size), NURO_NEX_ERROR_INVALID_PARAM);
    }
    EXPECT_EQ(nuroNexMatchingGetSearchSlotNum(&m_Info, 2), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(Nex::getContext()->gathering.browseList.size(), 2u);
    EXPECT_EQ(Nex::getContext()->gathering.browseList.back().GetID(), third);
    // A search of one result keeps one; a bad search keeps the old table.
    ASSERT_EQ(nSearch(1), 1);
    EXPECT_EQ(Nex::getContext()->gathering.browseList.front().GetID(), first);
    // Refused for its negative count before the old results are touched, so the count below is
    // still the 1 of the previous search.
    const NuroNexMatchingSearchGatheringParam none = SearchParam(-1);
    EXPECT_EQ(nuroNexMatchingBeginSearchGathering(&none, &m_Info), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroNexMatchingGetSearchGatheringNum(&m_Info), 1);
    ASSERT_EQ(nSearch(), 2);

    // The join by position 1 takes the third gathering: the server holds this console there until
    // the join fails (its announcement to the host does not go out) and is rolled back.
    const NuroNexMatchingJoinGatheringParam join{1, 0, 1000, 0};
    // Makes the announcement fail, so the join ends by itself without a host to play. By then the
    // participation and the peer session exist, and both have to be undone.
    plat::nex::NexNullScriptOutcome("DirectStream::Send", nn::nex::qResult(0x80700008u));
    const SEvent joined = Await(nuroNexMatchingJoinGathering(&join));
    EXPECT_EQ(joined.first, NURO_NEX_EVENT_GATHERING_JOIN);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchmakeExtensionClient::JoinMatchmakeSession"), 1u);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("Session::JoinSessionImpl"), 1u);
    // The participation was taken on the server before the announcement failed, so the rollback
    // has to give it back exactly once.
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::EndParticipation"), 1u);
    for (const gs::SMatchGathering& g : Listed()) {
        EXPECT_EQ(g.uiParticipants, 1u) << g.uiGatheringId;
    }
    // The third gathering has 3 slots and the first has 4, so this tells which one the join went
    // for even after the rollback.
    EXPECT_EQ(Nex::getSlotNum(), 3) << "the slot count of the gathering at that position";
    ExpectNoSession();
    (void)full;
    Close();
}

// Searches once and then changes the gathering on the server behind this console's back. The join
// works from the results it has, so the refusal comes from the server and not from the local
// checks.
TEST_F(NexGathering, ParticipationRefusalsEndTheJoinWithThePartsCodes)
{
    const uint32_t id = uiOtherGathering(kOther, 2, 508);
    StartAndOpen();
    ASSERT_EQ(nSearch(), 1);
    const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
    // undo is the operation that restores the gathering for the next row, 0 for none. An
    // unregistered gathering cannot be brought back, so the "gone" row has to stay last.
    const struct {
        const char* name;
        uint16_t op;
        int32_t code;
        uint16_t undo;
    } cases[] = {
        {"closed", gs::OP_MATCH_CLOSE_PARTICIPATION, NURO_NEX_ERROR_PARTICIPATION_CLOSED, gs::OP_MATCH_OPEN_PARTICIPATION},
        {"gone", gs::OP_MATCH_UNREGISTER, NURO_NEX_ERROR_NO_SESSION, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(uiOther(kOther, OnGathering(c.op, id)), gs::STATUS_OK);
        EXPECT_EQ(Await(nuroNexMatchingJoinGathering(&join)), (SEvent{NURO_NEX_EVENT_GATHERING_JOIN, c.code})) << c.name;
        // The refusal comes before the peer session is joined; a count above zero would mean that
        // the host had been contacted for a place the server never gave.
        EXPECT_EQ(plat::nex::uiNexJournalCountOf("Session::JoinSessionImpl"), 0u);
        if (c.undo != 0) {
            ASSERT_EQ(uiOther(kOther, OnGathering(c.undo, id)), gs::STATUS_OK);
        }
        ExpectNoSession();
    }
    Close();
}

// Runs the same open request twice. With no gathering about, this console becomes the owner; with
// another console's gathering waiting, it is placed there. The journal of calls tells the two
// outcomes apart.
TEST_F(NexGathering, AutoMatchMakesTheOwnerOrJoinsTheOldestFittingGathering)
{
    StartAndOpen();
    const NuroNexMatchingOpenGatheringParam open = OpenParam(2);
    // Nothing to join: this console owns the offered gathering, in slot 0.
    ASSERT_EQ(Await(nuroNexMatchingOpenGathering(&open)), (SEvent{NURO_NEX_EVENT_GATHERING_OPEN, 0}));
    EXPECT_EQ(nuroNexMatchingGetOwnerSlot(), 0);
    std::vector<gs::SMatchGathering> listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].bOpenParticipation) << "the owner opened it";
    // Another console auto-matches into it and it is full.
    gs::SMatchRequest automatch;
    // Built by hand since OnGathering cannot carry criteria. The offer is there in case nothing
    // fits, but the mode and type match the gathering above, so the server places kOther in it and
    // returns the same id.
    automatch.uiOp = gs::OP_MATCH_AUTO;
    automatch.criteria.uiGameMode = kGameMode;
    automatch.criteria.uiSystemType = 1;
    automatch.offer.uiMaxParticipants = 2;
    gs::SMatchReply reply;
    ASSERT_EQ(uiOther(kOther, automatch, &reply), gs::STATUS_OK);
    EXPECT_EQ(reply.uiGatheringId, listed[0].uiGatheringId);
    EXPECT_EQ(reply.gathering.uiParticipants, 2u);
    // This console leaves without host migration: the gathering ends.
    ASSERT_EQ(Await(nuroNexMatchingLeaveGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_LEAVE, 0}));
    EXPECT_TRUE(Listed().empty());
    ExpectNoSession();

    // Another console's open gathering fits: this console is placed there (and its join, whose
    // announcement does not go out, is rolled back).
    uiOtherGathering(kOther + 1, 3, 508);
    plat::nex::NexNullScriptOutcome("DirectStream::Send", nn::nex::qResult(0x80700008u));
    const SEvent matched = Await(nuroNexMatchingOpenGathering(&open));
    EXPECT_EQ(matched.first, NURO_NEX_EVENT_GATHERING_OPEN);
    // The journal counts over the whole test, so 1 covers both opens: the second one joined a
    // session and did not create its own.
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("Session::CreateSession"), 1u) << "only the first open created one";
    listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].uiParticipants, 1u);
    ExpectNoSession();
    Close();
}

// The counterpart of leaving without host migration: the gathering has to outlive its owner, so
// the leave may give up the owner's place but must not unregister the gathering.
TEST_F(NexGathering, AnOwnerWithHostMigrationOnlyEndsItsParticipation)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(3, 1);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    std::vector<gs::SMatchGathering> listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].uiFlags & 0x10u, 0x10u);
    // Another participant is needed before the owner leaves, as there would otherwise be nobody
    // for the server to make the new owner.
    ASSERT_EQ(uiOther(kOther, OnGathering(gs::OP_MATCH_JOIN, listed[0].uiGatheringId)), gs::STATUS_OK);
    ASSERT_EQ(Await(nuroNexMatchingLeaveGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_LEAVE, 0}));
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::UnregisterGathering"), 0u);
    listed = Listed();
    ASSERT_EQ(listed.size(), 1u) << "the gathering outlives its owner";
    EXPECT_EQ(listed[0].uiOwnerId, kOther);
    ExpectNoSession();
    Close();
}

// Calls the station callback itself to play stations that come and go, then looks at three duties
// of the worker: round-trip times, publishing again and reporting a fatal error.
TEST_F(NexGathering, TheWorkerKeepsRoundTripTimesRepublishesAfterAStationGoesAndReportsAFatalError)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    // A station connects before any list names it: a bare, inactive record in the next slot.
    nn::nex::Station* station = plat::nex::pNexNullStationAdd(0x5555);
    ASSERT_NE(station, nullptr);
    station->SetRTT(40);
    nn::nex::StationOperation connected(nn::nex::StationOperation::kStationConnected, station);
    // The same callback a station's link leads to. Called once, it leaves a bare inactive record
    // in slot 1, next to this console in slot 0.
    Nuro::NexMatching::stationOperationEndCallback(&connected);
    ASSERT_EQ(Nex::slotFromConnectionId(0x5555), 1);
    // The own record gets a value no station would give it, so the 0 found after the update shows
    // that it was written and not merely left alone.
    Nex::getContext()->members.records[0].SetRtt(77);
    Nuro::NexThread::getInstance()->updateRtt();
    EXPECT_EQ(Nex::getContext()->members.records[0].uiRtt(), 0u) << "the own record";
    EXPECT_EQ(Nex::getContext()->members.records[1].uiRtt(), 40u);
    // The station goes: the owner publishes its buffer again on the worker's next pass.
    const uint32_t published = plat::nex::uiNexJournalCountOf("MatchmakeExtensionClient::UpdateApplicationBuffer");
    plat::nex::NexNullStationRemove(0x5555);
    // A new Station with the same id stands for the one that went, so the callback does not rest
    // on the pointer to the station just removed.
    nn::nex::Station gone(0x5555);
    nn::nex::StationOperation left(nn::nex::StationOperation::kStationGone, &gone);
    Nuro::NexMatching::stationOperationEndCallback(&left);
    // Waits on the journal and not on an event: what is checked is the call to the server, and the
    // count taken before the removal shows when a further one has been made.
    while (plat::nex::uiNexJournalCountOf("MatchmakeExtensionClient::UpdateApplicationBuffer") == published) {
        nuroPoll();
    }
    // A fatal error of the session is reported as the platform failure while it stands.
    const size_t before = g_Events.uiCount();
    nn::nex::ProductFacade::GetInstance()->SetFatalError(nn::nex::qResult(0x80030099u));
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_OFFLINE, NURO_NEX_ERROR_NETWORK}));
    nn::nex::ProductFacade::GetInstance()->SetFatalError(nn::nex::qResult{});
    // Reports of the passes before the error was cleared may still come ahead of the delete's.
    ASSERT_EQ(nuroNexMatchingDeleteGathering(), NURO_RESULT_SUCCESS);
    // Looks at the newest event until it is the delete's. A newest event of another kind has to be
    // the known OFFLINE report; anything else ends the test at once and does not wait for an event
    // that would not come.
    while (g_Events.At(g_Events.uiCount() - 1) != SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}) {
        ASSERT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_OFFLINE, NURO_NEX_ERROR_NETWORK}));
        g_Events.PollUntil(g_Events.uiCount() + 1);
    }
    Close();
}

// Delivers one message that is taken and two that are dropped for different reasons, reads the one
// that waits, and then repeats a good message after the session has ended.
TEST_F(NexGathering, WhatTheDirectStreamDeliversFromAMemberWaitsInTheReceiveListWhileTheSessionIsUp)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    nn::nex::Station* station = plat::nex::pNexNullStationAdd(0x5555);
    ASSERT_NE(station, nullptr);
    nn::nex::StationOperation connected(nn::nex::StationOperation::kStationConnected, station);
    Nuro::NexMatching::stationOperationEndCallback(&connected);
    const uint32_t own = Nex::getMyConnectionId();
    // The drop counters run on from whatever came before, so the test compares differences and not
    // totals.
    const Nuro::SReceiveDropCounts before = Nex::receiveDropCounts();
    // The sender appears twice, as the station that delivers and in the header. 0x5555 has a slot
    // and its message is kept; 0x6666 has none and is counted under Sender; the single byte 4 is
    // no whole header and is counted under Short.
    plat::nex::NexNullDirectStreamDeliver(0x5555, online_support::Message({NURO_MODULE_SESSION, 0x5555, 0, 0, 1, own}, "hi"));
    plat::nex::NexNullDirectStreamDeliver(0x6666, online_support::Message({NURO_MODULE_SESSION, 0x6666, 0, 0, 1, own}, "stranger"));
    plat::nex::NexNullDirectStreamDeliver(0x5555, {4});
    // The three deliveries are handled as polling goes on, so the loop waits until all three are
    // accounted for: one received and two dropped.
    while (Nex::receiveDataCount() < 1 || Nex::receiveDropCounts().uiTotal() < before.uiTotal() + 2) {
        nuroPoll();
    }
    EXPECT_EQ(Nex::receiveDropCounts().uiOf(Nuro::EReceiveDrop::Sender), before.uiOf(Nuro::EReceiveDrop::Sender) + 1);
    EXPECT_EQ(Nex::receiveDropCounts().uiOf(Nuro::EReceiveDrop::Short), before.uiOf(Nuro::EReceiveDrop::Short) + 1);
    uint8_t* message = Nex::getReceiveData(NURO_MODULE_SESSION, false);
    ASSERT_NE(message, nullptr);
    // The header is 56 bytes long with big-endian words; the sender stands at offset 4 and the
    // payload follows at 56.
    EXPECT_EQ(uiReadBe32(message + 4), 0x5555u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message) + 56, 2), "hi");
    // A buffer taken with getReceiveData belongs to the caller and has to be given back here.
    Nex::releaseBuffer(message);
    // With the session gone nothing is delivered any more.
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    plat::nex::NexNullDirectStreamDeliver(0x5555, online_support::Message({NURO_MODULE_SESSION, 0x5555, 0, 0, 1, own}, "late"));
    // Gives the late message the time of one whole request to turn up before the receive count is
    // read. Reading it straight after the delivery would prove little.
    ASSERT_EQ(Await(nuroNexMatchingBeginSearchGathering(&g_Search, &m_Info)).first, NURO_NEX_EVENT_GATHERING_SEARCH);
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
    Close();
}

namespace {

// What the network callback was handed: the sender of each handshake message.
std::vector<uint32_t> g_Handshakes;

// Stands for the transport layer. It takes over the message and so has to release it, unlike
// RecordEvent, which copies the payload and leaves the buffer to the library.
void NetCallback(void* message)
{
    g_Handshakes.push_back(uiReadBe32(static_cast<const uint8_t*>(message) + 4));
    Nex::releaseBuffer(message);
}

}  // namespace

// Puts five messages on the way and sorts out who gets which: the worker takes the system message,
// RecordEvent gets the two gathering messages, NetCallback the handshake, and the stream message
// stays in the receive list.
TEST_F(NexGathering, ThePollHandsGatheringMessagesToTheCallbackWithTheSendersSlotAndHandshakesToTheNetCallback)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    nn::nex::Station* station = plat::nex::pNexNullStationAdd(0x5555);
    ASSERT_NE(station, nullptr);
    nn::nex::StationOperation connected(nn::nex::StationOperation::kStationConnected, station);
    Nuro::NexMatching::stationOperationEndCallback(&connected);
    const uint32_t own = Nex::getMyConnectionId();
    // Both vectors are global and keep what earlier tests left, and the waiting loop below goes by
    // their sizes.
    g_Messages.clear();
    g_Handshakes.clear();
    Nex::setNetCallback(&NetCallback);
    using online_support::Message;
    // A system message of module 32 is the worker's (one of a kind it does not know, dropped), a
    // stream message the transport's: the poll hands over neither.
    plat::nex::NexNullDirectStreamDeliver(0x5555, Message({NURO_MODULE_NEX, 0x5555, 0, 1, 1, own}, "system"));
    plat::nex::NexNullDirectStreamDeliver(0x5555, Message({NURO_MODULE_NET, 0x5555, 1, 0, 1, own}, "stream"));
    plat::nex::NexNullDirectStreamDeliver(0x5555, Message({NURO_MODULE_NEX, 0x5555, 0, 0, 1, own}, "hello"));
    // From the same module as the stream message above but with other header flags; these make it
    // a handshake, which goes to the net callback and does not wait in the list.
    plat::nex::NexNullDirectStreamDeliver(0x5555, Message({NURO_MODULE_NET, 0x5555, 1, 1, 0, own}, std::string(40, '\0')));
    // A message to the own station comes back through the poll like one from a member, under the
    // own slot 0. The return value is the number of payload bytes accepted.
    ASSERT_EQ(Nex::unicast("self", 4, own, 0, NURO_MODULE_NEX), 4);
    while (g_Messages.size() < 2 || g_Handshakes.empty()) {
        nuroPoll();
    }
    // The worker's pass and its serving of the send may come in either order.
    std::sort(g_Messages.begin(), g_Messages.end());
    EXPECT_EQ(g_Messages, (std::vector<std::pair<int32_t, std::string>>{{0, "self"}, {1, "hello"}}));
    EXPECT_EQ(g_Handshakes, std::vector<uint32_t>{0x5555});
    // 62 is the 56-byte header and the 6 characters of "stream". The call only peeks, so the
    // message still waits when the gathering ends and can show that the end discards it.
    EXPECT_EQ(Nex::peekReceiveDataWithId(NURO_MODULE_NET, 0x5555, false, nullptr, 0), 62u) << "the stream message waits";
    // The system message is taken by the worker in its own time. The loop ends when none of that
    // module is left, so it does not blur the later check of the receive count.
    while (Nex::peekReceiveData(NURO_MODULE_NEX, true, nullptr, 0) != 0) {
        nuroPoll();
    }
    // Taken out before the gathering ends, so nothing that still arrives is handed to this test's
    // function.
    Nex::setNetCallback(nullptr);
    // The end of the gathering discards what still waits.
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
    Close();
}

namespace {

// A system message of kind from sender: the kind word, then the payload.
std::vector<uint8_t> SystemMessage(uint32_t kind, const std::string& payload, uint32_t sender, uint32_t own)
{
    // Writes the kind as a big-endian word in front of the payload: kind 6 becomes 00 00 00 06.
    // Behind the 56-byte header the kind stands at offset 56 and the payload begins at 60, the
    // offsets the checks further down use.
    std::string body(4, '\0');
    for (int i = 0; i < 4; ++i) {
        body[i] = static_cast<char>(kind >> (24 - 8 * i));
    }
    return online_support::Message({NURO_MODULE_NEX, sender, 0, 1, 1, own}, body + payload);
}

// Joins the raw 40-byte records end to end, the form in which a member list travels. The length is
// given to append because a record contains zero bytes.
std::string Records(const std::vector<Nuro::NexMember>& records)
{
    std::string bytes;
    for (const Nuro::NexMember& record : records) {
        bytes.append(reinterpret_cast<const char*>(record.aby), sizeof(record.aby));
    }
    return bytes;
}

// Builds a record as another console would send it. It starts from zero, so what is not set here
// is the same in each record, and tests pass odd ids, states and name lengths to see which fields
// the receiver believes.
Nuro::NexMember MemberRecord(uint32_t id, uint32_t principal, uint32_t state, const char* name)
{
    Nuro::NexMember record{};
    record.SetName(name, static_cast<uint32_t>(std::strlen(name)), 0);
    record.SetState(state);
    record.SetConnectionId(id);
    record.SetPrincipalId(principal);
    return record;
}

// Connects a station of id (twice: its record becomes active).
void ConnectStation(uint32_t id, bool active)
{
    // The station has to exist in the backend before the callback runs, as the operation carries a
    // pointer to it.
    nn::nex::Station* station = plat::nex::pNexNullStationAdd(id);
    ASSERT_NE(station, nullptr);
    nn::nex::StationOperation connected(nn::nex::StationOperation::kStationConnected, station);
    Nuro::NexMatching::stationOperationEndCallback(&connected);
    // The first callback leaves a bare inactive record and the second makes it active. A test
    // passes false when something else is meant to activate the member, as the announcement does
    // in the host's test.
    if (active) {
        Nuro::NexMatching::stationOperationEndCallback(&connected);
    }
}

// Polls until the direct stream has handed something over: what it sent.
std::vector<plat::nex::SNexNullSent> PollUntilSent()
{
    std::vector<plat::nex::SNexNullSent> sent;
    // Returns with the first batch that is not empty, so it suits a caller that expects one
    // message. Tests that wait for several collect batches in a loop of their own, since taking
    // the messages removes them from the backend.
    while (sent.empty()) {
        nuroPoll();
        sent = plat::nex::NexNullDirectStreamTakeSent();
    }
    return sent;
}

// This console's station id.
uint32_t uiOwnStation()
{
    // The worker changes the member table from its own thread, so it is read under the member
    // lock. The lock ends with the function and is not held while the caller polls.
    const Nuro::CNexMemberLock lock;
    return Nex::getContext()->members.ownStationId;
}

// The kind word of a message the direct stream handed over.
uint32_t uiKind(const plat::nex::SNexNullSent& sent) { return uiReadBe32(sent.data.data() + 56); }

}  // namespace

// Plays a newcomer that announces itself to this console as host. Slot 1 holds a settled member
// and slot 2 the newcomer, not yet active, so the test can tell what goes to whom.
TEST_F(NexGathering, TheHostAnswersAnAnnouncementWithItsListTheAdditionAndItsSessionInformation)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    // Connected first and made active, so it takes slot 1 and counts as a valid member, which is
    // what entitles it to the notice of the addition.
    ConnectStation(0x6666, true);
    ConnectStation(0x5555, false);
    ASSERT_EQ(Nex::slotFromConnectionId(0x5555), 2);
    const uint32_t own = Nex::getMyConnectionId();
    (void)plat::nex::NexNullDirectStreamTakeSent();
    const size_t before = g_Events.uiCount();
    // The newcomer's record names it with a short name length and another station: only its name
    // and principal id are taken, with the name length 22 and the active state.
    plat::nex::NexNullDirectStreamDeliver(
        0x5555, SystemMessage(0, Records({MemberRecord(0x9999, 77, 0, "beta")}), 0x5555, own));
    std::vector<plat::nex::SNexNullSent> sent;
    // The three answers may be spread over several polls, and each take empties the backend's
    // list, so they are gathered until all have come.
    while (sent.size() < 3) {
        nuroPoll();
        for (plat::nex::SNexNullSent& s : plat::nex::NexNullDirectStreamTakeSent()) {
            sent.push_back(std::move(s));
        }
    }
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_MEMBER_JOIN, 0}));
    ASSERT_EQ(sent.size(), 3u);
    // Kind 6, the whole list, to the newcomer; kind 7, slots 0 to the newcomer's, to the other
    // valid member; kind 8, the session information (none yet), to the newcomer.
    std::sort(sent.begin(), sent.end(), [](const auto& a, const auto& b) { return uiKind(a) < uiKind(b); });
    EXPECT_EQ(uiKind(sent[0]), 6u);
    EXPECT_EQ(sent[0].stationId, 0x5555u);
    // The 60 bytes of header and kind word, then three records of 40: the host, 0x6666 and the
    // newcomer, 180 bytes in all.
    ASSERT_EQ(sent[0].data.size(), 60u + 3 * 40);
    Nuro::NexMember announced{};
    // The newcomer's record is the third, at 60 + 80 = 140.
    std::memcpy(announced.aby, sent[0].data.data() + 60 + 2 * 40, 40);
    // The announcement claimed the station 0x9999 and the state 0. The list carries 0x5555, the
    // station it really came from, and the state 1.
    EXPECT_EQ(announced.uiConnectionId(), 0x5555u);
    EXPECT_EQ(announced.uiPrincipalId(), 77u);
    EXPECT_EQ(announced.uiNameLength(), 22u);
    EXPECT_EQ(announced.uiState(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(announced.pName())), "beta");
    EXPECT_EQ(uiKind(sent[1]), 7u);
    EXPECT_EQ(sent[1].stationId, 0x6666u);
    EXPECT_EQ(sent[1].data.size(), 60u + 3 * 40);
    EXPECT_EQ(uiKind(sent[2]), 8u);
    EXPECT_EQ(sent[2].stationId, 0x5555u);
    EXPECT_EQ(sent[2].data.size(), 60u);
    EXPECT_TRUE(Nex::isMemberValid(2));
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    Close();
}

// The own station id is the payload of each short notice, so one lambda checks them all and leaves
// the receiver and the kind to compare: 3 for a lock, 4 for an unlock, 5 for a removal and 2 for
// the end.
TEST_F(NexGathering, TheOwnerTellsTheMembersOfALockAnUnlockARemovalAndTheEnd)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    ConnectStation(0x5555, true);
    ConnectStation(0x6666, true);
    const uint32_t own = Nex::getMyConnectionId();
    (void)plat::nex::NexNullDirectStreamTakeSent();
    // Each notice: the stations it went to, its kind and the own station id as its payload.
    auto notices = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const plat::nex::SNexNullSent& sent : plat::nex::NexNullDirectStreamTakeSent()) {
            // Header, kind word and one station id: 56 + 4 + 4.
            EXPECT_EQ(sent.data.size(), 64u);
            EXPECT_EQ(uiReadBe32(sent.data.data() + 60), own);
            out.emplace_back(sent.stationId, uiKind(sent));
        }
        return out;
    };
    using Notices = std::vector<std::pair<uint32_t, uint32_t>>;
    ASSERT_EQ(_nuroNexMatchingSetLock(1), 1);
    g_Events.PollUntil(g_Events.uiCount() + 1);
    EXPECT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_LOCK, 0}));
    EXPECT_EQ(notices(), (Notices{{0x5555, 3}, {0x6666, 3}}));
    ASSERT_EQ(_nuroNexMatchingSetLock(0), 1);
    g_Events.PollUntil(g_Events.uiCount() + 1);
    EXPECT_EQ(g_Events.At(g_Events.uiCount() - 1), (SEvent{NURO_NEX_EVENT_UNLOCK, 0}));
    EXPECT_EQ(notices(), (Notices{{0x5555, 4}, {0x6666, 4}}));
    // Slot 2 belongs to 0x6666, the second station connected. The other member gets no notice of
    // the removal.
    EXPECT_EQ(Await(nuroNexMatchingRejectMember(nullptr, 2)), (SEvent{NURO_NEX_EVENT_MEMBER_REJECT, 0}));
    EXPECT_EQ(notices(), (Notices{{0x6666, 5}})) << "only the removed member";
    // Changed session information goes to every other member as kind 9.
    {
        // The block ends the lock before the polling starts. The worker needs the same lock to
        // read the information, and holding it on would keep the two waiting for each other.
        const Nuro::CNexMemberLock lock;
        Nex::Context* context = Nex::getContext();
        std::memcpy(context->sessionInfo, "rules", 5);
        context->sessionInfoSize = 5;
    }
    const size_t informed = g_Events.uiCount();
    // Raised after the bytes and the size are in place and the lock is released, since the worker
    // may act on the flag as soon as it sees it and would otherwise send old information.
    Nex::getContext()->sessionInfoSendRequest.store(true);
    g_Events.PollUntil(informed + 1);
    EXPECT_EQ(g_Events.At(informed), (SEvent{NURO_NEX_EVENT_SESSION_INFO, 0}));
    std::vector<plat::nex::SNexNullSent> info;
    while (info.size() < 2) {
        nuroPoll();
        for (plat::nex::SNexNullSent& sent : plat::nex::NexNullDirectStreamTakeSent()) {
            info.push_back(std::move(sent));
        }
    }
    ASSERT_EQ(info.size(), 2u) << "both stations are still connected";
    for (const plat::nex::SNexNullSent& sent : info) {
        EXPECT_EQ(uiKind(sent), 9u);
        EXPECT_EQ(std::string(sent.data.begin() + 60, sent.data.end()), "rules");
    }
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    // The removed member gets the end notice too, because its station has not been taken away in
    // this test.
    EXPECT_EQ(notices(), (Notices{{0x5555, 2}, {0x6666, 2}}));
    Close();
}

// Tells the worker of a new owner twice. The first time the notices go out; the second time the
// first send is refused, which has to be reported as one loss and tried again.
TEST_F(NexGathering, TheSessionMasterLearningOfAnotherOwnerNamesItsStationToEveryMemberAndAFailedBroadcastIsALoss)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4, 1);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    // The notice is the session master's task, so the test first makes sure that the role is this
    // console's.
    ASSERT_EQ(nn::nex::Session::GetRole(), nn::nex::Session::kRoleMaster);
    ConnectStation(0x5555, true);
    ConnectStation(0x6666, true);
    const uint32_t own = Nex::getMyConnectionId();
    (void)plat::nex::NexNullDirectStreamTakeSent();
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    // Kind 10 with the own station id, reliably to each other member; the flag is lowered.
    auto masterNotices = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        while (out.size() < 2) {
            nuroPoll();
            // The sending is done by the worker's thread. Yielding lets it run while this loop
            // waits for both members' notices.
            std::this_thread::yield();
            for (const plat::nex::SNexNullSent& sent : plat::nex::NexNullDirectStreamTakeSent()) {
                EXPECT_EQ(sent.data.size(), 64u);
                EXPECT_EQ(uiReadBe32(sent.data.data() + 60), own);
                out.emplace_back(sent.stationId, uiKind(sent));
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    using Notices = std::vector<std::pair<uint32_t, uint32_t>>;
    const size_t before = g_Events.uiCount();
    Nuro::NexThread::setUpdateOwner(0x7777);
    EXPECT_EQ(masterNotices(), (Notices{{0x5555, 10}, {0x6666, 10}}));
    // The notices can be seen here before the worker has lowered the flag, so the test waits for
    // it and does not check it once. Going on too early would let the second setUpdateOwner fall
    // into the first pass.
    while (worker->isUpdateOwner()) {
        nuroPoll();
    }
    EXPECT_EQ(Nex::getOwnerPid(), 0x7777u);

    // A refused send: one loss for the attempt, the flag stays raised and the next pass sends again.
    plat::nex::NexNullScriptOutcome("DirectStream::Send", nn::nex::qResult(0x80700008u));
    Nuro::NexThread::setUpdateOwner(0x7777);
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_SESSION_OVER}));
    // The loss also switches off receiving, besides posting its event.
    EXPECT_FALSE(Nex::getContext()->receiveEnabled.load());
    while (worker->isUpdateOwner()) {
        nuroPoll();
    }
    for (const auto& [station, kind] : masterNotices()) {
        EXPECT_EQ(kind, 10u) << std::hex << station;
    }
    // The repeated send succeeds and adds no event, so the count stays at the one report of the
    // refused attempt.
    EXPECT_EQ(g_Events.uiCount(), before + 1) << "one loss for the one refused attempt";
    Close();
}

// Sends thirteen messages that must change nothing, then four that must. Waiting for the effect of
// the last good one and for the full drop count shows that all have been handled before the state
// is compared.
TEST_F(NexGathering, SystemMessagesKeepTheListAndSessionInformationAndDropWhatLiesBeyondTheGatheringOrItsSender)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    ConnectStation(0x5555, true);
    ConnectStation(0x6666, true);
    // This console sees 0x5555 as the session's host, 0x6666 as a member like itself.
    {
        const Nuro::CNexMemberLock lock;
        // This console is the real owner. Naming 0x5555 as host makes it treat that station's host
        // notices as rightful and the same kinds from 0x6666 as not.
        Nex::getContext()->members.hostStationId = 0x5555;
    }
    const uint32_t own = Nex::getMyConnectionId();
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    auto deliverFrom = [&](uint32_t sender, uint32_t kind, const std::string& payload) {
        plat::nex::NexNullDirectStreamDeliver(sender, SystemMessage(kind, payload, sender, own));
    };
    auto deliver = [&](uint32_t kind, const std::string& payload) { deliverFrom(0x5555, kind, payload); };
    auto table = [] {
        const Nuro::CNexMemberLock lock;
        const Nuro::NexMemberTable& t = Nex::getContext()->members;
        // A byte copy of the records in use, 40 bytes each, taken under the lock. Comparing bytes
        // catches a change in any field, not only in the ids.
        return std::string(reinterpret_cast<const char*>(t.records), t.length * 40);
    };
    const std::string listBefore = table();
    const uint32_t droppedBefore = Nuro::NexThread::getSystemDroppedCount();
    const std::vector<Nuro::NexMember> five(5, MemberRecord(0x5555, 5, 1, "x"));
    std::string otherStation(4, '\0');
    // With its zero bytes this makes 00 00 55 55, the station 0x5555 as a big-endian word. Sent by
    // 0x6666 it claims the departure of someone else.
    otherStation[2] = 0x55;
    otherStation[3] = 0x55;
    // The payload rows sit just outside a limit: five records for four slots, 473 bytes where 472
    // fit, or less data than the kind needs. The last five are well-formed or carry a host's kind,
    // but come from a member with no right to them.
    const struct {
        const char* name;
        uint32_t sender;
        uint32_t kind;
        std::string payload;
    } dropped[] = {
        {"a list of five in a gathering of four", 0x5555, 6, Records(five)},
        {"an addition without a record", 0x5555, 7, ""},
        {"an addition beyond the gathering", 0x5555, 7, Records(five)},
        {"an addition of a malformed record", 0x5555, 7, Records({MemberRecord(0x7777, 7, 5, "bad")})},
        {"session information of 473 bytes", 0x5555, 8, std::string(473, 's')},
        {"an update of 473 bytes", 0x5555, 9, std::string(473, 'u')},
        {"an announcement without its record", 0x5555, 0, "short"},
        {"a departure without its id", 0x5555, 1, "id"},
        {"a member's removal notice", 0x6666, 5, ""},
        {"a member's end notice", 0x6666, 2, ""},
        {"a member's lock notice", 0x6666, 3, ""},
        {"a member's list", 0x6666, 6, Records({MemberRecord(0x6666, 6, 1, "m")})},
        {"a member's departure in the host's name", 0x6666, 1, otherStation},
    };
    for (const auto& d : dropped) {
        deliverFrom(d.sender, d.kind, d.payload);
    }
    const size_t events = g_Events.uiCount();
    // Then what is taken: changed session information (from any member), the host's lock and unlock,
    // and an addition that fills the empty slot 3, which stays inactive and is not announced.
    deliverFrom(0x6666, 9, "0123456789");
    deliver(3, "");
    deliver(4, "");
    // The first three entries name the stations already in slots 0 to 2, and the fourth names one
    // not known yet. The names "a" to "c" differ from the stored ones, so overwritten records
    // would show in the comparison.
    const std::vector<Nuro::NexMember> added = {MemberRecord(own, 1, 1, "a"), MemberRecord(0x5555, 5, 1, "b"),
                                                MemberRecord(0x6666, 6, 1, "c"), MemberRecord(0x7777, 7, 1, "d")};
    deliver(7, Records(added));
    g_Events.PollUntil(events + 3);
    // Two conditions, as the drops and the addition are seen in different places: thirteen more
    // drops, and a table grown from three records to four, 160 bytes.
    while (Nuro::NexThread::getSystemDroppedCount() < droppedBefore + std::size(dropped) || table().size() < 4 * 40) {
        nuroPoll();
    }
    // The loop stops at thirteen or more; this demands exactly thirteen, so none of the four good
    // messages was counted as dropped.
    EXPECT_EQ(Nuro::NexThread::getSystemDroppedCount(), droppedBefore + std::size(dropped));
    EXPECT_EQ(g_Events.At(events), (SEvent{NURO_NEX_EVENT_SESSION_INFO, 0}));
    EXPECT_EQ(g_Events.At(events + 1), (SEvent{NURO_NEX_EVENT_LOCK, 0}));
    EXPECT_EQ(g_Events.At(events + 2), (SEvent{NURO_NEX_EVENT_UNLOCK, 0}));
    EXPECT_FALSE(worker->isLocked());
    {
        const Nuro::CNexMemberLock lock;
        const Nex::Context* context = Nex::getContext();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(context->sessionInfo), context->sessionInfoSize), "0123456789");
    }
    // Only the first 120 bytes are compared, the three records that were there before. The fourth
    // is the addition and is checked on its own below.
    EXPECT_EQ(table().substr(0, listBefore.size()), listBefore) << "the dropped lists changed nothing";
    EXPECT_EQ(Nex::connectionIdFromSlot(3), 0x7777u);
    EXPECT_FALSE(Nex::isMemberValid(3)) << "a filled free slot waits for its station";
    EXPECT_TRUE(Nex::isMemberValid(1) && Nex::isMemberValid(2)) << "no member was told gone";
    // The drop rows and the addition must not announce anybody, so whatever came after the three
    // expected events may not be a join.
    for (size_t i = events + 3; i < g_Events.uiCount(); ++i) {
        EXPECT_NE(g_Events.At(i).first, NURO_NEX_EVENT_MEMBER_JOIN);
    }
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    Close();
}

// The host's notice of a new member (kind 7) can come after the new member's station linked to this
// console: that member is active at once and announced, as no later station callback would do it.
TEST_F(NexGathering, AnAdditionWhoseStationIsAlreadyConnectedHereIsActiveAndAnnounced)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    ConnectStation(0x5555, true);
    {
        const Nuro::CNexMemberLock lock;
        Nex::getContext()->members.hostStationId = 0x5555;
    }
    const uint32_t own = Nex::getMyConnectionId();
    // The station is added to the backend but the callback is not called, so the link exists while
    // the member table knows nothing of it. That is the state in which the host's notice arrives
    // too late.
    ASSERT_NE(plat::nex::pNexNullStationAdd(0x6666), nullptr);
    const int32_t before = Nex::slotFromConnectionId(0x6666);
    const size_t events = g_Events.uiCount();
    const std::vector<Nuro::NexMember> added = {MemberRecord(own, 1, 1, "a"), MemberRecord(0x5555, 5, 1, "b"),
                                                MemberRecord(0x6666, 6, 1, "c")};
    plat::nex::NexNullDirectStreamDeliver(0x5555, SystemMessage(7, Records(added), 0x5555, own));
    // The host's lock notice behind it marks the end of what the addition posts.
    plat::nex::NexNullDirectStreamDeliver(0x5555, SystemMessage(3, "", 0x5555, own));
    // Messages are handled in the order they came, so once the lock event is the newest, all that
    // the addition had to post is already recorded.
    while (g_Events.uiCount() == events || g_Events.At(g_Events.uiCount() - 1).first != NURO_NEX_EVENT_LOCK) {
        g_Events.PollUntil(g_Events.uiCount() + 1);
    }
    EXPECT_LT(before, 0) << "the station had not been announced to the table";
    // One join and the lock. A second announcement of the same member would make it three.
    ASSERT_EQ(g_Events.uiCount(), events + 2);
    EXPECT_EQ(g_Events.At(events), (SEvent{NURO_NEX_EVENT_MEMBER_JOIN, 0}));
    EXPECT_TRUE(Nex::isMemberValid(2));
    EXPECT_EQ(Nex::connectionIdFromSlot(2), 0x6666u);
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    Close();
}

namespace {

// What the voice-chat hook was handed (on the worker).
std::mutex g_VoiceLock;
// Filled on the worker's thread and read by the test, so both sides take g_VoiceLock.
std::vector<std::vector<uint8_t>> g_Voice;

// Copies the message and leaves the buffer alone, as freeing it remains the worker's task. It
// returns 1 and gets the whole message with its header, so 9 bytes of voice arrive as 65.
int VoiceHook(void* message, int size)
{
    const std::lock_guard<std::mutex> lock(g_VoiceLock);
    const auto* bytes = static_cast<const uint8_t*>(message);
    g_Voice.emplace_back(bytes, bytes + size);
    return 1;
}

}  // namespace

// Takes the send routes one after another: every member, a set of slots, one datagram to all,
// voice data and a raw datagram. After each step sync makes sure the queue was worked off, and
// then the messages handed over and the failure count are compared.
TEST_F(NexGathering, TheWorkerSendsEachQueuedRecordByItsRouteAndFreesItOnEveryPath)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(4);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    // Two other members, connected and active in slots 1 and 2.
    for (const uint32_t id : {0x5555u, 0x6666u}) {
        nn::nex::Station* station = plat::nex::pNexNullStationAdd(id);
        ASSERT_NE(station, nullptr);
        nn::nex::StationOperation connected(nn::nex::StationOperation::kStationConnected, station);
        Nuro::NexMatching::stationOperationEndCallback(&connected);
        Nuro::NexMatching::stationOperationEndCallback(&connected);
    }
    ASSERT_EQ(Nex::slotFromConnectionId(0x6666), 2);
    const uint32_t own = Nex::getMyConnectionId();
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    // A send to this console, served after everything queued before it: it waits in the own
    // receive list with its header as built.
    auto sync = [&](const char* text) {
        EXPECT_EQ(Nex::unicast(text, static_cast<int32_t>(std::strlen(text)), own, 0, NURO_MODULE_SESSION),
                  static_cast<int32_t>(std::strlen(text)));
        uint8_t* message = nullptr;
        while ((message = Nex::getReceiveData(NURO_MODULE_SESSION, false)) == nullptr) {
            nuroPoll();
        }
        EXPECT_EQ(uiReadBe32(message + 4), own);
        EXPECT_EQ(uiReadBe32(message + 8), own);
        EXPECT_EQ(uiReadBe32(message + 12), 1u);
        // The first word is the length of the message with its header. For "start" it is 61, and
        // 61 - 56 = 5 characters are compared.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(message) + 56, uiReadBe32(message) - 56), text);
        Nex::releaseBuffer(message);
    };
    using Sent = std::vector<std::pair<uint32_t, uint32_t>>;
    auto sent = [] {
        Sent out;
        for (const plat::nex::SNexNullSent& s : plat::nex::NexNullDirectStreamTakeSent()) {
            out.emplace_back(s.stationId, s.type);
        }
        return out;
    };
    sync("start");
    (void)sent();
    // Counted from here on, since the steps below check how much each of them adds.
    const uint32_t failedBefore = worker->getSendFailedCount();

    ASSERT_EQ(Nex::broadcast("all", 3, 0, NURO_MODULE_SESSION), 3);
    sync("after the broadcast");
    EXPECT_EQ(sent(), (Sent{{0x5555, 1}, {0x6666, 1}})) << "every other member, reliably, in slot order";

    plat::nex::NexNullScriptOutcome("DirectStream::Send", nn::nex::qResult(0x80700008u));
    // The mask 0x6 has bits 1 and 2 set, the slots of 0x5555 and 0x6666. The return value says
    // that the record was queued; the refused send shows later, in the failure count.
    ASSERT_EQ(Nex::multicast("two", 3, 0x6, 0, NURO_MODULE_SESSION), 3);
    sync("after the failed slot set");
    EXPECT_EQ(sent(), Sent{}) << "the slot after the failed one gets nothing";
    // The record counts as one failure, though two members went without it.
    EXPECT_EQ(worker->getSendFailedCount(), failedBefore + 1);

    // Bit 3 names a slot nobody holds. That record ends without a message and without being
    // counted as a failure, unlike the flagged broadcast below.
    ASSERT_EQ(Nex::multicast("none", 4, 1u << 3, 0, NURO_MODULE_SESSION), 4);
    ASSERT_EQ(Nex::broadcast("flagged", 7, 0x11, NURO_MODULE_SESSION), 7);
    ASSERT_EQ(Nex::_sendAll(0, "datagram", 8, false, NURO_MODULE_NET, false), 8);
    sync("after the empty set, the flagged broadcast and the datagram");
    // The datagram is a single message with station 0 and type 0, whereas the broadcast before it
    // became one message of type 1 for each member.
    EXPECT_EQ(sent(), (Sent{{0, 0}})) << "the datagram to all in one send";
    EXPECT_EQ(worker->getSendFailedCount(), failedBefore + 2) << "the flagged broadcast only";

    // Voice data: without a hook an unreliable transport message, with one the hook's alone.
    ASSERT_EQ(Nex::_send(0x5555, "_VCTvoice", 9, false, static_cast<NuroModule>(153), false, false, false), 9);
    sync("after the voice without a hook");
    const std::vector<plat::nex::SNexNullSent> voice = plat::nex::NexNullDirectStreamTakeSent();
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0].stationId, 0x5555u);
    EXPECT_EQ(voice[0].type, 0u);
    EXPECT_EQ(uiReadBe32(voice[0].data.data() + 28), 40u);
    _nuroNexSetSendChatFunc(&VoiceHook);
    // The same call as before the hook was set, so the difference lies in the route alone: the
    // hook gets the message and the direct stream nothing.
    ASSERT_EQ(Nex::_send(0x5555, "_VCTvoice", 9, false, static_cast<NuroModule>(153), false, false, false), 9);
    sync("after the voice with a hook");
    // Taken out after sync has shown that the voice record was served. Removed earlier, the worker
    // might still have found no hook and sent the record itself.
    _nuroNexSetSendChatFunc(nullptr);
    EXPECT_EQ(sent(), Sent{});
    {
        const std::lock_guard<std::mutex> lock(g_VoiceLock);
        ASSERT_EQ(g_Voice.size(), 1u);
        EXPECT_EQ(g_Voice[0].size(), 65u);
        EXPECT_EQ(uiReadBe32(g_Voice[0].data() + 28), 40u);
        g_Voice.clear();
    }
    // Every path above, with success, refusal, empty set or hook, has to free its record; one left
    // behind would still be counted here.
    EXPECT_EQ(Nex::sendDataCount(), 0u);
    // A raw datagram to a port goes out unreliably, outside the queue.
    ASSERT_EQ(_nuroNexSendDataDirect(9103, "ping", 4), NURO_RESULT_SUCCESS);
    EXPECT_EQ(_nuroNexSendDataDirect(9103, nullptr, 4), NURO_NEX_ERROR_INVALID_PARAM);
    sync("after the direct send");
    const std::vector<plat::nex::SNexNullSent> direct = plat::nex::NexNullDirectStreamTakeSent();
    ASSERT_EQ(direct.size(), 1u);
    // The port is turned into a station id by adding a fixed base, and the data goes out as the
    // four bytes given, with no header.
    EXPECT_EQ(direct[0].stationId, 0x00C00000u + 9103);
    EXPECT_EQ(direct[0].type, 0u);
    EXPECT_EQ(direct[0].data, (std::vector<uint8_t>{'p', 'i', 'n', 'g'}));
    ASSERT_EQ(Await(nuroNexMatchingDeleteGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_DELETE, 0}));
    Close();
}

// A join that the host answers: the announcement goes to the host's station, and the join ends
// when the host's list and its session information have come and every member is connected; without
// the session information it gives up after 3,000 waiting passes and ends its participation.
TEST_F(NexGathering, AJoinAnnouncesItselfAndEndsWhenTheHostHasAnsweredOrAfterItsWaitingPasses)
{
    uiOtherGathering(kOther, 3, 508);
    StartAndOpen();
    for (const bool informed : {true, false}) {
        SCOPED_TRACE(informed ? "the host answers" : "no session information");
        // Searched anew in each round, as the join goes by position and expects the other
        // console's gathering at 0.
        ASSERT_EQ(nSearch(), 1);
        const uint32_t endedBefore = plat::nex::uiNexJournalCountOf("MatchMakingClient::EndParticipation");
        const size_t before = g_Events.uiCount();
        const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
        ASSERT_EQ(nuroNexMatchingJoinGathering(&join), NURO_RESULT_SUCCESS);
        // The announcement: the own record, reliably to the host's station.
        const std::vector<plat::nex::SNexNullSent> sent = PollUntilSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, 1u);
        // Header and kind word, 60 bytes, and one record of 40.
        ASSERT_EQ(sent[0].data.size(), 100u);
        EXPECT_EQ(uiKind(sent[0]), 0u);
        // The host's station id is not known in advance; it is taken from where the announcement
        // was sent and then used to play the host.
        const uint32_t host = sent[0].stationId;
        Nuro::NexMember self{};
        std::memcpy(self.aby, sent[0].data.data() + 60, 40);
        // The join is still running, so the station id is read from the member table under its
        // lock.
        const uint32_t own = uiOwnStation();
        EXPECT_EQ(self.uiConnectionId(), own);
        EXPECT_EQ(self.uiNameLength(), 22u);
        EXPECT_EQ(self.uiPrincipalId(), Nex::getContext()->ownPrincipalId.load());
        // The host's station connects and answers with its list (the host, then this console).
        ConnectStation(host, true);
        const Nuro::NexMember hostRecord = MemberRecord(host, kOther, 1, "host");
        // The host puts itself first and this console second, which gives the local slot 1 and the
        // owner slot 0 checked below. This console's record is returned as it was announced.
        plat::nex::NexNullDirectStreamDeliver(host, SystemMessage(6, Records({hostRecord, self}), host, own));
        if (informed) {
            plat::nex::NexNullDirectStreamDeliver(host, SystemMessage(8, "info", host, own));
        }
        g_Events.PollUntil(before + 1);
        if (informed) {
            EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_GATHERING_JOIN, 0}));
            EXPECT_EQ(nuroNexMatchingGetLocalSlot(), 1);
            EXPECT_EQ(nuroNexMatchingGetOwnerSlot(), 0);
            EXPECT_TRUE(Nuro::NexThread::getInstance()->isInGathering());
            // Held to the end of this branch only, so it is released before the leave below starts
            // to poll.
            const Nuro::CNexMemberLock lock;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(Nex::getContext()->sessionInfo),
                                  Nex::getContext()->sessionInfoSize), "info");
        } else {
            EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_GATHERING_JOIN, NURO_NEX_ERROR_JOIN}));
            EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::EndParticipation"), endedBefore + 1);
            EXPECT_FALSE(Nuro::NexThread::getInstance()->isInGathering());
            // A join that gave up has already left the session and ended its participation, so
            // there is nothing to leave and no notice to check.
            continue;
        }
        // Leaving tells the host (kind 1, the own station id).
        ASSERT_EQ(Await(nuroNexMatchingLeaveGathering()).first, NURO_NEX_EVENT_GATHERING_LEAVE);
        const std::vector<plat::nex::SNexNullSent> left = plat::nex::NexNullDirectStreamTakeSent();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].stationId, host);
        EXPECT_EQ(uiKind(left[0]), 1u);
        ASSERT_EQ(left[0].data.size(), 64u);
        EXPECT_EQ(uiReadBe32(left[0].data.data() + 60), own);
        // Takes the host's station away, so the next round connects it afresh and does not find it
        // linked already.
        plat::nex::NexNullStationRemove(host);
    }
    Close();
}

// An open placed in another console's gathering and a join both wait for the host's session
// information; when it never comes they give up on the pass after their 3,000 waiting passes,
// each leaving the peer session before it ends its participation on the server.
TEST_F(NexGathering, AnUnansweredOpenOrJoinLeavesThenEndsItsParticipation)
{
    uiOtherGathering(kOther, 3, 508);
    StartAndOpen();
    const NuroNexMatchingOpenGatheringParam open = OpenParam(3);
    const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
    const struct {
        const char* name;
        NuroNexEvent event;
        int32_t (*start)(const void*);
        const void* param;
    } rows[] = {
        {"open", NURO_NEX_EVENT_GATHERING_OPEN,
         [](const void* p) { return nuroNexMatchingOpenGathering(static_cast<const NuroNexMatchingOpenGatheringParam*>(p)); }, &open},
        {"join", NURO_NEX_EVENT_GATHERING_JOIN,
         [](const void* p) { return nuroNexMatchingJoinGathering(static_cast<const NuroNexMatchingJoinGatheringParam*>(p)); }, &join},
    };
    // Both requests wait for the same answer in the same way, so one loop plays the same silent
    // host to them and compares the order of the calls that end them.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(nSearch(), 1);
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(row.start(row.param), NURO_RESULT_SUCCESS);
        const std::vector<plat::nex::SNexNullSent> sent = PollUntilSent();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(uiKind(sent[0]), 0u);
        const uint32_t host = sent[0].stationId;
        Nuro::NexMember self{};
        std::memcpy(self.aby, sent[0].data.data() + 60, 40);
        const uint32_t own = uiOwnStation();
        // The host answers with its list but never with its session information.
        ConnectStation(host, true);
        // Cleared just before the wait begins, so the entries read below belong to the wait and
        // the ending. Calls made while joining would take up room in a journal of limited size.
        plat::nex::NexJournalClear();
        plat::nex::NexNullDirectStreamDeliver(host, SystemMessage(6, Records({MemberRecord(host, kOther, 1, "host"), self}), host, own));
        g_Events.PollUntil(before + 1);
        EXPECT_EQ(g_Events.At(before), (SEvent{static_cast<int>(row.event), NURO_NEX_ERROR_JOIN}));
        // The peer session ends (leave) before the participation does, and each happens once.
        int64_t terminated = -1;
        // The index of the call in the journal, with -1 for not seen. It is signed so that -1 lies
        // outside the indices, and a value already set reveals a second call.
        int64_t ended = -1;
        const uint32_t calls = plat::nex::uiNexJournalCount();
        // Checked before the entries are read: with more calls than the journal holds, the order
        // of the two could not be told.
        ASSERT_LE(calls, plat::nex::kNexJournalCapacity) << "the waiting passes filled the journal";
        for (uint32_t i = 0; i < calls; ++i) {
            plat::nex::SNexCall call{};
            ASSERT_TRUE(plat::nex::bNexJournalGet(i, &call));
            // Made a std::string so that the names are compared by content and not by pointer.
            const std::string op = call.pszOp;
            if (op == "NetZ::Terminate") {
                EXPECT_EQ(terminated, -1) << "the session ended twice";
                terminated = i;
            } else if (op == "MatchMakingClient::EndParticipation") {
                EXPECT_EQ(ended, -1) << "the participation ended twice";
                ended = i;
            }
        }
        ASSERT_GE(terminated, 0);
        ASSERT_GE(ended, 0);
        // The session has to be left first, since the leave still tells the host over the stream.
        // With the participation ended first, the server would already count this console out
        // while the session goes on.
        EXPECT_LT(terminated, ended);
        // Whichever order, the wait is over and nothing of it is left to abort a later request.
        EXPECT_FALSE(Nuro::NexThread::getInstance()->isInGathering());
        // A marker left raised here could make the next open or join look like one whose time has
        // run out.
        EXPECT_EQ(Nex::getContext()->gatheringOpening.load(), 0);
        EXPECT_EQ(Nex::getContext()->gatheringJoining.load(), 0);
        EXPECT_EQ(Nex::getContext()->gathering.kickPending, 0);
        // The leave told the host (kind 1); the next row starts from an empty send list.
        (void)plat::nex::NexNullDirectStreamTakeSent();
        plat::nex::NexNullStationRemove(host);
    }
    Close();
}

// The same method as for the create: one scripted failure for each row, then the state is compared
// with that before the request. A single search serves all the joins, as a failed join leaves the
// results as they are.
TEST_F(NexGathering, EachFailureAlongJoinAndAutoMatchEndsTheParticipationAndTheSession)
{
    const uint32_t id = uiOtherGathering(kOther, 3, 508);
    StartAndOpen();
    ASSERT_EQ(nSearch(), 1);
    const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
    struct SCase {
        const char* op;
        uint32_t outcome;
        int32_t code;
    };
    // The code depends on the call and on its result. GetSessionURLs ends in NO_SESSION for
    // 0x80030073 and in JOIN for 0x80030001, and JoinSessionImpl differs between its start and its
    // wait.
    const SCase joins[] = {
        {"MatchMakingClient::GetSessionURLs", 0x80030073u, NURO_NEX_ERROR_NO_SESSION},
        {"MatchMakingClient::GetSessionURLs", 0x80030001u, NURO_NEX_ERROR_JOIN},
        {"Session::JoinSessionImpl", 0x80030002u, NURO_NEX_ERROR_JOIN},
        {"Session::JoinSessionImpl.wait", 0x80030003u, NURO_NEX_ERROR_NETWORK},
        {"ConnectivityManager::StartNATSession", 0x80030004u, NURO_NEX_ERROR_NAT_SESSION},
        {"NetZ::IsValid", 0x80030005u, NURO_NEX_ERROR_NO_MEMORY},
        {"MatchmakeExtensionClient::JoinMatchmakeSession", 0x800300CDu, NURO_NEX_ERROR_PARTICIPATION_FULL},
        {"DirectStream::Send", 0x80700008u, NURO_NEX_ERROR_JOIN},
    };
    for (const SCase& c : joins) {
        SCOPED_TRACE(c.op);
        plat::nex::NexNullScriptOutcome(c.op, nn::nex::qResult(c.outcome));
        EXPECT_EQ(Await(nuroNexMatchingJoinGathering(&join)), (SEvent{NURO_NEX_EVENT_GATHERING_JOIN, c.code}));
        const std::vector<gs::SMatchGathering> listed = Listed();
        ASSERT_EQ(listed.size(), 1u);
        // The one participant left is the other console's owner. Two would mean that this
        // console's place was not given back.
        EXPECT_EQ(listed[0].uiParticipants, 1u) << "the participation was ended";
        ExpectNoSession();
    }
    // Auto-match: the server call fails, or this console owns the offered gathering and its session
    // cannot be made (the gathering is then unregistered). The other console's gathering is closed
    // so that the auto-match makes a new one.
    ASSERT_EQ(uiOther(kOther, OnGathering(gs::OP_MATCH_CLOSE_PARTICIPATION, id)), gs::STATUS_OK);
    const NuroNexMatchingOpenGatheringParam open = OpenParam(2);
    const SCase opens[] = {
        {"MatchmakeExtensionClient::AutoMatchmake", 0x80030006u, NURO_NEX_ERROR_NETWORK},
        {"Session::CreateSession", 0x80030007u, NURO_NEX_ERROR_SESSION_CREATE},
        {"MatchmakeExtensionClient::OpenParticipation", 0x80030008u, NURO_NEX_ERROR_SESSION_CREATE},
    };
    for (const SCase& c : opens) {
        SCOPED_TRACE(c.op);
        plat::nex::NexNullScriptOutcome(c.op, nn::nex::qResult(c.outcome));
        EXPECT_EQ(Await(nuroNexMatchingOpenGathering(&open)), (SEvent{NURO_NEX_EVENT_GATHERING_OPEN, c.code}));
        // The closed gathering of the other console is still listed, so the count is 1 and not 0.
        // A gathering left over from a failed open would make it 2.
        EXPECT_EQ(Listed().size(), 1u) << "only the other console's gathering is left";
        ExpectNoSession();
    }
    Close();
}

// Brings about three kinds of loss. The first two are switches of the backend that the worker
// meets in its periodic checks, the third is a change in the member table; each must reach the
// game as one DISCONNECT event.
TEST_F(NexGathering, ASessionThatEndsAnOrphanedHostOrAnOwnerThatStaysAwayIsReportedAsADisconnection)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    // Sets a loss, lets three periodic checks pass and takes the one event they made.
    const auto reported = [worker](void (*set)(bool)) {
        const size_t before = g_Events.uiCount();
        set(true);
        const uint32_t start = worker->getDispatchCount();
        // Counts the worker's passes and not time, so a slow machine does not change the result: 3
        // * 1002 + 10 = 3016 passes cover three checks with a few to spare.
        while (worker->getDispatchCount() < start + 3 * 1002 + 10) {
            online_support::CEventRecorder::PollRound();
        }
        // One more poll, so a report posted in the last passes is recorded before the events are
        // counted.
        nuroPoll();
        set(false);
        EXPECT_EQ(g_Events.uiCount(), before + 1) << "one report however many checks follow";
        return g_Events.At(before);
    };
    EXPECT_EQ(reported(&plat::nex::NexNullSetGameOver), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_SESSION_OVER}));
    // A new session whose host is orphaned.
    ASSERT_EQ(Await(nuroNexMatchingLeaveGathering()).first, NURO_NEX_EVENT_GATHERING_LEAVE);
    // The loss was reported once for the session before, so a new session is needed for the next
    // one to be reported.
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    EXPECT_EQ(reported(&plat::nex::NexNullSetHostOrphan), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_SESSION_OVER}));
    // The owner's record goes inactive here: after more than 30 presence checks the gathering counts
    // as closed.
    const size_t before = g_Events.uiCount();
    {
        const Nuro::CNexMemberLock lock;
        // Set directly under the lock. Slot 0 is this console's own record and, as it created the
        // gathering, also the owner's.
        Nex::getContext()->members.records[0].SetState(Nuro::NexMember::kStateInactive);
    }
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_DISCONNECT, NURO_NEX_ERROR_GATHERING_CLOSED}));
    ASSERT_EQ(nuroNexMatchingLeaveGathering(), NURO_RESULT_SUCCESS);
    // The leave is posted without Await, and the loop goes by the newest event, so a report that
    // still comes ahead of it does not upset the test.
    while (g_Events.At(g_Events.uiCount() - 1).first != NURO_NEX_EVENT_GATHERING_LEAVE) {
        g_Events.PollUntil(g_Events.uiCount() + 1);
    }
    Close();
}

// Checks how positions in the search results become gathering ids: a position within the list
// gives its id, and positions beyond it are left out without the request being refused.
TEST_F(NexGathering, AnAutoMatchAmongTheSearchedGatheringsTakesThemByPosition)
{
    uiOtherGathering(kOther, 3, 508);
    const uint32_t second = uiOtherGathering(kOther + 1, 3, 508);
    StartAndOpen();
    ASSERT_EQ(nSearch(), 2);
    NuroNexMatchingOpenGatheringParam open = OpenParam(2);
    open.useGatheringList = 1;
    // Position 1 is the second gathering: this console is placed there (and its join, whose
    // announcement does not go out, is rolled back).
    open.gatheringIndices = {1};
    plat::nex::NexNullScriptOutcome("DirectStream::Send", nn::nex::qResult(0x80700008u));
    EXPECT_EQ(Await(nuroNexMatchingOpenGathering(&open)).first, NURO_NEX_EVENT_GATHERING_OPEN);
    // The list holds the second gathering's id alone, so the position was counted from 0. Counted
    // from 1 it would have been the first.
    EXPECT_EQ(Nex::getContext()->gathering.gatheringIds, (std::list<uint32_t>{second}));
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("MatchMakingClient::GetSessionURLs"), 1u);
    // Every position beyond the list: an empty id list, so the offered gathering is made.
    open.gatheringIndices = {2, 7, -1};
    ASSERT_EQ(Await(nuroNexMatchingOpenGathering(&open)), (SEvent{NURO_NEX_EVENT_GATHERING_OPEN, 0}));
    EXPECT_TRUE(Nex::getContext()->gathering.gatheringIds.empty());
    // The two gatherings of the played consoles and the one just made for this console.
    EXPECT_EQ(Listed().size(), 3u);
    EXPECT_EQ(nuroNexMatchingGetOwnerSlot(), 0);
    Close();
}

class NexGatheringServer : public NexGathering {
protected:
    void SetUp() override
    {
        NexGathering::SetUp();
        // The base has already set the library up for the in-process server, so it is started
        // again for the test server before that one runs.
        online_support::RestartLibraryForTestServer();
        ASSERT_TRUE(m_Server.bStart());
        // Set once more after the restart, as the search below expects the owner's name to be
        // "alpha".
        ASSERT_TRUE(plat::bActSetAccountId("alpha"));
    }
    online_support::CGameServerFixture m_Server;
};

// One pass through the main requests over a real connection. The search finds this console's own
// gathering, which shows that the published buffer made the way to the server and back.
TEST_F(NexGatheringServer, CreateSearchRefuseTheOwnJoinAndLeaveOverTls)
{
    StartAndOpen();
    const NuroNexMatchingCreateGatheringParam create = CreateParam(2);
    ASSERT_EQ(Await(nuroNexMatchingCreateGathering(&create)), (SEvent{NURO_NEX_EVENT_GATHERING_CREATE, 0}));
    ASSERT_EQ(nSearch(), 1) << "the published gathering comes back from the server";
    char16_t name[11] = {};
    ASSERT_EQ(nuroNexMatchingGetSearchOwnerName(&m_Info, 0, name), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name), 5), "alpha");
    EXPECT_EQ(nuroNexMatchingGetSearchSlotNum(&m_Info, 0), 2);
    EXPECT_EQ(nuroNexMatchingGetSearchMemberNum(&m_Info, 0), 1);
    // The server holds this console there already.
    const NuroNexMatchingJoinGatheringParam join{0, 0, 1000, 0};
    // The position is valid and the gathering is open, so the refusal comes from the server, with
    // a code of its own and not that of a closed or full gathering.
    EXPECT_EQ(Await(nuroNexMatchingJoinGathering(&join)),
              (SEvent{NURO_NEX_EVENT_GATHERING_JOIN, NURO_NEX_ERROR_PARTICIPATION_REFUSED}));
    ASSERT_EQ(Await(nuroNexMatchingLeaveGathering()), (SEvent{NURO_NEX_EVENT_GATHERING_LEAVE, 0}));
    // Without host migration the owner's leave ends the gathering, so the search that found one
    // before now finds none.
    EXPECT_EQ(nSearch(), 0);
    Close();
}

}  // namespace nex_gathering_test
