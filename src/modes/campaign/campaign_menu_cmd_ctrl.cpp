// The campaign's main loop: the record moved into the mode's allocator, the passes over the stage
// map and the steps chosen there, the retry of a formation, the post-battle step and the end.
#include "modes/campaign/campaign_menu_cmd_ctrl.h"

#include <new>

#include "battle/scene/btl_entry.h"
#include "core/memory/memory_allocator_if.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_ctrl.h"
#include "modes/campaign/campaign_menu_dialog.h"
#include "shell/campaign_flag.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "startup/config/startup_configuration_dlg.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_menu_cmd_ctrl_impl {

// Runs the campaign as a loop of passes between an entry that prepares the campaign record and an
// end that deletes it. A pass shows the stage map and carries out the step chosen there, or
// returns straight to the formation after a battle that asked for a retry. The passes share the
// stage, the new-clear and save-request marks and the retry parameters, so what one leaves there
// steers the next. The battle's outcome comes back through the campaign record.
constexpr int32_t kPartsGroupCommon = 95;
constexpr int32_t kPartsGroupCampaign = 325;
// The configuration's mode when opened from the campaign.
constexpr int32_t kConfigMode = 7;

void ChangeBgm(int32_t id)
{
    sndmgrChangeBGM(static_cast<eBGM_ID>(id), true, CCampaignMenuCmdCtrl::kBgmChangeMs);
}

}  // namespace campaign_menu_cmd_ctrl_impl

using namespace campaign_menu_cmd_ctrl_impl;

void LoadCampaignParts()
{
    LoadDialogParts(kPartsGroupCommon, 1);
    LoadDialogParts(kPartsGroupCampaign, 1);
}

void UnLoadCampaignParts()
{
    LoadDialogParts(kPartsGroupCampaign, 0);
    LoadDialogParts(kPartsGroupCommon, 0);
}

// In a destructor the virtual call runs this class's own DestroyMap, so an override in a derived
// class is not reached from here.
CCampaignMenuCmdCtrl::~CCampaignMenuCmdCtrl() { DestroyMap(); }

void CCampaignMenuCmdCtrl::DoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* /*workHeap*/)
{
    CCampaignMenuCmdCtrl loop(heap);
    loop.Run();
}

void CCampaignMenuCmdCtrl::Run()
{
    // A failed entry has already released its parts, so End must not run after it.
    if (!bEnter()) {
        return;
    }
    while (bPass()) {
    }
    End();
}

bool CCampaignMenuCmdCtrl::bEnter()
{
    LoadCampaignParts();
    if (CGame* game = pGetGame()) {
        static_cast<void>(game->LoadScenario(static_cast<EScenario>(0)));
    }
    if (const CCampaignData* handed = CCampaignDataManager::pcGetCampaignData(0)) {
        // The contents survive; only their memory moves into the mode's allocator.
        const SCampaignDataSaveData kept = *CCampaignDataManager::pcGetCampaignDataSaveData();
        static_cast<void>(handed);
        // Deleted only once kept holds the contents, because the record they were read from goes
        // with the table.
        CCampaignDataManager::DeleteCampaignData(m_pHeap);
        CCampaignDataManager::CreateCampaignData(m_pHeap);
        if (CCampaignData* moved = CCampaignDataManager::pcGetCampaignData(0)) {
            moved->InvalidateCampaignData();
            moved->CopyCampaignDataSaveData(&kept);
        }
    } else {
        CCampaignDataManager::CreateCampaignData(m_pHeap);
        if (CCampaignDataManager::pcGetCampaignData(0) != nullptr) {
            // The result is dropped: when nothing could be loaded, the mode goes on with the
            // record just created.
            static_cast<void>(CAMPAIGN_DATA_UTIL::bLoadCampaignData(nullptr));
        }
    }
    if (CCampaignDataManager::pcGetCampaignData(0) == nullptr) {
        UnLoadCampaignParts();
        return false;
    }
    CCampaignDataManager::ClearItemAndRank();
    CCampaignDataManager::ReflectCampaignPerson();
    CBalloonInfoManager::Create(m_pHeap);
    return true;
}

bool CCampaignMenuCmdCtrl::bPass()
{
    SStrategyCampaignHenseiCmdParam param;
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data != nullptr) {
        data->ClearTmpData();
        // Refreshed in each pass, so a clear recorded by the last post-battle step already counts
        // here.
        SetCampaignAllCleared(data->IsAllClear());
    }
    return m_bRetry ? bRetryPass(param) : bMapPass(param);
}

bool CCampaignMenuCmdCtrl::bRetryPass(SStrategyCampaignHenseiCmdParam& param)
{
    ChangeBgm(kBgmHensei);
    param = m_RetryParam;
    // Dropped before the formation opens, so leaving the formation leads back to the map;
    // bPostBattle sets it again if the next battle asks for another retry.
    m_bRetry = false;
    void* controller = pAllocController();
    if (controller == nullptr) {
        return true;
    }
    const bool decided = bHensei(m_eStage, param);
    FreeController(controller);
    return decided ? bPostBattle(param) : true;
}

bool CCampaignMenuCmdCtrl::bMapPass(SStrategyCampaignHenseiCmdParam& param)
{
    ChangeBgm(kBgmMap);
    SCampaignMenuCmdParam visit;
    visit.eStage = m_eStage;
    visit.bNewClear = m_bNewClear;
    visit.nCommand = 0;
    visit.bSaveRequest = m_bSaveRequest;
    // Handed over once: visit now carries the request, and later visits do not save again unless a
    // step asks anew.
    m_bSaveRequest = 0;
    // Zero means leaving, but nShowMap also gives it when the dialog could not be created, so a
    // failed allocation ends the mode instead of repeating forever.
    if (nShowMap(visit) == 0) {
        DestroyMap();
        DestroyBalloon();
        return false;
    }
    // This visit has shown the new clear; left set, the mark would present the same stages as
    // newly opened next time.
    m_bNewClear = 0;
    m_eStage = visit.eStage;
    switch (visit.nCommand) {
    case CAMPAIGN_CMD_SORTIE: {
        ChangeBgm(kBgmHensei);
        const bool decided = bHensei(m_eStage, param);
        // The map dialog still exists while the formation runs and goes before the battle step,
        // whatever was decided.
        DestroyMap();
        return decided ? bPostBattle(param) : true;
    }
    case CAMPAIGN_CMD_IKUSEI: {
        ChangeBgm(kBgmIkusei);
        m_bSaveRequest = bIkusei() ? 1 : 0;
        CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
        // The first training visit sets the flag, which has to be saved even if bIkusei reported
        // nothing to save.
        if (data != nullptr && !data->IsGetTutorial(kTutorialIkusei)) {
            data->SetTutorial(kTutorialIkusei, 1);
            m_bSaveRequest = 1;
        }
        ChangeBgm(kBgmMap);
        CCampaignDataManager::ReflectCampaignPerson();
        break;
    }
    case CAMPAIGN_CMD_CONFIG:
        Configuration();
        break;
    case CAMPAIGN_CMD_DRILL_FIRST:
    case CAMPAIGN_CMD_DRILL_FIRST + 1:
    case CAMPAIGN_CMD_DRILL_LAST:
        DestroyBalloon();
        // Commands 3 to 5 become drill types 0 to 2, so command 4 starts type 1.
        BattleDrill(visit.nCommand - CAMPAIGN_CMD_DRILL_FIRST);
        if (!CBalloonInfoManager::isCreated()) {
            CBalloonInfoManager::Create(m_pHeap);
        }
        break;
    default:
        break;
    }
    DestroyMap();
    return true;
}

bool CCampaignMenuCmdCtrl::bPostBattle(SStrategyCampaignHenseiCmdParam& param)
{
    m_bNewClear = 0;
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data != nullptr) {
        data->SetStage(m_eStage);
        // Reset before the battle step, or a result left from an earlier battle could be read as
        // the new one.
        data->SetBattleResult(0);
    }
    DestroyBalloon();
    void* controller = pAllocController();
    if (controller == nullptr) {
        DestroyBalloon();
        return false;
    }
    PostProcess(param);
    FreeController(controller);
    data = CCampaignDataManager::pcGetCampaignData(0);
    // A missing record counts as outcome 0, which neither retries nor quits: the loop goes on and
    // asks for a save.
    const int32_t outcome = data != nullptr ? data->nGetBattleResult() : 0;
    if (outcome == kOutcomeRetry) {
        m_RetryParam = param;
        m_bRetry = true;
    } else if (outcome == kOutcomeQuit) {
        DestroyBalloon();
        return false;
    } else {
        m_bSaveRequest = 1;
        // Only the first win on a stage counts as a new clear; winning it again just asks for the
        // save.
        if (outcome == kOutcomeWin && data != nullptr && !data->IsGetClear(m_eStage)) {
            data->SetClear(m_eStage, 1);
            m_bNewClear = 1;
        }
    }
    return true;
}

void CCampaignMenuCmdCtrl::End()
{
    CCampaignDataManager::DeleteCampaignData(m_pHeap);
    SetCampaignAllCleared(false);
    UnLoadCampaignParts();
}

void CCampaignMenuCmdCtrl::DestroyBalloon()
{
    if (CBalloonInfoManager::isCreated()) {
        CBalloonInfoManager::Destroy();
    }
}

int32_t CCampaignMenuCmdCtrl::nShowMap(SCampaignMenuCmdParam& param)
{
    // A dialog left from an earlier visit goes first, or the new pointer would overwrite it and
    // leak it.
    DestroyMap();
    m_pcDialog = pNewWidgetObject<CCampaignMenuDialog>(m_pHeap);
    if (m_pcDialog == nullptr) {
        return 0;
    }
    m_pcDialog->SetViewAllocator(m_pHeap);
    m_pcDialog->SetParam(param);
    const int32_t result = m_pcDialog->DoModal();
    m_pcDialog->GetParam(param);
    return result;
}

void CCampaignMenuCmdCtrl::DestroyMap() { DeleteWidgetObject(m_pcDialog, m_pHeap); }

bool CCampaignMenuCmdCtrl::bHensei(ECampaignStage stage, SStrategyCampaignHenseiCmdParam& param)
{
    return CStrategyCampaignHenseiCmdCtrl::bDoCommand(m_pHeap, m_pHeap, stage, param);
}

void CCampaignMenuCmdCtrl::PostProcess(SStrategyCampaignHenseiCmdParam& param)
{
    CStrategyCampaignHenseiCmdCtrl::PostProcess(param, m_pHeap);
}

bool CCampaignMenuCmdCtrl::bIkusei() { return CCampaignIkuseiCtrl::bDoCommand(m_pHeap, m_pHeap); }

void CCampaignMenuCmdCtrl::Configuration()
{
    static_cast<void>(ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(kConfigMode), m_pHeap));
}

void CCampaignMenuCmdCtrl::BattleDrill(int32_t type) { doBattleTutorial(type, 0, 1); }

void* CCampaignMenuCmdCtrl::pAllocController()
{
    // Gives raw memory only: no constructor runs here, and FreeController runs no destructor.
    return m_pHeap != nullptr ? m_pHeap->Alloc(sizeof(CStrategyCampaignHenseiCmdCtrl),
                                               ovra::MakeAllocInfo(ovra::kAllocTagGame))
                              : nullptr;
}

void CCampaignMenuCmdCtrl::FreeController(void* block)
{
    if (m_pHeap != nullptr && block != nullptr) {
        m_pHeap->Free(block);
    }
}
