// The list manager: the active list control's settings as the views of a run read them, the caption
// stack and the values kept beyond one list.
#include "ui/lists/list_manager.h"

#include <array>
#include <cstddef>

#include "gamedata/stand_in_journal.h"
#include "ui/lists/list_run_log.h"
#include "params/list_param.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

// Keeps list state that outlives a single list in file-local statics, reached through
// CListManager's static functions. Settings of the running list stay in its CListCtrl:
// SetActiveListCtrl names that control, and the setting accessors go through nActiveFlag, ActiveOr
// and bWriteActive, which hold the test for a null control. The other values, such as the caption
// stack and the combo array, work with or without a control. Pointers kept here are borrowed,
// since nothing here deletes them, so whoever sets one must replace or null it before its object
// goes away.
constexpr int32_t kDefaultBGResID = 153;
constexpr int32_t kDefaultCitySwitchView = 1;

// An array of n entries, each the value.
template <std::size_t N, class T>
constexpr std::array<T, N> Filled(T value) {
    // The braces give each entry a value first; in C++20 fill is constexpr, so the whole call can
    // run at compile time, as the constinit arrays below require.
    std::array<T, N> out{};
    out.fill(value);
    return out;
}

// constinit rules out start-up code for these statics, so they already hold their defaults when
// another unit's initialisers run.
constinit CListCtrl* s_pActive = nullptr;
// Entry 0 is the bottom of the stack. Entries at s_uiCaptionNum and above hold DLGCAPTION_NONE, a
// rule that push, removal and reset each keep.
constinit std::array<E_DLGCAPTION, CListManager::kCaptionMax> s_aeCaption =
    Filled<CListManager::kCaptionMax>(DLGCAPTION_NONE);
// Both the number of captions held, 0 to 32, and the index the next push writes to.
constinit uint32_t s_uiCaptionNum = 0;
constinit void* s_pMiddleMapTarget = nullptr;
constinit EDataKind s_eMiddleMapTargetKind = kListDataNone;
constinit int32_t s_nListExchange = 0;
constinit int32_t s_anCardFilter[CListManager::kCardFilterNum] = {};
constinit int32_t s_nCitySwitchView = kDefaultCitySwitchView;
// Filled with -1 because plain zero initialisation would leave 0, which differs from the -1 that
// marks an empty slot.
constinit std::array<EPerson, CListManager::kComboPersonMax> s_aeComboPerson =
    Filled<CListManager::kComboPersonMax>(static_cast<EPerson>(-1));
constinit uint32_t s_uiComboPersonNum = 0;
constinit CListCtrlWin* s_pPressedListWin = nullptr;
constinit int32_t s_nLastChooseTab = 0;

// A flag of the active control; 0 without one.
int32_t nActiveFlag(CListCtrl::EFlag flag) {
    return s_pActive != nullptr ? s_pActive->IsFlag(flag) : 0;
}

// A write to the active control; nothing without one. Whether there was one.
template <class Write>
bool bWriteActive(Write write) {
    // The write is dropped, not kept for a control that becomes active later.
    if (s_pActive == nullptr) {
        return false;
    }
    write(*s_pActive);
    return true;
}

// A value read from the active control; the default without one.
template <class T, class Read>
T ActiveOr(T none, Read read) {
    // T comes from the default alone, so callers cast -1 or nullptr to the type they return; a
    // bare nullptr would make T std::nullptr_t, to which the value read could not convert.
    return s_pActive != nullptr ? read(*s_pActive) : none;
}

void ResetCaptionStack() {
    // Adds no pop entries to the run log, so pushes and pops there need not balance after a reset.
    s_uiCaptionNum = 0;
    s_aeCaption.fill(DLGCAPTION_NONE);
}

}  // namespace

void CListManager::SetActiveListCtrl(CListCtrl* ctrl) {
    // There is no stack of controls: a nested run that wants the outer one back must read it first
    // and set it again afterwards.
    s_pActive = ctrl;
}

CListCtrl* CListManager::pGetActiveListCtrl() {
    return s_pActive;
}

// ---- the active control's settings ----

bool CListManager::bSetListCtrlCmd(E_LISTCMD cmd) {
    const bool stored = bWriteActive([cmd](CListCtrl& c) { c.SetListCmd(cmd); });
    // Recorded after the attempt, because the last value tells whether a control was there to take
    // the command.
    g_StandInJournal.Record("CListManager::bSetListCtrlCmd", cmd, stored ? 1 : 0);
    return stored;
}

E_LISTCMD CListManager::eGetListCtrlCmd() {
    return ActiveOr(LISTCMD_NONE, [](const CListCtrl& c) { return c.eGetListCmd(); });
}

bool CListManager::bSetListCtrlNextKind(EDataKind kind) {
    return bWriteActive([kind](CListCtrl& c) { c.SetNextKind(kind); });
}

int32_t CListManager::nGetListCtrlKindNum() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetLevel(); });
}

EDataKind CListManager::eGetListCtrlNowDataKind() {
    return ActiveOr(kListDataNone, [](const CListCtrl& c) { return c.eGetNowDataKind(); });
}

int32_t CListManager::nGetListCtrlNowScrollH() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetNowScrollH(); });
}

void CListManager::SetListCtrlNowScrollH(int32_t row) {
    // The result of bWriteActive is ignored here and in the other void setters, so a caller cannot
    // tell that no control was active.
    bWriteActive([row](CListCtrl& c) { c.SetNowScrollH(row); });
}

int32_t CListManager::nGetListCtrlNowCursorPos() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetNowCursorPos(); });
}

void CListManager::SetListCtrlNowCursorPos(int32_t row) {
    bWriteActive([row](CListCtrl& c) { c.SetNowCursorPos(row); });
}

int32_t CListManager::nGetListCtrlNowSelectIndex() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetNowSelectIndex(); });
}

void CListManager::SetListCtrlNowSelectIndex(int32_t index) {
    bWriteActive([index](CListCtrl& c) { c.SetNowSelectIndex(index); });
}

int32_t CListManager::IsListCtrlKirikae() {
    // Asked through its own method, not through IsFlag as the flags below are, and turned into 1
    // or 0.
    return ActiveOr(0, [](const CListCtrl& c) { return c.IsKirikae() ? 1 : 0; });
}

int32_t CListManager::IsListCtrlNotDrawBG() {
    // This and the flag reads below differ only in the bit they pass; nActiveFlag supplies the 0
    // when no list is running.
    return nActiveFlag(CListCtrl::FLAG_NOT_DRAW_BG);
}

int32_t CListManager::IsListCtrlNotCreateAllCheck() {
    return nActiveFlag(CListCtrl::FLAG_NOT_CREATE_ALL_CHECK);
}

int32_t CListManager::IsListCtrlNotCreateCaption() {
    return nActiveFlag(CListCtrl::FLAG_NOT_CREATE_CAPTION);
}

int32_t CListManager::IsListCtrlJisseki() {
    return nActiveFlag(CListCtrl::FLAG_JISSEKI);
}

int32_t CListManager::IsListCtrlShoki() {
    return nActiveFlag(CListCtrl::FLAG_SHOKI);
}

int32_t CListManager::IsListCtrlEnableLastChoose() {
    return nActiveFlag(CListCtrl::FLAG_ENABLE_LAST_CHOOSE);
}

int32_t CListManager::IsListCtrlVisiblePersonHisaku() {
    return nActiveFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU);
}

int32_t CListManager::IsListCtrlHeavyCheckAllSelect() {
    return nActiveFlag(CListCtrl::FLAG_HEAVY_CHECK_ALL_SELECT);
}

int32_t CListManager::IsListCtrlCampaignIkusei() {
    return nActiveFlag(CListCtrl::FLAG_CAMPAIGN_IKUSEI);
}

int32_t CListManager::IsListCtrlCampaignPerson() {
    return nActiveFlag(CListCtrl::FLAG_CAMPAIGN_PERSON);
}

int32_t CListManager::IsListCtrlCostLimit() {
    return nActiveFlag(CListCtrl::FLAG_COST_LIMIT);
}

int32_t CListManager::IsListCtrlHisakuHatsudou() {
    return nActiveFlag(CListCtrl::FLAG_HISAKU_HATSUDOU);
}

ECity CListManager::eGetListCtrlCityTechButton() {
    return ActiveOr(static_cast<ECity>(-1), [](const CListCtrl& c) { return c.eGetCityTechButton(); });
}

void CListManager::SetListCtrlCityTechButton(ECity city) {
    bWriteActive([city](CListCtrl& c) { c.SetCityTechButton(city); });
}

int32_t CListManager::eGetListCtrlThirdBtn() {
    return ActiveOr(-1, [](const CListCtrl& c) { return c.eGetThirdBtn(); });
}

EDistrict CListManager::eGetListCtrlDistrict() {
    return ActiveOr(static_cast<EDistrict>(-1), [](const CListCtrl& c) { return c.eGetDistrict(); });
}

EForce CListManager::eGetListCtrlForce() {
    return ActiveOr(static_cast<EForce>(-1), [](const CListCtrl& c) { return c.eGetForce(); });
}

int32_t CListManager::eGetListCtrlNetCardType() {
    return ActiveOr(-1, [](const CListCtrl& c) { return c.eGetNetCardType(); });
}

int32_t CListManager::eGetListCtrlMapBalloonType() {
    return ActiveOr(-1, [](const CListCtrl& c) { return c.eGetMapBalloonType(); });
}

int32_t CListManager::nGetListCtrlBGResID() {
    // The default is a usable resource number, not -1 as for the settings above.
    return ActiveOr(kDefaultBGResID, [](const CListCtrl& c) { return c.nGetBGResID(); });
}

int32_t CListManager::nGetListCtrlNowCost() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetNowCost(); });
}

int32_t CListManager::nGetListCtrlMaxCost() {
    return ActiveOr(0, [](const CListCtrl& c) { return c.nGetMaxCost(); });
}

int32_t CListManager::nGetListCtrlLimitIndex(int32_t row) {
    return ActiveOr(-1, [row](const CListCtrl& c) { return c.nGetLimitIndex(row); });
}

void CListManager::SetListCtrlLimitIndex(int32_t row, int32_t index) {
    bWriteActive([row, index](CListCtrl& c) { c.SetLimitIndex(row, index); });
}

void CListManager::SetListCtrlLimitDisableFlag(int32_t row, int32_t column, int32_t on) {
    bWriteActive([row, column, on](CListCtrl& c) { c.SetLimitDisableFlag(row, column, on); });
}

int32_t CListManager::IsListCtrlLimitDisable(int32_t row, int32_t column) {
    return ActiveOr(0, [row, column](const CListCtrl& c) { return c.IsLimitDisable(row, column); });
}

PFN_LISTBOX_CHECK CListManager::pcGetListCtrlDecideCheckFunc() {
    // The braces make a null function pointer, so a caller must test the result before calling
    // through it.
    return ActiveOr(PFN_LISTBOX_CHECK{}, [](const CListCtrl& c) { return c.pcGetDecideCheckFunc(); });
}

PFN_LISTBOX_CHECK CListManager::pcGetListCtrlCancelCheckFunc() {
    return ActiveOr(PFN_LISTBOX_CHECK{}, [](const CListCtrl& c) { return c.pcGetCancelCheckFunc(); });
}

PFN_LISTBOX_CHECK CListManager::pcGetListCtrlThirdCheckFunc() {
    return ActiveOr(PFN_LISTBOX_CHECK{}, [](const CListCtrl& c) { return c.pcGetThirdCheckFunc(); });
}

PFN_MAP_BUTTON_CREATE CListManager::pcGetListCtrlMapButtonCreateFunc() {
    return ActiveOr(PFN_MAP_BUTTON_CREATE{}, [](const CListCtrl& c) { return c.pcGetMapButtonCreateFunc(); });
}

void* CListManager::pvGetListCtrlMapButtonCreateParam() {
    return ActiveOr(static_cast<void*>(nullptr), [](const CListCtrl& c) { return c.pvGetMapButtonCreateParam(); });
}

const char* CListManager::strGetListCtrlEnableMsg() {
    // Without a control the text is empty, not null, so it can still be read as a string.
    return ActiveOr(static_cast<const char*>(kParamEmptyText), [](const CListCtrl& c) { return c.strGetEnableMsg(); });
}

const char* CListManager::strGetListCtrlSelMaxMsg() {
    return ActiveOr(static_cast<const char*>(kParamEmptyText), [](const CListCtrl& c) { return c.strGetSelMaxMsg(); });
}

// ---- the caption stack ----

void CListManager::AddCaption(E_DLGCAPTION caption) {
    list_run_log::SEntry entry;
    entry.eWhat = list_run_log::ENTRY_CAPTION_PUSH;
    entry.nCaption = static_cast<int32_t>(caption);
    // Logged before the capacity test, so the log shows each push asked for: 33 pushes onto an
    // empty stack give 33 entries but 32 captions.
    list_run_log::Add(entry);
    if (s_uiCaptionNum < kCaptionMax) {
        s_aeCaption[s_uiCaptionNum++] = caption;
    }
}

void CListManager::RemoveCaption(E_DLGCAPTION caption) {
    // Searches from the top. The test comes before the decrement, so the body sees count - 1 down
    // to 0, and an empty stack is skipped without the unsigned index wrapping.
    for (uint32_t i = s_uiCaptionNum; i-- > 0;) {
        if (s_aeCaption[i] != caption) {
            continue;
        }
        // Closes the gap and keeps the order. With 5, 7, 5, 9 on the stack, removing 5 stops at
        // index 2, moves 9 down to it and leaves 5, 7, 9.
        for (uint32_t k = i; k + 1 < s_uiCaptionNum; ++k) {
            s_aeCaption[k] = s_aeCaption[k + 1];
        }
        // The decrement comes first, so this clears the old top slot, now a duplicate or the
        // removed entry itself.
        s_aeCaption[--s_uiCaptionNum] = DLGCAPTION_NONE;
        list_run_log::SEntry entry;
        entry.eWhat = list_run_log::ENTRY_CAPTION_POP;
        entry.nCaption = static_cast<int32_t>(caption);
        list_run_log::Add(entry);
        // Only one entry goes per call; the same caption pushed earlier stays below.
        return;
    }
}

uint32_t CListManager::uiGetCaptionNum() {
    return s_uiCaptionNum;
}

E_DLGCAPTION CListManager::eGetTopCaption() {
    return s_uiCaptionNum > 0 ? s_aeCaption[s_uiCaptionNum - 1] : DLGCAPTION_NONE;
}

void CListManager::ClearCaptions() {
    ResetCaptionStack();
}

// ---- values independent of any control ----

CSelData* CListManager::pGetSelectedData(CSelData* rows, uint32_t count) {
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        if (rows[i].isSelected()) {
            // Points into the caller's array, so it is valid only as long as that array. With
            // several rows selected, the lowest index wins.
            return &rows[i];
        }
    }
    return nullptr;
}

void CListManager::SetComboPerson(EPerson person) {
    // Duplicates are kept, and each takes one of the six slots.
    if (s_uiComboPersonNum < kComboPersonMax) {
        s_aeComboPerson[s_uiComboPersonNum++] = person;
    }
}

void CListManager::ClearComboPerson() {
    // The slots must be wiped along with the count, because eGetComboPerson does not look at the
    // count.
    s_uiComboPersonNum = 0;
    s_aeComboPerson.fill(static_cast<EPerson>(-1));
}

uint32_t CListManager::uiGetComboPersonNum() {
    return s_uiComboPersonNum;
}

EPerson CListManager::eGetComboPerson(uint32_t i) {
    // Bounded by the capacity, not by the number set: with two officers stored, entries 2 to 5
    // read as -1 from the fill.
    return i < kComboPersonMax ? s_aeComboPerson[i] : static_cast<EPerson>(-1);
}

void CListManager::SetMiddleMapTarget(void* record, EDataKind kind) {
    // Set as a pair, because the kind is all that tells a reader what the untyped pointer refers
    // to.
    s_pMiddleMapTarget = record;
    s_eMiddleMapTargetKind = kind;
}

void* CListManager::pGetMiddleMapTarget() {
    return s_pMiddleMapTarget;
}

EDataKind CListManager::eGetMiddleMapTargetKind() {
    return s_eMiddleMapTargetKind;
}

int32_t CListManager::nGetListExchange() {
    return s_nListExchange;
}

void CListManager::SetListExchange(int32_t word) {
    s_nListExchange = word;
}

int32_t CListManager::nGetCardFilterWord(uint32_t i) {
    return i < kCardFilterNum ? s_anCardFilter[i] : 0;
}

// Taking the array by reference fixes its length at nine, so a shorter one does not compile and
// the loop cannot read past it.
void CListManager::SetCardFilterWords(const int32_t (&words)[kCardFilterNum]) {
    for (uint32_t i = 0; i < kCardFilterNum; ++i) {
        s_anCardFilter[i] = words[i];
    }
}

int32_t CListManager::nGetCitySwitchView() {
    return s_nCitySwitchView;
}

void CListManager::SetCitySwitchView(int32_t view) {
    s_nCitySwitchView = view;
}

CListCtrlWin* CListManager::pGetPressedListWin() {
    return s_pPressedListWin;
}

void CListManager::SetPressedListWin(CListCtrlWin* win) {
    s_pPressedListWin = win;
}

int32_t CListManager::nGetLastChooseTab() {
    return s_nLastChooseTab;
}

void CListManager::SetLastChooseTab(int32_t tab) {
    s_nLastChooseTab = tab;
}

void ResetListManagerForTests() {
    s_pActive = nullptr;
    ResetCaptionStack();
    s_pMiddleMapTarget = nullptr;
    s_eMiddleMapTargetKind = kListDataNone;
    s_nListExchange = 0;
    for (int32_t& word : s_anCardFilter) {
        word = 0;
    }
    s_nCitySwitchView = kDefaultCitySwitchView;
    CListManager::ClearComboPerson();
    s_pPressedListWin = nullptr;
    s_nLastChooseTab = 0;
}
