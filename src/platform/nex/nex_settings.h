// The host configuration of the online stand-ins, read from the environment:
//   QUOR_ONLINE=loopback|null      the backend (null unless set): loopback talks to the game-server
//                                  stand-in over real sockets, null answers in-process as scripted
//   QUOR_ONLINE_SERVER=HOST:PORT   the game server (unset: 127.0.0.1 and the data folder's port file)
//   QUOR_ONLINE_CA=FILE            the certificate the server is verified against (unset: the data
//                                  folder's cert.pem)
//   QUOR_ONLINE_DATA=DIR           the game server's data folder (unset: its default folder)
//   QUOR_ONLINE_ACCOUNT=ID         the account id of the current account slot (unset:
//                                  "quor-player-<slot>")
//   QUOR_ONLINE_GAME_SERVER_ID=N   the title's game-server id (decimal or 0x hexadecimal)
//   QUOR_ONLINE_ACCESS_KEY=KEY     the title's access key: 8 lowercase hexadecimal characters; a secret
//                                  that goes into no log, journal or transcript
// An empty value counts as unset.
#pragma once

#include <cstdint>
#include <string>

#include "platform/config/host_config.h"

namespace plat::nex {

enum class EOnlineBackend : int32_t {
    Null = 0,
    Loopback = 1,
};

struct SOnlineSettings {
    EOnlineBackend eBackend = EOnlineBackend::Null;
    std::string strServer;
    std::string strCaPath;
    std::string strDataDir;
    std::string strAccountId;
    uint32_t uiGameServerId = 0;
    std::string strAccessKey;
};

// The settings with every default filled in.
SOnlineSettings DefaultOnlineSettings();
// Reads the variables above through lookup; false with one line naming the bad value in error (the
// access key's value is never named).
bool bReadOnlineSettings(HostEnvLookup lookup, void* context, SOnlineSettings* out, std::string* error);
// The settings the stand-ins use from now on (the account id goes to the account stand-in).
void SetOnlineSettings(const SOnlineSettings& settings);
SOnlineSettings GetOnlineSettings();
// A line to show at start-up when the server lies beyond this machine; empty otherwise.
std::string strRemoteServerNotice(const SOnlineSettings& settings);

// Where a console reaches the game server and what it verifies it against.
struct SServerTarget {
    std::string strHost;
    uint16_t uiPort = 0;
    std::string strCaPath;
};
// From the settings; false with the reason (no port file yet, a bad server setting).
bool bResolveServerTarget(const SOnlineSettings& settings, SServerTarget* out, std::string* error);

}  // namespace plat::nex
