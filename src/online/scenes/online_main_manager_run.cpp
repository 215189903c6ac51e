// The scene manager's run: the entry fade and the card-mode start-up, then one scene after another
// from the history ring until a scene ends the loop or an error is pending, and the error exit.
#include <cstdio>

#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_util.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_ranking.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_after_battle_view.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_get_card_view.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_scene_announce_view.h"
#include "online/scenes/online_scene_customize_view.h"
#include "online/scenes/online_scene_detail_record_view.h"
#include "online/scenes/online_scene_ranking_view.h"
#include "online/scenes/online_scene_compose_view.h"
#include "online/scenes/online_scene_user_view.h"
#include "online/scenes/online_scene_collection_view.h"
#include "online/scenes/online_scene_deck_edit.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/startup_memory.h"
#include "text/help_ctrl.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/inp_confirm.h"

namespace {

// The UI-part groups the run holds, and those each pass of the loop holds.
constexpr int32_t kRunGroup = 82;
// Taken at the top of each pass in DoModal and given back on each way out of it, before ErrorExit
// or EndRun releases kRunGroup.
constexpr int32_t kPassGroups[] = {111, 118, 109};
// The messages of the error exit, of a failed score write and of the card deletion.
constexpr uint32_t kMesLost = 7286;
constexpr uint32_t kMesLeave = 6540;
constexpr uint32_t kMesScoreFailed = 6768;
constexpr uint32_t kMesDeleteCard = 6523;
// The help page scene 19 opens.
constexpr int32_t kOnlineHelp = 44;
// The entry fade: priority and the time it takes to lift.
constexpr uint32_t kFadePriority = 0x0FFFFFFF;
constexpr uint32_t kFadeOutMs = 500;
// The online tutorial flag the start-up clears.
constexpr int32_t kTutorialNarration = 9;
// The frame's buttons before the deck edit: first kind 0, second kind 0.
constexpr int32_t kDeckEditButton = 0;
// The dialog's priority, child id base and caption (none: the scenes set theirs).
constexpr uint32_t kPriority = 0x50000;
constexpr uint32_t kDialogId = 1024;
constexpr int32_t kNoCaption = -1;
// The card kinds there are.
constexpr int32_t kCardKinds = COnlineSceneCollectionView::kCardMax;

// A scene's music on entry (0: unchanged).
int32_t nSceneMusic(EONLINE_SCENE scene)
{
    // The match menu and the brave change fall to 0 because bDoSceneMatchMenu and
    // bDoSceneChangeBrave pick their own music. The secret-plan list and the help page also get 0,
    // so whatever played before goes on.
    switch (scene) {
    case ONLINE_SCENE_USER:
    case ONLINE_SCENE_DETAIL_RECORD:
    case ONLINE_SCENE_CUSTOMIZE:
    case ONLINE_SCENE_HISTORY_LIST:
    case ONLINE_SCENE_DECK_EDIT:
    case ONLINE_SCENE_USER_CARD_LIST:
    case ONLINE_SCENE_COMPOSE:
    case ONLINE_SCENE_COLLECTION:
    case ONLINE_SCENE_RANKING:
    case ONLINE_SCENE_HISTORY_RESULT:
    case ONLINE_SCENE_ANNOUNCE:
        return online_sound::kBgmMenu;
    case ONLINE_SCENE_AFTER_BATTLE:
    case ONLINE_SCENE_GET_CARD:
    case ONLINE_SCENE_DELETE_CARD:
        return online_sound::kBgmResult;
    default:
        return 0;
    }
}

CQuorScreenEffect* pScreenEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

// Renders frames until the effect's level is where it should be (or the program is to end).
void RenderUntilLevel(CQuorScreenEffect* effect, int32_t level)
{
    // A level that already matches renders no frame. When DefaultRenderScene ends the wait early,
    // the caller goes on with the level not reached.
    while (effect->nGetLevel() != level) {
        if (DefaultRenderScene() != 0) {
            return;
        }
    }
}

uint32_t uiOwnId()
{
    SceNpId own;
    return bGetMyNpId(own) ? own.uiPrincipalId : 0u;
}

bool bLayerLost()
{
    // An application error counts as a lost layer even while the manager still exists. The null
    // test has to stay in front of pGetOnlineMain, which is called through the same pointer.
    COnlineManager* manager = COnlineManager::GetInstance();
    return COnlineError::IsExistAppError() || manager == nullptr || manager->pGetOnlineMain() == nullptr;
}

void LoadPassGroups(int32_t load)
{
    for (const int32_t group : kPassGroups) {
        LoadDialogParts(group, load);
    }
}

}  // namespace

void COnlineMainManager::Initialize(ovra::IMemoryAllocator* heap, int32_t width, int32_t height)
{
    census::Made("COnlineMainManager");
    SQuorDialogParam param =
        STARTUP_UTIL::MakeDialogParam(heap, kPriority, CREGION{0, 0, width, height}, kDialogId, kNoCaption);
    CStartupBaseDialog::Initialize(param);
}

void COnlineMainManager::Destroy()
{
    Close();
    CView::Destroy();
}

// Run by DoModal for the first start only. A failed request records the online error here, while a
// false from bCheckUserData is passed on as it is, and DoModal shows its leave message only when
// an error is recorded.
bool COnlineMainManager::OnlineInitialize()
{
    if (!bRequestGetInitData(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return false;
    }
    if (!bCheckUserData()) {
        return false;
    }
    if (CGame* game = pGetGame()) {
        game->SetOnlineTutorialFlag(kTutorialNarration, 0);
    }
    return true;
}

// Shared by the normal end, the failed start-up and ErrorExit. The mode result must be final
// before this call, since the closing notification carries it. The modal state is not restored
// here; DoModal does that on each of its returns.
void COnlineMainManager::EndRun()
{
    Close();
    LoadDialogParts(kRunGroup, 0);
    TermOnlineFrameBuffer();
    online_layer_events::Notify(online_layer_events::EVENT_MODE_RESULT, m_eModeResult, m_eStartType, nullptr);
}

void COnlineMainManager::ErrorExit()
{
    // Overwrites a result a scene may already have stored: if the match menu chose a battle and
    // the layer is then lost, the shell still gets LEAVE. Both messages run before EndRun, while
    // the run's UI parts and frame buffer are still held.
    m_eModeResult = ONLINE_MODE_RESULT_LEAVE;
    Narration(CreateMessage(CMsgArgs(kMesLost)), nullptr, 1, 0);
    InpConfirm(CreateMessage(CMsgArgs(kMesLeave)), pGetAllocator());
    EndRun();
}

void COnlineMainManager::PlaySceneMusic(EONLINE_SCENE scene)
{
    if (const int32_t music = nSceneMusic(scene); music != 0) {
        online_sound::ChangeBgm(music);
    }
}

// Sets up the run, then makes one bRunScene call per pass. Scenes do not call each other: they
// change the history ring, and the next pass reads the entry that is then current. Nothing in this
// body picks the opening scene, so the current entry must name one by the time the loop starts, as
// scene id 0 ends it in the first pass.
int32_t COnlineMainManager::DoModal()
{
    CModalState state;
    state.Save();
    CQuorScreenEffect* effect = pScreenEffect();
    const bool first = m_eStartType == ONLINE_SCENE_START_FIRST;
    // The cover is started before the frame buffer, the parts and Open, and is waited for and
    // lifted only after them. Without an active sprite screen the effect is null and the start-up
    // runs with no fade.
    if (effect != nullptr && first) {
        effect->bBeginEffect(kFadePriority, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 1, 0, 0);
    }
    InitOnlineFrameBuffer(pGetGlobalHeap(GLOBAL_HEAP_ONLINE));
    LoadDialogParts(kRunGroup, 1);
    Open();
    if (first) {
        if (effect != nullptr) {
            RenderUntilLevel(effect, CQuorScreenEffect::kLevelMax);
            effect->bEndEffect(kFadeOutMs, 0, 1);
            RenderUntilLevel(effect, 0);
        }
        OpenConnectAnime();
        const bool ready = OnlineInitialize();
        // Closed before the result is looked at, so that success and failure both leave the
        // animation closed.
        CloseConnectAnime();
        // No pass groups are loaded yet, so EndRun alone cleans up. This return is outside the
        // loop and has to restore the modal state itself.
        if (!ready) {
            m_eModeResult = ONLINE_MODE_RESULT_LEAVE;
            EndRun();
            if (m_eOnlineError != ONLINE_ERROR_MES_NONE) {
                InpConfirm(CreateMessage(CMsgArgs(kMesLeave)), pGetAllocator());
            }
            state.Restore();
            return 0;
        }
    }
    SetEnableDialog(0);
    // Kept outside the loop because the history list's control lives for one call only. Coming
    // back from a battle's result, the list finds its cursor record and scroll row here again.
    void* historySelected = nullptr;
    int32_t historyScroll = 0;
    for (;;) {
        LoadPassGroups(1);
        // Errors are acted on here, not where they occur. A scene whose request fails sets the
        // online error and returns, often with its entry still current; this check then ends the
        // mode before the same scene could run again. It also comes before the exit entry is
        // looked at, so a pending error wins over a normal exit.
        if (bLayerLost()) {
            m_eOnlineError = ONLINE_ERROR_MES_REQUEST;
            LoadPassGroups(0);
            ErrorExit();
            break;
        }
        if (m_eOnlineError != ONLINE_ERROR_MES_NONE) {
            LoadPassGroups(0);
            ErrorExit();
            break;
        }
        const bool goOn = bRunScene(historySelected, historyScroll);
        LoadPassGroups(0);
        if (!goOn) {
            EndRun();
            break;
        }
    }
    state.Restore();
    return 0;
}

bool COnlineMainManager::bRunScene(void*& historySelected, int32_t& historyScroll)
{
    census::Updated("COnlineMainManager");
    // Copied before the scene runs, because the scene may overwrite or move the current entry and
    // the closing notification must name the same scene as the opening one.
    const EONLINE_SCENE scene = pGetCurrentHistory()->eGetScene();
    // Leaves m_eModeResult as it is: bDoSceneMatchMenu stores, for example,
    // ONLINE_MODE_RESULT_BATTLE along with the exit entry, and that value reaches the shell.
    // Returning before the first notification keeps the scene's 1 and 0 events paired.
    if (scene == ONLINE_SCENE_EXIT) {
        return false;
    }
    online_layer_events::Notify(online_layer_events::EVENT_SCENE, scene, 1, nullptr);
    PlaySceneMusic(scene);
    bool goOn = true;
    switch (scene) {
    case ONLINE_SCENE_USER:
        RunSceneUser();
        break;
    case ONLINE_SCENE_DETAIL_RECORD: {
        COnlineSceneDetailRecordView view;
        RunSceneClass(view);
        break;
    }
    case ONLINE_SCENE_CUSTOMIZE: {
        COnlineSceneCustomizeView view;
        RunSceneClass(view);
        break;
    }
    case ONLINE_SCENE_HISTORY_LIST:
        // Moves through the ring by itself, back on cancel and on to the result screen when a
        // battle is chosen, so no BackHistory follows as it does for the card and plan lists.
        ShowNetHistoryList(historySelected, historyScroll);
        break;
    case ONLINE_SCENE_DECK_EDIT:
        RunSceneDeckEdit();
        break;
    case ONLINE_SCENE_USER_CARD_LIST:
        ShowNetUserCardList();
        BackHistory(1);
        break;
    case ONLINE_SCENE_SECRET_PLAN_LIST:
        ShowNetSecretPlanList();
        BackHistory(1);
        break;
    case ONLINE_SCENE_COMPOSE:
        RunSceneCompose();
        break;
    case ONLINE_SCENE_COLLECTION:
        RunSceneCollection();
        break;
    case ONLINE_SCENE_HELP:
        CHelpCtrl::DoCommand(pGetAllocator(), static_cast<EHelpId>(kOnlineHelp), this, 0);
        BackHistory(1);
        break;
    case ONLINE_SCENE_RANKING: {
        COnlineSceneRankingView view;
        RunSceneClass(view);
        break;
    }
    case ONLINE_SCENE_HISTORY_RESULT:
        RunSceneAfterBattle(true);
        break;
    case ONLINE_SCENE_MATCH_MENU:
        // The answer can be dropped: a false comes with the online error set, which the next pass
        // picks up.
        bDoSceneMatchMenu();
        break;
    case ONLINE_SCENE_AFTER_BATTLE:
        RunSceneAfterBattle(false);
        break;
    case ONLINE_SCENE_GET_CARD:
        RunSceneGetCard();
        break;
    case ONLINE_SCENE_DELETE_CARD:
        RunSceneDeleteCard();
        break;
    case ONLINE_SCENE_CHANGE_BRAVE:
        // The brave change starts the way to the card after a battle. A 1 left from an earlier
        // draw at home would send RunSceneGetCard back to the home scene without the score and
        // ranking refresh.
        m_nFromHome = 0;
        bDoSceneChangeBrave();
        break;
    case ONLINE_SCENE_ANNOUNCE:
        RunSceneAnnounce();
        break;
    default:
        // The leave group, and any id no scene has (a damaged entry): the mode is left.
        m_eModeResult = ONLINE_MODE_RESULT_LEAVE;
        goOn = false;
        break;
    }
    online_layer_events::Notify(online_layer_events::EVENT_SCENE, scene, 0, nullptr);
    return goOn;
}

// The common life of a scene object, which the caller owns as a local. The current-scene pointer
// is set only around DoModal and cleared before Destroy, so pGetCurrentScene never gives a
// destroyed scene. The history pointer handed over points into the ring itself, so a SetHistory
// during the run rewrites that very entry.
template <class TScene>
void COnlineMainManager::RunSceneClass(TScene& scene)
{
    scene.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    m_pCurrentScene = &scene;
    scene.DoModal();
    m_pCurrentScene = nullptr;
    scene.Destroy();
}

void COnlineMainManager::RunSceneUser()
{
    _SOnlineHistory* entry = pGetCurrentHistory();
    const SceNpId shown{entry->uiGetNpId()};
    // The own id is written into the ring entry, not just passed to the view, so a later return to
    // this entry shows the same player.
    if (!bIsValidNpId(shown)) {
        entry->SetNpId(uiOwnId());
    }
    COnlineSceneUserView view;
    view.Initialize(this, entry, pGetAllocator());
    m_pCurrentScene = &view;
    view.DoModal();
    m_pCurrentScene = nullptr;
    // Read between the run and Destroy; RunSceneClass would already have destroyed the view by the
    // time it returned.
    const bool drawPending = view.GetOnlineSceneUserFlag(ONLINE_SCENE_USER_FLAG_GET_CARD) != 0;
    view.Destroy();
    if (!drawPending) {
        return;
    }
    const SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    const int32_t anniversary = user.nGet<SNetUserData::kAnniversary>();
    char line[96];
    std::snprintf(line, sizeof(line), "online home: card draw pending, wins %d, anniversary %d",
                  static_cast<int>(user.nGet<SNetRecordCardData::kWin>()), static_cast<int>(anniversary));
    g_ErrLogFile.Write(line);
    // The later test wins: with an anniversary of 1 and a campaign running, the kind goes from
    // DRAW to CAMPAIGN.
    m_eGetCardType = anniversary != 0 ? GET_CARD_TYPE_DRAW : GET_CARD_TYPE_NORMAL;
    if (g_GameData.pGetNetUser()->isCampaign()) {
        m_eGetCardType = GET_CARD_TYPE_CAMPAIGN;
    }
    m_nFromHome = 1;
    const _SOnlineHistory getCard = _SOnlineHistory::Make(ONLINE_SCENE_GET_CARD);
    // Replaces the home entry instead of stacking on it. RunSceneGetCard puts a new home entry in
    // the same slot afterwards, so the ring does not grow with each draw.
    SetHistory(&getCard);
}

void COnlineMainManager::RunSceneDeckEdit()
{
    SetButton(static_cast<E_FIRST_BUTTON>(kDeckEditButton), static_cast<E_SECOND_BUTTON>(kDeckEditButton),
              E_THIRD_BUTTON_NONE);
    COnlineSceneDeckEdit view;
    // The origin is told only from the entry stored before the current one.
    if (m_nHistoryIndex > 0) {
        // The index test above keeps this from reading slot -1. With index 5, slot 4 decides; a
        // scene other than these two leaves the view's status as it was constructed.
        const EONLINE_SCENE before = m_aHistory[m_nHistoryIndex - 1].eGetScene();
        if (before == ONLINE_SCENE_USER) {
            view.SetBeforeDeckEditStatus(BEFORE_DECKEDIT_USER);
        } else if (before == ONLINE_SCENE_MATCH_MENU) {
            view.SetBeforeDeckEditStatus(BEFORE_DECKEDIT_MATCH_MENU);
        }
    }
    RunSceneClass(view);
}

void COnlineMainManager::RunSceneCompose()
{
    const SceNpId own{uiOwnId()};
    // The deck request is not sent when the card request fails. That early return leaves the
    // compose entry current, which does no harm to the ring because the pending error ends the
    // mode in the next pass.
    if (!bRequestGetUserCard(own, 1) || !bRequestGetUserDeckforEdit(0, 1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return;
    }
    COnlineSceneComposeView view;
    RunSceneClass(view);
    BackHistory(1);
}

void COnlineMainManager::RunSceneCollection()
{
    // Filled in ascending order of kind, with a kind listed when bMeikanCard says so or the server
    // data marks it as obtained. The loop stops at the table's count or at kCardKinds, whichever
    // is smaller, so count cannot pass the array. The array lives until the view has finished.
    ENetCard kinds[kCardKinds];
    int32_t count = 0;
    const CNetCardElement* cards = cGetNetCardElement();
    const int32_t known = cards->nGetCount();
    for (int32_t k = 0; k < known && k < kCardKinds; ++k) {
        const CNetCard* card = cards->pcGetNetCard(static_cast<ENetCard>(k));
        if (card != nullptr && (card->bMeikanCard() || g_NetSrvData.bCardGet(k) != 0)) {
            kinds[count++] = static_cast<ENetCard>(k);
        }
    }
    COnlineSceneCollectionView view;
    view.SetCard(kinds, count);
    RunSceneClass(view);
}

// Serves the screen right after a battle and the same screen opened from the battle history. When
// the parameters cannot be built, the screen still runs once and the error ends the mode in the
// next pass.
void COnlineMainManager::RunSceneAfterBattle(bool fromHistory)
{
    _SOnlineAfterBattleDlgParam param{};
    const bool built = fromHistory ? bMakeAfterBattleParamInHistory(param) : bMakeAfterBattleParam(param);
    if (!built) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
    }
    COnlineAfterBattleView view;
    view.SetParam(param);
    view.SetFromHistory(fromHistory ? 1 : 0);
    // The manager's own result tells below how the screen was left. A nonzero value remaining from
    // before would be taken for a decide, and the history would not step back.
    m_nResult = 0;
    RunSceneClass(view);
    if (fromHistory) {
        // Left with its decide the screen has moved on itself.
        if (m_nResult == 0) {
            BackHistory(1);
        }
        return;
    }
    // After a battle, the result screen, the brave change and the card acquisition replace one
    // another in one ring slot, so none of them can be reached again by going back.
    const _SOnlineHistory brave = _SOnlineHistory::Make(ONLINE_SCENE_CHANGE_BRAVE);
    SetHistory(&brave);
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (work == nullptr) {
        m_eGetCardType = GET_CARD_TYPE_NORMAL;
        return;
    }
    const CNetEndUserMatchResult& result = work->rGetEndUserMatchResult();
    // Here too a campaign overrides the draw flag. The kind is a member because it is used two
    // scenes later, in RunSceneGetCard.
    m_eGetCardType = result.GetData().byCardDraw != 0 ? GET_CARD_TYPE_DRAW : GET_CARD_TYPE_NORMAL;
    if (result.IsCampaign()) {
        m_eGetCardType = GET_CARD_TYPE_CAMPAIGN;
    }
}

void COnlineMainManager::RunSceneGetCard()
{
    COnlineGetCardView view;
    view.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    // Here a draw keeps its kind: NORMAL (1) becomes CAMPAIGN (4) during a campaign, while DRAW
    // (2) stays 2. The result is stored, so it survives the detour through the card deletion.
    if (m_eGetCardType != GET_CARD_TYPE_DRAW && net_util::isCampaign()) {
        m_eGetCardType = GET_CARD_TYPE_CAMPAIGN;
    }
    view.SetGetCardType(m_eGetCardType);
    view.SetEntryContext(m_nFromHome != 0 ? 1 : 0);
    m_pCurrentScene = &view;
    view.DoModal();
    m_pCurrentScene = nullptr;
    // isToDeleteCard is asked after this call, so the view has to keep that answer through its
    // Destroy.
    view.Destroy();
    // Left to make room: the choice of a card to discard, which comes back here or gives the draw up.
    if (view.isToDeleteCard()) {
        const _SOnlineHistory discard = _SOnlineHistory::Make(ONLINE_SCENE_DELETE_CARD);
        SetHistory(&discard);
        return;
    }
    // For a draw from home only the server data is written. The home entry is set first, but if
    // the write fails the next pass ends the mode before home is shown.
    if (m_nFromHome != 0) {
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
        SetHistory(&home);
        OpenConnectAnime();
        if (!bWriteSrvData(1)) {
            SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        }
        CloseConnectAnime();
        return;
    }
    AfterBattleContinuation(1);
}

void COnlineMainManager::AfterBattleContinuation(int32_t writeKind)
{
    const _SOnlineHistory menu = _SOnlineHistory::Make(ONLINE_SCENE_MATCH_MENU);
    // With GET_CARD in slot 3, slot 3 becomes the home scene and slot 4 the match menu, so going
    // back from the menu leads home and not into the acquisition again.
    SetNextHistoryViaSceneUser(&menu);
    OpenConnectAnime();
    if (!bWriteSrvData(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
    }
    if (m_nSkipScoreUpdate == 0) {
        const SceNpId own{uiOwnId()};
        // Both records are fetched again first, because bWriteScore below is given the user data
        // and the detail data they load.
        net_util::sql_storage_get_user_data();
        net_util::sql_storage_get_user_detail_data(own);
        CNetWorkData* work = g_QuorNet.pGetWorkData();
        // A failed score write only shows a message and sets no online error, so the mode goes on
        // to the match menu. Without work data there is neither a write nor a message.
        if (work != nullptr &&
            !bWriteScore(&g_GameData.pGetNetUser()->GetData(), &work->rGetUserDetailData().GetData(), writeKind)) {
            CMesWin* window = pGetMesWin();
            window->Open(CMesWin::kPriorityFront, nullptr);
            window->Narration(CreateMessage(CMsgArgs(kMesScoreFailed)), nullptr, 1, 0, 0);
            window->Close();
        }
        // Done after the score write, so that rankings held from before it are dropped.
        CCafeNet::ResetRankingCache();
        COnlineManager* manager = COnlineManager::GetInstance();
        if (COnlineRanking* ranking = manager != nullptr ? manager->pGetRanking() : nullptr) {
            ranking->SetState(0);
            ranking->DiscardRanking();
        }
        SceNpId mine;
        if (manager != nullptr && bGetMyNpId(mine)) {
            // Retries once per rendered frame until the own score is read; a nonzero answer from
            // DefaultRenderScene is the other way out.
            while (!manager->bReadScoreByPlayer(mine)) {
                if (DefaultRenderScene() != 0) {
                    break;
                }
            }
        }
    }
    // The skip holds for one continuation only; the next battle's score is written again unless
    // the flag is set anew.
    m_nSkipScoreUpdate = 0;
    CloseConnectAnime();
}

void COnlineMainManager::RunSceneDeleteCard()
{
    Narration(CreateMessage(CMsgArgs(kMesDeleteCard)), nullptr, 1, 0);
    // True also comes back when the removal request failed. The error is then pending, and the
    // next pass ends the mode instead of opening the acquisition.
    if (bShowNetUserDeleteCard()) {
        const _SOnlineHistory getCard = _SOnlineHistory::Make(ONLINE_SCENE_GET_CARD);
        SetHistory(&getCard);
        return;
    }
    // Reached when the player gives the new card up, and also when the list of cards could not be
    // built.
    if (!bRequestDeleteActMatchFlag(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
    }
    if (m_nFromHome != 0) {
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
        SetHistory(&home);
        return;
    }
    // Kind 0 marks a battle whose card was not taken, against 1 from RunSceneGetCard; it is used
    // only in the score write.
    AfterBattleContinuation(0);
}

void COnlineMainManager::RunSceneAnnounce()
{
    COnlineSceneAnnounceView view;
    view.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    m_pCurrentScene = &view;
    view.DoModal();
    m_pCurrentScene = nullptr;
    const bool refused = view.GetOnlineSceneAnnounceFlag(ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED) != 0;
    view.Destroy();
    // A refusal clears this entry and returns to the one before it. Otherwise home takes over the
    // slot, so going back cannot reopen the announcement.
    if (refused) {
        BackHistory(1);
        return;
    }
    const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
    SetHistory(&home);
}
