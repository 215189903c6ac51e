// The list run's least form until the list framework exists: the control is the active one while it
// runs, its answer comes from the script tests set, and every opening is recorded.
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

constexpr uint32_t kScriptMax = 64;
constexpr uint32_t kKeptCalls = 64;

int32_t s_anScript[kScriptMax];
uint32_t s_uiScriptNum = 0;
uint32_t s_uiScriptNext = 0;
uint32_t s_uiOpenCount = 0;
list_ctrl_script::SOpenCall s_aOpenCall[kKeptCalls];

// The row a player without a script chooses: none (-1) in a list he may cancel, else the first
// selectable one (-1 when none is).
int32_t nUnscriptedChoice(const CSelData* rows, uint32_t count, ECancel cancel) {
    if (cancel != CANCEL_NONE) {
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (rows[i].isSelectable()) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

int32_t CListCtrl::nOpen(E_LISTTYPE type, EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                         int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t /*priority*/,
                         ECancel cancel, ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* workAllocator,
                         int32_t /*startRow*/, int32_t /*startPaneMode*/, int32_t* /*result*/,
                         int32_t /*startExchange*/) {
    if (rows == nullptr) {
        count = 0;
    }
    // The run's state as a run starts it: the positions kept only when asked, the control active,
    // level 1 of the kind.
    for (int32_t i = 0; i < kLevelMax; ++i) {
        m_anOpenedAsList[i] = 0;
        m_anSelectIndex[i] = -1;
        if (IsFlag(FLAG_KEEP_POSITIONS) == 0) {
            m_anScrollH[i] = 0;
            m_anCursorPos[i] = 0;
        }
    }
    CListManager::SetPressedListWin(nullptr);
    Initialize();
    m_pRunAllocator = allocator;
    m_nPaneModeWord = 0;
    m_nLevel = 1;
    m_aeLevelKind[0] = kind;
    m_ePaneType = type;
    CListManager::SetActiveListCtrl(this);

    int32_t choice = s_uiScriptNext < s_uiScriptNum ? s_anScript[s_uiScriptNext++]
                                                      : nUnscriptedChoice(rows, count, cancel);
    // A scripted row outside the list, or one that may not be chosen, cancels.
    if (choice >= 0 && (static_cast<uint32_t>(choice) >= count || !rows[choice].isSelectable())) {
        choice = -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(static_cast<int32_t>(i) == choice);
    }
    const uint32_t index = s_uiOpenCount++;
    if (index < kKeptCalls) {
        s_aOpenCall[index] = list_ctrl_script::SOpenCall{
            .eType = type,
            .eKind = kind,
            .uiCount = count,
            .nMinChoice = minChoice,
            .nMaxChoice = maxChoice,
            .eMode = mode,
            .bHasParent = parent != nullptr,
            .eCancel = cancel,
            .bHasAllocator = allocator != nullptr,
            .bHasWorkAllocator = workAllocator != nullptr,
            .pcTabs = tabs,
            .eCaption = CListManager::eGetTopCaption(),
            .nResult = choice,
        };
    }

    // The run's end: the list command cleared, the cost filter's choices kept, no control active.
    m_eListCmd = LISTCMD_NONE;
    if (IsCostLimit() != 0) {
        CListManager::SetCardFilterWords(m_anLimitIndex);
    }
    CListManager::SetActiveListCtrl(nullptr);
    CListManager::SetPressedListWin(nullptr);
    return choice;
}

namespace list_ctrl_script {

void PushChoice(int32_t row) {
    if (s_uiScriptNum < kScriptMax) {
        s_anScript[s_uiScriptNum++] = row;
    }
}

void Clear() {
    s_uiScriptNum = 0;
    s_uiScriptNext = 0;
    s_uiOpenCount = 0;
}

uint32_t uiGetOpenCount() {
    return s_uiOpenCount;
}

const SOpenCall* pGetOpenCall(uint32_t i) {
    return i < s_uiOpenCount && i < kKeptCalls ? &s_aOpenCall[i] : nullptr;
}

}  // namespace list_ctrl_script
