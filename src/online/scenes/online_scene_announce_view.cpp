// The announcement scene: what the start of the mode shows (the login message once per number, the
// name question), the two windows between the screen's fades, and the name stored.
#include "online/scenes/online_scene_announce_view.h"

#include <cstdio>
#include <cstring>

#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_layer_events.h"
#include "online/scenes/online_announce_window.h"
#include "online/scenes/user_name_input_window.h"
#include "shell/cafe_boss_manager.h"
#include "shell/frame_pump.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_announce_view {

// Runs the announcement scene as one blocking call, DoModal, between Open and Close. Open calls
// Read, which works out from the stored player data and the delivery state which windows are due
// and leaves that in m_nFlags. DoModal then closes at once when nothing is due or an online error
// is set; otherwise it shows the announcement, then the name question, with the screen effect's
// fades around them. Both windows block in their own DoModal, and an accepted name goes back into
// the stored data.
constexpr CNPOINT kSceneSize{1024, 360};
constexpr CREGION kSceneView{0, 0, 1024, 360};
// The name window's caption.
constexpr uint32_t kMesNameCaption = 6738;
// The windows' ids after the scene's and their priority over it.
constexpr uint32_t kWindowIdOffset = 0x10000;
constexpr uint32_t kWindowPriority = 3;
// The screen's fade around the windows.
constexpr uint32_t kFadeMs = 500;

CQuorScreenEffect* pActiveEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

// Frames until the effect's level is up (255) or down (0 or below); a level that stops moving ends
// the wait after twice the fade's frames, so a fade nobody draws cannot hold the scene.
void PumpUntil(const CQuorScreenEffect& effect, bool up)
{
    // Twice the fade at 30 frames a second: 2 * 500 * 30 / 1000 gives 30 frames.
    constexpr int32_t kMaxFrames = 2 * static_cast<int32_t>(kFadeMs) * 30 / 1000;
    for (int32_t frame = 0; frame < kMaxFrames; ++frame) {
        if (up ? effect.nGetLevel() >= 255 : effect.nGetLevel() <= 0) {
            return;
        }
        // A nonzero result from the frame ends the wait early, whatever level the effect has
        // reached.
        if (CInpEvent::nRunFrame() != 0) {
            return;
        }
    }
}

}  // namespace online_scene_announce_view

using namespace online_scene_announce_view;

COnlineSceneAnnounceView::COnlineSceneAnnounceView() = default;

COnlineSceneAnnounceView::~COnlineSceneAnnounceView() = default;

uint8_t COnlineSceneAnnounceView::byAnnouncementNumber()
{
    const CNetConfigElement* config = cGetNetConfigElement();
    // Only the low byte counts, so 257 reads as 1 and 256 as 0, the same value as without a
    // configuration.
    return static_cast<uint8_t>(config != nullptr ? config->nGetValue(kAnnouncementEntry) & 0xFF : 0);
}

CNPOINT COnlineSceneAnnounceView::ptCentred(const CNPOINT& screen, const CNPOINT& size, const CNPOINT& origin)
{
    // The origin is taken off because the result is relative to the scene's own area. For a 1280 x
    // 720 screen, a 600 x 400 window and an origin of (128, 100), x is 640 - 300 - 128 = 212 and y
    // is 360 - 200 - 100 = 60.
    return CNPOINT(screen.x / 2 - size.x / 2 - origin.x, screen.y / 2 - size.y / 2 - origin.y);
}

void COnlineSceneAnnounceView::Read()
{
    CNetSrvData* data = pGetNetSrvData();
    _SNetCsSrvData& block = data->GetData();
    const uint8_t number = byAnnouncementNumber();
    const CCafeBossManager* boss = CCafeBossManager::pGetInstance();
    const bool delivered = boss != nullptr && boss->IsReceiveData() != 0;
    const bool fresh = block.nGet<_SNetCsSrvData::kAnnouncement>() != number;
    // A plain assignment, so flags left from an earlier run, a refused name included, are cleared
    // before the name flag is added.
    m_nFlags = delivered && fresh ? ONLINE_SCENE_ANNOUNCE_FLAG_SHOW : 0;
    // A zero first byte means that no name is stored yet.
    if (block.aby[_SNetCsSrvData::kName.uiOffset] == 0) {
        m_nFlags |= ONLINE_SCENE_ANNOUNCE_FLAG_NAME;
    }
    // The text comes from the bounded copy the delivery was read into, never from the delivery.
    std::snprintf(m_szText, sizeof(m_szText), "%s", g_NetSrvDataCommon.strGetLoginMessage());
    // Must follow the comparison above: stored any earlier, the number would always match and no
    // announcement would count as fresh.
    block.Set<_SNetCsSrvData::kAnnouncement>(number);
}

void COnlineSceneAnnounceView::Open()
{
    Read();
    Create(kSceneSize, 0, 0);
    // A view still held from an earlier Open is reused and only made visible again.
    if (m_pcSceneView == nullptr) {
        m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
        if (m_pcSceneView != nullptr) {
            m_pcSceneView->Create(0, uiGetPriority() + 1, kSceneView, this, pGetAllocator());
            AddView(m_pcSceneView);
        }
    }
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->SetVisible(1);
    }
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_NONE, 0);
        manager->SetHelpButton(0);
        manager->SetVisibleHelpButton(0);
        manager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                           COnlineMainManager::E_THIRD_BUTTON_NONE);
        if (auto* second = manager->pcGetCancel()) {
            second->SetPushable(0);
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isInManager()) {
        bar->bRemoveFromManager();
    }
}

void COnlineSceneAnnounceView::Close()
{
    newgame_parts::DropView(m_pcSceneView, pGetAllocator());
    COnlineBaseView::Close();
}

void COnlineSceneAnnounceView::DoModal()
{
    Open();
    const bool error = m_pManager != nullptr && m_pManager->GetOnlineError() != ONLINE_ERROR_MES_NONE;
    // Open has already run by now, so even the path without windows has to go through Close.
    if (error || (m_nFlags & (ONLINE_SCENE_ANNOUNCE_FLAG_SHOW | ONLINE_SCENE_ANNOUNCE_FLAG_NAME)) == 0) {
        Close();
        return;
    }
    CQuorScreenEffect* effect = pActiveEffect();
    // Only the first start fades down here, and the wait keeps the windows from opening before the
    // level reaches 0 or the wait gives up.
    if (m_pManager != nullptr && m_pManager->eGetStartType() == ONLINE_SCENE_START_FIRST && effect != nullptr) {
        effect->bEndEffect(kFadeMs, 0, 1);
        PumpUntil(*effect, false);
    }
    SetEnableDialog(1);
    const uint32_t id = uiGetId() + kWindowIdOffset;
    const uint32_t priority = uiGetPriority() + kWindowPriority;
    // Both windows may use the same id and priority because ShowAnnouncement destroys its window
    // before AskName creates another.
    if ((m_nFlags & ONLINE_SCENE_ANNOUNCE_FLAG_SHOW) != 0) {
        ShowAnnouncement(id, priority);
    }
    if ((m_nFlags & ONLINE_SCENE_ANNOUNCE_FLAG_NAME) != 0) {
        AskName(id, priority);
    }
    // Unlike the fade down, this one runs for every start type, and Close waits until it has
    // finished or timed out.
    if (effect != nullptr) {
        effect->bBeginEffect(kFadeMs, 255, static_cast<EFFECT_TYPE>(0), 1, kFadeMs, 0);
        PumpUntil(*effect, true);
    }
    SetEnableDialog(0);
    DefaultRenderScene();
    Close();
}

void COnlineSceneAnnounceView::ShowAnnouncement(uint32_t id, uint32_t priority)
{
    const CNPOINT size{COnlineAnnounceWindow::kWidth, COnlineAnnounceWindow::kHeight};
    const CNPOINT at = ptCentred(g_WindowSystem.ptGetScreenSize(), size, ptGetAreaPosAbs());
    COnlineAnnounceWindow window;
    window.Create(id, priority, CREGION(at.x, at.y, size.x, size.y), m_szText, this, pGetAllocator(), "");
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "announcement shown");
    window.DoModal();
    window.Destroy();
}

void COnlineSceneAnnounceView::AskName(uint32_t id, uint32_t priority)
{
    const CNPOINT size{CUserNameInputWindow::kWidth, CUserNameInputWindow::kHeight};
    const CNPOINT at = ptCentred(g_WindowSystem.ptGetScreenSize(), size, ptGetAreaPosAbs());
    CUserNameInputWindow window;
    window.Create(id, priority, CREGION(at.x, at.y, size.x, size.y), CreateMessage(CMsgArgs(kMesNameCaption)),
                  CUserNameInputWindow::kEmptyText, this, pGetAllocator(), 1);
    const char* name = window.DoModal();
    // Compares addresses, not text: a refusal is recognised by getting back the very pointer
    // kEmptyText. Comparing contents instead would change which answers count as refused.
    if (name == CUserNameInputWindow::kEmptyText) {
        m_nFlags |= ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED;
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "name refused");
    } else {
        pGetNetSrvData()->SetName(name);
        char line[64];
        // Only this event line can be cut: the prefix takes 16 of the 64 bytes and the terminator
        // one, leaving 47 for the name. SetName has already received it whole.
        std::snprintf(line, sizeof(line), "name registered %s", name);
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    }
    // Comes after the last use of name, so the pointer DoModal returned is not read once the
    // window is gone.
    window.Destroy();
}
