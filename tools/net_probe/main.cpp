// quor_net_probe: the console side of the online library, driven by a script. It starts the library
// in the online manager's order with the online manager's values (allocator mode 0 over the online
// core's allocation functions, language 0, locale 0, thread attributes 4, the game-server id and
// access key of the host configuration), runs the commands of a script file or standard input, polls
// the library once per 16 ms frame and prints one line per event and result:
//   start          the library core and the device layer     -> "start CODE"
//   device-up      asks for the network connection           -> "device-up CODE", then "device up RESULT"
//   device-down    gives the connection back                 -> "device-down CODE", then "device down RESULT"
//   server-hello   links to the game server over TLS, reads its time and says bye
//                                                            -> "server hello tls1.3 time Y-M-D h:m:s"
//   nex-startup FLAGS  the NEX adapter with these service flags -> "nex-startup CODE"
//   open [PRIORITY]    opens the adapter (logs in; priority 17 unless given) -> "open CODE"
//   open-cancel    abandons the login under way               -> "open-cancel CODE"
//   close          closes the adapter (logs out)              -> "close CODE"
//   suspend MS     holds the worker off NEX for at most MS    -> "suspend 1" (held) or "suspend 0"
//   resume         lets the worker go on                      -> "resume"
//   nex-cleanup    the NEX adapter                            -> "nex-cleanup CODE"
//   poll N         N frames                                  (events as they come: "device hangup RESULT",
//                                                             "event nex KIND VALUE")
//   cleanup        the device layer and the library core     -> "cleanup CODE"
//   rank-... and store-...  the adapter's rankings and data store (probe_services.h)
//   match-... and members   the adapter's gatherings and members (probe_matching.h)
//   friends, friend-add, block  the friends service and the block list (probe_friends.h)
//   session-...    the session layer over the gatherings (probe_session.h)
//   p2p-... and lockstep  the peer-to-peer layer over the transport and the session (probe_p2p.h)
//   net-...        the transport over the gathering (probe_net.h)
// Codes are 0 or hexadecimal. Exits 0 when every command and event succeeded, 1 when one failed, 2 on
// a bad script, option or setting.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "online/core/online_library_hooks.h"
#include "online/core/online_manager.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/net/nuro_net.h"
#include "online/nex/nex_net_port.h"
#include "online/nex/nuro_nex.h"
#include "platform/act/act.h"
#include "platform/config/host_config.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_server_link.h"
#include "platform/nex/nex_settings.h"
#include "tools/net_probe/probe_friends.h"
#include "tools/net_probe/probe_matching.h"
#include "tools/net_probe/probe_p2p.h"
#include "tools/net_probe/probe_net.h"
#include "tools/net_probe/probe_services.h"
#include "tools/net_probe/probe_session.h"

namespace {

constexpr char kUsage[] = "usage: quor_net_probe [--account N] [SCRIPT] (commands from SCRIPT, else standard input)\n";
constexpr uint32_t kFrameMs = 16;
// The online manager's start-up values.
constexpr uint16_t kThreadAttributes = 4;
constexpr unsigned long kWorkerPriority = 17;

struct SProbe {
    bool bStarted = false;
    bool bFailed = false;
    // The access key as the start-up block hands it over: kept until the cleanup.
    char16_t szAccessKey[16] = {};
    plat::nex::CNexServerLink link;
};

SProbe* g_pProbe = nullptr;

std::string strCode(int32_t code)
{
    if (code == 0) {
        return "0";
    }
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08" PRIx32, static_cast<uint32_t>(code));
    return text;
}

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Result(const char* command, int32_t code)
{
    Print(std::string(command) + " " + strCode(code));
    if (code != 0) {
        g_pProbe->bFailed = true;
    }
}

// The device layer's events, printed and handed on to the online core's callback.
int ProbeDeviceCallback(int event, int result, const void* data)
{
    static const char* const kNames[] = {"?", "up", "down", "hangup"};
    const char* name = event >= 1 && event <= 3 ? kNames[event] : kNames[0];
    Print(std::string("device ") + name + " " + strCode(result));
    if (result != 0) {
        g_pProbe->bFailed = true;
    }
    return NuroDeviceCallback(event, result, data);
}

// The adapter's events, printed and handed on to the online core's callback; a failed open or close
// counts as a failure of the script.
int32_t ProbeNexCallback(NuroNexEvent event, int32_t value, const void* data)
{
    Print("event nex " + std::to_string(static_cast<uint32_t>(event)) + " " + strCode(value));
    if (value != 0) {
        g_pProbe->bFailed = true;
    }
    probe::NoteEvent(event, value, data);
    probe::NoteMatchingEvent(event, value, data);
    return COnlineManager::NuroNexCallback(event, value, data);
}

// The library's allocation functions: the probe has no online allocator of the layer (that belongs to
// the online manager's start-up), so the library's blocks come from the host's heap.
void* ProbeAlloc(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) {
        return nullptr;
    }
    void* block = nullptr;
    const size_t align = alignment < sizeof(void*) ? sizeof(void*) : alignment;
    return posix_memalign(&block, align, size == 0 ? 4 : size) == 0 ? block : nullptr;
}

void ProbeFree(void* block, const char* /*tag*/, int32_t /*type*/) { std::free(block); }

// One frame: the library's poll (NEX itself runs on the adapter's worker thread), then the rest of
// the frame asleep; while the probe waits for a call of its own link, NEX's dispatch takes the sleep.
void Frame(bool dispatch = false)
{
    const int64_t start = OSGetTime();
    nuroPoll();
    if (dispatch) {
        nn::nex::Scheduler::GetInstance()->Dispatch(kFrameMs, 0);
    }
    const int64_t left = OSMillisecondsToTicks(kFrameMs) - (OSGetTime() - start);
    if (left > 0) {
        OSSleepTicks(left);
    }
}

bool bWaitCall(nn::nex::ProtocolCallContext* context)
{
    while (context->GetState() == nn::nex::CallContext::CallInProgress) {
        Frame(true);
    }
    return context->GetState() == nn::nex::CallContext::CallSuccess;
}

void Start(const plat::nex::SOnlineSettings& settings)
{
    for (size_t i = 0; i < settings.strAccessKey.size() && i + 1 < sizeof(g_pProbe->szAccessKey) / 2; ++i) {
        g_pProbe->szAccessKey[i] = static_cast<char16_t>(settings.strAccessKey[i]);
    }
    NuroStartupParam param{};
    param.allocatorMode = 0;
    param.allocate[0] = &ProbeAlloc;
    param.release[0] = &ProbeFree;
    param.language = 0;
    param.locale = 0;
    param.threadAttributes = kThreadAttributes;
    param.gameServerId = settings.uiGameServerId;
    param.accessKey = g_pProbe->szAccessKey;
    // A transport started in this process reaches the adapter through the adapter's operations.
    if (_nuroNetGetAdapterOps() == nullptr) {
        _nuroNetSetAdapterOps(Nuro::pNexNetAdapterOps());
    }
    int32_t code = nuroStartup(&param);
    if (code == 0) {
        const NuroDeviceStartupParam device{&ProbeDeviceCallback, 0};
        code = nuroDeviceInetStartup(&device);
        if (code != 0) {
            nuroCleanup();
        }
    }
    g_pProbe->bStarted = code == 0;
    Result("start", code);
}

void Cleanup(bool quiet)
{
    g_pProbe->link.Disconnect();
    probe::P2pCleanup();
    if (probe::bNetStarted()) {
        (void)nuroNetInetCleanup();
    }
    if (Nuro::Nex::getContext() != nullptr) {
        nuroNexCleanup();
    }
    nuroDeviceInetCleanup();
    const int32_t code = nuroCleanup();
    g_pProbe->bStarted = false;
    if (!quiet) {
        Result("cleanup", code);
    }
}

void ServerHello()
{
    nn::nex::ProtocolCallContext connect;
    if (!g_pProbe->link.bConnect(&connect) || !bWaitCall(&connect)) {
        const std::string reason = g_pProbe->link.strGetLastError();
        Print("server hello failed " + strCode(static_cast<int32_t>(connect.GetOutcome().GetCode())) +
              (reason.empty() ? "" : " (" + reason + ")"));
        g_pProbe->bFailed = true;
        return;
    }
    nn::nex::ProtocolCallContext ask;
    nn::nex::DateTime time;
    if (!g_pProbe->link.bGetServerTime(&ask, &time) || !bWaitCall(&ask)) {
        Print("server hello failed " + strCode(static_cast<int32_t>(ask.GetOutcome().GetCode())) + " (no server time)");
        g_pProbe->bFailed = true;
        g_pProbe->link.Disconnect();
        return;
    }
    char text[96];
    std::snprintf(text, sizeof(text), "server hello %s time %04u-%02u-%02u %02u:%02u:%02u", g_pProbe->link.pszGetSecurity(),
                  time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond());
    Print(text);
    g_pProbe->link.Disconnect();
}

// A number, decimal or 0x hexadecimal, of at most 32 bits.
bool bParseNumber(const std::string& text, unsigned long* out)
{
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (text.empty() || text[0] == '-' || *end != '\0' || value > UINT32_MAX) {
        return false;
    }
    *out = static_cast<unsigned long>(value);
    return true;
}

// Runs one script line; false for a line that is no command.
bool bRun(const std::string& line, const plat::nex::SOnlineSettings& settings)
{
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command[0] == '#') {
        return true;
    }
    if (command == "start") {
        Start(settings);
    } else if (command == "device-up") {
        const NuroDeviceUpParam param{0};
        Result("device-up", nuroDeviceUp(&param));
    } else if (command == "device-down") {
        Result("device-down", nuroDeviceDown());
    } else if (command == "server-hello") {
        ServerHello();
    } else if (command == "nex-startup") {
        std::string text;
        unsigned long flags = 0;
        if (!(words >> text) || !bParseNumber(text, &flags)) {
            return false;
        }
        const NuroNexStartupParam param{&ProbeNexCallback, static_cast<uint32_t>(flags), 0};
        Result("nex-startup", nuroNexStartup(&param));
    } else if (command == "open") {
        std::string text;
        unsigned long priority = kWorkerPriority;
        if (words >> text && !bParseNumber(text, &priority)) {
            return false;
        }
        const NuroNexOpenParam param{static_cast<int32_t>(priority), 0, 0};
        Result("open", nuroNexOpen(&param));
    } else if (command == "open-cancel") {
        Result("open-cancel", nuroNexOpenCancel());
    } else if (command == "close") {
        Result("close", nuroNexClose());
    } else if (command == "suspend") {
        std::string text;
        unsigned long ms = 0;
        if (!(words >> text) || !bParseNumber(text, &ms) || ms > 60000) {
            return false;
        }
        Print(std::string("suspend ") + (nuroNexSuspendThread(static_cast<uint32_t>(ms)) ? "1" : "0"));
    } else if (command == "resume") {
        nuroNexResumeThread();
        Print("resume");
    } else if (command == "nex-cleanup") {
        Result("nex-cleanup", nuroNexCleanup());
    } else if (command == "poll") {
        long frames = 0;
        if (!(words >> frames) || frames < 0 || frames > 1000000) {
            return false;
        }
        for (long i = 0; i < frames; ++i) {
            Frame();
        }
    } else if (command == "cleanup") {
        Cleanup(false);
    } else {
        static const probe::SServiceHooks kHooks{[] { Frame(); }, &Result, &Print};
        probe::EServiceCommand run = probe::eRunServiceCommand(command, words, kHooks);
        if (run == probe::SERVICE_NOT_MINE) {
            run = probe::eRunMatchingCommand(command, words, kHooks);
        }
        if (run == probe::SERVICE_NOT_MINE) {
            run = probe::eRunFriendsCommand(command, words, kHooks);
        }
        if (run == probe::SERVICE_NOT_MINE) {
            run = probe::eRunSessionCommand(command, words, kHooks);
        }
        if (run == probe::SERVICE_NOT_MINE) {
            run = probe::eRunP2pCommand(command, words, kHooks);
        }
        if (run == probe::SERVICE_NOT_MINE) {
            run = probe::eRunNetCommand(command, words, kHooks);
        }
        if (run != probe::SERVICE_DONE) {
            return false;
        }
    }
    std::string extra;
    return !(words >> extra);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* scriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--account") == 0 && i + 1 < argc) {
            if (!plat::bActSetAccountSlot(std::atoi(argv[++i]))) {
                std::fprintf(stderr, "quor_net_probe: --account takes 1 to 12\n");
                return 2;
            }
        } else if (scriptPath == nullptr && argv[i][0] != '-') {
            scriptPath = argv[i];
        } else {
            std::fprintf(stderr, "quor_net_probe: bad option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    plat::nex::SOnlineSettings settings;
    std::string error;
    if (!plat::nex::bReadOnlineSettings(&plat::pcHostEnvironment, nullptr, &settings, &error)) {
        std::fprintf(stderr, "quor_net_probe: %s\n", error.c_str());
        return 2;
    }
    plat::nex::SetOnlineSettings(settings);
    const std::string notice = plat::nex::strRemoteServerNotice(settings);
    if (!notice.empty()) {
        std::fprintf(stderr, "%s\n", notice.c_str());
    }
    std::ifstream file;
    if (scriptPath != nullptr) {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "quor_net_probe: cannot read %s\n", scriptPath);
            return 2;
        }
    }
    std::istream& script = scriptPath != nullptr ? static_cast<std::istream&>(file) : std::cin;
    SProbe probe;
    g_pProbe = &probe;
    nn::act::Initialize();
    int status = 0;
    for (std::string line; std::getline(script, line);) {
        if (!bRun(line, settings)) {
            std::fprintf(stderr, "quor_net_probe: not a command: %s\n", line.c_str());
            status = 2;
            break;
        }
    }
    if (probe.bStarted) {
        Cleanup(true);
    }
    nn::act::Finalize();
    g_pProbe = nullptr;
    if (status == 0 && probe.bFailed) {
        status = 1;
    }
    return status;
}
