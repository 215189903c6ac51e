// The campaign information window and the function window over the campaign map: the shared frame,
// buttons and modal run, the information window's five lists and the function window's entries.
#include "modes/campaign/campaign_info_win.h"

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_list_tabs.h"
#include "modes/wrapped_modal.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_kinou_win.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_info_win_impl {

// Setup centres each window on this screen size: the 292 x 300 information window lands at (494,
// 210), the 294 x 260 function window at (493, 230).
constexpr int32_t kWinScreenWidth = 1280;
constexpr int32_t kWinScreenHeight = 720;
constexpr int32_t kButtonPart = 303;
constexpr int32_t kButtonTop = 52;
// The step leaves 4 pixels between buttons 36 high. A fifth button spans 212 to 248 from the
// window's top, inside the 300 high information window; a fourth ends at 208, inside the 260 high
// function window.
constexpr int32_t kButtonStep = 40;
constexpr int32_t kButtonWidth = 220;
constexpr int32_t kButtonHeight = 36;
constexpr uint32_t kWindowFlag = 0x20000;
constexpr uint32_t kListPriorityOffset = 4096;
// Also the size of the stack arrays the gather functions fill, so no list may yield more rows than
// this.
constexpr int32_t kPersonNum = 1300;
constexpr int32_t kHeikaNum = 18;
constexpr int32_t kTacticsNum = 255;
// The list kinds: officers, bonds, troop arms, tactics.
constexpr int32_t kKindPerson = 78;
constexpr int32_t kKindKizuna = 260;
constexpr int32_t kKindHeika = 52;
constexpr int32_t kKindTactics = 92;

// "自軍師", "仲間武将", "絆", "兵科", "戦法"
constexpr const char* kInfoCaptions[CCampaignInfoWin::kButtonNum] = {
    "\x8e\xa9\x8c\x52\x8e\x74", "\x92\x87\x8a\xd4\x95\x90\x8f\xab", "\xe3\x4a", "\x95\xba\x89\xc8",
    "\x90\xed\x96\x40"};
// "環境設定", "戦闘演習", "ヘルプ", "スタートメニュー"
constexpr const char* kKinouCaptions[CCampaignKinouWin::kButtonNum] = {
    "\x8a\xc2\x8b\xab\x90\xdd\x92\xe8", "\x90\xed\x93\xac\x89\x89\x8f\x4b", "\x83\x77\x83\x8b\x83\x76",
    "\x83\x58\x83\x5e\x81\x5b\x83\x67\x83\x81\x83\x6a\x83\x85\x81\x5b"};

void PlayWinSe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

}  // namespace campaign_info_win_impl

using namespace campaign_info_win_impl;

// ======== the shared window ========

CCampaignMenuWin::~CCampaignMenuWin()
{
    // The derived part is already gone here, so these virtual calls stop at this class's versions.
    // Close does nothing when the window is no longer open.
    Close();
    bRemoveFromManager();
}

// Only stores the layout; the frame and the buttons are made in Open, so this must run first. The
// caption array is kept by pointer and has to outlive the window, as the two constant tables do.
void CCampaignMenuWin::Setup(ovra::IMemoryAllocator* allocator, uint32_t id, uint32_t priority, int32_t width,
                             int32_t height, int32_t buttonX, const char* const* captions, int32_t count,
                             uint32_t extraPriority)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_uiId = id;
    m_uiPriority = priority;
    m_uiExtraPriority = extraPriority;
    m_rgWindow = CREGION((kWinScreenWidth - width) / 2, (kWinScreenHeight - height) / 2, width, height);
    m_nButtonX = buttonX;
    m_ppszCaption = captions;
    // m_apcButton has kButtonMax slots, so a larger count is cut to 5 before any loop uses it as
    // an index bound.
    m_nButtonNum = count < kButtonMax ? count : kButtonMax;
}

// Returns whatever the last Exit stored during the run. The information window only ever exits
// with 0, while the function window sets its result back to -1 before each run.
int32_t CCampaignMenuWin::DoModal()
{
    CWrappedModal::Run(*this);
    return m_nResult;
}

void CCampaignMenuWin::CreateBase()
{
    // The dimming sits one step under the frame: with an extra priority of 2 the frame is at the
    // given priority + 2 and the dimming at + 1. An extra priority of at least 1 keeps the dimming
    // from falling below the given priority.
    m_bDimmed = CWrappedModal::bBeginDim(m_uiPriority + m_uiExtraPriority - 1);
    // The frame is the window's own base sprite, so that the window hidden while an entry runs takes
    // its frame with it.
    CreateFramedWindowBase(*this, m_pcBackground, m_uiId, m_uiPriority + m_uiExtraPriority, m_rgWindow, m_pAllocator);
    SetVisible(1);
    // The view that was modal before is kept, because Close needs it for CloseWindow.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetFlagBits(kWindowFlag, true);
}

// Needs CreateBase first, as the buttons take their priority from the window's own, one step above
// it.
void CCampaignMenuWin::CreateButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_nButtonNum; ++i) {
        CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        // A button that could not be allocated leaves its slot null, and the other buttons keep
        // their places and ids. Code that walks the slots has to test for null.
        if (button == nullptr) {
            continue;
        }
        // Ids run from the window's id + 1, so five buttons use id + 1 to id + 5. EventHandle
        // finds the pushed button by this id, so other controls reporting to the window must stay
        // clear of that range.
        button->Create(m_uiId + static_cast<uint32_t>(i) + 1, uiGetPriority() + 1,
                       CREGION(m_nButtonX, kButtonTop + kButtonStep * i, kButtonWidth, kButtonHeight), this,
                       m_pAllocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        button->SetString(m_ppszCaption[i], nullptr, TEXT_LOCATE_CENTER);
        AddView(button);
        m_apcButton[i] = button;
    }
}

void CCampaignMenuWin::DeleteButton()
{
    bool any = false;
    for (CQuorStrButton*& button : m_apcButton) {
        if (button == nullptr) {
            continue;
        }
        // The focus is taken off the button before it is destroyed, so the window system doesn't
        // keep a pointer to freed memory.
        if (g_WindowSystem.pGetFocusView() == button) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DelView(button);
        button->Destroy();
        DeleteWidgetObject(button, m_pAllocator);
        any = true;
    }
    // The shared button parts are released only when a button was really deleted; a call that
    // finds none leaves them alone.
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

// The order matters: the frame sets the priority the buttons build on, and the pad moves and the
// focus need finished buttons. A second call on an open window returns at once, so nothing is
// created twice.
void CCampaignMenuWin::Open()
{
    if (isOpen()) {
        return;
    }
    CreateBase();
    CreateButton();
    CWindow::Open();
    // The existing buttons are packed without gaps so that the looping pad moves never meet a
    // null. If button 1 of five is missing, the column holds 0, 2, 3 and 4 and n is 4.
    CView* column[kButtonMax] = {};
    int32_t n = 0;
    for (CQuorStrButton* button : m_apcButton) {
        if (button != nullptr) {
            column[n++] = button;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        AddPadInfoLoopArray(column[i], i, column, n, 1);
    }
    if (n > 0) {
        g_WindowSystem.SetFocusView(column[0], 0);
    }
}

void CCampaignMenuWin::Close()
{
    // Lets the destructor call this again after a modal run has closed the window, without ending
    // the dimming or restoring the modal view twice.
    if (!isOpen()) {
        return;
    }
    CWrappedModal::CloseWindow(*this, m_bDimmed, m_pcPrevModal);
    DropFramedWindowBase(*this, m_pcBackground);
}

bool CCampaignMenuWin::bRemoveFromManager()
{
    DeleteButton();
    return CWindow::bRemoveFromManager();
}

// Only records the result and raises the shared cancel flag that ends the wait; it returns
// normally, so the caller's remaining lines still run. Anything that has to be restored after an
// entry can therefore follow an Exit.
void CCampaignMenuWin::Exit(int32_t result)
{
    m_nResult = result;
    CInpEvent::s_bCancel = 1;
}

int32_t CCampaignMenuWin::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayWinSe(kSeCancel);
    OnCancel();
    return 0;
}

void CCampaignMenuWin::EventHandle(SEventRecord& record)
{
    // Deactivation is swallowed before the base class sees it.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        PlayWinSe(kSeCancel);
        OnCancel();
        return;
    }
    // A push that matches no button, or one that is not pushable at the moment, falls through to
    // the base class.
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < m_nButtonNum; ++i) {
            if (m_apcButton[i] != nullptr && m_apcButton[i]->uiGetId() == record.uiId && m_apcButton[i]->isPushable()) {
                OnButton(i);
                return;
            }
        }
    }
    CWindow::EventHandle(record);
}

// ======== the information window ========

void CCampaignInfoWin::Initialize(const SCampaignInfoWinParam& param)
{
    // The button column is centred in the frame: 36 + 220 + 36 = 292.
    Setup(param.pAllocator, param.uiId, param.uiPriority, 292, 300, 36, kInfoCaptions, kButtonNum, 2);
    m_nResult = 0;
}

void CCampaignInfoWin::OnCancel() { Exit(0); }

// Gathers officer numbers first, because the sort works on numbers, and turns them into record
// pointers afterwards. Without campaign data the loop never runs and the count is 0.
uint32_t CCampaignInfoWin::uiGatherNakama(void** rows)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    EPerson persons[kPersonNum];
    uint32_t count = 0;
    for (int32_t n = 0; n < kPersonNum && data != nullptr; ++n) {
        const CPerson* p = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
        if (p != nullptr && data->IsGetNakama(static_cast<EPerson>(n))) {
            persons[count++] = static_cast<EPerson>(n);
        }
    }
    // Three keys sort descending, then key 0 ascending; the two arrays go together entry by entry
    // and their length is the 4 passed below.
    const E_PERSONSORT keys[4] = {static_cast<E_PERSONSORT>(12), static_cast<E_PERSONSORT>(14),
                                  static_cast<E_PERSONSORT>(13), static_cast<E_PERSONSORT>(0)};
    const int32_t ascending[4] = {0, 0, 0, 1};
    sort_func::bPersonSort(persons, count, keys, ascending, 4, static_cast<EPerson>(-1), nullptr, nullptr);
    for (uint32_t i = 0; i < count; ++i) {
        rows[i] = g_GameData.cGetPersonElement()->pcGetPerson(persons[i]);
    }
    return count;
}

uint32_t CCampaignInfoWin::uiGatherKizuna(void** rows)
{
    uint32_t count = 0;
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
        // Bonds not yet acquired are listed too; IsRowAcquired later gives their rows the flag
        // that tells them apart.
        if (bond != nullptr && bond->IsDataValid()) {
            rows[count++] = bond;
        }
    }
    return count;
}

uint32_t CCampaignInfoWin::uiGatherHeika(void** rows)
{
    uint32_t count = 0;
    for (int32_t h = 0; h < kHeikaNum; ++h) {
        CHeika* arm = pcValid(g_GameData.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(h)));
        if (arm != nullptr) {
            rows[count++] = arm;
        }
    }
    return count;
}

uint32_t CCampaignInfoWin::uiGatherTactics(void** rows)
{
    uint32_t count = 0;
    for (int32_t t = 0; t < kTacticsNum; ++t) {
        CTactics* tactic = pcValid(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
        // Tactics with a cost of 0 or less are left out of the list.
        if (tactic != nullptr && tactic->nGetCost() > 0) {
            rows[count++] = tactic;
        }
    }
    return count;
}

bool CCampaignInfoWin::IsRowAcquired(int32_t i, const void* record)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    // Only the companions (1) and the bonds (2) depend on progress. Other entries and null records
    // return true before the campaign data is looked at, so they don't need it to exist.
    if ((i != 1 && i != 2) || record == nullptr) {
        return true;
    }
    if (data == nullptr || image == nullptr) {
        return false;
    }
    // For entry 1 the record is really a CPerson; this pointer is then replaced by the bond looked
    // up from his number before anything reads through it.
    const CKizuna* bond = static_cast<const CKizuna*>(record);
    if (i == 1) {
        // A companion no bond lists waits for none, as the formation leaves him free.
        const EKizuna own = data->eGetPersonKizuna(static_cast<const CPerson*>(record)->eGetNumber());
        if (static_cast<int32_t>(own) < 0) {
            return true;
        }
        bond = g_GameData.cGetKizunaElement()->pcGetKizuna(own);
    }
    // A bond number that leads to no valid record counts as not acquired.
    return pcValid(bond) != nullptr && CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image);
}

void CCampaignInfoWin::OnButton(int32_t i)
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    static constexpr int32_t kCaptions[kButtonNum] = {kCaptionPerson, kCaptionPerson, kCaptionKizuna, kCaptionHeika,
                                                      kCaptionTactics};
    const auto caption = static_cast<E_DLGCAPTION>(kCaptions[i]);
    // The caption stays up while the entry runs, so each way out of this function has to remove it
    // again.
    CListManager::AddCaption(caption);
    // Entry 0 has no list: it opens the officer's details directly on a single row held on the
    // stack. The 0 in kKinds only fills its place.
    if (i == 0) {
        CSelData row(CAMPAIGN_DATA_UTIL::pcGetCampaignPerson(), true);
        int32_t exit = 0;
        int32_t closeAll = 0;
        CDetailsInfoPersonCtrl::DoCampaignStrategistCommand(
            allocator, &row, 1, this, static_cast<EPerson>(CCampaignDataManager::kCampaignPerson), exit, closeAll, 0);
        CListManager::RemoveCaption(caption);
        return;
    }
    void* records[kPersonNum];
    static constexpr int32_t kKinds[kButtonNum] = {0, kKindPerson, kKindKizuna, kKindHeika, kKindTactics};
    uint32_t count = i == 1 ? uiGatherNakama(records)
                            : (i == 2 ? uiGatherKizuna(records) : (i == 3 ? uiGatherHeika(records) : uiGatherTactics(records)));
    // This is raw memory, so each row is constructed in place below. It stays null both for an
    // empty list and for a failed allocation, which the next test tells apart.
    CSelData* rows = allocator != nullptr && count > 0
                         ? static_cast<CSelData*>(allocator->Alloc(static_cast<uint32_t>(sizeof(CSelData)) * count,
                                                                   ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                         : nullptr;
    // An empty list still opens, with null rows and a count of 0. When rows exist but the
    // allocation failed, the list is skipped and only the caption is removed.
    if (rows != nullptr || count == 0) {
        for (uint32_t r = 0; r < count; ++r) {
            new (&rows[r]) CSelData(records[r], IsRowAcquired(i, records[r]));
        }
        CListCtrl list;
        if (i == 1) {
            list.SetFlag(CListCtrl::FLAG_CAMPAIGN_PERSON, 1);
        }
        auto* work = const_cast<ovra::CMemoryAllocator*>(allocator != nullptr ? allocator->AsCMemoryAllocator() : nullptr);
        list.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kKinds[i]), rows, count, 0, 0, LBMODE_VIEW, this,
                   campaign_list_tabs::pTabs(static_cast<EDataKind>(kKinds[i])),
                   uiGetPriority() + kListPriorityOffset, i == 2 ? static_cast<ECancel>(2) : CANCEL_CLOSE, allocator,
                   work, -1, 0, nullptr, 0);
        // The rows are handed to nOpen by pointer, so they are released only after it returns.
        if (rows != nullptr) {
            allocator->Free(rows);
        }
    }
    CListManager::RemoveCaption(caption);
}

// ======== the function window ========

void CCampaignKinouWin::Initialize(const SCampaignKinouWinParam& param)
{
    m_pAllocator2 = param.pAllocator2;
    // The base class keeps its own id and priority private, so these copies exist for the training
    // window to be opened with.
    m_uiId = param.uiId;
    m_uiPriority = param.uiPriority;
    Setup(param.pAllocator, param.uiId, param.uiPriority, 294, 260, 37, kKinouCaptions, kButtonNum, 1);
    m_nResult = -1;
}

int32_t CCampaignKinouWin::DoModal()
{
    // Clears the result of an earlier run; -1 is none of the kRet values, which go from 0 to 5.
    m_nResult = -1;
    return CCampaignMenuWin::DoModal();
}

void CCampaignKinouWin::OnCancel() { ExitMenuLoop(kRetNone); }

void CCampaignKinouWin::OnButton(int32_t i)
{
    // The window and its frame are hidden while the entry runs and shown again afterwards, even
    // when the entry asked to end the menu, since Exit doesn't leave the function.
    SetVisible(0);
    switch (i) {
    case 0:
        ClickBtn_EnvSetting();
        break;
    case 1:
        ClickBtn_Trainning();
        break;
    case 2:
        ClickBtn_Help();
        break;
    default:
        ClickBtn_StartMenu();
        break;
    }
    SetVisible(1);
}

void CCampaignKinouWin::ClickBtn_EnvSetting() { ExitMenuLoop(kRetConfig); }

void CCampaignKinouWin::ClickBtn_Trainning()
{
    // Remembered before the training window opens, so that the focus returns to the same button
    // whether or not a drill was chosen.
    CView* focus = g_WindowSystem.pGetFocusView();
    CTacKinouSubWin_Training training;
    STacKinouWinParam param;
    param.pAllocator = pGetAllocator();
    param.pWorkAllocator = m_pAllocator2;
    param.uiId = m_uiId;
    param.uiPriority = m_uiPriority;
    training.Initialize(param);
    // 0 means no drill was chosen and the menu stays open. Otherwise the choice is shifted past
    // the other results: GetRet 0 gives 2 (kRetDrillFirst) and 2 gives 4 (kRetDrillLast).
    if (training.DoModal() != 0) {
        ExitMenuLoop(kRetDrillFirst + static_cast<int32_t>(training.GetRet()));
    }
    g_WindowSystem.SetFocusView(focus, 0);
}

void CCampaignKinouWin::ClickBtn_Help()
{
    // No result is set here, so the menu goes on waiting once the help returns.
    CHelpCtrl::DoCommand(pGetAllocator(), static_cast<EHelpId>(kHelpTopic), this, 0);
}

void CCampaignKinouWin::ClickBtn_StartMenu()
{
    // Only a yes ends the menu; a no leaves the result untouched and the wait running.
    if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgStartMenu)), nullptr)) {
        ExitMenuLoop(kRetStartMenu);
    }
}
