// The game-server stand-in's frames and the console's link to it. A session answers the bytes it is
// given: a frame of any payload size up to 64 KiB is cut whole and answered by its op's rules, one
// byte more is refused from its header alone, a truncated frame waits for the rest, an unknown op or
// a payload that does not fit its op ends the link with an error frame. Over TLS on the loopback the
// console links and reads the server time when it verifies against the server's own certificate,
// and refuses a server whose certificate is another.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gameserver/gameserver_frame.h"
#include "platform/gameserver/gameserver_paths.h"
#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/gameserver/gameserver_session.h"
#include "platform/gameserver/gameserver_tls.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_server_link.h"
#include "support/online/game_server_fixture.h"
#include "support/online/server_link_calls.h"

namespace server_frame_test {

using namespace plat::gameserver;

// A frame of op and request id whose payload is payloadSize bytes of 0x5A.
std::vector<uint8_t> Frame(uint16_t op, uint32_t requestId, uint32_t payloadSize)
{
    std::vector<uint8_t> frame(kFrameHeaderSize + payloadSize, 0x5A);
    WriteFrameHeader(frame.data(), SFrameHeader{payloadSize, requestId, op});
    return frame;
}

std::vector<uint8_t> Hello()
{
    std::vector<uint8_t> frame(kFrameHeaderSize + 64);
    frame.resize(uiEncodeHelloRequest(frame.data(), frame.size(), 1, "test-console"));
    return frame;
}

// The replies in the session's output, decoded (a reply that does not decode fails the test).
std::vector<SGameServerReply> Replies(CGameServerSession& session)
{
    std::vector<uint8_t> buffer(kFrameBufferSize);
    CFrameAssembler assembler(buffer.data(), buffer.size());
    std::vector<SGameServerReply> replies;
    const std::vector<uint8_t>& output = session.rGetOutput();
    size_t offset = 0;
    while (true) {
        offset += assembler.Feed(output.data() + offset, output.size() - offset);
        SFrameView view{};
        if (assembler.eNext(&view) != FRAME_READY) {
            break;
        }
        SGameServerReply reply{};
        EXPECT_TRUE(bDecodeReply(view, &reply)) << "reply op " << view.header.uiOp;
        replies.push_back(reply);
        assembler.Consume();
    }
    EXPECT_EQ(assembler.uiGetHeld(), 0u) << "the output ends with a whole frame";
    session.rGetOutput().clear();
    return replies;
}

TEST(GameServerSession, AnswersFramesByTheirSizeAndOp)
{
    struct SCase {
        const char* name;
        uint16_t op;
        uint32_t payload;
        // The bytes of the frame given (all when 0).
        uint32_t given;
        uint16_t replyOp;  // 0: no reply
        uint32_t status;
        bool closing;
    };
    const SCase cases[] = {
        {"empty time request", OP_TIME, 0, 0, OP_TIME, STATUS_OK, false},
        {"one byte too many for the time", OP_TIME, 1, 0, OP_ERROR, STATUS_MALFORMED, true},
        {"the largest frame", OP_TIME, kFrameMaxPayload, 0, OP_ERROR, STATUS_MALFORMED, true},
        {"one byte beyond the largest", OP_TIME, kFrameMaxPayload + 1, kFrameHeaderSize, OP_ERROR,
         STATUS_FRAME_TOO_LONG, true},
        {"a truncated frame", OP_TIME, 8, kFrameHeaderSize + 3, 0, 0, false},
        {"a truncated header", OP_TIME, 0, 4, 0, 0, false},
        {"an unknown op", 0x0042, 0, 0, OP_ERROR, STATUS_UNKNOWN_OP, true},
        {"a reply sent as a request", OP_TIME | kReplyBit, 0, 0, OP_ERROR, STATUS_UNKNOWN_OP, true},
        {"a hello without its name", OP_HELLO, 2, 0, OP_ERROR, STATUS_MALFORMED, true},
        {"a ranking body that does not fit", OP_RANKING_GET, 3, 0, OP_ERROR, STATUS_MALFORMED, true},
        {"a data-store body that does not fit", OP_STORE_SEARCH, 200, 0, OP_ERROR, STATUS_MALFORMED, true},
        {"a ranking request before the login", OP_RANKING_GET_COMMON, 8, 0, OP_RANKING_GET_COMMON, STATUS_NO_LOGIN, false},
        {"a data-store request before the login", OP_STORE_DELETE, 14, 0, OP_STORE_DELETE, STATUS_NO_LOGIN, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameServerSession session(&online_support::FixedServerTime);
        const std::vector<uint8_t> hello = Hello();
        session.OnBytes(hello.data(), hello.size());
        ASSERT_EQ(Replies(session).size(), 1u);
        const std::vector<uint8_t> frame = Frame(c.op, 77, c.payload);
        session.OnBytes(frame.data(), c.given != 0 ? c.given : frame.size());
        const std::vector<SGameServerReply> replies = Replies(session);
        EXPECT_EQ(session.bIsClosing(), c.closing);
        if (c.replyOp == 0) {
            EXPECT_TRUE(replies.empty());
            continue;
        }
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].uiOp, c.replyOp);
        EXPECT_EQ(replies[0].uiStatus, c.status);
        if (c.status == STATUS_OK) {
            EXPECT_EQ(replies[0].uiRequestId, 77u);
            EXPECT_EQ(replies[0].time.uiYear, 2026);
            EXPECT_EQ(replies[0].time.uiSecond, 58);
        }
        // A closing link takes nothing more.
        if (c.closing) {
            const std::vector<uint8_t> more = Frame(OP_TIME, 78, 0);
            session.OnBytes(more.data(), more.size());
            EXPECT_TRUE(session.rGetOutput().empty());
        }
    }
}

TEST(GameServerSession, AnswersTheTimeOnlyAfterTheHelloAndFramesSplitAnywhere)
{
    CGameServerSession session(&online_support::FixedServerTime);
    const std::vector<uint8_t> early = Frame(OP_TIME, 5, 0);
    session.OnBytes(early.data(), early.size());
    std::vector<SGameServerReply> replies = Replies(session);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].uiStatus, STATUS_NO_HELLO);
    EXPECT_FALSE(session.bIsClosing());

    // A hello and two time requests given one byte at a time.
    std::vector<uint8_t> stream = Hello();
    for (uint32_t id : {6u, 7u}) {
        const std::vector<uint8_t> frame = Frame(OP_TIME, id, 0);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    for (uint8_t byte : stream) {
        session.OnBytes(&byte, 1);
    }
    replies = Replies(session);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].uiOp, OP_HELLO);
    EXPECT_EQ(replies[1].uiRequestId, 6u);
    EXPECT_EQ(replies[2].uiRequestId, 7u);
    EXPECT_STREQ(session.pszGetClientName(), "test-console");
}

TEST(GameServerReply, RefusesRepliesThatDoNotFitTheirOp)
{
    std::vector<uint8_t> buffer(kFrameHeaderSize + 64);
    const SServerTime badTimes[] = {{2025, 2, 29, 0, 0, 0}, {2026, 13, 1, 0, 0, 0}, {2026, 4, 31, 0, 0, 0},
                                    {2026, 1, 1, 24, 0, 0}, {2026, 1, 0, 0, 0, 0}};
    for (const SServerTime& time : badTimes) {
        const size_t size = uiEncodeTimeReply(buffer.data(), buffer.size(), 1, time);
        ASSERT_GT(size, 0u);
        SFrameView view{};
        ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
        view.pPayload = buffer.data() + kFrameHeaderSize;
        SGameServerReply reply{};
        EXPECT_FALSE(bDecodeReply(view, &reply)) << time.uiYear << "-" << int(time.uiMonth) << "-" << int(time.uiDay);
    }
    // A leap day is a day.
    const size_t size = uiEncodeTimeReply(buffer.data(), buffer.size(), 1, SServerTime{2028, 2, 29, 12, 0, 0});
    SFrameView view{};
    ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
    view.pPayload = buffer.data() + kFrameHeaderSize;
    SGameServerReply reply{};
    EXPECT_GT(size, 0u);
    EXPECT_TRUE(bDecodeReply(view, &reply));
    // A hello reply cut short by one byte, and a request's op without the reply bit.
    const size_t hello = uiEncodeHelloReply(buffer.data(), buffer.size(), 2, "server");
    WriteFrameHeader(buffer.data(), SFrameHeader{static_cast<uint32_t>(hello - kFrameHeaderSize - 1), 2,
                                                 static_cast<uint16_t>(OP_HELLO | kReplyBit)});
    ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
    EXPECT_FALSE(bDecodeReply(view, &reply));
    WriteFrameHeader(buffer.data(), SFrameHeader{4, 2, OP_TIME});
    ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
    EXPECT_FALSE(bDecodeReply(view, &reply));
}

TEST(GameServerReply, ANotificationCarriesItsTypeAndParametersAndNamesNoRequest)
{
    std::vector<uint8_t> buffer(kFrameHeaderSize + 64);
    const size_t size = uiEncodeNotice(buffer.data(), buffer.size(), 4000, 12, 0x9001);
    ASSERT_GT(size, 0u);
    SFrameView view{};
    ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
    view.pPayload = buffer.data() + kFrameHeaderSize;
    SGameServerReply reply{};
    ASSERT_TRUE(bDecodeReply(view, &reply));
    EXPECT_EQ(reply.uiOp, OP_NOTIFY);
    EXPECT_EQ(reply.uiNoticeType, 4000u);
    EXPECT_EQ(reply.uiNoticeParam1, 12u);
    EXPECT_EQ(reply.uiNoticeParam2, 0x9001u);
    struct SCase {
        const char* name;
        uint32_t payload;
        uint32_t requestId;
    };
    for (const SCase& c : {SCase{"cut by a byte", static_cast<uint32_t>(size - kFrameHeaderSize - 1), 0},
                           SCase{"one byte too many", static_cast<uint32_t>(size - kFrameHeaderSize + 1), 0},
                           SCase{"naming a request", static_cast<uint32_t>(size - kFrameHeaderSize), 5}}) {
        WriteFrameHeader(buffer.data(), SFrameHeader{c.payload, c.requestId, static_cast<uint16_t>(OP_NOTIFY | kReplyBit)});
        ASSERT_TRUE(bReadFrameHeader(buffer.data(), &view.header));
        EXPECT_FALSE(bDecodeReply(view, &reply)) << c.name;
    }
    // A console cannot send one: the server does not know the op.
    CGameServerSession session(&online_support::FixedServerTime);
    const std::vector<uint8_t> hello = Hello();
    session.OnBytes(hello.data(), hello.size());
    ASSERT_EQ(Replies(session).size(), 1u);
    uint8_t request[kFrameHeaderSize];
    session.OnBytes(request, uiEncodeRequest(request, sizeof(request), 3, OP_NOTIFY));
    const std::vector<SGameServerReply> replies = Replies(session);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].uiOp, OP_ERROR);
    EXPECT_EQ(replies[0].uiStatus, STATUS_UNKNOWN_OP);
}

// Connects the console's link and asks the server time; the link's outcome.
bool bLinkAndAskTime(plat::nex::CNexServerLink* link, nn::nex::DateTime* time)
{
    nn::nex::ProtocolCallContext connect;
    if (!link->bConnect(&connect) || !connect.Wait()) {
        return false;
    }
    nn::nex::ProtocolCallContext ask;
    if (!link->bGetServerTime(&ask, time) || !ask.Wait()) {
        link->Disconnect();
        return false;
    }
    return true;
}

// A dispatch waits for the server only while the link awaits an answer: the worker's pass, with a
// budget of 60 ms and nothing asked, once waited the whole budget on a quiet server, and every
// message between consoles waited for that pass on both sides.
TEST(GameServerLink, ADispatchWaitsWithinItsBudgetOnlyForAnAwaitedAnswer)
{
    const struct {
        uint32_t budget;
        bool awaiting;
        int wait;
    } cases[] = {
        {60, true, 60},
        {100, true, 100},
        {60, false, 0},
        {0xFFFFFFFFu, true, 0},
        {0xFFFFFFFFu, false, 0},
        {0, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::nex::CNexServerLink::nDispatchWaitMs(c.budget, c.awaiting), c.wait)
            << c.budget << (c.awaiting ? " awaiting" : " idle");
    }
}

// On the program's stepped clock a thread its frames wait for (a paced one) does not end a dispatch
// before what its link awaits is in, whatever the budget: one dispatch without a budget makes the link
// and brings the server's time, so the frames a run takes do not hang on how soon the host runs the
// server. Another thread's dispatch without a budget still waits for nothing.
TEST(GameServerLink, APacedDispatchOnTheSteppedClockEndsOnlyWithTheAnswer)
{
    online_support::CGameServerFixture server;
    ASSERT_TRUE(server.bStart());
    const struct {
        bool paced;
        bool answered;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        plat::SteppedClockStart(0);
        plat::SteppedClockKeepToOwner();
        plat::nex::CNexServerLink link;
        nn::nex::ProtocolCallContext connect;
        nn::nex::ProtocolCallContext ask;
        nn::nex::DateTime time;
        bool started = false;
        nn::nex::CallContext::State linked = nn::nex::CallContext::CallInProgress;
        nn::nex::CallContext::State told = nn::nex::CallContext::CallInProgress;
        std::thread worker([&] {
            plat::SteppedClockPaceThisThread(c.paced);
            started = link.bConnect(&connect);
            link.Dispatch(0);
            linked = connect.GetState();
            if (linked == nn::nex::CallContext::CallSuccess && link.bGetServerTime(&ask, &time)) {
                link.Dispatch(0);
                told = ask.GetState();
            }
            plat::SteppedClockPaceThisThread(false);
        });
        worker.join();
        plat::SteppedClockStop();
        ASSERT_TRUE(started) << link.strGetLastError();
        EXPECT_EQ(linked == nn::nex::CallContext::CallSuccess, c.answered) << (c.paced ? "paced" : "not paced");
        EXPECT_EQ(told == nn::nex::CallContext::CallSuccess, c.answered) << (c.paced ? "paced" : "not paced");
        if (c.answered) {
            EXPECT_EQ(time.GetYear(), 2026u);
        }
        link.Disconnect();
    }
}

TEST(GameServerLink, LinksOverTlsAndReadsTheServerTime)
{
    online_support::CGameServerFixture server;
    ASSERT_TRUE(server.bStart());
    plat::nex::CNexServerLink link;
    nn::nex::DateTime time;
    ASSERT_TRUE(bLinkAndAskTime(&link, &time)) << link.strGetLastError();
    EXPECT_STREQ(link.pszGetSecurity(), "tls1.3");
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(time.GetYear(), 2026u);
    EXPECT_EQ(time.GetMonth(), 12u);
    EXPECT_EQ(time.GetDay(), 31u);
    EXPECT_EQ(time.GetHour(), 23u);
    EXPECT_EQ(time.GetMinute(), 59u);
    EXPECT_EQ(time.GetSecond(), 58u);
    link.Disconnect();
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(server.rServer().uiGetLinkedEver(), 1u);
    // A second link after the first.
    ASSERT_TRUE(bLinkAndAskTime(&link, &time)) << link.strGetLastError();
    link.Disconnect();
}

TEST(GameServerLink, RefusesAServerWithAnotherCertificate)
{
    online_support::CGameServerFixture server;
    ASSERT_TRUE(server.bStart());
    const std::string other = server.strDir() + "/other";
    std::string error;
    ASSERT_TRUE(bMakeDataDir(other, &error)) << error;
    ASSERT_TRUE(bMakeServerIdentity(strKeyPath(other), strCertificatePath(other), "127.0.0.1", &error)) << error;
    plat::nex::SOnlineSettings settings = plat::nex::GetOnlineSettings();
    settings.strCaPath = strCertificatePath(other);
    plat::nex::SetOnlineSettings(settings);

    plat::nex::CNexServerLink link;
    nn::nex::ProtocolCallContext connect;
    ASSERT_TRUE(link.bConnect(&connect));
    EXPECT_FALSE(connect.Wait());
    EXPECT_EQ(connect.GetState(), nn::nex::CallContext::CallFailure);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_NE(link.strGetLastError().find("certificate"), std::string::npos) << link.strGetLastError();
    nn::nex::DateTime time;
    nn::nex::ProtocolCallContext ask;
    EXPECT_FALSE(link.bGetServerTime(&ask, &time));
}

TEST(GameServerLink, TheServerTellsAnOwnerChangeToTheConsolesLeftAtOnce)
{
    using namespace online_support;
    CGameServerFixture server;
    ASSERT_TRUE(server.bStart());
    plat::nex::CNexServerLink owner;
    plat::nex::CNexServerLink member;
    CNoticeRecorder notices;
    member.SetNotificationHandler(&notices);
    uint32_t ownerId = 0;
    uint32_t memberId = 0;
    ASSERT_TRUE(bLinkLogin(&owner, "owner", &ownerId)) << owner.strGetLastError();
    ASSERT_TRUE(bLinkLogin(&member, "member", &memberId)) << member.strGetLastError();
    const uint32_t id = uiLinkCreateMigrating(&owner);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(bLinkMatch(&member, OnGathering(OP_MATCH_JOIN, id)));
    EXPECT_FALSE(bLinkMatch(&member, OnGathering(OP_MATCH_UPDATE_SESSION_HOST, id))) << "not the owner yet";
    ASSERT_TRUE(bLinkMatch(&owner, OnGathering(OP_MATCH_END_PARTICIPATION, id)));
    // The notification was sent before any later answer on the member's link.
    nn::nex::DateTime time;
    nn::nex::ProtocolCallContext ask;
    ASSERT_TRUE(member.bGetServerTime(&ask, &time) && ask.Wait());
    ASSERT_EQ(notices.seen.size(), 1u);
    EXPECT_EQ(notices.seen[0].GetType(), 4000u);
    EXPECT_EQ(notices.seen[0].GetParam1(), id);
    EXPECT_EQ(notices.seen[0].GetParam2(), memberId);
    EXPECT_TRUE(bLinkMatch(&member, OnGathering(OP_MATCH_UPDATE_SESSION_HOST, id)))
        << "the new owner names itself the session host";
    owner.Disconnect();
    member.Disconnect();
}

}  // namespace server_frame_test
