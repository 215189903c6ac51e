// The base of the online scenes: placement under the manager, the background band, the key guide
// kept while open, the modal run with the manager's frame, the frame's buttons and Select.
#include "online/scenes/online_base_view.h"

#include <cstring>
#include <string>

#include "online/scenes/connect_anime.h"
#include "online/scenes/online_run_answers.h"
#include "platform/fs/fs_report.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "sound/sound_manager.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_sound {

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

void ChangeBgm(int32_t id) { sndmgrChangeBGM(static_cast<eBGM_ID>(id), true, 2000); }

}  // namespace online_sound

namespace {

COneNarrationViewManager* pNarration() { return pGetOneNarrationViewManager(); }

}  // namespace

COnlineBaseView::COnlineBaseView() = default;

COnlineBaseView::~COnlineBaseView() { DeleteSurface(); }

// A null entry leaves m_History as it was. The manager gets the help id the scene holds now, so a
// SetHelpID made before this call counts at once, while a later one reaches the manager with
// ShowFrameWithoutButtons.
void COnlineBaseView::Initialize(COnlineMainManager* manager, const _SOnlineHistory* entry,
                                 ovra::IMemoryAllocator* allocator)
{
    m_pManager = manager;
    m_pSceneAllocator = allocator;
    if (entry != nullptr) {
        m_History = *entry;
    }
    if (manager != nullptr) {
        manager->SetCurrentHelpId(m_eHelpId);
    }
    // A gpu line waiting when a scene is made is its backend from the start: a scene draws its
    // pictures as it opens, and what one backend drew stays in them after a switch.
    if (online_run_answers::bActive() && online_run_answers::ePeek() == ONLINE_RUN_ANSWER_GPU) {
        // The line is taken before its name is read from pcLastName, the same order as in
        // AnswerRunScriptLine.
        online_run_answers::eTake();
        SwitchBackendByRunScript(online_run_answers::pcLastName());
    }
}

void COnlineBaseView::SwitchBackendByRunScript(const std::string& name)
{
    std::string error;
    // With a desktop window the first test ends the condition: no switch is tried and nothing is
    // reported. Any name other than "gl" selects the null backend.
    if (plat::pGx2Window() == nullptr &&
        !plat::bGx2SwitchBackend(name == "gl" ? plat::GX2_BACKEND_GL : plat::GX2_BACKEND_NULL, &error)) {
        // In the desktop window the gl backend draws throughout.
        plat::FsReportLine("online run script: the " + name + " backend cannot start: " + error);
    }
}

int32_t COnlineBaseView::nBandWidth()
{
    const int32_t width = g_WindowSystem.nGetScreenWidth();
    return width < kBandWidth ? width : kBandWidth;
}

void COnlineBaseView::Create(const CNPOINT& size, int32_t bInitSurface, int32_t yOffset)
{
    CView* client = m_pManager != nullptr ? m_pManager->pcGetBaseView() : nullptr;
    const CREGION clientArea = client != nullptr ? client->rcGetArea() : CREGION{0, 0, size.x, size.y};
    // A 1024 by 552 view in a 1280 by 720 client area lands at x 128 and y 84 + yOffset. Without a
    // client view the area is the view's own size, so the position is 0 and yOffset.
    const CREGION area{(clientArea.width - size.x) / 2, (clientArea.height - size.y) / 2 + yOffset, size.x, size.y};
    const uint32_t priority = m_pManager != nullptr ? m_pManager->uiGetPriority() + 1 : 1;
    CView::Create(0, priority, area, client, m_pSceneAllocator);
    // CView::Create has to come first, because InitSurface takes the band's height and
    // ShowBaseSurface its centring from the view's area.
    if (bInitSurface != 0) {
        InitSurface();
    }
    if (m_pBaseSurface != nullptr) {
        // A band as high as the view gives top 0; one of 400 in a view of 552 would start at 76.
        ShowBaseSurface((size.y - m_pBaseSurface->nGetHeight()) / 2);
    }
}

void COnlineBaseView::ShowBaseSurface(int32_t top)
{
    if (m_pBaseSurface == nullptr) {
        return;
    }
    const int32_t w = m_pBaseSurface->nGetWidth();
    const int32_t h = m_pBaseSurface->nGetHeight();
    // The left edge goes negative when the band is wider than the view: 1184 over a view of 1024
    // gives -80, so it sticks out equally on both sides.
    if (CreateBaseSprite(CREGION{(rcGetArea().width - w) / 2, top, w, h})) {
        SetBaseSpriteSurface(m_pBaseSurface);
        SetBaseSpriteSurfaceRegion(CREGION{0, 0, w, h});
    }
}

// The parts are always joined at the full 1184 pixels in a temporary surface, then copied into the
// base surface. The base surface must exist already.
void COnlineBaseView::DrawBand(int32_t height, int32_t top)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || m_pBaseSurface == nullptr) {
        return;
    }
    CQuorSurface* whole = nullptr;
    parts->Load(static_cast<EG1T>(kBandGroup), 0, nullptr);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBandPartLeft), static_cast<ESurfaceParts>(kBandPartRight),
                                   whole, CREGION{0, 0, kBandWidth, height}, 1, m_pSceneAllocator,
                                   static_cast<DRAW_TYPE>(3), 0);
    // The group is needed only while the parts are joined. Unloading it before the null check
    // keeps load and unload paired when the join fails.
    parts->UnLoad(static_cast<EG1T>(kBandGroup), 0, nullptr);
    if (whole == nullptr) {
        return;
    }
    const int32_t width = nBandWidth();
    // A narrower display gets the middle of the band: at 1024 the source starts at x 80 and is
    // 1024 wide, losing 80 pixels at either end.
    const CREGION source = width < kBandWidth ? CREGION{(kBandWidth - width) / 2, 0, width, height}
                                              : CREGION{0, 0, kBandWidth, height};
    LayoutHelper::DrawSurface(m_pBaseSurface, whole, source, CREGION{0, top, source.width, height}, 255,
                              static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(3));
    ReleaseShownSurface(nullptr, whole);
}

void COnlineBaseView::InitSurface(int32_t bandHeight)
{
    // A band from an earlier call is released first, so this can be called again with another
    // height.
    DeleteSurface();
    const int32_t height = bandHeight > 0 ? bandHeight : rcGetArea().height;
    m_pBaseSurface = pNewWidgetSurface(m_pSceneAllocator);
    if (m_pBaseSurface == nullptr) {
        return;
    }
    if (!m_pBaseSurface->bCreateEmptyImage(nBandWidth(), height, m_pSceneAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        DeleteSurface();
        return;
    }
    DrawBand(height, 0);
}

void COnlineBaseView::ResizeBase(int32_t height, int32_t top)
{
    if (m_pBaseSurface == nullptr) {
        return;
    }
    // The surface keeps the size InitSurface gave it. Clearing all of it removes the old band
    // where a lower or shifted one no longer covers it.
    m_pBaseSurface->DrawFillClear(0);
    DrawBand(height, top);
}

void COnlineBaseView::DeleteSurface()
{
    if (m_pBaseSurface != nullptr) {
        ReleaseShownSurface(pcGetBaseSprite(), m_pBaseSurface);
    }
}

void COnlineBaseView::Destroy()
{
    // The surface goes first, while the base sprite showing it can still be handed to the release.
    DeleteSurface();
    DestroyBaseSprite();
}

void COnlineBaseView::Open()
{
    if (COneNarrationViewManager* bar = pNarration()) {
        std::strncpy(m_szKeyGuide, bar->pszGetKeyGuide(), kKeyGuideBytes - 1);
        // strncpy writes no terminator when the guide has 127 bytes or more, so the last byte is
        // set here; a longer guide is cut to 127.
        m_szKeyGuide[kKeyGuideBytes - 1] = '\0';
    }
    if (m_pManager != nullptr) {
        m_pManager->AddClientView(this);
    }
    bAddToManager();
    // The contents are brought up to date before the first drawing.
    UpdateAll();
    DrawView();
}

void COnlineBaseView::Close()
{
    bRemoveFromManager();
    if (m_pManager != nullptr) {
        m_pManager->RemoveClientView(this);
    }
    if (COneNarrationViewManager* bar = pNarration()) {
        bar->SetKeyGuide(m_szKeyGuide);
    }
}

void COnlineBaseView::DoModal()
{
    Open();
    // Tested after Open, so an error recorded while the scene was opening also skips the wait.
    // Both early ways out still call Close, which undoes Open's registrations and restores the key
    // guide.
    if (m_pManager != nullptr && m_pManager->GetOnlineError() != ONLINE_ERROR_MES_NONE) {
        Close();
        return;
    }
    if (isSkip() != 0) {
        Close();
        return;
    }
    SetEnableDialog(1);
    nRunInputLoop();
    SetEnableDialog(0);
    Close();
}

int32_t COnlineBaseView::nRunInputLoop()
{
    // The depth the coming wait will run at: with no wait running it is 1, and a message box
    // waiting over the scene raises the current depth to 2, which isWaitingInput tells apart.
    m_nInputDepth = CInpEvent::s_nDepth + 1;
    m_nDumped = 0;
    // The pointer is kept for the whole loop, so the callback is removed exactly when it was
    // added, even if the script ends during the wait.
    CCallbackManager* callbacks = online_run_answers::bActive() ? GetCallbackManager() : nullptr;
    if (callbacks != nullptr) {
        callbacks->AddCallback(&m_AnswerCallback);
    }
    const int32_t result = g_InpEvent.dwInpEvent(1);
    if (callbacks != nullptr) {
        callbacks->DeleteCallback(&m_AnswerCallback);
    }
    m_nInputDepth = 0;
    return result;
}

void COnlineBaseView::Update(float seconds)
{
    CView::Update(seconds);
    if (isWaitingInput() && online_run_answers::bActive()) {
        AnswerRunScriptLine();
    }
}

void COnlineBaseView::CAnswerCallback::Update()
{
    if (m_rScene.isWaitingInput()) {
        m_rScene.AnswerRunScriptLine();
    }
}

void COnlineBaseView::AnswerRunScriptLine()
{
    // Both the view's update and the frame callback come here, once or twice a frame: eight turns
    // cover the present that writes the frame.
    constexpr int32_t kDumpHoldTurns = 8;
    // Each call uses up one turn, whichever of the two callers made it. After a hold of 8, eight
    // calls return here and the ninth goes on to the script.
    if (m_nDumpHold > 0) {
        --m_nDumpHold;
        return;
    }
    // One dump a scene: the dump line after it is the next scene's.
    const EONLINE_RUN_ANSWER next = online_run_answers::ePeek();
    // Once the scene has answered, dump and gpu lines stay in the script for a later wait. A gpu
    // line has no limit per loop, unlike a dump line.
    if (((next == ONLINE_RUN_ANSWER_DUMP && m_nDumped == 0) || next == ONLINE_RUN_ANSWER_GPU) && m_nAnswered == 0 &&
        bRunScriptReady()) {
        online_run_answers::eTake();
        const std::string name = online_run_answers::pcLastName();
        if (next == ONLINE_RUN_ANSWER_DUMP) {
            plat::Gx2DumpNextPresentAs(name);
            m_nDumped = 1;
        } else {
            SwitchBackendByRunScript(name);
        }
        m_nDumpHold = kDumpHoldTurns;
        return;
    }
    AnswerRunScript();
}

// The test for 0 is needed because outside any wait both depths are 0 and would compare equal.
bool COnlineBaseView::isWaitingInput() const { return m_nInputDepth != 0 && CInpEvent::s_nDepth == m_nInputDepth; }

void COnlineBaseView::EnterDecideButton()
{
    if (m_pManager != nullptr) {
        // The qualified name calls the dialog base's version directly, bypassing any override in
        // the manager; an override that forwards the press to the scene would lead straight back
        // here.
        m_pManager->CStartupBaseDialog::EnterDecideButton();
        m_pManager->SetPushableButton(0);
    }
}

void COnlineBaseView::EnterCancelButton()
{
    if (m_pManager != nullptr) {
        m_pManager->CStartupBaseDialog::EnterCancelButton();
        m_pManager->SetPushableButton(0);
    }
}

// Unlike the other two, this passes nothing to the dialog base and only stops further presses.
void COnlineBaseView::EnterThirdButton()
{
    if (m_pManager != nullptr) {
        m_pManager->SetPushableButton(0);
    }
}

int32_t COnlineBaseView::on_se_up(EVENT_DATA* /*event*/)
{
    // While the indicator is open the press is dropped without a sound and 0 is returned.
    if (bOpenConnectAnime()) {
        return 0;
    }
    online_sound::PlaySe(online_sound::kSeDecide);
    if (m_pManager != nullptr) {
        m_pManager->EnterHelpButton();
    }
    return 1;
}

void COnlineBaseView::AddSprite(CQuorSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->bAddToManager();
    }
}

void COnlineBaseView::RemoveSprite(CQuorSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->bRemoveFromManager();
    }
}

void COnlineBaseView::SetEnableDialog(int32_t enable)
{
    if (m_pManager != nullptr) {
        m_pManager->SetEnableDialog(enable);
    }
}

void COnlineBaseView::ShowFrameWithoutButtons(COnlineMainManager::E_CAPTION caption, int32_t hideHelp)
{
    if (m_pManager == nullptr) {
        return;
    }
    m_pManager->SetCaption(caption, 0);
    m_pManager->SetCurrentHelpId(m_eHelpId);
    m_pManager->SetHelpButton(0);
    if (hideHelp != 0) {
        m_pManager->SetVisibleHelpButton(0);
    }
    m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                          COnlineMainManager::E_THIRD_BUTTON_NONE);
    // The cast gives both list elements the same type, which the braced list needs. Either button
    // may be null.
    for (CQuorButton* button : {static_cast<CQuorButton*>(m_pManager->pcGetCancel()), m_pManager->pcGetHelp()}) {
        if (button != nullptr) {
            button->SetPushable(0);
        }
    }
}

void COnlineBaseView::SetError(EONLINE_ERROR_MES_CODE code)
{
    // DoModal reads this code back from the manager right after Open, so an error set while
    // opening keeps the scene from waiting. Without a manager the code is dropped.
    if (m_pManager != nullptr) {
        m_pManager->SetOnlineError(code);
    }
}
