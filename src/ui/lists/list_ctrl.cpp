// The list control's settings and the state of its run: the levels' entries, the messages, the card
// filter's choices and disabled entries, the switch test and the officer lists' decide check.
#include "ui/lists/list_ctrl.h"

#include "core/lowlib/sjis_string.h"
#include "text/msg_args.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/draw_list_line.h"

namespace {

// The decide button's text of an officer list while no officer is chosen.
constexpr uint32_t kPersonDecideMessage = 5005;

// The kinds that switch between a list and their middle map.
bool IsKirikaeKind(EDataKind kind) {
    // The value is compared as unsigned, so kListDataNone (0xFFFFFFFF) matches no case and falls
    // to the default.
    switch (static_cast<uint32_t>(kind)) {
    case 28:
    case 35:
    case 43:
    case 120:
    case 186:
    case 188:
    case 190:
        return true;
    default:
        return false;
    }
}

// A message into its field: at most the field less its terminator, never half a double-byte character.
void CopyMsg(char (&field)[CListCtrl::kMsgBytes], const char* text) {
    szStrNCpy(field, text != nullptr ? text : "", CListCtrl::kMsgBytes - 1);
}

}  // namespace

// These three arrays need -1 or kListDataNone as their empty value; zero-filling them would leave
// index 0, which is a real row or filter choice.
CListCtrl::CListCtrl() {
    for (int32_t i = 0; i < kLevelMax; ++i) {
        m_aeLevelKind[i] = kListDataNone;
        m_anSelectIndex[i] = -1;
    }
    for (int32_t& index : m_anLimitIndex) {
        index = -1;
    }
}

// The saved scroll rows, cursor rows, selection indices and disabled filter entries are left
// alone. The keep-positions request is cleared, so one made through SetScrollH must be read before
// this call or made after it.
void CListCtrl::Initialize() {
    m_eNextKind = kListDataNone;
    m_anFlag[FLAG_KEEP_POSITIONS] = 0;
    m_eListCmd = LISTCMD_NONE;
    // At level 0 the current-level accessors fall back to entry 0, the same entry level 1 uses.
    m_nLevel = 0;
    for (int32_t& index : m_anLimitIndex) {
        index = -1;
    }
    for (int32_t i = 0; i < kLevelMax; ++i) {
        m_anShownRow[i] = 0;
        m_anPaneMode[i] = 0;
        m_anExchange[i] = 0;
        m_aeLevelKind[i] = kListDataNone;
    }
}

// Rows are matched by record address, not by content. Without a match the list starts at scroll
// row 0, while the cursor row keeps its earlier value.
void CListCtrl::SetScrollH(const CSelData* rows, uint32_t count, const void* record) {
    m_anFlag[FLAG_KEEP_POSITIONS] = 1;
    for (int32_t& row : m_anScrollH) {
        row = 0;
    }
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        if (rows[i].pGetData() == record) {
            m_anScrollH[0] = static_cast<int32_t>(i);
            m_anCursorPos[0] = static_cast<int32_t>(i);
            return;
        }
    }
}

void CListCtrl::SetEnableMsg(const char* text) {
    CopyMsg(m_szEnableMsg, text);
}

void CListCtrl::SetSelMaxMsg(const char* text) {
    CopyMsg(m_szSelMaxMsg, text);
}

bool CListCtrl::IsKirikae() const {
    // After Initialize the current kind is none, so this is false until a level has its kind, even
    // with the flag set.
    return IsFlag(FLAG_KIRIKAE) != 0 && IsKirikaeKind(eGetNowDataKind());
}

int32_t CListCtrl::IsEnablePersonListDecide(CListBox* box) { return nIsEnableDecideWithSelection(box, kPersonDecideMessage); }

int32_t CListCtrl::nIsEnableDecideWithSelection(CListBox* box, uint32_t message) {
    CQuorNarButton* decide = box != nullptr ? box->pcGetButtonState(CListBox::BTN_DECIDE) : nullptr;
    const CDrawListLine* source = box != nullptr ? box->pcGetSource() : nullptr;
    // One test covers a missing box as well, since both pointers are null then.
    if (decide == nullptr || source == nullptr) {
        return 0;
    }
    if (source->uiGetSelectNum() == 0) {
        const CMsgArgs args(message);
        decide->SetDisableMsg(CreateMessage(args));
        return 0;
    }
    return 1;
}

// All three checks are replaced together; a null argument clears that check.
void CListCtrl::SetCheckFuncs(PFN_LISTBOX_CHECK decide, PFN_LISTBOX_CHECK cancel, PFN_LISTBOX_CHECK third) {
    m_pfnDecideCheck = decide;
    m_pfnCancelCheck = cancel;
    m_pfnThirdCheck = third;
}

void CListCtrl::SetMapButtonCreateFunc(PFN_MAP_BUTTON_CREATE creator, void* param) {
    m_pfnMapButtonCreate = creator;
    m_pvMapButtonCreateParam = param;
}

int32_t CListCtrl::nGetLimitIndex(int32_t row) const {
    // The unsigned cast folds both bounds into one test: row -1 becomes 4294967295, which is not
    // below 9.
    return static_cast<uint32_t>(row) < static_cast<uint32_t>(kLimitRowNum) ? m_anLimitIndex[row] : -1;
}

void CListCtrl::SetLimitIndex(int32_t row, int32_t index) {
    if (static_cast<uint32_t>(row) < static_cast<uint32_t>(kLimitRowNum)) {
        m_anLimitIndex[row] = index;
    }
}

// The column needs its own test: row 0, column 16 would otherwise land on row 1, column 0.
bool CListCtrl::IsLimitEntry(int32_t row, int32_t column) {
    return static_cast<uint32_t>(row) < static_cast<uint32_t>(kLimitRowNum) &&
           static_cast<uint32_t>(column) < static_cast<uint32_t>(kLimitColumnNum);
}

int32_t CListCtrl::IsLimitDisable(int32_t row, int32_t column) const {
    // The table is flat, row by row: row 2, column 3 is entry 35, and the last, row 8, column 15,
    // is 143.
    return IsLimitEntry(row, column) ? m_anLimitDisable[row * kLimitColumnNum + column] : 0;
}

void CListCtrl::SetLimitDisableFlag(int32_t row, int32_t column, int32_t on) {
    if (IsLimitEntry(row, column)) {
        // The value is stored as given, not reduced to 0 or 1 as SetFlag does.
        m_anLimitDisable[row * kLimitColumnNum + column] = on;
    }
}
