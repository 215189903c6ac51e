// The online mode loop: the lobby, the online scenes and the battles chosen there, with the HOME-menu
// lock, the state observer and the online caches held from the lobby's entry to its exit.
#include <cstring>
#include <string>

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/net_entry_history.h"
#include "battle/ui/council_scene_manager.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/online_state_observer.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_btl_matching.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_matching_anime.h"
#include "online/scenes/online_run_answers.h"
#include "platform/vpad/vpad.h"
#include "shell/cafe_cache_scenes.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/headless/battle_log.h"
#include "shell/game_system.h"
#include "shell/screen_fade.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/input_script.h"

namespace {

// The scene manager's area.
constexpr int32_t kSceneWidth = 1024;
constexpr int32_t kSceneHeight = 464;

// Which scene the next run of the scene manager opens with.
enum ENextStart : int32_t {
    NEXT_FIRST = 0,
    NEXT_AFTER_BATTLE = 1,
    NEXT_BACK = 2,
    NEXT_AFTER_MIMIC = 3,
    NEXT_AFTER_GAIN_BATTLE = 4,
    NEXT_MATCHING_FAILED = 5,
    NEXT_AFTER_TUTORIAL = 6,
};

// Online battle results: those that reopen the after-battle scene, the one that goes back to the
// scenes, and the one that also books the interrupted match.
bool bShowsAfterBattle(int32_t result) { return result == 0 || result == 1 || result == 3 || result == 4; }
constexpr int32_t kBattleResultBack = 2;
constexpr int32_t kBattleResultCut = 5;

// Card-data writes: after a failed match whose peer connection was made, and after a cut match.
constexpr int32_t kWriteAfterFailedMatch = 0;
constexpr int32_t kWriteAfterCutMatch = 1;

// The tutorial battle, for a run result that asks for it (the scene manager gives none).
constexpr int32_t kTutorialType = 0;
constexpr int32_t kResultTutorial = 4;

// The card data's match-in-progress flag: set by the matching once the peers are connected, so that
// a match left unbooked counts as a loss at the next start.
bool bMatchInProgress()
{
    return pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kMatchInProgress>() != 0;
}

// Clears the match-in-progress flag and writes the card data, with the connection animation up, so
// that the server no longer holds the match as running.
void BookMatchEnd(int32_t kind)
{
    pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kMatchInProgress>(0);
    OpenConnectAnime();
    bWriteSrvData(kind);
    CloseConnectAnime();
}

COnlineState* pState() { return COnlineManager::GetInstance()->pGetState(); }

// The units' outcome as the battle's last tick left it (the units are gone once the battle has
// returned); empty until a tick was seen.
void KeepOutcome(void* context, CBtlSceneManager& /*scene*/)
{
    *static_cast<std::string*>(context) = battle_log::strOutcome();
}

// A scripted run's surrender: from the battle's first tick the player holds ZL and ZR and presses -
// every few frames, as a player gives up; the battle takes the chord once it lets the side give up.
struct SSurrenderChord {
    uint32_t uiBattlesBefore = 0;
    uint32_t uiFrame = 0;
    uint32_t uiHeld = 0;
    uint32_t uiPressed = 0;
};
constexpr uint32_t kSurrenderPressFrames = 8;

void PressSurrenderChord(void* context)
{
    auto* chord = static_cast<SSurrenderChord*>(context);
    if (input_script::uiPointCount(input_script::kPointBattle) <= chord->uiBattlesBefore) {
        return;
    }
    input_script::SInputFrame frame;
    frame.uiHold = chord->uiHeld | (chord->uiFrame++ % kSurrenderPressFrames == 0 ? chord->uiPressed : 0);
    vpad_script::PushSample(input_script::MakeSample(frame));
}

// The online battle over the set-up, its end line told to the online transcript as the battle log
// writes it.
int32_t nPlayOnlineBattle(const CBtlSceneManager::SInitParam& setUp, int32_t* detail, _SNetEntryHistory* history)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    std::string outcome;
    if (scene != nullptr) {
        scene->SetTickObserver(&KeepOutcome, &outcome);
    }
    SSurrenderChord chord;
    const bool surrender = online_run_answers::bActive() && online_run_answers::ePeek() == ONLINE_RUN_ANSWER_SURRENDER;
    if (surrender) {
        online_run_answers::eTake();
        chord.uiBattlesBefore = input_script::uiPointCount(input_script::kPointBattle);
        input_script::bButton("ZL", &chord.uiHeld);
        input_script::bButton("ZR", &chord.uiHeld);
        input_script::bButton("MINUS", &chord.uiPressed);
        vpad_script::SetConnected(true);
        SetFrameInputHook(&PressSurrenderChord, &chord);
    }
    CBtlSceneManager::SInitParam copy = setUp;
    const int32_t result = eDoBattleOnline(copy, detail, history, -1);
    copy.ReleaseUnitSource();
    if (surrender) {
        SetFrameInputHook(nullptr, nullptr);
        vpad_script::Clear();
    }
    if (scene != nullptr) {
        scene->SetTickObserver(nullptr, nullptr);
        if (!outcome.empty()) {
            std::string line = battle_log::strEnd(*scene, outcome);
            while (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            online_layer_events::Notify(online_layer_events::EVENT_BATTLE_END, 0, 0, line.c_str());
        }
    }
    return result;
}

// The online scenes' heap: the scene heap when it was given its memory, else the UI's default (null).
ovra::IMemoryAllocator* pScenesHeap()
{
    ovra::CSafeMemoryAllocator* heap = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
    return heap != nullptr && heap->GetPoolSize() > 0 ? heap : nullptr;
}

// The start type for the next-start value (a booked gain battle tells the scenes it ended).
EONLINE_SCENE_START_TYPE eStartType(int32_t nextStart, COnlineMainManager& scenes, _SNetEntryHistory* history)
{
    switch (nextStart) {
    case NEXT_FIRST:
        return ONLINE_SCENE_START_FIRST;
    case NEXT_AFTER_BATTLE:
        scenes.SetAfterBattleParam(history);
        return ONLINE_SCENE_START_AFTER_BATTLE;
    case NEXT_AFTER_GAIN_BATTLE:
        if (bRequestEndCpuGainBattle()) {
            scenes.SetSkipScoreUpdate(1);
            return ONLINE_SCENE_START_GAIN_BATTLE;
        }
        return ONLINE_SCENE_START_BACK;
    case NEXT_AFTER_TUTORIAL:
        return ONLINE_SCENE_START_TUTORIAL;
    default:
        return ONLINE_SCENE_START_BACK;
    }
}

// One online battle from the matching to the room left; the next-start value it leads to.
int32_t nOnlineBattle(_SNetEntryHistory* history, ovra::IMemoryAllocator* heap)
{
    CBtlSceneManager::SInitParam setUp;
    std::memset(history, 0, sizeof(*history));
    int32_t nextStart = NEXT_FIRST;
    int32_t detail = 0;
    const bool matched = doMatching(&setUp, &detail, history, heap);
    if (!matched) {
        if (bMatchInProgress()) {
            BookMatchEnd(kWriteAfterFailedMatch);
        }
        nextStart = NEXT_MATCHING_FAILED;
    }
    if (COnlineError::IsSignoutError()) {
        nextStart = NEXT_BACK;
    } else if (matched) {
        if (!CCouncilSceneManager::bRequestOnlineHisakuData() || COnlineError::IsSignoutError()) {
            nextStart = NEXT_BACK;
        } else {
            doMatchingAnime(*history, heap);
            CBtlRecord::Initialize();
            const int32_t result = nPlayOnlineBattle(setUp, &detail, history);
            if (bShowsAfterBattle(result)) {
                nextStart = NEXT_AFTER_BATTLE;
                if (!COnlineError::IsSignoutError()) {
                    COnlineError::ResetAppError();
                }
            } else if (result == kBattleResultBack) {
                nextStart = NEXT_BACK;
            } else if (result == kBattleResultCut) {
                nextStart = NEXT_BACK;
                if (!COnlineError::IsSignoutError()) {
                    COnlineError::ResetAppError();
                }
                BookMatchEnd(kWriteAfterCutMatch);
            }
        }
    }
    if (nextStart != NEXT_MATCHING_FAILED) {
        pState()->RequestLeaveRoom();
        AwaitRoomLeft();
    }
    setUp.ReleaseUnitSource();
    return nextStart;
}

}  // namespace

void CGame::MainLoopOnline()
{
    ovra::IMemoryAllocator* heap = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
    CCafeHomeManager* home = CCafeHomeManager::pGetInstance();
    _SNetEntryHistory history;

    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
    std::memset(&history, 0, sizeof(history));
    EndScreenFade(0);

    OpenNowLoading(0);
    CCafeNet::ResetRankingCache();
    CafeCacheForOnline();
    if (home != nullptr) {
        home->IncRefLock();
    }

    pState()->RequestEnterLobby();
    while (!pState()->bFinishedEnterLobby()) {
        DefaultRenderScene();
    }
    COnlineStateObserver::Regist();
    const bool inLobby = pState()->IsInLobby();
    CloseNowLoading();

    int32_t nextStart = NEXT_FIRST;
    while (inLobby) {
        COnlineMainManager scenes;
        scenes.Initialize(pScenesHeap(), kSceneWidth, kSceneHeight);
        scenes.SetStartType(eStartType(nextStart, scenes, &history));
        scenes.DoModal();
        const int32_t result = scenes.eGetModeResult();
        scenes.Destroy();
        if (COnlineRanking* ranking = COnlineManager::GetInstance()->pGetRanking()) {
            ranking->DiscardRanking();
        }
        if (result == ONLINE_MODE_RESULT_LEAVE) {
            break;
        }
        int32_t out = 0;
        switch (result) {
        case ONLINE_MODE_RESULT_BATTLE:
            nextStart = nOnlineBattle(&history, heap);
            break;
        case ONLINE_MODE_RESULT_MIMIC_0:
            CBtlRecord::Initialize();
            doBattleMimic(0, nullptr);
            nextStart = NEXT_AFTER_MIMIC;
            break;
        case ONLINE_MODE_RESULT_MIMIC_1:
            CBtlRecord::Initialize();
            doBattleMimic(1, &out);
            nextStart = out != 0 ? NEXT_AFTER_GAIN_BATTLE : NEXT_AFTER_MIMIC;
            break;
        case kResultTutorial:
            CBtlRecord::Initialize();
            doBattleTutorial(kTutorialType, 1, 0);
            nextStart = NEXT_AFTER_TUTORIAL;
            break;
        default:
            break;
        }
    }

    COnlineStateObserver::Unregist();
    pState()->RequestLeaveLobby();
    while (!pState()->bFinishedLeaveLobby()) {
        DefaultRenderScene();
    }
    if (home != nullptr) {
        home->DecRefLock();
    }
    CafeUnCacheForOnline();
}
