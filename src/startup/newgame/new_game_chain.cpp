// The new-game chain: the steps of a new game run from the main menu's update, one modal dialog each,
// forward on a decide and one step back on a cancel, and the run script's answers in their place.
#include "startup/newgame/new_game_chain.h"

#include <cstdio>
#include <new>

#include "core/memory/memory_allocator.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_force.h"
#include "platform/config/run_script.h"
#include "rules/realm_lookup.h"
#include "shell/app_end.h"
#include "shell/campaign_flag.h"
#include "shell/game_system.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_bushou_manage.h"
#include "startup/newgame/new_game_confirm.h"
#include "startup/newgame/scenario_select.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_anime_view.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_newgame {

namespace {

constexpr uint32_t kMenuKeyGuide = 7116;
constexpr uint32_t kScenarioFadeMs = 250;
constexpr uint32_t kScenarioReturnFadeMs = 200;
constexpr uint32_t kScenarioIdBase = 4096;
constexpr uint32_t kScenarioPriority = 16;
constexpr uint32_t kListPriority = 0x58000;
constexpr int32_t kForceNum = 40;
// The force catalogue's start-up tabs: standing, the three plan pages and the counter plans.
constexpr int32_t kSovereignTabSet = 2;
// Said when the base edition's made officers were taken in because this edition's could not be read.
constexpr const char* kOriginalMakePersonNotice =
    "\x8B\x8C\x8D\xEC\x82\xCC\x90V\x95\x90\x8F\xAB\x83\x66\x81[\x83^\x82\xF0\x93\xC7\x82\xDD\x8D\x9E\x82\xDD\x82\xDC\x82\xB5\x82\xBD";

ovra::IMemoryAllocator* pHeap() { return pWidgetAllocator(nullptr); }

// The step dialogs run over the frame pump with the menu hidden; the backdrop's command cleared.
void HideMenu(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    scene->ClearNextCommand();
    scene->SetVisible(0);
    dialog.SetVisibleBaseDeco(1);
    dialog.SetVisible(0);
}

// Back to the room choice from the scenario selection.
void BackToMenu(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    dialog.SetVisible(1);
    scene->SetCommandDuring(0);
    scene->ResetAnime(1);
    scene->ResetAnimeMain();
    dialog.SetVisibleBaseDeco(0);
}

// The first force of the loaded scenario that exists; -1 when none does.
int32_t nFirstExistingForce()
{
    for (int32_t f = 0; f < kForceNum; ++f) {
        if (realm_lookup::pcValidForce(static_cast<EForce>(f)) != nullptr) {
            return f;
        }
    }
    return -1;
}

// The loaded scenario's made officers, the campaign's outcome and the edited officers, as a new game
// takes them once its scenario is loaded.
void TakeInPlayerData()
{
    if (!PERSON_EDIT_UTIL::bLoadMakePersonData() && PERSON_EDIT_UTIL::bTakeInOriginalMakePersonData()) {
        Narration(kOriginalMakePersonNotice, nullptr, 1, 0);
    }
    ovra::IMemoryAllocator* heap = pHeap();
    CCampaignDataManager::CreateCampaignData(heap);
    const CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    int32_t detail = 0;
    const bool valid = campaign != nullptr && CAMPAIGN_DATA_UTIL::bLoadCampaignData(&detail) && campaign->IsDataValid();
    if (valid) {
        CCampaignDataManager::ReflectCampaignPerson();
    }
    SetCampaignAllCleared(valid && campaign->IsAllClear());
    CCampaignDataManager::DeleteCampaignData(heap);
    ApplyEditedOfficers();
}

// The next command after the scenario (the registered officers only when any can enter).
ESTARTUP_STATUS eAfterScenario()
{
    return STARTUP_UTIL::unGetEnterNewBushouCandidateNum() > 0 ? STARTUP_STATUS_NEW_OFFICERS : STARTUP_STATUS_SOVEREIGN;
}

// The run script's answers: its scenario and force chosen and the new game accepted at once; the
// scenario is loaded once the menu has closed (bLoadChosenGame), since its load presents frames in
// which the program's end may begin, and that end must find no menu open.
bool s_bScriptedChoice = false;

void RunScriptedSteps(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    const plat::SRunScript& script = plat::GetRunScript();
    SScenarioSelectParam select;
    select.nScenario = script.nNewScenario;
    select.nForce = script.nNewForce;
    dialog.SetSelection(select);
    dialog.SetEntry(GAMECREATE_MAINVIEW_NEW);
    s_bScriptedChoice = true;
    scene->SetNextCommand(STARTUP_STATUS_SELECTED);
}

// The step the chain ran last (a step cleared the backdrop's command, so the backdrop's previous
// command does not tell a return from the sovereign selection).
ESTARTUP_STATUS s_eLastStep = STARTUP_STATUS_NONE;

void RunScenarioStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    pGetGame()->SetMapShuffleMode(0);
    const bool fromSovereign = scene->PrevCommand() == STARTUP_STATUS_SOVEREIGN ||
                               s_eLastStep == STARTUP_STATUS_SOVEREIGN ||
                               s_eLastStep == STARTUP_STATUS_SOVEREIGN_AFTER;
    HideMenu(dialog, scene);
    scene->SetCommandDuring(1);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CDavrOpeningScenarioSelectionDialog selection;
    SQuorDialogParam param;
    param.pAllocator = pHeap();
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiPriority = kScenarioPriority;
    param.uiDialogId = kScenarioIdBase;
    selection.Initialize(param, fromSovereign ? kScenarioReturnFadeMs : kScenarioFadeMs);
    selection.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
    if (selection.DoModal() == 0) {
        dialog.DrawKeyGuide(CreateMessage(CMsgArgs(kMenuKeyGuide)));
        BackToMenu(dialog, scene);
        return;
    }
    dialog.SetVisible(1);
    scene->ResetAnime3(0);
    SScenarioSelectParam select = dialog.rGetSelection();
    select.nScenario = -1;
    selection.GetSelectedParam(&select);
    dialog.SetSelection(select);
    if (select.nScenario < 0) {
        BackToMenu(dialog, scene);
        return;
    }
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(select.nScenario))) {
        if (CheckExitGame()) {
            BackToMenu(dialog, scene);
            return;
        }
        scene->SetNextCommand(STARTUP_STATUS_SCENARIO);
        return;
    }
    TakeInPlayerData();
    scene->SetNextCommand(eAfterScenario());
}

void RunNewOfficersStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene, ESTARTUP_STATUS ready)
{
    pGetGame()->SetMapShuffleMode(0);
    HideMenu(dialog, scene);
    const int32_t decided =
        STARTUP_UTIL::ManageNewBushou(pHeap(), ready == STARTUP_STATUS_BACK_NEW_OFFICERS ? 1 : 0, &dialog);
    dialog.SetVisible(1);
    scene->SetNextCommand(decided != 0 ? STARTUP_STATUS_SOVEREIGN_AFTER : STARTUP_STATUS_BACK_SCENARIO);
}

void RunSovereignStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    HideMenu(dialog, scene);
    CSelData rows[kForceNum];
    uint32_t count = 0;
    for (int32_t f = 0; f < kForceNum; ++f) {
        if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f))) {
            rows[count++] = CSelData(force, 1, 0);
        }
    }
    ovra::IMemoryAllocator* heap = pHeap();
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    const auto caption = static_cast<E_DLGCAPTION>(kSovereignCaption);
    int32_t result = -1;
    {
        CListCtrl list;
        list.SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
        list.SetFlag(CListCtrl::FLAG_KIRIKAE, 1);
        list.SetFlag(CListCtrl::FLAG_NOT_CREATE_CAPTION, 0);
        // The map of the sovereign selection shows no city balloon.
        CListManager::SetMiddleMapTarget(reinterpret_cast<void*>(1), kMiddleMapTargetNoBalloon);
        CListManager::AddCaption(caption);
        SParamForce::CreateForceHisakuData(1);
        result = list.nOpen(LISTTYPE_SOVEREIGN_MAP, kListDataForce, rows, count, 0, 1, LBMODE_NORMAL, nullptr,
                            SParamForce::pGetTabSet(kSovereignTabSet), kListPriority, STARTUP_UTIL::kCancelAllowed, heap, work, -1, 0,
                            nullptr, 0);
        CListManager::RemoveCaption(caption);
        CListManager::SetMiddleMapTarget(nullptr, CListManager::eGetMiddleMapTargetKind());
    }
    const int32_t row = STARTUP_UTIL::nChosenRow(result, count);
    if (row >= 0) {
        const int32_t force = static_cast<const CForce*>(rows[row].pGetData())->eGetNumber();
        if (force < kForceNum) {
            SScenarioSelectParam select = dialog.rGetSelection();
            select.nForce = force;
            dialog.SetSelection(select);
            scene->SetNextCommand(STARTUP_STATUS_SETTINGS);
        } else {
            scene->SetNextCommand(STARTUP_STATUS_SCENARIO);
            scene->ResetAnime2(0);
        }
    } else {
        scene->SetNextCommand(STARTUP_UTIL::unGetEnterNewBushouCandidateNum() > 0 ? STARTUP_STATUS_BACK_TO_OFFICERS
                                                                                 : STARTUP_STATUS_BACK_SCENARIO);
    }
    dialog.SetVisible(1);
}

void RunSettingsStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    HideMenu(dialog, scene);
    const int32_t result = ChangeConfig(STARTUP_STATUS_SETTINGS, CONFIG_MODE_NEW_GAME, pHeap());
    dialog.SetVisible(1);
    scene->SetNextCommand(result == kConfigDecided ? STARTUP_STATUS_CONFIRM : STARTUP_STATUS_BACK_SOVEREIGN);
}

void RunConfirmStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene)
{
    HideMenu(dialog, scene);
    const SScenarioSelectParam& select = dialog.rGetSelection();
    const ESTARTUP_STATUS confirmed = CheckConfirm(STARTUP_STATUS_CONFIRM, select.nScenario, select.nForce);
    dialog.SetVisible(1);
    if (confirmed == STARTUP_STATUS_SELECTED) {
        dialog.SetEntry(GAMECREATE_MAINVIEW_NEW);
        scene->SetNextCommand(STARTUP_STATUS_SELECTED);
    } else {
        scene->SetNextCommand(STARTUP_STATUS_BACK_SETTINGS);
    }
}

void RunReadyStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene, ESTARTUP_STATUS ready);

}  // namespace

void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS ready)
{
    CStartupAnimeView* scene = dialog.pcGetBackdrop();
    // The steps pump frames (their dialogs, the loads' waits), in which the menu's update runs again:
    // the step in hand is not started a second time.
    static bool s_bRunning = false;
    if (scene == nullptr || s_bRunning) {
        return;
    }
    s_bRunning = true;
    scene->ClearNextCommand();
    if (dialog.IsScriptNewGame()) {
        RunScriptedSteps(dialog, scene);
    } else {
        RunReadyStep(dialog, scene, ready);
        s_eLastStep = ready;
    }
    s_bRunning = false;
}

namespace {

void RunReadyStep(CDavrOpeningStartAnimeDialog& dialog, CStartupAnimeView* scene, ESTARTUP_STATUS ready)
{
    switch (ready) {
    case STARTUP_STATUS_SCENARIO: RunScenarioStep(dialog, scene); break;
    case STARTUP_STATUS_NEW_OFFICERS:
    case STARTUP_STATUS_BACK_NEW_OFFICERS: RunNewOfficersStep(dialog, scene, ready); break;
    case STARTUP_STATUS_SOVEREIGN:
    case STARTUP_STATUS_SOVEREIGN_AFTER: RunSovereignStep(dialog, scene); break;
    case STARTUP_STATUS_SETTINGS: RunSettingsStep(dialog, scene); break;
    case STARTUP_STATUS_CONFIRM: RunConfirmStep(dialog, scene); break;
    default: break;
    }
}

}  // namespace

// The chain is the one place that applies the edited officers: the game's set-up does not again,
// so that what the registries placed afterwards stays as placed.
void ApplyEditedOfficers()
{
    if (pGetGame()->IsEditHaneiPerson()) {
        g_PersonEditManager.StartupEditPerson(pHeap());
    }
}

bool bLoadChosenGame(SScenarioSelectParam* select)
{
    if (!s_bScriptedChoice) {
        return bIsChosen(*select);
    }
    s_bScriptedChoice = false;
    char why[96];
    const int32_t scenario = select->nScenario;
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(scenario))) {
        // The program's orderly end, begun in a frame the load's waits presented, cut the load short:
        // the scenario exists, and the run script is not refused.
        if (CheckExitGame()) {
            return false;
        }
        std::snprintf(why, sizeof(why), "scenario %d does not exist", static_cast<int>(scenario));
        plat::RunScriptRefuse(why);
        return false;
    }
    int32_t force = select->nForce;
    if (force < 0) {
        force = nFirstExistingForce();
    } else if (force >= kForceNum || realm_lookup::pcValidForce(static_cast<EForce>(force)) == nullptr) {
        force = -1;
    }
    if (force < 0) {
        std::snprintf(why, sizeof(why), "force %d does not exist in scenario %d", static_cast<int>(select->nForce),
                      static_cast<int>(scenario));
        plat::RunScriptRefuse(why);
        return false;
    }
    select->nForce = force;
    ApplyEditedOfficers();
    return true;
}

}  // namespace startup_newgame
