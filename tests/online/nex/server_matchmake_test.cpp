// The game-server stand-in's gatherings: made, auto-matched (oldest fitting gathering, else a new
// one), joined and refused (closed, full, already in, gone), left with and without host migration,
// browsed by criteria with and without the vacant-only filter; the owner alone manages it; the
// session key goes only to participants; a console whose link ends leaves its gatherings. The wire
// bodies refuse what does not fit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gameserver/gameserver_matchmake.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_session.h"
#include "platform/gameserver/gameserver_title.h"

namespace server_matchmake_test {

using namespace plat::gameserver;

// Made to fit Criteria() below: mode 7, system type 2 and attribute 0 at 3, inside the range 1 to
// 5. Tests break the fit by changing one value, such as mode 8 or attribute 9.
SMatchOffer Offer(uint16_t max, uint32_t mode = 7, uint32_t flags = 0)
{
    SMatchOffer offer;
    offer.uiGameMode = mode;
    offer.uiAttributeMask = 0x01;
    offer.auiAttributes[0] = 3;
    offer.uiMaxParticipants = max;
    offer.uiSystemType = 2;
    offer.uiFlags = flags;
    // Lets others join a gathering from Create straight away, with no OP_MATCH_OPEN_PARTICIPATION
    // first.
    offer.bOpenParticipation = true;
    offer.strDescription = "AutoMatch";
    return offer;
}

// The counterpart of Offer(). With vacant left false, full gatherings match too.
SMatchCriteria Criteria(uint32_t mode = 7, bool vacant = false)
{
    SMatchCriteria criteria;
    criteria.uiGameMode = mode;
    criteria.uiSystemType = 2;
    // Attribute 0 is compared as a range: Offer()'s 3 lies within 1 to 5, while the 9 used in the
    // browse test does not.
    criteria.auiAttributeKind[0] = kMatchAttributeRange;
    criteria.auiAttributeMin[0] = 1;
    criteria.auiAttributeMax[0] = 5;
    criteria.bVacantOnly = vacant;
    return criteria;
}

// Drives the gatherings directly, without sessions or frames. The principal is a plain argument,
// so one test can act as many consoles in turn.
struct Server {
    CGameServerGatherings gatherings;

    // For gatherings that must succeed. It uses EXPECT, not ASSERT, because gtest's ASSERT macros
    // return without a value and so do not compile in a function that returns one.
    uint32_t Create(uint32_t principal, const SMatchOffer& offer)
    {
        SMatchRequest request;
        request.uiOp = OP_MATCH_CREATE;
        request.offer = offer;
        SMatchReply reply;
        EXPECT_EQ(gatherings.uiHandle(principal, request, &reply), STATUS_OK);
        EXPECT_EQ(reply.sessionKey.size(), kMatchSessionKeySize);
        return reply.uiGatheringId;
    }
    // Sends an operation that needs no more than a gathering id, and returns the status unchecked
    // so that refusals can be tested. Callers that want no reply leave the pointer out and a local
    // one takes it.
    uint32_t On(uint32_t principal, uint16_t op, uint32_t id, SMatchReply* reply = nullptr)
    {
        SMatchRequest request;
        request.uiOp = op;
        request.uiGatheringId = id;
        SMatchReply ignored;
        return gatherings.uiHandle(principal, request, reply != nullptr ? reply : &ignored);
    }
    // max belongs to the offer and so matters only if a new gathering is made. Auto(3, 2) below
    // ends up in a gathering of 4 places. The id list takes part only when useIds is set.
    SMatchReply Auto(uint32_t principal, uint16_t max, std::vector<uint32_t> ids = {}, bool useIds = false)
    {
        SMatchRequest request;
        request.uiOp = OP_MATCH_AUTO;
        request.criteria = Criteria();
        request.bUseIdList = useIds;
        request.idList = std::move(ids);
        request.offer = Offer(max);
        SMatchReply reply;
        EXPECT_EQ(gatherings.uiHandle(principal, request, &reply), STATUS_OK);
        return reply;
    }
    // Asks as console 1, which needs no place in the gatherings it sees. offset and size cut a
    // window out of the matches.
    std::vector<SMatchGathering> Browse(const SMatchCriteria& criteria, uint32_t offset = 0, uint32_t size = 100)
    {
        SMatchRequest request;
        request.uiOp = OP_MATCH_BROWSE;
        request.criteria = criteria;
        request.uiOffset = offset;
        request.uiSize = size;
        SMatchReply reply;
        EXPECT_EQ(gatherings.uiHandle(1, request, &reply), STATUS_OK);
        return reply.gatherings;
    }
};

TEST(ServerMatchmake, AutoMatchJoinsTheOldestFittingGatheringElseMakesOne)
{
    Server server;
    // Console 1 auto-matches into nothing: it owns a new gathering (opened by its owner later).
    const SMatchReply first = server.Auto(1, 2);
    EXPECT_EQ(first.gathering.uiOwnerId, 1u);
    EXPECT_EQ(first.gathering.uiParticipants, 1u);
    EXPECT_EQ(server.On(1, OP_MATCH_OPEN_PARTICIPATION, first.uiGatheringId), STATUS_OK);
    // A younger fitting gathering does not come first.
    const uint32_t younger = server.Create(5, Offer(4));
    // Console 2 joins the first, with its session key; console 3 finds it full and takes the younger.
    const SMatchReply second = server.Auto(2, 2);
    EXPECT_EQ(second.uiGatheringId, first.uiGatheringId);
    EXPECT_EQ(second.gathering.uiOwnerId, 1u);
    // Two of two places are now taken, which is why console 3 is sent on to the next gathering.
    EXPECT_EQ(second.gathering.uiParticipants, 2u);
    EXPECT_EQ(second.sessionKey, first.sessionKey);
    EXPECT_EQ(server.Auto(3, 2).uiGatheringId, younger);
    // With a gathering-id list only the listed ones count, in the list's order.
    const uint32_t other = server.Create(6, Offer(4, 9));
    // 99 names no gathering and is passed over without an error. other is taken although its mode
    // 9 does not fit the criteria's mode 7, and although younger is older and has room: with a
    // list, its order decides.
    EXPECT_EQ(server.Auto(4, 2, {99, other, younger}, true).uiGatheringId, other);
    // Nothing in the list takes it: a new gathering of its own.
    const SMatchReply fresh = server.Auto(7, 2, {first.uiGatheringId}, true);
    // younger and other still have room here, but they are not in the list. The one listed
    // gathering is full, so console 7 becomes owner of its own.
    EXPECT_EQ(fresh.gathering.uiOwnerId, 7u);
    EXPECT_NE(fresh.sessionKey, first.sessionKey);
}

TEST(ServerMatchmake, JoinRefusalsAndWhoMayManageTheGathering)
{
    Server server;
    const uint32_t id = server.Create(1, Offer(2));
    SMatchReply reply;
    // The rows run in order on one gathering of two places, and later rows rest on earlier ones.
    // The owner closes it, console 2 is refused, the owner opens it again, console 2 gets in, and
    // only then is it full for console 3. Moving a row changes the expected statuses.
    const struct {
        uint32_t principal;
        uint16_t op;
        uint32_t id;
        uint32_t status;
    } cases[] = {
        {1, OP_MATCH_JOIN, id, STATUS_ALREADY},
        {2, OP_MATCH_JOIN, 99, STATUS_NOT_FOUND},
        {2, OP_MATCH_CLOSE_PARTICIPATION, id, STATUS_DENIED},
        {1, OP_MATCH_CLOSE_PARTICIPATION, id, STATUS_OK},
        {2, OP_MATCH_JOIN, id, STATUS_CLOSED},
        {1, OP_MATCH_OPEN_PARTICIPATION, id, STATUS_OK},
        {2, OP_MATCH_JOIN, id, STATUS_OK},
        {3, OP_MATCH_JOIN, id, STATUS_FULL},
        {3, OP_MATCH_SESSION_URLS, id, STATUS_DENIED},
        {2, OP_MATCH_UNREGISTER, id, STATUS_DENIED},
        {2, OP_MATCH_UPDATE_BUFFER, id, STATUS_DENIED},
        {3, OP_MATCH_END_PARTICIPATION, id, STATUS_NOT_FOUND},
        {0, OP_MATCH_JOIN, id, STATUS_NO_LOGIN},
    };
    // An outsider gets different answers by operation: asking for the stations is STATUS_DENIED,
    // while ending a participation it does not have is STATUS_NOT_FOUND, though the gathering
    // exists.
    for (const auto& c : cases) {
        EXPECT_EQ(server.On(c.principal, c.op, c.id, &reply), c.status) << c.principal << " op " << c.op;
    }
    // The stations: the owner's first.
    ASSERT_EQ(server.On(2, OP_MATCH_SESSION_URLS, id, &reply), STATUS_OK);
    // Stations are given as principal ids. Console 3, refused above, is not among them.
    EXPECT_EQ(reply.stations, (std::vector<uint32_t>{1, 2}));
    // A maximum of 0 is no gathering.
    SMatchRequest bad;
    // Goes to uiHandle directly because Server::Create expects success. Console 1 counts as logged
    // in, so only the maximum is at fault.
    bad.uiOp = OP_MATCH_CREATE;
    bad.offer = Offer(0);
    EXPECT_EQ(server.gatherings.uiHandle(1, bad, &reply), STATUS_BAD_PARAM);
}

TEST(ServerMatchmake, TheOwnerLeavingEndsTheGatheringUnlessHostMigrationIsSet)
{
    Server server;
    const uint32_t plain = server.Create(1, Offer(4));
    // The same owner holds two gatherings at once. kMatchFlagExtra rides along to show that a
    // change of owner leaves the other flags as they were.
    const uint32_t migrating = server.Create(1, Offer(4, 7, kMatchFlagHostMigration | kMatchFlagExtra));
    // Both gatherings get the same steps, so the flag alone makes the difference. Console 2 joins
    // before console 3, and that order decides who takes over.
    for (const uint32_t id : {plain, migrating}) {
        ASSERT_EQ(server.On(2, OP_MATCH_JOIN, id), STATUS_OK);
        ASSERT_EQ(server.On(3, OP_MATCH_JOIN, id), STATUS_OK);
        ASSERT_EQ(server.On(1, OP_MATCH_END_PARTICIPATION, id), STATUS_OK);
    }
    // The status is STATUS_NOT_FOUND, not STATUS_CLOSED: without migration the gathering is gone
    // for the participants left in it too.
    EXPECT_EQ(server.On(2, OP_MATCH_JOIN, plain), STATUS_NOT_FOUND);
    const std::vector<SMatchGathering> listed = server.Browse(Criteria());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].uiGatheringId, migrating);
    // Of the two left, console 2 has been in longest and is the new owner.
    EXPECT_EQ(listed[0].uiOwnerId, 2u);
    EXPECT_EQ(listed[0].uiFlags, kMatchFlagHostMigration | kMatchFlagExtra);
    // The last participants leave: the gathering ends.
    EXPECT_EQ(server.On(2, OP_MATCH_END_PARTICIPATION, migrating), STATUS_OK);
    // Console 3 names no gathering here; LeaveAll finds those it is in. It was the last one
    // inside, and host migration does not keep an empty gathering alive.
    server.gatherings.LeaveAll(3);
    EXPECT_EQ(server.gatherings.uiCount(), 0u);
}

TEST(ServerMatchmake, AnOwnerChangeIsToldToThoseLeftAndOnlyTheOwnerNamesItselfTheSessionHost)
{
    Server server;
    const uint32_t plain = server.Create(1, Offer(4));
    const uint32_t migrating = server.Create(1, Offer(4, 7, kMatchFlagHostMigration));
    for (const uint32_t id : {plain, migrating}) {
        ASSERT_EQ(server.On(2, OP_MATCH_JOIN, id), STATUS_OK);
        ASSERT_EQ(server.On(3, OP_MATCH_JOIN, id), STATUS_OK);
    }
    // TakeNotices also empties the queue, so each of these checks sees only what has happened
    // since the one before.
    EXPECT_TRUE(server.gatherings.TakeNotices().empty()) << "joins tell nothing";
    ASSERT_EQ(server.On(3, OP_MATCH_END_PARTICIPATION, migrating), STATUS_OK);
    EXPECT_TRUE(server.gatherings.TakeNotices().empty()) << "a participant that is not the owner leaves";
    ASSERT_EQ(server.On(1, OP_MATCH_END_PARTICIPATION, plain), STATUS_OK);
    EXPECT_TRUE(server.gatherings.TakeNotices().empty()) << "without host migration the gathering ends";
    // Console 3 has left and console 4 comes in after console 2, so the order by age is now 1, 2,
    // 4 when the owner goes.
    ASSERT_EQ(server.On(4, OP_MATCH_JOIN, migrating), STATUS_OK);
    ASSERT_EQ(server.On(1, OP_MATCH_END_PARTICIPATION, migrating), STATUS_OK);
    const std::vector<CGameServerGatherings::SNotice> notices = server.gatherings.TakeNotices();
    // One notice for each participant left, the new owner included. Console 1 caused the change
    // but is out, so it gets none.
    ASSERT_EQ(notices.size(), 2u);
    for (size_t i = 0; i < notices.size(); ++i) {
        // Notices follow the order of joining. Both carry the gathering in uiParam1 and the new
        // owner in uiParam2, so console 2 reads its own id there.
        EXPECT_EQ(notices[i].uiPrincipalId, i == 0 ? 2u : 4u);
        EXPECT_EQ(notices[i].uiType, 4000u);
        EXPECT_EQ(notices[i].uiParam1, migrating);
        EXPECT_EQ(notices[i].uiParam2, 2u) << "the oldest participant left";
    }
    EXPECT_TRUE(server.gatherings.TakeNotices().empty()) << "taken once";

    // Being a participant is not enough: console 4 is inside and still refused, and console 1 lost
    // the right when it left.
    EXPECT_EQ(server.On(4, OP_MATCH_UPDATE_SESSION_HOST, migrating), STATUS_DENIED);
    EXPECT_EQ(server.On(1, OP_MATCH_UPDATE_SESSION_HOST, migrating), STATUS_DENIED) << "it left";
    // Taking over the ownership does not set the session host. It stays 0, also after the two
    // refusals, until the new owner asks for it itself.
    EXPECT_EQ(server.gatherings.uiGetSessionHost(migrating), 0u);
    EXPECT_EQ(server.On(2, OP_MATCH_UPDATE_SESSION_HOST, migrating), STATUS_OK);
    EXPECT_EQ(server.gatherings.uiGetSessionHost(migrating), 2u);
    // An unknown gathering is reported as such, before any question of who owns it.
    EXPECT_EQ(server.On(2, OP_MATCH_UPDATE_SESSION_HOST, 999), STATUS_NOT_FOUND);
}

TEST(ServerMatchmake, BrowseFiltersByCriteriaAndRoomAndCarriesTheBuffer)
{
    Server server;
    // The maker takes a place itself, so a maximum of 1 is full from the start.
    const uint32_t full = server.Create(1, Offer(1));
    const uint32_t roomy = server.Create(2, Offer(3));
    // This one misses the criteria by its mode and the next by attribute 0, which at 9 lies above
    // the range's 5. Neither may show up in a browse.
    server.Create(3, Offer(3, 8));
    SMatchOffer outside = Offer(3);
    outside.auiAttributes[0] = 9;
    server.Create(4, outside);
    SMatchRequest update;
    update.uiOp = OP_MATCH_UPDATE_BUFFER;
    // Sent as console 2, since only the owner may change the buffer. On() cannot be used because
    // it carries no buffer.
    update.uiGatheringId = roomy;
    update.buffer.assign(508, 0x5A);
    SMatchReply reply;
    ASSERT_EQ(server.gatherings.uiHandle(2, update, &reply), STATUS_OK);

    const std::vector<SMatchGathering> all = server.Browse(Criteria());
    // Checked with ASSERT because the lines below index into the result. Matches come oldest
    // first, and the full gathering is among them as long as vacancy is not asked for.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].uiGatheringId, full);
    EXPECT_EQ(all[1].uiGatheringId, roomy);
    EXPECT_EQ(all[1].applicationBuffer, update.buffer);
    EXPECT_EQ(all[1].uiMaxParticipants, 3u);
    const std::vector<SMatchGathering> vacant = server.Browse(Criteria(7, true));
    // The full one has 1 of 1 places taken and drops out; roomy has 1 of 3 and stays.
    ASSERT_EQ(vacant.size(), 1u);
    EXPECT_EQ(vacant[0].uiGatheringId, roomy);
    // The range of the matches.
    ASSERT_EQ(server.Browse(Criteria(), 1, 1).size(), 1u);
    // Offset 1 skips the full gathering and size 1 ends the window after roomy.
    EXPECT_EQ(server.Browse(Criteria(), 1, 1)[0].uiGatheringId, roomy);
}

TEST(ServerMatchmake, WireBodiesRoundTripAndRefuseWhatDoesNotFit)
{
    SMatchRequest request;
    request.uiOp = OP_MATCH_AUTO;
    // Asks for vacant gatherings only, so the flag checked after decoding differs from the
    // helper's default.
    request.criteria = Criteria(7, true);
    request.offer = Offer(4, 7, kMatchFlagHostMigration);
    std::vector<uint8_t> body;
    ASSERT_TRUE(bEncodeMatchRequest(request, &body));
    SMatchRequest read;
    ASSERT_TRUE(bDecodeMatchRequest(OP_MATCH_AUTO, body.data(), body.size(), &read));
    EXPECT_EQ(read.offer.uiMaxParticipants, 4u);
    EXPECT_EQ(read.offer.strDescription, "AutoMatch");
    EXPECT_TRUE(read.criteria.bVacantOnly);
    // Short and long bodies, and a byte beyond its range, are refused whole.
    EXPECT_FALSE(bDecodeMatchRequest(OP_MATCH_AUTO, body.data(), body.size() - 1, &read));
    body.push_back(0);
    EXPECT_FALSE(bDecodeMatchRequest(OP_MATCH_AUTO, body.data(), body.size(), &read));
    // Takes the extra byte off again, so that the body is good once more and the changed first
    // byte is its only fault.
    body.pop_back();
    body[0] = 2;
    EXPECT_FALSE(bDecodeMatchRequest(OP_MATCH_AUTO, body.data(), body.size(), &read));
    // read held mode 7 from the successful decode. Finding 0 shows that a refused body resets the
    // request and leaves no fields of the last one.
    EXPECT_EQ(read.criteria.uiGameMode, 0u);

    // A browse reply holds no more gatherings than asked for, and a session key is 32 bytes exactly.
    SMatchReply reply;
    // Three gatherings with default values are enough, as only their number matters. The same body
    // passes with a limit of 3 and is refused with 2.
    reply.gatherings.resize(3);
    ASSERT_TRUE(bEncodeMatchReply(OP_MATCH_BROWSE, reply, &body));
    SMatchReply decoded;
    EXPECT_TRUE(bDecodeMatchReply(OP_MATCH_BROWSE, body.data(), body.size(), 3, &decoded));
    EXPECT_FALSE(bDecodeMatchReply(OP_MATCH_BROWSE, body.data(), body.size(), 2, &decoded));
    // decoded held three gatherings from the call before, so the refusal must have cleared them.
    EXPECT_TRUE(decoded.gatherings.empty());
    // 31 is one byte short of kMatchSessionKeySize. The fault is caught when encoding, before a
    // peer could see it.
    reply.sessionKey.assign(31, 1);
    EXPECT_FALSE(bEncodeMatchReply(OP_MATCH_JOIN, reply, &body));
}

// Feeds a frame to the session and returns the status of the one reply it makes.
uint32_t uiAsk(CGameServerSession& session, const std::vector<uint8_t>& frame)
{
    session.OnBytes(frame.data(), frame.size());
    std::vector<uint8_t>& output = session.rGetOutput();
    SFrameHeader header{};
    SGameServerReply reply{};
    // The order of the tests matters: the size is checked before the header is read, and the
    // header must be good before the payload is decoded with it.
    const bool read = output.size() >= kFrameHeaderSize && bReadFrameHeader(output.data(), &header) &&
                      bDecodeReply(SFrameView{header, output.data() + kFrameHeaderSize}, &reply);
    output.clear();
    // Without a readable reply this value is returned, so that the caller's comparison fails and
    // does not take the zeroed reply's status for an answer.
    return read ? reply.uiStatus : 0xFFFFFFFFu;
}

TEST(ServerMatchmake, AConsoleThatLogsOutOrUnlinksLeavesItsGatherings)
{
    // Declared outside the session's scope because the session keeps a pointer to it and uses it
    // while being destroyed. It has to outlive the session.
    CGameServerGatherings gatherings;
    std::vector<uint8_t> frame(kFrameBufferSize);
    SMatchRequest request;
    request.uiOp = OP_MATCH_CREATE;
    request.offer = Offer(2);
    std::vector<uint8_t> body;
    ASSERT_TRUE(bEncodeMatchRequest(request, &body));
    const auto create = [&](CGameServerSession& session) {
        // The line below cuts frame to the encoded length, so it is grown back first; otherwise a
        // later call would offer the encoder only the last frame's size.
        frame.resize(kFrameBufferSize);
        frame.resize(uiEncodeFamilyRequest(frame.data(), frame.size(), 3, OP_MATCH_CREATE, body.data(), body.size()));
        return uiAsk(session, frame);
    };
    const auto plain = [&](CGameServerSession& session, const std::vector<uint8_t>& encoded) {
        return uiAsk(session, encoded);
    };
    std::vector<uint8_t> hello(kFrameHeaderSize + 64);
    hello.resize(uiEncodeHelloRequest(hello.data(), hello.size(), 1, "test-console"));
    std::vector<uint8_t> login(kFrameHeaderSize + 96);
    // The session below gets no account store, and a login with the default id and access key is
    // accepted there.
    login.resize(uiEncodeLoginRequest(login.data(), login.size(), 2, kDefaultGameServerId, kDefaultAccessKey, "player-1"));
    std::vector<uint8_t> logout(kFrameHeaderSize);
    logout.resize(uiEncodeRequest(logout.data(), logout.size(), 4, OP_LOGOUT));
    {
        // The inner scope stands for the link: closing it destroys the session, which is the
        // unlink this test is about.
        CGameServerSession session(&ServerTimeNow, nullptr, nullptr, nullptr, &gatherings);
        EXPECT_EQ(plain(session, hello), STATUS_OK);
        EXPECT_EQ(create(session), STATUS_NO_LOGIN);
        EXPECT_EQ(plain(session, login), STATUS_OK);
        EXPECT_EQ(create(session), STATUS_OK);
        EXPECT_EQ(gatherings.uiCount(), 1u);
        EXPECT_EQ(plain(session, logout), STATUS_OK);
        // The console was alone in its gathering, so its logout ends it.
        EXPECT_EQ(gatherings.uiCount(), 0u);
        EXPECT_EQ(plain(session, login), STATUS_OK);
        // Made after a second login on the same session and left open on purpose: no logout
        // follows, so only the session's end can remove it.
        EXPECT_EQ(create(session), STATUS_OK);
    }
    EXPECT_EQ(gatherings.uiCount(), 0u);
}

}  // namespace server_matchmake_test
