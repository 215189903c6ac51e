// The battle scene: the one object, made at start-up and reused for every battle, that holds the
// running battle's state, turns the frames' time into game ticks of 100 ms, runs the game step (the
// cut-ins, the units, the field objects and the per-tick rules: strength totals, remaining time,
// command points and forts held) and the end tests, and tears the battle down afterwards.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/presentation/btl_simple_direction.h"
#include "battle/scene/btl_effect.h"
#include "battle/scene/btl_input_state.h"
#include "battle/scene/btl_sound_manager.h"
#include "battle/scene/combo_combat_manager.h"
#include "battle/ui/btl_ui_windows.h"
#include "gamedata/data_index.h"
#include "strategy/mapfx/map_war_effects.h"
#include "ui/framework/window.h"
#include "ui/widgets/sprite_kinds.h"

class CFlagsManager;

struct _SNetEntryHistory;
struct CSingleCombatResult;
class CBtlCommand;
class CBtlDruggableButton;
class CBtlBaseObj;
class CBtlEvent;
class CEffectAnime;
class CFortInfo;
class CHeadQurterInfo;
class CQuorSurface;
class CUnitFormation;
class CBtlObjFort;
class IBtlFocusableObj;
namespace ovra {
class IMemoryAllocator;
}

// The battle's millisecond clock: the platform's 32-bit milliseconds in the program (the stepped clock
// in headless runs), a clock of their own in tests. Only differences are compared, as signed 32-bit
// values, so the clock may wrap. Sleep waits the given milliseconds (the stepped clock advances).
struct SBtlClock {
    uint32_t (*pfnNow)(void* context);
    void (*pfnSleep)(void* context, uint32_t ms);
    void* pContext;
};

class CBtlSceneManager : public CWindow {
public:
    // The set-up record of one battle (btl_init_param.h).
    struct SInitParam;

    // Called after each game tick with the scene (the per-tick log of headless runs).
    using TickObserver = void (*)(void* context, CBtlSceneManager& scene);

    static constexpr int32_t kTickMs = 100;
    static constexpr int32_t kTimeOffline = 900'000;
    static constexpr int32_t kTimeOnline = 500'000;
    static constexpr int32_t kSaihaiPointMax = 120;
    static constexpr int32_t kSpeedMax = 2;
    static constexpr int32_t kScrollSpeedMax = 3;
    // State flags.
    static constexpr uint32_t kStateOpening = 0x1;
    static constexpr uint32_t kStateRunning = 0x2;
    static constexpr uint32_t kStateEndRequested = 0x8000;
    // Online states.
    static constexpr int32_t kOnlineStateNormal = -1;
    static constexpr int32_t kOnlineStateServerLost = 3;
    static constexpr int32_t kOnlineStatePeerLost = 4;
    // Delegation kinds per army.
    static constexpr int32_t kIninKindNum = 4;
    // The movable windows, by the kind their start position is asked for with.
    enum EMOVABLE_OBJJECT : int32_t {
        MOVABLE_OBJ_TOTAL_INFO = 0,
        MOVABLE_OBJ_PLAYERS_BAR = 1,
        MOVABLE_OBJ_OTHERS_BAR = 2,
        MOVABLE_OBJ_MINI_MAP = 3,
        MOVABLE_OBJ_ININ_MENU = 4,
    };
    // The headquarters and forts sorted for focus jumps; the home index while idle.
    static constexpr int32_t kSortedFortNum = 8;
    // The picture effects the full UI sets up beside the numbers and the arrows: the command-point
    // rise and fall, the tactic's extension, the command-point bonus and the fort's effect.
    enum EEffectTemplate : int32_t {
        kEffectSaihaiUp,
        kEffectSaihaiDown,
        kEffectExtension,
        kEffectSaihaiBonus,
        kEffectFort,
        kEffectTemplateNum
    };
    static constexpr int32_t kHomeFortIdle = 7;
    // Limits of the battle's creation: wait points per side, unit slots per group (a side's main army,
    // or its other armies together), banner flag records.
    static constexpr int32_t kWaitPointNum = 10;
    static constexpr int32_t kSlotsPerGroup = 8;
    static constexpr int32_t kFlagRecordNum = 24;

    // Idle (Initialize); recorded: "CBtlSceneManager::CBtlSceneManager".
    CBtlSceneManager();
    ~CBtlSceneManager() override;

    // The side the player commands in the current (or last) battle: the first side he commands an
    // army of, else the default side of the battle; 2 (neither) before any battle. SetPlayerSide
    // stands for a battle in tests of its readers.
    static int32_t eGetPlayerSide();
    // The start position of a movable window on the screen: one point shared by every call, set for
    // kinds 0..4 and left as the last call set it (at first (0, 0)) for any other kind.
    static const CNPOINT& ptGetMovableObjectInitialPos(EMOVABLE_OBJJECT kind);
    static void SetPlayerSide(int32_t side);
    // The battle's millisecond clock (null: the platform's).
    static void SetClock(const SBtlClock* clock);
    static uint32_t uiGetClockMs();
    static void SleepClockMs(uint32_t ms);
    // The main battle heap while a battle exists; null otherwise.
    static ovra::IMemoryAllocator* pGetMainAllocator();

    // ---- creation ----
    // Every per-battle word to its idle value.
    void Initialize();
    // Resets the scene and takes the battle's mode, armies, sides and options from the record (the
    // player's armies -1 none, defaultSide the side shown when he has none); true.
    bool bCreateBeforeCouncil(SInitParam& param, int32_t mapWar, int32_t reserved, int32_t userArmy1,
                              int32_t userArmy2, int32_t defaultSide, int32_t tutorial, int32_t campaign,
                              int32_t tutorialKind);
    // A campaign battle's placement: each unit at its configuration entry's start square facing its
    // side's wait-point facing; a unit held back waits at its headquarters (reawake requested and
    // withdrawn, unseen) to enter later.
    void CampaignLocateUnitFormation(SInitParam& param);
    // The player's battle options: wait while selecting, battle speed, scroll speed, camera slide.
    void ReadConfigData();
    // Creates the battle's managers and windows from the three heaps: the number sheets, the field's
    // defences, the camera, the path grid and the arrows, the units and the node pool, the battle AI,
    // the view, the cut-in manager, the UI (the map war's in a map war), the selection frame, the
    // delegation flags, the window and (outside a campaign) the combos. False after Destroy when a
    // step fails, when a heap is missing or when a battle exists already.
    bool bCreate(SInitParam& param, ovra::IMemoryAllocator* main, ovra::IMemoryAllocator* ui,
                 ovra::IMemoryAllocator* presentation);
    // After the council: each side's starting strength, the secret plans, the command-point gauges
    // sped up by the forts each side holds, the options read again; true.
    bool bCreateAfterCouncil(SInitParam& param, int32_t startTick);
    // The battle's relationship combos chosen and their banners built (when the battle allows combos):
    // by bCreate, and for a campaign battle by the runner once its units are placed.
    void ChooseCombos();
    // The plans of both sides into the scene and onto the command bars (the other side's hidden when
    // the player commands an army).
    void CreateHisaku(EHisaku plan0, EHisaku plan1);

    // ---- the music ----
    // The battle's track: 38 and 39 while the player's or the enemy's plan state is set, 20 when the
    // player defends, else by the versus map or the region of the city the stage belongs to (14 when
    // none).
    int32_t nGetBtlBgmId() const;
    // The music state: handed to the sound manager only when it changes (-1 until the first).
    void SetBgmStateid(int32_t state);
    int32_t nGetBgmStateid() const { return m_nBgmState; }
    // The map's own state: 6 when the player defends, else by the versus map or the city's region;
    // unchanged for a stage no city names.
    void SetDefaultBgmStateid();
    // Each frame: the plan states swap while one side's plan runs alone and give way to the map's
    // state once no plan runs; nothing while a plan cut-in plays.
    void UpdateBgmState();

    // ---- the frame and the tick ----
    // One frame; false once the end of the battle was requested.
    bool bUpdate(int32_t reset);
    // The game step of a frame.
    void UpdateGame();
    // The camera's frame: locked while a cut-in runs, moved by its command and the stick (shown battles).
    void UpdateCamera();
    // The battle's UI-part groups (those of a battle with display too): taken in order up to the first
    // that cannot be loaded (false then, the groups taken kept); none without a parts manager. The
    // teardown gives back exactly those taken, in reverse order.
    bool bLoadUIPartGroups(int32_t display);
    void UnloadUIPartGroups();
    int32_t nGetUIPartGroupsTaken() const { return m_nUIPartGroupsTaken; }
    // The UI of a shown battle (its windows, balloon, cursor and banners) or of a map war (the mini-map),
    // made in order; the first failure that ends it takes down what was made (false). The teardowns are
    // safe on a part-made UI; each gives back the UI-part groups the battle took.
    bool bCreateUI(const SInitParam& param);
    void DestroyUI();
    bool bCreateUIForMapWar(const SInitParam& param);
    void DestroyUIForMapWar();
    // The end tests of a tick in order: an empty headquarters attacked, a side's strength run out, a
    // side annihilated, the time up (a map war keeps the end reason for its clash).
    void UpdateState();
    // Prime the field of a shown battle before the council and after the deployment: the camera set
    // (after the deployment on a defending player's first unit), the map and objects laid out there,
    // the units drawn and their icons placed, then one paused frame.
    void UpdateBattleField();
    void UpdateBattleField2();
    // The base time and the last frame time become now.
    void ResetBaseTime();
    // A time stop asked for (applied at the next step boundary; the battle's sounds stop and the
    // positional ones fade out over a second), or lifted at once when paused. Nothing is asked for
    // while a cut-in plays.
    void ToggleTimeStop(int32_t updateButton, int32_t unused);
    // Each frame with the wait-while-selecting option on: a selection of units stops time (the pause
    // state before it kept), and the end of the selection gives that state back.
    void CheckSelectStopState();
    // The defence the battle AI chose for side 1, which places its units: the strategy (0..8; 3 the
    // all-round defence), the fort its fort strategy holds and the forts of its counter strategy's eight
    // positions (kNoDefenceFort: none). The battle's creation resets it to the all-round defence without
    // forts; the battle AI sets its own.
    static constexpr int32_t kNoDefenceFort = 6;
    static constexpr uint32_t kDefenceStrategyNum = 9;
    static constexpr int32_t kCounterPositionNum = 8;
    struct SDefencePlan {
        int32_t nStrategy = 3;
        int32_t nFort = kNoDefenceFort;
        int32_t anCounterFort[kCounterPositionNum] = {kNoDefenceFort, kNoDefenceFort, kNoDefenceFort, kNoDefenceFort,
                                                      kNoDefenceFort, kNoDefenceFort, kNoDefenceFort, kNoDefenceFort};
    };
    void SetDefencePlan(const SDefencePlan& plan) { m_DefencePlan = plan; }
    const SDefencePlan& rGetDefencePlan() const { return m_DefencePlan; }
    // Where side 1's units start: deployment codes written for the units of its armies that take part
    // (the player's armies when includeUserArmies, the others when includeOtherArmies) by the defence
    // plan, then every unit of side 1 moved to the unit slot its code names (the next of the
    // headquarters or fort, the last one for the eleventh and later; onto the place's own point when
    // the slot lies where the unit cannot stand). Recorded ("CBtlSceneManager::AutoRelocateUnitFormation":
    // includeUserArmies, includeOtherArmies; "CBtlSceneManager::RelocateUnitFormation").
    void AutoRelocateUnitFormation(SInitParam& param, int32_t includeUserArmies, int32_t includeOtherArmies);
    void RelocateUnitFormation(SInitParam& param);
    // The fort slot 0..5 of kind 0..8 nearest to point (the earlier on ties), kNoDefenceFort when none.
    int32_t GetNearestSPDFFortID(const CNPOINT& point) const;
    // The ticks of a map war back to back (maxTicks at most; loading mode: behind the loading screen).
    void FrameSkip(int32_t maxTicks, int32_t loadingMode);
    // The map war's clash on the strategy map, created and destroyed.
    bool EnterMapWar(const SInitParam& param);
    void LeaveMapWar();
    // The battle's end asked for; withoutSettlement: the battle was cut short (a run's tick bound).
    void RequestEnd(bool withoutSettlement);
    bool isCutShort() const { return m_bCutShort; }

    // ---- settings and sides ----
    // The side's reserve becomes max(0, soldiers); other sides are ignored.
    void SetYobihei(int32_t soldiers, int32_t side);
    // Soldiers back into the side's reserve (the sum held at the largest 32-bit value), or taken from
    // it (never below 0); other sides are ignored.
    void IncreaseYobihei(int32_t soldiers, int32_t side);
    void DecreaseYobihei(int32_t soldiers, int32_t side);
    // Wounded soldiers handed to the side's headquarters (the sum held at the largest 32-bit value).
    void IncreaseHeadQuartersDamagedHeiryoku(int32_t soldiers, int32_t side);
    int32_t nGetHeadQuartersDamagedHeiryoku(int32_t side) const { return btl::bSide(side) ? m_anWoundedPool[side] : 0; }
    // The side's soldiers wounded at its headquarters, lowered by amount (never below 0); other sides
    // are ignored.
    void DecreaseHeadQuartersDamagedHeiryoku(int32_t amount, int32_t side);
    // Per tick not paused, before the remaining time falls: the recovery centre (a side with the
    // recovery flag takes wounded x side total / (P561 / 2, at least 1), at least 1, from its
    // headquarters' wounded into its reserve, on every tick whose remaining time is no whole multiple
    // of P871; nothing when P871 is 0) and the plans' countdowns (a plan whose time has run out ends:
    // the ambush plan's units out of hiding, the plan in effect -1, sound 139; a plan without a record
    // waits with the other side's for the next tick).
    void UpdateRecoveryCenter();
    void UpdateHisaku();
    // The side's units out of hiding, but those whose officer has skill 19.
    void ClearAmbush(int32_t side);
    // A plan in effect's milliseconds left and full duration (the plan's action sets them), and its
    // progress 0..100.
    void SetHisakuTime(int32_t side, int32_t timeLeft, int32_t duration);
    int32_t nGetHisakuTime(int32_t side) const { return btl::bSide(side) ? m_anHisakuTime[side] : 0; }
    int32_t nGetHisakuProgress(int32_t side) const { return btl::bSide(side) ? m_anHisakuProgress[side] : 0; }
    // The secret plan a side has chosen, and the plan in effect for it (-1 none).
    void SetHisaku(int32_t side, EHisaku plan);
    EHisaku eGetHisakuEffected(int32_t side) const { return m_aeHisakuEffected[side & 1]; }
    // For the units' tests: a side's plan in effect, and whether the battle is a map war.
    void SetHisakuEffected(int32_t side, EHisaku plan) { m_aeHisakuEffected[side & 1] = plan; }
    void SetMapWarBattle(int32_t mapWar) { m_nMapWar = mapWar; }
    void SetOnlineType(int32_t type) { m_anOnlineType[0] = m_anOnlineType[1] = type; }
    // Entry 0 alone (the computer takes over a lost peer's side: 3).
    void SetOnlineType0(int32_t type) { m_anOnlineType[0] = type; }
    // The presentation-wait word: held while an online battle waits for a plan or gate presentation,
    // cleared by its movie window when it closes.
    uint32_t uiGetPresentationWait() const { return m_uiPresentationWait; }
    void SetPresentationWait(uint32_t wait) { m_uiPresentationWait = wait; }
    // Whether a duel took place in this battle.
    int32_t isDoneSingleCombat() const { return m_nDoneSingleCombat; }
    void SetDoneSingleCombat(int32_t done) { m_nDoneSingleCombat = done; }
    // Whether the two units' officers (indexed by side) may duel (the duel rules' test; with roll
    // non-zero also whether the duel happens now).
    bool bCanDoSingleCombat(CUnitFormation* const pair[2], int32_t roll) const;
    // The duel of the pair (indexed by side) by the duel rules: the battle's sounds and music make
    // way, the rules play it (the computer chooses for armies the player does not lead, those that
    // delegate duels, a map war and the simple-duel setting), the duel-done flag is set, the music comes
    // back, the short presentation replays a simple duel, a duel the network broke off hands the battle
    // to the computer or ends it, the battle's clock skips the time the duel took and its banner is
    // asked for. False when a unit is missing.
    bool bDoSingleCombat(CUnitFormation* const pair[2], CSingleCombatResult* result);
    // Called after each duel with the pair, the result, the rounds played and the rules' code (the
    // per-tick log of headless runs).
    using DuelObserver = void (*)(void* context, const CBtlSceneManager& scene, CUnitFormation* const pair[2],
                                  const CSingleCombatResult& result, int32_t rounds, int32_t code);
    void SetDuelObserver(DuelObserver observer, void* context)
    {
        m_pfnDuelObserver = observer;
        m_pDuelObserverContext = context;
    }
    int32_t isRunningSingleCombat() const { return m_nRunningSingleCombat; }
    void SetRunningSingleCombat(int32_t running) { m_nRunningSingleCombat = running; }
    // Executes order 14 (nothing online against a player or for army -1): an army other than its
    // side's first retreats alone (asked when the local player commands its side; its units leave the
    // field with their officers' fates and wait at the headquarters, nobody commands a side any more
    // and the rest of the battle is a map war); the first army retreats the whole side (asked the
    // same way): the opponent wins with end reason 3 (side 0) or 4 (side 1), 5 online. The pause sign
    // is hidden for the question; a retreat carried out ends the pause; afterwards the sign shows
    // whether the battle is paused.
    void AllUnitsRetreat(int32_t army);
    // Executes order 15 (online against a player, while the side may give up): the opponent wins with
    // end reason 5 (the local player's side) or 6.
    void GiveUp(int32_t side);
    // Whether the side may give up: no side has won yet and its total is below P415 or the time left
    // below P488.
    bool bEnableToGiveUp(int32_t side) const;
    // The online retreat chord: exactly ZL, ZR and - held in an online battle asks, at most once in 5
    // ticks, for the player side's surrender (against a player, while it is allowed) or its army's
    // retreat (against the computer).
    static constexpr uint32_t kOnlineRetreatChord = 0x0301;
    static constexpr uint32_t kOnlineRetreatTicks = 5;
    void OnlineRetreatCheck();
    void OnlineRetreatProcess();
    // The rest of the battle runs without display (the map-war words set).
    void ChangeToMapWar();
    // The two headquarters and six fort slots by map x, right to left (empty slots first), and the
    // index focus jumps start from (the player's side's headquarters, one on in operation modes 0 and
    // 1; 7 while idle).
    void SortFortsAndHeadQuarters();
    // Puts the camera's focus at once on the player's side's headquarters (its map-bitmap point at the
    // scene's zoom mode); nothing without a camera, a map manager or that headquarters.
    void InitializeCameraPos();
    // After the deployment: a player of side 1 looks at his first unit (slot 16), any other at his
    // headquarters.
    void InitializeCameraPos2();
    IBtlFocusableObj* pcGetSortedFort(int32_t n) const { return n >= 0 && n < kSortedFortNum ? m_apSortedFort[n] : nullptr; }
    int32_t nGetHomeFortIndex() const { return m_nHomeFortIndex; }
    // The battle UI shown or hidden around cut-ins and duels: with the full UI the command windows,
    // the total-information and mini-map windows, the field bars (but those of broken gates and fallen
    // forts), the combo banners, the unit icons and the unit focus window follow visible and the
    // mini-map balloon is hidden; in a map war the mini-map follows and the icons are hidden. A face
    // button's drag and the pause sign's flag end.
    void SetVisibleAllUI(int32_t visible);
    void SetEnableMoveWindow(int32_t enable);
    void SetVisibleForGungi(int32_t visible);
    // Ends the battle: releases what exists (only while a battle's heap exists).
    void Destroy() override;
    // The battle's options and the player's delegation into the system data.
    void WriteSysData();

    // The online type of entry 0 (index 0) or 1, and the tests of entry 0.
    int32_t eGetOnlineType(int32_t index) const { return m_anOnlineType[index == 0 ? 0 : 1]; }
    bool isOnline(int32_t index) const { return eGetOnlineType(index) != 0; }
    bool isOnlinePvP(int32_t index) const;
    bool isOnlineCPU(int32_t index) const;
    // The battle's state hash (both consoles of an online battle compare it).
    uint32_t nGetHash() const;

    // ---- the online lockstep (btl_scene_lockstep.cpp) ----
    static constexpr uint32_t kLockstepPacketBytes = 800;
    // Lockstep errors: the peer silent too long, the states diverged, all waits too long.
    static constexpr int32_t kOnlineErrorPeerSilent = 0;
    static constexpr int32_t kOnlineErrorDiverged = 1;
    static constexpr int32_t kOnlineErrorWaitedTooLong = 2;
    // The handshake before the council of a battle against another player: the console's 4-byte word
    // sent and the peer's awaited, a frame at a time; false (the screen darkened, sound 25, message
    // 6529, the loading screen closed) when an application error is noted or P410 seconds pass first.
    // True at once in any other battle.
    bool RayoverBeforeCouncil();
    // One step of a boundary frame: the step's hash kept, the peer's packet of the step before awaited
    // (false: the frame stalls), then this step's packet sent (false when the send failed).
    bool bUpdateOnline();
    // The player's side's orders of the last steps and the hash in one packet to the peer.
    bool SendBattleCommand(int32_t step);
    // The peer's orders up to step are held: at once when they are, else after one whole packet (a
    // part waits for the rest). Orders of steps already held are passed over; a peer order of an
    // unknown type, naming units, armies or sides not the peer's or a position off the grid is dropped
    // as a divergence, as is a trailer whose hash differs from this console's.
    bool RecieveBattleCommand(int32_t step);
    // Whether a peer's order (type 0..15) names only what the peer may order.
    static bool bPeerOrderValid(const CBtlCommand& order, int32_t peer);
    // A stalled frame's wait accounted (the peer silent longer than P411 s in one wait, or all waits
    // longer than P412 s, is an error); ResetWait after a frame that went on.
    void UpdateTimeout();
    void ResetWait();
    // A lost peer or divergence: sound 25 and its narration; with the server connection holding the
    // computer takes over the peer's side (message 6764), else the battle ends with online state 3.
    // Only while the online state is normal.
    void ExecErrorInBattle(int32_t step, int32_t kind);
    // With the server still reached the computer takes over the peer's side (message 6764); else the
    // online state becomes 3 and the battle ends.
    void HandOnlineToComputerOrEnd();
    static bool bSrvConnect();
    int32_t nGetLastRecvOrderStep() const { return m_nLastRecvOrderStep; }

    // Whether army 0..19 takes part (its first unit source is valid).
    bool bIsValidGunzei(int32_t army) const;
    // Non-zero while a battle is computed without display (a map war, or the rest of a shown battle
    // switched to one): no effects are started then.
    int32_t isMapWar() const { return m_nMapWarNow; }
    void SetMapWar(int32_t mapWar) { m_nMapWarNow = mapWar; }
    // Non-zero when the battle is (or has become) a map war; kept after the battle for its settlement.
    int32_t isMapWarBattle() const { return m_nMapWar; }
    // The units' banner flags; null in a map war and outside a shown battle.
    CFlagsManager* pGetFlagsManager() const { return m_pFlagsManager; }

    // Non-zero while pointer moves and releases on the face buttons go on to the scene, so that a drag
    // begun on a face button goes on over the field.
    int32_t isPassPointer() const { return m_isPassPointer; }
    void SetPassPointer(int32_t pass) { m_isPassPointer = pass; }

    // ---- the player's input: the pad (btl_scene_input.cpp) ----
    // The scene event kinds the pointer handlers send to EventHandle.
    static constexpr int32_t kEventDrag = 21;
    static constexpr int32_t kEventMove = 23;
    static constexpr int32_t kEventLeftDown = 24;
    static constexpr int32_t kEventLeftUp = 25;
    static constexpr int32_t kEventRightUp = 26;
    // The game speed's range and the edge band of the cursor, in pixels.
    static constexpr int32_t kCursorMargin = 32;
    // Every pad handler answers 0; what each button does depends on the operation mode (0 president,
    // 1 beginner, 2 and 3 expert) read at the event. Nothing is done before battle input opens, while
    // the council view shows, for a player without an army or once the end is requested, but where a
    // button says otherwise.
    int32_t on_lu_down(EVENT_DATA* event) override;
    int32_t on_ld_down(EVENT_DATA* event) override;
    int32_t on_ll_down(EVENT_DATA* event) override;
    int32_t on_lr_down(EVENT_DATA* event) override;
    int32_t on_ru_down(EVENT_DATA* event) override;
    int32_t on_rd_down(EVENT_DATA* event) override;
    int32_t on_rl_down(EVENT_DATA* event) override;
    int32_t on_rr_down(EVENT_DATA* event) override;
    int32_t on_st_down(EVENT_DATA* event) override;
    int32_t on_se_down(EVENT_DATA* event) override;
    int32_t on_l1_down(EVENT_DATA* event) override;
    int32_t on_l2_down(EVENT_DATA* event) override;
    int32_t on_l3_down(EVENT_DATA* event) override;
    int32_t on_r1_down(EVENT_DATA* event) override;
    int32_t on_r2_down(EVENT_DATA* event) override;
    int32_t on_r3_down(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_r1_ignore_up(EVENT_DATA* event) override;
    // The per-frame input check: the secret-plan chord, the locks, the cursor shown or hidden.
    void CheckInput();
    // Input held back: a cut-in runs or waits, the battle runs without display, a duel runs or a
    // battle prompt is open; for the units also while the council view shows or the player has no army;
    // for the UI also while the movable windows are disabled.
    bool isInputInhibited() const;
    bool isInputInhibitedForUnit() const;
    bool isInputInhibitedForUI() const;
    // No unit of the player's bar is selected.
    bool CheckPushRRMode();
    // Sound 6 and the game speed one up or down within 0..2.
    void ChangeGameSpeed(int32_t up);
    // The delegation dialog and the battle prompts' open flags (the dialogs set them).
    void SetBattlePromptOpen(int32_t open) { m_nBattlePromptOpen = open; }
    int32_t isBattlePromptOpen() const { return m_nBattlePromptOpen; }
    // The pointer cursor's range for the battle screen (the screen and 28 pixels beyond its right and
    // bottom), shown at position (or where it is) when hidden; HideMouse keeps its place and hides it.
    void ResetCursorRange(const CNPOINT& position, int32_t usePosition);
    void HideMouse();
    const SBtlInputState& rGetInput() const { return m_Input; }
    SBtlInputState& rGetInput() { return m_Input; }
    // The standard schemes' pending-press words (SBtlInputState::EJump), for tests too.
    int32_t nGetJumpState(int32_t entry) const
    {
        return entry >= 0 && entry < SBtlInputState::JUMP_NUM ? m_Input.anJump[entry] : 0;
    }
    void SetBattleInputOpen(int32_t open) { m_nBattleInputOpen = open; }
    void SetCouncilView(int32_t shown) { m_nCouncilView = shown; }
    void SetGameSpeed(int32_t speed) { m_nBattleSpeed = speed; }

    // ---- pointer, sticks, touch and zoom (btl_scene_pointer.cpp) ----
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    // A double click at the cursor: on one of the player's units it selects all of his units on the
    // screen (the unit manager decides).
    void OnMouseLeftDouble(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void EventMouseMove(const CNPOINT& point);
    void EventMouseLeftDown(const CNPOINT& point);
    void EventMouseLeftUp(const CNPOINT& point);
    void EventMouseRightUp(const CNPOINT& point);
    // Ends a running range selection (complete: the unit manager gets the release first).
    void ResetRangeSelect(int32_t complete);
    void CameraMoveWithCursor();
    int32_t on_ls_down(EVENT_DATA* event) override;
    int32_t on_rs_down(EVENT_DATA* event) override;
    void SetCameraMoveCommand(float x, float y);
    // Applies a zoom level (-5..10) to the effects, the map, the objects, the view, the camera.
    void ChangeZoom(int32_t level);
    int32_t nGetZoomLevel() const { return m_nZoomLevel; }
    int32_t nGetZoomMode() const { return m_nZoomMode; }
    // Touch is taken while battle input is open or the council view shows, and not once the end is asked.
    bool bTouchTaken() const;
    int32_t on_tap(EVENT_DATA* event) override;
    int32_t on_double_tap(EVENT_DATA* event) override;
    int32_t on_drag_start(EVENT_DATA* event) override;
    int32_t on_drag(EVENT_DATA* event) override;
    int32_t on_drag_end(EVENT_DATA* event) override;
    int32_t on_flick(EVENT_DATA* event) override;
    // A tap on one of the battle's windows: the press and release the touch makes, given to the view
    // under the touch point (nothing on the field or beyond the windows).
    void TapBattleWindow(const EVENT_DATA& event);
    // The touch glide: one camera step by a screen offset; the glide started and stopped; its frame.
    void ScrollCamera(const CNPOINT& step);
    void StartKanseiScroll(const CNPOINT& velocity);
    void EndKanseiScroll();
    void UpdateKanseiScroll();
    static void CalcAbsSub(int32_t& value, int32_t step, int32_t limit);
    static int32_t LimAdd(int32_t a, int32_t b, int32_t max) { return a + b < max ? a + b : max; }
    static int32_t LimSub(int32_t a, int32_t b, int32_t min) { return a - b > min ? a - b : min; }
    // A point within the screen (the pointer and the touch may report points beyond it).
    static CNPOINT ptClampToScreen(const CNPOINT& point);
    // Whether a screen point lies on the mini-map, on either command bar or on the total-information
    // window; whether it lies inside the screen less 2.5 % of its size on every side.
    bool IsInAbsUIView(const CNPOINT& point) const;
    static bool IsInDisplayArea(const CNPOINT& point);

    // ---- cursor, focus, jump cancelling and the route (btl_scene_cursor.cpp) ----
    // The unit manager's focused unit, else the object manager's focused object; null when neither.
    IBtlFocusableObj* pcGetFocusableObj() const;
    void SetFocusNextFortOrHeadQuarter(int32_t forward);
    // 1 the player's headquarters with a unit of his in it, 2 a standing fort of his side with one.
    int32_t CheckFocusFort();
    void UpdateFocus(const CNPOINT& screenPoint);
    void CheckJumpCancel();
    void UpdateInput();
    void UpdateCursorAndFocus(const CNPOINT& screenPoint);
    void UpdateRoute();
    // The range selection's frame (btl_scene_select_frame.cpp): its four edge sprites made with the
    // battle (false: no pixel could be had), stretched each frame over the dragged rectangle (hidden
    // without one), hidden all four, and taken down.
    static constexpr int32_t kSelectEdgeNum = 4;
    bool bCreateSquareSelection();
    void UpdateScreenSelectArea();
    void ShowSquareSelection(int32_t visible);
    void DestroySquareSelection();
    const CQuorSprite& rGetSelectEdge(int32_t edge) const { return m_aSelectEdge[edge & 3]; }
    // The route arrows redrawn at the next frame.
    void RefleshRoute();
    // The frame's input work after the game step: jump cancelling (operation modes 0 and 1), margins,
    // cursor and focus (only in a battle shown now).
    void UpdateInputFrame();
    // The battle UI's frame (when the UIs may update): the president's decision consumed, the locks
    // whose units left dropped, both bars refreshed and their face buttons placed as the mode asks, the
    // mini-map updated, the pause indicator pulsing while paused and no cut-in runs.
    void UpdateUI();
    uint8_t byGetPauseAlpha() const { return m_byPauseAlpha; }
    // The glow over each side's plan button while its plan runs (started when the bar shows, its grey
    // following the plan's progress t 0..32,767, played out when the plan ends, dropped when the bar
    // hides); the grey of progress t on the player's side or the other.
    void UpdateHisakuEffect();
    // The side's plan glow hidden, stopped and forgotten (nothing without one).
    void DropHisakuGlow(int32_t side);
    const CEffectAnime* pcGetHisakuGlow(int32_t side) const { return m_apHisakuGlow[side & 1]; }
    static int32_t nHisakuGlowGrey(int32_t t, int32_t players);
    int32_t isPauseIndicatorShown() const { return m_nPauseIndicatorShown; }
    // The top-left corner for a pop-up of size: at (1040, 147), or (44, 291) fixed, when not at the
    // cursor; else beside the cursor, clear of the unit icons, inside the safe area.
    void GetFocusWindowPos(CNPOINT& pos, const CNPOINT& size, int32_t atCursor, int32_t fixed) const;

    // ---- the unit focus window and the fort and headquarters panels (btl_scene_focus.cpp) ----
    static constexpr int32_t kKyoukaInfoNum = 3;
    void CreateFocusWin();
    void DestroyFocusWin();
    // The panels of a shown battle: offline outside a campaign the special fort's (when the map
    // analysis names one), both headquarters' and the three strengthening camps'; otherwise both
    // headquarters' in their plain form. A panel that cannot be had stays null.
    void CreateFortInfos();
    void DestroyFortInfos();
    // The reserve, door and fort bars (made with their maxima, moved over their objects each frame,
    // given back), the effect templates, the pause indicator and the face drag picture.
    // The fort the battle AI's map analysis names special (index below 6), null when none.
    static CBtlObjFort* pcGetSpecialFort();
    // Each command window is told its own side, the player's first.
    void TellCommandWindowsTheirSides();
    void CreateFieldBars();
    void UpdateFieldBars();
    // The reserve bars follow visible; the bars of the gates and forts too, those of broken gates and
    // fallen forts staying hidden.
    void SetVisibleFieldBars(int32_t visible);
    // The gates' bars take the plain base plate again (a fallen special fort reinforces them no more).
    void ResetDoorBarPlates();
    void DestroyFieldBars();
    // Lets the unit icons be pushed off the field bars (or no longer).
    void RegisterFieldBarsWithIcons(bool registered);
    void InitializeEffectTemplates();
    void CreatePauseIndicator();
    void UpdatePauseIndicator();
    void DestroyPauseIndicator();
    bool bCreateKaoDragImage();
    void DestroyKaoDragImage();
    // The drag picture at the drag's rectangle, shown.
    void ShowKaoDragImage();
    // The frame's choice of the unit shown in the focus window, its place and visibility by mode, the
    // L and R buttons and the locks.
    void UpdateUnitFocusWindow();
    // The panel of the fort or headquarters under the cursor shown beside it while no unit window is
    // (the object manager's focused object; For: the given one).
    void UpdateFortInfo();
    void UpdateFortInfoFor(const CBtlBaseObj* focus);
    CBtlUnitFocusWindow& rGetUnitFocusWindow() { return m_FocusWindow; }
    CFortInfo* pcGetSpecialFortInfo() const { return m_pSpecialFortInfo; }
    CHeadQurterInfo* pcGetHeadQuarterInfo(int32_t side) const { return m_apHeadQuarterInfo[side & 1]; }
    CFortInfo* pcGetKyoukaInfo(int32_t k) const { return k >= 0 && k < kKyoukaInfoNum ? m_apKyoukaInfo[k] : nullptr; }

    // ---- the state the per-tick log and the tests read ----
    int32_t nGetTick() const { return m_nTick; }
    int32_t nGetFraction() const { return m_nFraction; }
    int32_t nGetGameTime() const { return m_nGameTime; }
    int32_t nGetGameDelta() const { return m_nGameDelta; }
    int32_t nGetOrderStep() const { return m_nOrderStep; }
    int32_t nGetTickFlag() const { return m_nTickFlag; }
    int32_t nGetStepFlag() const { return m_nStepFlag; }
    int32_t nGetRunningDelta() const { return m_nRunningDelta; }
    int32_t nGetFrameDelta() const { return m_nFrameDelta; }
    int32_t nGetRemainingTime() const { return m_nRemainingTime; }
    void SetRemainingTime(int32_t ms) { m_nRemainingTime = ms; }
    int32_t nGetSaihaiPoint(int32_t army) const { return btl::bArmy(army) ? m_anSaihaiPoint[army] : 0; }
    void SetSaihaiPoint(int32_t army, int32_t points);
    int32_t nGetFortsHeld(int32_t side) const { return btl::bSide(side) ? m_anFortsHeld[side] : 0; }
    int32_t nGetDoorDamage() const { return m_nDoorDamage; }
    int32_t nGetYobihei(int32_t side) const { return btl::bSide(side) ? m_anYobihei[side] : 0; }
    int32_t nGetSideTotal(int32_t side) const { return btl::bSide(side) ? m_anSideTotal[side] : 0; }
    int32_t nGetFieldSoldiers(int32_t side) const { return btl::bSide(side) ? m_anFieldSoldiers[side] : 0; }
    int32_t nGetWoundedTotal(int32_t side) const { return btl::bSide(side) ? m_anWoundedTotal[side] : 0; }
    int32_t nGetStartStrength(int32_t side) const { return btl::bSide(side) ? m_anStartStrength[side] : 0; }
    // For the battle AI's tests: a side's total troops now and at the battle's start.
    void SetSideTotalsForTest(int32_t side, int32_t total, int32_t atStart)
    {
        if (btl::bSide(side)) {
            m_anSideTotal[side] = total;
            m_anStartStrength[side] = atStart;
        }
    }
    int32_t nGetInPlay(int32_t side) const;
    int32_t nGetWinner(int32_t side) const { return btl::bSide(side) ? m_anWinner[side] : 0; }
    // For the settlement's tests: a side's winner flag.
    void SetWinner(int32_t side, int32_t won)
    {
        if (btl::bSide(side)) {
            m_anWinner[side] = won;
        }
    }
    int32_t nGetEndReason() const { return m_nEndReason; }
    EBTL_COLOR eGetBattleColor(int32_t side, int32_t k) const { return m_aaeColor[side & 1][k & 1]; }
    uint32_t uiGetStateFlags() const { return m_uiStateFlags; }
    int32_t nGetOnlineState() const { return m_nOnlineState; }
    void SetOnlineState(int32_t state) { m_nOnlineState = state; }
    int32_t nGetBattleSpeed() const { return m_nBattleSpeed; }
    int32_t nGetScrollSpeed() const { return m_nScrollSpeed; }
    int32_t nGetWaitSelect() const { return m_nWaitSelect; }
    int32_t nGetCameraSlide() const { return m_nCameraSlide; }
    void SetCameraSlide(int32_t slide) { m_nCameraSlide = slide; }
    // Set once the camera-slide option's edge scroll has moved the camera with the bars hidden: the
    // unit focus window stays hidden while it is set (cleared with the battle and the focus window).
    int32_t isCameraSlid() const { return m_nCameraSlid; }
    // The command bars shown or hidden for a camera slide (never in the council view), the plan
    // glows dropped with them, and the total-information window shown unless in the council view.
    void SetVisibleForCameraSlide(int32_t show);
    int32_t isPaused() const { return m_nPaused; }
    void SetPaused(int32_t paused) { m_nPaused = paused; }
    // The pause shown on the total-information window's button and by the pause sign: the player's
    // pause as he asks for it, before it takes effect at the step's end (a cut-in's own pause is not
    // shown).
    int32_t isShownPause() const { return m_nShownPause; }
    void SetShownPause(int32_t shown) { m_nShownPause = shown; }
    int32_t isCutinRunning() const { return m_nCutinRunning; }
    int32_t isBattleInputOpen() const { return m_nBattleInputOpen; }
    int32_t isCouncilView() const { return m_nCouncilView; }
    int32_t isFullUI() const { return m_nFullUI; }
    int32_t nGetUserArmy(int32_t k) const { return k == 0 ? m_nUserArmy1 : m_nUserArmy2; }
    void SetUserArmies(int32_t army1, int32_t army2)
    {
        m_nUserArmy1 = army1;
        m_nUserArmy2 = army2;
    }
    uint8_t byGetPlayerSideMask() const { return m_byPlayerSideMask; }
    uint8_t byGetShownSideMask() const { return m_byShownSideMask; }
    int32_t nGetIninFlag(int32_t army, int32_t kind) const;
    // The delegation menu's (and the tests') setting of an army's delegation state of a kind.
    void SetIninFlag(int32_t army, int32_t kind, int32_t state)
    {
        if (btl::bArmy(army) && kind >= 0 && kind < kIninKindNum) {
            m_anInin[army][kind] = state;
        }
    }
    EHisaku eGetHisaku(int32_t side) const { return m_aeHisaku[side & 1]; }
    const SInitParam* pcGetInitParam() const { return m_pInitParam; }
    CBtlCommandWindow& rGetCommandWindow(int32_t side) { return m_aCommandWindow[side & 1]; }
    CBtlTotalInfoWindow& rGetTotalInfoWindow() { return m_TotalInfoWindow; }
    CBtlMiniMapWindow& rGetMiniMapWindow() { return m_MiniMapWindow; }
    CBtlSoundManager& rGetSoundManager() { return m_SoundManager; }
    CComboCombatManager& rGetComboManager() { return m_ComboManager; }
    // The units' banners of a shown battle, one for each unit that has a banner index (null in a map
    // war and when they could not be made).
    CFlagsManager* pcGetFlags();
    // Whether the battle chooses relationship combos: offline always; online by the online setting.
    bool isDoCombo() const;
    // ---- the field effects (btl_scene_effects.cpp): nothing in a map war ----
    // The two number kinds of CreateNumberEffect's pool argument.
    static constexpr int32_t kNumberPoolNum = 2;
    // The command-gauge rise (colour 0) and fall (colour 2) at a screen point and depth.
    void CreateSaihaiUpEffect(const CNPOINT& screen, int32_t depth);
    void CreateSaihaiDownEffect(const CNPOINT& screen, int32_t depth);
    // A number from pool 0 or 1, queued on the unit's queue of numbers when a unit is given (a number is
    // started at the icon's corner + (84, 32), where that queue plays).
    CEffectAnime* CreateNumberEffect(int32_t value, const CNPOINT& screen, uint32_t depth, int32_t pool,
                                     CUnitFormation* unit);
    // A tactic's arrow column at the target, coloured by the caster's side.
    void CreateBuffEffect(const CTactics* tactic, const CNPOINT& screen, uint32_t depth, CUnitFormation* target,
                          CUnitFormation* caster);
    // A tactic's extension, in the owner's side's colour, queued on the unit's first queue when both
    // units are given.
    CEffectAnime* CreateExtensionEffect(const CNPOINT& screen, uint32_t depth, CUnitFormation* unit,
                                        CUnitFormation* owner);
    // Ends every effect animation of the field, after the battle's holders of effects let theirs go: the
    // units' overlays and queues, the camps' and gates' fires, the arrows' flight effects and the plan
    // glows. What goes on showing comes back as its holder is next updated.
    void ClearFieldEffects();
    // A fort's effect, in the unit's side's colour, queued beside the unit's icon with its tactic effects
    // (it is started at the icon's corner + (18, 12), where that queue plays).
    CEffectAnime* CreateFortEffect(const CNPOINT& screen, uint32_t depth, CUnitFormation* unit);
    // The templates the operations start their effects from (set up with the full UI; a test sets its
    // own pictures).
    const CBtlEffectNumber& rGetNumberEffect(int32_t pool) const { return m_aEffectNumber[pool & 1]; }
    const CBtlEffect& rGetEffectTemplate(int32_t k) const { return m_aEffectTemplate[k]; }
    CBtlEffectNumber& rGetNumberEffect(int32_t pool) { return m_aEffectNumber[pool & 1]; }
    CBtlEffect& rGetEffectTemplate(int32_t k) { return m_aEffectTemplate[k]; }
    CBtlEffectBuff& rGetEffectBuff() { return m_EffectBuff; }
    // ---- the bars over the field and the pause indicator (btl_scene_ui_bars.cpp) ----
    static constexpr int32_t kDoorBarNum = 4;
    static constexpr int32_t kFortBarNum = 6;
    const CBarWithNumber& rGetYobiheiBar(int32_t side) const { return m_aYobiheiBar[side & 1]; }
    const CBarWithNumber& rGetDoorBar(int32_t n) const { return m_aDoorBar[n]; }
    CBarWithNumber& rGetDoorBar(int32_t n) { return m_aDoorBar[n]; }
    const CFortBar& rGetFortBar(int32_t n) const { return m_aFortBar[n]; }
    const CQuorSprite& rGetPauseIndicator() const { return m_PauseIndicator; }
    const CImageSprite& rGetKaoDragImage() const { return m_KaoDragImage; }
    // ---- the battle tutorial (btl_scene_tutorial.cpp) ----
    // The tutorial steps 0..90, each run at most once per battle.
    static constexpr int32_t kTutorialStepNum = 91;
    // The tutorial conditions: the tutorial battle word and the tutorial page flag set, the battle not
    // online against another player.
    bool isTutorialBattle() const;
    // A tutorial battle that is not online against a player (whether or not its pages run).
    bool isTutorialOffline() const { return m_nTutorial != 0 && !isOnlinePvP(0); }
    int32_t nGetTutorialKind() const { return m_nTutorialKind; }
    int32_t nGetTutorialType() const { return m_nTutorialType; }
    // The set-up record's tutorial type as the battle's creation takes it (tests set it directly).
    void SetTutorialType(int32_t type) { m_nTutorialType = type; }
    // Whether step 0..127 has run (false outside).
    bool isTutorialFlag(int32_t step) const;
    // Under the tutorial conditions, a step 0..90 not run yet runs: its bit set and its advice page
    // (message of the step, still picture, -1 none) queued as a cut-in, but step 90, whose page the duel
    // shows itself. The page's message number; -1 when nothing ran (a step outside 0..90 included).
    int32_t TriggerTutorial(int32_t step, int32_t still = -1);
    // The message number of step 0..90; -1 outside.
    static int32_t nGetTutorialMessage(int32_t step);
    // The adviser who speaks and the player's officer he addresses (null: none), chosen by
    // DecideTutorialPerson (battleOnly: only officers commanding a unit in this battle).
    void DecideTutorialPerson(int32_t battleOnly);
    const CPerson* pcGetTutorialAdviser() const { return m_pTutorialAdviser; }
    const CPerson* pcGetTutorialPlayer() const { return m_pTutorialPlayer; }
    // The opening sequence at battle start (the caller tests the tutorial conditions).
    void InitializeTutorial();
    // The sequences of the events the tutorial explains; each acts under the tutorial conditions, in
    // its tutorial type, when its first step has not run.
    void TriggerTutorialGrouping();
    void TriggerTutorialTactics();
    void TriggerTutorialInin();
    void TriggerTutorialGateDestruction(const CNPOINT& position);
    void TriggerTutorialSenzai(int32_t unit);
    void TriggerTutorialAmbush(int32_t unit);
    void TriggerTutorialCameraOperation() {}
    // Told of each step that runs (null: none).
    using TutorialObserver = void (*)(void* context, int32_t step);
    void SetTutorialObserver(TutorialObserver observer, void* context)
    {
        m_pfnTutorialObserver = observer;
        m_pTutorialObserverContext = context;
    }
    // Nobody sits at the game (a headless battle the computer plays, set by its run): the screens that
    // wait for the player alone go on at once: the deployment stands as it opens, the duel's tutorial
    // page is read on and the computer plays the player's cards.
    static void SetUnattended(bool on) { s_bUnattended = on; }
    static bool isUnattended() { return s_bUnattended; }
    // The tutorial page flag: the council decided that the tutorial's pages are to run.
    void SetTutorialPage(int32_t page) { m_nTutorialPage = page; }
    int32_t nGetTutorialPage() const { return m_nTutorialPage; }
    // Set by the war council while it previews the battle field.
    void SetCouncilPreview(int32_t on) { m_nCouncilPreview = on; }
    int32_t isCouncilPreview() const { return m_nCouncilPreview; }
    // A side's factor for a technology of the set-up record's levels: the record's value at level 1
    // raised by its step for each further level, never below 0; 0 at level 0, without a record and for
    // technology -1. Sides other than 0 and 1 count as side 0.
    int32_t nGetTechnoFuctor(int32_t side, int32_t technology) const;
    // Whether the battle is a campaign battle.
    int32_t isCampaign() const { return m_nCampaign; }
    // The battle's kind and set-up record as a battle's creation sets them (tests set them directly).
    void SetCampaign(int32_t campaign) { m_nCampaign = campaign; }
    void SetInitParam(SInitParam* param) { m_pInitParam = param; }
    // The tutorial battle word (non-zero: a tutorial battle).
    int32_t nGetTutorial() const { return m_nTutorial; }
    // Side 0 is a foreign tribe.
    int32_t nGetForeignTribe() const { return m_nForeignTribe; }
    void SetForeignTribe(int32_t foreign) { m_nForeignTribe = foreign; }
    // For the field objects' tests: the tutorial battle word, page flag and kind.
    void SetTutorial(int32_t tutorial, int32_t page, int32_t kind);
    // Whether the battle's ticks run (the running state flag).
    bool isRunning() const { return (m_uiStateFlags & kStateRunning) != 0; }
    // For the field objects' tests: the state flags, the sides played here and shown as they are, and
    // the tick counter.
    void SetStateFlags(uint32_t flags) { m_uiStateFlags = flags; }
    void SetSideMasks(uint8_t player, uint8_t shown)
    {
        m_byPlayerSideMask = player;
        m_byShownSideMask = shown;
    }
    void SetTick(int32_t tick) { m_nTick = tick; }
    CMapWarEffects& rGetMapWarEffects() { return m_MapWarEffects; }
    void SetHistory(_SNetEntryHistory* history) { m_pHistory = history; }
    // The per-tick observer (null: none).
    void SetTickObserver(TickObserver observer, void* context);

    // ---- what the cut-ins ask of the scene ----
    // A cut-in ended (or the bar focused a unit): the player's bar leaves the ZL group selection.
    void EndDirection();
    // The council's battle-map view opened, and closed with the balloon hidden.
    void EnterBtlMap();
    void LeaveBtlMap();
    // The camera's starting zoom (10 with the zoom setting on, else 0) and its place on the player's
    // headquarters.
    void SetCameraStartingPos();
    // After the configuration dialog: the battle settings read again, the info window's buttons
    // refreshed.
    void UpdateConfigData();
    // The key guide for the frame: empty while the battle ends, does not run or a cut-in plays; left
    // alone without the focus or before the frame loop; else by mode, online situation, buttons held
    // and selection. The message number last set (0 the empty guide).
    void UpdateKeyGuide();
    uint32_t uiGetKeyGuide() const { return m_uiKeyGuide; }
    void SetBattleLoop(int32_t started) { m_nBattleLoop = started; }
    // The opening's end: the battle UI hidden for it shown, the opening bit and the pre-opening state
    // cleared.
    void EndOpening();
    // The selection's rectangle emptied.
    void ResetRangeRect();
    // The unit focus window (with the full UI) and the mini-map balloon hidden: a cut-in starts.
    void HideBalloon();
    // The drag of a command bar's face button (btl_scene_kao_drag.cpp): a press asks the bar that owns
    // the button which face button is meant (none: no drag) and keeps its grab offset; moves carry the
    // drag picture's rectangle with the pointer; the end hands the pointer to the player's bar and
    // forgets the drag. The dragged button's index, -1 none.
    void StartDruggingKaoButton(CBtlDruggableButton* button);
    void DrugKaoButton(EVENT_DATA* event);
    void EndDruggingKaoButton(CBtlDruggableButton* button);
    int32_t nGetDruggingKaoButton() const { return m_Input.nDragButton; }
    const CREGION& rgGetDragPicture() const { return m_Input.rgDrag; }
    // The movable windows' manager.
    CBtlMoveWindowManager& rGetMoveWindowManager() { return m_MoveWindowManager; }
    // Lost units keep their face buttons, hidden and off the bar, while set.
    int32_t isLostUnitsLeaveBar() const { return m_nLostUnitsLeaveBar; }
    void SetLostUnitsLeaveBar(int32_t leave) { m_nLostUnitsLeaveBar = leave; }
    // The face buttons show the arms' families while set.
    int32_t isKeitouDisp() const { return m_nKeitouDisp; }
    void SetKeitouDisp(int32_t family) { m_nKeitouDisp = family; }
    // The sheet of the arms icons (large 20-pixel or small 16-pixel) and the icon of the arms in a
    // side colour on it; null when the sheet is not loaded.
    static CQuorSurface* eGetHeikaPartsIndexAndRegion(CREGION* region, EBTL_COLOR colour, EHeika arms, int32_t large);
    // The face picture of the unit's officer as its side's command bar holds it; null when the unit
    // manager has no such unit or the bar shows no face of it.
    CQuorSurface* pcGetFaceSurface(uint32_t unit) const;
    // Set when the player cut the opening short.
    void SetBattleStarted(int32_t started) { m_nBattleStarted = started; }
    int32_t isBattleStarted() const { return m_nBattleStarted; }
    // The battle-end steps of a tutorial battle (none after the all-units retreat); no wait, chime or
    // resumption.
    void TriggerTutorialBattleEnd();
    // The campaign battle's scripted events (made with the battle when its campaign flag is set, null
    // otherwise); the end-of-battle events walked once (nothing without events). SetBtlEvent puts an
    // event object of the caller's in place (tests; null takes it away, never deleting it).
    bool isBtlEvent() const { return m_pBtlEvent != nullptr; }
    CBtlEvent* pcGetBtlEvent() const { return m_pBtlEvent; }
    void SetBtlEvent(CBtlEvent* event)
    {
        m_pBtlEvent = event;
        m_bOwnBtlEvent = false;
    }
    void ExecBtlEndEvent();
    // Whether the plan is in effect for the side: the side's plan in effect, or the side plan a battle
    // event of a campaign battle put into force (isEventPlan).
    bool isPlanInForce(int32_t side, int32_t plan) const;
    bool isEventPlan(int32_t side, int32_t plan) const;
    // The side's chosen plan in effect with its strength: used once per battle, its time left and
    // duration the strength, the battle record's used plan, the other side's plan shown on its bar when
    // it is the player's opponent; the plans with an immediate effect act: 12 the ambush, 14 the
    // reserve refill of the first army, 15 the regroup at the headquarters, 30 the reserve call, 32 the
    // command-point swing, 33 the healing.
    void SetEffectedHisaku(int32_t side, int32_t strength);
    bool isHisakuUsed(int32_t side) const { return btl::bSide(side) && m_anHisakuUsed[side] != 0; }
    // The plans' immediate effects, also for the scripted events: every unit of the side still in play
    // hidden in ambush; the opponent's first army sends its wounded to its headquarters and P728 % of
    // its troops back to its reserve; the side's units heal P731 % of their wounded and P732 % of its
    // headquarters' wounded return to its reserve; the side's armies gain P1156 command points and the
    // opponent's lose P1157.
    void ExecAmbush(int32_t side);
    void ExecGihou(int32_t side);
    void ExecChiyu(int32_t side);
    void ExecSaihai(int32_t side);
    // Command points given to or taken from the army, within 0..120.
    void IncreaseSaihaiPoint(int32_t points, int32_t army);
    void DecreaseSaihaiPoint(int32_t points, int32_t army);
    // The player's side asks for its plan: order 10 queued (immediate while paused) unless the plan is
    // used, there is none, or the opponent's plan 10 is in effect.
    void InvocatePlayerHisaku();
    // The unit's tactic asked for: order 9 queued for its side (immediate while paused), the tactic-used
    // state bit set and the tutorial told.
    void InvocatePlayerSenpou(CUnitFormation* unit);
    // The delegation dialog for the army the player's bar shows, when it is one of the player's.
    void DoTrustDialog();
    // The function menu of the + button: resume, the switch to a battle without display, or the return
    // to the main menu (the battle ends, the quit flag set, the zero-officer mode ended).
    void FunctionSubCmd();
    // The pause indicator's flags word: bit 0 shows it.
    static constexpr uint32_t kUIFlagPause = 0x1;
    uint32_t uiGetUIFlags() const { return m_uiUIFlags; }
    // The small tactic banner of the unit of the slot, on its side's queue.
    void SetDirectionSenpou(uint32_t unitSlot);
    CBtlSimpleDirectionManager& rGetSimpleDirectionManager() { return m_SimpleDirection; }
    // The army name through format (one "%s"): a name longer than max bytes is cut to max - 2 bytes on
    // a whole character and ends in the mark; the result is copied into out (size bytes with the
    // terminator) without splitting a double-byte character, always terminated.
    static void GetShortGunzeiName(char* out, uint32_t size, const char* format, const char* name, int32_t max);
    // The small arms icon of arms 0..4 in a side colour, small or large; 0 (none) for other arms.
    static int32_t eGetHeikaPartsIndex(EBTL_COLOR colour, EHeika arms, int32_t large);
    // The online type of the side is the online tutorial (4) or the mock battle (5); no side plays over
    // a local network.
    static constexpr int32_t kOnlineTypeTutorial = 4;
    static constexpr int32_t kOnlineTypeMimic = 5;
    bool isOnlineTutorial(int32_t side) const;
    bool isOnlineMimic(int32_t side) const;
    bool isOnlinePvPLan(int32_t /*side*/) const { return false; }

    // The stage id of the running battle (its path finder's map-info file is that stage's); -1 (all bits)
    // before the first battle.
    uint32_t uiGetStageID() const { return static_cast<uint32_t>(m_nStage); }
    void SetStageID(uint32_t stage) { m_nStage = static_cast<int32_t>(stage); }

private:
    // The retreat of a side's army other than its first (asked: the local player is asked first).
    void RetreatArmy(int32_t army, bool asked);
    // The whole side's retreat of its first army (asked: the local player is asked first).
    void RetreatSide(int32_t army, bool asked);
    // The pause ended by a retreat carried out.
    void EndRetreatPause();
    // Warps unit to position facing direction; when it stands there on squares its arms cannot enter,
    // onto place's own point instead, with the same facing.
    static void WarpToPlace(CUnitFormation& unit, const CNPOINT& position, const CNPOINT& direction,
                            const IBtlFocusableObj* place);

    // The pad's helpers and the player's actions (btl_scene_input.cpp).
    int32_t nOpeMode() const;
    bool isExpert() const { return nOpeMode() >= 2; }
    bool bPadGuard() const;
    bool bHeld(uint32_t flag) const;
    bool bCurrentArmyPlayable();
    CBtlCommandWindow& rPlayerBar();
    CBtlCommandWindow& rEnemyBar();
    void DropBothLocks();
    void PlaySe(int32_t effect);
    void SelectAllUnit(int32_t hideCursor);
    void CancelAllUnit(int32_t hideCursor);
    void DecideBeginner();
    void DecideExpert();
    void DecidePresident();
    void SelectDown();
    void SelectUp();
    void SelectExpert();
    void SelectLockOnUnitStandard();
    void SelectUnitInFortPresident(int32_t which);
    void ChangeFocusSelect(int32_t group);
    void CancelSelectionStandard();
    void JumpWaitingFriendStandard(int32_t busy);
    void JumpProcessingFriendStandard(int32_t p);
    void JumpWaitingFortStandard();
    void JumpProcessingFortStandard();
    void JumpFocusFortOrHeadQuarter();
    void JumpFriendExpert();
    void JumpEnemyExpert();
    void JumpFortExpert();
    void ShowFriendCursorExpert();
    void SetModeGroupSelection();
    void SetModeUnitSelection();
    void SetRelayPointExpert();
    void MoveKaoButtonFocus(int32_t right, int32_t add);
    void MoveKaoButtonGroupFocus(int32_t right);
    void MoveKaoButtonEnemyFocus(int32_t right);
    void MoveFortOrHeadQuarterFocus(int32_t right);
    void MoveKaoButtonSelected(int32_t right);
    void ClearFlagsAndLockOn() { DropBothLocks(); }
    int32_t OnDirectionPad(EVENT_DATA* event, int32_t right);
    // The standard schemes' tactic (Y): the single selected unit's tactic, and the selection dropped.
    void InvocateSenpouStandard();
    // Sound 1 and the delegation dialog.
    void OpenTrustDialogStandard();
    // The plan 14 refill of the first army's units from the reserve, and the plan 15 regroup.
    void RefillReserve(int32_t side);
    void RegroupAtHeadQuarters(int32_t side);
    uint32_t uiChooseKeyGuide();
    // A scene event of a kind at the pointer event's point (the cursor's without one), within the screen.
    void SendPointEvent(int32_t kind, const EVENT_DATA* event);
    // A pointer event sent to the scene's own handler at the cursor.
    void SendPointer(void (CBtlSceneManager::*handler)(EVENT_DATA*));
    CNPOINT ptCursor() const;

    // The units in the unit manager's slots from the record's sources (slot = group x 8 + running count,
    // group = side x 2 + 1 for an army other than the main army; the ninth and later units of a group
    // stay out, with a line in the error log) and the sides' soldiers; true.
    bool bCreateUnitFormation(SInitParam& param);
    // A shown battle's banner flags, one for each unit given a flag: from the units' sources and flag
    // colours, built in a 4 MiB work area at the top of the main heap, every flag at alpha 0 until its
    // unit shows it (no flags when the heap cannot spare the area or the content lacks the flags'
    // sheets); taken down with the battle.
    void CreateFlags();
    void DestroyFlags();
    // The doors' and forts' durabilities from the record in the object manager's order (the tutorial's
    // own offline), a campaign's camp kinds and attacking forts from its configuration, and which forts
    // their side's technology backs (a fort of side 0 or 1 whose side flags hold the fort technology).
    void SetDefences(const SInitParam& param);
    void PrimeBattleField(bool afterDeployment);
    // The camera's focus put at once on the map-bitmap point of a battle position.
    void SetCameraFocusAt(const CNPOINT& position);
    // The per-tick rules of UpdateGame steps 6 and 7.
    void UpdateSideTotals();
    void UpdateTickRules();
    void UpdateSaihaiPoints(int64_t period, int32_t gain, bool withFortTech, bool byForts);
    // After a game step: the observer for each tick not told yet.
    void ObserveTick();
    // The combos and their banners, once the battle's first ten seconds have passed.
    static constexpr int32_t kComboFirstTick = 100;
    void UpdateCombos();
    // The windows may be updated this frame: the full UI exists, the battle is shown and no cut-in of
    // kinds 1, 2, 5, 6, 7, 9, 10 or 11 runs.
    bool bUpdatableUIs() const;
    // The end tests' common tail: the announcement and the result for winner w (-1: a draw).
    void AnnounceEnd(int32_t winner, int32_t reason);
    bool bCheckWinLoseAttackEmptyHeadQuarters();
    bool bCheckWinLoseHeiryokuZero();
    bool bCheckWinLoseAnnihilation();
    bool bCheckWinLoseTimeUp();
    EPerson eGetCommander(int32_t side) const;

    // The per-battle state: Initialize gives every word below its idle value (the constructor calls it).
    // Map.
    int32_t m_nStage;
    int32_t m_nUIPartGroupsTaken = 0;
    int32_t m_nZoomMode;
    int32_t m_nZoomLevel;
    // Time.
    uint32_t m_uiBaseTime;
    uint32_t m_uiLastFrameTime;
    int32_t m_nRunningDelta;
    int32_t m_nFrameDelta;
    int32_t m_nGameDelta;
    int32_t m_nGameTime;
    // The map's screen offset at the arrows' last update, once there was one this battle.
    CNPOINT m_ptArrowOffset;
    bool m_bArrowOffsetKnown = false;
    int32_t m_nTick;
    int32_t m_nFraction;
    int32_t m_nOrderStep;
    int32_t m_nLastRecvOrderStep;
    int32_t m_nTickFlag;
    int32_t m_nStepFlag;
    // Sides.
    int32_t m_nUserArmy1;
    int32_t m_nUserArmy2;
    int32_t m_nDefaultSide;
    uint8_t m_byPlayerSideMask;
    uint8_t m_byShownSideMask;
    // State.
    uint32_t m_uiStateFlags2;
    uint32_t m_uiStateFlags;
    int32_t m_nRemainingTime;
    int32_t m_anInin[btl::kArmyNum][kIninKindNum];
    int32_t m_nWaitSelect;
    uint32_t m_uiLastOnlineRetreatTick;
    int32_t m_nSelectionPauseSave;
    // Strength.
    int32_t m_anYobihei[btl::kSideNum];
    int32_t m_anSideTotal[btl::kSideNum];
    int32_t m_anSideMax[btl::kSideNum];
    int32_t m_anWoundedPool[btl::kSideNum];
    int32_t m_anFieldSoldiers[btl::kSideNum];
    int32_t m_anWoundedTotal[btl::kSideNum];
    int32_t m_anSaihaiPoint[btl::kArmyNum];
    int32_t m_anFortsHeld[btl::kSideNum];
    int32_t m_nBgmState = -1;
    EHisaku m_aeHisaku[btl::kSideNum];
    EHisaku m_aeHisakuEffected[btl::kSideNum];
    int32_t m_anHisakuTime[btl::kSideNum];
    int32_t m_anHisakuDuration[btl::kSideNum];
    int32_t m_anHisakuProgress[btl::kSideNum];
    int32_t m_anStartStrength[btl::kSideNum];
    // Result.
    int32_t m_anWinner[btl::kSideNum];
    EBTL_COLOR m_aaeColor[btl::kSideNum][2];
    int32_t m_nEndReason;
    int32_t m_nCameraSlide;
    int32_t m_nCameraSlid;
    // Online.
    uint32_t m_auiStateHash[3];
    uint8_t m_abyPacket[kLockstepPacketBytes];
    uint32_t m_uiPacketBytes;
    uint32_t m_uiWaitStart;
    uint32_t m_uiLastWaitCheck;
    int64_t m_llWaitedTotal;
    // Control.
    int32_t m_nPaused;
    int32_t m_nPauseIsPlayers;
    int32_t m_nPauseRequest;
    int32_t m_nShownPause;
    int32_t m_nBattleSpeed;
    int32_t m_nScrollSpeed;
    int32_t m_nCutinRunning;
    // Objects and modes.
    SInitParam* m_pInitParam;
    int32_t m_anOnlineType[btl::kSideNum];
    int32_t m_nOnlineState;
    int32_t m_nMapWarNow;
    int32_t m_isPassPointer = 0;
    int32_t m_nMapWar;
    int32_t m_nReserved;
    int32_t m_nTutorial;
    int32_t m_nTutorialPage;
    int32_t m_nCouncilPreview = 0;
    int32_t m_nForeignTribe;
    int32_t m_nDoorDamage;
    _SNetEntryHistory* m_pHistory = nullptr;
    int32_t m_nFullUI;
    int32_t m_nCampaign;
    int32_t m_nTutorialKind;
    int32_t m_nCampaignWord;
    int32_t m_nTutorialType;
    uint64_t m_aullTutorialSteps[2];
    const CPerson* m_pTutorialAdviser = nullptr;
    const CPerson* m_pTutorialPlayer = nullptr;
    TutorialObserver m_pfnTutorialObserver = nullptr;
    static inline bool s_bUnattended = false;
    void* m_pTutorialObserverContext = nullptr;
    int32_t m_nBattleInputOpen;
    int32_t m_nBattleStarted = 0;
    CBtlEvent* m_pBtlEvent = nullptr;
    bool m_bOwnBtlEvent = false;
    int32_t m_anHisakuUsed[btl::kSideNum] = {};
    int32_t m_nBattleLoop;
    int32_t m_nCouncilView;
    int32_t m_nBattlePromptOpen = 0;
    int32_t m_nLostUnitsLeaveBar = 0;
    int32_t m_nKeitouDisp = 0;
    uint32_t m_uiUIFlags = 0;
    uint32_t m_uiKeyGuide = 0;
    uint8_t m_byPauseAlpha = 255;
    CEffectAnime* m_apHisakuGlow[btl::kSideNum] = {};
    int32_t m_nPauseIndicatorShown = 0;
    // The pointer cursor was made for this battle (from its presentation heap).
    bool m_bOwnCursor = false;
    // The digit sheets were loaded by this battle (from its main heap).
    bool m_bOwnNumbers = false;
    SBtlInputState m_Input;
    ovra::IMemoryAllocator* m_pUiHeap = nullptr;
    ovra::IMemoryAllocator* m_pPresentationHeap = nullptr;
    CMapWarEffects m_MapWarEffects;
    SDefencePlan m_DefencePlan;
    // Windows.
    CBtlCommandWindow m_aCommandWindow[btl::kSideNum];
    CBtlTotalInfoWindow m_TotalInfoWindow;
    CBtlMiniMapWindow m_MiniMapWindow;
    CBtlMoveWindowManager m_MoveWindowManager;
    CBtlUnitFocusWindow m_FocusWindow;
    CFortInfo* m_pSpecialFortInfo = nullptr;
    CHeadQurterInfo* m_apHeadQuarterInfo[btl::kSideNum] = {};
    CFortInfo* m_apKyoukaInfo[kKyoukaInfoNum] = {};
    CBtlSoundManager m_SoundManager;
    CComboCombatManager m_ComboManager;
    CBtlSimpleDirectionManager m_SimpleDirection;
    uint32_t m_uiPresentationWait = 0;
    // The bars over the field, the effect templates, the pause indicator and the face drag picture.
    CBarWithNumber m_aYobiheiBar[btl::kSideNum];
    int32_t m_anYobiheiBarMax[btl::kSideNum] = {};
    CBarWithNumber m_aDoorBar[kDoorBarNum];
    CFortBar m_aFortBar[kFortBarNum];
    CBtlEffectNumber m_aEffectNumber[kNumberPoolNum];
    CBtlEffect m_aEffectTemplate[kEffectTemplateNum];
    CBtlEffectBuff m_EffectBuff;
    CQuorSprite m_PauseIndicator;
    CQuorSurface* m_apSelectPixel[2] = {};
    CQuorSprite m_aSelectEdge[kSelectEdgeNum];
    CImageSprite m_KaoDragImage;
    // The per-tick observer and the last tick it was told; whether the battle was cut short.
    TickObserver m_pfnTickObserver = nullptr;
    DuelObserver m_pfnDuelObserver = nullptr;
    void* m_pDuelObserverContext = nullptr;
    void* m_pTickObserverContext = nullptr;
    int32_t m_nObservedTick;
    bool m_bCutShort;
    // Creation: the duel-done flag, the sorted forts and the home index, the banner flags' sources and
    // colours of the units made.
    int32_t m_nDoneSingleCombat;
    int32_t m_nRunningSingleCombat = 0;
    IBtlFocusableObj* m_apSortedFort[kSortedFortNum];
    int32_t m_nHomeFortIndex;
    int32_t m_nFlagCount;
    int32_t m_anFlagColor[kFlagRecordNum];
    CUnitSrc m_aFlagSrc[kFlagRecordNum];
    CFlagsManager* m_pFlagsManager = nullptr;
};

// The one battle scene manager of the program, made by start-up; null until then.
extern CBtlSceneManager* g_pBtlSceneManager;
