// The training screen's frame and its control: the working copy taken, the basic view hosted with the
// officer's portrait, the bond list and the near-bond window on their keys, the commit with its bond
// announcements and the cancel with its question.
#include "modes/campaign/campaign_ikusei_dialog.h"

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_ctrl.h"
#include "modes/campaign/campaign_ikusei_kihon_view.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_ikusei_dialog_cpp {

using S = SCampaignDataSaveData;

// Open loads these two groups, A before B, ahead of creating the base and the buttons. Close hands
// both back in the opposite order, so a group added to one must be added to the other.
constexpr int32_t kPartGroupA = 328;
constexpr int32_t kPartGroupB = 329;
constexpr CNPOINT kDecideAt{586, 449};
constexpr CREGION kFace{-32, 53, 288, 410};
// Both offsets are added to the dialog's own priority. With kPriority at 0x10000 (65536) the
// near-bond window runs at 69632 and the acquisition window at 131072, above the view and the
// portrait, which sit only a few steps over the dialog.
constexpr uint32_t kKizunaWinPriority = 4096;
constexpr uint32_t kGetWinPriority = 0x10000;
constexpr int32_t kSeTutorial = 30;
constexpr int32_t kSeOpen = 1;
constexpr int32_t kSeNone = 5;
constexpr int32_t kSeGet = 23;

// A person without a record counts as missing too, so callers need a single null check before they
// read a name or let him speak.
const CPerson* pcPerson(EPerson p)
{
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(p);
    return person != nullptr && person->pGetRecord() != nullptr ? person : nullptr;
}

}  // namespace campaign_ikusei_dialog_cpp
using namespace campaign_ikusei_dialog_cpp;

// ======== the control ========

bool CCampaignIkuseiCtrl::bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap)
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        return false;
    }
    // The working copy must be set up before the dialog opens: the view draws from pcGetTmpData,
    // and bChanged compares that copy with the record.
    data->InitializeTmpData();
    CCampaignIkuseiDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(heap);
    param.dwReserved = 0;
    param.uiPriority = CCampaignIkuseiDialog::kPriority;
    param.rgRequest = CREGION(0, 0, 1024, 512);
    param.uiDialogId = CCampaignIkuseiDialog::kIdBase;
    param.eCaption = static_cast<E_DLGCAPTION>(CCampaignIkuseiDialog::kCaption);
    param.ptDecideOffset = kDecideAt;
    param.nUseBase = 0;
    static_cast<void>(workHeap);
    dialog.CQuorDialog::Initialize(param);
    // Open calls CreateButton, so the choice of buttons has to be in place before DoModal.
    // SetPadInfo later depends on the decide button existing.
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    // A result of 1 stands for decide, and anything else returns false. By then EnterDecideButton
    // has already run the commit, so the caller has nothing left to copy.
    return dialog.DoModal(nullptr) == 1;
}

bool CCampaignIkuseiCtrl::DoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap)
{
    return bDoCommand(heap, workHeap);
}

// ======== the dialog ========

CCampaignIkuseiDialog::CCampaignIkuseiDialog() { m_eHelpId = static_cast<EHelpId>(kHelpTopic); }

// bRemoveFromManager runs these same two deletes, so they may find nothing to do here.
// DeleteKihonView returns at once on a null view.
CCampaignIkuseiDialog::~CCampaignIkuseiDialog()
{
    DeleteSprite();
    DeleteKihonView();
}

// Reads exactly kNearNum entries, so near must be at least that long. Four times -1 gives false,
// while {12, -1, -1, -1} gives true at the first entry.
bool CCampaignIkuseiDialog::bAnyKizuna(const EKizuna* near)
{
    for (int32_t i = 0; i < kNearNum; ++i) {
        if (static_cast<int32_t>(near[i]) != -1) {
            return true;
        }
    }
    return false;
}

void CCampaignIkuseiDialog::Open()
{
    LoadDialogParts(kPartGroupA, 1);
    LoadDialogParts(kPartGroupB, 1);
    CQuorDialog::CreateBase();
    CQuorDialog::CreateButton();
    CreateKihonView();
    CreateSprite();
    CQuorDialog::Open();
    // This has to follow CreateButton and CreateKihonView: SetPadInfo links the view's buttons to
    // the decide button and does nothing when there is none. UpdateAll then fills the rows, which
    // were created without values.
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->SetPadInfo(this);
        m_pcKihonView->UpdateAll();
    }
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    UpdateFocus(1);
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const CPerson* guide = pcPerson(static_cast<EPerson>(kTutorialPerson));
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    // The explanation needs the record, the guiding person and the campaign officer together. If
    // one of them is missing, or tutorial kTutorial is already marked in the record, the screen
    // opens without it.
    if (data != nullptr && guide != nullptr && hero != nullptr && !data->IsGetTutorial(kTutorial)) {
        PlayDialogSE(kSeTutorial);
        CMsgArgs words(kMsgTutorial);
        words.SetSp(0, guide);
        words.SetStr(0, hero->strGetFullName());
        PersonMes(guide, CreateMessage(words), 1, 0);
    }
    // Opened, its explanation read: the screen takes the pad.
    input_script::ReachPoint(input_script::kPointTraining);
}

void CCampaignIkuseiDialog::Close()
{
    LoadDialogParts(kPartGroupB, 0);
    LoadDialogParts(kPartGroupA, 0);
    CQuorDialog::Close();
    ReleaseFocus();
}

void CCampaignIkuseiDialog::CreateKihonView()
{
    CQuorDialogView* base = pcGetDialogView();
    // An existing view is kept, so a second call neither leaks it nor builds another over it.
    if (base == nullptr || m_pcKihonView != nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcKihonView = pNewWidgetObject<CCampaignIkuseiKihonView>(allocator);
    if (m_pcKihonView == nullptr) {
        return;
    }
    m_pcKihonView->SetOwner(this);
    // The view covers the base view exactly: its parts are placed in the dialog's coordinates.
    const CREGION& area = rcGetDialogRegion();
    // With the default parameters the view gets id 0x10000 + 256 = 65792 and priority 65540. The
    // portrait is made at priority + 1, so the view lies above it. The view derives the ids of its
    // rows and buttons from this id.
    m_pcKihonView->Create(rGetParam().uiDialogId + kViewIdOffset, rGetParam().uiPriority + 4,
                          CREGION(0, 0, area.width, area.height), base, allocator);
}

void CCampaignIkuseiDialog::CreateSprite()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    CQuorDialogView* base = pcGetDialogView();
    if (base == nullptr || data == nullptr || m_pcSprite != nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcSprite = campaign_sprites::pMakePartSprite(base, allocator, kFace, rGetParam().uiPriority + 1, -1);
    CQuorSurface* surface = m_pcSprite != nullptr ? m_pcSprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const int32_t face = data->pGetSaveData()->nGet<S::kFace>();
    // A face number above kFaceMax copies nothing. The surface is still flagged for update and the
    // sprite still shown, so the rest of the screen does not depend on the portrait.
    if (face <= CCampaignData::kFaceMax) {
        LayoutHelper::CopyKaoSurface(surface, face, static_cast<enDiffSize>(0), CREGION(0, 0, kFace.width, kFace.height),
                                     allocator);
    }
    surface->SetFlag(CQuorSurface::kFlagUpdate);
    m_pcSprite->SetVisible(1);
}

void CCampaignIkuseiDialog::DeleteSprite() { campaign_sprites::Drop(m_pcSprite, pGetParamAllocator()); }

void CCampaignIkuseiDialog::DeleteKihonView()
{
    if (m_pcKihonView == nullptr) {
        return;
    }
    // The view's Delete comes first because it also takes down rows and buttons it had placed
    // under the parent. The view must then leave the parent before its memory is freed, or the
    // parent would keep a pointer to a dead child.
    m_pcKihonView->Delete();
    if (CView* parent = m_pcKihonView->pcGetParentView()) {
        parent->DelView(m_pcKihonView);
    }
    DeleteWidgetObject(m_pcKihonView, pGetParamAllocator());
}

bool CCampaignIkuseiDialog::bAddToManager()
{
    CQuorDialogView* base = pcGetDialogView();
    if (base == nullptr) {
        return false;
    }
    // The child checks let this run again without adding the base view or the training view a
    // second time.
    if (!isChildView(*this, base)) {
        AddView(base);
    }
    if (m_pcKihonView != nullptr && !isChildView(*base, m_pcKihonView)) {
        base->AddView(m_pcKihonView);
    }
    if (m_pcSprite != nullptr) {
        m_pcSprite->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

bool CCampaignIkuseiDialog::bRemoveFromManager()
{
    DeleteSprite();
    CQuorDialog::DeleteButton();
    DeleteKihonView();
    return CQuorDialog::bRemoveFromManager();
}

void CCampaignIkuseiDialog::SetVisible(int32_t visible)
{
    CQuorDialog::SetVisible(visible);
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->SetVisible(visible);
    }
}

int32_t CCampaignIkuseiDialog::on_l1_up(EVENT_DATA* /*event*/)
{
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->EnterL1Button();
    }
    return 0;
}

int32_t CCampaignIkuseiDialog::on_r1_up(EVENT_DATA* /*event*/)
{
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->EnterR1Button();
    }
    return 0;
}

int32_t CCampaignIkuseiDialog::on_r3_up(EVENT_DATA* /*event*/)
{
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->EnterR3();
    }
    return 0;
}

int32_t CCampaignIkuseiDialog::on_l2_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(kSeOpen);
    ShowKizunaList(pGetParamAllocator(), nullptr);
    return 0;
}

void CCampaignIkuseiDialog::ShowNearKizuna(ovra::IMemoryAllocator* allocator, uint32_t priority,
                                           SCampaignDataSaveData* image)
{
    SCampaignKizunaWinParam param;
    param.pAllocator = allocator;
    param.uiPriority = priority;
    param.pImage = image;
    // The forecast is written straight into the window's parameters, so the four entries tested
    // below are the ones the window shows.
    CalcNearKizuna(image, param.aeKizuna);
    if (!bAnyKizuna(param.aeKizuna)) {
        PlayDialogSE(kSeNone);
        return;
    }
    PlayDialogSE(kSeOpen);
    CCampaignKizunaWin window;
    window.Initialize(param);
    window.DoModal();
}

int32_t CCampaignIkuseiDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    // The working copy is passed, not the record, so the forecast already counts points spent on
    // this visit but not yet committed.
    ShowNearKizuna(pGetParamAllocator(), rGetParam().uiPriority + kKizunaWinPriority, CCampaignDataManager::pcGetTmpData());
    return 0;
}

void CCampaignIkuseiDialog::EventHandle(SEventRecord& record)
{
    // The view sees the record first and reports nothing back, so the base dialog receives it as
    // well, even when the view has just run an operation for it.
    if (m_pcKihonView != nullptr) {
        m_pcKihonView->EventHandle(record);
    }
    CQuorDialog::EventHandle(record);
}

void CCampaignIkuseiDialog::GetKizuna(const CKizuna* bond)
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (bond == nullptr || bond->pGetRecord() == nullptr || data == nullptr) {
        return;
    }
    PlayDialogSE(kSeGet);
    {
        // The inner block ends the window's life before the companion speaks, so the message does
        // not appear while the window object still exists.
        SKizunaGetWinParam param;
        param.pAllocator = pGetParamAllocator();
        param.uiKept = 0;
        param.uiId = 4096;
        param.uiPriority = rGetParam().uiPriority + kGetWinPriority;
        param.eKizuna = bond->eGetIndex();
        CKizunaGetWin window;
        window.Initialize(param);
        window.DoModal();
    }
    const CPerson* partner = nullptr;
    // The loop stops at the first officer of the bond who has a record and is a companion in the
    // campaign record. If the first is no companion and the second and third are, the second
    // speaks.
    for (uint32_t k = 0; k < SKizunaSaveData::kPersonNum && partner == nullptr; ++k) {
        const EPerson p = bond->eGetAvailablePerson(k);
        if (pcPerson(p) != nullptr && data->IsGetNakama(p)) {
            partner = pcPerson(p);
        }
    }
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    // Without a companion or a campaign officer the announcement ends with the window. The bond is
    // not refused for that.
    if (partner == nullptr || hero == nullptr) {
        return;
    }
    CMsgArgs words(kMsgKizunaWords);
    words.SetSp(0, partner);
    words.SetSp(1, hero);
    words.SetNum(0, static_cast<int32_t>(bond->eGetIndex()));
    PersonMes(partner, CreateMessage(words), 1, 0);
}

void CCampaignIkuseiDialog::ReflectTmpData()
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    SCampaignDataSaveData* work = CCampaignDataManager::pcGetTmpData();
    if (data == nullptr || work == nullptr) {
        return;
    }
    // The announcements run before the commit because the flag test needs the record as it stood
    // before training. A bond without its flag that the working copy meets is announced; one
    // already flagged is skipped even if it is met again.
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        const CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
        if (bond == nullptr || bond->pGetRecord() == nullptr || !bond->IsDataValid() ||
            data->IsGetKizunaFlag(static_cast<EKizuna>(k)) || !CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, work)) {
            continue;
        }
        GetKizuna(bond);
    }
    // Reached after the last announcement has been closed, as GetKizuna shows its window modally.
    // This is also the step that makes the training permanent.
    data->ReflectTmpData();
}

// Returns at the first difference found and compares values, not actions: a raise that was taken
// back before leaving does not count as a change.
bool CCampaignIkuseiDialog::bChanged() const
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* work = CCampaignDataManager::pcGetTmpData();
    if (data == nullptr || work == nullptr) {
        return false;
    }
    const SCampaignDataSaveData& before = *data->pGetSaveData();
    for (int32_t kind = KIZUNA_PARAM_TOUSOTSU; kind <= KIZUNA_PARAM_SEIJI; ++kind) {
        const auto k = static_cast<EKizunaParamKind>(kind);
        if (CAMPAIGN_DATA_UTIL::nGetAbility(*work, k) != CAMPAIGN_DATA_UTIL::nGetAbility(before, k)) {
            return true;
        }
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(CCampaignData::kSkillNum); ++s) {
        // The stored value is reduced to yes or no before the comparison, so any non-zero entry
        // counts as learned. The plans and tactics below are treated the same way.
        if ((work->nGetAt<S::kSkill>(s) != 0) != data->IsGetSkill(static_cast<ESkill>(s))) {
            return true;
        }
    }
    for (uint32_t h = 0; h < static_cast<uint32_t>(CCampaignData::kHisakuNum); ++h) {
        if ((work->nGetAt<S::kHisakuFlag>(h) != 0) != data->IsGetHisaku(static_cast<EHisaku>(h))) {
            return true;
        }
    }
    for (uint32_t t = 0; t < static_cast<uint32_t>(CCampaignData::kTacticsNum); ++t) {
        if ((work->nGetAt<S::kTacticsFlag>(t) != 0) != data->IsGetTactics(static_cast<ETactics>(t))) {
            return true;
        }
    }
    if (work->nGet<S::kTactics>() != before.nGet<S::kTactics>()) {
        return true;
    }
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCampaignData::kSlotNum); ++slot) {
        // Slots are compared by position. Plans 3 and 7 equipped as 7 and 3 count as a change
        // here, although the view, which asks only whether a plan was equipped at all, leaves both
        // in the unchanged colour.
        if (work->nGetAt<S::kEquipHisaku>(slot) != static_cast<int32_t>(data->eGetEquipHisaku(static_cast<int32_t>(slot)))) {
            return true;
        }
    }
    return false;
}

void CCampaignIkuseiDialog::EnterDecideButton()
{
    // The commit comes before the base class handles the button, while the dialog still provides
    // the allocator and priority that the bond windows use.
    ReflectTmpData();
    CQuorDialog::EnterDecideButton();
}

void CCampaignIkuseiDialog::EnterCancelButton()
{
    // The question is asked only when something changed, as the test stops at a false bChanged. A
    // refusal returns before the base class acts, so the screen stays open. The working copy is
    // not rolled back here; bDoCommand prepares it anew for the next visit.
    if (bChanged() && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgCancelQuestion)), nullptr)) {
        return;
    }
    CQuorDialog::EnterCancelButton();
}
