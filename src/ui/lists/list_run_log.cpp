// The list-run log and the list-answer seam.
#include "ui/lists/list_run_log.h"

#include <cstdio>

#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace list_run_log {

namespace {

// Records what list runs show in a fixed array and holds three replaceable answer functions that
// can stand in for lists, middle maps and detail panes. The two parts share no state. An answer
// such as bPlayerlessAnswer picks a row, then nAnswerList leaves the selected flags and the active
// control's command as a real list would.
SEntry s_aEntry[kEntryMax];
uint32_t s_uiCount = 0;
PFN_LIST_ANSWER s_pfnAnswer = nullptr;
PFN_LIST_ANSWER s_pfnMapAnswer = nullptr;
PFN_LIST_ANSWER s_pfnDetailAnswer = nullptr;

}  // namespace

// Old entries stay in the array; pGetEntry hides them because it checks the count.
void Clear() { s_uiCount = 0; }

void Add(const SEntry& entry)
{
    if (s_uiCount < kEntryMax) {
        s_aEntry[s_uiCount] = entry;
    }
    // Counts on past the 1024 kept entries, so a reader can tell that some were dropped, and stops
    // at the maximum instead of wrapping to 0.
    if (s_uiCount < UINT32_MAX) {
        ++s_uiCount;
    }
}

uint32_t uiGetCount() { return s_uiCount; }

const SEntry* pGetEntry(uint32_t i) { return i < s_uiCount && i < kEntryMax ? &s_aEntry[i] : nullptr; }

void Format(const SEntry& entry, char* out, uint32_t size)
{
    if (out == nullptr || size == 0) {
        return;
    }
    switch (entry.eWhat) {
    case ENTRY_CAPTION_PUSH:
        std::snprintf(out, size, "caption +%d", entry.nCaption);
        break;
    case ENTRY_CAPTION_POP:
        std::snprintf(out, size, "caption -%d", entry.nCaption);
        break;
    default:
        std::snprintf(out, size, "level %d kind %d view %d -> command %d result %d", entry.nLevel,
                      static_cast<int32_t>(entry.eKind), static_cast<int32_t>(entry.eView),
                      static_cast<int32_t>(entry.eCommand), entry.nResult);
        break;
    }
}

int32_t nPlayerlessChoice(const SListCall& call)
{
    if (call.eCancel != CANCEL_NONE) {
        return -1;
    }
    for (uint32_t i = 0; call.pRows != nullptr && i < call.uiCount; ++i) {
        if (call.pRows[i].isSelectable()) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t nAnswerList(const SListCall& call, int32_t choice)
{
    // An unusable choice becomes -1 before anything is written: with 3 rows, choice 5 deselects
    // them all and leaves the cancel command.
    if (choice >= 0 && (call.pRows == nullptr || static_cast<uint32_t>(choice) >= call.uiCount ||
                        !call.pRows[choice].isSelectable())) {
        choice = -1;
    }
    for (uint32_t i = 0; call.pRows != nullptr && i < call.uiCount; ++i) {
        // Writes each row, so selections from an earlier answer are cleared too.
        call.pRows[i].SetSelected(static_cast<int32_t>(i) == choice);
    }
    if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
        ctrl->SetListCmd(choice >= 0 ? LISTCMD_DECIDE : LISTCMD_CANCEL);
    }
    return choice;
}

bool bPlayerlessAnswer(const SListCall& call, int32_t* result)
{
    *result = nAnswerList(call, nPlayerlessChoice(call));
    return true;
}

void SetListAnswer(PFN_LIST_ANSWER answer) { s_pfnAnswer = answer; }

PFN_LIST_ANSWER pfnGetListAnswer() { return s_pfnAnswer; }

void SetMiddleMapAnswer(PFN_LIST_ANSWER answer) { s_pfnMapAnswer = answer; }

PFN_LIST_ANSWER pfnGetMiddleMapAnswer() { return s_pfnMapAnswer; }

void SetDetailAnswer(PFN_LIST_ANSWER answer) { s_pfnDetailAnswer = answer; }

PFN_LIST_ANSWER pfnGetDetailAnswer() { return s_pfnDetailAnswer; }

}  // namespace list_run_log
