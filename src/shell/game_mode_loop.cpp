// The top-level game object's mode loop: the title passes, the main menu and what its entries do, the
// strategy game loop with its phases and game-end states, and the ends of a game.
#include <cstring>

#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "events/event_manager.h"
#include "events/event_situation.h"
#include "events/exec_kaisou.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_report.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/battle_run.h"
#include "shell/headless/headless_game.h"
#include "shell/save_load.h"
#include "shell/screen_fade.h"
#include "shell/show_title.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "startup/newgame/new_game_chain.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_campaign_menu.h"
#include "startup/startup_menu.h"
#include "startup/startup_option_menu.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/turn/foreigner_initialise.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/turn_force_order.h"
#include "strategy/turn/turn_main.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The scenario the online mode plays on.
constexpr EScenario kOnlineScenario = static_cast<EScenario>(98);

// The main menu's music and its fade-in.
constexpr eBGM_ID kMenuMusic = static_cast<eBGM_ID>(1);
constexpr int32_t kMenuMusicFadeMs = 2000;
// The UI-part groups the main menu loads while it runs.
constexpr EG1T kMenuPartGroups[] = {static_cast<EG1T>(82), static_cast<EG1T>(86), static_cast<EG1T>(289)};

// "Quit the game?"
constexpr uint32_t kQuitMessage = 5033;

// The fades around the online mode and the main menu's fade to black.
constexpr int32_t kOnlineFadeMs = 500;
constexpr int32_t kFadeOutMs = 1000;
constexpr int32_t kFadeFull = 255;

// How many times the main menu asks the save service for the save folder before it gives up.
constexpr int32_t kSaveDirTries = 60;

// The game-clear event trigger.
// The clear kind once a clear has been played out, and the clear kind that ends the program.
constexpr int32_t kClearKindPlayed = 2;
constexpr int32_t kClearKindEndsProgram = 1;

// The main menu's priority and its dialogs' identifier base.
constexpr uint32_t kMenuPriority = 15;
constexpr uint32_t kMenuIdBase = 4096;

// The strategy game loop's phases.
enum EMainLoopPhase : int32_t {
    PHASE_NEW_GAME = 0,
    PHASE_LOADED_GAME = 1,
    PHASE_ORDINARY = 2,
};

// True once the platform asked the program to exit (also without the HOME service, which alone could
// ever ask it), or once the program's orderly end has begun.
bool bExitRequested()
{
    const CCafeHomeManager* home = CCafeHomeManager::pGetInstance();
    return home == nullptr || home->isExitRequested() != 0 || CheckExitGame();
}

bool bSaveDirReady()
{
    const CSaveLoad* service = CSaveLoad::pGetInstance();
    return service != nullptr && service->isSaveDirReady() != 0;
}

bool bErrorShown()
{
    const CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
    return errors != nullptr && errors->IsDisplayMsg() != 0;
}

// Makes sure the save folder exists, asking the save service once a frame while no error message is
// shown. False, after the error viewer has shown the failure and one line on standard error named
// the folder and why, when the folder is still missing after kSaveDirTries requests; false also once
// the program is ending.
bool bWaitSaveDir()
{
    const uint32_t faultMark = plat::uiFsFaultMark();
    int32_t tries = 0;
    while (!bSaveDirReady()) {
        if (CheckExitGame()) {
            return false;
        }
        if (!bErrorShown()) {
            if (tries == kSaveDirTries) {
                g_ErrLogFile.Write("the save folder cannot be made\n");
                if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
                    errors->bRequestOpenErrMsg(CSaveLoad::kErrorCodeGeneric, E_CAFE_SCREEN_BOTH, nullptr);
                    while (bErrorShown()) {
                        DefaultRenderScene();
                    }
                }
                plat::FsReportFailure("the save folder cannot be made", faultMark);
                return false;
            }
            ++tries;
            CSaveLoad::CreateSaveDir();
        }
        DefaultRenderScene();
    }
    return true;
}

// One run of the main menu dialog opened in status; the status it ended with goes back into status,
// the selection into select when the status is 8 or 5. Its game-creation kind. Without a window
// system no frame reaches the menu and nobody could choose: it ends with quit.
int32_t SelectMainMenuDialog(ESTARTUP_STATUS* status, SScenarioSelectParam* select)
{
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        *status = STARTUP_STATUS_NONE;
        return GAMECREATE_KIND_QUIT;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(nullptr);
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiPriority = kMenuPriority;
    param.uiDialogId = kMenuIdBase;
    param.eCaption = static_cast<E_DLGCAPTION>(-1);
    param.rgBase = CREGION(0, 0, 1024, 576);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(nullptr);
        bar->SetKeyGuide(nullptr);
    }
    CDavrOpeningStartAnimeDialog dialog;
    dialog.Initialize(param, *status, select);
    dialog.DoModal(nullptr);
    *status = dialog.eGetResultStatus();
    if (*status == STARTUP_STATUS_SELECTED || *status == STARTUP_STATUS_REOPEN) {
        dialog.GetSelectParam(select);
    }
    return dialog.GetGameCreateKind();
}

// The main menu from opening to the entry chosen, opened again in status 6 while it ends in status 5;
// select gets the scenario and force of a new game. Its game-creation kind.
int32_t SelectMainMenu(SScenarioSelectParam* select)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (EG1T group : kMenuPartGroups) {
            parts->Load(group, -1, nullptr);
        }
    }
    CStartupBaseDialog::CreateFromStreamBaseDialogBG();
    SScenarioSelectParam chosen;
    ESTARTUP_STATUS status = STARTUP_STATUS_NONE;
    int32_t kind = SelectMainMenuDialog(&status, &chosen);
    while (status == STARTUP_STATUS_REOPEN) {
        status = STARTUP_STATUS_AGAIN;
        kind = SelectMainMenuDialog(&status, &chosen);
    }
    if (status == STARTUP_STATUS_SELECTED && kind == GAMECREATE_KIND_NEW) {
        // The new-game chain's choice; the run script's is loaded now that no menu is open.
        if (startup_newgame::bLoadChosenGame(&chosen)) {
            *select = chosen;
        } else {
            kind = GAMECREATE_KIND_QUIT;
        }
    }
    // The dialog's frames (a new game loads its scenario in them) may have ended the program, and the
    // parts manager with it.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (EG1T group : kMenuPartGroups) {
            parts->UnLoad(group, -1, nullptr);
        }
    }
    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
    return kind;
}

ovra::IMemoryAllocator* pSceneHeap() { return pGetGlobalHeap(GLOBAL_HEAP_SCENE); }

// Takes the input focus off every view; the view that had it, or null.
CView* pTakeFocus()
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    return windows != nullptr ? windows->SetFocusView(nullptr, 0) : nullptr;
}

void GiveFocusBack(CView* view)
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    if (windows != nullptr && view != nullptr) {
        windows->SetFocusView(view, 0);
    }
}

// Closes and destroys the force map when it is open.
void CloseForceMap()
{
    CForceMap* map = pGetForceMap();
    if (map != nullptr && map->isOpen()) {
        map->Close();
        map->Destroy();
    }
}

// The city view's tables kept across months.
void ClearHouseConditions()
{
    auto& table = CTacDomainCity::GetHouseConditionTable();
    std::memset(&table, 0, sizeof(table));
}

void ClearSeichouTalkCounts()
{
    auto& counts = CTacDomainCity::GetSeichouTalkCount();
    std::memset(&counts, 0, sizeof(counts));
}

}  // namespace

CGame::EGameKind CGame::eDecideGameKind()
{
    sndmgrChangeBGM(kMenuMusic, true, kMenuMusicFadeMs);
    if (!bWaitSaveDir()) {
        return GAME_KIND_FAILED;
    }
    for (;;) {
        SScenarioSelectParam select;
        const EGameKind kind = static_cast<EGameKind>(SelectMainMenu(&select));
        switch (kind) {
        case GAME_KIND_NEW:
            if (bNewGame(static_cast<EScenario>(select.nScenario), static_cast<EForce>(select.nForce))) {
                return GAME_KIND_NEW;
            }
            break;
        case GAME_KIND_LOAD:
            m_nLoadSlot = 0;
            if (bLoad(nullptr)) {
                GameLoad(m_nLoadSlot);
                return GAME_KIND_LOAD;
            }
            break;
        case GAME_KIND_EDIT:
            EditMenu(nullptr);
            break;
        case GAME_KIND_OPTION:
            OptionMenu(nullptr);
            break;
        case GAME_KIND_ONLINE:
            BeginScreenFade(kFadeFull, kOnlineFadeMs);
            WaitScreenFadeLevel(kFadeFull);
            return GAME_KIND_ONLINE;
        case GAME_KIND_QUIT:
            return GAME_KIND_QUIT;
        case GAME_KIND_CAMPAIGN: {
            CCampaignDataManager::CreateCampaignData(pSceneHeap());
            CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
            if (campaign == nullptr) {
                // What was created is given back before the menu runs again.
                CCampaignDataManager::DeleteCampaignData(pSceneHeap());
                break;
            }
            int32_t detail = 0;
            if (CAMPAIGN_DATA_UTIL::bLoadCampaignData(&detail) && campaign->IsDataValid()) {
                if (CampaignMenu(nullptr) == static_cast<uint32_t>(GAME_KIND_CAMPAIGN_PLAY)) {
                    return GAME_KIND_CAMPAIGN_PLAY;
                }
                CCampaignDataManager::DeleteCampaignData(pSceneHeap());
                return GAME_KIND_CAMPAIGN_LEFT;
            }
            campaign->InvalidateCampaignData();
            FadeOut();
            if (CAMPAIGN_DATA_UTIL::bMakeNewCampaignPerson(pSceneHeap())) {
                return GAME_KIND_CAMPAIGN_PLAY;
            }
            CCampaignDataManager::DeleteCampaignData(pSceneHeap());
            return GAME_KIND_CAMPAIGN_LEFT;
        }
        case GAME_KIND_CAMPAIGN_PLAY:
            CCampaignMenuCmdCtrl::DoCommand(pSceneHeap(), pSceneHeap());
            return GAME_KIND_CAMPAIGN_PLAY;
        default:
            break;
        }
    }
}

bool CGame::bExecute()
{
    Initialize();
    CloseNowLoading();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->bRemoveFromManager();
    }
    g_ErrLogFile.Write("begin openning\n");
    TitleOpening();
    g_ErrLogFile.Write("end openning\n");

    bool backFromOnline = false;
    for (;;) {
        if (bExitRequested()) {
            return true;
        }
        SetZeroNinMode(false);
        LoadScenario(kBaseScenario);
        CShowTitle::Open();
        if (backFromOnline) {
            EndScreenFade(kOnlineFadeMs);
            WaitScreenFadeLevel(0);
            backFromOnline = false;
        }
        CheckEtcFlags();
        const EGameKind kind = eDecideGameKind();
        CShowTitle::Close();
        CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
        if (bExitRequested()) {
            return true;
        }
        // The save folder could not be made, or the run script named what does not exist (the menu
        // then answered quit): nothing more is played.
        if (kind == GAME_KIND_FAILED || plat::bRunScriptRefused()) {
            return false;
        }
        switch (kind) {
        case GAME_KIND_NEW:
        case GAME_KIND_LOAD:
            // A battle run fights its one battle on the new game and ends.
            if (kind == GAME_KIND_NEW && headless_battle::bRunAsked()) {
                return headless_battle::bRun();
            }
            // A computer-only run takes the game over here and writes its chronicle month by month.
            if (!headless_game::bGameStart(kind == GAME_KIND_LOAD)) {
                return false;
            }
            TurnDecideForceOrder();
            MainLoop(kind == GAME_KIND_NEW);
            headless_game::GameEnd();
            break;
        case GAME_KIND_ONLINE:
            // The screen went black for the online mode: it comes back on the title either way.
            backFromOnline = true;
            if (!g_GameData.LoadScenario(kOnlineScenario)) {
                g_ErrLogFile.Write("failed to load scenario 98\n");
                break;
            }
            {
                const int32_t messageSpeed = nGetSpeedMessagel();
                SetSpeedMessage(0);
                MainLoopOnline();
                SetSpeedMessage(messageSpeed);
            }
            g_AdjustParamElement.Initialize();
            LoadScenario(kBaseScenario);
            break;
        case GAME_KIND_QUIT:
            if (bYesNoNarration(CreateMessage(CMsgArgs(kQuitMessage)), nullptr)) {
                return true;
            }
            break;
        case GAME_KIND_CAMPAIGN_PLAY:
            // The screen faded out for the campaign officer's making comes back for the stage map.
            EndScreenFade(0);
            WaitScreenFadeLevel(0);
            CCampaignMenuCmdCtrl::DoCommand(pSceneHeap(), pSceneHeap());
            break;
        default:
            break;
        }
        if (m_nClearKind == kClearKindEndsProgram) {
            return true;
        }
    }
}

void CGame::MainLoop(bool bNew)
{
    census::Updated("CGame");
    EMainLoopPhase phase = bNew ? PHASE_NEW_GAME : PHASE_LOADED_GAME;
    ClearHouseConditions();
    ClearSeichouTalkCounts();
    CTacDomainCity::InitLocation();
    ForeignerInitialise();
    for (;;) {
        if (m_nGameEnd == kGameEndNone) {
            LoadTacsParts();
            ClearSeichouTalkCounts();
            if (phase == PHASE_ORDINARY) {
                UpdateForceMap(static_cast<EForce>(-1));
                CView* focused = pTakeFocus();
                TurnOperation();
                GiveFocusBack(focused);
                CloseForceMap();
            }
            if (m_nGameEnd == kGameEndNone) {
                TacsTurnMain(phase == PHASE_NEW_GAME ? 1 : 0, phase == PHASE_LOADED_GAME ? 1 : 0);
                CloseForceMap();
            }
            headless_game::PassEnd();
        }
        if (m_nGameEnd != kGameEndLoad) {
            EndScreenFade(0);
            WaitScreenFadeLevel(0);
        }
        // The orderly end has torn the system down while the pass ran: the loop unwinds.
        if (CheckExitGame()) {
            return;
        }
        if (m_nGameEnd == kGameEndNone) {
            phase = PHASE_ORDINARY;
            continue;
        }
        UnloadTacsParts();
        switch (m_nGameEnd) {
        case kGameEndOver:
            GameOverFunc();
            return;
        case kGameEndClear:
            GameClearFunc();
            return;
        case kGameEndLoad:
            // The load command has read the saved game; its records are bound and it starts as a
            // loaded game, without the settlement.
            g_GameData.Initialize();
            ClearHouseConditions();
            ClearSeichouTalkCounts();
            phase = PHASE_LOADED_GAME;
            m_nGameEnd = kGameEndNone;
            break;
        case kGameEndReloadTacs:
            // The strategy screens' resources again, then the next month with its settlement.
            LoadTacsParts();
            phase = PHASE_ORDINARY;
            m_nGameEnd = kGameEndNone;
            break;
        default:
            return;
        }
    }
}

void CGame::GameOverFunc()
{
    m_nGameEnd = kGameEndNone;
    m_byTurnState = 0;
    SetZeroNinMode(false);
}

void CGame::GameClearFunc()
{
    m_nGameEnd = kGameEndNone;
    if (m_nClearKind == kClearKindTouitsu) {
        ovra::CSafeMemoryAllocator* scene = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
        CEventManager* events = Event();
        const bool allocator = events != nullptr && events->bInitializeEventAllocator2(scene);
        EventPullTrigger(event_situation::GameClear());
        ExecKaisou(pGetGlobalHeap(GLOBAL_HEAP_EVENT));
        if (allocator) {
            events->bReleaseEventAllocator2(scene);
        }
        PlayEndingMovie();
    }
    m_nClearKind = kClearKindPlayed;
    SetZeroNinMode(false);
    m_byTurnState = 0;
}

void CGame::FadeOut()
{
    BeginScreenFade(kFadeFull, kFadeOutMs);
    WaitScreenFadeLevel(kFadeFull);
}
