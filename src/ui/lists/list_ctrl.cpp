// The modal data list's least form (scripted answers, recorded openings), the caption stack and the
// active list control's flags.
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

E_DLGCAPTION s_aeCaption[CListManager::kCaptionMax];
uint32_t s_uiCaptionNum = 0;

bool s_bJisseki = false;
bool s_bShoki = false;
int32_t s_nKindNum = 0;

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
                         int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs,
                         uint32_t /*tabCount*/, ECancel cancel, ovra::IMemoryAllocator* allocator,
                         ovra::CMemoryAllocator* workAllocator, int32_t /*arg0*/, int32_t /*arg1*/,
                         int32_t* /*result*/, int32_t /*arg2*/) {
    if (rows == nullptr) {
        count = 0;
    }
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
    return choice;
}

void CListManager::AddCaption(E_DLGCAPTION caption) {
    if (s_uiCaptionNum < kCaptionMax) {
        s_aeCaption[s_uiCaptionNum++] = caption;
    }
}

void CListManager::RemoveCaption(E_DLGCAPTION caption) {
    for (uint32_t i = s_uiCaptionNum; i-- > 0;) {
        if (s_aeCaption[i] != caption) {
            continue;
        }
        for (uint32_t k = i; k + 1 < s_uiCaptionNum; ++k) {
            s_aeCaption[k] = s_aeCaption[k + 1];
        }
        --s_uiCaptionNum;
        return;
    }
}

uint32_t CListManager::uiGetCaptionNum() { return s_uiCaptionNum; }

E_DLGCAPTION CListManager::eGetTopCaption() {
    return s_uiCaptionNum > 0 ? s_aeCaption[s_uiCaptionNum - 1] : static_cast<E_DLGCAPTION>(-1);
}

void CListManager::ClearCaptions() { s_uiCaptionNum = 0; }

int32_t CListManager::IsListCtrlJisseki() { return s_bJisseki ? 1 : 0; }

bool CListManager::IsListCtrlShoki() { return s_bShoki; }

int32_t CListManager::nGetListCtrlKindNum() { return s_nKindNum; }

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
    s_bJisseki = false;
    s_bShoki = false;
    s_nKindNum = 0;
}

void SetListCtrlKindNum(int32_t count) { s_nKindNum = count; }

void SetActiveListFlags(bool jisseki, bool shoki) {
    s_bJisseki = jisseki;
    s_bShoki = shoki;
}

uint32_t uiGetOpenCount() { return s_uiOpenCount; }

const SOpenCall* pGetOpenCall(uint32_t i) { return i < s_uiOpenCount && i < kKeptCalls ? &s_aOpenCall[i] : nullptr; }

}  // namespace list_ctrl_script
