// The list-run log: what every list run showed (the level, the data kind, the view, the list command the
// view left and its result) and every caption pushed on and popped off the list manager, kept in order
// for tests and transcripts; and the seam through which a test answers a run's lists in their place.
#pragma once

#include <cstdint>

#include "ui/lists/list_ctrl.h"

namespace list_run_log {

enum EEntry : int32_t {
    ENTRY_VIEW = 0,
    ENTRY_CAPTION_PUSH = 1,
    ENTRY_CAPTION_POP = 2,
};

struct SEntry {
    EEntry eWhat = ENTRY_VIEW;
    int32_t nLevel = 0;
    EDataKind eKind = kListDataNone;
    E_LISTTYPE eView = LISTTYPE_NORMAL;
    E_LISTCMD eCommand = LISTCMD_NONE;
    int32_t nResult = -1;
    int32_t nCaption = -1;
};

// The entries kept: the first kEntryMax since the last Clear.
inline constexpr uint32_t kEntryMax = 1024;

void Clear();
void Add(const SEntry& entry);
// Entries added since the last Clear (kept or not).
uint32_t uiGetCount();
// Entry i among the kept ones; null past them.
const SEntry* pGetEntry(uint32_t i);
// One entry as a line of text: "level 1 kind 43 view 0 -> command 2 result 3", "caption +30" or
// "caption -30".
void Format(const SEntry& entry, char* out, uint32_t size);

// A list a run is about to open as a data list.
struct SListCall {
    E_LISTTYPE eType;  // the run's list type
    EDataKind eKind;
    CSelData* pRows;
    uint32_t uiCount;
    int32_t nMinChoice;
    int32_t nMaxChoice;
    ELBMode eMode;
    CView* pParent;
    LIST_TAB_PARAM* pTabs;
    ECancel eCancel;
    bool bHasAllocator;
    bool bHasWorkAllocator;
    E_DLGCAPTION eCaption;  // the caption on top
    uint32_t uiPriority;    // the list window's display priority
};
// Answers a list in its place: true when it did, with the list's result; it sets the rows' selected
// flags and leaves the list command as the list would.
using PFN_LIST_ANSWER = bool (*)(const SListCall& call, int32_t* result);
// The choice of a run without a player: none in a list that may be cancelled, else the first selectable
// row (-1 when none is).
int32_t nPlayerlessChoice(const SListCall& call);
// Answers the list with choice as the list would: only that row chosen (none for a choice outside the
// rows or not selectable, which then reads -1), the decide command for a row, else the cancel command.
// The choice as it stands.
int32_t nAnswerList(const SListCall& call, int32_t choice);
// The answer of a headless run, which has no player: the player-less choice.
bool bPlayerlessAnswer(const SListCall& call, int32_t* result);
// A headless run and tests install an answer; null puts the real lists back.
void SetListAnswer(PFN_LIST_ANSWER answer);
PFN_LIST_ANSWER pfnGetListAnswer();
// Answers a run's middle maps in their place, as the list answer does its lists (the call's type names
// the middle map); only tests install it, so that a headless run's maps stay as they are. Null puts the
// real maps back.
void SetMiddleMapAnswer(PFN_LIST_ANSWER answer);
PFN_LIST_ANSWER pfnGetMiddleMapAnswer();
// Answers a run's detail panes in their place in the same way (the call names the tabs the run would
// list the rows with, should the pane go back to a list). Only tests install it; null puts the real
// panes back.
void SetDetailAnswer(PFN_LIST_ANSWER answer);
PFN_LIST_ANSWER pfnGetDetailAnswer();

}  // namespace list_run_log
