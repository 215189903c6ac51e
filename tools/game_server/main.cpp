// quor_game_server: the game-server stand-in as a program. It listens on 127.0.0.1 (another address
// only with --listen) on the given port or an ephemeral one, keeps its port file, certificate, key,
// principal ids, rankings and data store in its data folder (a damaged ranking or data-store file
// stops the start with one line), prints "listening ADDR:PORT" and one line per console linked and unlinked, and
// runs until it is interrupted (SIGINT or SIGTERM). The title's game-server id and access key that a
// login must present are QUOR_ONLINE_GAME_SERVER_ID and QUOR_ONLINE_ACCESS_KEY, as on the console.
// With --time it answers every time, login and store day with that one UTC time, so that runs of the
// program against it do not hang on the hour they happen to run at.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/config/host_config.h"
#include "platform/gameserver/game_server.h"
#include "platform/gameserver/gameserver_paths.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_settings.h"

namespace {

constexpr char kUsage[] =
    "usage: quor_game_server [--port N] [--listen ADDR] [--data DIR] [--time TIME] [--fail login=CODE]\n"
    "  --port N       the port to listen on (default: an ephemeral port, written to DIR/port)\n"
    "  --listen ADDR  the numeric address to listen on (default 127.0.0.1: this machine only)\n"
    "  --data DIR     the data folder: port file, certificate (cert.pem), key, principal ids,\n"
    "                 rankings and data store (default:\n"
    "                 $XDG_STATE_HOME/quor/game_server or ~/.local/state/quor/game_server)\n"
    "  --time TIME    answers with this fixed UTC time, YYYY-MM-DDTHH:MM:SS (default: the real time)\n"
    "  --fail login=CODE  refuses every login with the status CODE (1 to 4294967295)\n";

std::mutex g_OutputLock;

void PrintLine(void* /*context*/, const char* line)
{
    std::lock_guard<std::mutex> lock(g_OutputLock);
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool bParsePort(const char* text, uint16_t* out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) {
        return false;
    }
    *out = static_cast<uint16_t>(value);
    return true;
}

// "login=CODE": CODE decimal or 0x hexadecimal, not 0.
bool bParseFail(const char* text, uint32_t* out)
{
    constexpr char kPrefix[] = "login=";
    if (std::strncmp(text, kPrefix, sizeof(kPrefix) - 1) != 0) {
        return false;
    }
    const char* code = text + sizeof(kPrefix) - 1;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(code, &end, 0);
    if (end == code || *end != '\0' || *code == '-' || value == 0 || value > UINT32_MAX) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// The time --time fixes; read by the server's threads only after the start.
plat::gameserver::SServerTime g_FixedTime{};

plat::gameserver::SServerTime FixedTime() { return g_FixedTime; }

// "YYYY-MM-DDTHH:MM:SS", a real calendar date from 2000 to 9999.
bool bParseTime(const char* text, plat::gameserver::SServerTime* out)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int length = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &length) != 6 ||
        length != 19 || text[length] != '\0') {
        return false;
    }
    if (year < 2000 || month < 1 || day < 1 || hour < 0 || minute < 0 || second < 0) {
        return false;
    }
    const plat::gameserver::SServerTime time{static_cast<uint16_t>(year), static_cast<uint8_t>(month),
                                             static_cast<uint8_t>(day),  static_cast<uint8_t>(hour),
                                             static_cast<uint8_t>(minute), static_cast<uint8_t>(second)};
    if (!plat::gameserver::isServerTimeValid(time)) {
        return false;
    }
    *out = time;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::gameserver::SGameServerSettings settings;
    settings.strDataDir = plat::gameserver::strDefaultDataDir();
    settings.pfnLog = &PrintLine;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= argc ||
            (option != "--port" && option != "--listen" && option != "--data" && option != "--fail" &&
             option != "--time")) {
            std::fprintf(stderr, "quor_game_server: bad option %s\n%s", option.c_str(), kUsage);
            return 2;
        }
        const char* value = argv[++i];
        if (option == "--port" && !bParsePort(value, &settings.uiPort)) {
            std::fprintf(stderr, "quor_game_server: --port takes 0 to 65535, not %s\n", value);
            return 2;
        }
        if (option == "--listen") {
            settings.strListenAddress = value;
        }
        if (option == "--fail" && !bParseFail(value, &settings.uiFailLogin)) {
            std::fprintf(stderr, "quor_game_server: --fail takes login=CODE, not %s\n", value);
            return 2;
        }
        if (option == "--data") {
            settings.strDataDir = value;
        }
        if (option == "--time") {
            if (!bParseTime(value, &g_FixedTime)) {
                std::fprintf(stderr, "quor_game_server: --time takes YYYY-MM-DDTHH:MM:SS, not %s\n", value);
                return 2;
            }
            settings.pfnClock = &FixedTime;
        }
    }
    plat::nex::SOnlineSettings title;
    std::string problem;
    if (!plat::nex::bReadOnlineSettings(&plat::pcHostEnvironment, nullptr, &title, &problem)) {
        std::fprintf(stderr, "quor_game_server: %s\n", problem.c_str());
        return 2;
    }
    settings.uiGameServerId = title.uiGameServerId;
    settings.strAccessKey = title.strAccessKey;
    // The signals that end the server are taken by this thread alone, the server's thread included.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    plat::gameserver::CGameServer server;
    std::string error;
    if (!server.bStart(settings, &error)) {
        std::fprintf(stderr, "quor_game_server: %s\n", error.c_str());
        return 1;
    }
    int signal = 0;
    sigwait(&stops, &signal);
    server.Stop();
    return 0;
}
