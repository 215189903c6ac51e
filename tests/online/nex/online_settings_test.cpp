// The online stand-ins' settings and where a console finds the server: every variable read, a bad
// value refused with a line naming it (never the access key's value), a server beyond this machine
// announced, and the server's port file read only when it holds exactly a port.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/gameserver/gameserver_paths.h"
#include "platform/nex/nex_settings.h"
#include "support/temp_dir.h"

namespace online_settings_test {

using plat::nex::EOnlineBackend;
using plat::nex::SOnlineSettings;
using Env = std::map<std::string, std::string>;

// Feeds the settings reader from an in-memory map instead of the process environment, then checks
// the address notice and the port file by table. bRead hands this lookup and its map to the
// reader, so each call sees just the variables it lists. The pointer returned belongs to the map
// and lasts only while the map does. An absent name gives null and a present but empty one gives
// "", two cases the reader has to treat alike.
const char* pszLookup(void* context, const char* name)
{
    const Env* env = static_cast<const Env*>(context);
    const auto found = env->find(name);
    return found != env->end() ? found->second.c_str() : nullptr;
}

// The context parameter is a plain void pointer, hence the const_cast; pszLookup casts it back to
// const, so the map is never changed.
bool bRead(const Env& env, SOnlineSettings* out, std::string* error)
{
    return plat::nex::bReadOnlineSettings(&pszLookup, const_cast<Env*>(&env), out, error);
}

TEST(OnlineSettings, ReadsEveryVariable)
{
    SOnlineSettings settings;
    std::string error;
    ASSERT_TRUE(bRead({}, &settings, &error)) << error;
    EXPECT_EQ(settings.eBackend, EOnlineBackend::Null);
    EXPECT_EQ(settings.strAccessKey.size(), 8u);

    const Env env = {{"QUOR_ONLINE", "loopback"},          {"QUOR_ONLINE_SERVER", "127.0.0.1:4000"},
                     {"QUOR_ONLINE_CA", "/tmp/ca.pem"},     {"QUOR_ONLINE_DATA", "/tmp/gs"},
                     {"QUOR_ONLINE_ACCOUNT", "player-two"}, {"QUOR_ONLINE_GAME_SERVER_ID", "0x00ABCDEF"},
                     {"QUOR_ONLINE_ACCESS_KEY", "0badf00d"}};
    ASSERT_TRUE(bRead(env, &settings, &error)) << error;
    EXPECT_EQ(settings.eBackend, EOnlineBackend::Loopback);
    EXPECT_EQ(settings.strServer, "127.0.0.1:4000");
    EXPECT_EQ(settings.strCaPath, "/tmp/ca.pem");
    EXPECT_EQ(settings.strDataDir, "/tmp/gs");
    EXPECT_EQ(settings.strAccountId, "player-two");
    EXPECT_EQ(settings.uiGameServerId, 0x00ABCDEFu);
    EXPECT_EQ(settings.strAccessKey, "0badf00d");
    EXPECT_TRUE(plat::nex::strRemoteServerNotice(settings).empty());
    // An empty value counts as unset.
    ASSERT_TRUE(bRead({{"QUOR_ONLINE", ""}, {"QUOR_ONLINE_GAME_SERVER_ID", ""}}, &settings, &error));
    // The same settings object still held Loopback from the read before, so Null here shows that
    // an unset variable goes back to its default instead of keeping the old value.
    EXPECT_EQ(settings.eBackend, EOnlineBackend::Null);
}

TEST(OnlineSettings, RefusesBadValuesAndNeverRepeatsTheKey)
{
    struct SCase {
        const char* name;
        const char* value;
    };
    // Each value breaks one rule at its edge: no port, a port above 65535, a second colon, 17
    // characters in an account, a prefix without digits, and 4294967296, which is one more than 32
    // bits hold. The key must be lowercase hex of exact length, so uppercase and nine digits both
    // fail.
    for (const SCase& c : {SCase{"QUOR_ONLINE", "internet"}, SCase{"QUOR_ONLINE_SERVER", "127.0.0.1"},
                           SCase{"QUOR_ONLINE_SERVER", "host:99999"}, SCase{"QUOR_ONLINE_SERVER", "a:b:1"},
                           SCase{"QUOR_ONLINE_ACCOUNT", "no spaces allowed"},
                           SCase{"QUOR_ONLINE_ACCOUNT", "seventeen-chars-x"},
                           SCase{"QUOR_ONLINE_GAME_SERVER_ID", "-1"}, SCase{"QUOR_ONLINE_GAME_SERVER_ID", "0x"},
                           SCase{"QUOR_ONLINE_GAME_SERVER_ID", "4294967296"},
                           SCase{"QUOR_ONLINE_ACCESS_KEY", "0BADF00D"}, SCase{"QUOR_ONLINE_ACCESS_KEY", "0badf00d1"},
                           SCase{"QUOR_ONLINE_ACCESS_KEY", "0badf0g"}}) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        SOnlineSettings settings;
        // A marker that no default would produce: a refused read must leave the caller's settings
        // as they were, not half filled.
        settings.strServer = "untouched";
        std::string error;
        EXPECT_FALSE(bRead({{c.name, c.value}}, &settings, &error));
        EXPECT_EQ(settings.strServer, "untouched");
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        if (std::string(c.name) == "QUOR_ONLINE_ACCESS_KEY") {
            EXPECT_EQ(error.find(c.value), std::string::npos) << "the key's value is a secret";
        }
    }
}

TEST(OnlineSettings, AnnouncesAServerBeyondThisMachine)
{
    SOnlineSettings settings = plat::nex::DefaultOnlineSettings();
    settings.eBackend = EOnlineBackend::Loopback;
    struct SCase {
        const char* server;
        bool remote;
    };
    for (const SCase& c : {SCase{"", false}, SCase{"127.0.0.1:5000", false}, SCase{"127.8.9.1:5000", false},
                           SCase{"localhost:5000", false}, SCase{"[::1]:5000", false},
                           SCase{"192.168.1.20:5000", true}, SCase{"games.example:443", true}}) {
        settings.strServer = c.server;
        EXPECT_EQ(!plat::nex::strRemoteServerNotice(settings).empty(), c.remote) << c.server;
    }
}

TEST(GameServerPaths, ReadsAPortFileOnlyWhenItHoldsAPort)
{
    testsupport::CTempDir dir("quor_port_file");
    struct SCase {
        const char* text;
        uint16_t port;  // 0: refused
    };
    // The text must be digits from 1 to 65535 and exactly one newline. Without the newline rule, a
    // file cut short after "40" of "4000" would pass as port 40. 65536 would wrap to 0 in 16 bits,
    // and the zero-padded 4000 is refused although its value fits.
    for (const SCase& c : {SCase{"4000\n", 4000}, SCase{"65535\n", 65535}, SCase{"1\n", 1}, SCase{"0\n", 0},
                           SCase{"65536\n", 0}, SCase{"4000", 0}, SCase{"40 00\n", 0}, SCase{"\n", 0},
                           SCase{"-1\n", 0}, SCase{"4000\n\n", 0}, SCase{"00000000000004000\n", 0}}) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the read below. Truncating matters because the cases share one file and a longer earlier
        // text would leave its tail behind.
        std::ofstream(plat::gameserver::strPortFilePath(dir.str()), std::ios::binary | std::ios::trunc) << c.text;
        uint16_t port = 0;
        EXPECT_EQ(plat::gameserver::bReadPortFile(dir.str(), &port), c.port != 0);
        if (c.port != 0) {
            EXPECT_EQ(port, c.port);
        }
    }
    std::string error;
    ASSERT_TRUE(plat::gameserver::bWritePortFile(dir.str(), 12345, &error)) << error;
    uint16_t port = 0;
    ASSERT_TRUE(plat::gameserver::bReadPortFile(dir.str(), &port));
    EXPECT_EQ(port, 12345);
    // A directory of its own is needed, as the first one now holds a valid port file; here the
    // file is missing, which is a plain false.
    testsupport::CTempDir empty("quor_port_file");
    EXPECT_FALSE(plat::gameserver::bReadPortFile(empty.str(), &port));
}

}  // namespace online_settings_test
