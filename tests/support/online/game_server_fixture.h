// The game-server stand-in on a thread of the test, with a fresh data folder (so a fresh key and
// certificate) and a fixed server time, expecting the title identity the tests' library start-up
// block gives (game-server id 0x1234, access key "0123abcd"), and the online settings that make the
// console's link reach it over the loopback backend.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gameserver/game_server.h"
#include "platform/nex/nex_settings.h"
#include "support/temp_dir.h"

namespace online_support {

inline plat::gameserver::SServerTime FixedServerTime()
{
    return plat::gameserver::SServerTime{2026, 12, 31, 23, 59, 58};
}

constexpr uint32_t kTestGameServerId = 0x1234;
constexpr char kTestAccessKey[] = "0123abcd";

class CGameServerFixture {
public:
    CGameServerFixture() : m_Dir("quor_game_server") {}
    ~CGameServerFixture()
    {
        m_Server.Stop();
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
    }

    // Starts the server and points the console's settings at it; false (with a test failure) when
    // the server would not start.
    // failLogin non-zero: every login is refused with that status.
    bool bStart(uint32_t failLogin = 0)
    {
        plat::gameserver::SGameServerSettings settings;
        settings.strDataDir = m_Dir.str() + "/server";
        settings.pfnClock = &FixedServerTime;
        settings.uiGameServerId = kTestGameServerId;
        settings.strAccessKey = kTestAccessKey;
        settings.uiFailLogin = failLogin;
        std::string error;
        if (!m_Server.bStart(settings, &error)) {
            ADD_FAILURE() << "the game server did not start: " << error;
            return false;
        }
        plat::nex::SOnlineSettings online = plat::nex::DefaultOnlineSettings();
        online.eBackend = plat::nex::EOnlineBackend::Loopback;
        online.strDataDir = settings.strDataDir;
        plat::nex::SetOnlineSettings(online);
        return true;
    }
    plat::gameserver::CGameServer& rServer() { return m_Server; }
    const std::string& strDir() const { return m_Dir.str(); }
    std::string strDataDir() const { return m_Dir.str() + "/server"; }

private:
    testsupport::CTempDir m_Dir;
    plat::gameserver::CGameServer m_Server;
};

}  // namespace online_support
