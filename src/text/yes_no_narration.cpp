// The yes/no question entry functions over the global message window, the answer script and the
// record of questions.
#include "text/yes_no_narration.h"

#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "text/mes_win_entry.h"

namespace yes_no_narration_cpp {

// Asks yes/no questions through the global message window and records them for tests. An entry
// function runs the window's method of the same name, then passes the answer to bRecord, which
// returns it unchanged. The answer script is separate state: PushAnswer fills it and bNextAnswer
// reads it from front to back.
constexpr uint32_t kScriptMax = 64;
constexpr uint32_t kKeptQuestions = 64;

bool s_abScript[kScriptMax];
uint32_t s_uiScriptNum = 0;
uint32_t s_uiScriptNext = 0;
uint32_t s_uiQuestionCount = 0;
bool s_bUnscriptedAnswer = false;
yes_no_script::SQuestion s_aQuestion[kKeptQuestions];

// Records the question just asked with its answer; without text (a numbered message) the text is
// the one its transcript entry shows.
bool bRecord(const char* text, const CNPOINT* position, bool answer)
{
    // The count runs on past the kept records: a 70th question is counted, but the first 64
    // records stay as they are.
    const uint32_t index = s_uiQuestionCount++;
    if (index < kKeptQuestions) {
        yes_no_script::SQuestion& question = s_aQuestion[index];
        // Records are reused after Clear, so the old contents are wiped; without a transcript
        // entry, message then stays zero.
        std::memset(&question, 0, sizeof(question));
        // The newest entry is taken to be this question's, so bRecord may be called only after Run
        // has returned.
        const SMesTranscriptEntry* entry = mes_win_entry::pLastEntry();
        if (entry != nullptr) {
            question.message = entry->message;
        }
        const char* shown = text != nullptr ? text : entry != nullptr ? entry->szText : "";
        szStrNCpy(question.szText, shown, yes_no_script::SQuestion::kTextMax);
        question.bHasPosition = position != nullptr;
        question.bAnswer = answer;
        question.pcModalView = g_WindowSystem.pGetModalView();
    }
    return answer;
}

}  // namespace yes_no_narration_cpp

bool bYesNoNarration(const char* text, const CNPOINT* position)
{
    const bool answer = mes_win_entry::Run([&](CMesWin& window) { return window.bYesNoNarration(text, position); });
    return yes_no_narration_cpp::bRecord(text, position, answer);
}

bool bYesNoPersonMes(EPerson person, const char* text)
{
    const bool answer = mes_win_entry::Run([&](CMesWin& window) { return window.bYesNoPersonMes(person, text); });
    return yes_no_narration_cpp::bRecord(text, nullptr, answer);
}

bool bYesNoPersonMes(EPerson person, uint32_t messageId, EPerson addressee)
{
    const bool answer =
        mes_win_entry::Run([&](CMesWin& window) { return window.bYesNoPersonMes(person, messageId, addressee); });
    return yes_no_narration_cpp::bRecord(nullptr, nullptr, answer);
}

bool bYesNoPersonMes(const CPerson* speaker, const char* text)
{
    const bool answer = mes_win_entry::Run([&](CMesWin& window) { return window.bYesNoPersonMes(speaker, text); });
    return yes_no_narration_cpp::bRecord(text, nullptr, answer);
}

bool bYesNoPersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee)
{
    const bool answer =
        mes_win_entry::Run([&](CMesWin& window) { return window.bYesNoPersonMes(speaker, messageId, addressee); });
    return yes_no_narration_cpp::bRecord(nullptr, nullptr, answer);
}

namespace yes_no_script {

using namespace yes_no_narration_cpp;

void PushAnswer(bool yes)
{
    // Used answers do not free their places: 64 pushes fit between two calls of Clear, and further
    // ones are dropped.
    if (s_uiScriptNum < kScriptMax) {
        s_abScript[s_uiScriptNum++] = yes;
    }
}

void SetUnscriptedAnswer(bool yes) { s_bUnscriptedAnswer = yes; }

void Clear()
{
    // Only the counters go back to zero. A pointer obtained earlier from pGetQuestion will show a
    // new question once its record is filled again.
    s_uiScriptNum = 0;
    s_uiScriptNext = 0;
    s_uiQuestionCount = 0;
}

// After pushes of yes and no, three calls give yes, no and the unscripted answer. The last leaves
// the read index alone, so an answer pushed later is still taken next.
bool bNextAnswer() { return s_uiScriptNext < s_uiScriptNum ? s_abScript[s_uiScriptNext++] : s_bUnscriptedAnswer; }

uint32_t uiGetQuestionCount() { return s_uiQuestionCount; }

const SQuestion* pGetQuestion(uint32_t i) { return i < s_uiQuestionCount && i < kKeptQuestions ? &s_aQuestion[i] : nullptr; }

}  // namespace yes_no_script
