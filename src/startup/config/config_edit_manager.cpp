// The game configuration's working copy: filling it from the game object, the scenario rules of the
// life span and the historical events, and the commit with its side effects.
#include "startup/config/config_edit_manager.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/game_system_data.h"
#include "gamedata/realm/house_boost.h"
#include "online/core/srv_data_request.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/window_system.h"

// Holds an editable copy of the settings in m_anField, so that changes reach the game only when
// Update() runs. Init() fills the copy through Clear() and then forces the values the scenario
// locks; ResetVolume() puts back the volumes noted at that time. Update() writes the copy to the
// game object, sets the sound volumes, runs the commit helpers and saves last. In a running game,
// death in battle and the three incomes are read from the game block and also written back to it.
CConfigEditManager g_ConfigEditManager;

namespace config_edit_manager {

// The scenario kinds that bring no historical events.
constexpr uint32_t kNoEventKinds = (1u << 1) | (1u << 3) | (1u << 5) | (1u << 7);

// Whether the controller chosen is connected: the GamePad (0) or the Pro Controller (1). Without a pad
// manager only the GamePad, which the console always has, counts as there.
bool isControllerConnected(int32_t controller)
{
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    if (pads == nullptr) {
        return controller == 0;
    }
    // Any value other than 1 is answered with the GamePad's state.
    return controller == 1 ? pads->bKpadConnected != 0 : pads->bVpadConnected != 0;
}

}  // namespace config_edit_manager

using namespace config_edit_manager;

// Loads the present settings rather than emptying the fields. It reads m_nInGame, so Init() sets
// that first.
void CConfigEditManager::Clear()
{
    const CGame& game = *pGetGame();
    const CGameSystemData& system = *game.pGetSystemData();
    int32_t* f = m_anField;
    f[CONFIG_FIELD_DIFFICULTY] = game.nGetGameLevel();
    f[CONFIG_FIELD_LIFE_SPAN] = game.nGetLifeModel();
    f[CONFIG_FIELD_FEMALE] = game.nGetFemaleModel();
    f[CONFIG_FIELD_GAME_MODE] = game.nGetGameModel();
    f[CONFIG_FIELD_HISTORY_EVENT] = game.nGetHisatoryEventModel();
    f[CONFIG_FIELD_GAME_RULE] = game.nGetGameRule();
    f[CONFIG_FIELD_DEATH_IN_BATTLE] = game.nGetDeathInBattleModel();
    f[CONFIG_FIELD_GOLD_INCOME] = game.nGetGoldIncomel();
    f[CONFIG_FIELD_FOOD_INCOME] = game.nGetFoodIncomel();
    f[CONFIG_FIELD_SOLDIER_INCOME] = game.nGetSoldierIncomel();
    f[CONFIG_FIELD_WATCH_OTHERS_WAR] = game.nGetWatchOthersWarl();
    f[CONFIG_FIELD_OUTPUT_RATIO] = game.nGetOutputRatio();
    f[CONFIG_FIELD_INSTALL] = game.IsInstallFlag();
    f[CONFIG_FIELD_SIMPLE_BTL_DIRECTION] = game.IsSimpleBtlDirection();
    f[CONFIG_FIELD_BATTEKI] = game.IsBattekiFlag();
    f[CONFIG_FIELD_BTL_OPE_MODE] = static_cast<int32_t>(game.eGetBtlOpeMode());
    // The whole option word is copied here, and Update() writes it back whole.
    f[CONFIG_FIELD_BATTLE_SCENE_WORD] = system.nGet<CGameSystemData::kBattleSceneOption>();
    f[CONFIG_FIELD_SPEED_BATTLE] = game.nGetSpeedBattlel();
    f[CONFIG_FIELD_SPEED_SCROLL] = game.nGetSpeedScrolll();
    f[CONFIG_FIELD_WAIT_SELECT] = game.IsWaitSelectl();
    f[CONFIG_FIELD_SPEED_MESSAGE] = game.nGetSpeedMessagel();
    f[CONFIG_FIELD_MOVIE] = game.nGetFlagMoviel();
    f[CONFIG_FIELD_BGM_VOLUME] = static_cast<int32_t>(game.uiGetBGMVol());
    f[CONFIG_FIELD_SE_VOLUME] = static_cast<int32_t>(game.uiGetSEVol());
    f[CONFIG_FIELD_VOICE_VOLUME] = static_cast<int32_t>(game.uiGetVoiceVol());
    CCafeBossManager* delivery = CCafeBossManager::pGetInstance();
    // The field says "off", so the task's state is turned round: a registered task gives 0, an
    // unregistered one 1. Without a delivery manager it is 0, which counts as on.
    f[CONFIG_FIELD_RECEPTION_OFF] =
        delivery != nullptr && delivery->bIsRegistTask(E_BOSS_TASK_ID_CARD) == 0 ? 1 : 0;
    // Comes from the pad system and not from the game object, unlike the settings around it.
    f[CONFIG_FIELD_CONTROLLER] = CAFEPAD_GetEnablePadType();
    f[CONFIG_FIELD_NEW_ITEM] = game.nGetNewItem();
    f[CONFIG_FIELD_EDIT_HANEI] = game.nGetEditHanei();
    f[CONFIG_FIELD_IN_GAME_EDIT] = game.nGetInGameEdit();
    f[CONFIG_FIELD_SOLDIER_INFO] = game.nGetSoldierInfo();
    f[CONFIG_FIELD_BATTLE_EFFECT] = static_cast<int32_t>(game.eGetBattleEffect());
    f[CONFIG_FIELD_CAMERA_ZOOM] = game.nGetCameraZoom();
    // Taken from the window system, whereas CONFIG_FIELD_OUTPUT_RATIO above holds the game's
    // setting.
    f[CONFIG_FIELD_OUTPUT_RATIO_AT_OPEN] = g_WindowSystem.nGetOutputRatio();
    // These copies are what ResetVolume() goes back to, so they have to be taken after the three
    // volume fields are filled.
    f[CONFIG_FIELD_BGM_AT_OPEN] = f[CONFIG_FIELD_BGM_VOLUME];
    f[CONFIG_FIELD_SE_AT_OPEN] = f[CONFIG_FIELD_SE_VOLUME];
    f[CONFIG_FIELD_VOICE_AT_OPEN] = f[CONFIG_FIELD_VOICE_VOLUME];
    // In a running game the block's values count, so they replace the four read from the game
    // object above. This has to stay behind those reads.
    if (m_nInGame != 0) {
        const SGameBlock& block = *g_GameData.pGetGameBlock();
        f[CONFIG_FIELD_DEATH_IN_BATTLE] = block.nGet<SGameBlock::kDeathInBattle>();
        f[CONFIG_FIELD_GOLD_INCOME] = block.nGet<kProductBoostGold>();
        f[CONFIG_FIELD_FOOD_INCOME] = block.nGet<kProductBoostFood>();
        f[CONFIG_FIELD_SOLDIER_INCOME] = block.nGet<kProductBoostSoldier>();
    }
}

// True when the map is shuffled or the scenario's kind is one of those in kNoEventKinds.
bool CConfigEditManager::bScenarioTypeIf()
{
    if (pGetGame()->nGetMapShuffleMode() != 0) {
        return true;
    }
    const uint32_t kind = static_cast<uint32_t>(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kType>());
    // The limit of 32 keeps the shift defined; a negative kind turns into a large unsigned number
    // and fails it too. Kinds 1, 3, 5 and 7 make the mask 170: kind 3 tests bit 8, which is in it,
    // kind 4 tests bit 16, which is not.
    return kind < 32 && (kNoEventKinds & (1u << kind)) != 0;
}

// Locked for the cases bScenarioTypeIf() names, with one exception: kEventScenario stays open as
// long as the map is not shuffled. With a shuffled map the choice is locked whatever the scenario.
bool CConfigEditManager::isHistoryEventLocked()
{
    if (!bScenarioTypeIf()) {
        return false;
    }
    const int32_t scenario = g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
    return !(scenario == kEventScenario && pGetGame()->nGetMapShuffleMode() == 0);
}

// Asks the game block and not the working copy, so an edit of the life span field can't change the
// answer.
bool CConfigEditManager::isLifeSpanLocked()
{
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == kLifeSpanNone;
}

// The locks come after Clear(), which would otherwise overwrite the forced values. A forced value
// is an ordinary field from then on, so Update() writes it to the game's settings as well.
void CConfigEditManager::Init(int32_t inGame)
{
    m_nInGame = inGame;
    Clear();
    if (isLifeSpanLocked()) {
        m_anField[CONFIG_FIELD_LIFE_SPAN] = kLifeSpanNone;
    }
    if (isHistoryEventLocked()) {
        m_anField[CONFIG_FIELD_HISTORY_EVENT] = kHistoryEventNone;
    }
}

// Changes only the working copy; the sound manager hears nothing until volumes are set again, as
// Update() does.
void CConfigEditManager::ResetVolume()
{
    m_anField[CONFIG_FIELD_BGM_VOLUME] = m_anField[CONFIG_FIELD_BGM_AT_OPEN];
    m_anField[CONFIG_FIELD_SE_VOLUME] = m_anField[CONFIG_FIELD_SE_AT_OPEN];
    m_anField[CONFIG_FIELD_VOICE_VOLUME] = m_anField[CONFIG_FIELD_VOICE_AT_OPEN];
}

// Receiving content in the background: "off" unregisters the task; "on" registers it unless parental
// controls restrict online communication, which the platform's error viewer then says.
void CConfigEditManager::CommitDelivery() const
{
    CGame& game = *pGetGame();
    CCafeBossManager* delivery = CCafeBossManager::pGetInstance();
    if (m_anField[CONFIG_FIELD_RECEPTION_OFF] != 0) {
        if (delivery != nullptr) {
            delivery->bUnregistTask(E_BOSS_TASK_ID_CARD);
        }
        // The flag is set even without a delivery manager, so the player's choice is kept either
        // way: 1 for off, 0 for on.
        game.SetBossFlag(1);
    } else if (!CCafeNet::IsEnableParental()) {
        if (delivery != nullptr) {
            delivery->bRegistTask(E_BOSS_TASK_ID_CARD);
        }
        game.SetBossFlag(0);
    } else if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
        // In this case neither the task nor the flag changes, so the game keeps its earlier state
        // although the field says "on".
        errors->bRequestOpenErrMsg(kParentalErrorCode, E_CAFE_SCREEN_BOTH, nullptr);
    }
}

// The controller chosen is kept only when it is connected; otherwise the player is told so.
void CConfigEditManager::CommitController() const
{
    const int32_t controller = m_anField[CONFIG_FIELD_CONTROLLER];
    if (!isControllerConnected(controller)) {
        Narration(CreateMessage(CMsgArgs(kMsgControllerMissing)), nullptr, 1, 0);
        // Leaves the game's earlier controller type in place. Update() learns nothing of this and
        // goes on to save.
        return;
    }
    pGetGame()->SetControllerType(controller);
}

// The running game takes death in battle and the incomes, each held to what its block can store.
void CConfigEditManager::CommitGameBlock() const
{
    // Only the block gets limited values; Update() hands the same fields to the game object as
    // they are. An income above kIncomeMax is thus stored here as kIncomeMax, and a negative one
    // as 0.
    SGameBlock& block = *g_GameData.pGetGameBlock();
    block.Set<SGameBlock::kDeathInBattle>(FuncMinMax(0, m_anField[CONFIG_FIELD_DEATH_IN_BATTLE], kDeathInBattleMax));
    block.Set<kProductBoostGold>(FuncMinMax(0, m_anField[CONFIG_FIELD_GOLD_INCOME], kIncomeMax));
    block.Set<kProductBoostFood>(FuncMinMax(0, m_anField[CONFIG_FIELD_FOOD_INCOME], kIncomeMax));
    block.Set<kProductBoostSoldier>(FuncMinMax(0, m_anField[CONFIG_FIELD_SOLDIER_INCOME], kIncomeMax));
}

// Commits the whole copy in one pass, without comparing old and new values, so unchanged settings
// are written too. The fields noted at opening are not written back.
void CConfigEditManager::Update()
{
    CGame& game = *pGetGame();
    const int32_t* f = m_anField;
    game.SetGameLevel(f[CONFIG_FIELD_DIFFICULTY]);
    game.SetLifeMode(f[CONFIG_FIELD_LIFE_SPAN]);
    game.SetFemaleMode(f[CONFIG_FIELD_FEMALE]);
    game.SetGameMode(f[CONFIG_FIELD_GAME_MODE]);
    game.SetHisatoryEventMode(f[CONFIG_FIELD_HISTORY_EVENT]);
    game.SetGameRule(f[CONFIG_FIELD_GAME_RULE]);
    game.SetDeathInBattleMode(f[CONFIG_FIELD_DEATH_IN_BATTLE]);
    game.SetGoldIncome(f[CONFIG_FIELD_GOLD_INCOME]);
    game.SetFoodIncome(f[CONFIG_FIELD_FOOD_INCOME]);
    game.SetSoldierIncome(f[CONFIG_FIELD_SOLDIER_INCOME]);
    game.SetWatchOthersWar(f[CONFIG_FIELD_WATCH_OTHERS_WAR]);
    game.SetOutputRatio(f[CONFIG_FIELD_OUTPUT_RATIO]);
    game.SetInstallFlag(f[CONFIG_FIELD_INSTALL]);
    game.SetSimpleBtlDirection(f[CONFIG_FIELD_SIMPLE_BTL_DIRECTION]);
    game.SetBattekiFlag(f[CONFIG_FIELD_BATTEKI]);
    game.SetBtlOpeMode(static_cast<EBtlOpeMode>(f[CONFIG_FIELD_BTL_OPE_MODE]));
    game.pGetSystemData()->Set<CGameSystemData::kBattleSceneOption>(f[CONFIG_FIELD_BATTLE_SCENE_WORD]);
    game.SetSpeedBattle(f[CONFIG_FIELD_SPEED_BATTLE]);
    game.SetSpeedScroll(f[CONFIG_FIELD_SPEED_SCROLL]);
    game.SetWaitSelect(f[CONFIG_FIELD_WAIT_SELECT]);
    game.SetSpeedMessage(f[CONFIG_FIELD_SPEED_MESSAGE]);
    game.SetFlagMovie(f[CONFIG_FIELD_MOVIE]);
    game.SetBGMVol(static_cast<uint32_t>(f[CONFIG_FIELD_BGM_VOLUME]));
    game.SetSEVol(static_cast<uint32_t>(f[CONFIG_FIELD_SE_VOLUME]));
    game.SetVoiceVol(static_cast<uint32_t>(f[CONFIG_FIELD_VOICE_VOLUME]));
    game.SetNewItem(f[CONFIG_FIELD_NEW_ITEM]);
    game.SetEditHanei(f[CONFIG_FIELD_EDIT_HANEI]);
    game.SetInGameEdit(f[CONFIG_FIELD_IN_GAME_EDIT]);
    game.SetSoldierInfo(f[CONFIG_FIELD_SOLDIER_INFO]);
    game.SetBattleEffect(static_cast<EBattleEffect>(f[CONFIG_FIELD_BATTLE_EFFECT]));
    game.SetCameraZoom(f[CONFIG_FIELD_CAMERA_ZOOM]);
    // The 0 asks for no fade; the one-argument call in sound_volume_calls.cpp would choose 300 or
    // 1,000 ms itself.
    sndmgrSetVolumeBGM(f[CONFIG_FIELD_BGM_VOLUME], 0);
    sndmgrSetVolumeSE(f[CONFIG_FIELD_SE_VOLUME]);
    sndmgrSetVolumeVoiceSE(f[CONFIG_FIELD_VOICE_VOLUME]);
    CommitDelivery();
    CommitController();
    // Outside a running game the block is left alone, and the values go to the game object only.
    if (m_nInGame != 0) {
        CommitGameBlock();
    }
    // Stays last, so that the save comes after the delivery flag and the controller type have been
    // set.
    GameSystemSave(0);
}
