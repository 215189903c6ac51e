// The peer-to-peer layer over a scripted transport and session: handles and the socket table, the
// start-up's callback chain, the status machine from open to release, the stream topologies with
// their connect retries, the datagram routing header, relaying and chat, and the handling of
// transport and session events.
#include "online/net/nuro_p2p.h"

#include <gtest/gtest.h>

#include "online/net/nuro_p2p_routing.h"
#include "online/net/p2p_fake_lower.h"

namespace nuro_p2p_test {

using namespace p2p_fake;

using Events = std::vector<int32_t>;

// Builds on the shared fixture with one prepared mesh, so that the retry and hello tests start
// from the same point and differ in what fails afterwards.
class P2pTest : public CP2pTest {
protected:
    // Members 0, 1 and 2, the local slot 2, the owner 0: a mesh socket whose listening connection is
    // open and whose connections to slots 0 and 1 are under way.
    NuroP2pSocket OpenMeshAtSlot2()
    {
        // The fake is set up before Start and Open, because the mesh is laid out from these slots:
        // with the local slot 2, slots 0 and 1 lie below it, and it is this side that connects to
        // them.
        m_Fake.validSlots = 0x7;
        m_Fake.localSlot = 2;
        m_Fake.ownerSlot = 0;
        Start();
        // The time-out of 60,000 ms is longer than the 12,000 ms of six failed connects at 2,000
        // ms each, so a test that steps through the retries never sees the open end by time-out.
        const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_MESH, 60000);
        // The connections to the members are made by the poll that follows the listening
        // connection's open, so both steps are needed before the fake holds three sockets.
        Raise(NURO_NET_EV_OPEN, 0, Net(0));
        _nuroP2pPoll();
        return socket;
    }
};

// Uses up the three table entries, then tries handles that look right in one half only. A handle
// is live when its index lies in the table and its serial is the one the entry was opened with.
TEST_F(P2pTest, HandlesNameOnlyLiveSocketsAndTheTableRefusesAFourthOpen)
{
    Start(3);
    m_Fake.validSlots = 0x1;
    const NuroP2pSocket a = Open(kDatagram, NURO_P2P_TOPOLOGY_MESH);
    const NuroP2pSocket b = Open(kDatagram, NURO_P2P_TOPOLOGY_MESH);
    const NuroP2pSocket c = Open(kDatagram, NURO_P2P_TOPOLOGY_MESH);
    // Serials count from 1 and indexes from 0, so the third open has index 2.
    EXPECT_EQ(a.serial, 1);
    EXPECT_EQ(c.index, 2);
    NuroP2pSocket d{};
    const NuroP2pOpenParam param = Param(kDatagram, NURO_P2P_TOPOLOGY_MESH);
    EXPECT_EQ(nuroP2pOpen(&param, &d), NURO_P2P_ERROR_NO_FREE_SOCKET);
    // The refused fourth open must leave the count alone; a count of 4 here would never come back
    // to 0 once the three sockets are closed.
    EXPECT_EQ(_nuroP2pCtx()->inUse, 3);

    EXPECT_TRUE(nuroP2pSocketIsEqual(&a, &a));
    EXPECT_FALSE(nuroP2pSocketIsEqual(&a, &b));
    EXPECT_FALSE(nuroP2pSocketIsEqual(&a, nullptr));

    const char data[4] = {};
    // The first handle has the serial 41 on a live index, the second a live serial on index 3, one
    // past the table's last entry. Neither half may be enough to reach an object.
    const NuroP2pSocket stale{static_cast<uint16_t>(a.serial + 40), a.index};
    const NuroP2pSocket beyond{a.serial, 3};
    for (const NuroP2pSocket& dead : {stale, beyond}) {
        EXPECT_EQ(nuroP2pSend(&dead, data, 4), -1);
        // The same dead handle gets different errors: send and close answer NO_SOCKET, receive
        // answers INVALID_PARAM. Send and receive return -1 and leave the code in the last error,
        // while close returns the code itself.
        EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_NO_SOCKET);
        char buffer[8];
        EXPECT_EQ(nuroP2pReceive(&dead, buffer, 8), -1);
        EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_INVALID_PARAM);
        EXPECT_EQ(nuroP2pClose(&dead), NURO_P2P_ERROR_NO_SOCKET);
        EXPECT_FALSE(nuroP2pSocketIsEstablished(&dead, 1));
    }
    // The handle is live here, so the refusal comes from the empty destination mask and is told
    // apart from the NO_SOCKET of a dead handle.
    EXPECT_EQ(nuroP2pSendTo(&a, data, 4, 0), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_INVALID_PARAM);
}

// Takes opens that fail at different depths (no session, bad parameters, the transport's own
// refusal) and checks that the object count is 0 after them, then drives the serial counter over
// its end.
TEST_F(P2pTest, AFailedOpenGivesItsObjectBackAndSerialsWrapToOne)
{
    const NuroP2pStartupParam startup{&OnP2pEvent, 2, 0};
    // Started directly and not through Start, since the test needs a state in which no session is
    // attached yet.
    ASSERT_EQ(nuroP2pStartup(&startup), 0);
    NuroP2pSocket socket{};
    const NuroP2pOpenParam param = Param(kStream, NURO_P2P_TOPOLOGY_STAR);
    EXPECT_EQ(nuroP2pOpen(&param, &socket), NURO_P2P_ERROR_NO_SESSION);
    EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
    ASSERT_EQ(nuroP2pAttachSession(&m_Session), 0);
    EXPECT_EQ(nuroP2pAttachSession(&m_Session), NURO_P2P_ERROR_SESSION_ATTACHED);
    NuroP2pOpenParam bad = param;
    bad.topology = 4;
    EXPECT_EQ(nuroP2pOpen(&bad, &socket), NURO_P2P_ERROR_INVALID_PARAM);
    bad = Param(0x11, NURO_P2P_TOPOLOGY_STAR);
    EXPECT_EQ(nuroP2pOpen(&bad, &socket), NURO_P2P_ERROR_INVALID_PARAM);
    // An error of the transport's open comes back to the caller unchanged, and the object taken
    // for the socket is released on that path too.
    m_Fake.openResult = static_cast<int32_t>(0x80280001u);
    EXPECT_EQ(nuroP2pOpen(&param, &socket), m_Fake.openResult);
    EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
    // Must be cleared before the serial part, or the two opens below would fail as well.
    m_Fake.openResult = 0;

    // The counter holds the last serial given out: 65533 gives 65534, and the next open gives 1
    // instead of 65535. The wrap passes over 0 too.
    _nuroP2pCtx()->serialCounter = 65533;
    const NuroP2pSocket last = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    const NuroP2pSocket wrapped = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    EXPECT_EQ(last.serial, 65534);
    EXPECT_EQ(wrapped.serial, 1);
    // Detaching hands back the pointer that was attached, here with two sockets still open; a
    // second detach finds nothing and returns null.
    EXPECT_EQ(nuroP2pDetachSession(), &m_Session);
    EXPECT_EQ(nuroP2pDetachSession(), nullptr);
}

// The layer takes the place of the owner's two callbacks and forwards to them. The fake owner
// callbacks answer 5 and 6, so these values show that the owner's answer also travels back through
// the layer.
TEST_F(P2pTest, StartUpStandsInFrontOfBothOwnerCallbacksAndCleanupPutsThemBack)
{
    Start();
    EXPECT_EQ(m_Fake.netCallback, &_nuroP2pNetModuleCallback);
    EXPECT_EQ(m_Fake.sessionCallback, &_nuroP2pSessionModuleCallback);
    // A transport socket of the owner's own and every session event go on unchanged.
    EXPECT_EQ(Raise(NURO_NET_EV_RECEIVED, 0, NuroNetSocket{9, 9}, 1), 5);
    // An event without a record cannot be matched to a socket of this layer, so it goes to the
    // owner; the callback has to test the record for null before it looks for a socket in it.
    EXPECT_EQ(m_Fake.netCallback(NURO_NET_EV_OPEN, 0, nullptr), 5);
    const int32_t slot = 1;
    for (int event : {1, 3, 7, 8, 10, 12, 16}) {
        EXPECT_EQ(m_Fake.sessionCallback(event, 0, &slot), 6);
    }
    // Comparing the whole lists also proves that each event reached the owner once and in the
    // order raised.
    EXPECT_EQ(g_OwnerNet, (Events{NURO_NET_EV_RECEIVED, NURO_NET_EV_OPEN}));
    EXPECT_EQ(g_OwnerSession, (Events{1, 3, 7, 8, 10, 12, 16}));

    ASSERT_EQ(nuroP2pCleanup(), 0);
    EXPECT_EQ(m_Fake.netCallback, &OwnerNet);
    EXPECT_EQ(m_Fake.sessionCallback, &OwnerSession);
    // The first cleanup ends the started state, so a repeated one is refused and cannot overwrite
    // the callbacks just put back.
    EXPECT_EQ(nuroP2pCleanup(), NURO_P2P_ERROR_NOT_STARTED);
}

// Each of the two owner callbacks is taken away in turn. Whichever is missing, the other must
// still be the owner's afterwards, so a start-up that fails halfway may not leave its own callback
// installed.
TEST_F(P2pTest, StartUpWithoutAnOwnerCallbackFailsAndLeavesTheTransportAsItWas)
{
    const NuroP2pStartupParam param{&OnP2pEvent, 3, 0};
    m_Fake.sessionCallback = nullptr;
    EXPECT_EQ(nuroP2pStartup(&param), NURO_P2P_ERROR_NO_CALLBACK);
    EXPECT_EQ(m_Fake.netCallback, &OwnerNet);
    EXPECT_EQ(m_Fake.sessionCallback, nullptr);
    m_Fake.netCallback = nullptr;
    m_Fake.sessionCallback = &OwnerSession;
    EXPECT_EQ(nuroP2pStartup(&param), NURO_P2P_ERROR_NO_CALLBACK);
    EXPECT_EQ(m_Fake.sessionCallback, &OwnerSession);
    EXPECT_EQ(_nuroP2pCtx(), nullptr);
    // The transport callback is still null at this point, which alone would give NO_CALLBACK.
    // Getting INVALID_PARAM shows that the parameters are checked before the callbacks.
    const NuroP2pStartupParam bad[] = {{nullptr, 3, 0}, {&OnP2pEvent, 0, 0}, {&OnP2pEvent, 3, 3}};
    for (const NuroP2pStartupParam& p : bad) {
        EXPECT_EQ(nuroP2pStartup(&p), NURO_P2P_ERROR_INVALID_PARAM);
    }
}

// The star owner: the listening socket only, then event 1 with the members reached.
TEST_F(P2pTest, StarOwnerListensWaitsForEveryMemberAndReportsThem)
{
    m_Fake.validSlots = 0x7;
    Start();
    const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    ASSERT_EQ(m_Fake.sockets.size(), 1u);
    // The zero address marks the listening connection, as the owner waits to be connected to and
    // names no peer.
    EXPECT_TRUE(nuroNetAddrIsEqual(&m_Fake.sockets[0].param.address, &g_NuroNetZeroAddr));
    // This value is the local slot's bit: 0x1 for slot 0 here, and 0x2 for the member in slot 1 in
    // the next test.
    EXPECT_EQ(m_Fake.sockets[0].extra, 0x1u);
    // A stream's size is passed on as asked for; a datagram socket's is raised to make room for
    // the routing header.
    EXPECT_EQ(m_Fake.sockets[0].param.sendSize, 1024u);
    Poll(3);
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_CONNECTING);
    Raise(NURO_NET_EV_OPEN, 0, Net(0));
    // The fake appends each accepted connection, so slot 1 becomes transport socket 1 and slot 2
    // becomes transport socket 2, behind the listening one at index 0.
    Accept(0, 1);
    Poll();
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_CONNECTING);
    Accept(0, 2);
    // A connection accepted before the open report is held, and the hold ends with the report, so
    // the count is 1 here and 0 after the event below.
    EXPECT_EQ(m_Fake.sockets[2].held, 1);
    Poll();
    // Reaching the last member and reporting it take two polls: the first moves the status to
    // ESTABLISHWAIT, the second raises the event and moves it to ESTABLISHED.
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHWAIT);
    Poll();
    ASSERT_EQ(g_Events.size(), 1u);
    EXPECT_EQ(g_Events[0].event, NURO_P2P_EVENT_OPEN);
    EXPECT_EQ(g_Events[0].result, 0);
    // The mask has one bit for each slot reached: 1 << 1 plus 1 << 2 is 0x6. The local slot 0 is
    // not part of it.
    EXPECT_EQ(g_Events[0].mask, 0x6u);
    EXPECT_TRUE(nuroP2pSocketIsEqual(&g_Events[0].socket, &socket));
    EXPECT_EQ(m_Fake.sockets[2].held, 0);
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&socket, 0x6));
    // For a stream an empty mask is not established, and neither is 0x7, because it names the
    // local slot 0, to which there is no connection.
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x0));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x7));

    // A send reaches both members; an accepted stranger is refused at once.
    const char data[3] = {'a', 'b', 'c'};
    // The result is the payload's size, 3, and not the sum over the two members it was sent to.
    EXPECT_EQ(nuroP2pSend(&socket, data, 3), 3);
    EXPECT_EQ(m_Fake.sockets[1].stored.size(), 1u);
    EXPECT_EQ(m_Fake.sockets[2].stored.size(), 1u);
    // Slot 3 is not among the valid slots 0x7, so its connection is closed within the accept
    // event, without waiting for a poll.
    Accept(0, 3);
    EXPECT_FALSE(m_Fake.sockets[3].open);
}

// The other side of the star: a member has one transport socket, the connection to the owner, and
// no listening one. Masks that name other members are cut down to the owner's bit.
TEST_F(P2pTest, StarMemberConnectsToTheOwnerOnlyAndSendsToItAlone)
{
    m_Fake.validSlots = 0x7;
    m_Fake.localSlot = 1;
    Start();
    const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    ASSERT_EQ(m_Fake.sockets.size(), 1u);
    EXPECT_EQ(m_Fake.sockets[0].param.address.words[2], Station(0).words[2]);
    EXPECT_EQ(m_Fake.sockets[0].extra, 0x2u);
    Raise(NURO_NET_EV_OPEN, 0, Net(0));
    Poll(2);
    ASSERT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
    EXPECT_EQ(g_Events.back().mask, 0x1u);
    EXPECT_EQ(m_Fake.sockets.size(), 1u);
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&socket, 0x1));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x5));

    const char data[2] = {'x', 'y'};
    // Slot 1 is the sender itself and slot 2 has no connection to it, so nothing is left of the
    // mask and the send fails with NO_SLOT. With the owner's bit added below, the same unreachable
    // bit is simply ignored.
    EXPECT_EQ(nuroP2pSendTo(&socket, data, 2, 0x2 | 0x4), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_NO_SLOT);
    EXPECT_EQ(nuroP2pSendTo(&socket, data, 2, 0x1 | 0x4), 2);
    EXPECT_EQ(m_Fake.sockets[0].stored.size(), 1u);
    // A store leaves the data unflushed with the transport until the flush; a send does both in
    // one call.
    EXPECT_EQ(nuroP2pStore(&socket, data, 2), 2);
    EXPECT_FALSE(m_Fake.sockets[0].stored.back().flushed);
    EXPECT_EQ(nuroP2pFlush(&socket), 0);
    EXPECT_TRUE(m_Fake.sockets[0].stored.back().flushed);

    m_Fake.sockets[0].incoming.push_back({Bytes{9, 8}, 0});
    uint8_t buffer[8];
    uint32_t sender = 0;
    EXPECT_EQ(nuroP2pReceiveFrom(&socket, buffer, 8, &sender), 2);
    // The sender is given as a mask, so slot 0 reads as 0x1. Nothing waiting is a result of 0 and
    // not an error.
    EXPECT_EQ(sender, 0x1u);
    EXPECT_EQ(nuroP2pReceive(&socket, buffer, 8), 0);
}

TEST_F(P2pTest, StreamSendsNeedAnEstablishedMemberAndReceiveTriesLowSlotsFirst)
{
    m_Fake.validSlots = 0x7;
    Start();
    const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    Raise(NURO_NET_EV_OPEN, 0, Net(0));
    // With the local slot alone in the session there is nobody to wait for, so the socket is
    // established without a single member and the send has no receiver.
    m_Fake.validSlots = 0x1;
    Poll(2);
    ASSERT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
    const char data[1] = {1};
    EXPECT_EQ(nuroP2pSend(&socket, data, 1), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_NO_MEMBER);

    m_Fake.validSlots = 0x7;
    // Accepted in the order 2, 1 on purpose: transport socket 1 belongs to slot 2 and transport
    // socket 2 to slot 1. The receive that follows must go by slot number and not by the order of
    // connecting.
    Accept(0, 2);
    Accept(0, 1);
    m_Fake.sockets[1].incoming.push_back({Bytes{2}, 2});
    m_Fake.sockets[2].incoming.push_back({Bytes{1}, 1});
    uint8_t buffer[4];
    uint32_t sender = 0;
    EXPECT_EQ(nuroP2pReceiveFrom(&socket, buffer, 4, &sender), 1);
    EXPECT_EQ(sender, 0x2u);
    EXPECT_EQ(nuroP2pReceiveFrom(&socket, buffer, 4, &sender), 1);
    EXPECT_EQ(sender, 0x4u);
}

// Close and loss from each status, and the single release of the object.
TEST_F(P2pTest, EverySocketLifeEndsInOneReleaseWithTheRightEvents)
{
    // Names the point at which the application closes the socket; with kNoClose it never does, and
    // the refused open report has to end it.
    enum EClose { kNoClose, kConnecting, kEstablishWait, kEstablished, kLostWait, kLost };
    struct SCase {
        const char* name;
        EClose close;
        int32_t answer;
        Events events;
        int32_t firstResult;
    };
    // A socket closed before its open report gets OPEN with an error and no CLOSE, since the
    // application never had it open. After a good OPEN the life ends with CLOSE. A close during
    // LOSTWAIT takes the place of the LOST event.
    const SCase cases[] = {
        {"closed while connecting", kConnecting, 0, {NURO_P2P_EVENT_OPEN}, NURO_P2P_ERROR_CLOSED_BEFORE_OPEN},
        {"closed before the open report", kEstablishWait, 0, {NURO_P2P_EVENT_OPEN}, NURO_P2P_ERROR_CLOSED_BEFORE_OPEN},
        {"closed while established", kEstablished, 0, {NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_CLOSE}, 0},
        {"closed while the loss is closing", kLostWait, 0, {NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_CLOSE}, 0},
        {"session lost, then closed", kLost, 0, {NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_LOST, NURO_P2P_EVENT_CLOSE}, 0},
        {"open report refused", kNoClose, -1, {NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_CLOSE}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the sockets makes the transport numbers start from 0 again, so the marks for
        // closes already reported are reset with them; an old mark would otherwise count for the
        // new socket of the same number.
        m_Fake.sockets.clear();
        m_ClosedReported.assign(64, false);
        m_Fake.sessionValid = true;
        g_Events.clear();
        g_nEventAnswer = c.answer;
        if (_nuroP2pCtx() == nullptr) {
            Start();
        }
        const NuroP2pSocket socket = Open(kDatagram, NURO_P2P_TOPOLOGY_MESH);
        if (c.close != kConnecting) {
            Raise(NURO_NET_EV_OPEN, 0, Net(0));
            // One poll after the transport's open stops at ESTABLISHWAIT, a second one goes on to
            // ESTABLISHED with the event raised.
            Poll(c.close == kEstablishWait ? 1 : 2);
        }
        if (c.close == kLostWait || c.close == kLost) {
            // One poll without a valid session brings LOSTWAIT; the LOST status and its event
            // follow after further polls, once the transport socket is closed.
            m_Fake.sessionValid = false;
            _nuroP2pPoll();
            EXPECT_EQ(Status(socket), NURO_P2P_STATUS_LOSTWAIT);
            if (c.close == kLost) {
                Poll(4);
                ASSERT_EQ(Status(socket), NURO_P2P_STATUS_LOST);
                EXPECT_EQ(g_Events.back().result, NURO_P2P_ERROR_NO_SESSION);
            }
            m_Fake.sessionValid = true;
        }
        if (c.close != kNoClose) {
            ASSERT_EQ(nuroP2pClose(&socket), 0);
            // The first close ends the handle's use at once, although the object is released by
            // later polls, so a second close cannot start another release.
            EXPECT_EQ(nuroP2pClose(&socket), NURO_P2P_ERROR_NO_SOCKET);
        }
        Poll(4);
        EXPECT_EQ(EventKinds(), c.events);
        ASSERT_FALSE(g_Events.empty());
        EXPECT_EQ(g_Events[0].result, c.firstResult);
        EXPECT_EQ(pObject(socket), nullptr);
        EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
        EXPECT_FALSE(m_Fake.sockets[0].open);
    }
}

TEST_F(P2pTest, AFailedOpenReportsItsErrorOnceItsConnectionsAreClosed)
{
    m_Fake.validSlots = 0x3;
    m_Fake.localSlot = 1;
    Start();
    const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    Raise(NURO_NET_EV_OPEN, 0, Net(0));
    // One poll has already been saved up: the connection is open but not yet reported. The report
    // is checked against the members of the moment, so the missing owner turns it into a failure.
    m_Fake.validSlots = 0x2;  // the owner leaves before the report
    _nuroP2pPoll();
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHFAIL);
    // The failure is not reported yet, because its transport connection must be closed first. The
    // event then still carries the handle, and the object is gone after it.
    EXPECT_TRUE(g_Events.empty());
    Poll(3);
    EXPECT_EQ(EventKinds(), (Events{NURO_P2P_EVENT_OPEN}));
    EXPECT_EQ(g_Events[0].result, NURO_P2P_ERROR_NO_SOCKET);
    EXPECT_TRUE(nuroP2pSocketIsEqual(&g_Events[0].socket, &socket));
    EXPECT_EQ(pObject(socket), nullptr);
}

// The owner's console goes away: the member's connection is reported lost.
TEST_F(P2pTest, AStarMemberWhoseOwnerIsLostGetsEventEightThenEventTwoAfterTheClose)
{
    m_Fake.validSlots = 0x3;
    m_Fake.localSlot = 1;
    Start();
    const NuroP2pSocket socket = Open(kStream, NURO_P2P_TOPOLOGY_STAR);
    Raise(NURO_NET_EV_OPEN, 0, Net(0));
    Poll(2);
    ASSERT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
    // The transport's loss code stays inside the layer; the application sees NO_SOCKET as the
    // result of the LOST event.
    Raise(NURO_NET_EV_LOST, static_cast<int32_t>(0x80281003u), Net(0));
    Poll(3);
    EXPECT_EQ(EventKinds(), (Events{NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_LOST}));
    EXPECT_EQ(g_Events.back().result, NURO_P2P_ERROR_NO_SOCKET);
    EXPECT_FALSE(m_Fake.sockets[0].open);
    // The socket waits for the application; sends fail meanwhile.
    Poll(5);
    // LOST does not end by itself: five more polls change nothing. The application's close is what
    // leads to the CLOSE event and the release.
    EXPECT_EQ(Status(socket), NURO_P2P_STATUS_LOST);
    const char data[1] = {0};
    EXPECT_EQ(nuroP2pSend(&socket, data, 1), -1);
    ASSERT_EQ(nuroP2pClose(&socket), 0);
    Poll(2);
    EXPECT_EQ(EventKinds(), (Events{NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_LOST, NURO_P2P_EVENT_CLOSE}));
    EXPECT_EQ(pObject(socket), nullptr);
}

// A connection whose open fails six times ends in ERROR; the member's hello makes it tried again.
TEST_F(P2pTest, MeshConnectRetriesEveryTwoSecondsUntilTheMembersHello)
{
    // From here on the fake holds the listening socket, the connection to slot 0 and one socket
    // for each attempt at slot 1, which makes 2 + attempts. Failed attempts stay in the list, so
    // the newest is always the last.
    const NuroP2pSocket socket = OpenMeshAtSlot2();
    // Slot 2 connects to slots 0 and 1, and holds both.
    ASSERT_EQ(m_Fake.sockets.size(), 3u);
    EXPECT_EQ(m_Fake.sockets[1].held, 1);
    Raise(NURO_NET_EV_OPEN, 0, Net(1));
    size_t attempts = 1;
    for (int failure = 0; failure < 6; ++failure) {
        Raise(NURO_NET_EV_OPEN, static_cast<int32_t>(0x80281001u), Net(m_Fake.sockets.size() - 1));
        // Each failure starts a wait of 2,000 ms: after 1,999 no new attempt is made, and one
        // millisecond more brings it.
        m_Fake.now += 1999;
        _nuroP2pPoll();
        EXPECT_EQ(m_Fake.sockets.size(), 2 + attempts);
        m_Fake.now += 1;
        _nuroP2pPoll();
        // The first connect and five retries make six attempts and eight transport sockets. The
        // sixth failure leads to no further attempt.
        if (failure < 5) {
            ++attempts;
        }
        EXPECT_EQ(m_Fake.sockets.size(), 2 + attempts) << failure;
    }
    // A connection in ERROR is not waited for: the socket opens with the member it reached.
    EXPECT_EQ(pObject(socket)->netStatus[1], NURO_P2P_NET_ERROR);
    Poll(2);
    ASSERT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
    EXPECT_EQ(g_Events.back().mask, 0x1u);
    // Five times the retry wait passes without a new socket, so ERROR is left by the hello and not
    // by time.
    m_Fake.now += 10000;
    Poll(2);
    EXPECT_EQ(m_Fake.sockets.size(), 2 + attempts);
    const int32_t slot = 1;
    m_Fake.sessionCallback(NURO_SESSION_EVENT_HELLO, 0, &slot);
    _nuroP2pPoll();
    ASSERT_EQ(m_Fake.sockets.size(), 3 + attempts);
    // This connection is made after the open report, so it is not held as those before the report
    // were.
    EXPECT_EQ(m_Fake.sockets.back().held, 0);
    // All bits of the mask must be connected: slot 0 is, slot 1 is still connecting, so 0x3 is
    // false until its open arrives.
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x3));
    Raise(NURO_NET_EV_OPEN, 0, Net(m_Fake.sockets.size() - 1));
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&socket, 0x3));
    EXPECT_EQ(g_OwnerSession, (Events{NURO_SESSION_EVENT_HELLO}));
}

// A hello forgets the member's failures even before they reach ERROR: the next poll tries it at once.
TEST_F(P2pTest, AMembersHelloClearsItsRetryWaitAndCount)
{
    const NuroP2pSocket socket = OpenMeshAtSlot2();
    // The opened sockets: slot 2's listening one, then the connections to slots 0 and 1.
    ASSERT_EQ(m_Fake.sockets.size(), 3u);
    Raise(NURO_NET_EV_OPEN, static_cast<int32_t>(0x80281001u), Net(2));
    _nuroP2pPoll();
    EXPECT_EQ(m_Fake.sockets.size(), 3u) << "the retry waits two seconds";
    ASSERT_EQ(pObject(socket)->retries[1].attempts, 1);
    const int32_t slot = 1;
    m_Fake.sessionCallback(NURO_SESSION_EVENT_HELLO, 0, &slot);
    // The session callback itself clears the count, before any poll. The clock has not moved since
    // the failure, so the fourth socket below comes from the cleared wait and not from its end.
    EXPECT_EQ(pObject(socket)->retries[1].attempts, 0);
    _nuroP2pPoll();
    EXPECT_EQ(m_Fake.sockets.size(), 4u);
}

// Local slot 1, members 0 and 2, time-out 0: who is waited for after the time-out.
TEST_F(P2pTest, MeshWaitsOnlyForTheOwnerAndFullForEveryone)
{
    struct SCase {
        uint32_t topology;
        int32_t owner;
        uint32_t status;
        int32_t error;
    };
    // Slot 0 gets connected and slot 2 never does. A mesh is content when the owner is slot 0 and
    // fails when it is slot 2; a full topology misses slot 2 whoever the owner is.
    const SCase cases[] = {
        {NURO_P2P_TOPOLOGY_MESH, 0, NURO_P2P_STATUS_ESTABLISHED, 0},
        {NURO_P2P_TOPOLOGY_MESH, 2, NURO_P2P_STATUS_NONE, NURO_P2P_ERROR_NOT_CONNECTED},
        {NURO_P2P_TOPOLOGY_FULL, 0, NURO_P2P_STATUS_NONE, NURO_P2P_ERROR_NOT_CONNECTED},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.topology << " owner " << c.owner);
        m_Fake.sockets.clear();
        m_ClosedReported.assign(64, false);
        g_Events.clear();
        m_Fake.validSlots = 0x7;
        m_Fake.localSlot = 1;
        m_Fake.ownerSlot = c.owner;
        if (_nuroP2pCtx() == nullptr) {
            Start();
        }
        const NuroP2pSocket socket = Open(kStream, c.topology, 0);
        Raise(NURO_NET_EV_OPEN, 0, Net(0));
        _nuroP2pPoll();
        // The listening socket and the connection to slot 0: this side connects to the lower slot,
        // while the higher slot 2 is expected to connect here.
        ASSERT_EQ(m_Fake.sockets.size(), 2u);
        EXPECT_EQ(m_Fake.sockets[1].param.address.words[2], Station(0).words[2]);
        Raise(NURO_NET_EV_OPEN, 0, Net(1));
        // The time-out is 0, so a single millisecond passes it. Without this step the socket would
        // go on waiting for slot 2.
        m_Fake.now += 1;
        // Enough polls for a failed open to close its connections, raise its event and be
        // released, after which its status reads NONE.
        Poll(4);
        EXPECT_EQ(Status(socket), c.status);
        ASSERT_FALSE(g_Events.empty());
        EXPECT_EQ(g_Events[0].result, c.error);
        if (c.error == 0) {
            EXPECT_EQ(g_Events[0].mask, 0x1u);
            ASSERT_EQ(nuroP2pClose(&socket), 0);
            Poll(3);
        }
        EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
    }
}

TEST_F(P2pTest, AFullSocketFailsWhenAConnectionIsLostAndAMeshOneReconnects)
{
    for (const uint32_t topology : {NURO_P2P_TOPOLOGY_FULL, NURO_P2P_TOPOLOGY_MESH}) {
        SCOPED_TRACE(topology);
        m_Fake.sockets.clear();
        m_ClosedReported.assign(64, false);
        g_Events.clear();
        m_Fake.validSlots = 0x3;
        m_Fake.localSlot = 1;
        if (_nuroP2pCtx() == nullptr) {
            Start();
        }
        const NuroP2pSocket socket = Open(kStream, topology, 0);
        Raise(NURO_NET_EV_OPEN, 0, Net(0));
        _nuroP2pPoll();
        Raise(NURO_NET_EV_OPEN, 0, Net(1));
        Poll(2);
        ASSERT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
        // Transport socket 1 is the connection to slot 0. The same loss ends a full socket with
        // FULL_LOST, while a mesh one stays established and connects again after the 2,000 ms
        // wait.
        Raise(NURO_NET_EV_LOST, static_cast<int32_t>(0x80281003u), Net(1));
        Poll(3);
        if (topology == NURO_P2P_TOPOLOGY_FULL) {
            EXPECT_EQ(EventKinds(), (Events{NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_LOST}));
            EXPECT_EQ(g_Events.back().result, NURO_P2P_ERROR_FULL_LOST);
        } else {
            EXPECT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
            m_Fake.now += 2000;
            _nuroP2pPoll();
            EXPECT_EQ(m_Fake.sockets.size(), 3u);
            EXPECT_EQ(m_Fake.sockets[2].held, 0);
        }
        nuroP2pClose(&socket);
        Poll(3);
        EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
    }
}

// The routing header's bytes for the three mask widths, and a peer's headers that are dropped.
TEST(P2pRoutingHeader, WritesMasksAtTheSlotCountsWidthAndRefusesHeadersThatDoNotFit)
{
    struct SWrite {
        int32_t slots;
        uint32_t sender;
        uint32_t destination;
        Bytes bytes;
    };
    // One leading byte and two masks give lengths of 3, 5 and 9 for 2, 12 and 20 slots. A sender
    // of 0 leaves its mask out, which makes the last header 2 bytes long.
    const SWrite writes[] = {
        {2, 0x2, 0x1, {0xC2, 0x02, 0x01}},
        {12, 0x800, 0x001, {0xC4, 0x08, 0x00, 0x00, 0x01}},
        {20, 0x80000, 0x1, {0xC8, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {4, 0, 0x4, {0x41, 0x04}},
    };
    for (const SWrite& w : writes) {
        uint8_t out[NURO_P2P_HEADER_MAX] = {};
        const uint32_t length = _nuroP2pWriteRoutingHeader(out, w.slots, w.sender, w.destination);
        EXPECT_EQ(Bytes(out, out + length), w.bytes) << w.slots;
        NuroP2pRoutingHeader header{};
        ASSERT_TRUE(_nuroP2pReadRoutingHeader(out, length, w.slots, &header));
        EXPECT_EQ(header.sender, w.sender);
        EXPECT_EQ(header.destination, w.destination);
        EXPECT_EQ(header.length, length);
    }
    const struct {
        const char* why;
        Bytes bytes;
    } dropped[] = {
        {"sender of two bits", {0xC2, 0x03, 0x01}},
        {"sender beyond the slots", {0xC2, 0x10, 0x01}},
        {"empty sender", {0xC2, 0x00, 0x01}},
        {"destination beyond the slots", {0xC2, 0x02, 0x11}},
        {"width of a larger session", {0xC4, 0x00, 0x02, 0x00, 0x01}},
        {"length bits not matching the masks", {0xC3, 0x02, 0x01, 0x00}},
        {"header longer than the datagram", {0xC2, 0x02}},
        {"nothing", {}},
    };
    for (const auto& d : dropped) {
        NuroP2pRoutingHeader header{};
        // All of these are read for four slots, so bits 0 to 3 are valid and 0x10 is the first
        // beyond them. The last entry has length 0 and its data pointer may be null, so the length
        // must be tested before the first byte is read.
        EXPECT_FALSE(_nuroP2pReadRoutingHeader(d.bytes.data(), static_cast<uint32_t>(d.bytes.size()), 4, &header))
            << d.why;
    }
}

// Opens datagram sockets up to ESTABLISHED. Its helpers work on the transport socket opened last,
// so opening another socket also changes what Stored and Arrive refer to.
class P2pDatagramTest : public CP2pTest {
protected:
    NuroP2pSocket OpenEstablished(uint32_t topology, uint32_t sendSize = 1024)
    {
        // Started once for each test, so a test can open several sockets in turn, and with changed
        // slots in the fake play the sender, the owner and the member.
        if (_nuroP2pCtx() == nullptr) {
            Start();
        }
        const NuroP2pSocket socket = Open(kDatagram, topology, 0, sendSize);
        Raise(NURO_NET_EV_OPEN, 0, Net(m_Fake.sockets.size() - 1));
        Poll(2);
        EXPECT_EQ(Status(socket), NURO_P2P_STATUS_ESTABLISHED);
        return socket;
    }
    std::vector<SStored>& Stored() { return m_Fake.sockets.back().stored; }
    void Arrive(const Bytes& bytes, int32_t fromSlot) { m_Fake.sockets.back().incoming.push_back({bytes, fromSlot}); }
};

TEST_F(P2pDatagramTest, OpenRaisesTheTransportSizesByTheHeader)
{
    m_Fake.slotNum = 2;
    OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    // 1,024 plus 9, the longest header, although two slots need no more than 3 bytes.
    EXPECT_EQ(m_Fake.sockets[0].param.sendSize, 1033u);
    EXPECT_EQ(m_Fake.sockets[0].param.receiveSize, 4105u);
    EXPECT_EQ(m_Fake.sockets[0].extra, 0x1u);
    EXPECT_EQ(g_Events[0].mask, 0x2u);
}

TEST_F(P2pDatagramTest, ASendFromSlotOneToSlotZeroCarriesBothMasks)
{
    m_Fake.slotNum = 2;
    m_Fake.localSlot = 1;
    const NuroP2pSocket socket = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    const uint8_t data[2] = {0xAA, 0xBB};
    // The result counts the payload's 2 bytes; the 3 header bytes in front of them are not
    // reported to the caller.
    EXPECT_EQ(nuroP2pSend(&socket, data, 2), 2);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].bytes, (Bytes{0xC2, 0x02, 0x01, 0xAA, 0xBB}));
    EXPECT_EQ(Stored()[0].slot, 0);
    EXPECT_TRUE(Stored()[0].flushed);
}

// Mesh, local slot 2, owner 0, slot 1 not reached directly: the owner passes the datagram on.
TEST_F(P2pDatagramTest, TheOwnerRelaysToAMemberTheSenderCannotReach)
{
    m_Fake.validSlots = 0x7;
    m_Fake.localSlot = 2;
    m_Fake.directSlots = 0x1;
    const NuroP2pSocket sender = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    const uint8_t data[3] = {1, 2, 3};
    // Slots 0 and 1 are both named, but one datagram leaves, to slot 0. Its destination mask keeps
    // 0x03, which tells the owner to pass it on to slot 1.
    EXPECT_EQ(nuroP2pSendTo(&sender, data, 3, 0x3), 3);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].slot, 0);
    EXPECT_EQ(Stored()[0].bytes, (Bytes{0xC2, 0x04, 0x03, 1, 2, 3}));
    // Copied, because Stored will refer to the next socket as soon as that is opened.
    const Bytes toOwner = Stored()[0].bytes;
    // Chat is never relayed: only the owner gets it.
    EXPECT_EQ(nuroP2pSendChat(&sender, data, 3, 0x3), 3);
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[1].slot, 0);
    EXPECT_EQ(Stored()[1].bytes, (Bytes{1, 2, 3}));
    nuroP2pClose(&sender);
    Poll(3);

    // At the owner: delivered, and passed to slot 1 with destination 0x02 and sender 0x04.
    m_Fake.localSlot = 0;
    m_Fake.directSlots = 0xFFFFFFFFu;
    const NuroP2pSocket owner = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    Arrive(toOwner, 2);
    uint8_t buffer[16];
    uint32_t from = 0;
    EXPECT_EQ(nuroP2pReceiveFrom(&owner, buffer, 16, &from), 3);
    EXPECT_EQ(from, 0x4u);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].slot, 1);
    // The owner takes its own bit out of the destination, 0x03 to 0x02, so the next receiver has
    // nobody to pass it to. The sender mask stays 0x04.
    EXPECT_EQ(Stored()[0].bytes, (Bytes{0xC2, 0x04, 0x02, 1, 2, 3}));
    const Bytes toMember = Stored()[0].bytes;
    nuroP2pClose(&owner);
    Poll(3);

    // At slot 1: the first sender is reported.
    m_Fake.localSlot = 1;
    const NuroP2pSocket member = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    Arrive(toMember, 0);
    // The datagram comes from slot 0 by the transport, yet the sender read from the header, slot
    // 2, is what the receive reports.
    EXPECT_EQ(nuroP2pReceiveFrom(&member, buffer, 16, &from), 3);
    EXPECT_EQ(from, 0x4u);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(P2pDatagramTest, TheOwnerNeverRelaysBackToTheSenderOrToItselfAndDropsBadHeaders)
{
    m_Fake.validSlots = 0x7;
    const NuroP2pSocket owner = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    // A destination naming the sender and the owner: delivered once, passed on to nobody.
    Arrive({0xC2, 0x04, 0x05, 7}, 2);
    // Without a sender mask the source is the sender.
    Arrive({0x41, 0x05, 8}, 2);
    // A forged sender of two bits, a destination beyond the slots.
    Arrive({0xC2, 0x06, 0x03, 9}, 2);
    Arrive({0xC2, 0x04, 0x13, 9}, 2);
    uint8_t buffer[8];
    uint32_t from = 0;
    EXPECT_EQ(nuroP2pReceiveFrom(&owner, buffer, 8, &from), 1);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(nuroP2pReceiveFrom(&owner, buffer, 8, &from), 1);
    EXPECT_EQ(buffer[0], 8);
    EXPECT_EQ(from, 0x4u);
    // This call takes both bad datagrams from the queue and answers 0, as for an empty one: a bad
    // header is counted and never becomes an error of the receive.
    EXPECT_EQ(nuroP2pReceiveFrom(&owner, buffer, 8, &from), 0);
    // The datagram with two sender bits named slot 1, a valid member, as a destination, so this
    // also shows that the header is checked before anything is relayed.
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(_nuroP2pCtx()->droppedDatagrams, 2u);
}

TEST_F(P2pDatagramTest, ASmallBufferLosesTheDatagramAndTheOwnerDoesNotPassItOn)
{
    m_Fake.validSlots = 0x7;
    const NuroP2pSocket owner = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    Arrive({0xC2, 0x04, 0x03, 1, 2, 3, 4}, 2);
    uint8_t buffer[2];
    // The destination 0x03 would have the owner relay to slot 1, but the 4 payload bytes do not
    // fit into 2 and the datagram is consumed. The second receive finds nothing left.
    EXPECT_EQ(nuroP2pReceive(&owner, buffer, 2), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_BUFFER);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(nuroP2pReceive(&owner, buffer, 2), 0);
}

TEST_F(P2pDatagramTest, StoresRefuseOversizedPayloadsAndStoreNothingForUnreachableMembers)
{
    m_Fake.validSlots = 0x7;
    m_Fake.localSlot = 1;
    const NuroP2pSocket socket = OpenEstablished(NURO_P2P_TOPOLOGY_STAR, 16);
    const Bytes big(17, 0x55);
    // The limit is the 16 bytes asked for at the open and not the transport's size with the header
    // added, so 17 is refused and 16 is stored.
    EXPECT_EQ(nuroP2pStoreTo(&socket, big.data(), 17, 0x1), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_P2P_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroP2pSendChat(&socket, big.data(), 17, 0x1), -1);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(nuroP2pStoreTo(&socket, big.data(), 16, 0x1), 16);
    EXPECT_EQ(Stored().size(), 1u);
    // A star member reaches only the owner: the other member is cut from the mask.
    EXPECT_EQ(nuroP2pStoreTo(&socket, big.data(), 5, 0x4), 5);
    // Of the 0x5 the owner's bit remains and one datagram is stored. The 0x4 before it and the
    // empty chat mask below also answer 5 but store nothing, unlike a stream, where a mask without
    // a reachable slot gives an error.
    EXPECT_EQ(nuroP2pStoreTo(&socket, big.data(), 5, 0x5), 5);
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[1].slot, 0);
    EXPECT_EQ(nuroP2pSendChat(&socket, big.data(), 5, 0), 5);
    EXPECT_EQ(Stored().size(), 2u);
    // The established test: a member's mask must be the owner's.
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&socket, 0x1));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x4));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&socket, 0x0));
}

TEST_F(P2pDatagramTest, AStarOwnerIsEstablishedWithAnEmptyMaskAndAMeshSocketIsNot)
{
    m_Fake.validSlots = 0x3;
    const NuroP2pSocket star = OpenEstablished(NURO_P2P_TOPOLOGY_STAR);
    const NuroP2pSocket mesh = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    // The star's local slot 0 is the owner, which counts as established without any member named.
    // A mesh socket has to be asked about someone, and slot 2 is not in the session 0x3.
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&star, 0));
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&star, 0x2));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&star, 0x4));
    EXPECT_FALSE(nuroP2pSocketIsEstablished(&mesh, 0));
    EXPECT_TRUE(nuroP2pSocketIsEstablished(&mesh, 0x2));
}

TEST_F(P2pDatagramTest, TransportEventsBecomeTheApplicationsWithTheMembersBit)
{
    m_Fake.validSlots = 0x3;
    const NuroP2pSocket socket = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    g_Events.clear();
    const NuroNetSocket net = Net(0);
    Raise(NURO_NET_EV_SENDING, 0, net, 1);
    Raise(NURO_NET_EV_RECEIVED, 0, net, 1, 1);
    Raise(NURO_NET_EV_RECEIVED, 0, net, 1, NURO_P2P_KIND_CHAT);
    Raise(NURO_NET_EV_RECEIVED, 0, net);  // from no member and word 1 zero: nothing
    // The idle event is raised for slot 1, but it concerns the whole socket, so its mask is 0
    // below.
    Raise(NURO_NET_EV_IDLE, 0, net, 1);
    Raise(NURO_NET_EV_RECEIVE_TIMEOUT, 3, net);
    EXPECT_EQ(EventKinds(), (Events{NURO_P2P_EVENT_SENT, NURO_P2P_EVENT_RECEIVED, NURO_P2P_EVENT_CHAT_RECEIVED,
                                    NURO_P2P_EVENT_IDLE, NURO_P2P_EVENT_TIMEOUT}));
    EXPECT_EQ(g_Events[1].mask, 0x2u);
    EXPECT_EQ(g_Events[3].mask, 0u);
    EXPECT_EQ(g_Events[4].result, 3);
    EXPECT_TRUE(g_OwnerNet.empty());

    // Chat arrives without a header and reports its sender.
    Arrive({'h', 'i'}, 1);
    char buffer[8];
    uint32_t from = 0;
    // With no header to read, the sender comes from the transport's source address: slot 1 gives
    // 0x2.
    EXPECT_EQ(nuroP2pReceiveChat(&socket, buffer, 8, &from), 2);
    EXPECT_EQ(from, 0x2u);
}

// A transport that offers multicast: one datagram to the address of the members' mask, no header.
TEST_F(P2pDatagramTest, WithMulticastAStoreGoesToTheMasksAddressAndAReceiveNamesTheSendersSlot)
{
    m_Fake.multicast = true;
    m_Fake.validSlots = 0x7;
    const NuroP2pSocket socket = OpenEstablished(NURO_P2P_TOPOLOGY_MESH);
    // Multicast needs no routing header, so there is no buffer to build one in and the transport's
    // size stays at the 1,024 asked for.
    EXPECT_EQ(pObject(socket)->datagramBuffer, nullptr);
    EXPECT_EQ(m_Fake.sockets[0].param.sendSize, 1024u);
    const uint8_t data[2] = {4, 5};
    // The bit 0x10 names no valid slot and is cut, which leaves 0x6 as the address word. One
    // datagram serves both members.
    EXPECT_EQ(nuroP2pSendTo(&socket, data, 2, 0x6 | 0x10), 2);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].word1, 0x6u);
    EXPECT_EQ(Stored()[0].bytes, (Bytes{4, 5}));
    m_Fake.validSlots = 0x1;
    // Both members have left, so nothing is stored, and the call still answers the payload's size.
    EXPECT_EQ(nuroP2pSendTo(&socket, data, 2, 0x6), 2);
    EXPECT_EQ(Stored().size(), 1u);
    m_Fake.validSlots = 0x7;
    Arrive({9}, -1);
    Arrive({7}, 2);
    uint8_t buffer[4];
    uint32_t from = 0;
    // The first datagram comes from no member's slot and is passed over within the same call, so
    // the caller gets the byte 7 from slot 2.
    EXPECT_EQ(nuroP2pReceiveFrom(&socket, buffer, 4, &from), 1);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(from, 0x4u);
}

}  // namespace nuro_p2p_test
