// Scripted input of the screen tests: the player's input scripts (ui/framework/input_script.h: one GamePad
// sample per frame and the software keyboard's answers) with reactive lines that press when a text
// shows up in the transcript.
//
//   on message "<text>" <line>       whenever a new "<text>" appears in the transcript, the line's
//                                    frames come before the rest of the script
//   on list <caption>: pick <row>[,<row>...]   whenever a data list opens under that caption (the
//                                    transcript shows "list <caption> open #<n>." for its n-th opening):
//                                    the cursor goes down to each row in turn and A is pressed on it; X
//                                    decides after two rows or more; "on list <caption>/<n>: ..." acts
//                                    on the n-th opening only
//   on list <caption>: cancel        B closes such a list
//   on list <caption>: tab <n>       R moves such a list n tabs on
//   on pane <kind>[/<n>]: <verb>[, <verb>...]   whenever a detail pane of that kind opens (the
//                                    transcript shows "pane <kind> open #<n>."), the verbs in turn:
//                                    "tab <n>" R n times, each waiting out the page slide; "next" and
//                                    "prev" the list cursor down or up a row; "narrow <i>" A opens the
//                                    related lists, RIGHT i times, A takes the choice; "close" B;
//                                    "cancel" X
#pragma once

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/swkbd/swkbd.h"
#include "platform/vpad/vpad.h"
#include "ui/framework/input_script.h"
#include "support/screen/screen_test_harness.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/system_manager.h"

namespace screen_test {

using input_script::SInputAction;
using input_script::SInputFrame;
using input_script::SKeyboardAnswer;

class CInputScript {
public:
    // Parses the script; false with "line N: ..." in error (nothing kept) on a line it cannot read.
    bool bParse(const std::string& text, std::string* error) {
        m_Queue.clear();
        m_Watches.clear();
        std::istringstream lines(text);
        std::string line;
        int32_t number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::string why;
            if (!bParseLine(line, &why)) {
                if (error != nullptr) {
                    *error = "line " + std::to_string(number) + ": " + why;
                }
                m_Queue.clear();
                m_Watches.clear();
                return false;
            }
        }
        return true;
    }

    // The sample of the next frame. transcript is everything shown so far: a reactive line fires
    // once for each appearance of its text that it has not seen yet. Keyboard answers reached on
    // the way are handed to the host keyboard. An empty script gives frames with nothing held.
    VPADStatus NextSample(const std::string& transcript = std::string()) {
        for (SWatch& watch : m_Watches) {
            const uint32_t seen = uiCount(transcript, watch.strText);
            for (; watch.uiSeen < seen; ++watch.uiSeen) {
                Prepend(watch.action);
            }
        }
        while (!m_Queue.empty() && m_Queue.front().bKeyboard) {
            const SKeyboardAnswer& answer = m_Queue.front().keyboard;
            plat::SwkbdScriptAnswer(answer.strText.c_str(), answer.bOk, answer.uiFrames);
            m_Queue.pop_front();
        }
        SInputFrame frame;
        if (!m_Queue.empty()) {
            frame = m_Queue.front().frame;
            m_Queue.pop_front();
        }
        ++m_uiFrames;
        return input_script::MakeSample(frame);
    }

    // Nothing left but reactive lines.
    bool bDone() const { return m_Queue.empty(); }
    // Frames handed out so far.
    uint32_t uiFrames() const { return m_uiFrames; }

private:
    struct SQueued {
        bool bKeyboard = false;
        SInputFrame frame;
        SKeyboardAnswer keyboard;
    };
    struct SWatch {
        std::string strText;
        SInputAction action;
        uint32_t uiSeen = 0;
    };

    static uint32_t uiCount(const std::string& text, const std::string& part) {
        uint32_t n = 0;
        for (size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at + part.size())) {
            ++n;
        }
        return n;
    }

    static void Enqueue(std::deque<SQueued>& queue, const SInputAction& action, bool front) {
        std::vector<SQueued> items;
        if (action.bKeyboard) {
            items.push_back(SQueued{true, {}, action.keyboard});
        }
        for (const SInputFrame& frame : action.frames) {
            items.push_back(SQueued{false, frame, {}});
        }
        if (front) {
            queue.insert(queue.begin(), items.begin(), items.end());
        } else {
            queue.insert(queue.end(), items.begin(), items.end());
        }
    }
    void Prepend(const SInputAction& action) { Enqueue(m_Queue, action, true); }

    static bool bSplit(const std::string& line, std::vector<std::string>* words, std::string* why) {
        return input_script::bSplit(line, words, why);
    }
    static bool bNumber(const std::string& word, int64_t low, int64_t high, int64_t* value) {
        return input_script::bNumber(word, low, high, value);
    }
    static bool bButton(const std::string& word, uint32_t* mask) { return input_script::bButton(word, mask); }
    static bool bQuoted(const std::string& word, std::string* text) { return input_script::bQuoted(word, text); }
    static bool bAction(const std::vector<std::string>& w, SInputAction* action, std::string* why) {
        return input_script::bAction(w, action, why);
    }

    bool bParseLine(const std::string& line, std::string* why) {
        std::vector<std::string> words;
        if (!bSplit(line, &words, why)) {
            return false;
        }
        if (words.empty()) {
            return true;
        }
        if (words[0] == "on" && words.size() >= 2 && words[1] == "list") {
            return bParseListLine(words, why);
        }
        if (words[0] == "on" && words.size() >= 2 && words[1] == "pane") {
            return bParsePaneLine(words, why);
        }
        if (words[0] == "on") {
            SWatch watch;
            if (words.size() < 4 || words[1] != "message" || !bQuoted(words[2], &watch.strText) ||
                watch.strText.empty()) {
                *why = "on needs: message \"text\" and a line";
                return false;
            }
            if (words[3] == "on") {
                *why = "a reactive line cannot hold another";
                return false;
            }
            if (!bAction(std::vector<std::string>(words.begin() + 3, words.end()), &watch.action, why)) {
                return false;
            }
            m_Watches.push_back(watch);
            return true;
        }
        SInputAction action;
        if (!bAction(words, &action, why)) {
            return false;
        }
        if (!action.strAwait.empty()) {
            *why = "await belongs to the program's scripts: wait on a text with on message";
            return false;
        }
        if (!action.strDump.empty()) {
            *why = "dump belongs to the program's scripts: a screen test reads its frames itself";
            return false;
        }
        if (!action.strGpu.empty()) {
            *why = "gpu belongs to the program's scripts: a screen test chooses its backend itself";
            return false;
        }
        Enqueue(m_Queue, action, false);
        return true;
    }

    // A button held one frame, then after + 1 frames with nothing held.
    static void Press(std::vector<SInputFrame>& frames, const char* button, uint32_t after)
    {
        SInputFrame held;
        bButton(button, &held.uiHold);
        frames.push_back(held);
        frames.insert(frames.end(), after + 1, SInputFrame{});
    }

    // "on list <caption>: <verb> ...": a watch on the list's opening whose frames do what the verb says.
    bool bParseListLine(const std::vector<std::string>& words, std::string* why) {
        int64_t caption = 0;
        std::vector<std::string> w = words;
        int64_t nth = 0;
        // An occurrence: "on list 28/2: ...".
        if (w.size() >= 3 && w[2].find('/') != std::string::npos && !w[2].empty() && w[2].back() == ':') {
            const size_t slash = w[2].find('/');
            if (!bNumber(w[2].substr(slash + 1, w[2].size() - slash - 2), 1, 100000, &nth)) {
                *why = "on list needs a count after the slash";
                return false;
            }
            w[2] = w[2].substr(0, slash) + ":";
        }
        if (w.size() < 4 || w[2].empty() || w[2].back() != ':' ||
            !bNumber(w[2].substr(0, w[2].size() - 1), -1, 1000000, &caption)) {
            *why = "on list needs: <caption>[/<n>]: pick, cancel or tab";
            return false;
        }
        SWatch watch;
        watch.strText = "list " + std::to_string(caption) + " open #" + (nth > 0 ? std::to_string(nth) + "." : "");
        std::vector<SInputFrame>& frames = watch.action.frames;
        auto press = [&frames](const char* button, uint32_t after) { Press(frames, button, after); };
        frames.assign(2, SInputFrame{});
        const std::string& verb = w[3];
        if (verb == "cancel" && w.size() == 4) {
            press("B", 1);
        } else if (verb == "tab" && w.size() == 5) {
            int64_t n = 0;
            if (!bNumber(w[4], 0, 32, &n)) {
                *why = "tab needs a count of 0 to 32";
                return false;
            }
            for (int64_t i = 0; i < n; ++i) {
                press("R", 8);
            }
        } else if (verb == "pick" && w.size() == 5) {
            std::vector<int64_t> rows;
            std::istringstream list(w[4]);
            std::string item;
            while (std::getline(list, item, ',')) {
                int64_t row = 0;
                if (!bNumber(item, 0, 100000, &row) || (!rows.empty() && row <= rows.back())) {
                    *why = "pick needs rising rows separated by commas";
                    return false;
                }
                rows.push_back(row);
            }
            int64_t cursor = 0;
            for (const int64_t row : rows) {
                for (; cursor < row; ++cursor) {
                    press("DOWN", 1);
                }
                press("A", 1);
            }
            if (rows.size() >= 2) {
                press("X", 1);
            }
        } else {
            *why = "on list needs: pick <rows>, cancel or tab <n>";
            return false;
        }
        m_Watches.push_back(watch);
        return true;
    }

    // "on pane <kind>[/<n>]: <verb>[, <verb>...]": a watch on the pane's opening whose frames do the
    // verbs in order.
    bool bParsePaneLine(const std::vector<std::string>& words, std::string* why)
    {
        if (words.size() < 4 || words[2].empty() || words[2].back() != ':') {
            *why = "on pane needs: <kind>[/<n>]: and verbs";
            return false;
        }
        std::string kind = words[2].substr(0, words[2].size() - 1);
        std::string nth;
        if (const size_t slash = kind.find('/'); slash != std::string::npos) {
            int64_t n = 0;
            if (!bNumber(kind.substr(slash + 1), 1, 100000, &n)) {
                *why = "on pane needs a count after the slash";
                return false;
            }
            nth = std::to_string(n) + ".";
            kind = kind.substr(0, slash);
        }
        std::string rest;
        for (size_t i = 3; i < words.size(); ++i) {
            rest += (i > 3 ? " " : "") + words[i];
        }
        SWatch watch;
        watch.strText = "pane " + kind + " open #" + nth;
        std::vector<SInputFrame>& frames = watch.action.frames;
        auto press = [&frames](const char* button, uint32_t after) { Press(frames, button, after); };
        frames.assign(3, SInputFrame{});
        std::istringstream verbs(rest);
        std::string verb;
        while (std::getline(verbs, verb, ',')) {
            std::istringstream parts(verb);
            std::string name;
            std::string arg;
            parts >> name >> arg;
            int64_t n = 0;
            if (name == "tab" && bNumber(arg, 0, 8, &n)) {
                for (int64_t i = 0; i < n; ++i) {
                    press("R", 13);
                }
            } else if (name == "next" && arg.empty()) {
                press("DOWN", 2);
            } else if (name == "prev" && arg.empty()) {
                press("UP", 2);
            } else if (name == "narrow" && bNumber(arg, 0, 4, &n)) {
                press("A", 4);
                for (int64_t i = 0; i < n; ++i) {
                    press("RIGHT", 2);
                }
                press("A", 4);
            } else if (name == "close" && arg.empty()) {
                press("B", 2);
            } else if (name == "cancel" && arg.empty()) {
                press("X", 2);
            } else {
                *why = "on pane verbs: tab <n>, next, prev, narrow <i>, close, cancel";
                return false;
            }
        }
        m_Watches.push_back(watch);
        return true;
    }

    std::deque<SQueued> m_Queue;
    std::vector<SWatch> m_Watches;
    uint32_t m_uiFrames = 0;
};

// One frame with scripted input, in the frame pump's order: the script's sample goes to the
// GamePad and the clock moves on; the display draws its frame (through the graphics device when
// one exists, over the null GPU backend in tests); the system manager pumps the input into the view
// tree; then the window system's frame runs. The system manager must be started.
inline void StepInputFrame(CInputScript& script, const std::string& transcript = std::string()) {
    vpad_script::PushSample(script.NextSample(transcript));
    CSteppedClock::AdvanceMs(kFrameMs);
    CWindowSystem& system = *g_SystemManager.pGetWindowSystem();
    system.ManagedUpdateOffScreen();
    g_SystemManager.SystemEvent();
    StepFrame(system, 0);
}

// Plays the script frame by frame until done() answers true, at most budget frames; transcript()
// gives the text shown so far (the reactive lines read it; an overrun prints it with the screen).
inline ::testing::AssertionResult RunScript(CInputScript& script, const std::function<bool()>& done, int32_t budget,
                                            const std::function<std::string()>& transcript) {
    return RunFramesUntil([&] { StepInputFrame(script, transcript()); }, done, budget, [&] {
        return strDumpScreen(*g_SystemManager.pGetWindowSystem()) + "transcript:\n" + transcript();
    });
}

}  // namespace screen_test
