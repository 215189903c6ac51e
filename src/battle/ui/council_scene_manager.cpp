// The war council's flow: bDoCouncil over the battle's start record, the scene's modal run with the
// tutorial pages, its opening and closing, the pad handlers, decide and quit, the officer views'
// filling and pad navigation, the side lists, and the end reported to an observer.
#include "battle/ui/council_scene_manager.h"

#include <cstdio>
#include <new>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_tutorial.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_mini_map.h"
#include "battle/ui/btl_prebattle.h"
#include "battle/ui/council_person_view.h"
#include "battle/ui/side_unit_list.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"
#include "online/core/mimic_battle_requests.h"
#include "params/param_butai.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"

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
constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
// The defending player's decided council fades to black before his deployment.
constexpr int32_t kFadeLevel = 255;
constexpr uint32_t kFadeMs = 300;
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

CCouncilSceneManager::PFN_END s_pfnEnd = nullptr;
int32_t s_nDecideAtOnce = 0;
void* s_pEndContext = nullptr;

// A unit of the side still in the battle.
bool bInBattle(const CUnitFormation* unit) { return unit != nullptr && !unit->isOutOfPlay(); }

// The focus list of battle side 0 or 1, null for another side or without the unit manager.
CFocusableObjList* pcSideList(int32_t side)
{
    return g_pUnitManager != nullptr && (side == 0 || side == 1) ? g_pUnitManager->pcGetListSides(side) : nullptr;
}

}  // namespace council_scene_manager_cpp

using namespace council_scene_manager_cpp;

// ======== the entry ========

bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* history, ovra::IMemoryAllocator* heap)
{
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
    CCouncilSceneManager::NotifyEnd(side, scene.eGetHisaku(), result);
    if (pvp && static_cast<uint32_t>(scene.nGetExchangeState()) < CCouncilSceneManager::kExchangeFailureBelow) {
        return false;
    }
    if (result == 1) {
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

int32_t CCouncilSceneManager::eGetRightSide() { return eGetLeftSide() == 0 ? 1 : 0; }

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

int32_t CCouncilSceneManager::DoModal()
{
    Open();
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    CBtlSceneManager* battle = g_pBtlSceneManager;
    CGame* game = pGetGame();
    if (battle != nullptr && game != nullptr) {
        CBtlTutorial tutorial;
        if (isTutorialOffline()) {
            m_nCommentary = game->IsSentouKaisetsuFlag();
            battle->DecideTutorialPerson(0);
            if (m_nCommentary != 0) {
                battle->SetTutorialPage(1);
                tutorial.Create(battle->isOnline(0) ? 1 : 0);
                tutorial.DoTutorial();
            }
        } else if (battle->nGetForeignTribe() != 0 && g_GameData.IsSenryakuKaisetsu2(0) == 0) {
            tutorial.Create(0);
            tutorial.DoTutorialForeignerBattle();
            g_GameData.SetSenryakuKaisetsu2(0, 1);
        }
    }
    g_WindowSystem.SetFocusView(focus, 0);
    input_script::ReachPoint(input_script::kPointCouncil);
    if (s_nDecideAtOnce != 0) {
        EnterDecideButton();
    } else {
        g_InpEvent.dwInpEvent(1);
    }
    Close();
    return nGetResult();
}

void CCouncilSceneManager::Open()
{
    m_nBusy = 0;
    m_dwButtonFlags &= ~kDecide;
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    if (isTutorialOffline() || (battle != nullptr && battle->isOnlineCPU(0))) {
        m_dwButtonFlags |= kCancel;
    }
    CreateBase();
    CreateParamView();
    CreateSprite();
    CreateFontSprite();
    CreateButton();
    CreateMiniMap();
    CreatePersonView();
    CalcHisaku();
    CQuorDialog::Open();
    m_bOpened = true;
    m_eHisaku = ePresetHisaku(isPvP() ? kNoPlan : m_eHisaku);
    if (CMouseCursorManager* cursor = pGetMouseCursorManager()) {
        cursor->ReleaseMouseCursor();
    }
    m_nBalloon = 0;
    m_nDecided = 0;
    m_nCommentary = 0;
    UpdateHisaku();
    if (isPvP()) {
        m_nExchangeState = kExchangeNoFailure;
    }
    SetVisible(1);
    UpdateAll();
    ShowKeyGuide(CreateMessage(CMsgArgs(uiOpeningKeyGuide())));
    if (m_apLeft[0] != nullptr && m_apLeft[0]->isEnable()) {
        g_WindowSystem.SetFocusView(m_apLeft[0], 0);
    }
}

void CCouncilSceneManager::Close()
{
    if (!m_bOpened) {
        return;
    }
    m_bOpened = false;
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
    DeletePersonView();
    DeleteMiniMap();
    DeleteButton();
    DeleteFontSprite();
    DeleteSprite();
    DeleteParamView();
    AllDeletePadNode();
}

void CCouncilSceneManager::EnterDecideButton()
{
    if (m_nDecided != 0) {
        return;
    }
    if (g_pBtlSceneManager != nullptr) {
        for (uint32_t layer = 0; layer < 4; ++layer) {
            if (CQuorScreenEffect* effect = pActiveFog(layer); effect != nullptr && effect->isActive()) {
                effect->bEndEffect(0, 0, 1);
            }
        }
        if (isTutorialOffline()) {
            g_pBtlSceneManager->SetTutorialPage(m_nCommentary != 0 ? 1 : 0);
            if (CGame* game = pGetGame()) {
                game->SetSentouKaisetsuFlag(m_nCommentary);
            }
        }
        if (isPvP()) {
            EnterDecideBtn_OnlinePVP();
            return;
        }
    }
    CQuorDialog::EnterDecideButton();
}

void CCouncilSceneManager::EnterCancelButton()
{
    const bool mimic = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnlineMimic(0);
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
    for (CParamView2* row : m_apParam) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    for (CStrategistView* view : m_apStrategist) {
        if (view != nullptr) {
            view->SetVisible(visible);
            view->SetEnable(visible != 0 && view->pcGetStrategist() != nullptr ? 1 : 0);
        }
    }
    CQuorDialog::SetVisible(visible);
}

void CCouncilSceneManager::EventHandle(SEventRecord& record)
{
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
    for (CFontSprite* text : {m_pLocation, m_apStrategistName[0], m_apStrategistName[1]}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return added;
}

bool CCouncilSceneManager::bRemoveFromManager()
{
    for (CFontSprite* text : {m_pLocation, m_apStrategistName[1], m_apStrategistName[0]}) {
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

void CCouncilSceneManager::Update(float seconds) { CQuorDialog::Update(seconds); }

// ======== the pad ========

int32_t CCouncilSceneManager::on_ru_up(EVENT_DATA* /*event*/)
{
    PlaySE(1);
    EnterDecideButton();
    return 0;
}

int32_t CCouncilSceneManager::on_rd_up(EVENT_DATA* event) { return CQuorDialog::on_rd_up(event); }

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

int32_t CCouncilSceneManager::on_l3_up(EVENT_DATA* /*event*/)
{
    const int32_t side = eGetLeftSide();
    if (!isOnlineBattle() && g_pUnitManager != nullptr && (side == 0 || side == 1) &&
        g_pUnitManager->bIsReinforceSides(side)) {
        m_anShowReinforce[side] = m_anShowReinforce[side] != 0 ? 0 : 1;
        PlaySE(2);
        UpdatePerson();
    }
    return 0;
}

int32_t CCouncilSceneManager::on_r3_up(EVENT_DATA* /*event*/)
{
    const int32_t side = eGetRightSide();
    if (!isOnlineBattle() && g_pUnitManager != nullptr && g_pUnitManager->bIsReinforceSides(side)) {
        m_anShowReinforce[side] = m_anShowReinforce[side] != 0 ? 0 : 1;
        PlaySE(2);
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
            // Every army of a side but its first is a reinforcement.
            const int32_t reinforcement = unit != nullptr && unit->nGetGunzei() % btl::kArmiesPerSide != 0 ? 1 : 0;
            if (!bInBattle(unit) || reinforcement != m_anShowReinforce[side]) {
                continue;
            }
            if (CCouncilPersonView* view = views[filled]) {
                view->SetData(unit, k == 0 ? 1 : 0);
                view->SetEnable(1);
                view->SetVisible(1);
            }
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
    SetPadInfo();
}

void CCouncilSceneManager::SetPadInfo()
{
    AllDeletePadNode();
    // The ring of places on each lane: the left columns outer to inner, the two strategists (offline),
    // the right columns inner to outer.
    constexpr int32_t kRing = 8;
    CView* lanes[2][kRing] = {};
    const bool online = isOnlineBattle();
    for (int32_t lane = 0; lane < 2; ++lane) {
        for (int32_t column = 0; column < 3; ++column) {
            CCouncilPersonView* left = m_apLeft[lane * 3 + column];
            CCouncilPersonView* right = m_apRight[lane * 3 + column];
            lanes[lane][column] = left != nullptr && left->isEnable() ? left : nullptr;
            lanes[lane][5 + column] = right != nullptr && right->isEnable() ? right : nullptr;
        }
        for (int32_t k = 0; k < 2 && !online; ++k) {
            CStrategistView* view = m_apStrategist[k];
            lanes[lane][3 + k] = view != nullptr && view->pcGetStrategist() != nullptr ? view : nullptr;
        }
    }
    const auto next = [&lanes](int32_t lane, int32_t at, int32_t step) -> CView* {
        for (int32_t i = 1; i < kRing; ++i) {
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
            if (view == nullptr || (lane == 1 && (at == 3 || at == 4))) {
                continue;
            }
            const bool strategist = at == 3 || at == 4;
            CView* other = strategist ? next(1, at, at == 3 ? -1 : 1) : lanes[1 - lane][at];
            CView* up = strategist ? next(0, at, at == 3 ? -1 : 1) : other;
            AddPadInfo(view, up, other, next(lane, at, -1), next(lane, at, 1), 0, 0, 0, 0, strategist ? 0 : 1);
        }
    }
    CView* focus = g_WindowSystem.pGetFocusView();
    if (focus == nullptr || focus->isEnable()) {
        return;
    }
    bool right = false;
    for (CCouncilPersonView* view : m_apRight) {
        right = right || view == focus;
    }
    CCouncilPersonView* first = right ? m_apRight[0] : m_apLeft[0];
    if (first != nullptr && first->isEnable()) {
        g_WindowSystem.SetFocusView(first, 0);
    }
}

int32_t CCouncilSceneManager::nGetPersonNum(int32_t left) const
{
    return side_unit_list::nCount(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle);
}

void CCouncilSceneManager::MakePersonSelData(CSelData* rows, int32_t capacity, int32_t left) const
{
    side_unit_list::MakeRows(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle, rows, capacity);
}

void CCouncilSceneManager::ShowPerson(int32_t left)
{
    side_unit_list::Show(pcSideList(left != 0 ? eGetLeftSide() : eGetRightSide()), bInBattle, rGetParam().uiPriority,
                         pAlloc(), true);
}
