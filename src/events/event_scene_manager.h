// The event scene manager: prepares the screen when an event scene starts and puts it back when it
// ends, keeps the scene flags that the script player, the skip control and the event manager share,
// and is the door through which script commands reach the background manager, the event map view
// and the message window (each forwarding does nothing when its target is missing).
#pragma once

#include <cstdint>

#include "events/event_environment.h"
#include "gamedata/data_index.h"

class CQuorScreenEffect;

// The scene flags.
enum E_EV_SCENE_FLAG : int32_t {
    EV_SCENE_FLAG_EXIT = 0,         // every script walk under way ends
    EV_SCENE_FLAG_SIMPLE = 1,       // the trigger's simple-event block plays after the script
    EV_SCENE_FLAG_INPUT_LOCK = 2,   // the skip question is open: event input is ignored
    EV_SCENE_FLAG_NUM = 3,
};

class CEventSceneManager : public CEventSituationHolder {
public:
    // The message window's priority inside an event.
    static constexpr uint32_t kMesWinPriority = 0x10001000;

    constexpr CEventSceneManager() = default;
    ~CEventSceneManager() override;

    // Before an event's script: the message window's quiet and narration settings saved (narration
    // on), the screen drawn off-screen as the backdrop, the balloon manager made when it is not, the
    // narration bar taken off, idle voice streams released and a new sprite screen for the event.
    void StartScene();
    // After the trigger was examined (release: an event fired): with release the direct stills and
    // the back sprite go and every voice stream is stopped and released; then the event's sprite
    // screen goes and what StartScene changed is put back.
    void EndScene(int32_t release);
    void RestartScene() {}
    void EndSceneCore(int32_t, int32_t) {}
    bool bGetNormalNextScene(int32_t& /*next*/) const { return false; }
    void InitializeScene() {}
    void TerminateScene() {}

    // Scene flag bits; flags of 3 and more are ignored.
    void SetFlag(E_EV_SCENE_FLAG flag, int32_t on);
    bool isFlag(E_EV_SCENE_FLAG flag) const { return flag >= 0 && flag < EV_SCENE_FLAG_NUM && (m_uiFlags >> flag & 1u) != 0; }
    void ClearAllFlags() { m_uiFlags = 0; }
    uint32_t uiGetFlags() const { return m_uiFlags; }

    // The forwardings to the background manager (orders) and its event map view.
    void ShowStill(int32_t still, int32_t effect, int32_t back);
    void HideStill(int32_t effect);
    void RestoreBack(int32_t effect);
    void PaintMapArea(ECity city, EForce force);
    void EraseMapArea(ECity city) { PaintMapArea(city, static_cast<EForce>(-1)); }
    void DrawMapPoint(uint32_t place, int32_t withName);
    void EraseMapPoint(uint32_t place);

    // Opens the message window under the event's sole window (quiet), and closes it again.
    void OpenMesWin();
    void CloseMesWin();

    // The direct still path's release: no command draws direct stills, so there is nothing to free
    // beyond what they would hold.
    void DestroyStill() {}
    void DestroyBack() {}

private:
    int32_t m_nSavedQuiet = 0;
    int32_t m_nSavedKeepBar = 0;
    uint32_t m_uiBarPriority = 0;
    int32_t m_nBarRemoved = 0;
    uint32_t m_uiFlags = 0;
    int32_t m_nBalloonCreated = 0;
};

// Effect index of the active sprite screen; null without one.
CQuorScreenEffect* pGetActiveScreenEffect(uint32_t index);
