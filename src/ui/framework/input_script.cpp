// The player's input scripts: the line format's words, commands and samples, and a player of plain
// lines.
#include "ui/framework/input_script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "platform/swkbd/swkbd.h"
#include "platform/swkbd/utf8.h"
#include "ui/framework/cafe_pad_manager.h"

namespace input_script {

namespace {

// The button names in the pad manager's flag order (bit i of its flags), so that a name maps
// through the same table the pad step reads.
constexpr const char* kaButtonNames[16] = {"MINUS", "PLUS", "UP", "RIGHT", "DOWN", "LEFT", "L3", "R3",
                                           "ZL",    "ZR",   "L",  "R",     "X",    "A",    "B",  "Y"};

// A hold ends without a released frame, so "hold A 3" followed by "hold A 2" reads as A held for
// five frames in a row. A press brings its own released frame, so two "press A" lines are two
// separate presses.
bool bPressOrHold(const std::vector<std::string>& w, SInputAction* action, std::string* why)
{
    const std::string& verb = w[0];
    int64_t n = 0;
    // One past the last button word: a hold's last word is its frame count. "hold A B 5" has four
    // words, so buttons is 3 and the loop below reads words 1 and 2; "hold 5" gives 1 and is
    // refused.
    const size_t buttons = verb == "hold" ? w.size() - 1 : w.size();
    if (buttons < 2 || (verb == "hold" && !bNumber(w.back(), 1, kMaxFrames, &n))) {
        *why = verb + " needs buttons" + (verb == "hold" ? " and a frame count" : "");
        return false;
    }
    SInputFrame frame;
    for (size_t i = 1; i < buttons; ++i) {
        if (!bButton(w[i], &frame.uiHold)) {
            *why = "unknown button " + w[i];
            return false;
        }
    }
    action->frames.assign(verb == "hold" ? static_cast<size_t>(n) : 1, frame);
    if (verb == "press") {
        action->frames.emplace_back();
    }
    return true;
}

// A touch is handled as a drag of no length: n stays 0 and the end point is set to the start, so
// the one loop below serves both verbs.
bool bTouchOrDrag(const std::vector<std::string>& w, SInputAction* action, std::string* why)
{
    const std::string& verb = w[0];
    int64_t n = 0;
    int64_t p[4] = {};
    const size_t points = verb == "touch" ? 2 : 4;
    // The exact word count is settled before any word is indexed: 3 for a touch (verb, x, y), 6
    // for a drag (verb, two points, frames).
    if (w.size() != points + (verb == "drag" ? 2 : 1)) {
        *why = verb == "touch" ? "touch needs x and y" : "drag needs two points and a frame count";
        return false;
    }
    for (size_t i = 0; i < points; ++i) {
        if (!bNumber(w[i + 1], 0, 4095, &p[i])) {
            *why = "a point lies outside 0..4095";
            return false;
        }
    }
    if (verb == "drag" && !bNumber(w[5], 1, kMaxFrames, &n)) {
        *why = "drag needs a frame count";
        return false;
    }
    if (verb == "touch") {
        p[2] = p[0];
        p[3] = p[1];
    }
    // Both ends are included, so n steps give n + 1 frames. "drag 0 0 100 50 4" touches x = 0, 25,
    // 50, 75, 100 and y = 0, 12, 25, 37, 50, the division dropping fractions. The products are
    // 64-bit and each result lies between two checked coordinates, so it fits uint16_t. A touch
    // has n = 0 and divides by 1 instead.
    for (int64_t k = 0; k <= n; ++k) {
        SInputFrame frame;
        frame.bTouch = true;
        frame.wTouchX = static_cast<uint16_t>(p[0] + (p[2] - p[0]) * k / (n == 0 ? 1 : n));
        frame.wTouchY = static_cast<uint16_t>(p[1] + (p[3] - p[1]) * k / (n == 0 ? 1 : n));
        action->frames.push_back(frame);
    }
    // The released frame: without it a touch on the next line would carry on this one.
    action->frames.emplace_back();
    return true;
}

}  // namespace

// Words are appended, so the caller passes an empty vector; after a failure it may hold the words
// read before the open quote.
bool bSplit(const std::string& line, std::vector<std::string>* words, std::string* why)
{
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '#') {
            // Reached only where a word could start: a # inside a bare word ("A#B") or inside
            // quotes belongs to that word.
            break;
        } else if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                *why = "unterminated quote";
                return false;
            }
            // The kept opening quote tells a quoted word from a bare one, so "ok" in quotes is not
            // taken for the keyword ok. An empty text becomes a word of just the quote, never an
            // empty word.
            words->push_back("\"" + line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const size_t end = line.find_first_of(" \t\r", i);
            words->push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return true;
}

// On failure value is left as it was; callers rely on this for optional numbers that default to 0.
bool bNumber(const std::string& word, int64_t low, int64_t high, int64_t* value)
{
    if (word.empty() || word[0] == '"') {
        return false;
    }
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // Trailing characters ("12x") are refused. A number too large for strtoll comes back as the
    // largest long long and so fails against the frame and coordinate limits used here.
    if (*end != '\0' || v < low || v > high) {
        return false;
    }
    *value = v;
    return true;
}

bool bFloat(const std::string& word, float* value)
{
    if (word.empty() || word[0] == '"') {
        return false;
    }
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // Written as a negated range test so that a NaN, which strtof accepts as a word, is refused
    // too: its comparisons are all false.
    if (*end != '\0' || !(v >= -1.0f && v <= 1.0f)) {
        return false;
    }
    *value = v;
    return true;
}

// The bit is added to what mask already holds, so calls for several names build up a chord. Names
// must match exactly, in capitals; an unknown one leaves mask unchanged.
bool bButton(const std::string& word, uint32_t* mask)
{
    for (uint32_t i = 0; i < 16; ++i) {
        if (word == kaButtonNames[i]) {
            *mask |= CCafePadManager::kaVpadButtonMask[i];
            return true;
        }
    }
    return false;
}

bool bQuoted(const std::string& word, std::string* text)
{
    if (word.empty() || word[0] != '"') {
        return false;
    }
    *text = word.substr(1);
    return true;
}

// Needs at least one word and a fresh action, as some verbs append to its frames. Each verb fills
// one kind of content only: frames, keyboard, dump, gpu or await.
bool bAction(const std::vector<std::string>& w, SInputAction* action, std::string* why)
{
    const std::string& verb = w[0];
    int64_t n = 0;
    if (verb == "press" || verb == "hold") {
        return bPressOrHold(w, action, why);
    }
    if (verb == "wait") {
        if (w.size() != 2 || !bNumber(w[1], 1, kMaxFrames, &n)) {
            *why = "wait needs a frame count";
            return false;
        }
        action->frames.assign(static_cast<size_t>(n), SInputFrame{});
        return true;
    }
    if (verb == "stick") {
        SInputFrame frame;
        float x = 0.0f;
        float y = 0.0f;
        if (w.size() != 5 || (w[1] != "L" && w[1] != "R") || !bFloat(w[2], &x) || !bFloat(w[3], &y) ||
            !bNumber(w[4], 1, kMaxFrames, &n)) {
            *why = "stick needs L or R, x and y in [-1, 1] and a frame count";
            return false;
        }
        (w[1] == "L" ? frame.fLX : frame.fRX) = x;
        (w[1] == "L" ? frame.fLY : frame.fRY) = y;
        action->frames.assign(static_cast<size_t>(n), frame);
        return true;
    }
    if (verb == "touch" || verb == "drag") {
        return bTouchOrDrag(w, action, why);
    }
    if (verb == "keyboard") {
        std::string text;
        // The size tests come first so that w[1] to w[3] are read only when present. Without the
        // fourth word n keeps its 0, which becomes the answer's frame count.
        if (w.size() < 3 || w.size() > 4 || !bQuoted(w[1], &text) || (w[2] != "ok" && w[2] != "cancel") ||
            (w.size() == 4 && !bNumber(w[3], 0, kMaxFrames, &n)) ||
            !bUtf8ToUtf16(text.data(), text.size(), &action->keyboard.strText)) {
            *why = "keyboard needs a quoted text, ok or cancel and an optional frame count";
            return false;
        }
        action->bKeyboard = true;
        action->keyboard.bOk = w[2] == "ok";
        action->keyboard.uiFrames = static_cast<uint32_t>(n);
        return true;
    }
    if (verb == "dump") {
        if (w.size() != 2 || !plat::bGx2IsDumpName(w[1])) {
            *why = "dump needs a name of letters, digits and underscores";
            return false;
        }
        action->strDump = w[1];
        return true;
    }
    if (verb == "gpu") {
        if (w.size() != 2 || (w[1] != "gl" && w[1] != "null")) {
            *why = "gpu needs gl or null";
            return false;
        }
        action->strGpu = w[1];
        return true;
    }
    if (verb == "await") {
        // Every point the program reaches, in the order the reason below lists them.
        static constexpr const char* kPoints[] = {
            kPointTitle,     kPointMenu,      kPointSlots,     kPointCouncil,    kPointBattle,   kPointResult,
            kPointMap,       kPointStages,    kPointFormation, kPointDirections, kPointCards,    kPointDuel,
            kPointRound,     kPointChoice,    kPointOfficers,  kPointCreation,   kPointItems,    kPointPage,
            kPointMiddleMap, kPointScenarios, kPointSovereigns, kPointEntries,   kPointExtras,   kPointDecided,
            kPointLists,     kPointEditors,   kPointMessages,  kPointTraining, kPointDialog,   kPointBuilding,
            kPointWatching};
        // An unknown name is refused here because its count would stay at 0 and the script would
        // wait on it without end.
        const bool known = w.size() == 2 && std::any_of(std::begin(kPoints), std::end(kPoints),
                                                        [&w](const char* point) { return w[1] == point; });
        if (!known) {
            // The reason names them all: "a, b, ... or z".
            *why = "await needs a point: ";
            for (size_t i = 0; i < std::size(kPoints); ++i) {
                *why += (i == 0 ? "" : i + 1 == std::size(kPoints) ? " or " : ", ");
                *why += kPoints[i];
            }
            return false;
        }
        // Only the name is set; which reaching to wait for depends on the awaits before it, so
        // bParse numbers them.
        action->strAwait = w[1];
        return true;
    }
    *why = "unknown command " + verb;
    return false;
}

namespace {
// The points reached, by name; touched by the frame loop's thread only.
std::map<std::string, uint32_t> s_Points;
PFN_POINT_REACHED s_pfnPointHook = nullptr;
}  // namespace

void ReachPoint(const char* name)
{
    // Counted before the hook runs, so that a hook leading to CInputPlayer::PointReached already
    // finds this reaching in the count.
    ++s_Points[name];
    if (s_pfnPointHook != nullptr) {
        s_pfnPointHook(name);
    }
}

void SetPointHook(PFN_POINT_REACHED hook) { s_pfnPointHook = hook; }

uint32_t uiPointCount(const std::string& name)
{
    // Looked up with find, as operator[] would add an entry for each point merely asked about.
    const auto at = s_Points.find(name);
    return at == s_Points.end() ? 0 : at->second;
}

// bParse numbers a script's awaits from 1 and does not reset the counts, so without this call a
// new script's awaits could be met by reachings from an earlier run.
void ResetPoints() { s_Points.clear(); }

VPADStatus MakeSample(const SInputFrame& frame)
{
    VPADStatus sample = vpad_script::MakeSample(frame.uiHold);
    sample.leftStick = {frame.fLX, frame.fLY};
    sample.rightStick = {frame.fRX, frame.fRY};
    if (frame.bTouch) {
        // Touched, with both coordinates valid (validity 0). The filtered copies get the same
        // point, so it does not matter which of the three a reader takes.
        sample.tpNormal = {frame.wTouchX, frame.wTouchY, 1, 0};
        sample.tpFiltered1 = sample.tpNormal;
        sample.tpFiltered2 = sample.tpNormal;
    }
    return sample;
}

bool CInputPlayer::bParse(const std::string& text, std::string* error)
{
    m_Queue.clear();
    std::istringstream lines(text);
    std::string line;
    int32_t number = 0;
    // Counts the awaits of each point within this script: the first "await menu" wants a count of
    // 1, the second a count of 2, whatever other points are awaited between them.
    std::map<std::string, uint32_t> awaits;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> words;
        std::string why;
        SInputAction action;
        // A blank or comment line gives no words; bAction, which reads w[0], is skipped and the
        // empty action queues nothing.
        if (!bSplit(line, &words, &why) || (!words.empty() && !bAction(words, &action, &why))) {
            if (error != nullptr) {
                *error = "line " + std::to_string(number) + ": " + why;
            }
            m_Queue.clear();
            return false;
        }
        if (!action.strAwait.empty()) {
            m_Queue.push_back(SQueued{false, {}, {}, action.strAwait, ++awaits[action.strAwait], {}, {}});
        }
        if (!action.strDump.empty()) {
            m_Queue.push_back(SQueued{false, {}, {}, {}, 0, action.strDump, {}});
        }
        if (!action.strGpu.empty()) {
            m_Queue.push_back(SQueued{false, {}, {}, {}, 0, {}, action.strGpu});
        }
        if (action.bKeyboard) {
            m_Queue.push_back(SQueued{true, {}, action.keyboard, {}, 0, {}, {}});
        }
        // One entry per frame, so "hold A 3" queues three and NextSample takes off one per call.
        for (const SInputFrame& frame : action.frames) {
            m_Queue.push_back(SQueued{false, frame, {}, {}, 0, {}, {}});
        }
    }
    return true;
}

namespace {

// The backend a gpu line names, switched to (in the desktop window too: there the null backend shows
// a plain picture).
void SwitchBackend(const std::string& name)
{
    std::string error;
    // A failed switch is only reported on stderr; the script plays on.
    if (!plat::bGx2SwitchBackend(name == "gl" ? plat::GX2_BACKEND_GL : plat::GX2_BACKEND_NULL, &error)) {
        std::fprintf(stderr, "input script: the gl backend cannot start: %s\n", error.c_str());
    }
}

}  // namespace

// Stops at the first frame or await, or when the queue is empty. An entry is popped only after its
// use, since front refers into the queue.
void CInputPlayer::TakeUnframed()
{
    while (!m_Queue.empty() &&
           (m_Queue.front().bKeyboard || !m_Queue.front().strDump.empty() || !m_Queue.front().strGpu.empty())) {
        const SQueued& front = m_Queue.front();
        if (front.bKeyboard) {
            plat::SwkbdScriptAnswer(front.keyboard.strText.c_str(), front.keyboard.bOk, front.keyboard.uiFrames);
        } else if (!front.strGpu.empty()) {
            // A frame asked for by a dump is drawn by the backend the lines before it chose: the
            // switch waits for that frame's present.
            if (m_bDumpAsked) {
                // Only one name is held: a further gpu line taken before the next NextSample
                // replaces it.
                m_strHeldGpu = front.strGpu;
            } else {
                SwitchBackend(front.strGpu);
            }
        } else {
            plat::Gx2DumpNextPresentAs(front.strDump);
            m_bDumpAsked = true;
        }
        m_Queue.pop_front();
    }
}

// Does nothing while frames still stand before the await; the count remains, and NextSample passes
// the await when it gets there. At most one await is passed per call.
void CInputPlayer::PointReached()
{
    if (!m_Queue.empty() && !m_Queue.front().strAwait.empty() &&
        uiPointCount(m_Queue.front().strAwait) >= m_Queue.front().uiAwaitCount) {
        m_Queue.pop_front();
        TakeUnframed();
    }
}

VPADStatus CInputPlayer::NextSample()
{
    // A new frame: the one a dump asked for is presented.
    m_bDumpAsked = false;
    // The held switch is made before TakeUnframed runs again, so that gpu lines further on take
    // effect after it, in script order.
    if (!m_strHeldGpu.empty()) {
        SwitchBackend(m_strHeldGpu);
        m_strHeldGpu.clear();
    }
    // Awaits already met are passed without costing a frame, along with the unframed lines between
    // them. An unmet one stays at the head and yields a sample with nothing held, to be tested
    // again on the next call.
    for (;;) {
        TakeUnframed();
        if (m_Queue.empty() || m_Queue.front().strAwait.empty()) {
            break;
        }
        if (uiPointCount(m_Queue.front().strAwait) < m_Queue.front().uiAwaitCount) {
            return MakeSample(SInputFrame{});
        }
        m_Queue.pop_front();
    }
    // Stays at its defaults when the queue is empty, so a finished script keeps giving samples
    // with nothing held.
    SInputFrame frame;
    if (!m_Queue.empty()) {
        frame = m_Queue.front().frame;
        m_Queue.pop_front();
    }
    return MakeSample(frame);
}

}  // namespace input_script
