// The game-server stand-in's logins: a login is accepted only after the hello and only with the
// title's game-server id and access key and an account id; each account keeps one principal id,
// also across the server's starts (the data folder's principal file); unique ids count from 1 per
// server; a scripted refusal answers every login with its status; logout ends the login.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_accounts.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_session.h"
#include "platform/gameserver/gameserver_title.h"
#include "support/temp_dir.h"

namespace server_login_test {

using namespace plat::gameserver;

// The identity the account store is built with. The login frames repeat it, or differ from it in
// one place where a refusal is wanted.
constexpr uint32_t kId = 0x00ABCDEFu;
constexpr char kKey[] = "0123abcd";

// The encoder writes into a buffer that must already have room and returns the length of the
// frame, so the vector is made larger than needed and then cut to that length. Login works the
// same way.
std::vector<uint8_t> Hello()
{
    std::vector<uint8_t> frame(kFrameHeaderSize + 64);
    frame.resize(uiEncodeHelloRequest(frame.data(), frame.size(), 1, "test-console"));
    return frame;
}

std::vector<uint8_t> Login(uint32_t id, const char* key, const char* account)
{
    std::vector<uint8_t> frame(kFrameHeaderSize + 96);
    frame.resize(uiEncodeLoginRequest(frame.data(), frame.size(), 7, id, key, account));
    return frame;
}

// For requests that are a header and nothing more, such as OP_LOGOUT and OP_UNIQUE_ID; hence a
// buffer of just kFrameHeaderSize.
std::vector<uint8_t> Plain(uint16_t op)
{
    std::vector<uint8_t> frame(kFrameHeaderSize);
    frame.resize(uiEncodeRequest(frame.data(), frame.size(), 9, op));
    return frame;
}

// Feeds frame and decodes the one reply it makes.
SGameServerReply Ask(CGameServerSession& session, const std::vector<uint8_t>& frame)
{
    session.OnBytes(frame.data(), frame.size());
    std::vector<uint8_t>& output = session.rGetOutput();
    SGameServerReply reply{};
    SFrameHeader header{};
    EXPECT_TRUE(output.size() >= kFrameHeaderSize);
    if (output.size() >= kFrameHeaderSize && bReadFrameHeader(output.data(), &header)) {
        // The view points into the session's own output buffer, so the reply has to be decoded
        // before that buffer is cleared.
        const SFrameView view{header, output.data() + kFrameHeaderSize};
        // The output must end where the first frame's payload ends; a second reply or stray bytes
        // would show here.
        EXPECT_EQ(output.size(), kFrameHeaderSize + header.uiPayloadSize);
        EXPECT_TRUE(bDecodeReply(view, &reply));
    }
    // The session appends to the buffer it hands out by reference. Without this the next Ask would
    // read the old reply again.
    output.clear();
    return reply;
}

TEST(GameServerLogin, AcceptsOnlyTheTitlesIdentityAndAnAccountId)
{
    struct SCase {
        const char* name;
        bool hello;
        uint32_t id;
        const char* key;
        const char* account;
        uint32_t status;
    };
    // Each refused case departs from the good one in a single point. One wrong key differs only in
    // its last character and the other is a prefix of the right one, so the key must match over
    // its whole length.
    const SCase cases[] = {
        {"good", true, kId, kKey, "player-1", STATUS_OK},
        {"before the hello", false, kId, kKey, "player-1", STATUS_NO_HELLO},
        {"wrong game-server id", true, kId + 1, kKey, "player-1", STATUS_BAD_TITLE},
        {"wrong access key", true, kId, "0123abce", "player-1", STATUS_BAD_TITLE},
        {"short access key", true, kId, "0123abc", "player-1", STATUS_BAD_TITLE},
        {"empty account", true, kId, kKey, "", STATUS_BAD_ACCOUNT},
        {"account with a space", true, kId, kKey, "a b", STATUS_BAD_ACCOUNT},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store and session for each case, so that no hello or login from an earlier case
        // can help a later one.
        CGameServerAccounts accounts(kId, kKey, std::string());
        CGameServerSession session(nullptr, &accounts);
        if (c.hello) {
            Ask(session, Hello());
        }
        const SGameServerReply reply = Ask(session, Login(c.id, c.key, c.account));
        EXPECT_EQ(reply.uiOp, OP_LOGIN);
        EXPECT_EQ(reply.uiStatus, c.status);
        // Principal id 0 means not logged in. The id and the 32-character token come with an
        // accepted login only; a refusal leaves both empty.
        EXPECT_EQ(reply.uiPrincipalId != 0, c.status == STATUS_OK);
        EXPECT_EQ(std::string(reply.szToken).size(), c.status == STATUS_OK ? 32u : 0u);
        EXPECT_FALSE(session.bIsClosing()) << "a refused login keeps the link";
    }
}

TEST(GameServerLogin, KeepsOnePrincipalPerAccountAcrossStarts)
{
    testsupport::CTempDir dir("quor_server_login");
    uint32_t first = 0;
    {
        // The inner scope ends this store before the next one opens the same folder, as a stop and
        // a new start would.
        CGameServerAccounts accounts(kId, kKey, dir.str());
        first = accounts.uiPrincipalFor("alice");
        // bob takes the next free id. Asking for alice again returns her id and uses up none,
        // otherwise carol could not get first + 2 below.
        EXPECT_EQ(accounts.uiPrincipalFor("bob"), first + 1);
        EXPECT_EQ(accounts.uiPrincipalFor("alice"), first);
    }
    CGameServerAccounts again(kId, kKey, dir.str());
    EXPECT_EQ(again.uiPrincipalFor("alice"), first);
    EXPECT_EQ(again.uiPrincipalFor("carol"), first + 2) << "new ids continue after the kept ones";
    // Reads the whole principal file as text to search it for the key.
    std::ifstream file(strPrincipalFilePath(dir.str()));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(kKey), std::string::npos) << "the access key is not written";
}

TEST(GameServerLogin, UniqueIdsAndLogoutNeedALogin)
{
    CGameServerAccounts accounts(kId, kKey, std::string());
    CGameServerSession session(nullptr, &accounts);
    Ask(session, Hello());
    // The hello alone is not enough for these two requests: they are understood but answered with
    // STATUS_NO_LOGIN.
    EXPECT_EQ(Ask(session, Plain(OP_UNIQUE_ID)).uiStatus, STATUS_NO_LOGIN);
    EXPECT_EQ(Ask(session, Plain(OP_LOGOUT)).uiStatus, STATUS_NO_LOGIN);
    ASSERT_EQ(Ask(session, Login(kId, kKey, "player-1")).uiStatus, STATUS_OK);
    // The first id is 1 although a request was refused before the login, so a refusal takes no
    // number from the counter.
    EXPECT_EQ(Ask(session, Plain(OP_UNIQUE_ID)).ullUniqueId, 1u);
    EXPECT_EQ(Ask(session, Plain(OP_UNIQUE_ID)).ullUniqueId, 2u);
    EXPECT_EQ(Ask(session, Plain(OP_LOGOUT)).uiStatus, STATUS_OK);
    EXPECT_EQ(session.uiGetPrincipalId(), 0u);
    // The session itself lives on after the logout and still answers, but it is back in the state
    // between hello and login.
    EXPECT_EQ(Ask(session, Plain(OP_UNIQUE_ID)).uiStatus, STATUS_NO_LOGIN);
}

TEST(GameServerLogin, AScriptedRefusalAnswersEveryLoginWithItsStatus)
{
    CGameServerAccounts accounts(kId, kKey, std::string());
    // Set on the store, not on the session. The identity sent below is the right one, so the
    // status can only come from the script, and the second login shows that one use does not spend
    // it.
    accounts.SetFailLogin(0x1234);
    CGameServerSession session(nullptr, &accounts);
    Ask(session, Hello());
    EXPECT_EQ(Ask(session, Login(kId, kKey, "player-1")).uiStatus, 0x1234u);
    EXPECT_EQ(Ask(session, Login(kId, kKey, "player-1")).uiStatus, 0x1234u);
}

}  // namespace server_login_test
