// The event scene manager's scene start and end, its flags and its forwardings.
#include "events/event_scene_manager.h"

#include "events/event_manager.h"
#include "events/event_map_view.h"
#include "events/event_presentation.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"

namespace {

// PaintMapArea walks cities 0 to 39 with this count when it is given city -1.
constexpr int32_t kCityNum = 40;
// The balloon's priority inside an event, and outside it.
constexpr uint32_t kBalloonEventPriority = 0x10001001;
constexpr uint32_t kBalloonPriority = 0x10000000;

// The balloon out of its sprite manager, when one exists.
CBalloonInfo* pTakeOutBalloon() {
    // The caller keeps the pointer while the sprite screen is swapped and hands it to
    // PutBackBalloon afterwards. Without a balloon the result is null and callers skip that step.
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon != nullptr) {
        balloon->bRemoveFromManager();
    }
    return balloon;
}

// The balloon into the active sprite manager at priority.
void PutBackBalloon(CBalloonInfo* balloon, uint32_t priority) {
    balloon->ChangePriority(priority);
    balloon->bAddToManager();
}

}  // namespace

CQuorScreenEffect* pGetActiveScreenEffect(uint32_t index) {
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect(index) : nullptr;
}

CEventSceneManager::~CEventSceneManager() = default;

// Order matters here: the balloon, the narration bar and the select button leave the current
// sprite manager before GenerateScreen, and the balloon and button are added after it, so they
// land in the event's screen. The bar stays out.
void CEventSceneManager::StartScene() {
    CMesWin* window = pGetMesWin();
    m_nSavedQuiet = window->nGetQuiet();
    m_nSavedKeepBar = window->nGetKeepBar();
    window->SetKeepBar(1);
    // The screen as it stands stays behind the event.
    g_WindowSystem.ManagedDrawOffScreen();
    // The flag records that this scene made the manager, which tells EndScene to destroy it
    // instead of putting the balloon back.
    if (!CBalloonInfoManager::isCreated()) {
        CBalloonInfoManager::Create(g_WindowSystem.pcGetAllocator());
        m_nBalloonCreated = 1;
    }
    CBalloonInfo* balloon = pTakeOutBalloon();
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar != nullptr && bar->isInManager()) {
        m_uiBarPriority = bar->GetPriority();
        m_nBarRemoved = 1;
        bar->bRemoveFromManager();
    }
    window->RemoveFromManagerSelectButtonSprite();
    sndmgrReleaseAllVoiceStream(0);
    g_WindowSystem.GenerateScreen();
    if (balloon != nullptr) {
        // The event priority 0x10001001 is one above kMesWinPriority, 0x10001000, so the balloon
        // and the message window do not share a value.
        PutBackBalloon(balloon, kBalloonEventPriority);
    }
    window->AddToManagerSelectButtonSprite();
}

void CEventSceneManager::EndScene(int32_t release) {
    // DestroyStill and DestroyBack have empty bodies, so the voice stream release is the step that
    // takes effect here.
    if (release != 0) {
        DestroyStill();
        DestroyBack();
        sndmgrReleaseAllVoiceStream(1);
    }
    CBalloonInfo* balloon = pTakeOutBalloon();
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The bar can be back in the manager if something added it during the event. It must come off
    // before DestructScreen, whatever m_nBarRemoved says.
    if (bar != nullptr && bar->isInManager()) {
        bar->bRemoveFromManager();
    }
    CMesWin* window = pGetMesWin();
    window->RemoveFromManagerSelectButtonSprite();
    g_WindowSystem.DestructScreen();
    if (balloon != nullptr) {
        if (m_nBalloonCreated != 0) {
            // The balloon pointer is not used again after this call, since the manager that
            // supplied it is gone.
            CBalloonInfoManager::Destroy();
            m_nBalloonCreated = 0;
        } else {
            PutBackBalloon(balloon, kBalloonPriority);
        }
    }
    window->SetQuiet(m_nSavedQuiet);
    window->SetKeepBar(m_nSavedKeepBar);
    m_nSavedKeepBar = 0;
    // The bar returns at its old priority if StartScene took it off; a bar that was not showing
    // before the event stays off.
    if (m_nBarRemoved != 0 && bar != nullptr) {
        bar->bAddToManager(m_uiBarPriority, 0);
        m_nBarRemoved = 0;
    }
    window->AddToManagerSelectButtonSprite();
}

void CEventSceneManager::SetFlag(E_EV_SCENE_FLAG flag, int32_t on) {
    // The range test also keeps the shift valid. Turning on flag 2 sets bit value 4, and turning
    // it off clears that bit while flags 0 and 1 keep their state.
    if (flag < 0 || flag >= EV_SCENE_FLAG_NUM) {
        return;
    }
    if (on != 0) {
        m_uiFlags |= 1u << flag;
    } else {
        m_uiFlags &= ~(1u << flag);
    }
}

void CEventSceneManager::ShowStill(int32_t still, int32_t /*effect*/, int32_t back) {
    if (CEventBGManager* bg = Event()->pGetBGManager(); bg != nullptr) {
        bg->AddOrder(still, back);
    }
}

void CEventSceneManager::HideStill(int32_t /*effect*/) {
    if (CEventBGManager* bg = Event()->pGetBGManager(); bg != nullptr) {
        // Hiding is an order like any other, with -1 in place of a still number and 0 for the
        // back.
        bg->AddOrder(-1, 0);
    }
}

void CEventSceneManager::RestoreBack(int32_t /*effect*/) {
    CMesWin* window = pGetMesWin();
    // Close is called directly, not through CloseMesWin, so the quiet setting and the link to the
    // sole window are left as they are.
    if (window->IsOpen()) {
        window->Close();
    }
    DestroyBack();
}

void CEventSceneManager::PaintMapArea(ECity city, EForce force) {
    CEventBGManager* bg = Event()->pGetBGManager();
    CEvMapView* map = bg != nullptr ? bg->pGetMapView() : nullptr;
    if (map == nullptr) {
        return;
    }
    // City -1 stands for the whole map. EraseMapArea also comes through here, with force -1, so it
    // accepts the same value.
    if (city == -1) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            map->PaintArea(static_cast<ECity>(c), force);
        }
    } else {
        map->PaintArea(city, force);
    }
}

void CEventSceneManager::DrawMapPoint(uint32_t place, int32_t withName) {
    CEventBGManager* bg = Event()->pGetBGManager();
    if (CEvMapView* map = bg != nullptr ? bg->pGetMapView() : nullptr; map != nullptr) {
        map->DrawPoint(place, withName);
    }
}

void CEventSceneManager::EraseMapPoint(uint32_t place) {
    CEventBGManager* bg = Event()->pGetBGManager();
    if (CEvMapView* map = bg != nullptr ? bg->pGetMapView() : nullptr; map != nullptr) {
        map->ErasePoint(place);
    }
}

void CEventSceneManager::OpenMesWin() {
    CMesWin* window = pGetMesWin();
    CView* sole = Event()->pGetSoleWindow();
    if (sole != nullptr) {
        sole->AddView(window);
    }
    // This is the field StartScene fills too, so EndScene restores whichever value was read last.
    // Saving must come before SetQuiet(1), or the 1 itself would be saved.
    m_nSavedQuiet = window->nGetQuiet();
    window->SetQuiet(1);
    window->Open(kMesWinPriority, sole);
}

void CEventSceneManager::CloseMesWin() {
    CMesWin* window = pGetMesWin();
    // Returning early matters: with no open window, the saved quiet value may not belong to a
    // matching OpenMesWin.
    if (!window->IsOpen()) {
        return;
    }
    window->Close();
    window->SetQuiet(m_nSavedQuiet);
    if (CView* sole = Event()->pGetSoleWindow(); sole != nullptr) {
        sole->DelView(window);
    }
}
