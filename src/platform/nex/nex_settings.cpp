// The online stand-ins' settings: read, kept, and turned into the server a console reaches.
#include "platform/nex/nex_settings.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/act/act.h"
#include "platform/gameserver/gameserver_paths.h"
#include "platform/gameserver/gameserver_title.h"

namespace plat::nex {

namespace {

// Settings start from built-in defaults, are overlaid with the values a caller's lookup returns,
// and are kept in one process-wide copy behind this mutex. Reading and resolving work on their
// arguments alone, so settings that were read take effect only once they are passed to
// SetOnlineSettings. Resolving turns settings into a host, a port and a certificate path, from the
// named server or from the data folder. Both report a failure through the error string and leave
// the output object as it was.
std::mutex s_SettingsLock;
SOnlineSettings s_Settings = DefaultOnlineSettings();

// The variable's value, or null when it is unset or empty.
const char* pszValue(HostEnvLookup lookup, void* context, const char* name)
{
    const char* value = lookup(context, name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// Accepts decimal or 0x-prefixed hexadecimal and must consume the whole text: "0x10" gives 16,
// while "12a" is refused.
bool bParseId(const char* text, uint32_t* out)
{
    char* end = nullptr;
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // strtoull would take a leading minus and wrap the value, so a sign in first place is refused
    // before the conversion.
    if (text[0] == '-' || text[0] == '+' || (hex && text[2] == '\0')) {
        return false;
    }
    // strtoull reports overflow through errno but does not clear it on success, so a stale value
    // would refuse a good number.
    errno = 0;
    // The base is passed explicitly, so a leading zero does not mean octal: "010" is 10, not 8.
    const unsigned long long value = std::strtoull(text, &end, hex ? 16 : 10);
    if (errno != 0 || end == text || *end != '\0' || value > UINT32_MAX) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

bool isLoopbackHost(const std::string& host)
{
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    // Compared as exact text; no name is looked up.
    return host == "::1" || host == "localhost";
}

}  // namespace

SOnlineSettings DefaultOnlineSettings()
{
    SOnlineSettings settings;
    settings.strDataDir = gameserver::strDefaultDataDir();
    settings.uiGameServerId = gameserver::kDefaultGameServerId;
    settings.strAccessKey = gameserver::kDefaultAccessKey;
    return settings;
}

// Builds a local copy and stops at the first bad variable, so a refusal never leaves *out half
// updated. An unset or empty variable keeps its default.
bool bReadOnlineSettings(HostEnvLookup lookup, void* context, SOnlineSettings* out, std::string* error)
{
    SOnlineSettings settings = DefaultOnlineSettings();
    if (const char* backend = pszValue(lookup, context, "QUOR_ONLINE")) {
        if (std::strcmp(backend, "loopback") == 0) {
            settings.eBackend = EOnlineBackend::Loopback;
        } else if (std::strcmp(backend, "null") == 0) {
            settings.eBackend = EOnlineBackend::Null;
        } else {
            *error = std::string("QUOR_ONLINE must be loopback or null, not \"") + backend + "\"";
            return false;
        }
    }
    if (const char* server = pszValue(lookup, context, "QUOR_ONLINE_SERVER")) {
        std::string host;
        uint16_t port = 0;
        // Parsed here only to check the form; the text itself is kept and parsed again when the
        // target is resolved.
        if (!gameserver::bParseHostPort(server, &host, &port)) {
            *error = std::string("QUOR_ONLINE_SERVER must be HOST:PORT, not \"") + server + "\"";
            return false;
        }
        settings.strServer = server;
    }
    if (const char* ca = pszValue(lookup, context, "QUOR_ONLINE_CA")) {
        settings.strCaPath = ca;
    }
    if (const char* data = pszValue(lookup, context, "QUOR_ONLINE_DATA")) {
        settings.strDataDir = data;
    }
    if (const char* account = pszValue(lookup, context, "QUOR_ONLINE_ACCOUNT")) {
        if (!isActAccountId(account)) {
            *error = std::string("QUOR_ONLINE_ACCOUNT must be at most 16 letters, digits, '-', '_' or '.', not \"") +
                     account + "\"";
            return false;
        }
        settings.strAccountId = account;
    }
    if (const char* id = pszValue(lookup, context, "QUOR_ONLINE_GAME_SERVER_ID")) {
        if (!bParseId(id, &settings.uiGameServerId)) {
            *error = std::string("QUOR_ONLINE_GAME_SERVER_ID must be a 32-bit number, not \"") + id + "\"";
            return false;
        }
    }
    if (const char* key = pszValue(lookup, context, "QUOR_ONLINE_ACCESS_KEY")) {
        if (!gameserver::isAccessKey(key)) {
            // The value is a secret: the message does not repeat it.
            *error = "QUOR_ONLINE_ACCESS_KEY must be 8 lowercase hexadecimal characters";
            return false;
        }
        settings.strAccessKey = key;
    }
    *out = settings;
    return true;
}

void SetOnlineSettings(const SOnlineSettings& settings)
{
    {
        std::lock_guard<std::mutex> lock(s_SettingsLock);
        s_Settings = settings;
    }
    // Called after the lock's block has ended, so the mutex is not held while the account code
    // runs.
    bActSetAccountId(settings.strAccountId.c_str());
}

// Returns a copy made under the lock, so a later SetOnlineSettings does not change what the caller
// holds.
SOnlineSettings GetOnlineSettings()
{
    std::lock_guard<std::mutex> lock(s_SettingsLock);
    return s_Settings;
}

// An empty result means there is nothing to announce, which includes a server text that does not
// parse: bResolveServerTarget reports that one as an error.
std::string strRemoteServerNotice(const SOnlineSettings& settings)
{
    std::string host;
    uint16_t port = 0;
    if (settings.eBackend != EOnlineBackend::Loopback || settings.strServer.empty() ||
        !gameserver::bParseHostPort(settings.strServer, &host, &port) || isLoopbackHost(host)) {
        return std::string();
    }
    return "online: the game server is reached beyond this machine at " + settings.strServer +
           " (as QUOR_ONLINE_SERVER asks)";
}

bool bResolveServerTarget(const SOnlineSettings& settings, SServerTarget* out, std::string* error)
{
    SServerTarget target;
    if (!settings.strServer.empty()) {
        if (!gameserver::bParseHostPort(settings.strServer, &target.strHost, &target.uiPort)) {
            *error = "QUOR_ONLINE_SERVER must be HOST:PORT";
            return false;
        }
    } else {
        if (settings.strDataDir.empty()) {
            *error = "no game-server data folder: set QUOR_ONLINE_DATA or QUOR_ONLINE_SERVER";
            return false;
        }
        // The port file is read on every call, so a port rewritten there is picked up at the next
        // resolve.
        if (!gameserver::bReadPortFile(settings.strDataDir, &target.uiPort)) {
            *error = "no game server's port in " + gameserver::strPortFilePath(settings.strDataDir) +
                     " (is quor_game_server running with this data folder?)";
            return false;
        }
        target.strHost = "127.0.0.1";
    }
    // An explicit certificate path wins; otherwise the data folder's certificate is used, even
    // when the server itself was named by strServer.
    target.strCaPath = !settings.strCaPath.empty() ? settings.strCaPath : settings.strDataDir.empty()
                                                                            ? std::string()
                                                                            : gameserver::strCertificatePath(settings.strDataDir);
    // The named-server branch arrives here without having checked the data folder, so both
    // certificate sources can be empty.
    if (target.strCaPath.empty()) {
        *error = "no certificate to verify the game server against: set QUOR_ONLINE_CA or QUOR_ONLINE_DATA";
        return false;
    }
    *out = target;
    return true;
}

}  // namespace plat::nex
