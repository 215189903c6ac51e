// quor_game_server: the game-server stand-in as a program. It listens on 127.0.0.1 (another address
// only with --listen) on the given port or an ephemeral one, keeps its port file, certificate and key
// in its data folder, prints "listening ADDR:PORT" and one line per console linked and unlinked, and
// runs until it is interrupted (SIGINT or SIGTERM).
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/gameserver/game_server.h"
#include "platform/gameserver/gameserver_paths.h"

namespace {

constexpr char kUsage[] =
    "usage: quor_game_server [--port N] [--listen ADDR] [--data DIR]\n"
    "  --port N       the port to listen on (default: an ephemeral port, written to DIR/port)\n"
    "  --listen ADDR  the numeric address to listen on (default 127.0.0.1: this machine only)\n"
    "  --data DIR     the data folder: port file, certificate (cert.pem) and key (default:\n"
    "                 $XDG_STATE_HOME/quor/game_server or ~/.local/state/quor/game_server)\n";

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
        if (i + 1 >= argc || (option != "--port" && option != "--listen" && option != "--data")) {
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
        if (option == "--data") {
            settings.strDataDir = value;
        }
    }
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
