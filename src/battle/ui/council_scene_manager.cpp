// The war council's flow: bDoCouncil over the battle's start record, the scene's modal run with the
// tutorial pages, its opening and closing, the pad handlers, decide and quit, the officer views'
// filling and pad navigation, the side lists, and the end reported to an observer.
#include "battle/ui/council_scene_manager.h"

#include <cstdio>
#include <initializer_list>
#include <new>
#include <utility>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_tutorial.h"
#include "battle/scene/btl_view_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_mini_map.h"
#include "battle/ui/btl_prebattle.h"
#include "battle/ui/council_person_view.h"
#include "battle/ui/side_unit_list.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "online/core/match_requests.h"
#include "online/core/mimic_battle_requests.h"
#include "params/param_butai.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace council_scene_manager_cpp {

constexpr CREGION kRegion{0, 0, 1184, 400};
constexpr uint32_t kPriority = 0x20000;
constexpr uint32_t kDialogId = 1024;
constexpr int32_t kCaption = 45;
constexpr int32_t kHelp = 110;
constexpr int32_t kBgm = 22;
constexpr int32_t kBgmFadeMs = 2000;
constexpr int32_t kMsgQuitMimic = 6611;
constexpr int32_t kMsgQuit = 6913;
// The campaign battle's retreat: the question, and the campaign's result word on yes.
constexpr uint32_t kMsgRetreat = 30049;
constexpr int32_t kCampaignRetreated = 3;
// The campaign mission window over the council.
constexpr uint32_t kMissionWindowId = 4096;
constexpr uint32_t kMissionWindowPriority = 0x58000;
// The field preview: its key guide, and the darkening given back after it.
constexpr uint32_t kMsgPreview = 7124;
constexpr uint32_t kPreviewLightMs = 500;
constexpr int32_t kDarkLevel = 178;
constexpr uint32_t kDarkMs = 1000;
// The "no plan" value. The constructor puts it in each candidate slot, and Open() hands it to
// ePresetHisaku() in a match against another player.
constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
// The defending player's decided council fades to black before his deployment.
constexpr int32_t kFadeLevel = 255;
constexpr uint32_t kFadeMs = 300;
// Upper bound on the frames Close() renders for the fade. The loop stops earlier once the level
// reaches 255, and this bound ends it even if the level never gets there.
constexpr int32_t kFadeFrames = 62;
constexpr uint32_t kFadeLayer = 2;
constexpr uint32_t kFadePriority = 0x10000FFE;

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(0)); }

void ShowKeyGuide(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(text);
    }
}

// File-wide, so the observer and its context outlive a single council and apply to later ones
// until replaced. The context is handed back as it was given and has to stay valid as long as the
// observer is set.
CCouncilSceneManager::PFN_END s_pfnEnd = nullptr;
int32_t s_nDecideAtOnce = 0;
void* s_pEndContext = nullptr;

// A unit of the side still in the battle.
bool bInBattle(const CUnitFormation* unit) { return unit != nullptr && !unit->isOutOfPlay(); }

// The focus list of battle side 0 or 1, null for another side or without the unit manager.
CFocusableObjList* pcSideList(int32_t side)
{
    // eGetLeftSide() can be -1 when there is no battle, so the range check comes before the
    // lookup. The callers pass the null on to side_unit_list.
    return g_pUnitManager != nullptr && (side == 0 || side == 1) ? g_pUnitManager->pcGetListSides(side) : nullptr;
}

}  // namespace council_scene_manager_cpp

using namespace council_scene_manager_cpp;

// ======== the entry ========

bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* history, ovra::IMemoryAllocator* heap)
{
    // Any value other than 1 becomes 0, so side can index aeHisaku directly.
    const int32_t side = CBtlSceneManager::eGetPlayerSide() == 1 ? 1 : 0;
    CCouncilSceneManager scene;
    SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(heap);
    scene.Initialize(dialog);
    scene.SetBtlParam(&param);
    scene.SetEntryHistory(history);
    scene.SetChosenHisaku(param.aeHisaku[side]);
    const bool pvp = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnlinePvP(0);
    if (!pvp) {
        scene.m_eHelpId = static_cast<EHelpId>(kHelp);
    }
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgm), true, kBgmFadeMs);
    const int32_t result = scene.DoModal();
    // Reported before the exchange check below, so the observer also hears of a council whose
    // exchange failed. It receives the dialog's own result, which can be 1 while bDoCouncil()
    // returns false.
    CCouncilSceneManager::NotifyEnd(side, scene.eGetHisaku(), result);
    // The unsigned cast lets one comparison test a range: a negative state such as -1 turns into
    // 4294967295 and is not below the limit, so only states from 0 up to the limit count as
    // failures.
    if (pvp && static_cast<uint32_t>(scene.nGetExchangeState()) < CCouncilSceneManager::kExchangeFailureBelow) {
        return false;
    }
    if (result == 1) {
        // The plan goes back into the start record only on a decide. After a cancel the record
        // keeps the plan it came in with.
        param.aeHisaku[side] = scene.eGetHisaku();
        if (pvp) {
            council::bWriteEnemyPlan(param, side, static_cast<int32_t>(scene.eGetEnemyHisaku()));
            if (CMesWin* window = pGetMesWin(); window != nullptr && window->isOpen()) {
                window->Close();
            }
        }
    }
    return result == 1;
}

SQuorDialogParam CCouncilSceneManager::DialogParam(ovra::IMemoryAllocator* allocator)
{
    SQuorDialogParam dialog;
    dialog.pAllocator = allocator;
    dialog.uiWindowId = 0;
    dialog.uiPriority = kPriority;
    dialog.rgRequest = rgGetCouncilSceneManagerRegion();
    dialog.uiDialogId = kDialogId;
    dialog.eCaption = static_cast<E_DLGCAPTION>(kCaption);
    dialog.rgBase = CREGION(0, 0, 1024, 576);
    return dialog;
}

bool CCouncilSceneManager::bRequestOnlineHisakuData() { return bRequestGetUserSecretPlan(1); }

void CCouncilSceneManager::SetEndObserver(PFN_END observer, void* context)
{
    // Replaces the previous observer; there is one slot, not a list. Passing null switches the
    // report off.
    s_pfnEnd = observer;
    s_pEndContext = context;
}

void CCouncilSceneManager::NotifyEnd(int32_t side, int32_t plan, int32_t result)
{
    if (s_pfnEnd != nullptr) {
        s_pfnEnd(s_pEndContext, side, plan, result);
    }
}

void CCouncilSceneManager::SetDecideAtOnce(int32_t on) { s_nDecideAtOnce = on != 0 ? 1 : 0; }

int32_t CCouncilSceneManager::isDecideAtOnce() { return s_nDecideAtOnce; }

// ======== the scene ========

CCouncilSceneManager::CCouncilSceneManager()
{
    for (EHisaku& plan : m_aeCandidate) {
        plan = kNoPlan;
    }
}

CCouncilSceneManager::~CCouncilSceneManager()
{
    // Covers a scene destroyed while still open. Close() clears m_bOpened, so after a normal
    // DoModal() this is skipped and nothing is torn down twice.
    if (m_bOpened) {
        Close();
    }
    CView::Destroy();
}

const CREGION& CCouncilSceneManager::rgGetCouncilSceneManagerRegion()
{
    static const CREGION kCouncilRegion = kRegion;
    return kCouncilRegion;
}

// The side drawn on the left: online it is the player's own side; offline it is side 0 when the
// user army is negative, otherwise the player's side. Without a battle the result is -1, so
// callers must check it before using it as an index.
int32_t CCouncilSceneManager::eGetLeftSide()
{
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    if (battle == nullptr) {
        return -1;
    }
    const int32_t side = CBtlSceneManager::eGetPlayerSide();
    if (battle->isOnline(0)) {
        return side;
    }
    return battle->nGetUserArmy(0) < 0 ? 0 : side;
}

// The result is 0 or 1 in every case, even when the left side is -1 (then it is 0), so it can be
// used as an index without a range check.
int32_t CCouncilSceneManager::eGetRightSide() { return eGetLeftSide() == 0 ? 1 : 0; }

// The order of the tests matters: online wins over campaign, and campaign over the player's side.
// For example, an offline battle outside the campaign with the player on side 1 gives 7156 when a
// plan can be selected and 7186 when it cannot.
uint32_t CCouncilSceneManager::uiOpeningKeyGuide() const
{
    const bool selectable = bSelectableHisaku();
    if (isOnlineBattle()) {
        return g_pBtlSceneManager->nGetTutorial() != 0 && !isPvP() ? 7258u : 7200u;
    }
    if (isCampaignBattle()) {
        return selectable ? 7232u : 7233u;
    }
    if (nPlayerSide() == 1) {
        return selectable ? 7156u : 7186u;
    }
    return selectable ? 7155u : 7185u;
}

// Runs the whole council: opens the scene, shows any tutorial pages, then either decides at once
// or enters the event loop, and closes again. The caller gets the dialog's result, where 1 means
// decided.
int32_t CCouncilSceneManager::DoModal()
{
    Open();
    // Open() has already focused the first officer. That focus is set aside while the pages run
    // and put back before the event loop starts.
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    CBtlSceneManager* battle = g_pBtlSceneManager;
    CGame* game = pGetGame();
    if (battle != nullptr && game != nullptr) {
        CBtlTutorial tutorial;
        COneNarrationViewManager* bar = pGetOneNarrationViewManager();
        // The pages run without the narration bar and with the decide and cancel buttons not pushable.
        const auto pages = [this, bar](auto&& run) {
            SetFrameButtonsPushable(0);
            run();
            SetFrameButtonsPushable(1);
        };
        if (isTutorialOffline()) {
            if (bar != nullptr) {
                bar->bRemoveFromManager();
            }
            // Has to be read after Open(), which resets m_nCommentary to 0. EnterDecideButton()
            // later writes the value back to the game's flag.
            m_nCommentary = game->IsSentouKaisetsuFlag();
            battle->DecideTutorialPerson(0);
            if (m_nCommentary != 0) {
                battle->SetTutorialPage(1);
                tutorial.Create(battle->isOnline(0) ? 1 : 0);
                pages([&tutorial] { tutorial.DoTutorial(); });
            }
            if (bar != nullptr) {
                bar->bAddToManager(COneNarrationViewManager::kDefaultPriority, 0);
            }
        } else if (battle->nGetForeignTribe() != 0 && g_GameData.IsSenryakuKaisetsu2(0) == 0) {
            if (bar != nullptr) {
                bar->bRemoveFromManager();
            }
            tutorial.Create(0);
            pages([&tutorial] { tutorial.DoTutorialForeignerBattle(); });
            // Set once the pages have run. The branch tests this flag, so the pages do not come
            // again while it stays set.
            g_GameData.SetSenryakuKaisetsu2(0, 1);
            if (bar != nullptr) {
                bar->bAddToManager(COneNarrationViewManager::kDefaultPriority, 0);
            }
        }
    }
    g_WindowSystem.SetFocusView(focus, 0);
    input_script::ReachPoint(input_script::kPointCouncil);
    if (s_nDecideAtOnce != 0) {
        EnterDecideButton();
        // Against another player the decide only sends the plan: the council waits for the other's.
        if (isPvP() && nGetResult() != 1 && m_nExchangeState == kExchangeNoFailure) {
            g_InpEvent.dwInpEvent(1);
        }
    } else {
        g_InpEvent.dwInpEvent(1);
    }
    Close();
    return nGetResult();
}

void CCouncilSceneManager::SetFrameButtonsPushable(int32_t pushable)
{
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetPushable(pushable);
    }
    if (CQuorNarButton* cancel = pcGetCancel()) {
        cancel->SetPushable(pushable);
    }
}

// Builds the parts first, then fills and shows them. The officer views are filled through
// SetVisible(1) and UpdateAll(), which both reach UpdatePerson(), so the parts must exist by then.
void CCouncilSceneManager::Open()
{
    m_nBusy = 0;
    m_dwButtonFlags &= ~kDecide;
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    // The cancel button is added only for the offline tutorial and the online battle against the
    // CPU; other battles keep whatever flags were set before.
    if (isTutorialOffline() || (battle != nullptr && battle->isOnlineCPU(0))) {
        m_dwButtonFlags |= kCancel;
    }
    CreateBase();
    CreateParamView();
    CreateSprite();
    CreateFontSprite();
    CreateKeyGuide();
    CreateCountdown();
    CreateButton();
    CreateMiniMap();
    CreatePersonView();
    CalcHisaku();
    CQuorDialog::Open();
    // SetVisible() touches the officer views only while this is set, so it must precede the
    // SetVisible(1) below.
    m_bOpened = true;
    m_eHisaku = ePresetHisaku(isPvP() ? kNoPlan : m_eHisaku);
    if (CMouseCursorManager* cursor = pGetMouseCursorManager()) {
        cursor->ReleaseMouseCursor();
    }
    m_nBalloon = 0;
    m_nDecided = 0;
    m_nCommentary = 0;
    m_nTimerDisplay = 0;
    UpdateHisaku();
    if (isPvP()) {
        Open_Online();
    }
    SetVisible(1);
    UpdateAll();
    UpdateTimer();
    ShowKeyGuide(CreateMessage(CMsgArgs(uiOpeningKeyGuide())));
    // Works only after SetVisible(1), because UpdatePerson() is what enables a view that received
    // a unit. With no unit on the left the view stays disabled and the focus is left alone.
    if (m_apLeft[0] != nullptr && m_apLeft[0]->isEnable()) {
        g_WindowSystem.SetFocusView(m_apLeft[0], 0);
    }
}

void CCouncilSceneManager::Close()
{
    // Makes a second call harmless, as when the destructor runs after DoModal() has already closed
    // the scene.
    if (!m_bOpened) {
        return;
    }
    m_bOpened = false;
    // The fade needs all four conditions: not online, not a campaign, the player on side 1, and a
    // decided council. It runs before anything is deleted, since the frames rendered here still
    // draw the scene.
    if (!isOnlineBattle() && !isCampaignBattle() && nPlayerSide() == 1 && nGetResult() == 1) {
        if (CQuorScreenEffect* fade = pActiveFog(kFadeLayer)) {
            fade->bBeginEffect(kFadePriority, kFadeLevel, static_cast<EFFECT_TYPE>(0), 1, kFadeMs, 0);
            for (int32_t frame = 0; frame < kFadeFrames && fade->nGetLevel() < kFadeLevel; ++frame) {
                DefaultRenderScene();
            }
        }
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
    CQuorDialog::Close();
    ShowKeyGuide("");
    if (isPvP()) {
        for (const uint32_t timer : {kTimerDecide, kTimerExchange, kTimerReceive, kTimerRetry}) {
            g_WindowSystem.KillTimer(this, timer);
        }
    }
    DeletePersonView();
    DeleteMiniMap();
    DeleteButton();
    DeleteKeyGuide();
    DeleteFontSprite();
    DeleteCountdown();
    DeleteSprite();
    DeleteParamView();
    AllDeletePadNode();
}

// Ends the effects and the field preview, then either sends the plan to the other player or
// completes the dialog. m_nDecided blocks a repeat after the decide, m_nDeciding a repeat from
// within the frame rendered here.
void CCouncilSceneManager::EnterDecideButton()
{
    if (m_nDecided != 0 || m_nDeciding != 0) {
        return;
    }
    if (g_pBtlSceneManager != nullptr) {
        for (uint32_t layer = 0; layer < 4; ++layer) {
            if (CQuorScreenEffect* effect = pActiveFog(layer); effect != nullptr && effect->isActive()) {
                effect->bEndEffect(0, 0, 1);
            }
        }
        g_pBtlSceneManager->LeaveBtlMap();
        g_pBtlSceneManager->UpdateBattleField();
        // A decide pressed during the frame rendered here is the same decide.
        m_nDeciding = 1;
        DefaultRenderScene();
        m_nDeciding = 0;
        if (isTutorialOffline()) {
            g_pBtlSceneManager->SetTutorialPage(m_nCommentary != 0 ? 1 : 0);
            if (CGame* game = pGetGame()) {
                game->SetSentouKaisetsuFlag(m_nCommentary);
            }
        }
        // Returns without reaching the base class's decide, so the dialog is not finished at this
        // point. DoModal() relies on this difference when it checks the result after deciding at
        // once.
        if (isPvP()) {
            EnterDecideBtn_OnlinePVP();
            return;
        }
    }
    // The plan is kept as the player's last used plan; whether that worked does not matter here.
    _SNetStartUserMatch request;
    request.byHisaku = static_cast<uint8_t>(m_eHisaku);
    bRequestStartUserMatch(request, 1);
    CQuorDialog::EnterDecideButton();
}

void CCouncilSceneManager::EnterCancelButton()
{
    const bool mimic = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnlineMimic(0);
    // Answering no leaves the council as it was; the dialog is cancelled and the music changed
    // only after a yes.
    if (!bYesNoNarration(CreateMessage(CMsgArgs(static_cast<uint32_t>(mimic ? kMsgQuitMimic : kMsgQuit))), nullptr)) {
        return;
    }
    CQuorDialog::EnterCancelButton();
    sndmgrChangeBGM(static_cast<eBGM_ID>(-1), true, kBgmFadeMs);
}

void CCouncilSceneManager::UpdateAll()
{
    CQuorDialog::UpdateAll();
    UpdateParamView();
    UpdateFontSprite();
    UpdatePerson();
}

void CCouncilSceneManager::SetVisible(int32_t visible)
{
    if (m_bOpened) {
        // Must come before the loop: UpdatePerson() shows and enables each view that has a unit,
        // whatever visible is. When hiding, the loop then switches all of them off again; when
        // showing, the result of UpdatePerson() stands.
        UpdatePerson();
        for (int32_t left = 0; left < 2; ++left) {
            for (CCouncilPersonView* view : left != 0 ? m_apLeft : m_apRight) {
                if (view != nullptr && visible == 0) {
                    view->SetVisible(0);
                    view->SetEnable(0);
                }
            }
        }
    }
    if (m_pMiniMap != nullptr) {
        m_pMiniMap->rGetSprite().SetVisible(visible);
    }
    for (CFontSprite* text : {m_pLocation, m_apStrategistName[0], m_apStrategistName[1]}) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
    for (CImageSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    if (m_pStrategistPlate != nullptr) {
        m_pStrategistPlate->SetVisible(visible);
    }
    // Hidden for either value of visible; showing the scene does not bring the countdown back by
    // itself.
    SetVisibleCountdown(0);
    for (CParamView2* row : m_apParam) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    SetVisibleKeyGuide(visible);
    for (CMarkerView* plate : m_apSkillPlate) {
        if (plate != nullptr) {
            plate->SetVisible(visible);
        }
    }
    for (CStrategistView* view : m_apStrategist) {
        if (view != nullptr) {
            view->SetVisible(visible);
            // A side without a strategist still shows its empty picture, but the view is disabled
            // so that it cannot be used like an officer.
            view->SetEnable(visible != 0 && view->pcGetStrategist() != nullptr ? 1 : 0);
        }
    }
    CQuorDialog::SetVisible(visible);
}

void CCouncilSceneManager::EventHandle(SEventRecord& record)
{
    // While the scene is busy, events are dropped, not queued for later.
    if (m_nBusy != 0) {
        return;
    }
    CQuorDialog::EventHandle(record);
}

bool CCouncilSceneManager::bAddToManager()
{
    const bool added = CQuorDialog::bAddToManager();
    for (CImageSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : {m_pLocation, m_apStrategistName[0], m_apStrategistName[1], m_pSeconds}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    if (m_pCountdownFrame != nullptr) {
        m_pCountdownFrame->bAddToManager();
    }
    if (m_pStrategistPlate != nullptr) {
        m_pStrategistPlate->bAddToManager();
    }
    for (CKeyGuideHelper* guide : m_apKeyGuide) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    for (CMarkerView* plate : m_apSkillPlate) {
        // The plates join the manager only offline. bRemoveFromManager() uses the same test, and
        // the two must stay alike so that each plate added is also removed.
        if (plate != nullptr && !isOnlineBattle()) {
            plate->bAddToManager();
        }
    }
    for (CImageSprite* ring : m_apRing) {
        if (ring != nullptr) {
            ring->bAddToManager();
        }
    }
    return added;
}

bool CCouncilSceneManager::bRemoveFromManager()
{
    for (CMarkerView* plate : m_apSkillPlate) {
        if (plate != nullptr && !isOnlineBattle()) {
            plate->bRemoveFromManager();
        }
    }
    for (CKeyGuideHelper* guide : m_apKeyGuide) {
        if (guide != nullptr) {
            guide->bRemoveFromManager();
        }
    }
    if (m_pStrategistPlate != nullptr) {
        m_pStrategistPlate->bRemoveFromManager();
    }
    for (CImageSprite* ring : m_apRing) {
        if (ring != nullptr) {
            ring->bRemoveFromManager();
        }
    }
    if (m_pCountdownFrame != nullptr) {
        m_pCountdownFrame->bRemoveFromManager();
    }
    for (CFontSprite* text : {m_pSeconds, m_pLocation, m_apStrategistName[1], m_apStrategistName[0]}) {
        if (text != nullptr) {
            text->bRemoveFromManager();
        }
    }
    for (CImageSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CQuorDialog::bRemoveFromManager();
}

void CCouncilSceneManager::Update(float seconds)
{
    UpdateTimer();
    CQuorDialog::Update(seconds);
}

// ======== the pad ========

int32_t CCouncilSceneManager::on_ru_up(EVENT_DATA* /*event*/)
{
    PlaySE(1);
    EnterDecideButton();
    return 0;
}

// In a campaign this asks whether to retreat. A yes stores result 3 in the campaign data and
// raises the cancel flag of the input loop, leaving the focus empty; a no gives the focus back.
// Both answers, and battles outside a campaign, continue to the base handler.
int32_t CCouncilSceneManager::on_rd_up(EVENT_DATA* event)
{
    if (isCampaignBattle()) {
        PlaySE(3);
        CView* focus = g_WindowSystem.SetFocusView(nullptr, 0);
        if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgRetreat)), nullptr)) {
            if (CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0)) {
                data->SetBattleResult(kCampaignRetreated);
            }
            CInpEvent::s_bCancel = 1;
        } else {
            g_WindowSystem.SetFocusView(focus, 0);
        }
    }
    return CQuorDialog::on_rd_up(event);
}

int32_t CCouncilSceneManager::on_rr_up(EVENT_DATA* /*event*/)
{
    // Without campaign data there is no stage to show, so the handler leaves before the sound is
    // played.
    const CCampaignData* data = isCampaignBattle() ? CCampaignDataManager::pcGetCampaignData(0) : nullptr;
    if (data == nullptr) {
        return 0;
    }
    PlaySE(1);
    SCampaignMissionInfoWinParam param{};
    param.pAllocator = pAlloc();
    param.uiId = kMissionWindowId;
    param.uiPriority = kMissionWindowPriority;
    param.eStage = data->eGetStage();
    CCampaignMissionInfoWin window;
    window.Initialize(param);
    window.DoModal();
    return 0;
}

int32_t CCouncilSceneManager::on_r2_up(EVENT_DATA* /*event*/)
{
    if (!isOnlineBattle() && g_pBtlSceneManager != nullptr) {
        PlaySE(1);
        EnterBtlMap();
    }
    return 0;
}

void CCouncilSceneManager::SetFieldView(int32_t on)
{
    if (CBtlViewManager* view = g_pBtlViewManager) {
        view->SetEnable(on);
    }
}

// Hands the screen to the battlefield and runs its frames in a loop of its own until the player
// leaves the map view. The council stays open but hidden, and everything changed on the way in
// (focus, visibility, field view, darkening, modal view, key guide) is restored on the way out.
void CCouncilSceneManager::EnterBtlMap()
{
    CBtlSceneManager* battle = g_pBtlSceneManager;
    if (battle == nullptr) {
        return;
    }
    CView* focus = g_WindowSystem.SetFocusView(nullptr, 0);
    SetVisible(0);
    SetFieldView(0);
    if (CQuorScreenEffect* fog = pcGetFog()) {
        fog->bEndEffect(kPreviewLightMs, 0, 0);
    }
    battle->EnterBtlMap();
    g_WindowSystem.SetModalView(battle);
    DefaultRenderScene();
    battle->ResetBaseTime();
    battle->SetCouncilPreview(1);
    g_WindowSystem.SetFocusView(battle, 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The text is copied because the bar's key guide is replaced on the next lines. The buffer
    // holds 127 characters and the terminator; a longer text comes back cut.
    char kept[128] = {};
    if (bar != nullptr) {
        std::snprintf(kept, sizeof(kept), "%s", bar->pszGetKeyGuide());
        bar->SetKeyGuide(CreateMessage(CMsgArgs(kMsgPreview)));
    }
    // The field's own frames until the player leaves its battle-map view.
    while (battle->rGetMiniMapWindow().isBtlMap() != 0) {
        battle->bUpdate(1);
        // A nonzero return ends the preview early, but only the loop: the restoring steps below
        // still run.
        if (DefaultRenderScene() != 0) {
            break;
        }
    }
    if (bar != nullptr) {
        bar->SetKeyGuide(kept);
    }
    battle->SetCouncilPreview(0);
    battle->LeaveBtlMap();
    battle->SetCameraStartingPos();
    battle->UpdateBattleField();
    SetFieldView(1);
    // Also refills and re-enables the officer views through UpdatePerson(). SetVisible(0) had
    // disabled them, so this has to happen before the saved focus is given back at the end.
    SetVisible(1);
    if (m_pMiniMap != nullptr) {
        m_pMiniMap->Update();
    }
    g_WindowSystem.SetModalView(this);
    if (CQuorScreenEffect* fog = pcGetFog()) {
        // The darkening goes one priority below the scene's own, for example 0x1FFFF for the
        // 0x20000 set in DialogParam().
        fog->bBeginEffect(rGetParam().uiPriority - 1, kDarkLevel, EFFECT_TYPE_BLACK, 1, kDarkMs, 0);
    }
    g_WindowSystem.SetFocusView(focus, 0);
}

int32_t CCouncilSceneManager::on_rl_up(EVENT_DATA* /*event*/)
{
    if (bSelectableHisaku()) {
        PlaySE(1);
        SelectHisaku();
    }
    return 0;
}

int32_t CCouncilSceneManager::on_st_up(EVENT_DATA* /*event*/)
{
    // The switch is kept in the scene and copied to each officer and strategist view, so they all
    // agree on it. The balloon on screen is toggled separately, by its own visibility, and so need
    // not match m_nBalloon.
    m_nBalloon = m_nBalloon != 0 ? 0 : 1;
    for (int32_t left = 0; left < 2; ++left) {
        for (CCouncilPersonView* view : left != 0 ? m_apLeft : m_apRight) {
            if (view != nullptr) {
                view->SetBalloon(m_nBalloon);
            }
        }
    }
    for (CStrategistView* view : m_apStrategist) {
        if (view != nullptr) {
            view->SetBalloon(m_nBalloon);
        }
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        if (balloon->isVisible()) {
            balloon->Hide();
        } else {
            balloon->Show();
        }
    }
    PlaySE(2);
    return 0;
}

int32_t CCouncilSceneManager::on_se_up(EVENT_DATA* event)
{
    if (isOnlineBattle()) {
        return 0;
    }
    return CQuorDialog::on_se_up(event);
}

int32_t CCouncilSceneManager::on_l1_up(EVENT_DATA* /*event*/)
{
    if (!isOnlineBattle() && g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetTutorial() == 0) {
        PlaySE(1);
        ShowPerson(1);
    }
    return 0;
}

int32_t CCouncilSceneManager::on_r1_up(EVENT_DATA* /*event*/)
{
    if (!isOnlineBattle() && g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetTutorial() == 0) {
        PlaySE(1);
        ShowPerson(0);
    }
    return 0;
}

// One button with two uses. Offline it swaps the left side between its main army and its
// reinforcements, if it has any; against another player it toggles m_nEnemyName and redraws the
// parameter rows. The side is checked because -1 would index outside m_anShowReinforce.
int32_t CCouncilSceneManager::on_l3_up(EVENT_DATA* /*event*/)
{
    const int32_t side = eGetLeftSide();
    if (!isOnlineBattle() && g_pUnitManager != nullptr && (side == 0 || side == 1) &&
        g_pUnitManager->bIsReinforceSides(side)) {
        m_anShowReinforce[side] = m_anShowReinforce[side] != 0 ? 0 : 1;
        PlaySE(2);
        UpdateKeyGuide();
        UpdatePerson();
    } else if (isPvP()) {
        m_nEnemyName = m_nEnemyName != 0 ? 0 : 1;
        PlaySE(2);
        UpdateParamView();
    }
    return 0;
}

int32_t CCouncilSceneManager::on_r3_up(EVENT_DATA* /*event*/)
{
    // No range check is needed here, unlike for the left side, since eGetRightSide() gives 0 or 1.
    const int32_t side = eGetRightSide();
    if (!isOnlineBattle() && g_pUnitManager != nullptr && g_pUnitManager->bIsReinforceSides(side)) {
        m_anShowReinforce[side] = m_anShowReinforce[side] != 0 ? 0 : 1;
        PlaySE(2);
        UpdateKeyGuide();
        UpdatePerson();
    }
    return 0;
}

// ======== the officer views ========

void CCouncilSceneManager::UpdatePerson()
{
    if (g_pUnitManager == nullptr || g_pBtlSceneManager == nullptr) {
        return;
    }
    const int32_t sides[2] = {eGetLeftSide(), eGetRightSide()};
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t side = sides[k];
        CCouncilPersonView** views = k == 0 ? m_apLeft : m_apRight;
        CFocusableObjList* list = side == 0 || side == 1 ? g_pUnitManager->pcGetListSides(side) : nullptr;
        int32_t filled = 0;
        for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr;
             node != nullptr && filled < kPersonViewNum; node = node->pNext) {
            CUnitFormation* unit = btl_bar::pcAsUnit(node->pObj);
            // A reinforcement army has an odd army number, as the unit manager's bIsReinforceSides counts it.
            const int32_t reinforcement = unit != nullptr && (unit->nGetGunzei() & 1) != 0 ? 1 : 0;
            // A skipped unit uses up no view, so the shown officers stand without gaps. If the
            // first of three units is out of the battle, the second goes to view 0 and the third
            // to view 1.
            if (!bInBattle(unit) || reinforcement != m_anShowReinforce[side]) {
                continue;
            }
            if (CCouncilPersonView* view = views[filled]) {
                view->SetData(unit, k == 0 ? 1 : 0);
                view->SetEnable(1);
                view->SetVisible(1);
            }
            // Counted even if the view is missing, so the next unit goes to the next place and the
            // loop still ends at kPersonViewNum.
            ++filled;
        }
        for (int32_t i = filled; i < kPersonViewNum; ++i) {
            if (CCouncilPersonView* view = views[i]) {
                view->SetData(nullptr, 0);
                view->SetEnable(0);
                view->SetVisible(0);
            }
        }
    }
    // Comes last because the links are built from the enabled state that the loops above have just
    // set.
    SetPadInfo();
}

void CCouncilSceneManager::SetPadInfo()
{
    // The links are built anew on each call, so the old ones must go first or they would pile up
    // and lead to disabled views.
    AllDeletePadNode();
    // The ring of places on each lane: the left columns outer to inner, the two strategists (offline),
    // the right columns inner to outer.
    constexpr int32_t kRing = 8;
    // Places 0 to 2 are the left columns, 3 and 4 the strategists, 5 to 7 the right columns. The
    // numbers in the place lists further down depend on this layout.
    constexpr int32_t kOwnStrategist = 3;
    constexpr int32_t kEnemyStrategist = 4;
    CView* lanes[2][kRing] = {};
    const bool online = isOnlineBattle();
    for (int32_t lane = 0; lane < 2; ++lane) {
        for (int32_t column = 0; column < 3; ++column) {
            // Each side's views are stored as two lanes of three: lane 1, column 2 is view 5,
            // which takes place 2 on the left and place 7 on the right.
            CCouncilPersonView* left = m_apLeft[lane * 3 + column];
            CCouncilPersonView* right = m_apRight[lane * 3 + column];
            lanes[lane][column] = left != nullptr && left->isEnable() ? left : nullptr;
            lanes[lane][5 + column] = right != nullptr && right->isEnable() ? right : nullptr;
        }
        for (int32_t k = 0; k < 2 && !online; ++k) {
            CStrategistView* view = m_apStrategist[k];
            // Each strategist is entered in both lanes, so moving sideways along either one passes
            // through him. Online both places stay null and are stepped over, from 2 straight to
            // 5.
            lanes[lane][3 + k] = view != nullptr && view->pcGetStrategist() != nullptr ? view : nullptr;
        }
    }
    const auto next = [&lanes](int32_t lane, int32_t at, int32_t step) -> CView* {
        for (int32_t i = 1; i < kRing; ++i) {
            // Adding kRing keeps the index positive when stepping left: from place 0 with step -1
            // the first try is -1 % 8 = -1, and -1 + 8 gives 7, the far right. With i ending at 7,
            // a view is never returned as its own neighbour.
            CView* view = lanes[lane][((at + step * i) % kRing + kRing) % kRing];
            if (view != nullptr) {
                return view;
            }
        }
        return nullptr;
    };
    for (int32_t lane = 0; lane < 2; ++lane) {
        for (int32_t at = 0; at < kRing; ++at) {
            CView* view = lanes[lane][at];
            // Strategists are left out because they get their own links below; being in both
            // lanes, they would otherwise be added twice.
            if (view == nullptr || at == kOwnStrategist || at == kEnemyStrategist) {
                continue;
            }
            // With only two lanes, up and down lead to the same view. It is null when the other
            // lane has no officer at this place.
            CView* other = lanes[1 - lane][at];
            AddPadInfo(view, other, other, next(lane, at, -1), next(lane, at, 1), 0, 0, 0, 0, 1);
        }
    }
    // The first occupied of places (lane, ring position) in order.
    const auto firstOf = [&lanes](std::initializer_list<std::pair<int32_t, int32_t>> places) -> CView* {
        for (const auto& [lane, at] : places) {
            if (CView* view = lanes[lane][at]) {
                return view;
            }
        }
        return nullptr;
    };
    // A strategist goes up and down to his side's officers, inner column first, sideways to the other
    // strategist (or, without him, the other side's two inner columns) and to his own side's officers.
    if (CView* own = lanes[0][kOwnStrategist]) {
        // Reading lane 0 is enough, as both lanes hold the same strategist.
        CView* enemy = lanes[0][kEnemyStrategist];
        AddPadInfo(own, firstOf({{0, 2}, {0, 1}, {0, 0}}), firstOf({{1, 2}, {1, 1}, {1, 0}}),
                   firstOf({{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}),
                   enemy != nullptr ? enemy : firstOf({{0, 5}, {1, 5}, {0, 6}, {1, 6}}), 0, 0, 0, 0, 0);
    }
    if (CView* enemy = lanes[0][kEnemyStrategist]) {
        CView* own = lanes[0][kOwnStrategist];
        AddPadInfo(enemy, firstOf({{0, 5}, {0, 6}, {0, 7}}), firstOf({{1, 5}, {1, 6}, {1, 7}}),
                   own != nullptr ? own : firstOf({{0, 2}, {1, 2}, {0, 1}, {1, 1}}),
                   firstOf({{0, 5}, {1, 5}, {0, 6}, {1, 6}, {0, 7}, {1, 7}}), 0, 0, 0, 0, 0);
    }
    CView* focus = g_WindowSystem.pGetFocusView();
    // The focus is moved only when its view has been disabled, for instance when switching to a
    // smaller reinforcement army empties the focused officer's view.
    if (focus == nullptr || focus->isEnable()) {
        return;
    }
    bool right = false;
    for (CCouncilPersonView* view : m_apRight) {
        right = right || view == focus;
    }
    // The focus stays on the side it was on; a disabled view that is not among the right officers
    // falls back to the left. If that side's first view is disabled too, the focus is not changed.
    CCouncilPersonView* first = right ? m_apRight[0] : m_apLeft[0];
    if (first != nullptr && first->isEnable()) {
        g_WindowSystem.SetFocusView(first, 0);
    }
}

int32_t CCouncilSceneManager::nGetPersonNum(int32_t left) const
{
    // Counts main army and reinforcements together, without the limit of kPersonViewNum, so the
    // number can exceed the officers shown. MakePersonSelData() uses the same list and filter, so
    // this count is the capacity it needs for all rows.
    return side_unit_list::nCount(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle);
}

void CCouncilSceneManager::MakePersonSelData(CSelData* rows, int32_t capacity, int32_t left) const
{
    side_unit_list::MakeRows(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle, rows, capacity);
}

void CCouncilSceneManager::ShowPerson(int32_t left)
{
    // Uses the same filter as the count and the rows, so a unit out of the battle is missing from
    // the list as well. The scene's own priority and allocator are passed along.
    side_unit_list::Show(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle, rGetParam().uiPriority,
                         pAlloc(), true);
}
