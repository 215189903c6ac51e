// quor_game_server: the game-server stand-in as a program. It listens on 127.0.0.1 (another address
// only with --listen) on the given port or an ephemeral one, keeps its port file, certificate, key,
// principal ids, rankings and data store in its data folder (a damaged ranking or data-store file
// stops the start with one line), prints "listening ADDR:PORT" and one line per console linked and unlinked, and
// runs until it is interrupted (SIGINT or SIGTERM). The title's game-server id and access key that a
// login must present are QUOR_ONLINE_GAME_SERVER_ID and QUOR_ONLINE_ACCESS_KEY, as on the console.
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
#include "platform/nex/nex_settings.h"

namespace {

constexpr char kUsage[] =
    "usage: quor_game_server [--port N] [--listen ADDR] [--data DIR]\n"
    "  --port N       the port to listen on (default: an ephemeral port, written to DIR/port)\n"
    "  --listen ADDR  the numeric address to listen on (default 127.0.0.1: this machine only)\n"
    "  --data DIR     the data folder: port file, certificate (cert.pem), key, principal ids,\n"
    "                 rankings and data store (default:\n"
    "                 $XDG_STATE_HOME/quor/game_server or ~/.local/state/quor/game_server)\n"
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
            (option != "--port" && option != "--listen" && option != "--data" && option != "--fail")) {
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
