// The scripted answers of list runs, for tests whose code opens lists without a screen: installed by
// Clear, it answers every data list a run opens in its place (the list's choice, -1 to cancel, taken
// in order; without one a list that may be cancelled is cancelled and one that may not takes its first
// selectable row), leaves the decide, cancel or open-edit command as the list would and records every
// opening.
// Stop puts the real lists back.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"

namespace list_ctrl_script {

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
    E_DLGCAPTION eCaption;         // the caption on top while the list was open
    int32_t nResult;
    bool bUnderShown;  // the modal view the list stood over was shown while it was open (false: none or hidden)
    uint32_t uiPriority;  // the list window's display priority
};

namespace detail {

struct SState {
    std::vector<int32_t> script;
    size_t uiNext = 0;
    std::vector<SOpenCall> calls;
};
inline SState& State()
{
    static SState state;
    return state;
}

inline bool bUnderShown()
{
    const CView* under = g_WindowSystem.pGetModalView();
    return under != nullptr && under->isVisible();
}

inline bool bAnswer(const list_run_log::SListCall& call, int32_t* result)
{
    SState& state = State();
    // A scripted row outside the list, or one that may not be chosen, cancels.
    const int32_t choice = list_run_log::nAnswerList(
        call, state.uiNext < state.script.size() ? state.script[state.uiNext++] : list_run_log::nPlayerlessChoice(call));
    state.calls.push_back(SOpenCall{call.eType, call.eKind, call.uiCount, call.nMinChoice, call.nMaxChoice, call.eMode,
                                    call.pParent != nullptr, call.eCancel, call.bHasAllocator, call.bHasWorkAllocator,
                                    call.pTabs, call.eCaption, choice, bUnderShown(), call.uiPriority});
    *result = choice;
    // A row of an editing list opens its editor, as the list does.
    if (choice >= 0 && call.eMode == LBMODE_JUMP_EDIT) {
        CListManager::bSetListCtrlCmd(LISTCMD_OPEN_EDIT);
    }
    return true;
}

}  // namespace detail

// The answer of a later list: the row to choose, or -1 to cancel.
inline void PushChoice(int32_t row) { detail::State().script.push_back(row); }
// Forgets the answers not used yet and the recorded openings, and answers the lists from now on.
inline void Clear()
{
    detail::State() = detail::SState{};
    list_run_log::SetListAnswer(&detail::bAnswer);
}
// The real lists again.
inline void Stop()
{
    detail::State() = detail::SState{};
    list_run_log::SetListAnswer(nullptr);
}
inline uint32_t uiGetOpenCount() { return static_cast<uint32_t>(detail::State().calls.size()); }
inline const SOpenCall* pGetOpenCall(uint32_t i)
{
    return i < detail::State().calls.size() ? &detail::State().calls[i] : nullptr;
}

}  // namespace list_ctrl_script
