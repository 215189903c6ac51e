// The yes/no question's least form: scripted answers (the unscripted answer when none is left),
// recorded questions and their transcript entries.
#include "text/yes_no_narration.h"

#include <cstring>

#include "text/mes_transcript.h"

namespace {

constexpr uint32_t kScriptMax = 64;
constexpr uint32_t kKeptQuestions = 64;

bool s_abScript[kScriptMax];
uint32_t s_uiScriptNum = 0;
uint32_t s_uiScriptNext = 0;
uint32_t s_uiQuestionCount = 0;
bool s_bUnscriptedAnswer = false;
yes_no_script::SQuestion s_aQuestion[kKeptQuestions];

// The next answer for a question asked by speaker (-1: none), recorded with the question.
bool bAskQuestion(int32_t speaker, const char* text, const CNPOINT* position) {
    const bool answer = s_uiScriptNext < s_uiScriptNum ? s_abScript[s_uiScriptNext++] : s_bUnscriptedAnswer;
    SMesTranscriptEntry* entry = mes_transcript::pAdd(MES_KIND_YES_NO, speaker, text);
    entry->nAnswer = answer ? 1 : 0;
    const uint32_t index = s_uiQuestionCount++;
    if (index < kKeptQuestions) {
        yes_no_script::SQuestion& question = s_aQuestion[index];
        std::memset(&question, 0, sizeof(question));
        if (text != nullptr) {
            std::memcpy(question.szText, text, strnlen(text, yes_no_script::SQuestion::kTextMax));
        }
        question.message = entry->message;
        question.bHasPosition = position != nullptr;
        question.bAnswer = answer;
    }
    return answer;
}

}  // namespace

bool bYesNoNarration(const char* text, const CNPOINT* position) { return bAskQuestion(-1, text, position); }

bool bYesNoPersonMes(const CPerson* speaker, const char* text) {
    return bAskQuestion(mes_transcript::nSpeakerNumber(speaker), text, nullptr);
}

namespace yes_no_script {

void PushAnswer(bool yes) {
    if (s_uiScriptNum < kScriptMax) {
        s_abScript[s_uiScriptNum++] = yes;
    }
}

void SetUnscriptedAnswer(bool yes) { s_bUnscriptedAnswer = yes; }

void Clear() {
    s_uiScriptNum = 0;
    s_uiScriptNext = 0;
    s_uiQuestionCount = 0;
}

uint32_t uiGetQuestionCount() { return s_uiQuestionCount; }

const SQuestion* pGetQuestion(uint32_t i) {
    return i < s_uiQuestionCount && i < kKeptQuestions ? &s_aQuestion[i] : nullptr;
}

}  // namespace yes_no_script
