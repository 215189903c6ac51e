// The error viewer stand-in: the box's states and fades, its buttons and automatic answer, the
// HOME-button-not-available sign and the headless printout.
#include "platform/erreula/erreula.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/kernel/os_report.h"

namespace {

// Keeps one error box and one sign in a single static record, guarded by one lock. Calc is the
// clock: it moves the fades on, runs the sign down and turns a recorded press or the automatic
// answer into the decision, which the two IsDecide calls then read. A caller creates the viewer,
// makes a box appear, calls Calc once a frame until a button is decided and then makes the box
// disappear itself, since a decision does not close it. Lines for the debug output are built under
// the lock and written after its release.
constexpr uint32_t kWorkMemorySize = 0x1000;

// NONE needs a value of its own: the public button enum starts with RIGHT at 0 and cannot say that
// nothing was chosen.
enum EDecision : int32_t { DECISION_NONE, DECISION_RIGHT, DECISION_LEFT };

struct SViewer {
    bool bCreated = false;
    void* pWork = nullptr;
    FSClient* pFsClient = nullptr;
    nn::erreula::ErrorViewerState eState = nn::erreula::STATE_HIDDEN;
    uint32_t uiStateFrames = 0;  // frames spent in the present state
    EDecision eDecision = DECISION_NONE;
    // A press waits here, with its button in ePress, until the next Calc turns it into the
    // decision.
    bool bPressPending = false;
    EDecision ePress = DECISION_NONE;
    uint32_t uiSignFramesLeft = 0;  // the sign shows while this is not 0
    bool bHeadless = false;
    bool bAnswer = false;
    plat::EErrEulaButton eAnswerButton = plat::ERREULA_BUTTON_RIGHT;
    uint32_t uiAnswerFrames = 0;
    uint32_t uiFrame = 0;
    uint32_t uiAppearCount = 0;
    uint32_t uiHomeNixSignCount = 0;
    uint32_t uiDrawTVCount = 0;
    uint32_t uiDrawDRCCount = 0;
    nn::erreula::ErrorArg lastArg;
    char16_t lastText[nn::erreula::kTextUnits] = {};
};

// Not recursive, and kept outside SViewer so that ErrEulaReset can assign the whole record while
// holding it. The helpers that take an SViewer do not lock; their callers already have.
std::mutex s_Lock;
SViewer s_Viewer;

EDecision eDecisionOf(plat::EErrEulaButton button)
{
    return button == plat::ERREULA_BUTTON_LEFT ? DECISION_LEFT : DECISION_RIGHT;
}

// UTF-8 of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string strUtf8(const char16_t* text)
{
    std::string out;
    for (uint32_t i = 0; text[i] != 0; ++i) {
        uint32_t c = text[i];
        // Reading text[i + 1] stays inside the text: text[i] is not the terminator, and a
        // terminator in the next place fails the low-surrogate test.
        if (c >= 0xD800u && c <= 0xDBFFu && text[i + 1] >= 0xDC00u && text[i + 1] <= 0xDFFFu) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F
            // 98 80.
            c = 0x10000u + ((c - 0xD800u) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xD800u && c <= 0xDFFFu) {
            c = 0xFFFDu;
        }
        if (c < 0x80u) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800u) {
            out.push_back(static_cast<char>(0xC0u | (c >> 6)));
            out.push_back(static_cast<char>(0x80u | (c & 0x3Fu)));
        } else if (c < 0x10000u) {
            out.push_back(static_cast<char>(0xE0u | (c >> 12)));
            out.push_back(static_cast<char>(0x80u | ((c >> 6) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (c & 0x3Fu)));
        } else {
            out.push_back(static_cast<char>(0xF0u | (c >> 18)));
            out.push_back(static_cast<char>(0x80u | ((c >> 12) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | ((c >> 6) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (c & 0x3Fu)));
        }
    }
    return out;
}

// Called with the lock held; the line is written after it is released.
std::string strAppearLine(const SViewer& viewer)
{
    char head[64];
    std::snprintf(head, sizeof(head), "error viewer: frame %u: ", viewer.uiFrame);
    if (viewer.lastArg.eErrorType == nn::erreula::ERROR_TYPE_TEXT) {
        return std::string(head) + "\"" + strUtf8(viewer.lastText) + "\"\n";
    }
    char code[32];
    std::snprintf(code, sizeof(code), "error code %d\n", viewer.lastArg.nErrorCode);
    return std::string(head) + code;
}

// Zeroes the count with the change; otherwise frames of the old state would shorten the next fade
// or the answer delay.
void SetState(SViewer& viewer, nn::erreula::ErrorViewerState state)
{
    viewer.eState = state;
    viewer.uiStateFrames = 0;
}

}  // namespace

namespace nn::erreula {

uint32_t GetWorkMemorySize() { return kWorkMemorySize; }

bool Create(const CreateArg& arg)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    if (s_Viewer.bCreated || arg.pWorkMemory == nullptr) {
        return false;
    }
    s_Viewer.bCreated = true;
    s_Viewer.pWork = arg.pWorkMemory;
    s_Viewer.pFsClient = arg.pFsClient;
    // The counters, the headless switch and the automatic answer stay as they were; ErrEulaReset
    // is what clears them.
    SetState(s_Viewer, STATE_HIDDEN);
    s_Viewer.eDecision = DECISION_NONE;
    s_Viewer.bPressPending = false;
    s_Viewer.uiSignFramesLeft = 0;
    return true;
}

void Destroy()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Viewer.bCreated = false;
    s_Viewer.pWork = nullptr;
    s_Viewer.pFsClient = nullptr;
    SetState(s_Viewer, STATE_HIDDEN);
    s_Viewer.eDecision = DECISION_NONE;
    s_Viewer.bPressPending = false;
    s_Viewer.uiSignFramesLeft = 0;
}

void AppearErrorViewer(const AppearArg& arg)
{
    std::string line;
    {
        std::lock_guard<std::mutex> guard(s_Lock);
        // A box fading out may be replaced at once; one fading in or displayed stays as it is, and
        // the new request is dropped uncounted.
        if (!s_Viewer.bCreated || (s_Viewer.eState != STATE_HIDDEN && s_Viewer.eState != STATE_FADE_OUT)) {
            return;
        }
        s_Viewer.lastArg = arg.errorArg;
        // The text is copied below, so the caller's buffer need not outlive this call and the
        // journal hands out no pointer into it.
        s_Viewer.lastArg.pText = nullptr;
        s_Viewer.lastText[0] = 0;
        if (arg.errorArg.eErrorType == ERROR_TYPE_TEXT && arg.errorArg.pText != nullptr) {
            uint32_t i = 0;
            // i ends at 255 at most, which leaves the last of the 256 units for the terminator. A
            // surrogate pair split by that cut prints as U+FFFD.
            for (; i + 1 < kTextUnits && arg.errorArg.pText[i] != 0; ++i) {
                s_Viewer.lastText[i] = arg.errorArg.pText[i];
            }
            s_Viewer.lastText[i] = 0;
        }
        SetState(s_Viewer, STATE_FADE_IN);
        // The previous box's decision stays readable through its fade-out and while hidden, and
        // ends here.
        s_Viewer.eDecision = DECISION_NONE;
        s_Viewer.bPressPending = false;
        ++s_Viewer.uiAppearCount;
        if (s_Viewer.bHeadless) {
            line = strAppearLine(s_Viewer);
        }
    }
    // A headless appearance gives at least the frame number, so an empty line means there is
    // nothing to print.
    if (!line.empty()) {
        plat::DebugOutputWrite(line.c_str());
    }
}

void DisappearErrorViewer()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    if (s_Viewer.eState == STATE_DISPLAY || s_Viewer.eState == STATE_FADE_IN) {
        // A box still fading in also takes the full three frames to hide.
        SetState(s_Viewer, STATE_FADE_OUT);
    }
}

ErrorViewerState GetStateErrorViewer()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_Viewer.eState;
}

bool IsDecideSelectRightButtonError()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_Viewer.eDecision == DECISION_RIGHT;
}

bool IsDecideSelectLeftButtonError()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_Viewer.eDecision == DECISION_LEFT;
}

void AppearHomeNixSign(const HomeNixSignArg& arg)
{
    bool print = false;
    uint32_t frame = 0;
    {
        std::lock_guard<std::mutex> guard(s_Lock);
        if (!s_Viewer.bCreated || arg.nShow != 1) {
            return;
        }
        // A sign already up starts its 60 frames again and is counted once more.
        s_Viewer.uiSignFramesLeft = kHomeNixSignFrames;
        ++s_Viewer.uiHomeNixSignCount;
        print = s_Viewer.bHeadless;
        frame = s_Viewer.uiFrame;
    }
    if (print) {
        char line[96];
        std::snprintf(line, sizeof(line), "error viewer: frame %u: the HOME-button menu is not available\n", frame);
        plat::DebugOutputWrite(line);
    }
}

void DisappearHomeNixSign()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Viewer.uiSignFramesLeft = 0;
}

bool IsAppearHomeNixSign()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_Viewer.uiSignFramesLeft != 0;
}

void Calc(const ControllerInfo& /*info*/)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    SViewer& v = s_Viewer;
    // Comes before the test for a created viewer, so frame numbers run on without one.
    ++v.uiFrame;
    if (!v.bCreated) {
        return;
    }
    if (v.uiSignFramesLeft != 0) {
        --v.uiSignFramesLeft;
    }
    ++v.uiStateFrames;
    switch (v.eState) {
    case STATE_FADE_IN:
        // After an appearance the third Calc reaches the display state with its count at 0. The
        // decision check below runs in that same call, so an answer delay of 0 decides there and a
        // delay of 2 on the fifth Calc.
        if (v.uiStateFrames >= kFadeFrames) {
            SetState(v, STATE_DISPLAY);
        }
        break;
    case STATE_FADE_OUT:
        if (v.uiStateFrames >= kFadeFrames) {
            SetState(v, STATE_HIDDEN);
        }
        break;
    case STATE_DISPLAY:
        break;
    case STATE_HIDDEN:
        // Drops a press whose box faded out before a Calc could take it.
        v.bPressPending = false;
        break;
    }
    // A decision is taken only while displayed, once per box.
    if (v.eState == STATE_DISPLAY && v.eDecision == DECISION_NONE) {
        // A player's press goes before the automatic answer when both are due.
        if (v.bPressPending) {
            v.eDecision = v.ePress;
        } else if (v.bAnswer && v.uiStateFrames >= v.uiAnswerFrames) {
            v.eDecision = eDecisionOf(v.eAnswerButton);
        }
        v.bPressPending = false;
    }
}

void DrawTV()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    ++s_Viewer.uiDrawTVCount;
}

void DrawDRC()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    ++s_Viewer.uiDrawDRCCount;
}

}  // namespace nn::erreula

namespace plat {

void ErrEulaSetHeadless(bool headless)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Viewer.bHeadless = headless;
}

// The delay is measured from when the box was displayed, not from this call: enabled on a box
// already up that long, the answer is decided at the next Calc.
void ErrEulaSetAnswer(bool enabled, EErrEulaButton button, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Viewer.bAnswer = enabled;
    s_Viewer.eAnswerButton = button;
    s_Viewer.uiAnswerFrames = frames;
}

void ErrEulaPressButton(EErrEulaButton button)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    // A press during a fade is dropped, not saved for later. Of two presses before one Calc, the
    // later wins.
    if (s_Viewer.eState == nn::erreula::STATE_DISPLAY && s_Viewer.eDecision == DECISION_NONE) {
        s_Viewer.bPressPending = true;
        s_Viewer.ePress = eDecisionOf(button);
    }
}

SErrEulaJournal GetErrEulaJournal()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    SErrEulaJournal journal{};
    journal.bCreated = s_Viewer.bCreated;
    journal.uiFrame = s_Viewer.uiFrame;
    journal.uiAppearCount = s_Viewer.uiAppearCount;
    journal.uiHomeNixSignCount = s_Viewer.uiHomeNixSignCount;
    journal.uiDrawTVCount = s_Viewer.uiDrawTVCount;
    journal.uiDrawDRCCount = s_Viewer.uiDrawDRCCount;
    journal.lastArg = s_Viewer.lastArg;
    // Copies the whole array; units past the terminator may be left from an earlier, longer text.
    for (uint32_t i = 0; i < nn::erreula::kTextUnits; ++i) {
        journal.lastText[i] = s_Viewer.lastText[i];
    }
    journal.pFsClient = s_Viewer.pFsClient;
    return journal;
}

void ErrEulaReset()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Viewer = SViewer();
}

}  // namespace plat
