// The online run's scene script and the online layer's transcript.
#include "shell/headless/online_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_scene_script.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"

namespace online_run {
namespace {

struct SSceneWord {
    const char* pcWord;
    int32_t nResult;
};
constexpr SSceneWord kSceneWords[] = {
    {"leave", ONLINE_SCENE_RESULT_LEAVE},     {"battle", ONLINE_SCENE_RESULT_BATTLE},
    {"mock0", ONLINE_SCENE_RESULT_MIMIC_0},   {"mock1", ONLINE_SCENE_RESULT_MIMIC_1},
    {"tutorial", ONLINE_SCENE_RESULT_TUTORIAL},
};

// The scripted scenes keep this many results.
constexpr size_t kScriptMax = 32;

struct SLog {
    plat::CFsHostOut out;
    uint32_t uiMark = 0;
    bool bFailed = false;
};
SLog s_Log;

void Listen(void* /*context*/, online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
{
    if (s_Log.bFailed || !s_Log.out.bIsOpen()) {
        return;
    }
    const std::string line = strLine(event, a, b, name) + "\n";
    if (s_Log.out.nWrite(line.data(), static_cast<uint32_t>(line.size())) != FS_STATUS_OK) {
        s_Log.bFailed = true;
    }
}

}  // namespace

bool bParseScript(const std::string& text, std::vector<int32_t>* results, std::string* why)
{
    results->clear();
    std::istringstream in(text);
    std::string line;
    for (int32_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const size_t last = line.find_last_not_of(" \t");
        const std::string word = line.substr(first, last - first + 1);
        const SSceneWord* found = nullptr;
        for (const SSceneWord& entry : kSceneWords) {
            if (word == entry.pcWord) {
                found = &entry;
            }
        }
        if (found == nullptr) {
            *why = "line " + std::to_string(number) + ": not a scene result (leave, battle, mock0, mock1, tutorial)";
            return false;
        }
        if (results->size() >= kScriptMax) {
            *why = "line " + std::to_string(number) + ": more than " + std::to_string(kScriptMax) + " results";
            return false;
        }
        results->push_back(found->nResult);
    }
    return true;
}

bool bLoadScript(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        *error = "--online-script=" + path + ": cannot be read";
        return false;
    }
    std::vector<int32_t> results;
    std::string why;
    if (!bParseScript(text.str(), &results, &why)) {
        *error = "--online-script=" + path + ": " + why;
        return false;
    }
    online_scene_script::Clear();
    for (const int32_t result : results) {
        online_scene_script::PushSceneResult(result);
    }
    return true;
}

std::string strLine(online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
{
    char text[192];
    switch (event) {
    case online_layer_events::EVENT_STATE:
        std::snprintf(text, sizeof(text), "online state %d -> %d", static_cast<int>(a), static_cast<int>(b));
        break;
    case online_layer_events::EVENT_APP_ERROR:
        std::snprintf(text, sizeof(text), "online error 0x%08x", static_cast<unsigned>(a));
        break;
    case online_layer_events::EVENT_HANDLER_CREATED:
        std::snprintf(text, sizeof(text), "online handler %.32s created", name);
        break;
    case online_layer_events::EVENT_HANDLER_DESTROYED:
        std::snprintf(text, sizeof(text), "online handler %.32s destroyed", name);
        break;
    case online_layer_events::EVENT_SOCKET_ESTABLISHED:
        std::snprintf(text, sizeof(text), "online socket %.32s established", name);
        break;
    case online_layer_events::EVENT_PROTOCOL_ERROR:
        std::snprintf(text, sizeof(text), "online protocol error from slot %d: %.96s", static_cast<int>(a), name);
        break;
    case online_layer_events::EVENT_MATCH_MESSAGE:
        std::snprintf(text, sizeof(text), "match message from slot %d: %.150s", static_cast<int>(a), name);
        break;
    case online_layer_events::EVENT_CARD:
        std::snprintf(text, sizeof(text), "card %.120s", name != nullptr ? name : "");
        break;
    default:
        std::snprintf(text, sizeof(text), "online event %d", static_cast<int>(event));
        break;
    }
    return text;
}

bool bOpenLog(const std::string& path)
{
    s_Log.uiMark = plat::uiFsFaultMark();
    s_Log.bFailed = false;
    if (s_Log.out.nOpen(path.c_str()) != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the online log", s_Log.uiMark);
        return false;
    }
    online_layer_events::SetListener(&Listen, nullptr);
    return true;
}

bool bCloseLog()
{
    online_layer_events::SetListener(nullptr, nullptr);
    if (!s_Log.out.bIsOpen()) {
        return !s_Log.bFailed;
    }
    const bool closed = s_Log.out.nClose() == FS_STATUS_OK;
    const bool ok = closed && !s_Log.bFailed;
    if (!ok) {
        plat::FsReportFailure("cannot write the online log", s_Log.uiMark);
    }
    s_Log.bFailed = false;
    return ok;
}

}  // namespace online_run
