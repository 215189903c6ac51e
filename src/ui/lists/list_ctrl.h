// The modal data list and the list manager's caption stack and active-list flags. The list is a least
// form until the list framework exists: it takes its answers from a script that tests set and
// records every opening.
#pragma once

#include <cstdint>

#include "gamedata/data_kind.h"
#include "params/list_param.h"
#include "ui/widgets/widget_enums.h"

class CSelData;
class CView;
namespace ovra {
class IMemoryAllocator;
class CMemoryAllocator;
}  // namespace ovra

// The data kinds of lists of officers and of petitions.
inline constexpr EDataKind kListDataPerson = static_cast<EDataKind>(78);
inline constexpr EDataKind kListDataPetition = static_cast<EDataKind>(107);

// The list's layout.
enum E_LISTTYPE : int32_t {
    LISTTYPE_NORMAL = 0,
};
// How rows are chosen.
enum ELBMode : int32_t {
    LBMODE_NORMAL = 0,
};
// What cancelling the list does.
enum ECancel : int32_t {
    CANCEL_CLOSE = 1,  // the player may close the list without a choice
    CANCEL_NONE = 3,   // the list cannot be cancelled
};

class CListCtrl {
public:
    CListCtrl() = default;

    // Shows the count rows as a modal list and returns once the player has chosen between minChoice and
    // maxChoice rows: the chosen rows carry their chosen flag (every other row's flag is cleared).
    // Returns the index of the first chosen row, -1 when the list was cancelled (no row chosen).
    // Least form: the next scripted answer; without one a list that may be cancelled is cancelled and
    // one that may not takes its first selectable row.
    int32_t nOpen(E_LISTTYPE type, EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                  int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t tabCount,
                  ECancel cancel, ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* workAllocator,
                  int32_t arg0, int32_t arg1, int32_t* result, int32_t arg2);
};

// The caption stack of the list manager: lists show the caption on top.
class CListManager {
public:
    static constexpr uint32_t kCaptionMax = 32;

    // Pushes a caption; ignored when the stack is full.
    static void AddCaption(E_DLGCAPTION caption);
    // Removes the topmost entry of that caption; nothing when it is not on the stack.
    static void RemoveCaption(E_DLGCAPTION caption);
    static uint32_t uiGetCaptionNum();
    // The caption on top; -1 when the stack is empty.
    static E_DLGCAPTION eGetTopCaption();
    // Empties the stack.
    static void ClearCaptions();

    // The flags of the active list control: the achievements flag (set while an achievements list is
    // open) and the start-up flag (set by lists opened from the start-up menus). Least forms until
    // the list framework exists: no list control is ever active, so both answer false unless a test
    // scripts them (list_ctrl_script::SetActiveListFlags).
    static int32_t IsListCtrlJisseki();
    static bool IsListCtrlShoki();
    // The number of list-control kinds open (least form: 0 unless a test scripts it).
    static int32_t nGetListCtrlKindNum();
};

// ---- the list's script and the record of openings, for tests ----

namespace list_ctrl_script {

// The answer of a later opening: the row to choose, or -1 to cancel. Answers are used in order.
void PushChoice(int32_t row);
// Forgets the answers not used yet and the recorded openings, and clears the active list's flags.
void Clear();
// The flags the active list control answers with until Clear.
void SetActiveListFlags(bool jisseki, bool shoki);
// The number of list-control kinds the manager reports until Clear.
void SetListCtrlKindNum(int32_t count);

struct SOpenCall {
    E_LISTTYPE eType;
    EDataKind eKind;
    uint32_t uiCount;
    int32_t nMinChoice;
    int32_t nMaxChoice;
    ELBMode eMode;
    bool bHasParent;
    ECancel eCancel;
    bool bHasAllocator;
    bool bHasWorkAllocator;
    const LIST_TAB_PARAM* pcTabs;  // the tab record the list was opened on; null without one
    E_DLGCAPTION eCaption;  // the caption on top while the list was open
    int32_t nResult;
};
// Openings since the last Clear (kept or not).
uint32_t uiGetOpenCount();
// Opening i among the kept ones (the first 64), or null.
const SOpenCall* pGetOpenCall(uint32_t i);

}  // namespace list_ctrl_script
