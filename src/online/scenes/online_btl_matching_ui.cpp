// The matching screen: its window and background, the room entered and watched by the poll timer
// under the modal wait, the cancel on B, and the card data marked once the consoles are connected.
#include "online/scenes/online_btl_matching_ui.h"

#include "gamedata/adjust_param.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_info.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_session.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_run_answers.h"
#include "platform/kernel/os_time.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"


namespace online_btl_matching_ui_cpp {

constexpr auto kBackgroundFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);


// Tuning values are taken as unsigned milliseconds (a negative entry counts as a very long time).
uint32_t uiParam(int32_t id) { return static_cast<uint32_t>(nAdjustParam(id)); }

// Whether an online session exists that refuses being cancelled (the match is being locked in).
bool bLayerRefusesCancel()
{
    const COnlineSession* session = COnlineManager::GetInstance()->pGetSession();
    return session != nullptr && session->IsCannotCancelMatching();
}

constexpr COnlineBtlMatchingUI::SLayerQueries kLayerQueries{&OnlineLobby_isReadyToStartGame, &bLayerRefusesCancel};
const COnlineBtlMatchingUI::SLayerQueries* s_pQueries = &kLayerQueries;

bool bReady() { return s_pQueries->pfnReady(); }
bool bSessionRefusesCancel() { return s_pQueries->pfnRefusesCancel(); }

void ShowSearching()
{
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->Narration(CreateMessage(CMsgArgs(COnlineBtlMatchingUI::kMsgSearching)), nullptr, 0, 0, 1);
    }
}

}  // namespace online_btl_matching_ui_cpp

using namespace online_btl_matching_ui_cpp;

SOnlineConnectAnimeInitParam COnlineBtlMatchingUI::IndicatorParam(ovra::IMemoryAllocator* allocator)
{
    SOnlineConnectAnimeInitParam param;
    param.pAllocator = allocator;
    param.uiPriority = kIndicatorPriority;
    return param;
}

void COnlineBtlMatchingUI::SetLayerQueries(const SLayerQueries* queries)
{
    s_pQueries = queries != nullptr ? queries : &kLayerQueries;
}

COnlineBtlMatchingUI::~COnlineBtlMatchingUI()
{
    if (isOpen()) {
        Close();
    }
    DeleteBackground();
}

void COnlineBtlMatchingUI::Initialize(const SOnlineBtlMatchingUiInitParam& param)
{
    m_Param = param;
    m_nStopped = 0;
    m_nMatchingResult = 0;
    m_nTimedOut = 0;
    m_nCancelledAtClose = 0;
    m_uiStartMs = 0;
}

int32_t COnlineBtlMatchingUI::DoModal()
{
    Open();
    m_nMatchingResult = nRunMatching();
    Close();
    // The match's record for the battle's set-up, built whatever the outcome.
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        _SNetMakeUserMatchResult result;
        COnlineInfo::SetupMakeUserMatchResult(&result);
        work->rGetMakeUserMatchResult().SetData(result);
    }
    return 1;
}

void COnlineBtlMatchingUI::Open()
{
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->Open(m_Param.uiPriority + 2, nullptr);
    }
    if (m_Param.pAllocator != nullptr) {
        OpenConnectAnime(IndicatorParam(m_Param.pAllocator));
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CWindow::Create(m_Param.uiId, m_Param.uiPriority, CREGION(0, 0, screen.x, screen.y), nullptr, m_Param.pAllocator);
    CreateBackground();
    m_pSavedModal = g_WindowSystem.pGetModalView();
    CWindow::Open();
    UpdateAll();
    g_WindowSystem.SetFocusView(this, 0);
}

void COnlineBtlMatchingUI::CreateBackground()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    if (allocator == nullptr || m_pBackground != nullptr) {
        return;
    }
    const CREGION& area = rcGetArea();
    m_pBackground = pNewWidgetSurface(allocator);
    if (m_pBackground == nullptr) {
        return;
    }
    if (!m_pBackground->bCreateEmptyImage(area.width, area.height, allocator, kBackgroundFormat, 0)) {
        m_pBackground->Clear();
        m_pBackground = nullptr;
        return;
    }
    m_pBackground->DrawFillClear(0);
    CPartsMgr* parts = pGetPartsMgr();
    const bool loaded = parts != nullptr && parts->Load(static_cast<EG1T>(kPartGroup), -1, nullptr);
    CQuorSurface* picture = nullptr;
    const CREGION whole(0, 0, kBackgroundWidth, kBackgroundHeight);
    if (LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBackgroundPart),
                                       static_cast<ESurfaceParts>(kBackgroundPart), picture, whole, 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0) &&
        picture != nullptr) {
        const CREGION centred((area.width - kBackgroundWidth) / 2, (area.height - kBackgroundHeight) / 2,
                              kBackgroundWidth, kBackgroundHeight);
        LayoutHelper::DrawSurface(m_pBackground, picture, whole, centred, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(0));
    }
    if (picture != nullptr) {
        picture->Clear();
    }
    if (loaded) {
        parts->UnLoad(static_cast<EG1T>(kPartGroup), -1, nullptr);
    }
    SetBaseSpriteSurface(m_pBackground);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, area.width, area.height));
}

void COnlineBtlMatchingUI::DeleteBackground()
{
    if (m_pBackground == nullptr) {
        return;
    }
    SetBaseSpriteSurface(nullptr);
    m_pBackground->Clear();
    m_pBackground = nullptr;
    DestroyBaseSprite();
}

void COnlineBtlMatchingUI::Close()
{
    CWindow::Close();
    g_WindowSystem.SetModalView(m_pSavedModal);
    m_pSavedModal = nullptr;
    DeleteBackground();
    if (m_Param.pAllocator != nullptr) {
        CloseConnectAnime();
    }
    m_nCancelledAtClose = m_nStopped;
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->Close();
    }
}

void COnlineBtlMatchingUI::Update(float seconds)
{
    UpdateConnectAnime(0);
    CView::Update(seconds);
}

int32_t COnlineBtlMatchingUI::nRunMatching()
{
    if (m_nStopped != 0) {
        return 0;
    }
    ShowSearching();
    g_WindowSystem.SetFocusView(this, 0);
    if (nAdjustParam(kParamAllowed) == 0) {
        return 0;
    }
    if (m_nStopped != 0) {
        return 0;
    }
    m_nTimedOut = 0;
    ShowSearching();
    g_WindowSystem.SetFocusView(this, 0);

    // Peer connecting: the room entered and watched by the poll until the wait ends.
    COnlineManager::GetInstance()->pGetState()->RequestEnterRoom();
    m_nTimedOut = 0;
    m_uiStartMs = uiOSGetTimeMs32();
    g_WindowSystem.SetTimer(this, kPollTimer, uiParam(kParamPollInterval));
    // The message window ignores the online errors while it is open; an error recorded during the
    // wait must count, so that the state observer ends it.
    const int32_t ignoring = COnlineError::BeginIgnoreIgnoreError();
    g_InpEvent.dwInpEvent(0);
    COnlineError::EndIgnoreIgnoreError(ignoring);
    g_WindowSystem.KillTimer(this, kPollTimer);

    if (!bReady()) {
        bRequestCancelUserMatch(1);
        return 0;
    }
    // From here on an abandoned match is booked as a loss at the next start.
    pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kMatchInProgress>(1);
    return bWriteSrvData(0) ? 1 : 0;
}

void COnlineBtlMatchingUI::TimerEventHandle(uint32_t id, uint32_t /*count*/)
{
    if (m_nStopped == 0 && m_nTimedOut == 0 && id == kPollTimer) {
        Poll();
    }
}

void COnlineBtlMatchingUI::Poll()
{
    g_WindowSystem.KillTimer(this, kPollTimer);
    const uint32_t elapsed = uiOSGetTimeMs32() - m_uiStartMs;
    const uint32_t limit = uiParam(kParamTimeLimit);
    // A run's script may say the opponent is another program on its way: the wait is then for it.
    if (!online_run_answers::bOpponentAwaited() && elapsed > limit &&
        (!bSessionRefusesCancel() || elapsed > limit + kCannotCancelGraceMs)) {
        if (m_nStopped == 0 && m_nTimedOut == 0) {
            m_nTimedOut = 1;
            CInpEvent::s_dwValue = 1;
        }
        return;
    }
    if (m_nStopped != 0 || m_nTimedOut != 0) {
        return;
    }
    if (bReady()) {
        CInpEvent::s_dwValue = 1;
        return;
    }
    const uint32_t next = uiParam(kParamPollInterval) / 2;
    // Another program may be the opponent still to come.
    plat::PacePeerWait(next);
    g_WindowSystem.SetTimer(this, kPollTimer, next);
}

int32_t COnlineBtlMatchingUI::on_rd_up(EVENT_DATA* /*event*/)
{
    if (uiOSGetTimeMs32() - m_uiStartMs < kCancelGuardMs || bSessionRefusesCancel()) {
        return 0;
    }
    m_nStopped = 1;
    CInpEvent::s_bCancel = 1;
    return 0;
}
