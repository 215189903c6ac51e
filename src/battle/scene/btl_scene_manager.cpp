// The battle scene's life: its idle state, the creation of a battle before and after the council
// (sides, options, colours, command-point head starts, managers, windows, delegation and strength from
// the set-up record), the windows' visibility, the teardown and the options written back; the pointer
// moves and releases the face buttons hand on.
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "battle/scene/btl_view_manager.h"
#include "battle/scene/btl_ui_balloon.h"
#include "battle/scene/btl_unit_slots.h"

#include "gamedata/net_config.h"
#include "battle/scene/btl_record.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include "battle/ai/btl_algo_manager.h"

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/campaign_config.h"
#include "battle/scene/btl_init_param.h"
#include "core/file/err_log_file.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/game_system_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_number_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "ui/widgets/flags_manager.h"

// Runs one battle scene through a fixed order of calls. bCreateBeforeCouncil resets the state and
// takes over the set-up record, bCreate builds the managers, units and windows on three heaps
// handed in, CampaignLocateUnitFormation moves units to a campaign's start points,
// bCreateAfterCouncil fixes the starting strengths and plans, and Destroy takes it all down and
// writes the settings back. The main allocator's pointer doubles as the mark that a battle exists:
// bCreate refuses while it is set, and Destroy does nothing while it is null. Whether the full UI
// or the map-war UI was made is recorded once and steers the visibility, plan, combo and teardown
// code.
CBtlSceneManager* g_pBtlSceneManager = nullptr;

namespace {

// Lies outside the sides 0 and 1, so until a side is set InitializeCameraPos fails its range check
// and leaves the camera alone.
constexpr int32_t kPlayerSideNone = 2;
// The unit flags of a campaign unit held back (reawake requested,
// withdrawn): it waits at its headquarters to enter the battle later.
constexpr uint32_t kHeldBackFlags = 0x202;
// Fort kinds of the campaign configuration: none, an attacking fort.
constexpr int32_t kCampaignFortNone = -1;
constexpr int32_t kCampaignAttackFort = 10;
// Defences in a tutorial battle: doors, forts, strengthening camps.
constexpr int32_t kTutorialDoorDef = 200;
constexpr int32_t kTutorialFortDef = 100;
constexpr int32_t kTutorialCampDef = 50;
// The strategist's skill that gives his side's armies a head start of command points.
constexpr int32_t kSkillSaihaiHeadStart = 19;
constexpr int32_t kParamSaihaiHeadStart = 838;
constexpr int32_t kSaihaiHeadStartScale = 10;
// The camera-zoom setting starts a battle at this zoom level.
constexpr int32_t kZoomLevelFar = 10;

// Static, so code without a scene object can ask for the side. Initialize does not reset it: the
// last battle's side stays until SetPlayerSide or the next bCreateBeforeCouncil.
int32_t s_nPlayerSide = kPlayerSideNone;
// Non-null from bCreate's first steps to the end of Destroy. It is the heap the managers, the
// owned digit sheets and the campaign event object are built on.
ovra::IMemoryAllocator* s_pMainAllocator = nullptr;

uint32_t uiPlatformNow(void* /*context*/) { return uiOSGetTimeMs32(); }
void PlatformSleep(void* /*context*/, uint32_t ms) { OSSleepTicks(OSMillisecondsToTicks(ms)); }

constexpr SBtlClock kPlatformClock{&uiPlatformNow, &PlatformSleep, nullptr};
// The clock in use, held by value: uiGetClockMs and SleepClockMs go through it, so replacing it
// redirects both the time read and the waiting.
SBtlClock s_Clock = kPlatformClock;

// The banner colour of side's units: online the player's side 0 and the other 2; offline the colour of
// the force of the side's commander (0 without one).
int32_t nFlagColor(const CBtlSceneManager& scene, const CBtlSceneManager::SInitParam& param, int32_t side)
{
    // Online the forces are not looked up at all: each machine shows its own player's side in
    // colour 0 and the opponent in colour 2, so the two machines show the same side in different
    // colours.
    if (scene.isOnline(0)) {
        return side == CBtlSceneManager::eGetPlayerSide() ? 0 : 2;
    }
    // Both lookups may yield null, for a side without a commander or a commander without a force,
    // and both cases end in colour 0.
    const CPerson* commander = pcBound(cGetPersonElement()->pcGetPerson(param.aeCommander[side]));
    const CForce* force = commander != nullptr ? pcBound(cGetForceElement()->pcGetForce(commander->eGetForce())) : nullptr;
    return force != nullptr ? force->nGetColor() : 0;
}

// The x on the map bitmap at the map's zoom of a field object's target point.
int32_t nMapX(const IBtlFocusableObj& obj)
{
    // Positions are fixed-point with 10 fraction bits, so the shift by 10 gives whole map units:
    // 5120 becomes 5. Without a map manager that whole value is returned unprojected; as every
    // object then takes the same branch, the sort still compares like with like.
    CNPOINT point;
    obj.ptGetTargetMilliMeterPos(point);
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return point.x >> 10;
    }
    CNPOINT pixel;
    map->MeterToMapBmp(map->eGetZoomMode(), &pixel, CNPOINT(point.x >> 10, point.y >> 10), static_cast<EGridType>(2));
    return pixel.x;
}

// Empty slots first, then the objects by descending map x.
int32_t nFortsAndHeadQuartersCompareX(void* /*context*/, const void* a, const void* b)
{
    // The array holds pointers and the sort passes addresses of its elements, hence the extra
    // level of indirection.
    const IBtlFocusableObj* oa = *static_cast<IBtlFocusableObj* const*>(a);
    const IBtlFocusableObj* ob = *static_cast<IBtlFocusableObj* const*>(b);
    if (oa == nullptr || ob == nullptr) {
        return oa == nullptr ? (ob == nullptr ? 0 : -1) : 1;
    }
    const int32_t xa = nMapX(*oa);
    const int32_t xb = nMapX(*ob);
    // The larger x comes first: xa = 300 against xb = 100 gives -1, and equal x gives 0. Comparing
    // instead of subtracting leaves no difference that could overflow.
    return xb < xa ? -1 : (xb > xa ? 1 : 0);
}

}  // namespace

// The constructor and bCreateBeforeCouncil share Initialize, so a new scene and one reused for the
// next battle start from the same values.
CBtlSceneManager::CBtlSceneManager()
{
    Initialize();
    g_StandInJournal.Record("CBtlSceneManager::CBtlSceneManager");
}

CBtlSceneManager::~CBtlSceneManager() = default;

int32_t CBtlSceneManager::eGetPlayerSide() { return s_nPlayerSide; }

// The result refers to one shared static point, so a caller that needs it beyond the next call
// must copy it. A kind outside the table changes nothing and gives back the point of the last
// valid call, or the default point if there was none.
const CNPOINT& CBtlSceneManager::ptGetMovableObjectInitialPos(EMOVABLE_OBJJECT kind)
{
    // The overall-information window, the player's bar, the other side's bar, the mini-map and the
    // delegation menu.
    static const CNPOINT kStart[] = {CNPOINT(31, 23),
                                     CNPOINT(CBtlCommandWindow::kPlayersX, CBtlCommandWindow::kPlayersY),
                                     CNPOINT(CBtlCommandWindow::kOthersX, CBtlCommandWindow::kOthersY),
                                     CNPOINT(1040, 467), CNPOINT(551, 425)};
    static CNPOINT s_ptStart;
    const auto k = static_cast<int32_t>(kind);
    if (k >= 0 && k < static_cast<int32_t>(std::size(kStart))) {
        s_ptStart = kStart[k];
    }
    return s_ptStart;
}

void CBtlSceneManager::SetPlayerSide(int32_t side) { s_nPlayerSide = side; }

// The clock is copied, so the caller's struct may go afterwards, but what its context points to
// must last as long as the clock is in use. Passing null brings the platform clock back.
void CBtlSceneManager::SetClock(const SBtlClock* clock) { s_Clock = clock != nullptr ? *clock : kPlatformClock; }

uint32_t CBtlSceneManager::uiGetClockMs() { return s_Clock.pfnNow(s_Clock.pContext); }

void CBtlSceneManager::SleepClockMs(uint32_t ms) { s_Clock.pfnSleep(s_Clock.pContext, ms); }

ovra::IMemoryAllocator* CBtlSceneManager::pGetMainAllocator() { return s_pMainAllocator; }

// Sets values and frees nothing. As it also clears the main allocator's pointer, a created battle
// must go through Destroy first: afterwards Destroy would return at once. The UI and presentation
// heaps, the mark for owned digit sheets, the tick observer and the player's side are not touched
// here.
void CBtlSceneManager::Initialize()
{
    m_ComboManager.Init();
    m_nStage = -1;
    m_uiUIFlags = 0;
    m_apHisakuGlow[0] = m_apHisakuGlow[1] = nullptr;
    m_nBgmState = -1;
    m_nZoomMode = 0;
    m_nZoomLevel = 0;
    m_uiBaseTime = 0;
    m_uiLastFrameTime = 0;
    m_nRunningDelta = 0;
    m_nFrameDelta = 0;
    m_nGameDelta = 0;
    m_nGameTime = 0;
    m_ptArrowOffset = CNPOINT();
    m_bArrowOffsetKnown = false;
    m_nTick = 0;
    m_nFraction = 0;
    m_nOrderStep = 0;
    m_nLastRecvOrderStep = -1;
    m_nTickFlag = 0;
    m_nStepFlag = 0;
    m_nUserArmy1 = -1;
    m_nUserArmy2 = -1;
    m_nDefaultSide = 0;
    m_byPlayerSideMask = 0;
    // One bit per side, 1 for side 0 and 2 for side 1, so 3 shows both until bCreateBeforeCouncil
    // knows whether there is a player.
    m_byShownSideMask = 3;
    m_uiStateFlags2 = 0;
    m_uiStateFlags = 0;
    m_nRemainingTime = 0;
    for (auto& army : m_anInin) {
        std::fill(std::begin(army), std::end(army), 0);
    }
    m_nWaitSelect = 0;
    m_uiLastOnlineRetreatTick = 0;
    m_nSelectionPauseSave = 0;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        m_anYobihei[side] = 0;
        m_anSideTotal[side] = 0;
        m_anSideMax[side] = 0;
        m_anWoundedPool[side] = 0;
        m_anFieldSoldiers[side] = 0;
        m_anWoundedTotal[side] = 0;
        m_anFortsHeld[side] = 0;
        // -1 stands for no plan, as 0 is a value of its own; CreateHisaku tests for the same -1.
        m_aeHisaku[side] = static_cast<EHisaku>(-1);
        m_aeHisakuEffected[side] = static_cast<EHisaku>(-1);
        m_anHisakuTime[side] = 0;
        m_anHisakuDuration[side] = 0;
        m_anHisakuProgress[side] = 0;
        m_anStartStrength[side] = 0;
        m_anWinner[side] = 0;
        m_anOnlineType[side] = 0;
        m_aaeColor[side][0] = static_cast<EBTL_COLOR>(0);
        m_aaeColor[side][1] = static_cast<EBTL_COLOR>(0);
    }
    std::fill(std::begin(m_anSaihaiPoint), std::end(m_anSaihaiPoint), 0);
    std::fill(std::begin(m_auiStateHash), std::end(m_auiStateHash), 0u);
    m_nEndReason = -1;
    m_nCameraSlide = 0;
    m_nCameraSlid = 0;
    m_nPaused = 0;
    m_nPauseIsPlayers = 1;
    m_nPauseRequest = 0;
    m_nShownPause = 0;
    m_nBattleSpeed = 0;
    m_nScrollSpeed = 0;
    m_nCutinRunning = 0;
    m_pInitParam = nullptr;
    m_nOnlineState = kOnlineStateNormal;
    m_uiPacketBytes = 0;
    m_uiWaitStart = 0;
    m_uiLastWaitCheck = 0;
    m_llWaitedTotal = 0;
    m_nMapWarNow = 0;
    m_nMapWar = 0;
    m_nReserved = 0;
    m_nTutorial = 0;
    m_nTutorialPage = 0;
    m_nForeignTribe = 0;
    m_nDoorDamage = 0;
    m_nFullUI = 0;
    m_nCampaign = 0;
    m_nTutorialKind = 0;
    m_nCampaignWord = -1;
    m_DefencePlan = SDefencePlan{};
    m_nTutorialType = -1;
    m_aullTutorialSteps[0] = 0;
    m_aullTutorialSteps[1] = 0;
    m_nBattleInputOpen = 0;
    m_nBattleStarted = 0;
    // The event object lives in the battle's heap: Destroy gives it back.
    m_pBtlEvent = nullptr;
    m_bOwnBtlEvent = false;
    m_anHisakuUsed[0] = 0;
    m_anHisakuUsed[1] = 0;
    m_nBattleLoop = 0;
    m_nCouncilView = 0;
    m_nBattlePromptOpen = 0;
    m_nLostUnitsLeaveBar = 0;
    m_nKeitouDisp = 0;
    m_Input = SBtlInputState{};
    // Face button 0 counts as dragged until the battle UI is first shown (the end of the opening
    // cut-in) or a drag ends: the unit pop-up stays hidden under the war council and the deployment,
    // which the battle field's first updates run beneath.
    m_Input.nDragButton = 0;
    // The saved cursor starts at the centre of the screen, so there is a usable position before
    // the first real one is stored.
    m_Input.ptSavedCursor = g_WindowSystem.ptGetScreenSize() / 2;
    m_nObservedTick = 0;
    m_bCutShort = false;
    m_nDoneSingleCombat = 0;
    m_nRunningSingleCombat = 0;
    std::fill(std::begin(m_apSortedFort), std::end(m_apSortedFort), nullptr);
    m_nHomeFortIndex = kHomeFortIdle;
    m_nFlagCount = 0;
    std::fill(std::begin(m_anFlagColor), std::end(m_anFlagColor), 0);
    s_pMainAllocator = nullptr;
}

// First step of a battle. It starts with Initialize, so anything set on the scene earlier is lost
// except what Initialize leaves alone. No heap is used yet: this settles who plays, which side is
// shown, the settings, the command points and the colours, all of which bCreate relies on.
bool CBtlSceneManager::bCreateBeforeCouncil(SInitParam& param, int32_t mapWar, int32_t reserved, int32_t userArmy1,
                                            int32_t userArmy2, int32_t defaultSide, int32_t tutorial,
                                            int32_t campaign, int32_t tutorialKind)
{
    Initialize();
    m_uiStateFlags = kStateRunning;
    m_uiStateFlags2 = 0;
    // Only the pointer is kept, and bIsValidGunzei reads through it later, so the record must
    // outlive those calls.
    m_pInitParam = &param;
    m_anOnlineType[0] = param.eOnlineType;
    m_anOnlineType[1] = param.eOnlineType;
    m_nRemainingTime = isOnline(0) ? kTimeOnline : kTimeOffline;
    m_nStage = param.nStage;
    m_nMapWar = mapWar;
    m_nMapWarNow = mapWar;
    m_nReserved = reserved;
    m_nCampaign = campaign;
    m_nTutorial = tutorial;
    m_nTutorialKind = tutorialKind;
    const CGameSystemData* system = pGetGame()->pGetSystemData();
    // The stored option is the inverse of the zoom mode: option 0 gives mode 1, anything else mode
    // 0. WriteSysData inverts it again, so an unchanged mode 1 goes back as 0; the two lines must
    // change together.
    m_nZoomMode = system->nGet<CGameSystemData::kBattleCouncilOption>() == 0 ? 1 : 0;
    m_nCampaignWord = pcGetCampaignConfig()->nGetStage();
    ReadConfigData();

    m_nUserArmy1 = userArmy1;
    m_nUserArmy2 = userArmy2;
    m_nDefaultSide = defaultSide;
    // A player's army gives one bit: side 0 gives mask 1, side 1 gives mask 2. Without a player
    // the mask is 0 and the shown mask is 3, so both sides are seen, and the player's side below
    // falls back to defaultSide.
    m_byPlayerSideMask = userArmy1 < 0 ? 0 : (btl::nSideOfArmy(userArmy1) == 0 ? 1 : 2);
    m_byShownSideMask = userArmy1 < 0 ? 3 : m_byPlayerSideMask;
    s_nPlayerSide = (m_byPlayerSideMask & 1) != 0 ? 0 : ((m_byPlayerSideMask & 2) != 0 ? 1 : defaultSide);

    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        // Both the skill and the points go by side: every army of a side gets the same head start
        // from the one strategist named for that side.
        const CPerson* strategist =
            pcBound(cGetPersonElement()->pcGetPerson(param.aeStrategist[btl::nSideOfArmy(army)]));
        if (strategist != nullptr && strategist->IsGetSkills(static_cast<ESkill>(kSkillSaihaiHeadStart))) {
            // Worked in 64 bits so that the product cannot overflow before it is cut to
            // kSaihaiPointMax. An adjustment value of 5 gives 10 * 5 = 50 points.
            const int64_t start = static_cast<int64_t>(kSaihaiHeadStartScale) * nAdjustParam(kParamSaihaiHeadStart);
            m_anSaihaiPoint[army] = static_cast<int32_t>(std::clamp<int64_t>(start, INT32_MIN, kSaihaiPointMax));
        }
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        // The second argument marks the window of a human player. A battle without a user army has
        // no such window, even though s_nPlayerSide still names a side.
        m_aCommandWindow[side].SetSide(side, m_nUserArmy1 != -1 && side == s_nPlayerSide);
    }
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t side = i / 2;
        const int32_t k = i % 2;
        // The player's side takes colours 0 and 1 and the other side 2 and 3. With the player on
        // side 1, i = 0 and 1 give side 0 the colours 2 and 3, and i = 2 and 3 give side 1 the
        // colours 0 and 1.
        m_aaeColor[side][k] = static_cast<EBTL_COLOR>(side == s_nPlayerSide ? k : 2 + k);
    }
    return true;
}

// Runs both before and after the council, so settings changed in the game's data in between take
// effect when the battle begins. Online, waiting and battle speed are fixed at 0 instead of
// following one machine's settings, while the scroll speed stays personal. The clamps keep stored
// values outside the range from reaching the battle.
void CBtlSceneManager::ReadConfigData()
{
    const CGame* game = pGetGame();
    m_nWaitSelect = isOnline(0) ? 0 : game->IsWaitSelectl();
    m_nBattleSpeed = isOnline(0) ? 0 : std::clamp(game->nGetSpeedBattlel(), 0, kSpeedMax);
    m_nScrollSpeed = std::clamp(game->nGetSpeedScrolll(), 0, kScrollSpeedMax);
    m_nCameraSlide = game->pGetSystemData()->nGet<CGameSystemData::kBattleSceneOption>();
}

// Builds the battle in order of dependence: defences, zoom and camera, path grid, units, the
// sorted forts, the AI, the view, then the UI. The first two checks refuse without changing
// anything. Each later failure calls Destroy and returns false, which leaves the heaps released
// for another attempt. bCreateBeforeCouncil must have run, as the stage, map-war, campaign and
// player values come from there.
bool CBtlSceneManager::bCreate(SInitParam& param, ovra::IMemoryAllocator* main, ovra::IMemoryAllocator* ui,
                               ovra::IMemoryAllocator* presentation)
{
    // A battle that exists is left alone.
    if (s_pMainAllocator != nullptr || m_pUiHeap != nullptr || m_pPresentationHeap != nullptr) {
        return false;
    }
    if (main == nullptr || ui == nullptr || presentation == nullptr) {
        return false;
    }
    // Set before anything is built, because Destroy returns at once while this is null and the
    // failure paths below would then clean up nothing.
    s_pMainAllocator = main;
    m_pUiHeap = ui;
    m_pPresentationHeap = presentation;
    // The numbers' digit sheets: those the strategy screen holds serve; otherwise the battle loads them
    // into its main heap and gives them back at its end. A battle whose sheets cannot be read fails.
    if (g_pSpriteNumberManager != nullptr && !g_pSpriteNumberManager->isInitialized()) {
        // Marked as owned before the load, so that a load failing halfway is also terminated by
        // Destroy.
        m_bOwnNumbers = true;
        if (!g_pSpriteNumberManager->bInitialize(main)) {
            Destroy();
            return false;
        }
    }
    m_nTutorialType = param.nTutorialType;
    m_nForeignTribe = param.bForeignTribe;
    m_nZoomLevel = pGetGame()->nGetCameraZoom() != 0 ? kZoomLevelFar : 0;

    // May change the kind of forts and set up attacking ones, so it comes before the path grid is
    // laid over the field objects and before the AI starts.
    SetDefences(param);
    m_SoundManager.StopAll();
    if (g_pBtlCameraManager != nullptr) {
        g_pBtlCameraManager->Initialize();
        g_pBtlCameraManager->ChangeZoom(static_cast<EZoomMode>(m_nZoomMode));
    }
    // A shown battle whose map is scaled: the map (loaded at full size) and its objects take the battle's
    // zoom level before the camera's point is read off the map, or the map manager would keep the scale
    // an earlier battle left.
    if (m_nMapWar == 0 && m_nZoomMode != 0) {
        if (g_pBtlMapManager != nullptr) {
            g_pBtlMapManager->ChangeZoom(static_cast<EZoomLevel>(m_nZoomLevel), static_cast<EZoomLevel>(m_nZoomLevel));
        }
        if (g_pBtlObjManager != nullptr) {
            g_pBtlObjManager->ChangeZoom(static_cast<EZoomMode>(m_nZoomMode));
        }
    }
    InitializeCameraPos();
    // The path grid over the stage's squares and objects, and the arrows' rings.
    if ((g_pBtlPathFinder != nullptr && !g_pBtlPathFinder->bCreate(main)) ||
        (g_pBtlArrowManager != nullptr && !g_pBtlArrowManager->bInitialize(main))) {
        Destroy();
        return false;
    }
    // Both managers are required here, unlike the path finder, the arrows and the AI, which are
    // skipped when absent: without units and list nodes there is no battle to run.
    if (g_pUnitManager == nullptr || !g_pUnitManager->bCreate(main) || g_pFocusableObjNodePool == nullptr ||
        !g_pFocusableObjNodePool->bCreate(main)) {
        Destroy();
        return false;
    }
    bCreateUnitFormation(param);
    CBtlRecord::Create();
    // Comes after the zoom and the defences, because the sort key is the objects' x on the map at
    // its current zoom.
    SortFortsAndHeadQuarters();
    // The battle AI once the units and the field objects exist: a failed creation fails the battle's.
    if (g_pBtlAlgoManager != nullptr && !g_pBtlAlgoManager->bStartBattle(static_cast<uint32_t>(m_nStage), main)) {
        Destroy();
        return false;
    }
    // The defenders deploy by the defence strategy the AI chose for side 1 (0-8); the forts it holds come
    // with the strategies' own rules.
    if (g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->uiGetAlgoIndex(1) < kDefenceStrategyNum) {
        SDefencePlan plan;
        plan.nStrategy = static_cast<int32_t>(g_pBtlAlgoManager->uiGetAlgoIndex(1));
        SetDefencePlan(plan);
    }
    // A shown battle's view: its fog, tactic area and halos.
    if (m_nMapWar == 0 && g_pBtlViewManager != nullptr) {
        if (!g_pBtlViewManager->bCreate(main)) {
            Destroy();
            return false;
        }
        g_pBtlViewManager->SetZoomMode(m_nZoomMode);
    }
    if (g_pBtlDirectionManager == nullptr || !g_pBtlDirectionManager->bCreate(presentation)) {
        Destroy();
        return false;
    }

    // A battle whose UI-part groups cannot all be had runs with the map-war UI.
    const bool groups = bLoadUIPartGroups(m_nMapWar == 0 ? 1 : 0);
    m_nFullUI = 0;
    if (!m_MoveWindowManager.bCreate()) {
        Destroy();
        return false;
    }
    const bool full = m_nMapWar == 0 && groups;
    if (!(full ? bCreateUI(param) : bCreateUIForMapWar(param))) {
        Destroy();
        return false;
    }
    // Set once the UI stands. Everything below, and Destroy, branches on it: SetVisibleForGungi
    // and ChooseCombos would take the map-war path if they ran before this line.
    m_nFullUI = full ? 1 : 0;
    if (!bCreateSquareSelection()) {
        Destroy();
        return false;
    }
    if (full) {
        CreatePauseIndicator();
    }
    // A campaign battle's script, read once; a stage without one runs no events.
    if (m_nCampaign != 0) {
        void* block = main->Alloc(sizeof(CBtlEvent), ovra::MakeAllocInfo(ovra::kAllocTagGame));
        // A failed allocation does not fail the battle: the event pointer stays null and the
        // campaign battle runs without a script.
        if (block != nullptr) {
            m_pBtlEvent = new (block) CBtlEvent;
            m_bOwnBtlEvent = true;
            m_pBtlEvent->bInitialize();
        }
    }

    const bool tutorialOffline = isTutorialOffline();
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        const bool players = m_nUserArmy1 != -1 && (army == m_nUserArmy1 || army == m_nUserArmy2);
        for (int32_t kind = 0; kind < kIninKindNum; ++kind) {
            // The flag is the inverse of the saved setting: a setting that is on gives 0, one that
            // is off gives 1. Armies that are not the player's, and all armies in an offline
            // tutorial, get 1 whatever was saved. WriteSysData turns the player's flags back the
            // same way.
            m_anInin[army][kind] = !players || tutorialOffline || !pGetGame()->isBtlInin(kind) ? 1 : 0;
        }
    }
    m_nCouncilView = 1;
    // The battle UI starts hidden beneath the council. This needs the windows made above, as it
    // sets their visibility directly.
    SetVisibleForGungi(0);
    m_anStartStrength[0] = 0;
    m_anStartStrength[1] = 0;
    // A campaign battle's combos are chosen once its units stand where the campaign puts them.
    if (m_nCampaign == 0) {
        ChooseCombos();
    }
    return true;
}

// Walks armies and sources in the same order and with the same skips as bCreateUnitFormation, so
// that SUnitSlots hands out the same slot for the same source. A skip added to one loop and not to
// the other would place the wrong units. It runs after bCreate, when the units exist.
void CBtlSceneManager::CampaignLocateUnitFormation(SInitParam& param)
{
    CUnitManager* units = g_pUnitManager;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const CCampaignConfig* config = pcGetCampaignConfig();
    btl::SUnitSlots slots;
    int32_t placed[btl::kSideNum] = {};
    for (int32_t army = 0; army < btl::kArmyNum && units != nullptr; ++army) {
        if (!bIsValidGunzei(army)) {
            continue;
        }
        const int32_t side = btl::nSideOfArmy(army);
        const CBtlObjHeadQuarters* home = objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr;
        for (int32_t u = 0; u < btl::kUnitsPerArmy; ++u) {
            if (!param.aUnitSrc[army][u].isValid()) {
                continue;
            }
            const int32_t slot = slots.nNext(army);
            CUnitFormation* unit = slot >= 0 ? units->pcGetUnit(slot) : nullptr;
            const int32_t entry = CCampaignConfig::nEntryOfArmy(army, u);
            const CBtlObjPoint* start = config->pcGetStartPoint(entry);
            // Counted for each valid source even if its unit or start point turns out to be null,
            // so a gap does not shift the others' indexes. From kWaitPointNum on, the last index
            // is shared, which keeps ptGetWaitFacing within its range.
            const int32_t k = std::min(placed[side]++, kWaitPointNum - 1);
            if (unit == nullptr || start == nullptr) {
                continue;
            }
            CNPOINT square;
            start->ptGetTargetMilliMeterPos(square);
            WarpToPlace(*unit, square, home != nullptr ? home->ptGetWaitFacing(k) : unit->ptGetDirection(), home);
            // A unit held back has just been put at its start point; this moves it on to its
            // headquarters, fully transparent and with the waiting flags added to those it already
            // has.
            if (config->nGetHeldBack(entry) != 0 && home != nullptr) {
                CNPOINT target;
                home->ptGetTargetMilliMeterPos(target);
                unit->SetState(unit->dwGetState() | kHeldBackFlags);
                unit->SetAlpha(0);
                unit->Warp(target, home->ptGetWaitFacing(k), 0);
            }
        }
    }
}

// The test comes after the first warp because bInsideUnenterable judges the unit where it now
// stands. If that ground cannot be entered, the unit is put on the place's own point with the same
// facing; without a place it stays where it was asked to go.
void CBtlSceneManager::WarpToPlace(CUnitFormation& unit, const CNPOINT& position, const CNPOINT& direction,
                                   const IBtlFocusableObj* place)
{
    unit.Warp(position, direction, 0);
    if (place != nullptr && unit.bInsideUnenterable()) {
        CNPOINT own;
        place->ptGetTargetMilliMeterPos(own);
        unit.Warp(own, direction, 0);
    }
}

// Aims at the headquarters of the player's side. With no valid side, object manager or
// headquarters, the camera keeps its position.
void CBtlSceneManager::InitializeCameraPos()
{
    const int32_t side = eGetPlayerSide();
    const CBtlObjManager* objects = g_pBtlObjManager;
    const CBtlObjHeadQuarters* home =
        objects != nullptr && side >= 0 && side < btl::kSideNum ? objects->pcGetHeadQuartersBySide(side) : nullptr;
    if (home != nullptr) {
        CNPOINT position;
        home->ptGetTargetMilliMeterPos(position);
        SetCameraFocusAt(position);
    }
}

void CBtlSceneManager::InitializeCameraPos2()
{
    // Slots are numbered side by side, so index kUnitSlotsPerSide is the first slot of side 1. A
    // player on side 1 starts looking at the head of that unit; everyone else, or an empty slot,
    // gets the headquarters view.
    const CUnitFormation* first = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(btl::kUnitSlotsPerSide) : nullptr;
    if (eGetPlayerSide() == 1 && first != nullptr) {
        SetCameraFocusAt(first->ptGetHeadMilliMeterPos());
    } else {
        InitializeCameraPos();
    }
}

void CBtlSceneManager::SetCameraFocusAt(const CNPOINT& position)
{
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr || g_pBtlCameraManager == nullptr) {
        return;
    }
    CNPOINT focus;
    // Projects with the scene's own zoom mode, the one bCreate gives the camera manager, so that
    // the focus and the camera use the same scale. The shift drops the 10 fraction bits of the
    // position.
    map->MeterToMapBmp(static_cast<EZoomMode>(m_nZoomMode), &focus, CNPOINT(position.x >> 10, position.y >> 10),
                       static_cast<EGridType>(2));
    g_pBtlCameraManager->SetFocusDirect(focus);
}

// Hands the record's endurance values to the doors and forts. The record's arrays are packed by
// type, not by object number, so gates and camps each have a running index of their own that moves
// on when a value is taken.
void CBtlSceneManager::SetDefences(const SInitParam& param)
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    const bool tutorialOffline = isTutorialOffline();
    const CCampaignConfig* config = m_nCampaign != 0 ? pcGetCampaignConfig() : nullptr;
    int32_t gate = 0;
    for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
        CBtlObjDoor* door = objects->pcGetGate(n);
        if (door == nullptr) {
            continue;
        }
        if (tutorialOffline) {
            door->SetEndurance(kTutorialDoorDef);
        } else if (door->isBarrier()) {
            door->SetEndurance(param.nBarrierDef);
        } else if (gate < SInitParam::kGateNum) {
            // Empty slots and barriers take no entry: with a gate at 0, a barrier at 1 and a gate
            // at 2, the gates get anGateDef[0] and anGateDef[1]. Gates beyond the array keep the
            // endurance they have.
            door->SetEndurance(param.anGateDef[gate++]);
        }
    }
    int32_t camp = 0;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        CBtlObjFort* fort = objects->pcGetFort(n);
        // The unsigned view sends an empty slot and a negative kind past both range tests below
        // with one comparison each. The last branch therefore has to check the pointer again
        // before using it.
        const uint32_t kind = fort != nullptr ? static_cast<uint32_t>(fort->nGetEffectKind()) : UINT32_MAX;
        // Cleared on every fort first, so a backing left from before does not survive on a fort
        // that no longer qualifies.
        if (fort != nullptr) {
            fort->SetTechBacked(false);
        }
        if (kind < static_cast<uint32_t>(CBtlObjFort::kSpecialKindEnd)) {
            fort->SetEndurance(tutorialOffline ? kTutorialFortDef : param.nHeihouJinDef);
            const uint32_t side = static_cast<uint32_t>(fort->eGetBattleSide());
            fort->SetTechBacked(side < static_cast<uint32_t>(btl::kSideNum) &&
                                (param.auiSideFlags[side] & SInitParam::kSideFlagFortTech) != 0);
        } else if (kind < static_cast<uint32_t>(CBtlObjFort::kNeutralKind)) {
            // A campaign may turn this camp into another kind or into none; outside a campaign the
            // wanted kind equals the present one and nothing changes. The effect is set up again
            // only if a kind remains.
            const int32_t wanted = config != nullptr ? config->nGetFortKind(n) : static_cast<int32_t>(kind);
            if (wanted != static_cast<int32_t>(kind)) {
                fort->SetEffectKind(wanted);
                if (wanted != kCampaignFortNone) {
                    fort->SetFortEffect();
                }
            }
            if (tutorialOffline) {
                fort->SetEndurance(kTutorialCampDef);
            } else if (camp < SInitParam::kKyoukaJinNum) {
                // The entry is used up even if the campaign has just changed the kind, so the
                // later camps keep their own values.
                fort->SetEndurance(param.anKyoukaJinDef[camp++]);
            }
        } else if (fort != nullptr && config != nullptr && config->nGetFortKind(n) == kCampaignAttackFort) {
            fort->SetupAtkFort();
        }
    }
}

// Fills the unit slots from the set-up record and adds up the soldiers of each side. Each army's
// units are first made and collected, then sorted by arms, and only then given wait points, so the
// places at the headquarters follow the arms and not the order in the record. Headquarters must
// exist for the placing; without one the units stay where they were created.
bool CBtlSceneManager::bCreateUnitFormation(SInitParam& param)
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        m_anYobihei[side] = param.anYobihei[side];
        // The total starts with the reserves and the field units are added to it. Outside a
        // campaign, 1000 in reserve with units of 3000 and 2000 gives 5000 on the field and a
        // total of 6000.
        m_anSideTotal[side] = param.anYobihei[side];
        m_anSideMax[side] = param.anYobihei[side];
        m_anFieldSoldiers[side] = 0;
    }
    CUnitManager* units = g_pUnitManager;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const int32_t withDisplay = m_nMapWar == 0 ? 1 : 0;
    btl::SUnitSlots slots;
    int32_t placed[btl::kSideNum] = {};
    bool waitPointsShort[btl::kSideNum] = {};
    char line[128];
    for (int32_t army = 0; army < btl::kArmyNum && units != nullptr; ++army) {
        if (!bIsValidGunzei(army)) {
            continue;
        }
        const int32_t side = btl::nSideOfArmy(army);
        // The army's units by arms (siege first, then spears, cavalry, bows), the later slot first
        // among equal arms: each is added in front, then the order is sorted stably.
        CFocusableObjList order;
        for (int32_t u = 0; u < btl::kUnitsPerArmy; ++u) {
            const CUnitSrc& source = param.aUnitSrc[army][u];
            if (!source.isValid()) {
                continue;
            }
            // The slot is taken after the validity test, so empty sources use none up. A negative
            // result means that there is none left for this army; the unit is logged and left out,
            // and the battle goes on.
            const int32_t next = slots.nNext(army);
            if (next < 0) {
                std::snprintf(line, sizeof(line), "battle: army %d's unit of officer %d finds no free slot and stays out\n",
                              static_cast<int>(army), static_cast<int>(source.ePerson));
                g_ErrLogFile.Write(line);
                continue;
            }
            const uint32_t slot = static_cast<uint32_t>(next);
            if (!units->bCreateFormation(slot, &source, side, army, withDisplay)) {
                continue;
            }
            CUnitFormation* unit = units->pcGetUnitFormation(slot);
            // Indexed by the unit's arms category: category 3 gets key 0 and stands first, then 0,
            // 1 and 2 with keys 1, 2 and 3. The mask with 3 keeps the index inside the table.
            constexpr int32_t kArmsOrder[4] = {1, 2, 3, 0};
            order.Add(unit, kArmsOrder[unit->nGetHeikaCategory() & 3], 1);
            if (m_nFlagCount < kFlagRecordNum) {
                unit->SetFlagID(static_cast<uint32_t>(m_nFlagCount));
                m_aFlagSrc[m_nFlagCount] = source;
                m_anFlagColor[m_nFlagCount++] = nFlagColor(*this, param, side);
            } else {
                unit->SetFlagID(CFlagsManager::kFlags);
                // The count goes on past the limit, and the comparison uses the value before the
                // increment, so the message is written once, for the first unit over it, and not
                // for each later one.
                if (m_nFlagCount++ == kFlagRecordNum) {
                    g_ErrLogFile.Write("battle: more than 24 units: the later ones show no banner\n");
                }
            }
            // A campaign's units held back count only in the side's maximum.
            if (m_nCampaign == 0 ||
                pcGetCampaignConfig()->nGetHeldBack(CCampaignConfig::nEntryOfArmy(army, u)) == 0) {
                m_anFieldSoldiers[side] += source.nHeiryoku;
                m_anSideTotal[side] += source.nHeiryoku;
            }
            if (m_nCampaign != 0) {
                m_anSideMax[side] += source.nHeiryoku;
            }
        }
        order.MergeSort(1);
        const CBtlObjHeadQuarters* home = objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr;
        for (SFocusableObjNode* node = order.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            // The flag per side keeps this to one message however many units follow, also when
            // they belong to different armies of the side.
            if (placed[side] >= kWaitPointNum && !waitPointsShort[side]) {
                waitPointsShort[side] = true;
                std::snprintf(line, sizeof(line), "battle: side %d has more than %d units: the later ones share wait point %d\n",
                              static_cast<int>(side), static_cast<int>(kWaitPointNum), static_cast<int>(kWaitPointNum - 1));
                g_ErrLogFile.Write(line);
            }
            // Counted per side and not per army, so a second army of the same side goes on where
            // the first one stopped.
            const int32_t k = std::min(placed[side]++, kWaitPointNum - 1);
            CUnitFormation* unit = static_cast<CUnitFormation*>(node->pObj);
            if (home != nullptr) {
                WarpToPlace(*unit, home->ptGetWaitPoint(k), home->ptGetWaitFacing(k), home);
            }
        }
    }
    if (units != nullptr) {
        units->pcGetListAll()->MergeSort(1);
        units->pcGetListSides(0)->MergeSort(1);
        units->pcGetListSides(1)->MergeSort(1);
        // The loop does nothing without a player or in a map war, where no units are marked as the
        // player's.
        for (int32_t slot = 0; slot < CUnitManager::kUnitNum && m_nUserArmy1 != -1 && m_nMapWar == 0; ++slot) {
            CUnitFormation* unit = units->pcGetUnit(slot);
            if (unit != nullptr && (unit->nGetGunzei() == m_nUserArmy1 || unit->nGetGunzei() == m_nUserArmy2)) {
                unit->SetDispFlags(unit->dwGetDispFlags() | CUnitFormation::kDispPlayers);
            }
        }
    }
    if (m_nMapWar == 0) {
        // Comes after the loop because it is there that the banner sources and colours are
        // recorded.
        CreateFlags();
    }
    return true;
}

// Last step before the fighting. The starting strength is copied from the side totals as they
// stand now, so changes made to them since bCreate are included. The map-war UI has no plan
// buttons, so there the plans are just stored.
bool CBtlSceneManager::bCreateAfterCouncil(SInitParam& param, int32_t /*startTick*/)
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        m_anStartStrength[side] = m_anSideTotal[side];
    }
    if (m_nFullUI == 0) {
        m_aeHisaku[0] = param.aeHisaku[0];
        m_aeHisaku[1] = param.aeHisaku[1];
    } else {
        CreateHisaku(param.aeHisaku[0], param.aeHisaku[1]);
        const CBtlObjManager* objects = g_pBtlObjManager;
        for (int32_t slot = 0; slot < CBtlObjManager::kFortNum && objects != nullptr; ++slot) {
            const int32_t side = objects->nGetFortSide(slot);
            if (btl::bSide(side)) {
                CBtlCommandWindow& window = m_aCommandWindow[side];
                // One step of speed for each fort the side holds: a side that holds two forts and
                // has speed 3 goes to 5. The values add up, so a second call would count the forts
                // twice.
                window.SetSaihaiSpeed(window.nGetSaihaiSpeed() + 1);
            }
        }
    }
    ReadConfigData();
    return true;
}

// Depends on m_nFullUI being settled: the banners get the presentation heap with the full UI and
// no heap otherwise. The banners are set up even when no combos are chosen, as the visibility code
// uses them either way.
void CBtlSceneManager::ChooseCombos()
{
    // The banners live on the presentation heap of a battle with display.
    m_ComboManager.rGetBanners().Init(m_nFullUI != 0 ? m_pPresentationHeap : nullptr);
    if (isDoCombo()) {
        m_ComboManager.ChoiceCombo();
        m_ComboManager.BuildBanners();
    }
}

// Offline battles have combos in every case, online ones only if the network configuration reports
// them started.
bool CBtlSceneManager::isDoCombo() const { return !isOnline(0) || CNetConfig::isUxStart(); }

// The player's window shows its own plan. The opponent's plan is given to its window as -1 while
// there is a player, so it is not disclosed; a battle without one shows both. The real plans are
// stored for both sides whatever the windows show. For a player on side 1 with plans on both
// sides, window 0 gets -1 and m_aeHisaku[0] still holds plan0.
void CBtlSceneManager::CreateHisaku(EHisaku plan0, EHisaku plan1)
{
    const EHisaku plans[btl::kSideNum] = {plan0, plan1};
    const int32_t player = eGetPlayerSide() == 1 ? 1 : 0;
    const int32_t other = 1 - player;
    m_aCommandWindow[player].SetHisakuButtonSurface(plans[player]);
    if (plans[other] != -1) {
        m_aCommandWindow[other].SetHisakuButtonSurface(m_nUserArmy1 != -1 ? static_cast<EHisaku>(-1) : plans[other]);
    }
    m_aeHisaku[0] = plan0;
    m_aeHisaku[1] = plan1;
}

void CBtlSceneManager::SetYobihei(int32_t soldiers, int32_t side)
{
    if (btl::bSide(side)) {
        m_anYobihei[side] = std::max(0, soldiers);
    }
}

void CBtlSceneManager::IncreaseYobihei(int32_t soldiers, int32_t side)
{
    if (btl::bSide(side)) {
        // Added in 64 bits and capped, so a large gain stops at INT32_MAX instead of wrapping to a
        // negative number of reserves.
        m_anYobihei[side] = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{m_anYobihei[side]} + soldiers));
    }
}

void CBtlSceneManager::IncreaseHeadQuartersDamagedHeiryoku(int32_t soldiers, int32_t side)
{
    if (btl::bSide(side)) {
        m_anWoundedPool[side] =
            static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{m_anWoundedPool[side]} + soldiers));
    }
}

void CBtlSceneManager::DecreaseYobihei(int32_t soldiers, int32_t side)
{
    if (btl::bSide(side)) {
        // Stops at 0: taking 150 from 100 reserves leaves 0, and the caller is not told that 50
        // were lacking.
        m_anYobihei[side] = static_cast<int32_t>(std::max<int64_t>(0, int64_t{m_anYobihei[side]} - soldiers));
    }
}

void CBtlSceneManager::SetHisaku(int32_t side, EHisaku plan)
{
    if (btl::bSide(side)) {
        m_aeHisaku[side] = plan;
    }
}


// Lists both headquarters and the forts in descending order of map x, with empty slots at the
// front, and finds the player's headquarters in that order. It uses the player's side and the
// map's zoom, so both must be set before the call.
void CBtlSceneManager::SortFortsAndHeadQuarters()
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t i = 0; i < kSortedFortNum; ++i) {
        IBtlFocusableObj* obj = nullptr;
        if (objects != nullptr) {
            // Before sorting, entries 0 and 1 are the headquarters and the forts follow, so entry
            // 2 is fort 0.
            obj = i < btl::kSideNum ? static_cast<IBtlFocusableObj*>(objects->pcGetHeadQuartersBySide(i))
                                    : static_cast<IBtlFocusableObj*>(objects->pcGetFort(i - btl::kSideNum));
        }
        m_apSortedFort[i] = obj;
    }
    quorfunc::MargeSort(m_apSortedFort, kSortedFortNum, sizeof(m_apSortedFort[0]), &nFortsAndHeadQuartersCompareX,
                        m_apSortedFort);
    const int32_t player = eGetPlayerSide();
    for (int32_t i = 0; i < kSortedFortNum; ++i) {
        const IBtlFocusableObj* obj = m_apSortedFort[i];
        if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_HEADQUARTERS && obj->eGetBattleSide() == player) {
            m_nHomeFortIndex = i;
        }
    }
    const int32_t mode = pGetGame()->eGetBtlOpeMode();
    if (mode == 0 || mode == 1) {
        // In operation modes 0 and 1 the index moves one entry on and wraps from the last to 0.
        m_nHomeFortIndex = (m_nHomeFortIndex + 1) % kSortedFortNum;
    }
}

// Shows or hides the battle UI around the council. SetVisibleAllUI builds on it and then sets what
// differs, the mini-map among it.
void CBtlSceneManager::SetVisibleForGungi(int32_t visible)
{
    if (m_nFullUI != 0) {
        if (m_nMapWar == 0) {
            for (int32_t side = 0; side < btl::kSideNum; ++side) {
                m_aCommandWindow[side].SetVisible(visible);
                m_aCommandWindow[side].SetEnable(visible);
                // A hidden bar takes its plan glow with it (a cut-in stops the glow's own update).
                if (visible == 0) {
                    DropHisakuGlow(side);
                }
            }
        }
        m_TotalInfoWindow.SetVisible(visible);
        // With the full UI the mini-map stays up even when the rest is hidden, so it can be seen
        // during the council. SetVisibleAllUI hides it afterwards when all is to go.
        m_MiniMapWindow.SetVisible(1);
        ShowSquareSelection(0);
        // Hidden, the field's effects end with the UI; the banners hide after them.
        if (visible == 0) {
            ClearFieldEffects();
        }
    } else {
        m_MiniMapWindow.SetVisible(visible);
        ClearFieldEffects();
    }
    // The tactic banners show and hide with the battle UI.
    m_SimpleDirection.SetVisible(visible);
}

void CBtlSceneManager::SetVisibleAllUI(int32_t visible)
{
    // Ends any drag and drops the pause mark before anything is shown or hidden, in both
    // directions and for both kinds of UI.
    m_Input.nDragButton = -1;
    m_uiUIFlags &= ~kUIFlagPause;
    CUnitManager* units = g_pUnitManager;
    if (m_nFullUI == 0) {
        m_MiniMapWindow.SetVisible(visible);
        if (units != nullptr) {
            // The map-war UI shows no unit icons, so they go off even when the UI is being shown,
            // and the rest of the method, which deals with parts of the full UI, is left out.
            units->SetAllUnitIconVisible(0);
        }
        return;
    }
    SetVisibleForGungi(visible);
    m_MiniMapWindow.SetVisible(visible);
    SetVisibleFieldBars(visible);
    m_ComboManager.rGetBanners().SetVisible(visible);
    // The UI laid out again: the combo banners' lines stand where their slide has them.
    if (visible != 0) {
        m_ComboManager.rGetBanners().ResetSpritePos();
    }
    if (units != nullptr) {
        units->SetAllUnitIconVisible(visible);
    }
    m_FocusWindow.SetVisible(visible);
    CBtlMiniMapWindow::HideBalloon();
}

void CBtlSceneManager::SetEnableMoveWindow(int32_t enable)
{
    m_MoveWindowManager.SetEnable(enable);
    // Mirrors the state into the input's jump table, so that the input code and the window manager
    // agree on whether the windows can be moved.
    m_Input.anJump[SBtlInputState::JUMP_UI_ENABLED] = enable;
}

// Serves both a finished battle and one that bCreate gave up halfway, so each part is checked
// before it is taken down. A second call finds the allocator null and does nothing.
void CBtlSceneManager::Destroy()
{
    if (s_pMainAllocator == nullptr) {
        return;
    }
    m_nMapWarNow = 0;
    // Comes first, while the settings and the player's delegation flags are still those of the
    // battle.
    WriteSysData();
    if (m_pBtlEvent != nullptr && m_bOwnBtlEvent) {
        // The object was built with placement new in a block of the main heap, so its destructor
        // is called by hand and the block given back to that same heap; delete would hand it to
        // the wrong one.
        m_pBtlEvent->~CBtlEvent();
        s_pMainAllocator->Free(m_pBtlEvent);
    }
    m_pBtlEvent = nullptr;
    m_bOwnBtlEvent = false;
    m_ComboManager.rGetBanners().Destroy();
    // No sound of the battle outlives it (the field objects holding theirs go below).
    m_SoundManager.ReleaseAll();
    // The UI of the variant the battle made (a shown battle whose UI could not be made has its map-war
    // UI's teardown, which finds nothing more to take down).
    if (m_nFullUI != 0) {
        DestroyUI();
    } else {
        DestroyUIForMapWar();
    }
    DestroySquareSelection();
    if (g_pBtlAlgoManager != nullptr) {
        g_pBtlAlgoManager->Destroy();
    }
    // The units' lists give their nodes back before the pool's block goes.
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->Destroy();
    }
    if (g_pFocusableObjNodePool != nullptr) {
        g_pFocusableObjNodePool->Destroy();
    }
    // The arrows, the field objects, the path grid over them, then the stage the battle's start loaded.
    if (g_pBtlArrowManager != nullptr) {
        g_pBtlArrowManager->Destroy();
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->DestroyBtlObj();
    }
    if (g_pBtlPathFinder != nullptr) {
        g_pBtlPathFinder->Destroy();
    }
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->DestroyStageData();
    }
    if (g_pBtlViewManager != nullptr) {
        g_pBtlViewManager->Destroy();
    }
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->Destroy();
    }
    DestroyFlags();
    if (isOpen()) {
        Close();
    }
    if (g_WindowSystem.pGetFocusView() == this) {
        // The window system would otherwise keep a pointer to a scene that has been taken down.
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    // Nothing drawn from the sheets outlives the UI taken down above.
    if (m_bOwnNumbers && g_pSpriteNumberManager != nullptr) {
        g_pSpriteNumberManager->Terminate();
    }
    m_bOwnNumbers = false;
    // All three pointers are cleared last, after the steps above that need the heap; bCreate
    // accepts a new battle only once they are null.
    s_pMainAllocator = nullptr;
    m_pUiHeap = nullptr;
    m_pPresentationHeap = nullptr;
}

// The reverse of ReadConfigData and of the delegation set-up in bCreate, with the same inversions.
void CBtlSceneManager::WriteSysData()
{
    CGame* game = pGetGame();
    CGameSystemData* system = game->pGetSystemData();
    system->Set<CGameSystemData::kBattleCouncilOption>(m_nZoomMode == 0 ? 1 : 0);
    game->SetWaitSelect(m_nWaitSelect);
    game->SetSpeedBattle(m_nBattleSpeed);
    game->SetSpeedScroll(m_nScrollSpeed);
    system->Set<CGameSystemData::kBattleSceneOption>(m_nCameraSlide);
    const bool tutorialOffline = isTutorialOffline();
    for (int32_t army = 0; army < btl::kArmyNum && !tutorialOffline; ++army) {
        // The player's settings are one set, so they are taken from the lowest-numbered army that
        // is his and the loop then stops; a second army does not overwrite them. An offline
        // tutorial skips this, as bCreate forced its flags to 1 and they would replace the
        // player's choice.
        if (army != m_nUserArmy1 && army != m_nUserArmy2) {
            continue;
        }
        for (int32_t kind = 0; kind < kIninKindNum; ++kind) {
            // Kind 2 is written only from a main army; for another army the saved setting stays as
            // it was.
            if (kind != 2 || btl::bMainArmy(army)) {
                game->SetBtlInin(kind, m_anInin[army][kind] == 0 ? 1 : 0);
            }
        }
        break;
    }
    // Other battles change just the data in memory here. Online battles, and campaign battles
    // whose council view has ended, are also saved at once.
    if (isOnline(0) || (m_nCampaign != 0 && m_nCouncilView == 0)) {
        GameSystemSave(0);
    }
}

bool CBtlSceneManager::isOnlinePvP(int32_t index) const
{
    const int32_t type = eGetOnlineType(index);
    return type == 1 || type == 2;
}

bool CBtlSceneManager::isOnlineCPU(int32_t index) const
{
    // The online types split into 1 and 2 for isOnlinePvP and 3 to 5 here; any other value, such
    // as the initial 0, is neither.
    const int32_t type = eGetOnlineType(index);
    return type >= 3 && type <= 5;
}

// An army counts as present if its first unit is valid, so the record must fill each army from
// entry 0: with that one empty, the creation loops skip the whole army. Before a set-up record is
// known no army is valid.
bool CBtlSceneManager::bIsValidGunzei(int32_t army) const
{
    const CUnitSrc* first = m_pInitParam != nullptr ? m_pInitParam->pcGetUnitSrc(army, 0) : nullptr;
    return first != nullptr && first->isValid();
}

int32_t CBtlSceneManager::nGetIninFlag(int32_t army, int32_t kind) const
{
    // An army or kind out of range reads as 0, the same value as a player's setting that is
    // switched on.
    return btl::bArmy(army) && kind >= 0 && kind < kIninKindNum ? m_anInin[army][kind] : 0;
}

void CBtlSceneManager::SetSaihaiPoint(int32_t army, int32_t points)
{
    if (btl::bArmy(army)) {
        m_anSaihaiPoint[army] = points;
    }
}

int32_t CBtlSceneManager::nGetInPlay(int32_t side) const
{
    int32_t count = 0;
    // The side is tested in the loop condition, so an invalid side gives 0 without touching the
    // unit manager. Side 1 begins at slot kUnitSlotsPerSide.
    for (int32_t slot = 0; btl::bSide(side) && slot < btl::kUnitSlotsPerSide; ++slot) {
        const CUnitFormation* unit =
            g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(side * btl::kUnitSlotsPerSide + slot) : nullptr;
        count += unit != nullptr && !unit->isOutOfPlay() ? 1 : 0;
    }
    return count;
}

// Initialize leaves the observer in place, so one set before bCreateBeforeCouncil stays for the
// battle, and its context must stay valid until it is replaced.
void CBtlSceneManager::SetTickObserver(TickObserver observer, void* context)
{
    m_pfnTickObserver = observer;
    m_pTickObserverContext = context;
}

void CBtlSceneManager::RequestEnd(bool withoutSettlement)
{
    m_uiStateFlags |= kStateEndRequested;
    // Once set, the mark stays: a later request with a settlement does not undo an earlier one
    // without.
    m_bCutShort = m_bCutShort || withoutSettlement;
}


