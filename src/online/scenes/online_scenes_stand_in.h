// Least forms of the online scenes that are not built yet: each records its run ("online scene":
// scene id) and makes the history change the scene itself would make.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_battle_result_param.h"

enum ENetCard : int32_t;

// A least scene: opens and closes at once, after the history change of its own.
class COnlineStandInScene : public COnlineBaseView {
public:
    explicit COnlineStandInScene(EONLINE_SCENE scene) : m_eScene(scene) {}
    void DoModal() override;

protected:
    // The history change the scene makes before it closes (none by default).
    virtual void MoveHistory() {}
    // Back one entry, as a scene left with its cancel does.
    void GoBack();

private:
    EONLINE_SCENE m_eScene;
};

// Where the deck edit was entered from.
enum E_BEFORE_DECKEDIT : int32_t {
    BEFORE_DECKEDIT_NONE = -1,
    BEFORE_DECKEDIT_MATCH_MENU = 0,
    BEFORE_DECKEDIT_USER = 1,
};

// Scenes after which the manager moves the history.
class COnlineSceneComposeView : public COnlineStandInScene {
public:
    COnlineSceneComposeView() : COnlineStandInScene(ONLINE_SCENE_COMPOSE) {}
};
