// The program's one-pass start-up: every long-lived manager is made here once, in a fixed order, and
// the first step that fails ends the start-up, its reason kept for the line the program ends with.
#include "shell/system_startup.h"

#include <new>

#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_view_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_pool.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/res_manager.h"
#include "edit/mode/edit_ux_main.h"
#include "events/event_manager.h"
#include "for_cafe/video/movie_manager.h"
#include "gamedata/game_data.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/shader_manager.h"
#include "online/core/net_collab.h"
#include "online/core/net_user_storage.h"
#include "online/core/online_main.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_state_observer.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/item_use_feedback.h"
#include "platform/fs/fs_report.h"
#include "rules/quorfunc.h"
#include "shell/cafe_cache_scenes.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/game_system.h"
#include "shell/online_error_viewer.h"
#include "shell/platform_startup.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "shell/work_allocator.h"
#include "sound/engine/sound_device.h"
#include "sound/sound_manager.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/startup_base_dialog.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "strategy/turn/tacs_init.h"
#include "strategy/screen/tac_kinou_win.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/panes/detail_info_city.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_number_manager.h"

namespace {

SStartupTestConfig s_Config;
int32_t s_nStepReached = 0;
void* s_pPool = nullptr;
// The error viewer's service as start-up found it: its shutdown only forgets it, and a test that
// starts the system again needs its work memory given back first.
CCafeErrorManager* s_pErrorManager = nullptr;

// Why start-up stopped, in the failing step's own words; null while nothing failed.
const char* s_pcFailure = nullptr;
// The host's fault mark when the last step began: a file fault noted after it is that step's.
uint32_t s_uiStepFaultMark = 0;

void ErrorLog(const char* text) { g_ErrLogFile.Write(text); }

GraphicsReadyHook s_pGraphicsReady = nullptr;

// Ends the start-up: false, with the reason kept.
bool bStop(const char* why)
{
    s_pcFailure = why;
    return false;
}

// Marks the step begun and lets a test look in before it runs.
void BeginStep(int32_t step, int32_t sub = 0)
{
    if (sub == 0) {
        s_nStepReached = step;
        s_uiStepFaultMark = plat::uiFsFaultMark();
    }
    if (s_Config.pStepHook != nullptr) {
        s_Config.pStepHook(s_Config.pStepHookContext, step, sub);
    }
}

// Notes in the census that the program made the object called name, when it exists.
void NoteMade(const char* name, const void* object)
{
    if (object != nullptr) {
        census::Made(name);
    }
}

// A manager made with its default constructor in memory of the engine system's allocator (tag 40),
// noted in the census under the name of its global; null when the memory cannot be had.
template <class T>
T* pNewManager(ovra::IMemoryAllocator* allocator, int32_t sub, const char* name)
{
    static_assert(alignof(T) <= 16, "the engine's allocator hands out 16-byte aligned blocks");
    BeginStep(20, sub);
    void* block = allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    T* manager = block != nullptr ? new (block) T() : nullptr;
    NoteMade(name, manager);
    return manager;
}

template <class T>
void DeleteManager(T*& manager, ovra::IMemoryAllocator* allocator)
{
    if (manager == nullptr) {
        return;
    }
    T* doomed = manager;
    manager = nullptr;
    doomed->~T();
    allocator->Free(doomed);
}

ovra::CSafeMemoryAllocator* Heap(EGlobalHeap heap) { return pGetGlobalHeap(heap); }

// The configuration as the strategy screen opens it: the dialog in the screen's mode, modal over it.
void RunStrategyConfiguration(ovra::IMemoryAllocator* allocator, int32_t mode, CWindow* parent)
{
    ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(mode), allocator, parent);
}

// The battle's function menu runs the same configuration, modal over the menu; true when it was
// decided. Its pictures come from the engine's default allocator, as every other caller's do: the
// battle's presentation heap the menu is made from (some 246 KB) cannot hold the view's panel, its
// page slide and its tab bar, which then never came.
bool bRunBattleConfiguration(ovra::IMemoryAllocator* /*menuAllocator*/, int32_t mode, CView* parent)
{
    return ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(mode), nullptr,
                        dynamic_cast<CWindow*>(parent)) == kConfigDecided;
}

// Step 20: the managers of the battles, the effects, the animations and the maps, in their order.
void CreateManagers(ovra::IMemoryAllocator* allocator)
{
    g_pQuorAnimeManager = pNewManager<CQuorAnimeManager>(allocator, 1, "g_pQuorAnimeManager");
    g_pBtlSceneManager = pNewManager<CBtlSceneManager>(allocator, 2, "g_pBtlSceneManager");
    g_pBtlMapManager = pNewManager<CBtlMapManager>(allocator, 3, "g_pBtlMapManager");
    g_pBtlObjManager = pNewManager<CBtlObjManager>(allocator, 4, "g_pBtlObjManager");
    g_pBtlArrowManager = pNewManager<CBtlArrowManager>(allocator, 5, "g_pBtlArrowManager");
    g_pBtlPathFinder = pNewManager<CBtlPathFinder>(allocator, 6, "g_pBtlPathFinder");
    g_pUnitManager = pNewManager<CUnitManager>(allocator, 7, "g_pUnitManager");
    g_pFocusableObjNodePool = pNewManager<CFocusableObjNodePool>(allocator, 8, "g_pFocusableObjNodePool");
    g_pEffectManager = pNewManager<CEffectManager>(allocator, 9, "g_pEffectManager");
    g_pBtlViewManager = pNewManager<CBtlViewManager>(allocator, 10, "g_pBtlViewManager");
    g_pBtlDirectionManager = pNewManager<CBtlDirectionManager>(allocator, 11, "g_pBtlDirectionManager");
    g_pBtlCameraManager = pNewManager<CBtlCameraManager>(allocator, 12, "g_pBtlCameraManager");
    g_pBtlAlgoManager = pNewManager<CBtlAlgoManager>(allocator, 13, "g_pBtlAlgoManager");
    g_pSpriteNumberManager = pNewManager<CSpriteNumberManager>(allocator, 14, "g_pSpriteNumberManager");
    BeginStep(20, 15);
    InitShaderManager();
    NoteMade("g_pShaderManager", g_pShaderManager);
    g_pCitizenManager = pNewManager<CCitizenManager>(allocator, 16, "g_pCitizenManager");
    g_pCloudManager = pNewManager<CCloudManager>(allocator, 17, "g_pCloudManager");
    g_pStrategyAlgoManager = pNewManager<CStrategyAlgoManager>(allocator, 18, "g_pStrategyAlgoManager");
    // The city pane explains city technologies through the turn engine's tutorial.
    SetCityTechTutorialHook(&DoCityTechTutorial);
    // The strategy screen's settings entries open the game configuration.
    tac_kinou::SetConfigRunner(&RunStrategyConfiguration);
    // Its edit button opens the edit-mode main menu.
    tac_kinou::SetEditRunner(&EditUxMain);
    btl_kinou::SetConfigRunner(&bRunBattleConfiguration);
    // The message window's secret-plan stills show the plan's picture.
    mes_win_still::SetHisakuPicture(&CreateHisakuSurface);
    // The card storage draws computer decks' cards with the rules' keyed random numbers.
    net_util::SetCardRandomPick(&quorfunc::RandI);
    // The online frame buffer borrows the memory cache's copies of its image sets.
    online_frame_buffer::SetLenderHooks(&CafeCacheForOnlineFrameBuffer, &CafeUnCacheForOnlineFrameBuffer);
    // An item use shows its message and the connecting indicator; the card mode's events set the
    // system data's flags and say so in narrations.
    net_util::SetItemUseFeedback(&g_ItemUseFeedback);
    static const net_util::SCollaboServices kCollaboServices = {
        [] { return pGetGame() != nullptr ? pGetGame()->pGetSystemData() : nullptr; },
        [](uint32_t message) { Narration(CreateMessage(CMsgArgs(message)), nullptr, 1, 0); }};
    net_util::SetCollaboServices(&kCollaboServices);
}

// Step 21: the ten managers the game cannot run without, then the other seven, each with a message.
bool bManagersCreated()
{
    if (g_pQuorAnimeManager == nullptr || g_pBtlSceneManager == nullptr || g_pBtlObjManager == nullptr ||
        g_pBtlArrowManager == nullptr || g_pUnitManager == nullptr || g_pEffectManager == nullptr ||
        g_pBtlViewManager == nullptr || g_pBtlDirectionManager == nullptr || g_pBtlCameraManager == nullptr ||
        g_pSpriteNumberManager == nullptr) {
        ErrorLog("failed to create anime manager\n");
        return bStop("the battle and display managers cannot be created");
    }
    struct SOther {
        const void* pManager;
        const char* pszMessage;
        const char* pszWhy;
    };
    const SOther others[] = {
        {g_pBtlMapManager, "failed to create battle map manager\n", "the battle map manager cannot be created"},
        {g_pBtlPathFinder, "failed to create battle path finder\n", "the battle path finder cannot be created"},
        {g_pFocusableObjNodePool, "failed to create focusable object node pool\n",
         "the focusable object node pool cannot be created"},
        {g_pBtlAlgoManager, "failed to create battle algorithm manager\n",
         "the battle algorithm manager cannot be created"},
        {g_pCitizenManager, "failed to create citizen manager\n", "the citizen manager cannot be created"},
        {g_pCloudManager, "failed to create cloud manager\n", "the cloud manager cannot be created"},
        {g_pStrategyAlgoManager, "failed to create strategy algorithm manager\n",
         "the strategy algorithm manager cannot be created"},
    };
    for (const SOther& other : others) {
        if (other.pManager == nullptr) {
            ErrorLog(other.pszMessage);
            return bStop(other.pszWhy);
        }
    }
    return true;
}

}  // namespace

bool bInitializeSystem()
{
    s_pcFailure = nullptr;
    BeginStep(1);
    s_pPool = nullptr;
    if (sys_memory_allocate(GetStartupPoolSize(), &s_pPool) != 0) {
        s_pPool = nullptr;
    }

    BeginStep(2);
    ovra::CCafeSystem* system = pInitOVRASystemForCafe(s_pPool);
    if (system == nullptr) {
        // Nothing can run without the engine system; the platform gives no reason.
        ErrorLog("failed to create engine system\n");
        return bStop("the engine system cannot be created");
    }
    ovra::IMemoryAllocator* engine = system->pGetAllocator();
    NoteMade("CCafeSystem", system);
    NoteMade("CCafeFileSystem", system->pGetFileSystem());
    NoteMade("CCafePadManager", CCafePadManager::pGetInstance());

    BeginStep(3);
    InitGrobalMemories();
    InstallHeapHooks();

    BeginStep(4);
    const bool bPlatform = InitOVRA();
    s_pErrorManager = CCafeErrorManager::pGetInstance();
    if (!bPlatform) {
        return bStop("the graphics device and platform libraries cannot be started");
    }
    NoteMade("CCafeGraphicsDevice", ovra::CCafeGraphicsDevice::GetGraphicsDevice());
    NoteMade("CCafeErrorManager", s_pErrorManager);
    NoteMade("CCafeSwkbdManager", CCafeSwkbdManager::pGetInstance());
    NoteMade("CCafeBossManager", CCafeBossManager::pGetInstance());
    NoteMade("CCafeHomeManager", CCafeHomeManager::pGetInstance());
    NoteMade("CCafeWordFilter", CCafeWordFilter::pGetInstance());
    if (s_pGraphicsReady != nullptr) {
        s_pGraphicsReady();
    }

    BeginStep(5);
    PresentForCafe(false);

    BeginStep(6);
    CSaveLoad::CreateInstance(engine);
    NoteMade("CSaveLoad", CSaveLoad::pGetInstance());

    BeginStep(7);
    if (!InitPartsMgr(Heap(GLOBAL_HEAP_PARTS))) {
        ErrorLog("failed to initialize surface file manager\n");
        return bStop("the surface file manager cannot be started");
    }
    NoteMade("CPartsMgr", pGetPartsMgr());

    BeginStep(8);
    InitArchivesMgr(Heap(GLOBAL_HEAP_ARCHIVE));
    if (!InitResManager(Heap(GLOBAL_HEAP_RESOURCE))) {
        ErrorLog("failed to initialize link file manager\n");
        return bStop("the resource bundles cannot be read");
    }
    NoteMade("CArchivesMgr", pGetArchivesMgr());
    NoteMade("CResManager", pGetResManager());

    BeginStep(9);
    if (!g_SystemManager.bInit(system)) {
        return bStop("the system manager cannot be started");
    }
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    NoteMade("g_SystemManager", &g_SystemManager);
    NoteMade("g_WindowSystem", windows);

    BeginStep(10);
    InstallOnlineErrorViewer();
    if (!Online_Init(Heap(GLOBAL_HEAP_ONLINE))) {
        return bStop("the online core cannot be started");
    }
    NoteMade("COnlineManager", COnlineManager::GetInstance());
    NoteMade("COnlineError", COnlineError::pGetInstance());
    NoteMade("COnlineStateObserver", COnlineStateObserver::pGetInstance());

    BeginStep(11);
    g_pFileLayerAllocator = Heap(GLOBAL_HEAP_LINK_FILE);
    CBgLoader::Init(Heap(GLOBAL_HEAP_LOADER));
    InitViewLoading(Heap(GLOBAL_HEAP_LOADING_SCREEN));
    NoteMade("g_pFileLayerAllocator", g_pFileLayerAllocator);
    NoteMade("CViewLoading", pGetViewLoading());

    BeginStep(12);
    InitSNDMGR(1, Heap(GLOBAL_HEAP_SOUND));  // sound always starts; a silent run goes on
    NoteMade("CSoundManager", pSNDMGR());
    NoteMade("CSoundDevice", ovra::CSoundDevice::pGetSoundDevice());

    BeginStep(13);
    if (windows != nullptr) {
        windows->RenderHold();
    }
    // The movie memory comes out of the movie heap carved for it.
    CMovieManager::SetMemoryHeap(Heap(GLOBAL_HEAP_MOVIE));
    CMovieManager::CreateMovieManager();
    NoteMade("CMovieManager", CMovieManager::GetInstance());
    if (windows != nullptr) {
        windows->RenderRelease();
    }

    BeginStep(14);
    if (CMesWin* mesWin = pGetMesWin()) {
        mesWin->Create(Heap(GLOBAL_HEAP_MESSAGE_WINDOW), 1);
        // Opened once so that its parts are made.
        mesWin->Open(CMesWin::kPriorityFront, nullptr);
        mesWin->Close();
    }
    NoteMade("CMesWin", pGetMesWin());

    BeginStep(15);
    InitVQXMSGMGR(Heap(GLOBAL_HEAP_MESSAGE));
    NoteMade("CQuorMessageManager", VQXMSGMGR());

    BeginStep(16);
    InitQuorFrameBuffer(Heap(GLOBAL_HEAP_FRAME_BUFFER));
    NoteMade("quorframebuffer", GetQuorFrameBuffer());
    InitCallbackManager();
    NoteMade("CCallbackManager", GetCallbackManager());

    BeginStep(17);
    if (CEventManager* events = Event()) {
        events->Init();
    }
    NoteMade("CEventManager", Event());

    BeginStep(18);
    if (windows != nullptr) {
        windows->SetPanEnable(0);
        windows->EnableFlick(0);
    }

    BeginStep(19);
    g_QuorNet.Initialize(Heap(GLOBAL_HEAP_NETWORK));
    NoteMade("g_QuorNet", &g_QuorNet);

    BeginStep(20);
    CreateManagers(engine);

    BeginStep(21);
    if (!bManagersCreated()) {
        return false;
    }

    BeginStep(22);
    // A base scenario that cannot be loaded leaves the tables half filled: the game cannot start.
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(0))) {
        return bStop("scenario 0 cannot be loaded");
    }
    NoteMade("g_GameData", &g_GameData);

    BeginStep(23);
    LoadLoadingParts();
    OpenNowLoading(0);

    BeginStep(24);
    if (!g_pEffectManager->bCreate(Heap(GLOBAL_HEAP_EFFECT))) {
        CloseNowLoading();
        ErrorLog("failed to create effect manager\n");
        return bStop("the effect manager cannot be created");
    }

    BeginStep(25);
    const int32_t width = windows != nullptr ? windows->nGetScreenWidth() : CSystemManager::kWindowWidth;
    const int32_t height = windows != nullptr ? windows->nGetScreenHeight() : CSystemManager::kWindowHeight;
    g_pBtlMapManager->Init(width, height);
    g_pBtlObjManager->Init();

    BeginStep(26);
    TacsInit();

    BeginStep(27);
    if (CSoundManager* sound = pSNDMGR()) {
        sound->LoadAllSE();
    }

    BeginStep(28);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t group : kStartupResidentGroups) {
            parts->Load(static_cast<EG1T>(group), -1, nullptr);
        }
    }

    BeginStep(29);
    if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
        // From the message window's heap: the background loader's 2 KiB, which the loader has taken
        // its surfaces from already, cannot hold the bar's view and sprites.
        narration->Create(Heap(GLOBAL_HEAP_MESSAGE_WINDOW));
    }
    NoteMade("COneNarrationViewManager", pGetOneNarrationViewManager());

    BeginStep(30);
    return true;
}

int32_t nGetStartupStepReached() { return s_nStepReached; }

std::string strGetStartupFailure()
{
    if (s_pcFailure == nullptr) {
        return std::string();
    }
    const std::string fault = plat::strFsFaultSince(s_uiStepFaultMark);
    return fault.empty() ? std::string(s_pcFailure) : fault;
}

void SetStartupTestConfig(const SStartupTestConfig& config)
{
    s_Config = config;
    SetStartupMemoryDivisor(config.uiMemoryDivisor);
}

const SStartupTestConfig& GetStartupTestConfig() { return s_Config; }

void SetGraphicsReadyHook(GraphicsReadyHook hook) { s_pGraphicsReady = hook; }

void ResetStartupState()
{
    s_nStepReached = 0;
    s_pcFailure = nullptr;
    s_Config = SStartupTestConfig();
    SetStartupMemoryDivisor(1);
}

void BeginTeardownStep(int32_t step)
{
    if (s_Config.pTeardownHook != nullptr) {
        s_Config.pTeardownHook(s_Config.pStepHookContext, step, 0);
    }
}

void ReleaseGraphicsDeviceBeforeHeapEnd()
{
    if (s_Config.bReleaseEverythingAtEnd) {
        // The display's dummy surface is an object of the device's memory: it is given up while
        // that memory is there (the display, torn down later with the window system, finds it gone).
        CCafeSurfaceUtil::TermDummySurface();
        ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
    }
}

void ReleaseTurnScreensLeftUp()
{
    if (s_Config.bReleaseEverythingAtEnd) {
        DeleteTacsScreensLeftUp();
    }
}

void ReleaseKeptBeforeSystemEnd()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (!s_Config.bReleaseEverythingAtEnd || system == nullptr) {
        return;
    }
    // A pointer cursor the strategy screens left made lives in the scene heap, which ends below.
    pGetMouseCursorManager()->Destroy();
    if (s_nStepReached >= 20) {
        ovra::IMemoryAllocator* engine = system->pGetAllocator();
        DeleteManager(g_pQuorAnimeManager, engine);
        DeleteManager(g_pBtlSceneManager, engine);
        DeleteManager(g_pBtlMapManager, engine);
        DeleteManager(g_pBtlObjManager, engine);
        DeleteManager(g_pBtlArrowManager, engine);
        DeleteManager(g_pBtlPathFinder, engine);
        DeleteManager(g_pUnitManager, engine);
        DeleteManager(g_pFocusableObjNodePool, engine);
        DeleteManager(g_pEffectManager, engine);
        DeleteManager(g_pBtlViewManager, engine);
        DeleteManager(g_pBtlDirectionManager, engine);
        DeleteManager(g_pBtlCameraManager, engine);
        DeleteManager(g_pBtlAlgoManager, engine);
        DeleteManager(g_pSpriteNumberManager, engine);
        DeleteManager(g_pCitizenManager, engine);
        DeleteManager(g_pCloudManager, engine);
        DeleteManager(g_pStrategyAlgoManager, engine);
    }
    // The platform libraries the shutdown leaves running.
    if (s_pErrorManager != nullptr) {
        s_pErrorManager->CleanupErrEula();
        s_pErrorManager = nullptr;
    }
    CCafeWordFilter::TermInstance();
    // The start-up menus' shared backdrop, when the program ends before the main menu gave it back.
    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
    TermResManager();
    TermPartsMgr();
    if (s_nStepReached >= 10) {
        Online_Term();
    }
    if (s_nStepReached >= 9) {
        g_SystemManager.Term();
    }
    g_pFileLayerAllocator = nullptr;
    RemoveHeapHooks();
    if (s_nStepReached >= 3) {
        const EGlobalHeap kept[] = {GLOBAL_HEAP_RESOURCE, GLOBAL_HEAP_PARTS, GLOBAL_HEAP_LINK_FILE,
                                    GLOBAL_HEAP_LOADER,   GLOBAL_HEAP_SCENE, GLOBAL_HEAP_VOICE,
                                    GLOBAL_HEAP_SOUND_EFFECT, GLOBAL_HEAP_ONLINE};
        for (EGlobalHeap heap : kept) {
            FreeGlobalHeap(heap);
        }
    }
}

void ReleaseKeptAfterSystemEnd()
{
    if (!s_Config.bReleaseEverythingAtEnd) {
        return;
    }
    // The loading screen is gone; its flag goes too (the mode loop would have cleared it).
    CloseNowLoading();
    if (s_pPool != nullptr) {
        sys_memory_free(s_pPool);
        s_pPool = nullptr;
    }
    s_nStepReached = 0;
}
