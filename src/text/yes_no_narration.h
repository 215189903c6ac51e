// The yes/no question entry functions: a question asked in the global message window and answered on
// the yes/no box. Where nobody can answer (a window that takes no input, or a headless run, whose
// reader pushes the answer on the box) the answers come from a script; every question is recorded.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "text/mes_transcript.h"

struct CNPOINT;
class CPerson;

// Asks text as narration at position (null: the standard place) and returns true for yes; the question
// and its answer go into the message window's transcript.
bool bYesNoNarration(const char* text, const CNPOINT* position);
// The same question spoken by speaker (null: asked as a narration); the transcript entry names him.
// The speaker by number or handle, the question given or message messageId (the addressee is not
// used by the window).
bool bYesNoPersonMes(EPerson person, const char* text);
bool bYesNoPersonMes(EPerson person, uint32_t messageId, EPerson addressee);
bool bYesNoPersonMes(const CPerson* speaker, const char* text);
bool bYesNoPersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee);

// ---- the script and the record of questions, for tests ----

class CView;

namespace yes_no_script {

// The answer to a later question; answers are used in order.
void PushAnswer(bool yes);
// The answer to a question no scripted answer is left for: no unless set. The headless program
// answers yes, so that a question asked again after a no (the choice of a successor) cannot hold its
// game for ever. Clear leaves it as it is.
void SetUnscriptedAnswer(bool yes);
// Forgets the answers not used yet and the recorded questions.
void Clear();
// Takes the next scripted answer (the unscripted answer when none is left).
bool bNextAnswer();

struct SQuestion {
    static constexpr uint32_t kTextMax = 255;
    char szText[kTextMax + 1];  // cut to kTextMax bytes
    SMesArgSnapshot message;    // the numbered message the text was built from, as its transcript entry names it
    bool bHasPosition;
    bool bAnswer;
    const CView* pcModalView;  // the modal view the question was asked over (compared, never followed)
};
// Questions since the last Clear (kept or not).
uint32_t uiGetQuestionCount();
// Question i among the kept ones (the first 64), or null.
const SQuestion* pGetQuestion(uint32_t i);

}  // namespace yes_no_script
