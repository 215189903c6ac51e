// The online run's script of scene answers and the online layer's transcript.
#include "shell/headless/online_run.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "online/scenes/online_run_answers.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "platform/swkbd/swkbd.h"
#include "platform/swkbd/utf8.h"

namespace online_run {
namespace {

// A line's word and how many numbers follow it.
struct SSceneWord {
    // Stored as a plain number and cast back to EONLINE_RUN_ANSWER when a line is accepted. The
    // two bounds are inclusive; equal bounds mean an exact count, as with deck's six.
    const char* pcWord;
    int32_t nResult;
    int32_t nArgsMin;
    int32_t nArgsMax;
};
// The words a script may use, each spelled once, so the lookup in bParseLines finds at most one
// entry. The error text there repeats the words by hand and has to follow a change here. The dump
// and gpu entries take no numbers because their one argument is read as a name.
constexpr SSceneWord kSceneWords[] = {
    {"leave", ONLINE_RUN_ANSWER_LEAVE, 0, 0},
    {"battle", ONLINE_RUN_ANSWER_BATTLE, 0, 1},
    {"mock0", ONLINE_RUN_ANSWER_MIMIC_0, 0, 0},
    {"mock1", ONLINE_RUN_ANSWER_MIMIC_1, 0, 0},
    {"deck", ONLINE_RUN_ANSWER_DECK, 6, 6},
    {"compose", ONLINE_RUN_ANSWER_COMPOSE, 2, online_run_answers::kArgMax},
    {"ranking", ONLINE_RUN_ANSWER_RANKING, 0, 1},
    {"customize", ONLINE_RUN_ANSWER_CUSTOMIZE, 3, 3},
    {"save", ONLINE_RUN_ANSWER_SAVE, 0, 0},
    {"dump", ONLINE_RUN_ANSWER_DUMP, 0, 0},
    {"gpu", ONLINE_RUN_ANSWER_GPU, 0, 0},
    {"surrender", ONLINE_RUN_ANSWER_SURRENDER, 0, 0},
    {"collection", ONLINE_RUN_ANSWER_COLLECTION, 0, 0},
};

// A line's name holds any dump name.
static_assert(static_cast<size_t>(online_run_answers::kNameMax) >= plat::kGx2DumpNameMax);

// A whole decimal number of the int range.
bool bNumber(const std::string& text, int32_t* out)
{
    // Eleven characters hold the longest int, "-2147483648", and even eleven digits stay far
    // inside int64_t, so the sum below cannot overflow before its range is tested.
    if (text.empty() || text.size() > 11) {
        return false;
    }
    size_t at = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits. A leading "+" is refused by the digit test.
    if (at == text.size()) {
        return false;
    }
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    // The sign is applied in 64 bits so that -2147483648 passes while 2147483648 is refused.
    value = text[0] == '-' ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    *out = static_cast<int32_t>(value);
    return true;
}

// The scenes keep this many lines.
constexpr size_t kScriptMax = online_run_answers::kMax;

// The open transcript. bFailed remembers the first failed write until bCloseLog can report it;
// uiMark is the fault mark taken before the file was opened, which both failure reports need.
struct SLog {
    plat::CFsHostOut out;
    uint32_t uiMark = 0;
    bool bFailed = false;
};
SLog s_Log;

// The callback bOpenLog registers. After one failed write it drops every later event, so the
// transcript ends at the fault instead of going on with a hole in it.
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

// Takes the text line by line: the word is looked up, its name or numbers are read, the count is
// checked, and then the line is stored. The first bad line ends the parse, and lines then still
// holds the good ones before it, so callers use it only on true.
bool bParseLines(const std::string& text, std::vector<online_run_answers::SLine>* lines, std::string* why)
{
    lines->clear();
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted as well, so the number in an error is the one an editor shows.
    for (int32_t number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF file, which would otherwise keep an empty
        // line from being seen as empty.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string word;
        words >> word;
        const SSceneWord* found = nullptr;
        for (const SSceneWord& entry : kSceneWords) {
            if (word == entry.pcWord) {
                found = &entry;
            }
        }
        const std::string at = "line " + std::to_string(number) + ": ";
        online_run_answers::SLine parsed;
        std::string arg;
        // A dump line names its frame, a gpu line the backend; neither takes numbers.
        if (found != nullptr && (found->nResult == ONLINE_RUN_ANSWER_DUMP || found->nResult == ONLINE_RUN_ANSWER_GPU)) {
            const bool dump = found->nResult == ONLINE_RUN_ANSWER_DUMP;
            std::string extra;
            // Read in order: a name must be there, it must suit the word, and nothing may follow
            // it. "gpu gl" passes, "gpu" and "gpu gl 1" do not. The failed read of a further word
            // also leaves the stream failed, so the number loop below ends at once for these
            // lines.
            if (!(words >> arg) || (dump ? !plat::bGx2IsDumpName(arg) : arg != "gl" && arg != "null") || (words >> extra)) {
                *why = at + (dump ? "dump takes one name of letters, digits and underscores" : "gpu takes gl or null");
                return false;
            }
            // The copy has no bound of its own; it leans on the name test above and on the
            // static_assert that ties the two name limits.
            arg.copy(parsed.szName, arg.size());
        }
        bool numbers = true;
        while (found != nullptr && words >> arg) {
            int32_t value = 0;
            if (!bNumber(arg, &value)) {
                numbers = false;
                break;
            }
            // Numbers past the array are counted but not stored, so an overlong line writes
            // nothing out of bounds and is still refused by the count check below.
            if (parsed.nArgs < online_run_answers::kArgMax) {
                parsed.anArg[parsed.nArgs] = value;
            }
            ++parsed.nArgs;
        }
        if (found == nullptr || !numbers) {
            *why = at + "not a scene answer (leave, battle, mock0, mock1, deck, compose, ranking, customize, save, dump, gpu, surrender, collection)";
            return false;
        }
        // "deck 1 2 3" counts 3 where 6 to 6 is asked and gives "deck takes 6 numbers"; "ranking 1
        // 2" gives "ranking takes 0 to 1 numbers".
        if (parsed.nArgs < found->nArgsMin || parsed.nArgs > found->nArgsMax) {
            *why = at + found->pcWord + " takes " + std::to_string(found->nArgsMin) +
                   (found->nArgsMax != found->nArgsMin ? " to " + std::to_string(found->nArgsMax) : "") + " numbers";
            return false;
        }
        // Tested before the line is added, so exactly kScriptMax answers are accepted and the next
        // one fails. Comments and empty lines do not count towards it.
        if (lines->size() >= kScriptMax) {
            *why = at + "more than " + std::to_string(kScriptMax) + " results";
            return false;
        }
        parsed.eAnswer = static_cast<EONLINE_RUN_ANSWER>(found->nResult);
        lines->push_back(parsed);
    }
    return true;
}

// Drops the names and numbers of the lines. The results are filled only after the whole text has
// parsed, so they are empty on failure.
bool bParseScript(const std::string& text, std::vector<int32_t>* results, std::string* why)
{
    std::vector<online_run_answers::SLine> lines;
    results->clear();
    if (!bParseLines(text, &lines, why)) {
        return false;
    }
    for (const online_run_answers::SLine& line : lines) {
        results->push_back(line.eAnswer);
    }
    return true;
}

bool bLoadScript(const std::string& path, std::string* error)
{
    // Binary mode hands the bytes over unchanged; bParseLines deals with CRLF line ends itself.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        *error = "--online-script=" + path + ": cannot be read";
        return false;
    }
    std::vector<online_run_answers::SLine> lines;
    std::string why;
    if (!bParseLines(text.str(), &lines, &why)) {
        *error = "--online-script=" + path + ": " + why;
        return false;
    }
    // Reached only when every line parsed, so a bad script hands no answers to the scenes.
    online_run_answers::SetLines(lines.data(), static_cast<int32_t>(lines.size()));
    return true;
}

bool bAnswerName(const std::string& name, std::string* error)
{
    std::u16string units;
    // Converted before the keyboard is told anything, so a name that is not UTF-8 leaves its
    // scripted answer as it was.
    if (!bUtf8ToUtf16(name.data(), name.size(), &units)) {
        *error = "--online-name: not UTF-8 text";
        return false;
    }
    plat::SwkbdScriptAnswer(units.c_str(), true, 1);
    return true;
}

// Which of a, b and name count depends on the event. A state event with 1 and 2 gives "online
// state 1 -> 2"; a scene event with 1 and 0 gives "scene 1 close".
std::string strLine(online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
{
    // Each %s carries a precision that keeps its line within the buffer, so a long name is cut at
    // a fixed length.
    char text[256];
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
    case online_layer_events::EVENT_SCENE:
        std::snprintf(text, sizeof(text), "scene %d %s", static_cast<int>(a), b != 0 ? "open" : "close");
        break;
    case online_layer_events::EVENT_MODE_RESULT:
        std::snprintf(text, sizeof(text), "mode result %d", static_cast<int>(a));
        break;
    case online_layer_events::EVENT_SCENE_TEXT:
        // This event and the three after it accept a null name and print it as empty text.
        std::snprintf(text, sizeof(text), "%.240s", name != nullptr ? name : "");
        break;
    case online_layer_events::EVENT_SET_UP:
        std::snprintf(text, sizeof(text), "set-up %.120s", name != nullptr ? name : "");
        break;
    case online_layer_events::EVENT_BATTLE_END:
        std::snprintf(text, sizeof(text), "battle %.160s", name != nullptr ? name : "");
        break;
    case online_layer_events::EVENT_CARD:
        std::snprintf(text, sizeof(text), "card %.120s", name != nullptr ? name : "");
        break;
    // An event without a case still leaves a line with its number.
    default:
        std::snprintf(text, sizeof(text), "online event %d", static_cast<int>(event));
        break;
    }
    return text;
}

bool bOpenLog(const std::string& path)
{
    // The mark comes before the open, so that a failure of the open itself lies after it.
    s_Log.uiMark = plat::uiFsFaultMark();
    s_Log.bFailed = false;
    if (s_Log.out.nOpen(path.c_str()) != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the online log", s_Log.uiMark);
        return false;
    }
    // Registered last: no event can arrive before the file is open, and a failed open leaves the
    // listener untouched.
    online_layer_events::SetListener(&Listen, nullptr);
    return true;
}

bool bCloseLog()
{
    // Listening ends before the file closes, so no event is written into a file on its way out.
    online_layer_events::SetListener(nullptr, nullptr);
    if (!s_Log.out.bIsOpen()) {
        return !s_Log.bFailed;
    }
    // The file is closed even after a failed write, and either failure makes the result false.
    const bool closed = s_Log.out.nClose() == FS_STATUS_OK;
    const bool ok = closed && !s_Log.bFailed;
    if (!ok) {
        plat::FsReportFailure("cannot write the online log", s_Log.uiMark);
    }
    // Cleared once reported, so a second close without a new log returns true.
    s_Log.bFailed = false;
    return ok;
}

}  // namespace online_run
